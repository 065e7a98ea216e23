// Text: the Windows-1252 mapping, font resolution and metrics, the glyph cache, DrawString,
// DrawTextA's flags, prefixes, line breaks and clipping (drawn by TCanvas::DrawText), the text
// layout behind it, and GetDeviceCaps.
#include "platform/core/CodePage.h"
#include "platform/core/SysUtils.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/FontCache.h"
#include "platform/graphics/FontEngine.h"
#include "platform/graphics/TextLayout.h"
#include "platform/graphics/WinApi.h"
#include "tests/support/CanvasChangeLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Text is drawn onto small white surfaces and the pixels, ink boxes and measured sizes are
// compared with what the font metrics predict. Expected pictures come from FontEngine::DrawString,
// which takes plain text and a position, so the DrawTextA tests check prefix, tab, break and
// placement handling against that simpler layer. Expected positions are computed from
// FontEngine::TextWidth and Metrics instead of being written down as pixel numbers. The font
// engine is reached through static calls and its glyph cache outlives a single test, so tests of
// the cache compare with a count taken earlier or a fixed budget.
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;

TFont DialogFont(TFontStyles style = {})
{
    TFont f;
    f.SetName("MS Sans Serif");
    f.SetHeight(-11);
    f.SetStyle(style);
    f.SetColor(clBlack);
    return f;
}

// Bounding box of every pixel that is not `background`; empty when there is none.
TRect InkBox(const TSurface& s, const TRect& area, std::uint32_t background = kWhite)
{
    // The box starts empty and grows by one-pixel cells, so Union must ignore an empty operand or
    // the result would stretch to the origin. Right and Bottom are exclusive: a lone pixel at (3,
    // 4) gives {3, 4, 4, 5}.
    TRect box;
    // Cutting the area to the surface keeps At within bounds when a caller passes a band that
    // reaches past the bottom, such as the last one in LineBreaks if the font's line were higher.
    TRect a = area.Intersect(s.Bounds());
    for (int y = a.Top; y < a.Bottom; ++y)
        for (int x = a.Left; x < a.Right; ++x)
            if (s.At(x, y) != background)
                box = box.Union({x, y, x + 1, y + 1});
    return box;
}
TRect InkBox(const TSurface& s) { return InkBox(s, s.Bounds()); }

// A white surface with a canvas using the dialog font in black.
struct TTextFixture {
    // Surface must stay declared before Canvas: members are built in declaration order, and the
    // canvas is given the surface's address.
    TSurface Surface;
    TCanvas Canvas;
    explicit TTextFixture(int w = 120, int h = 40)
        : Surface(w, h, kWhite)
        , Canvas(&Surface)
    {
        // Font is declared last in the struct, yet it is ready here because the constructor body
        // runs after all members have been initialised.
        Canvas.Font()->Assign(&Font);
        // Comparing whole surfaces with DrawString output works if nothing but glyphs and lines
        // changes the white background, hence the clear brush.
        Canvas.Brush()->SetStyle(bsClear);
    }
    // The rectangle is taken by value because DrawTextA receives a pointer to it and may write a
    // measured size there; the caller's rectangle stays as it was. The result is DrawTextA's own,
    // the height of the text.
    int Draw(std::string text, TRect r, unsigned format)
    {
        return DrawTextA(Canvas.Handle(), text.c_str(), int(text.size()), &r, format);
    }
    TFont Font = DialogFont();
};

// Each call uses a fresh fixture, so nothing of an earlier drawing can remain. The surface is
// returned as a copy, since the fixture ends with the call.
TSurface Drawn(const std::string& text, TRect r, unsigned format, int w = 120, int h = 40)
{
    TTextFixture f(w, h);
    f.Draw(text, r, format);
    return f.Surface;
}

// Moves the picture and leaves white where nothing lands. Pixels pushed over an edge are lost:
// with dy = 17 on a surface of 40 rows, rows 23 to 39 vanish. A comparison is therefore meaningful
// when the ink still fits after the move.
TSurface Shifted(const TSurface& s, int dx, int dy)
{
    TSurface out(s.Width(), s.Height(), kWhite);
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x)
            if (x + dx >= 0 && x + dx < s.Width() && y + dy >= 0 && y + dy < s.Height())
                out.At(x + dx, y + dy) = s.At(x, y);
    return out;
}

}

// The cases cover both halves of the upper range: from 0x80 to 0x9F the code page has its own
// signs, while from 0xA0 on a byte equals its Unicode value. The unassigned byte 0x81 maps to the
// control code of the same number.
TEST(Cp1252, MapsBytesToUnicode)
{
    struct {
        unsigned char Byte;
        char32_t Code;
    } cases[] = {
        {0x41, U'A'}, {0x80, 0x20AC}, {0x81, 0x0081}, {0x84, 0x201E}, {0x8A, 0x0160}, {0x93, 0x201C},
        {0x96, 0x2013}, {0x9F, 0x0178}, {0xA0, 0x00A0}, {0xDF, 0x00DF}, {0xFC, 0x00FC}, {0xFF, 0x00FF},
    };
    for (auto c : cases)
        EXPECT_EQ(Cp1252ToUnicode(c.Byte), c.Code) << "byte 0x" << std::hex << int(c.Byte);
}

