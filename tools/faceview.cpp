// faceview: draws button faces with DrawButtonFace into PNG files, for looking at styles,
// colours and placement, and reports how well the caption stands out from the face.
//
//   faceview face [options] -o out.png     one face, with caption contrast per state
//   faceview gallery [-o sheet.png]        every style and preset in every state, labelled
//
// Sections: 1. option values  2. the built-in glyph strip  3. contrast  4. face  5. gallery
#include "pack/WyButtons.h"
#include "platform/core/CodePage.h"
#include "platform/core/CommandLine.h"
#include "platform/core/SysUtils.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Colors.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Graphics.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

const char* const Usage =
    "usage: faceview face [--size WxH] [--style normal|encarta|modern] [--preset NAME] [--color C] [--light C] [--shadow C]\n"
    "                     [--down-color C] [--hot-color C] [--flat] [--pressed] [--hot] [--disabled] [--transparent-over C]\n"
    "                     [--caption TEXT] [--align left|right|center] [--layout left|right|top|bottom] [--glyph FILE.bmp]\n"
    "                     [--glyphs N] [--popup] [--font NAME] [--font-height N] [--scale N] -o out.png\n"
    "       faceview gallery [--scale N] [-o sheet.png]\n"
    "colours C: clName, 0x00BBGGRR or #RRGGBB; presets: gold chrome blue red ultraflat1 ultraflat2 aqua\n";

// Goes to stderr with exit status 2, both when no arguments are given and after the message of
// each TUsageError that main catches.
const char* const ShortUsage = "usage: faceview face [options] -o out.png | faceview gallery [-o sheet.png]  (faceview --help)\n";

// Thrown for a bad command line by the value parsers, both commands and main itself. main turns it
// into a message plus the short usage and exit status 2, whereas a file that can't be read or
// written ends in status 1.
struct TUsageError {
    std::string Message;
};

// ---------------------------------------------------------------------------------------------
// 1. Option values

std::optional<long> ParseInt(const std::string& s)
{
    // An empty string must be turned away first: strtol would convert nothing, leave end on the
    // terminator, and the test below would accept it as 0.
    if (s.empty())
        return std::nullopt;
    char* end = nullptr;
    // Base 0 takes the base from the prefix, so "0x20" gives 32 and "010" gives 8. A number too
    // large for long comes back as LONG_MAX or LONG_MIN, which the callers' own range checks then
    // refuse.
    const long v = std::strtol(s.c_str(), &end, 0);
    if (*end != '\0')
        return std::nullopt;
    return v;
}

// Tries a colour name, then #RRGGBB, then a plain number. The two numeric forms have opposite byte
// order: "#0000FF" is blue, but "0x0000FF" is red, since TColor keeps red in the low byte. A
// string that fits none of them ends in the throw at the bottom.
TColor ParseColor(const std::string& s)
{
    if (auto named = IdentToColor(s))
        return *named;
    if (s.size() == 7 && s[0] == '#') {
        char* end = nullptr;
        const unsigned long rgb = std::strtoul(s.c_str() + 1, &end, 16);
        // The shifts don't mask: for "#FF8000" they pass 0xFF, 0xFF80 and 0xFF8000, so this needs
        // RGB to keep just the low byte of each, giving 255, 128 and 0.
        if (*end == '\0')
            return RGB(int(rgb >> 16), int(rgb >> 8), int(rgb));
    } else if (!s.empty() && s[0] != '-') {
        // The branch condition refuses a leading minus because strtoul would accept it and wrap
        // "-1" to a huge value. The upper limit matters where long has 64 bits, since a larger
        // number would lose its top bits in the TColor.
        char* end = nullptr;
        const unsigned long v = std::strtoul(s.c_str(), &end, 0);
        if (*end == '\0' && v <= 0xFFFFFFFFul)
            return TColor(v);
    }
    throw TUsageError{"not a colour: '" + s + "'"};
}

// Matches the whole string, case included. The option name serves the error text alone. Callers
// must write T out, because it can't be deduced from the nested braces of the list.
template<typename T>
T ParseName(const std::string& option, const std::string& s, std::initializer_list<std::pair<const char*, T>> names)
{
    for (const auto& [name, value] : names)
        if (s == name)
            return value;
    throw TUsageError{"unknown value for " + option + ": '" + s + "'"};
}

