// stockglyphs: draws the stock glyphs of the push button's kinds from the character maps below
// and writes them as 4-bit BMP files. Re-run it after changing a map:
//
//     build/release/tools/stockglyphs pack/resources [preview.png]
//
// Each glyph is a strip of two 18-pixel cells: the picture as drawn here, then its disabled
// form, an embossed outline derived from the picture's shape. The optional preview shows every
// strip eight times enlarged on a silver sheet.
#include "platform/core/CodePage.h"
#include "platform/core/CommandLine.h"
#include "platform/graphics/Graphics.h"

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The colour table of every stock glyph, in this index order (7 silver, 8 gray).
const std::vector<TColor> GlyphPalette = {
    0x000000, // 0 black      k
    0x000080, // 1 maroon     m
    0x008000, // 2 green      g
    0x008080, // 3 olive      .  (background)
    0x800000, // 4 navy       n
    0x800080, // 5 purple     p
    0x808000, // 6 teal       t
    0xC0C0C0, // 7 silver     s
    0x808080, // 8 gray       x
    0x0000FF, // 9 red        r
    0x00FF00, // 10 lime      l
    0x00FFFF, // 11 yellow    y
    0xFF0000, // 12 blue      b
    0xFF00FF, // 13 fuchsia   f
    0xFFFF00, // 14 aqua      c
    0xFFFFFF, // 15 white     w
};
constexpr std::string_view MapLetters = "kmg.npts" "xrlybfcw";

constexpr TColor Olive = 0x008080;
constexpr TColor Gray = 0x808080;
constexpr TColor White = 0xFFFFFF;
constexpr int Cell = 18;

using TMap = std::vector<std::string>;

// A check mark; the double one of WYALL is made from it.
const TMap Check = {
    "..................",
    "..............lll.",
    ".............lggn.",
    "............lggn..",
    "...........lggn...",
    "...........lggn...",
    "..........lggn....",
    ".........lggn.....",
    ".lll.....lggn.....",
    ".lggn...lggn......",
    "..lggn.lggn.......",
    "..lggn.lggn.......",
    "...lgglggn........",
    "...lggggn.........",
    "....lggn..........",
    "....lnn...........",
    "..................",
    "..................",
};

const TMap Cross = {
    "..................",
    "..................",
    "...rmmx.....rmmx..",
    "....rmmx...rmmx...",
    ".....rmmx.rmmx....",
    ".....rmmx.rmmx....",
    "......rmmmmmx.....",
    ".......rmmmx......",
    ".......rmmmx......",
    ".......rmmmx......",
    ".......rmmmx......",
    "......rmmmmmx.....",
    ".....rmmx.rmmx....",
    ".....rmmx.rmmx....",
    "....rmmx...rmmx...",
    "...rmmx.....rmmx..",
    "....xx............",
    "..................",
};

const TMap Question = {
    "..................",
    "......cccccc......",
    ".....cttttttn.....",
    "....cttnnnnttn....",
    "....ctn.....ctn...",
    ".....n......ctn...",
    "...........cttn...",
    "..........cttn....",
    ".........cttn.....",
    "........cttn......",
    "........ctn.......",
    "........ctn.......",
    "........cnn.......",
    "..................",
    ".......cccc.......",
    ".......cttn.......",
    ".......cttn.......",
    ".......cnnn.......",
};

const TMap Prohibition = {
    "..................",
    "......rrrrrr......",
    "....rrmmmmmmrr....",
    "...rmmmxxxxmmmx...",
    "..rmmmx....xmmmx..",
    "..rmmmmx.....rmx..",
    ".rmmxmmmx.....rmx.",
    ".rmx.xmmmx....rmx.",
    ".rmx..xmmmx...rmx.",
    ".rmx...xmmmx..rmx.",
    ".rmx....xmmmx.rmx.",
    ".rmx.....xmmmxmmx.",
    "..rmr.....xmmmmx..",
    "..rmmr.....rmmmx..",
    "...xmmrrrrrmmmx...",
    "....xxmmmmmmxx....",
    "......xxxxxx......",
    "..................",
};