// Typed text drops what the code page lacks and what is malformed; pasted text shows '?'.
TEST(Cp1252, FromUtf8)
{
    // Dropped is the result without a replacement character, Marked the result with '?'. A broken
    // sequence yields one mark, not one per byte: the two bytes E2 82 before a 'b' give "?b".
    struct TCase {
        const char* Name;
        std::string Utf8;
        std::string Dropped;
        std::string Marked;
    };
    // Some literals are split after a hex escape because the escape takes in every hex digit that
    // follows; written together, "\xA5" and "b" would be read as one oversized character.
    const TCase cases[] = {
        {"ASCII", "Abc 1", "Abc 1", "Abc 1"},
        {"Latin-1", "\xC3\xA9\xC3\xBF", "\xE9\xFF", "\xE9\xFF"},                  // é ÿ
        {"the code page's own upper half", "\xE2\x82\xAC\xE2\x80\x9C", "\x80\x93", "\x80\x93"}, // € “
        {"not in the code page", "a\xE6\x97\xA5" "b\xF0\x9F\x98\x80", "ab", "a?b?"},       // 日, an emoji
        {"a C1 control the code page gives a sign", "\xC2\x80", "", "?"},
        {"truncated sequence", "a\xC3", "a", "a?"},
        {"stray continuation byte", "\x80" "a", "a", "?a"},
        {"broken sequence keeps the next character", "\xE2\x82" "b", "b", "?b"},
        {"overlong form", "\xC0\xAF", "", "?"},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(Utf8ToCp1252(c.Utf8), c.Dropped) << c.Name;
        EXPECT_EQ(Utf8ToCp1252(c.Utf8, '?'), c.Marked) << c.Name;
    }
}

TEST(Cp1252, ToUtf8RoundTrips)
{
    std::string all;
    // The five skipped bytes are those the code page leaves unassigned, and 0 is left out as well.
    // They are covered by the loop at the end of the test, which converts single codes without
    // going through UTF-8.
    for (int b = 1; b < 256; ++b)
        if (b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D)
            all += char(b);
    EXPECT_EQ(Cp1252ToUtf8("\x80"), "\xE2\x82\xAC");
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(UnicodeToCp1252(Cp1252ToUnicode((unsigned char)b)), (unsigned char)b) << "byte " << b;
}

TEST(FontEngine, DialogFontResolvesAndMeasuresLikeTheClassicOne)
{
    TFont f = DialogFont();
    TFontMetrics m = FontEngine::Metrics(f);
    EXPECT_EQ(m.Height, 13);
    EXPECT_EQ(m.Ascent + m.Descent, m.Height);
    // The em is 11 of the 13 rows, so 2 rows of leading remain above it.
    EXPECT_EQ(m.InternalLeading, m.Height - 11);
    EXPECT_EQ(FontEngine::ResolvedFamily(f), "Liberation Sans");
    EXPECT_NE(FontEngine::ResolvedFile(f).find("LiberationSans-Regular"), std::string::npos);

    // The classic dialog font puts this caption at about 85 pixels.
    int w = FontEngine::TextWidth(f, "Standard features");
    // A range is accepted because the substitute font's advances need not equal the classic font's
    // to the pixel. The bold width below is compared with the measured w for the same reason.
    EXPECT_GE(w, 80);
    EXPECT_LE(w, 92);

    TFont bold = DialogFont({fsBold});
    EXPECT_GT(FontEngine::TextWidth(bold, "Standard features"), w);
    EXPECT_EQ(FontEngine::Metrics(bold).Height, 13);

    // This canvas has no surface; measuring must work from its font alone and agree with the
    // engine.
    TCanvas canvas;
    canvas.Font()->Assign(&f);
    EXPECT_EQ(canvas.TextHeight("Standard features"), 13);
    EXPECT_EQ(canvas.TextWidth("Standard features"), w);
}

// The lower-case entry shows that names are matched without regard to case.
TEST(FontEngine, SubstitutesClassicNamesThroughOneTable)
{
    struct {
        const char* Name;
        const char* Family;
    } cases[] = {
        {"MS Sans Serif", "Liberation Sans"}, {"ms sans serif", "Liberation Sans"}, {"Tahoma", "Liberation Sans"},
        {"Arial", "Liberation Sans"}, {"MS Shell Dlg", "Liberation Sans"}, {"Courier New", "Liberation Mono"},
        {"Courier", "Liberation Mono"}, {"Times New Roman", "Liberation Serif"},
    };
    for (auto c : cases) {
        TFont f;
        f.SetName(c.Name);
        EXPECT_EQ(FontEngine::ResolvedFamily(f), c.Family) << c.Name;
    }
    // A name that is not in the table must still end at a font file that can be measured. The test
    // leaves open which family that is.
    TFont unknown;
    unknown.SetName("No Such Face 1234");
    EXPECT_FALSE(FontEngine::ResolvedFile(unknown).empty());
    EXPECT_GT(FontEngine::TextWidth(unknown, "x"), 0);
}

TEST(FontEngine, HeightsGiveEmOrCellSize)
{
    // Negative: em height, leading on top; positive: the whole cell, never more.
    for (int h : {-8, -11, -16, -24}) {
        // The lambda builds a temporary font for each height, since the height has to be set
        // through a method before the font can be passed on.
        TFontMetrics m = FontEngine::Metrics([&] { TFont f = DialogFont(); f.SetHeight(h); return f; }());
        EXPECT_EQ(m.Height - m.InternalLeading, -h) << h;
    }
    for (int h : {8, 13, 16, 24, 40}) {
        TFontMetrics m = FontEngine::Metrics([&] { TFont f = DialogFont(); f.SetHeight(h); return f; }());
        // A positive height is an upper limit for the cell. Whole-pixel em sizes cannot hit every
        // cell height, so the result may fall short by up to 2: a request for 24 may give 22, 23
        // or 24.
        EXPECT_LE(m.Height, h) << h;
        EXPECT_GE(m.Height, h - 2) << h;
    }
    // A cell of 13 and an em of 11 describe the same size of this font, so both must lead to equal
    // advances.
    TFont cell = DialogFont();
    cell.SetHeight(13);
    EXPECT_EQ(FontEngine::TextWidth(cell, "Standard features"), FontEngine::TextWidth(DialogFont(), "Standard features"));
}