struct TPreset {
    const char* Name;   // on the command line
    const char* Member; // the enumeration member, for labels
    const char* Caption;
    TWyColorStyle Style;
};
// Both --preset and the second gallery section read this table, so a new entry shows up in both.
// The list of presets in Usage is written by hand and has to be extended with it.
const TPreset Presets[] = {
    {"gold", "wcsGold", "&Gold", wcsGold},
    {"chrome", "wcsChrome", "&Chrome", wcsChrome},
    {"blue", "wcsBlue", "&Blue", wcsBlue},
    {"red", "wcsRed", "&Red", wcsRed},
    {"ultraflat1", "wcsUltraFlat1", "&UltraFlat 1", wcsUltraFlat1},
    {"ultraflat2", "wcsUltraFlat2", "Ultra&Flat 2", wcsUltraFlat2},
    {"aqua", "wcsAqua", "&Aqua", wcsAqua},
};

// One face with the controls' usual defaults, the strip and font it draws with, and the colour
// behind it.
struct TFaceSetup : TWyButtonFace {
    // Keeps the bitmap alive that the inherited Glyph pointer refers to. Shared ownership lets all
    // the gallery's faces draw from one strip. It starts as an empty bitmap, so Glyph is not null
    // before SetStrip is called.
    std::shared_ptr<TBitmap> Strip = std::make_shared<TBitmap>();
    TFont CaptionFont;
    // Painted over the whole rectangle before the face, so it shows wherever the face leaves
    // pixels untouched.
    TColor Backdrop = clBtnFace;

    TFaceSetup()
    {
        Width = 75;
        Height = 25;
        NumGlyphs = 1;
        Glyph = Strip.get();
        ShadowColor = clBlack;
        Font = &CaptionFont;
        Caption = "Button";
    }
    // Font points at this object's own CaptionFont, so a member-wise copy would go on using the
    // font of the object it was copied from.
    TFaceSetup(const TFaceSetup&) = delete;
    TFaceSetup& operator=(const TFaceSetup&) = delete;

    // Replaces strip, pointer and cell count together. Glyph has to be taken again from the new
    // Strip, as the old bitmap may be destroyed by the assignment. The count must match the number
    // of cells in the strip.
    void SetStrip(std::shared_ptr<TBitmap> strip, int numGlyphs)
    {
        Strip = std::move(strip);
        Glyph = Strip.get();
        NumGlyphs = numGlyphs;
    }

    // Hands over the colours, Flat and Style for the preset to set. Values meant to win over the
    // preset must therefore be assigned after this call.
    void ApplyPreset(TWyColorStyle preset)
    {
        ApplyColorStylePreset(preset, Color, LightColor, ShadowColor, ColorWhenDown, HotTrackColor, Flat, Style);
    }

    // Draws the face with its top-left corner at x, y of the canvas's current origin. The origin
    // is added to rather than replaced, so a caller that has already shifted the canvas keeps its
    // offset. The clip is set after the move, in the face's own coordinates, and keeps the drawing
    // off its neighbours on the gallery sheet.
    void Paint(TCanvas* canvas, int x, int y)
    {
        TCanvasStateSaver saver(canvas);
        canvas->SetOrigin(Point(canvas->Origin().X + x, canvas->Origin().Y + y));
        canvas->IntersectClip(Rect(0, 0, Width, Height));
        canvas->Brush()->SetColor(Backdrop);
        canvas->FillRect(Rect(0, 0, Width, Height));
        // The canvas may come with a pen left over from other drawing, such as the gallery's
        // lines, so style and width are put back to known values before the painter runs.
        canvas->Pen()->SetStyle(psSolid);
        canvas->Pen()->SetWidth(1);
        DrawButtonFace(canvas, *this);
    }
};

// Nearest-neighbour enlargement, for looking at single pixels.
std::unique_ptr<TBitmap> Scaled(TBitmap& source, int scale)
{
    auto out = std::make_unique<TBitmap>(source.Width() * scale, source.Height() * scale);
    // Integer division maps each block of scale by scale output pixels to one source pixel: at
    // scale 3, output columns 0 to 2 read source column 0 and columns 3 to 5 read column 1.
    for (int y = 0; y < out->Height(); ++y)
        for (int x = 0; x < out->Width(); ++x)
            out->Surface().At(x, y) = source.Surface().At(x / scale, y / scale);
    return out;
}