const TMap Door = {
    "......kkkkkk......",
    "......kllllk......",
    "......kkkkkk......",
    "..................",
    "....nnnnnnnnnn....",
    "....nfpfkcwcwn....",
    "....npfpkwcwcn....",
    "....nfpfkcwcwn....",
    "....npfpkwcwcn....",
    "....nfpfkcwcwn....",
    "....npfpkwcwcn....",
    "....nfpfkwwcwn....",
    "....npfpkwwwwn....",
    "....nfpfkwwwwn....",
    "....npfpkwwwwn....",
    "....nfpfkwwwwn....",
    "nnnnnkkkkxxwwnnnnn",
    ".xxxxxxxxxxxxxxssw",
};

const TMap Arrows = {
    "..................",
    ".......lllll......",
    ".....llgggggll...l",
    "....lggnnnngggn.ln",
    "...lggn....nngglgn",
    "..lggn.......ngggn",
    "..lgn.........lggn",
    ".lnn.........lgggn",
    "............lnnnnn",
    "..................",
    ".llllll...........",
    ".lgggn.........lll",
    ".lggn.........lgn.",
    ".lgggn.......lggn.",
    ".lgnggll....lggn..",
    ".ln.ngggllllggn...",
    ".l...nngggggnn....",
    ".......nnnnn......",
};

const TMap Runner = {
    "........ll........",
    ".......lllg.......",
    ".......llgt.......",
    "........gt........",
    "........lgt.......",
    "........lggt......",
    ".......lgggggt....",
    "......lgggggggt...",
    "..llllggggg.lgt...",
    "..ttttt.lgt..lgt..",
    "........lgt..lgn..",
    ".......lgggt......",
    "......lgt.lgt.....",
    ".....lgt...lgt....",
    "....lgt....lgt....",
    "...lgt......lgt...",
    "..lgt.......lgt...",
    ".lgggn.....lgggn..",
};

// The palette icon of the push button: a raised face labelled OK, WY over its lower right
// corner, on silver ('.' is silver here). Saved with the standard 16-colour table.
const TMap Icon = {
    "........................",
    "........................",
    "........................",
    ".wwwwwwwwwwwwwwwwwwwk...",
    ".w.................xk...",
    ".w.................xk...",
    ".w.................xk...",
    ".w...kk..k..k......xk...",
    ".w..k..k.k.k.......xk...",
    ".w..k..k.kk........xk...",
    ".w..k..k.k.k.......xk...",
    ".w...kk..k..k......xk...",
    ".w.................xk...",
    ".w.................xk...",
    ".w.................xk...",
    ".w..........b...b.b...b.",
    ".wxxxxxxxxx.b...b..b.b..",
    ".kkkkkkkkkk.b.b.b...b...",
    "............b.b.b...b...",
    ".............b.b....b...",
    "........................",
    "........................",
    "........................",
    "........................",
};

struct TGlyph {
    const char* File;
    TMap Picture;
    int Height;
    // Forces the disabled cell's right-most column and bottom-left pixel to white.
    bool WhiteDisabledEdge;
};

// The check mark twice in 19 rows: one a pixel left and up, the other three pixels down and
// drawn over the first.
TMap DoubleCheck()
{
    TMap map(19, std::string(Cell, '.'));
    auto put = [&](int dx, int dy) {
        for (int y = 0; y < Cell; ++y)
            for (int x = 0; x < Cell; ++x) {
                int tx = x + dx, ty = y + dy;
                if (Check[std::size_t(y)][std::size_t(x)] != '.' && tx >= 0 && tx < Cell && ty >= 0 && ty < 19)
                    map[std::size_t(ty)][std::size_t(tx)] = Check[std::size_t(y)][std::size_t(x)];
            }
    };
    put(-1, -1);
    put(0, 3);
    return map;
}

TColor ColorOf(char letter, TColor background = Olive)
{
    if (letter == '.')
        return background;
    std::size_t i = MapLetters.find(letter);
    if (i == std::string_view::npos)
        throw std::runtime_error(std::string("unknown map letter '") + letter + "'");
    return GlyphPalette[i];
}