// Both signs are tried, and both measuring calls, so the limit has to apply before a face is used
// for anything. The cache test below shows that an em of 1024 is still accepted.
TEST(FontEngine, AbsurdHeightRaises)
{
    TFont f = DialogFont();
    f.SetHeight(-100000);
    EXPECT_THROW(FontEngine::Metrics(f), EInvalidGraphic);
    f.SetHeight(5000);
    EXPECT_THROW(FontEngine::TextWidth(f, "x"), EInvalidGraphic);
}

TEST(FontEngine, RepaintDoesNotRasteriseAgain)
{
    TFont f = DialogFont({fsItalic});
    TSurface s(200, 20, kWhite);
    FontEngine::DrawString(s, s.Bounds(), 0, 0, f, "Repaint me: Schlie\xDF" "en", clBlack);
    // The counter runs on across tests, so its absolute value says nothing. It is read after the
    // first drawing has filled the cache, and repeating the drawing or measuring part of the text
    // must not raise it.
    long long after = FontEngine::RasterizedGlyphCount();
    FontEngine::DrawString(s, s.Bounds(), 0, 0, f, "Repaint me: Schlie\xDF" "en", clBlack);
    FontEngine::TextWidth(f, "Repaint me");
    EXPECT_EQ(FontEngine::RasterizedGlyphCount(), after);

    // A new size is a new face: its glyphs are rasterised (so the counter does count).
    f.SetHeight(-23);
    FontEngine::DrawString(s, s.Bounds(), 0, 0, f, "Re", clBlack);
    EXPECT_GT(FontEngine::RasterizedGlyphCount(), after);
}

// Large text at many sizes: the cache drops the faces used least recently instead of growing
// without end, and a dropped face comes back the same.
TEST(FontEngine, GlyphMemoryStaysWithinTheCachesBudget)
{
    TFont f = DialogFont();
    f.SetHeight(-300);
    // This width is taken before the loop as the value to find again. The loop goes from 296 to
    // 304 and never asks for 300, so this face can become the least recently used and be dropped.
    const int width = FontEngine::TextWidth(f, "Hello, world");
    // This makes 104 sizes, each a face of its own. The limit is checked after each one, so a
    // cache that trims too late fails at the height where it happens, not just at the end.
    for (int height = 200; height <= 1024; height += 8) {
        f.SetHeight(-height);
        FontEngine::TextWidth(f, "Hello, world");
        // One face of twelve glyphs of at most 1024 x 1024 beyond the budget.
        ASSERT_LE(FontEngine::CachedGlyphBytes(), TFontCache::MaxCachedBytes + 12 * (std::size_t(1) << 20)) << height;
    }
    f.SetHeight(-300);
    EXPECT_EQ(FontEngine::TextWidth(f, "Hello, world"), width);
}

TEST(FontEngine, DrawStringBlendsTextColourAndLeavesBackground)
{
    const std::uint32_t back = ColorToPixel(RGB(10, 200, 30));
    TSurface s(120, 20, back);
    TFont f = DialogFont();
    FontEngine::DrawString(s, s.Bounds(), 2, 3, f, "Hello", clRed);
    TRect ink = InkBox(s, s.Bounds(), back);
    ASSERT_FALSE(ink.IsEmpty());
    // Ink stays inside the line box and the advances.
    EXPECT_GE(ink.Top, 3);
    EXPECT_LE(ink.Bottom, 3 + 13);
    EXPECT_GE(ink.Left, 2);
    // The extra 1 allows antialiased ink to reach one pixel past the last advance.
    EXPECT_LE(ink.Right, 2 + FontEngine::TextWidth(f, "Hello") + 1);
    // Stems are fully covered: the exact text colour appears; edge pixels mix text and
    // background by one coverage for all three channels.
    bool full = false;
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x) {
            std::uint32_t p = s.At(x, y);
            full = full || p == ColorToPixel(clRed);
            // Red runs from 10 in the background to 255 in the text, so it reveals the coverage. A
            // red of 132 gives a = 122 / 245, about 0.5, and green must then be near 100 and blue
            // near 15. The tolerance of 2 absorbs rounding to whole channel values.
            double a = (double((p >> 16) & 0xFF) - 10) / 245;
            EXPECT_NEAR(double((p >> 8) & 0xFF), 200 * (1 - a), 2.0) << x << "," << y;
            EXPECT_NEAR(double(p & 0xFF), 30 * (1 - a), 2.0) << x << "," << y;
        }
    EXPECT_TRUE(full);
}