void Save(TBitmap& bitmap, int scale, const std::string& path)
{
    if (scale > 1)
        Scaled(bitmap, scale)->SaveToPngFile(path);
    else
        bitmap.SaveToPngFile(path);
}

// ---------------------------------------------------------------------------------------------
// 2. The built-in glyph strip: a disc in four cells (normal, disabled, down, hot) on fuchsia,
// the colour of each cell's bottom-left pixel and so the one left out.

std::shared_ptr<TBitmap> DiscStrip()
{
    const TColor discs[4] = {0x00209020, 0x00909090, 0x00105010, 0x0040E040};
    auto strip = std::make_shared<TBitmap>(64, 16);
    TCanvas* c = strip->Canvas();
    c->Brush()->SetColor(clFuchsia);
    c->FillRect(Rect(0, 0, 64, 16));
    // Cell i covers x from i * 16 to i * 16 + 15. The ellipse is inset by one pixel, for cell 2
    // from 33 to 47, so the corners stay fuchsia and the bottom-left pixel can serve as the
    // transparent colour.
    for (int i = 0; i < 4; ++i) {
        c->Pen()->SetColor(i == 1 ? clGray : clBlack);
        c->Brush()->SetColor(discs[i]);
        c->Ellipse(i * 16 + 1, 1, i * 16 + 15, 15);
        c->Pen()->SetColor(clWhite);
        c->MoveTo(i * 16 + 5, 5);
        c->LineTo(i * 16 + 8, 4);
    }
    return strip;
}

// ---------------------------------------------------------------------------------------------
// 3. Contrast of the caption to the face in each state.

// The face colour by the painter's rules for each state, and the caption colour on it.
int ReportContrast(const TFaceSetup& setup)
{
    struct State {
        const char* Name;
        bool Hot, Pressed, Enabled;
    };
    // All four states are reported whatever --hot, --pressed or --disabled asked for; those
    // options affect the picture alone.
    const State states[] = {{"normal", false, false, true}, {"hot", true, false, true}, {"pressed", false, true, true}, {"disabled", false, false, false}};
    int weak = 0;
    for (const State& s : states) {
        TColor face = ColorToRGB(setup.Color);
        // clNone means the state has no colour of its own, so the face keeps the normal Color.
        if (s.Hot && setup.HotTrackColor != clNone)
            face = setup.HotTrackColor;
        if (s.Pressed && setup.ColorWhenDown != clNone)
            face = setup.ColorWhenDown;
        // A disabled caption is measured as clGray, whatever colour the font has.
        const TColor caption = s.Enabled ? setup.Font->Color() : clGray;
        const double ratio = ContrastRatio(caption, face);
        std::printf("%-9s caption %s on face %s  contrast %5.2f:1\n", s.Name, HexColor(caption).c_str(), HexColor(face).c_str(), ratio);
        // The unrounded ratio is compared, so 4.498 gets a warning although it prints as 4.50.
        if (ratio < 4.5) {
            std::printf("warning: %s caption contrast %.2f:1 is below 4.5:1\n", s.Name, ratio);
            ++weak;
        }
    }
    return weak;
}

// ---------------------------------------------------------------------------------------------
// 4. faceview face