// The disabled cell: the outline of the picture's shape (its pixels next to the background or
// the cell's edge) in gray on olive, embossed: every gray pixel has a white one directly to its
// right or directly below. Outside the shape the white lies to the lower right as a shadow;
// along the upper-left side of a stroke, whose right and lower neighbours are the stroke's
// inside, it lies just inside. Where the outline is two pixels thick, so that a gray pixel
// would have gray both to its right and below, one of them gives way: the lower row of a
// horizontal band or the right column of a vertical one turns white, a lone upper-left corner
// is left out, and a line along the cell's bottom or right edge turns every other pixel white.
// The bottom-left pixel stays olive; with `whiteEdge` the right-most column and the
// bottom-left pixel are white instead.
void DrawDisabled(TBitmap& strip, const TMap& map, int height, bool whiteEdge)
{
    auto onCell = [&](int x, int y) { return x >= 0 && y >= 0 && x < Cell && y < height; };
    auto inside = [&](int x, int y) { return onCell(x, y) && map[std::size_t(y)][std::size_t(x)] != '.'; };
    auto fixed = [&](int x, int y) { return (x == 0 && y == height - 1) || (whiteEdge && x == Cell - 1); };
    auto at = [&](int x, int y) { return std::size_t(y * Cell + x); };
    std::vector<bool> gray(std::size_t(Cell * height), false);
    auto isGray = [&](int x, int y) { return onCell(x, y) && gray[at(x, y)]; };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < Cell; ++x)
            gray[at(x, y)] = inside(x, y) && !fixed(x, y)
                && (!inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1));
    // Where a white pixel may go: on the cell, not gray, and not the olive bottom-left pixel.
    auto room = [&](int x, int y) { return onCell(x, y) && !isGray(x, y) && (whiteEdge || !fixed(x, y)); };
    // Lengths of the gray runs through a pixel, along its row and its column.
    auto run = [&](int x, int y, int dx, int dy) {
        int n = 0;
        for (int i = x, j = y; isGray(i, j); i -= dx, j -= dy)
            ++n;
        for (int i = x + dx, j = y + dy; isGray(i, j); i += dx, j += dy)
            ++n;
        return n;
    };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < Cell; ++x) {
            if (!isGray(x, y) || room(x + 1, y) || room(x, y + 1))
                continue;
            bool right = isGray(x + 1, y), below = isGray(x, y + 1);
            if (right && below && isGray(x + 1, y + 1))
                gray[run(x, y + 1, 1, 0) >= run(x + 1, y, 0, 1) ? at(x, y + 1) : at(x + 1, y)] = false;
            else if (right && below)
                gray[at(x, y)] = false;
            else if (right)
                gray[at(x + 1, y)] = false;
            else if (below)
                gray[at(x, y + 1)] = false;
            else
                gray[at(x, y)] = false;
        }
    TCanvas* canvas = strip.Canvas();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < Cell; ++x)
            if (isGray(x, y))
                canvas->SetPixels(Cell + x, y, Gray);
    // Shadows outside the shape first; then, for gray pixels still without one, inside.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < Cell; ++x)
            if (room(x, y) && !inside(x, y) && (isGray(x - 1, y) || isGray(x, y - 1)))
                canvas->SetPixels(Cell + x, y, White);
    auto white = [&](int x, int y) { return onCell(x, y) && canvas->Pixels(Cell + x, y) == White; };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < Cell; ++x) {
            if (!isGray(x, y) || white(x + 1, y) || white(x, y + 1))
                continue;
            if (room(x + 1, y))
                canvas->SetPixels(Cell + x + 1, y, White);
            else
                canvas->SetPixels(Cell + x, y + 1, White);
        }
    if (whiteEdge) {
        for (int y = 0; y < height; ++y)
            canvas->SetPixels(2 * Cell - 1, y, White);
        canvas->SetPixels(Cell, height - 1, White);
    }
}

TBitmap DrawIcon()
{
    TBitmap icon(24, 24);
    icon.SetPixelFormat(pf4bit);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x)
            icon.Canvas()->SetPixels(x, y, ColorOf(Icon[std::size_t(y)][std::size_t(x)], clSilver));
    return icon;
}