TEST(FontEngine, CodePageBytesFindTheirGlyphs)
{
    // 0x80 is the euro sign in the code page; 0x81 is unassigned and shows the missing-glyph box.
    auto draw = [](const char* text) {
        TSurface s(20, 16, kWhite);
        FontEngine::DrawString(s, s.Bounds(), 2, 1, DialogFont(), text, clBlack);
        return s;
    };
    // The box for an unassigned byte serves as the picture to differ from: a byte passed on
    // without code page mapping could end up as this box and still leave ink.
    TSurface missing = draw("\x81");
    for (const char* t : {"\x80", "\xDF", "\x9F", "\x84"}) {
        TSurface s = draw(t);
        EXPECT_FALSE(InkBox(s).IsEmpty()) << int(static_cast<unsigned char>(t[0]));
        EXPECT_FALSE(s == missing) << int(static_cast<unsigned char>(t[0]));
    }
    std::string closeCaption = "Schlie\xDF" "en";
    // Six letters, the sharp s and "en" make 9 bytes. This guards the split literal before its
    // width is used.
    EXPECT_EQ(closeCaption.size(), 9u);
    int sum = 0;
    for (char c : closeCaption)
        sum += FontEngine::TextWidth(DialogFont(), std::string(1, c));
    // A text is as wide as the sum of its characters' advances, with no kerning. The tests that
    // place runs by adding widths depend on this.
    EXPECT_EQ(FontEngine::TextWidth(DialogFont(), closeCaption), sum);
}

TEST(FontEngine, UnderlineAndStrikeOutAreLinesAcrossTheText)
{
    struct {
        TFontStyle Style;
        bool BelowBaseline;
    } cases[] = {{fsUnderline, true}, {fsStrikeOut, false}};
    for (auto c : cases) {
        TFont f = DialogFont({c.Style});
        TFontMetrics m = FontEngine::Metrics(f);
        // The space in the text matters: no row of the glyphs can be black across the gap, so a
        // solid row must be the line itself. The scan starts at x = 1, where the text was drawn,
        // and ends after w pixels.
        int w = FontEngine::TextWidth(f, "x x");
        TSurface s(60, 20, kWhite);
        FontEngine::DrawString(s, s.Bounds(), 1, 2, f, "x x", clBlack);
        // A row solid black across the whole advance width, including under the space.
        int solidRow = -1;
        for (int y = 0; y < s.Height() && solidRow < 0; ++y) {
            bool solid = true;
            for (int x = 1; x < 1 + w; ++x)
                solid = solid && s.At(x, y) == ColorToPixel(clBlack);
            if (solid)
                solidRow = y;
        }
        ASSERT_GE(solidRow, 0) << int(c.Style);
        // With the text drawn at y = 2 and an ascent of A, the letters stand on row 2 + A - 1. An
        // underline lies below that row but inside the line's height, a strike-out above it.
        int baseline = 2 + m.Ascent;
        if (c.BelowBaseline) {
            EXPECT_GT(solidRow, baseline - 1);
            EXPECT_LT(solidRow, 2 + m.Height);
        } else {
            EXPECT_LT(solidRow, baseline - 1);
            EXPECT_GT(solidRow, 2);
        }
    }
}

// The underline is a line that leaves out its end point: the underlined character's advance
// cell but its last column, so it never runs into the next character.
TEST(DrawTextA, PrefixUnderlinesTheNextCharacterOnly)
{
    const TFont font = DialogFont();
    const int row = FontEngine::Metrics(font).Ascent + 1;
    struct {
        const char* Text;
        const char* Before; // drawn before the underlined character
        const char* Under;
        const char* Plain; // the text drawn
    } cases[] = {
        {"&File", "", "F", "File"},
        {"Fil&e", "Fil", "e", "File"},
        {"a&Wb", "a", "W", "aWb"},
        {"OK &Go", "OK ", "G", "OK Go"},
        {"&a&b", "", "a", "ab"}, // of two marks, the first
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.Text);
        TTextFixture f;
        f.Draw(c.Text, {0, 0, 120, 40}, DT_LEFT);
        int x = FontEngine::TextWidth(font, c.Before);
        int w = FontEngine::TextWidth(font, c.Under);
        ASSERT_GT(w, 1);
        EXPECT_EQ(InkBox(f.Surface, {0, row, 120, row + 1}), TRect({x, row, x + w - 1, row + 1}));
        for (int i = x; i < x + w - 1; ++i)
            EXPECT_EQ(f.Surface.At(i, row), ColorToPixel(clBlack)) << i;
        // Apart from that row, the glyphs are those of the plain text.
        TSurface expected = Drawn(c.Plain, {0, 0, 120, 40}, DT_NOPREFIX);
        EXPECT_TRUE(InkBox(expected, {0, row, 120, row + 1}).IsEmpty());
        for (int i = x; i < x + w - 1; ++i)
            expected.At(i, row) = ColorToPixel(clBlack);
        EXPECT_TRUE(expected == f.Surface);
    }
}

// Pairs are resolved from the left: in "x&&&" the first two make one '&' and the last, with
// nothing after it, stands for itself. Comparing the whole surface also proves that no underline
// is drawn in these cases.
TEST(DrawTextA, PrefixCases)
{
    const TRect r{0, 0, 120, 40};
    struct {
        const char* Text;
        unsigned Format;
        const char* SameAs; // drawn without prefix processing
    } cases[] = {
        {"&&", DT_LEFT, "&"},
        {"a&&b", DT_LEFT, "a&b"},
        {"&", DT_LEFT, "&"},      // a final '&' is drawn as it is measured
        {"OK&", DT_LEFT, "OK&"},
        {"x&&&", DT_LEFT, "x&&"},
        {"&File", DT_NOPREFIX, "&File"},
        {"&&", DT_NOPREFIX, "&&"},
    };
    for (auto c : cases) {
        TSurface expected(120, 40, kWhite);
        FontEngine::DrawString(expected, r, 0, 0, DialogFont(), c.SameAs, clBlack);
        EXPECT_TRUE(Drawn(c.Text, r, c.Format) == expected) << c.Text;
    }
    // "&&" draws the same ink box as a lone '&' drawn plainly.
    EXPECT_EQ(InkBox(Drawn("&&", r, DT_LEFT)), InkBox(Drawn("&", r, DT_NOPREFIX)));
    EXPECT_FALSE(InkBox(Drawn("&&", r, DT_LEFT)).IsEmpty());
}