int RunFace(const std::vector<std::string>& args)
{
    // Options that a preset could overwrite are collected in the optionals below and applied after
    // the loop, so their order on the command line doesn't matter. The rest, such as size, caption
    // and state, go straight into setup because ApplyPreset doesn't touch them.
    TFaceSetup setup;
    setup.SetStrip(DiscStrip(), 4);
    std::string out;
    int scale = 1;
    std::optional<TWyColorStyle> preset;
    std::optional<TWyButtonStyle> style;
    std::optional<TColor> color, light, shadow, downColor, hotColor;
    std::optional<bool> flat;
    std::string glyphFile;
    std::optional<int> numGlyphs;

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Steps i onto the value, so the loop's own increment then moves past it. The reference a
        // still names the option, which the error messages rely on. Any string is accepted here:
        // "--caption --flat" makes "--flat" the caption.
        const auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size())
                throw TUsageError{a + " needs a value"};
            return args[++i];
        };
        // An option in the place of a file name is a mistake, never a file to write or read.
        const auto fileName = [&]() -> const std::string& {
            const std::string& v = value();
            if (IsOption(v))
                throw TUsageError{a + " needs a file name, not '" + v + "'"};
            return v;
        };
        // The lower limit depends on the option: 1 for --scale, 0 for --glyphs and -1000 for
        // --font-height. The common upper limit also guarantees that the long fits an int.
        const auto number = [&](int min) {
            const std::string& v = value();
            const auto n = ParseInt(v);
            if (!n || *n < min || *n > 100000)
                throw TUsageError{"bad number for " + a + ": '" + v + "'"};
            return int(*n);
        };
        if (a == "-o")
            out = fileName();
        else if (a == "--size") {
            const std::string& v = value();
            // Splits at the first x: "75x25" gives 75 and 25. Without an x both halves stay empty
            // and the size is refused. A hexadecimal width can't be given, since "0x20x25" splits
            // into "0" and "20x25".
            const auto x = v.find('x');
            const auto w = x == std::string::npos ? std::nullopt : ParseInt(v.substr(0, x));
            const auto h = x == std::string::npos ? std::nullopt : ParseInt(v.substr(x + 1));
            if (!w || !h || *w < 1 || *h < 1 || *w > 10000 || *h > 10000)
                throw TUsageError{"bad size: '" + v + "'"};
            setup.Width = int(*w);
            setup.Height = int(*h);
        } else if (a == "--style")
            style = ParseName<TWyButtonStyle>(a, value(), {{"normal", bsNormal}, {"encarta", bsEncarta}, {"modern", bsModern}});
        else if (a == "--preset") {
            const std::string& v = value();
            for (const TPreset& p : Presets)
                if (v == p.Name)
                    preset = p.Style;
            if (!preset)
                throw TUsageError{"unknown preset: '" + v + "'"};
        } else if (a == "--color")
            color = ParseColor(value());
        else if (a == "--light")
            light = ParseColor(value());
        else if (a == "--shadow")
            shadow = ParseColor(value());
        else if (a == "--down-color")
            downColor = ParseColor(value());
        else if (a == "--hot-color")
            hotColor = ParseColor(value());
        else if (a == "--flat")
            flat = true;
        else if (a == "--pressed")
            setup.Down = true;
        else if (a == "--hot")
            setup.MouseInControl = true;
        else if (a == "--disabled")
            setup.Enabled = false;
        else if (a == "--transparent-over") {
            setup.Transparent = true;
            setup.Backdrop = ParseColor(value());
        } else if (a == "--caption")
            setup.Caption = value();
        else if (a == "--align")
            setup.Alignment = ParseName<TAlignment>(a, value(), {{"left", taLeftJustify}, {"right", taRightJustify}, {"center", taCenter}});
        else if (a == "--layout")
            setup.Layout = ParseName<TWyButtonLayout>(a, value(),
                {{"left", blGlyphLeft}, {"right", blGlyphRight}, {"top", blGlyphTop}, {"bottom", blGlyphBottom}});
        else if (a == "--glyph")
            glyphFile = fileName();
        else if (a == "--glyphs")
            numGlyphs = number(0);
        else if (a == "--popup")
            setup.HasPopupMenu = true;
        else if (a == "--font")
            setup.Font->SetName(value());
        else if (a == "--font-height")
            setup.Font->SetHeight(number(-1000));
        else if (a == "--scale")
            scale = number(1);
        else
            throw TUsageError{"unknown option: '" + a + "'"};
    }
    if (out.empty())
        throw TUsageError{"no output file (-o out.png)"};

    // A preset first, as a control's ColorStyle would set it; single options then override it.
    if (preset)
        setup.ApplyPreset(*preset);
    if (style)
        setup.Style = *style;
    if (color)
        setup.Color = *color;
    if (light)
        setup.LightColor = *light;
    if (shadow)
        setup.ShadowColor = *shadow;
    if (downColor)
        setup.ColorWhenDown = *downColor;
    if (hotColor)
        setup.HotTrackColor = *hotColor;
    if (flat)
        setup.Flat = *flat;
    // Loading a file replaces the built-in disc strip and sets the count to one cell, so a file
    // with several cells needs --glyphs as well.
    if (!glyphFile.empty()) {
        auto strip = std::make_shared<TBitmap>();
        try {
            strip->LoadFromFile(FileSystemToText(glyphFile));
        } catch (const Exception& e) {
            std::fprintf(stderr, "faceview: %s: %s\n", glyphFile.c_str(), e.Message().c_str());
            return 1;
        }
        setup.SetStrip(strip, 1);
    }
    // Has to follow SetStrip, which would otherwise reset the count to 1. Without --glyph it
    // changes how the built-in strip is divided.
    if (numGlyphs)
        setup.NumGlyphs = *numGlyphs;

    TBitmap bitmap(setup.Width, setup.Height);
    setup.Paint(bitmap.Canvas(), 0, 0);
    try {
        Save(bitmap, scale, out);
    } catch (const Exception& e) {
        std::fprintf(stderr, "faceview: %s: %s\n", out.c_str(), e.Message().c_str());
        return 1;
    }
    // Runs once the picture is saved, with presets and single options already applied. A weak
    // contrast prints a warning but leaves the exit status at 0.
    ReportContrast(setup);
    std::printf("wrote %s\n", out.c_str());
    return 0;
}

