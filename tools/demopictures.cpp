// demopictures: draws the five pictures of the demonstration's form and writes them as BMP files
// in their saved depths. Re-run it after changing a map or a drawing rule:
//
//     build/release/tools/demopictures demo/pictures [preview.png]
//
// arrow.bmp    16 x 16, 4 bits: one cell on silver.
// printer.bmp  32 x 16, 4 bits: printer and its disabled outline on magenta.
// globe.bmp    64 x 16, 24 bits: normal, disabled, down and hot globe on warm grey.
// check.bmp    36 x 18, 4 bits: check mark and its disabled outline on olive.
// sky.bmp      96 x 96, 8 bits: a blurred sky-blue and pale cyan backdrop.
// Every cell's bottom-left pixel is its background, which the buttons leave out. The optional
// preview shows every picture eight times enlarged.
#include "platform/core/CodePage.h"
#include "platform/core/CommandLine.h"
#include "platform/graphics/Graphics.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using TMap = std::vector<std::string>;

constexpr TColor Magenta = 0xFF00FF;
constexpr TColor WarmGrey = RGB(212, 208, 200);

// Letters of the 16-colour maps; '.' is the picture's background.
TColor Letter(char c, TColor background)
{
    switch (c) {
    case '.': return background;
    case 'k': return clBlack;
    case 'w': return clWhite;
    case 's': return clSilver;
    case 'x': return clGray;
    case 'y': return clYellow;
    case 'c': return clAqua;
    case 'g': return clGreen;
    case 'l': return clLime;
    case 'n': return clNavy;
    default: throw std::runtime_error(std::string("unknown map letter '") + c + "'");
    }
}

void Put(TBitmap& b, int x, int y, TColor c) { b.Surface().At(x, y) = ColorToPixel(c); }
TColor Get(const TBitmap& b, int x, int y) { return PixelToColor(b.Surface().At(x, y)); }

void DrawMap(TBitmap& b, int left, const TMap& map, int size, TColor background)
{
    if (int(map.size()) != size)
        throw std::runtime_error("map with " + std::to_string(map.size()) + " rows, want " + std::to_string(size));
    for (int y = 0; y < size; ++y) {
        if (int(map[std::size_t(y)].size()) != size)
            throw std::runtime_error("map row " + std::to_string(y) + " is not " + std::to_string(size) + " wide");
        for (int x = 0; x < size; ++x)
            Put(b, left + x, y, Letter(map[std::size_t(y)][std::size_t(x)], background));
    }
}

// The disabled cell at `left`: the picture's dark lines in grey, each with a white pixel to its
// lower right where the picture has background. Grey goes last, so a line never turns white.
void DrawEmbossed(TBitmap& b, const TMap& map, int size, int left, TColor background, std::string_view lines)
{
    auto isLine = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < size && y < size && lines.find(map[std::size_t(y)][std::size_t(x)]) != std::string_view::npos;
    };
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            Put(b, left + x, y, background);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (isLine(x - 1, y - 1) && map[std::size_t(y)][std::size_t(x)] == '.')
                Put(b, left + x, y, clWhite);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (isLine(x, y))
                Put(b, left + x, y, clGray);
}

// The disabled check: the outline of the mark's shape (its pixels next to the background) in
// grey, with white along the outside of its lower-right edge.
void DrawOutline(TBitmap& b, const TMap& map, int size, int left, TColor background)
{
    auto inside = [&](int x, int y) { return x >= 0 && y >= 0 && x < size && y < size && map[std::size_t(y)][std::size_t(x)] != '.'; };
    auto outline = [&](int x, int y) {
        return inside(x, y) && (!inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1));
    };
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            Put(b, left + x, y, background);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (!inside(x, y) && (outline(x - 1, y - 1) || outline(x - 1, y) || outline(x, y - 1)) && (inside(x - 1, y) || inside(x, y - 1)))
                Put(b, left + x, y, clWhite);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (outline(x, y))
                Put(b, left + x, y, clGray);
}

// ---------------------------------------------------------------------------------------------
// Arrow: a two-row shaft edged in black from the left to the middle, a head ten pixels tall.