// Tabs go to stops every eight average character widths (the average of the 52 letters, about
// six pixels for the dialog font) from the line's start; without DT_EXPANDTABS a tab has no width.
TEST(DrawTextA, ExpandTabsToEightAverageCharacters)
{
    const TFont font = DialogFont();
    // Dividing by 26, adding 1 and halving rounds the average of 52 letters to the nearest pixel.
    // A total of 300 gives 11, then 12 / 2 = 6, where plain division by 52 would give 5.
    const int average = (FontEngine::TextWidth(font, "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ") / 26 + 1) / 2;
    ASSERT_GE(average, 5);
    ASSERT_LE(average, 7);
    const int stop = 8 * average;
    const int lh = FontEngine::Metrics(font).Height;
    auto w = [&](const char* t) { return FontEngine::TextWidth(font, t); };
    // The cases below assume that "abc" ends before the first stop and "Standard features" after
    // it. With an average of 6 the stops are at 48 and 96, and a text about 85 wide moves on to
    // 96.
    ASSERT_LT(w("abc"), stop);
    ASSERT_GT(w("Standard features"), stop);
    struct {
        const char* Text;
        unsigned Format;
        std::vector<std::pair<int, const char*>> Runs; // x and text of each run on line one
        int Width;                                      // what DT_CALCRECT measures
    } cases[] = {
        {"\tX", DT_EXPANDTABS, {{stop, "X"}}, stop + w("X")},
        {"abc\tX", DT_EXPANDTABS, {{0, "abc"}, {stop, "X"}}, stop + w("X")},
        {"Standard features\tX", DT_EXPANDTABS, {{0, "Standard features"}, {2 * stop, "X"}}, 2 * stop + w("X")},
        {"a\t\tX", DT_EXPANDTABS, {{0, "a"}, {2 * stop, "X"}}, 2 * stop + w("X")},
        {"a\t", DT_EXPANDTABS, {{0, "a"}}, stop},
        {"a&\tX", DT_EXPANDTABS, {{0, "a"}, {stop, "X"}}, stop + w("X")}, // the underlined tab draws no glyph
        {"abc\tX", DT_LEFT, {{0, "abc"}, {w("abc"), "X"}}, w("abcX")},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.Text);
        TTextFixture f;
        f.Draw(c.Text, {0, 0, 120, 40}, c.Format | DT_NOCLIP);
        TSurface expected(120, 40, kWhite);
        for (auto [x, run] : c.Runs)
            FontEngine::DrawString(expected, expected.Bounds(), x, 0, font, run, clBlack);
        // The prefixed tab still gets its underline, across the gap it makes: from the end of "a"
        // to one pixel short of the stop. It is painted by hand because DrawString knows nothing
        // of prefixes.
        if (std::string(c.Text).find('&') != std::string::npos)
            for (int x = w("a"); x < stop - 1; ++x)
                expected.At(x, FontEngine::Metrics(font).Ascent + 1) = ColorToPixel(clBlack);
        EXPECT_TRUE(f.Surface == expected);
        TRect r{0, 0, 0, 0};
        std::string text = c.Text;
        // The rectangle starts without any size, so the width read afterwards is the measured one.
        // Tabs count in it even at the end of a line: "a\t" measures up to the stop.
        EXPECT_EQ(DrawTextA(f.Canvas.Handle(), text.c_str(), -1, &r, c.Format | DT_CALCRECT), lh);
        EXPECT_EQ(r.Width(), c.Width);
    }
    // Stops restart on each line, also on lines made by word breaking.
    TTextFixture f(200, 60);
    f.Draw("Standard\tX\r\n\tY", {0, 0, 200, 60}, DT_EXPANDTABS);
    TSurface expected(200, 60, kWhite);
    FontEngine::DrawString(expected, expected.Bounds(), 0, 0, font, "Standard", clBlack);
    // The stop after "Standard" depends on whether the word reaches past the first one, so the
    // expected position is chosen from its measured width.
    FontEngine::DrawString(expected, expected.Bounds(), w("Standard") < stop ? stop : 2 * stop, 0, font, "X", clBlack);
    FontEngine::DrawString(expected, expected.Bounds(), stop, lh, font, "Y", clBlack);
    EXPECT_TRUE(f.Surface == expected);
}