// ---------------------------------------------------------------------------------------------
// 5. faceview gallery: rows of faces, one column per state, labelled with the canvas's own text.

int RunGallery(const std::vector<std::string>& args)
{
    std::string out = "gallery.png";
    int scale = 1;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if ((args[i] == "-o" || args[i] == "--scale") && i + 1 < args.size()) {
            if (args[i] == "-o") {
                if (IsOption(args[i + 1]))
                    throw TUsageError{"-o needs a file name, not '" + args[i + 1] + "'"};
                out = args[++i];
            } else {
                const auto n = ParseInt(args[++i]);
                // With the limit of 16 the sheet of 590 by 592 pixels grows to at most 9440 by
                // 9472.
                if (!n || *n < 1 || *n > 16)
                    throw TUsageError{"bad number for --scale: '" + args[i] + "'"};
                scale = int(*n);
            }
        } else {
            throw TUsageError{"unknown option: '" + args[i] + "'"};
        }
    }

    // One line of the sheet, drawn in four states. Without a Preset the face keeps the default
    // colours of TFaceSetup; with one, Style and Flat are just the values handed to ApplyPreset.
    struct Row {
        std::string Label;
        std::string Caption;
        TWyButtonStyle Style;
        bool Flat;
        std::optional<TWyColorStyle> Preset;
        bool Popup;
    };
    std::vector<std::pair<std::string, std::vector<Row>>> sections = {
        {"Styles",
            {
                {"bsNormal", "&Normal", bsNormal, false, std::nullopt, false},
                {"bsEncarta", "&Encarta", bsEncarta, false, std::nullopt, false},
                {"bsModern", "&Modern", bsModern, false, std::nullopt, false},
                {"bsNormal, flat", "&Flat", bsNormal, true, std::nullopt, false},
                {"bsEncarta, flat", "Fl&at", bsEncarta, true, std::nullopt, false},
                {"popup menu", "&Menu", bsNormal, false, std::nullopt, true},
            }},
        {"Colour presets", {}},
    };
    // Index 1 is the "Colour presets" section, left empty above. A section inserted before it
    // would receive these rows instead.
    for (const TPreset& p : Presets)
        sections[1].second.push_back({p.Member, p.Caption, bsNormal, false, p.Style, false});

    const char* const states[] = {"normal", "hot", "pressed", "disabled"};
    const int faceW = 104, faceH = 28, gap = 10, labelW = 120, margin = 12, headerH = 22, sectionH = 26;
    int rows = 0;
    for (const auto& s : sections)
        rows += int(s.second.size());
    // The last column has no gap after it, hence the subtraction: 24 + 120 + 4 * 114 - 10 = 590.
    // The columns start at 132, 246, 360 and 474, and the last ends at 578, one margin from the
    // edge.
    const int width = margin * 2 + labelW + 4 * (faceW + gap) - gap;
    // Counts the gap after each row, the last one included. With 6 style rows and 7 presets this
    // is 24 + 22 + 2 * 26 + 13 * 38 = 592. The steps of y further down must add up to the same
    // sum, or the bottom rows fall off the sheet.
    const int height = margin * 2 + headerH + int(sections.size()) * sectionH + rows * (faceH + gap);

    TBitmap sheet(width, height);
    TCanvas* c = sheet.Canvas();
    c->Brush()->SetColor(clBtnFace);
    c->FillRect(Rect(0, 0, width, height));

    TFont label;
    label.SetName("Arial");
    label.SetHeight(-12);
    label.SetColor(clBlack);
    TFont heading;
    // Copies the name and colour from label, so it must come before the style and height that set
    // the heading apart.
    heading.Assign(&label);
    heading.SetStyle(TFontStyles{fsBold});
    heading.SetHeight(-13);

    // Sets font and brush on every call because the faces painted in between use the same canvas.
    // The clear brush keeps TextOut from filling a box behind the letters; it stays clear
    // afterwards.
    const auto text = [&](const TFont& font, int x, int y, const std::string& s) {
        c->Font()->Assign(&font);
        c->Brush()->SetStyle(bsClear);
        c->TextOut(x, y, s);
    };
    int y = margin;
    for (int s = 0; s < 4; ++s)
        text(heading, margin + labelW + s * (faceW + gap) + (faceW - c->TextWidth(states[s])) / 2, y, states[s]);
    y += headerH;

    // Drawn once and shared by all 52 faces; each setup holds its own reference to it.
    auto glyph = DiscStrip();
    for (const auto& [title, sectionRows] : sections) {
        text(heading, margin, y + 6, title);
        c->Pen()->SetColor(clGray);
        c->MoveTo(margin, y + sectionH - 4);
        c->LineTo(width - margin, y + sectionH - 4);
        y += sectionH;
        for (const Row& r : sectionRows) {
            text(label, margin, y + (faceH - c->TextHeight(r.Label)) / 2, r.Label);
            for (int s = 0; s < 4; ++s) {
                // A new setup for each cell, so that nothing a preset or state has set carries
                // over to the next face.
                TFaceSetup setup;
                setup.Width = faceW;
                setup.Height = faceH;
                setup.SetStrip(glyph, 4);
                setup.Caption = r.Caption;
                setup.Style = r.Style;
                setup.Flat = r.Flat;
                setup.HasPopupMenu = r.Popup;
                // Comes after Style and Flat, so that the preset has the last word on them.
                if (r.Preset)
                    setup.ApplyPreset(*r.Preset);
                // The numbers follow the order of the states array that labels the columns: 0
                // normal, 1 hot, 2 pressed, 3 disabled.
                setup.MouseInControl = s == 1;
                setup.Down = s == 2;
                setup.Enabled = s != 3;
                setup.Paint(c, margin + labelW + s * (faceW + gap), y);
            }
            y += faceH + gap;
        }
    }

    try {
        Save(sheet, scale, out);
    } catch (const Exception& e) {
        std::fprintf(stderr, "faceview: %s: %s\n", out.c_str(), e.Message().c_str());
        return 1;
    }
    std::printf("wrote %s\n", out.c_str());
    return 0;
}

}

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        std::fputs(ShortUsage, stderr);
        return 2;
    }
    // Help wins wherever it stands, also after a command.
    for (const std::string& a : args)
        if (IsHelpOption(a))
            ShowUsage(Usage);
    // A copy, not a reference, because the erase below moves the remaining arguments down over the
    // first one. The commands then see just their own options.
    const std::string command = args[0];
    args.erase(args.begin());
    try {
        if (command == "face")
            return RunFace(args);
        if (command == "gallery")
            return RunGallery(args);
        throw TUsageError{std::string(IsOption(command) ? "unknown option" : "unknown command") + ": '" + command + "'"};
    } catch (const TUsageError& e) {
        std::fprintf(stderr, "faceview: %s\n%s", e.Message.c_str(), ShortUsage);
        return 2;
    }
}