const TMap Arrow = {
    "................",
    "................",
    "................",
    ".........k......",
    ".........kk.....",
    ".........kck....",
    "..kkkkkkkkcck...",
    "..kcccccccccck..",
    "..kcccccccccck..",
    "..kkkkkkkkcck...",
    ".........kck....",
    ".........kk.....",
    ".........k......",
    "................",
    "................",
    "................",
};

TBitmap DrawArrow()
{
    TBitmap b(16, 16);
    DrawMap(b, 0, Arrow, 16, clSilver);
    b.SetPixelFormat(pf4bit);
    return b;
}

// ---------------------------------------------------------------------------------------------
// Printer: seen a little from above and from the right, a sheet with two lines of text leaning
// back out of the slot in its top, the indicator on the front.

const TMap Printer = {
    ".........kkkkkk.",
    ".........kwwwwk.",
    "........kwkkwk..",
    "........kwwwwk..",
    ".......kwkkwk...",
    ".......kwwwwk...",
    "....kkkwwwwkkkkk",
    "...ksskkkkkksskk",
    "..ksssssssssskxk",
    ".kkkkkkkkkkkkxxk",
    ".ksssssssssskxxk",
    ".kssssssxyyskxk.",
    ".ksssssssssskk..",
    ".kkkkkkkkkkkk...",
    "................",
    "................",
};

TBitmap DrawPrinter()
{
    TBitmap b(32, 16);
    DrawMap(b, 0, Printer, 16, Magenta);
    DrawEmbossed(b, Printer, 16, 16, Magenta, "k");
    b.SetPixelFormat(pf4bit);
    return b;
}

// ---------------------------------------------------------------------------------------------
// Globe: drawn by rule rather than by map, as it has more shades than letters.

// Land of the globe's disc ('g'), seen from the side of two continents.
const TMap Land = {
    "................",
    "................",
    ".....gg.........",
    "...ggggg...g....",
    "..gggggg..ggg...",
    "..ggggg...gggg..",
    "...ggg.....ggg..",
    "....gg......gg..",
    "....ggg.....g...",
    ".....ggg........",
    ".....gg....gg...",
    "......g...ggg...",
    "..........gg....",
    "................",
    "................",
    "................",
};

// The normal globe: a shaded blue disc with green land, the magnifying glass over its middle.
TBitmap DrawGlobeCell()
{
    TBitmap cell(16, 16);
    cell.Surface().Fill(ColorToPixel(WarmGrey));
    const double cx = 7.0, cy = 7.0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            double d = std::hypot(x - cx, y - cy);
            if (d > 6.4)
                continue;
            // Lit from the upper left: brighter there, darker at the rim.
            double light = std::clamp(1.0 - 0.09 * ((x - cx) + (y - cy)) - 0.05 * d, 0.45, 1.2);
            bool land = Land[std::size_t(y)][std::size_t(x)] == 'g';
            TColor c = land ? RGB(int(std::min(255.0, 50 * light)), int(std::min(255.0, 176 * light)), int(std::min(255.0, 40 * light)))
                            : RGB(int(std::min(255.0, 30 * light)), int(std::min(255.0, 90 * light)), int(std::min(255.0, 210 * light)));
            if (d > 5.6)
                c = land ? RGB(0, 90, 20) : RGB(0, 40, 130);
            Put(cell, x, y, c);
        }
    // The lens, its rim and the handle towards the lower right.
    const double lx = 6.0, ly = 6.0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            double d = std::hypot(x - lx, y - ly);
            if (d <= 2.3)
                Put(cell, x, y, RGB(168, 212, 244));
            else if (d <= 3.4)
                Put(cell, x, y, RGB(72, 72, 72));
        }
    Put(cell, 5, 5, RGB(232, 244, 255));
    Put(cell, 5, 4, RGB(210, 232, 252));
    for (auto [x, y] : {std::pair{9, 9}, {10, 9}, {9, 10}})
        Put(cell, x, y, clYellow);
    for (auto [x, y] : {std::pair{10, 10}, {11, 10}, {10, 11}, {11, 11}, {12, 11}, {11, 12}, {12, 12}, {13, 12}, {12, 13}, {13, 13}})
        Put(cell, x, y, RGB(200, 16, 16));
    for (auto [x, y] : {std::pair{14, 13}, {13, 14}, {14, 14}})
        Put(cell, x, y, RGB(120, 0, 0));
    return cell;
}