TEST(DrawTextA, LineBreaks)
{
    const int lh = FontEngine::Metrics(DialogFont()).Height;
    struct {
        const char* Text;
        unsigned Format;
        int Lines;
    } cases[] = {
        {"One\r\nTwo", DT_LEFT, 2},
        {"One\nTwo", DT_LEFT, 2},
        {"One\r\nTwo\nThree", DT_LEFT, 3},
        {"One\r\nTwo", DT_SINGLELINE, 1},
        {"One\nTwo", DT_SINGLELINE | DT_NOCLIP, 1},
    };
    for (auto c : cases) {
        TTextFixture f(120, 60);
        EXPECT_EQ(f.Draw(c.Text, {0, 0, 120, 60}, c.Format), c.Lines * lh) << c.Text;
        // One band more than the longest case has lines is looked at, so an unwanted extra line
        // would show. Four bands of 13 rows fit in the 60 rows of the surface.
        for (int band = 0; band < 4; ++band) {
            bool ink = !InkBox(f.Surface, {0, band * lh, 120, (band + 1) * lh}).IsEmpty();
            EXPECT_EQ(ink, band < c.Lines) << c.Text << " band " << band;
        }
    }
    // On a single line the breaks draw nothing at all.
    EXPECT_TRUE(Drawn("One\r\nTwo", {0, 0, 120, 40}, DT_SINGLELINE) == Drawn("OneTwo", {0, 0, 120, 40}, DT_SINGLELINE));
    // The second line starts at the left again.
    TTextFixture f;
    f.Draw("A\r\nA", {0, 0, 120, 40}, DT_LEFT);
    TRect first = InkBox(f.Surface, {0, 0, 120, lh});
    TRect second = InkBox(f.Surface, {0, lh, 120, 2 * lh});
    EXPECT_EQ(second, first.Offset(0, lh));
}

TEST(DrawTextA, VerticalPlacementOnlyOnASingleLine)
{
    const int lh = FontEngine::Metrics(DialogFont()).Height;
    // The rectangle is 30 high and starts at 4, not 0, so a placement that ignored its top would
    // fail. For a line of 13 the centred shift is 17 / 2 = 8 and the bottom shift 17.
    const TRect r{0, 4, 120, 34};
    TSurface top = Drawn("Hg", r, DT_TOP);
    ASSERT_FALSE(InkBox(top).IsEmpty());
    struct {
        unsigned Format;
        int Shift;
    } cases[] = {
        {DT_VCENTER, 0},
        {DT_BOTTOM, 0},
        {DT_SINGLELINE, 0},
        {DT_SINGLELINE | DT_VCENTER, (30 - lh) / 2},
        {DT_SINGLELINE | DT_BOTTOM, 30 - lh},
        {DT_CENTER | DT_VCENTER, 0}, // what the painter passes: starts at the top
    };
    for (auto c : cases) {
        TSurface s = Drawn("Hg", r, c.Format);
        // Undoes the horizontal centring so that the result can be compared with the left-aligned
        // picture, leaving the vertical position as the one difference tested.
        if (c.Format & DT_CENTER)
            s = Shifted(s, -((120 - FontEngine::TextWidth(DialogFont(), "Hg")) / 2), 0);
        EXPECT_TRUE(s == Shifted(top, 0, c.Shift)) << std::hex << c.Format;
    }
}

TEST(DrawTextA, HorizontalPlacement)
{
    // Unclipped: ink may reach a pixel past the advances at the right edge.
    const TRect r{10, 0, 110, 40};
    TSurface left = Drawn("OK", r, DT_LEFT | DT_NOCLIP);
    int w = FontEngine::TextWidth(DialogFont(), "OK");
    struct {
        const char* Text;
        unsigned Format;
        int Shift;
    } cases[] = {
        {"OK", DT_CENTER, (100 - w) / 2},
        {"OK", DT_RIGHT, 100 - w},
        {"&OK", DT_CENTER, (100 - w) / 2}, // centred by the drawn width: the '&' is not counted
    };
    for (auto c : cases) {
        TSurface s = Drawn(c.Text, r, c.Format | DT_NOCLIP);
        if (c.Text[0] == '&') // remove the underline of the 'O' before comparing glyphs
            for (int x = 0; x < s.Width(); ++x)
                s.At(x, FontEngine::Metrics(DialogFont()).Ascent + 1) = kWhite;
        EXPECT_TRUE(s == Shifted(left, c.Shift, 0)) << c.Text << " " << c.Format;
    }
    // A symmetric glyph's ink sits in the middle of the rectangle.
    TRect ink = InkBox(Drawn("H", r, DT_CENTER));
    // Halving the free width drops half a pixel, and the glyph's side bearings need not be equal,
    // hence the tolerance of 1.
    EXPECT_NEAR((ink.Left + ink.Right) / 2.0, (r.Left + r.Right) / 2.0, 1.0);
}

TEST(DrawTextA, ClipsToTheRectangleAndTheCanvas)
{
    // The text is wider and taller than its rectangle.
    const TRect r{20, 5, 40, 12};
    TSurface clipped = Drawn("Standard features", r, DT_LEFT);
    TRect ink = InkBox(clipped);
    ASSERT_FALSE(ink.IsEmpty());
    // Cutting the ink box to the rectangle leaves it unchanged exactly when no pixel lies outside.
    EXPECT_EQ(ink.Intersect(r), ink);

    TSurface free = Drawn("Standard features", r, DT_LEFT | DT_NOCLIP);
    EXPECT_GT(InkBox(free).Right, r.Right);
    EXPECT_GT(InkBox(free).Bottom, r.Bottom);

    // DT_NOCLIP still keeps to the canvas clip; the origin moves the text.
    TTextFixture f;
    // The clip is given in the canvas's moved coordinates, so its right edge of 30 lies at surface
    // column 40, the limit checked below.
    f.Canvas.SetOrigin({10, 3});
    f.Canvas.IntersectClip({0, 0, 30, 40});
    TCanvasChangeLog changes(f.Canvas);
    f.Draw("Standard features", {0, 0, 100, 20}, DT_LEFT | DT_NOCLIP);
    TRect moved = InkBox(f.Surface);
    EXPECT_GE(moved.Left, 10);
    EXPECT_GE(moved.Top, 3);
    EXPECT_LE(moved.Right, 40);
    // The drawing must be reported as one changed rectangle. Its union with the ink equals itself,
    // so it covers all that was drawn; a smaller report would leave stale pixels on a repaint.
    ASSERT_EQ(changes.Rects.size(), 1u);
    EXPECT_EQ(changes.Rects[0].Union(moved), changes.Rects[0]);
}