TBitmap Draw(const TGlyph& glyph)
{
    if (int(glyph.Picture.size()) != glyph.Height)
        throw std::runtime_error(std::string(glyph.File) + ": wrong number of rows");
    TBitmap strip(2 * Cell, glyph.Height);
    strip.SetPixelFormat(pf4bit);
    strip.SetPalette(GlyphPalette);
    TCanvas* canvas = strip.Canvas();
    for (int y = 0; y < glyph.Height; ++y) {
        const std::string& row = glyph.Picture[std::size_t(y)];
        if (int(row.size()) != Cell)
            throw std::runtime_error(std::string(glyph.File) + ": row " + std::to_string(y) + " is not 18 wide");
        for (int x = 0; x < Cell; ++x) {
            canvas->SetPixels(x, y, ColorOf(row[std::size_t(x)]));
            canvas->SetPixels(Cell + x, y, Olive);
        }
    }
    DrawDisabled(strip, glyph.Picture, glyph.Height, glyph.WhiteDisabledEdge);
    return strip;
}

// Every strip enlarged `zoom` times, two to a row, on silver.
void SavePreview(const std::vector<TBitmap>& strips, const std::string& path)
{
    constexpr int zoom = 12, gap = 12, rowHeight = 19 * zoom + gap, stripWidth = 2 * Cell * zoom + gap;
    int rows = (int(strips.size()) + 1) / 2;
    TBitmap sheet(gap + 2 * (stripWidth + gap), gap + rows * rowHeight);
    TCanvas* c = sheet.Canvas();
    c->Brush()->SetColor(0xC0C0C0);
    c->FillRect({0, 0, sheet.Width(), sheet.Height()});
    for (int i = 0; i < int(strips.size()); ++i) {
        const TBitmap& s = strips[std::size_t(i)];
        int left0 = gap + (i % 2) * (stripWidth + gap), top = gap + (i / 2) * rowHeight;
        for (int y = 0; y < s.Height(); ++y)
            for (int x = 0; x < s.Width(); ++x) {
                int left = left0 + x * zoom + (x >= Cell ? gap : 0);
                c->Brush()->SetColor(PixelToColor(s.Surface().At(x, y)));
                c->FillRect({left, top + y * zoom, left + zoom, top + (y + 1) * zoom});
            }
    }
    sheet.SaveToPngFile(path);
}

}

int main(int argc, char** argv)
{
    const std::vector<std::string> operands = ReadOperands(argc, argv,
        "usage: stockglyphs <resource folder> [preview.png]\n"
        "Draws the push button's stock glyphs and its palette icon and writes them as 4-bit BMP\n"
        "files into the folder; the preview shows every strip eight times enlarged.\n",
        1, 2);
    const std::string folder = operands[0];
    const std::vector<TGlyph> glyphs = {
        {"wyok", Check, 18, false},
        {"wycancel", Cross, 18, false},
        {"wyhelp", Question, 18, false},
        {"wyyes", Check, 18, false},
        {"wyno", Prohibition, 18, false},
        {"wyclose", Door, 18, true},
        {"wyabort", Cross, 18, false},
        {"wyretry", Arrows, 18, false},
        {"wyignore", Runner, 18, false},
        {"wyall", DoubleCheck(), 19, false},
    };
    try {
        std::vector<TBitmap> strips;
        for (const TGlyph& g : glyphs) {
            strips.push_back(Draw(g));
            std::string path = folder + "/" + g.File + ".bmp";
            strips.back().SaveToFile(FileSystemToText(path));
            std::printf("%s\n", path.c_str());
        }
        std::string iconPath = folder + "/twybutton.bmp";
        DrawIcon().SaveToFile(FileSystemToText(iconPath));
        std::printf("%s\n", iconPath.c_str());
        if (operands.size() == 2) {
            SavePreview(strips, operands[1]);
            std::printf("%s\n", operands[1].c_str());
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "stockglyphs: %s\n", e.what());
        return 1;
    }
    return 0;
}