TColor Grey(TColor c)
{
    int v = (GetRValue(c) * 30 + GetGValue(c) * 59 + GetBValue(c) * 11) / 100;
    v = 96 + v * 120 / 255;
    return RGB(v, v, v);
}

TColor Lighter(TColor c)
{
    auto up = [](int v) { return v + (255 - v) * 45 / 100; };
    return RGB(up(GetRValue(c)), up(GetGValue(c)), up(GetBValue(c)));
}

// A broad check mark from the lower left to the upper right, dark along its lower edge.
void DrawCheckOver(TBitmap& cell)
{
    const TMap mark = {
        "................",
        "................",
        "..............ll",
        ".............llg",
        "............llgg",
        "...........llgg.",
        "..........llgg..",
        ".ll......llgg...",
        ".lll....llgg....",
        "..lll..llgg.....",
        "...lllllgg......",
        "....llllg.......",
        ".....llg........",
        "......g.........",
        "................",
        "................",
    };
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            char m = mark[std::size_t(y)][std::size_t(x)];
            if (m == 'l')
                Put(cell, x, y, RGB(32, 200, 32));
            else if (m == 'g')
                Put(cell, x, y, RGB(0, 110, 0));
        }
}

TBitmap DrawGlobe()
{
    TBitmap strip(64, 16);
    TBitmap normal = DrawGlobeCell();
    for (int cellIndex = 0; cellIndex < 4; ++cellIndex) {
        TBitmap cell = DrawGlobeCell();
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                TColor c = Get(normal, x, y);
                if (c == WarmGrey)
                    continue;
                if (cellIndex == 1)
                    Put(cell, x, y, Grey(c));
                else if (cellIndex == 3)
                    Put(cell, x, y, Lighter(c));
            }
        if (cellIndex == 2)
            DrawCheckOver(cell);
        if (cellIndex == 3) {
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x)
                    if (std::hypot(x - 6.0, y - 6.0) <= 2.3)
                        Put(cell, x, y, RGB(236, 246, 255));
        }
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                Put(strip, cellIndex * 16 + x, y, Get(cell, x, y));
    }
    strip.SetPixelFormat(pf24bit);
    return strip;
}

// ---------------------------------------------------------------------------------------------
// Check: the Close button's mark, bright green along its upper-left side, navy along the other.

const TMap Check = {
    "..................",
    "..................",
    "..............ll..",
    ".............lggn.",
    "............lgggn.",
    "...........lgggn..",
    "..........lgggn...",
    ".........lgggn....",
    "..ll....lgggn.....",
    ".lggl..lgggn......",
    ".lgggllgggn.......",
    "..lggggggn........",
    "...lgggggn........",
    "....lgggn.........",
    ".....lgn..........",
    "......n...........",
    "..................",
    "..................",
};

TBitmap DrawCheck()
{
    TBitmap b(36, 18);
    DrawMap(b, 0, Check, 18, clOlive);
    DrawOutline(b, Check, 18, 18, clOlive);
    b.SetPixelFormat(pf4bit);
    return b;
}

// ---------------------------------------------------------------------------------------------
// Sky: soft patches from random blobs blurred together, one palette entry per shade.

// A small generator of our own, so the picture is the same on every library.
class TRandom {
public:
    explicit TRandom(std::uint32_t seed)
        : FState(seed)
    {
    }
    double Next()
    {
        FState ^= FState << 13;
        FState ^= FState >> 17;
        FState ^= FState << 5;
        return double(FState) / 4294967296.0;
    }

private:
    std::uint32_t FState;
};

constexpr int SkySize = 96;
constexpr int SkyShades = 174;