TEST(DrawTextA, CalcRectMeasuresAndDrawsNothing)
{
    const TFont font = DialogFont();
    const int lh = FontEngine::Metrics(font).Height;
    auto w = [&](const char* t) { return FontEngine::TextWidth(font, t); };
    struct {
        const char* Text;
        unsigned Format;
        int Width;
        int Height;
    } cases[] = {
        {"Standard features", DT_SINGLELINE, w("Standard features"), lh},
        {"&File", DT_LEFT, w("File"), lh},
        {"&File", DT_NOPREFIX, w("&File"), lh},
        {"OK&", DT_LEFT, w("OK&"), lh},
        {"Ab\r\nA longer line", DT_LEFT, w("A longer line"), 2 * lh},
        {"Ab\r\nA longer line", DT_SINGLELINE, w("AbA longer line"), lh},
        {"Standard features", DT_WORDBREAK, std::max(w("Standard"), w("features")), 2 * lh},
        {"", DT_LEFT, 0, 0},
    };
    for (auto c : cases) {
        TTextFixture f;
        // Left and Top must survive, while Right and Bottom are replaced by the measured size. The
        // height of 2 is too small for any line, which shows that it does not limit the measuring.
        TRect r{5, 7, 65, 9}; // wrapping width 60
        std::string text = c.Text;
        EXPECT_EQ(DrawTextA(f.Canvas.Handle(), text.c_str(), -1, &r, c.Format | DT_CALCRECT), c.Height) << c.Text;
        // For the wrapped case, the result is the wider of the two words and two lines, not the 60
        // pixels offered.
        EXPECT_EQ(r, TRect({5, 7, 5 + c.Width, 7 + c.Height})) << c.Text;
        EXPECT_TRUE(InkBox(f.Surface).IsEmpty()) << c.Text;
    }
}

TEST(DrawTextA, WordBreakWrapsAtSpaces)
{
    const int lh = FontEngine::Metrics(DialogFont()).Height;
    TTextFixture f(120, 60);
    EXPECT_EQ(f.Draw("Standard features here", {0, 0, 60, 60}, DT_WORDBREAK), 3 * lh);
    TSurface expected(120, 60, kWhite);
    FontEngine::DrawString(expected, expected.Bounds(), 0, 0, DialogFont(), "Standard", clBlack);
    FontEngine::DrawString(expected, expected.Bounds(), 0, lh, DialogFont(), "features", clBlack);
    FontEngine::DrawString(expected, expected.Bounds(), 0, 2 * lh, DialogFont(), "here", clBlack);
    // "features here" would not fit in 60 pixels; a word wider than the rectangle stays whole.
    ASSERT_GT(FontEngine::TextWidth(DialogFont(), "features here"), 60);
    EXPECT_TRUE(f.Surface == expected);
    // A rectangle exactly as wide as the text keeps it on one line; a pixel less wraps it.
    const int width = FontEngine::TextWidth(DialogFont(), "Standard features");
    for (int less : {0, 1}) {
        TTextFixture g(120, 60);
        EXPECT_EQ(g.Draw("Standard features", {0, 0, width - less, 60}, DT_WORDBREAK), (less + 1) * lh) << "width " << width - less;
    }
}

TEST(DrawTextA, LengthMinusOneStopsAtTheZeroByte)
{
    // The array goes on after the zero byte, so a length of -1 that read past it would draw
    // "Hidden" too. An explicit length counts bytes and may stop earlier.
    const char text[] = "File\0Hidden";
    TRect r{0, 0, 120, 40};
    auto draw = [&](int length) {
        TTextFixture f;
        TRect rr = r;
        DrawTextA(f.Canvas.Handle(), text, length, &rr, DT_LEFT);
        return f.Surface;
    };
    EXPECT_TRUE(draw(-1) == Drawn("File", r, DT_LEFT));
    EXPECT_TRUE(draw(4) == Drawn("File", r, DT_LEFT));
    EXPECT_TRUE(draw(2) == Drawn("Fi", r, DT_LEFT));
    EXPECT_TRUE(InkBox(draw(0)).IsEmpty());
}

TEST(DrawTextA, BadArgumentsRaise)
{
    TTextFixture f;
    TRect r{0, 0, 50, 20};
    EXPECT_THROW(DrawTextA(nullptr, "x", 1, &r, 0), EInvalidOperation);
    EXPECT_THROW(DrawTextA(f.Canvas.Handle(), "x", 1, nullptr, 0), EInvalidOperation);
    EXPECT_THROW(DrawTextA(f.Canvas.Handle(), "x", -2, &r, 0), EInvalidOperation);
    EXPECT_THROW(DrawTextA(f.Canvas.Handle(), nullptr, 3, &r, 0), EInvalidOperation);
    // A null text is accepted with a length of 0 because nothing is read from it; with a length of
    // 3 it raises. Of the negative lengths, -1 has a meaning and -2 is refused.
    EXPECT_EQ(DrawTextA(f.Canvas.Handle(), nullptr, 0, &r, 0), 0);
    TCanvas unbound;
    EXPECT_THROW(DrawTextA(&unbound, "x", 1, &r, 0), EInvalidOperation);
}

// The layout alone: line boxes, the runs between tabs and the underline, in the caller's
// coordinates; the drawing above only paints these.
TEST(TextLayout, PlacesLinesRunsAndTheUnderline)
{
    const TFont font = DialogFont();
    const int lh = FontEngine::Metrics(font).Height;
    auto w = [&](const char* t) { return FontEngine::TextWidth(font, t); };
    const int stop = 8 * ((w("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ") / 26 + 1) / 2);
    // Expected values for one line. Underline is as high as the line box, not one row: the layout
    // says which columns are underlined, and the row is settled when it is painted. It stays empty
    // without a prefix.
    struct TLine {
        TRect Box;
        std::vector<TTextRun> Runs;
        TRect Underline;
    };
    struct {
        const char* Text;
        TRect R;
        unsigned Format;
        std::vector<TLine> Lines;
    } cases[] = {
        {"&File", {10, 5, 110, 35}, DT_LEFT, {{Bounds(10, 5, w("File"), lh), {{{10, 5}, "File"}}, Bounds(10, 5, w("F") - 1, lh)}}},
        {"One\r\nTwo", {0, 0, 100, 40}, DT_CENTER,
         {{Bounds((100 - w("One")) / 2, 0, w("One"), lh), {{{(100 - w("One")) / 2, 0}, "One"}}, {}},
          {Bounds((100 - w("Two")) / 2, lh, w("Two"), lh), {{{(100 - w("Two")) / 2, lh}, "Two"}}, {}}}},
        {"H&g", {0, 0, 100, 40}, DT_SINGLELINE | DT_BOTTOM | DT_RIGHT,
         {{Bounds(100 - w("Hg"), 40 - lh, w("Hg"), lh), {{{100 - w("Hg"), 40 - lh}, "Hg"}}, Bounds(100 - w("Hg") + w("H"), 40 - lh, w("g") - 1, lh)}}},
        {"H\r\ng", {0, 0, 100, 40}, DT_SINGLELINE | DT_VCENTER, {{Bounds(0, (40 - lh) / 2, w("Hg"), lh), {{{0, (40 - lh) / 2}, "Hg"}}, {}}}},
        {"a\tb", {0, 0, 100, 40}, DT_EXPANDTABS, {{Bounds(0, 0, stop + w("b"), lh), {{{0, 0}, "a"}, {{stop, 0}, "b"}}, {}}}},
        {"", {0, 0, 100, 40}, DT_LEFT, {}},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.Text);
        TFormattedText layout = LayoutText(font, c.Text, c.R, c.Format);
        ASSERT_EQ(layout.Lines.size(), c.Lines.size());
        int widest = 0;
        for (std::size_t i = 0; i < c.Lines.size(); ++i) {
            const TFormattedLine& line = layout.Lines[i];
            EXPECT_EQ(line.Box, c.Lines[i].Box);
            EXPECT_EQ(line.Underline, c.Lines[i].Underline);
            ASSERT_EQ(line.Runs.size(), c.Lines[i].Runs.size());
            for (std::size_t k = 0; k < line.Runs.size(); ++k) {
                EXPECT_EQ(line.Runs[k].Pos, c.Lines[i].Runs[k].Pos);
                EXPECT_EQ(line.Runs[k].Text, c.Lines[i].Runs[k].Text);
            }
            widest = std::max(widest, c.Lines[i].Box.Width());
        }
        // The extent is the widest line by the number of lines, regardless of the alignment. The
        // empty text has no lines at all and so an extent of 0 by 0.
        EXPECT_EQ(layout.Extent, (TSize{widest, int(c.Lines.size()) * lh}));
    }

    // The canvas measures without a surface (as a control does before it has a window) and
    // needs one only to draw.
    TCanvas bare;
    bare.Font()->Assign(&font);
    // The rectangle has no width, yet the lines are not broken further, since DT_WORDBREAK is
    // absent.
    TRect r{3, 4, 3, 4};
    EXPECT_EQ(bare.DrawText(r, "Ab\r\nC", DT_CALCRECT), 2 * lh);
    EXPECT_EQ(r, Bounds(3, 4, w("Ab"), 2 * lh));
    EXPECT_THROW(bare.DrawText(r, "Ab", DT_LEFT), EInvalidOperation);
}

TEST(GetDeviceCaps, ReportsTheSurface)
{
    TSurface s(4, 4);
    TCanvas c(&s);
    EXPECT_EQ(GetDeviceCaps(&c, BITSPIXEL), 32);
    // The depth is read from the surface at the time of the call, so a later change shows through
    // the same canvas.
    s.SetBitsPerPixel(16);
    EXPECT_EQ(GetDeviceCaps(&c, BITSPIXEL), 16);
    EXPECT_EQ(GetDeviceCaps(&c, PLANES), 1);
    EXPECT_EQ(GetDeviceCaps(&c, LOGPIXELSX), 96);
    EXPECT_EQ(GetDeviceCaps(&c, LOGPIXELSY), 96);
    EXPECT_THROW(GetDeviceCaps(&c, 9999), EInvalidOperation);
    EXPECT_THROW(GetDeviceCaps(nullptr, BITSPIXEL), EInvalidOperation);
    // A canvas without a surface has no device to describe and raises, unlike measuring text,
    // which works without one.
    TCanvas unbound;
    EXPECT_THROW(GetDeviceCaps(&unbound, BITSPIXEL), EInvalidOperation);
}