TBitmap DrawSky()
{
    const int n = SkySize;
    std::vector<double> field(std::size_t(n * n), 0.0);
    TRandom random(20240611u);
    for (int blob = 0; blob < 40; ++blob) {
        double bx = random.Next() * n, by = random.Next() * n;
        double radius = 6 + random.Next() * 14, weight = random.Next() < 0.5 ? -1.0 : 1.0;
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                // Wrapped distance, so the pattern has no seams at the edges.
                double dx = std::min(std::abs(x - bx), n - std::abs(x - bx));
                double dy = std::min(std::abs(y - by), n - std::abs(y - by));
                field[std::size_t(y * n + x)] += weight * std::exp(-(dx * dx + dy * dy) / (radius * radius));
            }
    }
    // Three box blurs approach a Gaussian and melt the blobs into one another.
    for (int pass = 0; pass < 3; ++pass) {
        std::vector<double> next(field.size());
        const int r = 3;
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                double sum = 0;
                for (int dy = -r; dy <= r; ++dy)
                    for (int dx = -r; dx <= r; ++dx)
                        sum += field[std::size_t(((y + dy + n) % n) * n + (x + dx + n) % n)];
                next[std::size_t(y * n + x)] = sum / double((2 * r + 1) * (2 * r + 1));
            }
        field = std::move(next);
    }
    // Shades by rank, so that every one of them covers about the same area.
    std::vector<int> order(field.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return field[std::size_t(a)] < field[std::size_t(b)]; });
    std::vector<int> shadeOf(field.size());
    for (std::size_t rank = 0; rank < order.size(); ++rank)
        shadeOf[std::size_t(order[rank])] = int(rank * SkyShades / order.size());

    // Shade 0 is light sky-blue, the last one pale cyan; the rest of the 256 entries stay
    // unused. Red rises within every two steps and blue alternates, so no two shades are equal.
    std::vector<TColor> palette;
    for (int i = 0; i < SkyShades; ++i)
        palette.push_back(RGB(110 + i * 110 / (SkyShades - 1), 192 + i * 58 / (SkyShades - 1), 246 + i % 2));
    for (int i = SkyShades; i < 256; ++i)
        palette.push_back(RGB(255, 255, 255 - (i - SkyShades)));

    TBitmap sky(n, n);
    sky.SetPixelFormat(pf8bit);
    sky.SetPalette(palette);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            Put(sky, x, y, palette[std::size_t(shadeOf[std::size_t(y * n + x)])]);
    return sky;
}

int DistinctColours(const TBitmap& b)
{
    std::set<std::uint32_t> seen;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            seen.insert(b.Surface().At(x, y));
    return int(seen.size());
}

// Every picture enlarged `zoom` times, one under the other, on a light sheet.
void SavePreview(const std::vector<const TBitmap*>& pictures, const std::string& path)
{
    constexpr int zoom = 8, gap = 12;
    int width = 0, height = gap;
    for (const TBitmap* p : pictures) {
        width = std::max(width, p->Width() * zoom + 2 * gap);
        height += p->Height() * zoom + gap;
    }
    TBitmap sheet(width, height);
    TCanvas* c = sheet.Canvas();
    c->Brush()->SetColor(RGB(240, 240, 240));
    c->FillRect({0, 0, width, height});
    int top = gap;
    for (const TBitmap* p : pictures) {
        for (int y = 0; y < p->Height(); ++y)
            for (int x = 0; x < p->Width(); ++x) {
                c->Brush()->SetColor(Get(*p, x, y));
                c->FillRect({gap + x * zoom, top + y * zoom, gap + (x + 1) * zoom, top + (y + 1) * zoom});
            }
        top += p->Height() * zoom + gap;
    }
    sheet.SaveToPngFile(path);
}

}

int main(int argc, char** argv)
{
    const std::vector<std::string> operands = ReadOperands(argc, argv,
        "usage: demopictures <picture folder> [preview.png]\n"
        "Draws the five pictures of the demonstration's form and writes them as BMP files into the\n"
        "folder (arrow, printer, globe, check, sky); the preview shows them eight times enlarged.\n",
        1, 2);
    const std::string folder = operands[0];
    try {
        TBitmap arrow = DrawArrow(), printer = DrawPrinter(), globe = DrawGlobe(), check = DrawCheck(), sky = DrawSky();
        const std::pair<const char*, const TBitmap*> files[] = {
            {"arrow", &arrow}, {"printer", &printer}, {"globe", &globe}, {"check", &check}, {"sky", &sky}};
        for (auto [name, picture] : files) {
            std::string path = folder + "/" + name + ".bmp";
            picture->SaveToFile(FileSystemToText(path));
            std::printf("%s  %dx%d, %d colours\n", path.c_str(), picture->Width(), picture->Height(), DistinctColours(*picture));
        }
        if (operands.size() == 2) {
            SavePreview({&arrow, &printer, &globe, &check, &sky}, operands[1]);
            std::printf("%s\n", operands[1].c_str());
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "demopictures: %s\n", e.what());
        return 1;
    }
    return 0;
}
