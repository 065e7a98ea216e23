// The colour-style presets and the face painter: exact pixels of bevel, frame, gradient, glyph
// cell and arrow; placement of glyph and caption against the canvas's own text measurements.
#include "FaceSupport.h"

#include "pack/WyButtons.h"
#include "platform/core/ScopedChange.h"
#include "platform/core/SysUtils.h"
#include "platform/graphics/FontEngine.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>

using namespace FaceTest;

namespace {

// Compares every pixel with `expected(x, y)`; reports how many differ and the first few.
::testing::AssertionResult PixelsAre(TBitmap& b, const std::function<TColor(int, int)>& expected)
{
    // Counts all mismatching pixels while `first` collects text for just a few, so a wrong fill
    // does not flood the test log. The expected colour goes through ColorToRGB, which lets a
    // caller return a system colour such as clBtnFace; the drawn pixel is already plain RGB.
    int wrong = 0;
    std::ostringstream first;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x) {
            const TColor want = ColorToRGB(expected(x, y));
            const TColor got = PixelAt(b, x, y);
            // The increment sits behind the &&, so it runs once per differing pixel and not for
            // equal ones. With ten wrong pixels the message says "10 pixels differ" and names the
            // first four in row order.
            if (want != got && ++wrong <= 4)
                first << std::hex << " (" << std::dec << x << "," << y << ") is 0x" << std::hex << got << " not 0x" << want << ";";
        }
    if (wrong == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << wrong << " pixels differ:" << first.str();
}

// Used in failure messages only. Right and Bottom are exclusive, so a single pixel at (3, 4) reads
// "(3,4)-(4,5)".
std::string Describe(const TRect& r)
{
    return "(" + std::to_string(r.Left) + "," + std::to_string(r.Top) + ")-(" + std::to_string(r.Right) + "," + std::to_string(r.Bottom) + ")";
}

}

// ---------------------------------------------------------------------------------------------
// Colour-style presets

TEST(ColorStylePreset, EachPresetWritesItsRow)
{
    // The fields stand in the order of GetColorStylePreset's output arguments. The rows below fill
    // them by position, so a reordered field would shift the colours without a compile error.
    struct Row {
        TWyColorStyle Style;
        TColor Color, Light, Shadow, WhenDown, HotTrack;
        bool Flat, Modern;
    };
    const Row rows[] = {
        {wcsGold, 0x0000C0C0, clYellow, clOlive, clNone, 0x0000DFDF, false, true},
        {wcsChrome, clSilver, clWhite, clGray, clNone, clNone, false, true},
        {wcsBlue, 0x00FF8000, clAqua, clBlue, clNone, clNone, false, true},
        {wcsRed, clRed, 0x00C0C0FF, 0x000000C0, clNone, clNone, false, true},
        {wcsUltraFlat1, clBtnFace, 0x00B59284, 0x00B59284, 0x00B59284, 0x00DED3D6, true, false},
        {wcsUltraFlat2, clBtnFace, clBlack, clBlack, 0x0024DABC, 0x008CF6E4, true, false},
        {wcsAqua, 0x00ECCE94, 0x00FCE6D4, clBlack, clNone, clNone, false, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(int(r.Style));
        // Start from values no row holds, with the flags opposite to the row's.
        TColor color = 1, light = 2, shadow = 3, whenDown = 4, hot = 5;
        // A bool has no third value to start from, so the opposite of the expected one is used. A
        // preset that fails to write a flag then fails the test: gold expects Flat false and
        // therefore starts from true.
        bool flat = !r.Flat, modern = !r.Modern;
        GetColorStylePreset(r.Style, color, light, shadow, whenDown, hot, flat, modern);
        EXPECT_EQ(color, r.Color);
        EXPECT_EQ(light, r.Light);
        EXPECT_EQ(shadow, r.Shadow);
        EXPECT_EQ(whenDown, r.WhenDown);
        EXPECT_EQ(hot, r.HotTrack);
        EXPECT_EQ(flat, r.Flat);
        EXPECT_EQ(modern, r.Modern);
    }
}

TEST(ColorStylePreset, CustomAndUnknownStylesWriteNothing)
{
    // Besides wcsCustom, two numbers are cast to the enum. The call has to return with its
    // arguments untouched, so a caller's own colours survive a style that has no row.
    for (TWyColorStyle style : {wcsCustom, TWyColorStyle(8), TWyColorStyle(255)}) {
        SCOPED_TRACE(int(style));
        TColor color = 11, light = 12, shadow = 13, whenDown = 14, hot = 15;
        bool flat = true, modern = true;
        GetColorStylePreset(style, color, light, shadow, whenDown, hot, flat, modern);
        EXPECT_EQ(color, 11u);
        EXPECT_EQ(light, 12u);
        EXPECT_EQ(shadow, 13u);
        EXPECT_EQ(whenDown, 14u);
        EXPECT_EQ(hot, 15u);
        EXPECT_TRUE(flat);
        EXPECT_TRUE(modern);
    }
}

// ---------------------------------------------------------------------------------------------
// Face colour and bevel of bsNormal and bsEncarta, over the whole face (no caption, no glyph)

TEST(FaceBevel, FaceColourAndBevelByState)
{
    // The five colours differ from one another, so a face or edge painted in the wrong role shows
    // up as a wrong pixel.
    constexpr TColor Normal = 0x00405060, Hot = 0x0000C000, WhenDown = 0x00C00000, Light = 0x00E0E0E0, Shadow = 0x00202020;
    enum Bevel { Raised, Sunken, NoFrame };
    struct Case {
        const char* Name;
        TWyButtonStyle Style;
        bool Flat, MouseIn, Down, Enabled;
        TColor Color, HotTrack, ColorWhenDown;
        TColor Face;
        Bevel Frame;
    };
    // Read the rows as a priority list. ColorWhenDown wins while the button is down and enabled,
    // then HotTrack while the mouse is in, then Color; clNone passes the choice on, so "pressed
    // and hot without down colour" ends at Hot. Disabling cancels the pressed look but not the hot
    // one. A flat face has a bevel only while it is hot or effectively pressed.
    const Case cases[] = {
        {"idle", bsNormal, false, false, false, true, Normal, Hot, WhenDown, Normal, Raised},
        {"hot", bsNormal, false, true, false, true, Normal, Hot, WhenDown, Hot, Raised},
        {"hot without hot colour", bsNormal, false, true, false, true, Normal, clNone, WhenDown, Normal, Raised},
        {"pressed", bsNormal, false, false, true, true, Normal, Hot, WhenDown, WhenDown, Sunken},
        {"pressed without down colour", bsNormal, false, false, true, true, Normal, Hot, clNone, Normal, Sunken},
        {"pressed and hot", bsNormal, false, true, true, true, Normal, Hot, WhenDown, WhenDown, Sunken},
        {"pressed and hot without down colour", bsNormal, false, true, true, true, Normal, Hot, clNone, Hot, Sunken},
        {"down but disabled", bsNormal, false, false, true, false, Normal, Hot, WhenDown, Normal, Raised},
        {"hot and disabled, flat", bsNormal, true, true, false, false, Normal, Hot, WhenDown, Hot, Raised},
        {"flat idle", bsNormal, true, false, false, true, Normal, Hot, WhenDown, Normal, NoFrame},
        {"flat hot", bsNormal, true, true, false, true, Normal, Hot, WhenDown, Hot, Raised},
        {"flat pressed", bsNormal, true, false, true, true, Normal, Hot, WhenDown, WhenDown, Sunken},
        {"flat, down but disabled", bsNormal, true, false, true, false, Normal, Hot, WhenDown, Normal, NoFrame},
        {"system colour", bsNormal, false, false, false, true, clBtnFace, clNone, clNone, ColorToRGB(clBtnFace), Raised},
        {"encarta idle", bsEncarta, false, false, false, true, Normal, Hot, WhenDown, Normal, Raised},
        {"encarta pressed", bsEncarta, false, false, true, true, Normal, Hot, WhenDown, WhenDown, Sunken},
        {"encarta flat idle", bsEncarta, true, false, false, true, Normal, Hot, WhenDown, Normal, NoFrame},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TFace f;
        f.Width = 9;
        f.Height = 6;
        f.Style = c.Style;
        f.Flat = c.Flat;
        f.MouseInControl = c.MouseIn;
        f.Down = c.Down;
        f.Enabled = c.Enabled;
        f.Color = c.Color;
        f.HotTrackColor = c.HotTrack;
        f.ColorWhenDown = c.ColorWhenDown;
        f.LightColor = Light;
        f.ShadowColor = Shadow;
        auto b = f.Render();
        const int W = f.Width, H = f.Height;
        // A sunken bevel is the raised one with its two colours exchanged. For NoFrame both values
        // are computed but not used, because the lambda returns the face colour first.
        const TColor topLeft = c.Frame == Raised ? Light : Shadow;
        const TColor bottomRight = c.Frame == Raised ? Shadow : Light;
        // On this 9 x 6 face the two shared corners are settled by the order of the tests: (0, 5)
        // belongs to the left edge and takes the first colour, while (8, 0) is excluded from the
        // top edge and takes the second.
        EXPECT_TRUE(PixelsAre(*b, [&](int x, int y) {
            if (c.Frame == NoFrame)
                return c.Face;
            // Column 0 and row 0 (but its last pixel) in the first colour, the rest of the
            // edge in the second.
            if (x == 0 || (y == 0 && x <= W - 2))
                return topLeft;
            if (x == W - 1 || y == H - 1)
                return bottomRight;
            return c.Face;
        }));
    }
}

// ---------------------------------------------------------------------------------------------
// bsModern: frames and gradient

TEST(ModernFace, InnerFrameTurnsShadowWhilePressedOuterFrameIsShadow)
{
    constexpr TColor Face = 0x00306090, Shadow = 0x00102030;
    for (bool down : {false, true}) {
        SCOPED_TRACE(down ? "pressed" : "not pressed");
        TFace f;
        f.Width = 40;
        f.Height = 20;
        // Light and face share one colour here, so the inner frame can be told from the face only
        // while it is drawn in the shadow colour. That is the pressed case; unpressed, the inner
        // checks just prove that no shadow reaches rows and columns 1 and W - 2 or H - 2.
        f.Style = bsModern;
        f.Color = Face;
        f.LightColor = Face; // a flat gradient keeps the face one colour
        f.ShadowColor = Shadow;
        f.Down = down;
        auto b = f.Render();
        const int W = f.Width, H = f.Height;
        const TColor inner = down ? Shadow : Face;
        // The frames are checked from 3 to W - 4 only, which is 3 to 36 for this width, because
        // the rounding of the corners changes which pixels near the ends belong to a frame.
        for (int x = 3; x <= W - 4; ++x) {
            EXPECT_EQ(PixelAt(*b, x, 0), Shadow) << x;
            EXPECT_EQ(PixelAt(*b, x, H - 1), Shadow) << x;
            EXPECT_EQ(PixelAt(*b, x, 1), inner) << x;
            EXPECT_EQ(PixelAt(*b, x, H - 2), inner) << x;
            EXPECT_EQ(PixelAt(*b, x, H / 2), Face) << x;
        }
        for (int y = 3; y <= H - 4; ++y) {
            EXPECT_EQ(PixelAt(*b, 0, y), Shadow) << y;
            EXPECT_EQ(PixelAt(*b, W - 1, y), Shadow) << y;
            EXPECT_EQ(PixelAt(*b, 1, y), inner) << y;
            EXPECT_EQ(PixelAt(*b, W - 2, y), inner) << y;
        }
        // The rounded corners leave the canvas's own pixels.
        for (TPoint p : {Point(0, 0), Point(W - 1, 0), Point(0, H - 1), Point(W - 1, H - 1)})
            EXPECT_EQ(PixelAt(*b, p.X, p.Y), Backdrop) << p.X << "," << p.Y;
    }
}

TEST(ModernFace, FlatAndHotWithoutHotColourChangeNothing)
{
    // The same face is painted three times with the flags added one after another, so the last
    // picture is both flat and hot. HotTrackColor keeps its default, and the whole surfaces are
    // compared, frames included.
    TFace f;
    f.Style = bsModern;
    f.LightColor = clWhite;
    f.Color = 0x00A08060;
    auto plain = f.Render();
    f.Flat = true;
    auto flat = f.Render();
    f.MouseInControl = true;
    auto flatHot = f.Render();
    EXPECT_TRUE(plain->Surface() == flat->Surface());
    EXPECT_TRUE(plain->Surface() == flatHot->Surface());
}

// Light black and face (31, 62, 248): band i of the upper gradient is (i, 2i, 8i), of the lower
// one (31 - i, 62 - 2i, 248 - 8i). Row 23 is the inner frame.
TEST(ModernFace, GradientRowsOfA25PixelFace)
{
    // Each channel is a multiple of 31, the divisor of the bands, so a band step is exactly (1, 2,
    // 8) and no rounding enters. A drawn colour therefore names its band without doubt.
    constexpr TColor Face = RGB(31, 62, 248);
    const auto upper = [](int i) { return RGB(i, 2 * i, 8 * i); };
    const auto lower = [](int i) { return RGB(31 - i, 62 - 2 * i, 248 - 8 * i); };
    struct Case {
        bool Down;
        std::vector<int> UpperBands; // rows 2, 3, ...
        std::vector<int> LowerBands; // the following rows down to row 22
    };
    // The upper part starts at row 2 and ends at 25 / 4 = 6, or 7 when pressed; the lower part
    // runs from there to 24. Band i starts at top + i * height / 31, and the last band starting at
    // or above a row is seen. Unpressed, row 2 shows band 7, since 7 * 4 / 31 is 0 and 8 * 4 / 31
    // is 1; row 6 shows band 1, since 1 * 18 / 31 is 0 and 2 * 18 / 31 is 1.
    const Case cases[] = {
        {false, {7, 15, 23, 30}, {1, 3, 5, 6, 8, 10, 12, 13, 15, 17, 18, 20, 22, 24, 25, 27, 29}},
        // Pressed, the boundary is one row lower.
        {true, {6, 12, 18, 24, 30}, {1, 3, 5, 7, 9, 10, 12, 14, 16, 18, 20, 21, 23, 25, 27, 29}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Down ? "pressed" : "not pressed");
        TFace f;
        f.Width = 30;
        f.Height = 25;
        f.Style = bsModern;
        f.Color = Face;
        f.LightColor = clBlack;
        f.ShadowColor = clRed;
        f.Down = c.Down;
        auto b = f.Render();
        // Guards the tables themselves: two frame rows plus the listed bands must reach row 22 and
        // stop there, as 2 + 4 + 17 and 2 + 5 + 16 both do. A missing entry would otherwise
        // shorten the check unnoticed.
        ASSERT_EQ(2 + c.UpperBands.size() + c.LowerBands.size(), 23u);
        // The row counter is carried from the upper loop into the lower one, so the lower bands
        // begin wherever the upper list ends. This is how the pressed case moves the boundary
        // without a separate number.
        int y = 2;
        for (int band : c.UpperBands) {
            for (int x = 2; x <= f.Width - 3; ++x)
                ASSERT_EQ(PixelAt(*b, x, y), upper(band)) << "row " << y << " column " << x;
            ++y;
        }
        for (int band : c.LowerBands) {
            for (int x = 2; x <= f.Width - 3; ++x)
                ASSERT_EQ(PixelAt(*b, x, y), lower(band)) << "row " << y << " column " << x;
            ++y;
        }
    }
}

// A tall face has bands two rows high overlapping by one; channels rise and fall by fractions.
TEST(ModernFace, GradientOfATallFaceHasOneBandColourPerRow)
{
    // Red rises while green and blue fall from light to face, and none of the differences is a
    // multiple of 31, so both the fractions and the rounding of negative steps are put to the
    // test.
    constexpr TColor Light = RGB(10, 200, 255), Face = RGB(250, 20, 0);
    TFace f;
    f.Width = 12;
    f.Height = 200;
    f.Style = bsModern;
    f.Color = Face;
    f.LightColor = Light;
    auto b = f.Render();

    // Divides rounding down, where C++ would cut toward zero. For green in band 1, -180 / 31 is -5
    // in C++ but -6 here, which gives 200 - 6 = 194. The divisor must be positive.
    const auto floorDiv = [](int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); };
    // Band i lies i / 31 of the way from one colour to the other. The bands end at 30, so the
    // target colour itself is not reached. From Light to Face, band 1 is (10 + 7, 200 - 6, 255 -
    // 9) = (17, 194, 246).
    const auto bandColour = [&](TColor from, TColor to, int i) {
        return RGB(GetRValue(from) + floorDiv(i * (GetRValue(to) - GetRValue(from)), 31),
            GetGValue(from) + floorDiv(i * (GetGValue(to) - GetGValue(from)), 31),
            GetBValue(from) + floorDiv(i * (GetBValue(to) - GetBValue(from)), 31));
    };
    // The last band that starts at or above the row wins it.
    const auto rowColour = [&](TColor from, TColor to, int top, int bottom, int y) {
        // Band starts do not decrease with i, so the last match is the highest band that covers
        // the row. In the upper part, 2 to 50, band 1 starts at 2 + 48 / 31 = 3 and band 2 at 2 +
        // 96 / 31 = 5, so rows 3 and 4 both show band 1.
        int band = 0;
        for (int i = 0; i <= 30; ++i)
            if (top + i * (bottom - top) / 31 <= y)
                band = i;
        return bandColour(from, to, band);
    };
    // The split is row 50. The gradient runs from light to face above it and back from face to
    // light below it, the lower part being measured to row 199 although rows 198 and 199 belong to
    // the frames.
    const int split = f.Height / 4;
    for (int y = 2; y <= f.Height - 3; ++y) {
        const TColor want = y < split ? rowColour(Light, Face, 2, split, y) : rowColour(Face, Light, split, f.Height - 1, y);
        ASSERT_EQ(PixelAt(*b, f.Width / 2, y), want) << "row " << y;
    }
}

// ---------------------------------------------------------------------------------------------
// Transparency

TEST(FaceTransparency, BackgroundShowsThroughEveryStyle)
{
    // Neither colour is one the face is given, and the two alternate from pixel to pixel. A filled
    // area, or a background copied back one pixel off, would break the pattern.
    constexpr TColor A = 0x00112233, B = 0x00998877;
    for (TWyButtonStyle style : {bsNormal, bsEncarta, bsModern}) {
        SCOPED_TRACE(int(style));
        TFace f;
        f.Width = 20;
        f.Height = 16;
        f.Style = style;
        f.Transparent = true;
        f.Color = clRed;
        f.LightColor = clYellow;
        f.ShadowColor = clBlue;
        TBitmap b(f.Width, f.Height);
        for (int y = 0; y < f.Height; ++y)
            for (int x = 0; x < f.Width; ++x)
                b.Surface().At(x, y) = ColorToPixel((x + y) % 2 ? A : B);
        // Painted straight onto the prepared bitmap, because Render would first fill the canvas
        // with a single colour.
        f.PaintOn(b.Canvas());
        // The modern style draws two nested frames, the other two styles a bevel one pixel wide.
        // Only what lies inside them has to show the background.
        const int margin = style == bsModern ? 2 : 1;
        for (int y = margin; y < f.Height - margin; ++y)
            for (int x = margin; x < f.Width - margin; ++x)
                ASSERT_EQ(PixelAt(b, x, y), (x + y) % 2 ? A : B) << x << "," << y;
        // The frame is still drawn.
        EXPECT_EQ(PixelAt(b, f.Width / 2, f.Height - 1), ColorToRGB(clBlue));
    }
}

// ---------------------------------------------------------------------------------------------
// Glyph cells

TEST(GlyphCell, PictureByStateAndNumberOfPictures)
{
    const std::vector<TColor> cellColours = {clRed, clLime, clBlue, clYellow};
    struct State {
        const char* Name;
        bool Enabled, MouseIn, Down;
        // Indexed by NumGlyphs - 1, so {0, 0, 0, 3} means that picture 3 appears only when the
        // strip holds four pictures.
        int Cell[4]; // picture drawn for NumGlyphs 1, 2, 3, 4
    };
    // Disabled is looked at first, then pressed, then hot. Each state has its own picture, 1, 2 or
    // 3, and falls back to picture 0 when the strip is too short for it: a pressed button with two
    // pictures draws 0, not the disabled picture 1.
    const State states[] = {
        {"disabled", false, false, false, {0, 1, 1, 1}},
        {"disabled, hot and down", false, true, true, {0, 1, 1, 1}},
        {"disabled and down", false, false, true, {0, 1, 1, 1}},
        {"pressed", true, false, true, {0, 0, 2, 2}},
        {"pressed and hot", true, true, true, {0, 0, 2, 2}},
        {"hot", true, true, false, {0, 0, 0, 3}},
        {"idle", true, false, false, {0, 0, 0, 0}},
    };
    for (const State& s : states) {
        for (int n = 1; n <= 4; ++n) {
            SCOPED_TRACE(std::string(s.Name) + ", NumGlyphs " + std::to_string(n));
            TFace f;
            f.Width = 40;
            f.Height = 20;
            // The strip gets exactly n cells, each in a colour of its own. A wrong picture number
            // shows as another colour, and a wrong cell width as a box of the wrong size or a mix
            // of colours.
            f.SetStrip(SolidStrip(6, 5, {cellColours.begin(), cellColours.begin() + n}), n);
            f.Enabled = s.Enabled;
            f.MouseInControl = s.MouseIn;
            f.Down = s.Down;
            auto b = f.Render();
            const int want = s.Cell[n - 1];
            for (int c = 0; c < 4; ++c) {
                const TRect box = FindColor(*b, cellColours[c]);
                if (c != want) {
                    EXPECT_TRUE(box.IsEmpty()) << "cell " << c << " at " << Describe(box);
                    continue;
                }
                // The size must be confirmed before the corner pixel is read, since an empty box
                // would give a position outside the bitmap; ASSERT leaves the test in that case.
                // The box is still the full 6 x 5 although one pixel is left out, because the rest
                // of column 0 and of the bottom row stretch it.
                ASSERT_EQ(box.Width(), 6) << Describe(box);
                ASSERT_EQ(box.Height(), 5) << Describe(box);
                // The bottom-left pixel has the strip's transparent colour and is left out.
                EXPECT_EQ(PixelAt(*b, box.Left, box.Bottom - 1), ColorToRGB(clSilver));
            }
            EXPECT_TRUE(FindColor(*b, Key).IsEmpty());
        }
    }
}

TEST(GlyphCell, TransparentColourSetOnTheStripIsKept)
{
    TFace f;
    auto strip = SolidStrip(6, 5, {clRed, clLime});
    // With red set as the transparent colour, the whole of picture 0 disappears except its
    // bottom-left pixel. That one is in Key, which is now an ordinary colour, so a box of 1 x 1
    // remains.
    strip->SetTransparentColor(clRed);
    f.SetStrip(strip, 2);
    auto b = f.Render();
    EXPECT_TRUE(FindColor(*b, clRed).IsEmpty());
    const TRect key = FindColor(*b, Key);
    EXPECT_EQ(key.Width(), 1);
    EXPECT_EQ(key.Height(), 1);
}

TEST(GlyphCell, NoPictureForZeroOrNegativeNumGlyphs)
{
    for (int n : {0, -1}) {
        SCOPED_TRACE(n);
        TFace f;
        f.SetStrip(SolidStrip(6, 5, {clRed, clLime}), n);
        // The caption makes the painter go through text placement as well, where the picture count
        // could matter again. The test demands that no strip colour appears and that painting
        // finishes for 0 and -1.
        f.Caption = "Go";
        auto b = f.Render();
        EXPECT_TRUE(FindColor(*b, clRed).IsEmpty());
        EXPECT_TRUE(FindColor(*b, clLime).IsEmpty());
        EXPECT_TRUE(FindColor(*b, Key).IsEmpty());
    }
}

TEST(FaceState, ThePaintersInputsAreLeftAlone)
{
    TFace f;
    auto strip = SolidStrip(6, 5, {clRed, clLime, clBlue, clYellow});
    f.SetStrip(strip, 4);
    f.Caption = "Go";
    // A pressed bsEncarta face draws its caption in bold, so the painter has to change a font.
    // This is the case that shows whether it changes the caller's font or the canvas's copy.
    f.Style = bsEncarta;
    f.Down = true;
    f.Font->SetColor(clNavy);
    const TSurface stripBefore = strip->Surface();
    TFont fontBefore;
    fontBefore.Assign(f.Font);
    int fontChanges = 0;
    // The handler is attached after SetColor above, so the count starts at zero and covers only
    // what the painter does. It would also catch a font that is changed and then put back, which
    // SameAs cannot see.
    f.Font->OnChange = [&](TFont*) { ++fontChanges; };

    auto b = f.Render();
    EXPECT_TRUE(strip->Surface() == stripBefore);
    EXPECT_FALSE(strip->Transparent());
    EXPECT_EQ(strip->TransparentMode(), tmAuto);
    EXPECT_TRUE(f.Font->SameAs(fontBefore));
    EXPECT_EQ(fontChanges, 0);

    // The canvas keeps what the painter set: clear brush, last pen colour, adjusted font copy.
    TCanvas* c = b->Canvas();
    // These checks describe what later drawing on the same canvas inherits. Code that paints after
    // a face has to set its own brush, pen and font.
    EXPECT_EQ(c->Brush()->Style(), bsClear);
    EXPECT_EQ(c->Pen()->Color(), f.LightColor); // last edge of a sunken bevel
    EXPECT_TRUE(c->Font()->Style().Contains(fsBold));
    EXPECT_EQ(c->Font()->Color(), clNavy);
    EXPECT_EQ(c->Font()->Name(), f.Font->Name());
}

// A face that brings no strip and no font draws as one with an empty strip and a fresh font.
TEST(FaceState, AFaceWithoutStripOrFontDrawsWithNoneAndADefaultFont)
{
    TWyButtonFace bare;
    bare.Caption = "&Go";
    TBitmap emptyStrip;
    TFont defaultFont;
    TWyButtonFace spelledOut;
    spelledOut.Caption = bare.Caption;
    spelledOut.Glyph = &emptyStrip;
    spelledOut.Font = &defaultFont;

    // Both bitmaps take the default face size and the same backdrop, so pixels that neither
    // painting touches are equal and cannot cause a false difference.
    TBitmap a(bare.Width, bare.Height), b(bare.Width, bare.Height);
    FillBitmap(a, Backdrop);
    FillBitmap(b, Backdrop);
    DrawButtonFace(a.Canvas(), bare);
    DrawButtonFace(b.Canvas(), spelledOut);
    EXPECT_TRUE(a.Surface() == b.Surface());
    // Without this the comparison above would also pass if both faces had dropped the caption. The
    // outermost pixel on each side is skipped so that the bevel does not count as ink.
    EXPECT_NE(InkBox(a, Rect(1, 1, bare.Width - 1, bare.Height - 1), {clBtnFace}), TRect()) << "the caption is drawn";
}

TEST(FaceState, CanvasStateAfterAModernOrDisabledFace)
{
    TFace f;
    f.Style = bsModern;
    f.Enabled = false;
    // Down is set on a disabled face, so the gray caption colour has to win over any pressed look.
    // The shadow pen checked below is what the frame drawing leaves behind.
    f.Down = true;
    auto b = f.Render();
    TCanvas* c = b->Canvas();
    EXPECT_EQ(c->Pen()->Style(), psSolid); // the gradient puts the pen style back
    EXPECT_EQ(c->Pen()->Color(), f.ShadowColor);
    EXPECT_EQ(c->Font()->Color(), clGray);
    EXPECT_FALSE(c->Font()->Style().Contains(fsBold));
}

// ---------------------------------------------------------------------------------------------
// Popup arrow and its resource

TEST(PopupArrow, ResourceIsTheFiveByThreeDib)
{
    // The size follows from the format: a 40-byte header, 16 palette entries of 4 bytes, and three
    // rows of five 4-bit pixels, each padded to 4 bytes, make 40 + 64 + 12 = 116.
    EXPECT_EQ(FindResourceData(HInstance, "WYARROW", TResourceType::Bitmap).size(), 116u);
    TBitmap arrow;
    arrow.LoadFromResourceName(HInstance, "WYARROW");
    ASSERT_EQ(arrow.Width(), 5);
    ASSERT_EQ(arrow.Height(), 3);
    EXPECT_EQ(arrow.PixelFormat(), pf4bit);
    // The bottom-left pixel is white, and by default that pixel gives a bitmap its transparent
    // colour. Drawn transparently, the white cells drop out and only the black triangle remains.
    const char* rows[] = {"BBBBB", "wBBBw", "wwBww"};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(PixelAt(arrow, x, y), rows[y][x] == 'B' ? clBlack : clWhite) << x << "," << y;
}

TEST(PopupArrow, BlackTriangleRightOfCentre)
{
    for (TWyButtonStyle style : {bsNormal, bsModern}) {
        SCOPED_TRACE(int(style));
        TFace f;
        f.Style = style;
        f.HasPopupMenu = true;
        // Face, light and shadow are all aqua, so bevel, frames and gradient vanish into one
        // colour and the arrow is the only thing left to differ.
        f.Color = clAqua;
        f.LightColor = clAqua;
        f.ShadowColor = clAqua;
        auto b = f.Render();
        // Rows 11 to 13 of a 75 x 25 face; everything else around stays face colour.
        EXPECT_TRUE(PixelsAre(*b, [&](int x, int y) {
            // The 5 x 3 picture has its top-left at (64, 11), where 11 is (25 - 3) / 2. Each row
            // loses one pixel at both ends: 64 to 68, then 65 to 67, then 66 alone.
            const bool black = (y == 11 && x >= 64 && x <= 68) || (y == 12 && x >= 65 && x <= 67) || (y == 13 && x == 66);
            if (black)
                return clBlack;
            const bool corner = (x < 3 || x > f.Width - 4) && (y < 3 || y > f.Height - 4);
            // The drawn pixel itself decides here: within the 3 x 3 corner squares a backdrop
            // pixel is accepted wherever it occurs. The test thus does not fix the exact curve of
            // the rounding, but it rejects any third colour there and any backdrop elsewhere.
            if (style == bsModern && corner && PixelAt(*b, x, y) == Backdrop)
                return Backdrop; // outside the rounded frame
            return clAqua;
        }));
    }
}

// The arrow is the resource module's as it is when the face is painted: a module without one
// raises even after another module's arrow was drawn, and a module with another picture draws that.
TEST(PopupArrow, FollowsTheResourceModule)
{
    // Turns the arrow's area into 15 letters, five per row from the top, so that a whole picture
    // can be compared as one string. The bitmap from Render is a temporary that lives until the
    // end of the full expression, long enough for this call.
    auto arrowPixels = [](TBitmap& b) {
        std::string rows;
        for (int y = 11; y <= 13; ++y)
            for (int x = 64; x <= 68; ++x)
                rows += PixelAt(b, x, y) == clBlack ? 'B' : '.';
        return rows;
    };
    TFace f;
    f.HasPopupMenu = true;
    EXPECT_EQ(arrowPixels(*f.Render()), "BBBBB.BBB...B..");

    // The same DIB as a black 5 x 3 block but for its bottom-left pixel (white, the transparent one).
    const std::span<const std::uint8_t> stock = FindResourceData(HInstance, "WYARROW", TResourceType::Bitmap);
    std::vector<std::uint8_t> block(stock.begin(), stock.end());
    // The last 12 bytes are the pixels, three rows of 4 bytes, and zero selects the black palette
    // entry. The header and palette before them stay as copied.
    std::fill(block.end() - 12, block.end(), std::uint8_t(0));
    // In a 4-bit DIB the high half of a byte is the left pixel. 0xF0 therefore makes the leftmost
    // pixel entry 15, white, and keeps its neighbour at entry 0; the expected string shows it as
    // the one dot that opens the third row.
    block[block.size() - 12] = 0xF0; // the bottom row comes first
    TResourceModule other;
    // Registered in mixed case, while the stock picture is read in capitals above. Resource names
    // are matched without regard to case, and the block showing up in the painted face depends on
    // that.
    other.Add("WyArrow", TResourceType::Bitmap, block);
    TResourceModule empty;
    {
        // HInstance points to the other module only inside this block and is put back when
        // `module` goes out of scope. The modules are declared outside the blocks so that they
        // outlive the pointer to them.
        TScopedChange<HINSTANCE> module(HInstance, &other);
        EXPECT_EQ(arrowPixels(*f.Render()), "BBBBBBBBBB.BBBB");
    }
    {
        TScopedChange<HINSTANCE> module(HInstance, &empty);
        // Painted twice on purpose: the first failure must not leave behind an empty or
        // half-loaded picture that lets the second painting succeed.
        EXPECT_THROW(f.Render(), EResNotFound);
        EXPECT_THROW(f.Render(), EResNotFound);
    }
    // Back on the original module the triangle has to return, which shows that neither the block
    // picture nor the failed loads are remembered.
    EXPECT_EQ(arrowPixels(*f.Render()), "BBBBB.BBB...B..");
}

TEST(PopupArrow, MissingResourcePropagates)
{
    TResourceModule empty;
    // Declared after `empty`, so it is destroyed first and HInstance is restored while the module
    // it pointed to still exists.
    TScopedChange<HINSTANCE> module(HInstance, &empty);
    TFace f;
    f.HasPopupMenu = true;
    EXPECT_THROW(f.Render(), EResNotFound);
}

// ---------------------------------------------------------------------------------------------
// Placement of glyph and caption

namespace {

// The inputs of the placement: the size of the face (W, H), of the text (TW, TH) and of one glyph
// cell (GW, GH). The text is the string as painted, including the space added beside a glyph.
struct TMeasures {
    int W, H, TW, TH, GW, GH;
};

// Top-left corners of the text rectangle (TX, TY) and of the glyph cell (GX, GY), relative to the
// face. Both may be negative on a face smaller than its contents.
struct TPlacement {
    int TX, TY, GX, GY;
};

// The placement tables, as plain arithmetic on the measures (C++ division truncates toward zero).
TPlacement Expected(TWyButtonLayout layout, TAlignment align, const TMeasures& m, int d)
{
    TPlacement p{};
    // The vertical position depends on the layout alone. Side by side, text and glyph are centred
    // separately; stacked, they are centred as one block. On a face 40 high with text 13 and glyph
    // 14, the block starts at 13 / 2 = 6, so glyph on top gives GY 6 and TY 20, and glyph at the
    // bottom gives TY 6 and GY 19.
    switch (layout) {
    case blGlyphLeft:
    case blGlyphRight:
        p.TY = (m.H - m.TH) / 2;
        p.GY = (m.H - m.GH) / 2;
        break;
    case blGlyphTop:
        p.TY = (m.H - m.TH - m.GH) / 2 + m.GH;
        p.GY = (m.H - m.TH - m.GH) / 2;
        break;
    case blGlyphBottom:
        p.TY = (m.H - m.TH - m.GH) / 2;
        p.GY = (m.H - m.TH - m.GH) / 2 + m.TH;
        break;
    }
    struct Row {
        TWyButtonLayout Layout;
        TAlignment Align;
        int TX, GX;
    };
    const int W = m.W, TW = m.TW, GW = m.GW;
    // Justified contents keep 4 pixels from their side. Side by side, glyph and text touch and
    // move as one block; stacked, each is aligned by its own width. With W 90, TW 15 and GW 16, a
    // centred left glyph has GX = 59 / 2 = 29 and TX = 45.
    const Row rows[] = {
        {blGlyphLeft, taLeftJustify, 4 + GW, 4},
        {blGlyphLeft, taRightJustify, W - 4 - TW, W - 4 - TW - GW},
        {blGlyphLeft, taCenter, (W - TW - GW) / 2 + GW, (W - TW - GW) / 2},
        {blGlyphRight, taLeftJustify, 4, 4 + TW},
        {blGlyphRight, taRightJustify, W - 4 - TW - GW, W - 4 - GW},
        {blGlyphRight, taCenter, (W - TW - GW) / 2, (W - TW - GW) / 2 + TW},
        {blGlyphTop, taLeftJustify, 4, 4},
        {blGlyphTop, taRightJustify, W - 4 - TW, W - 4 - GW},
        {blGlyphTop, taCenter, (W - TW) / 2, (W - GW) / 2},
        {blGlyphBottom, taLeftJustify, 4, 4},
        {blGlyphBottom, taRightJustify, W - 4 - TW, W - 4 - GW},
        {blGlyphBottom, taCenter, (W - TW) / 2, (W - GW) / 2},
    };
    for (const Row& r : rows)
        if (r.Layout == layout && r.Align == align) {
            p.TX = r.TX;
            p.GX = r.GX;
        }
    // The pressed shift is added after the divisions, so it moves everything by exactly d. Adding
    // it to the measures before halving could lose it to rounding.
    p.TX += d;
    p.TY += d;
    p.GX += d;
    p.GY += d;
    return p;
}

constexpr TColor Face = clSilver;
const std::vector<TColor> StripColours = {clRed, clLime, clBlue, clYellow};

// Paints `f` (a flat face, so only the pressed bevel can touch the edge) and checks the glyph
// cell `cell` at (GX, GY) and the text's ink at (TX, TY).
void CheckPlacement(TFace& f, const std::string& text, int cell, int d)
{
    // Measuring works on a copy, since the bold style added below must not reach the font the face
    // is about to be painted with. Bold applies only to an enabled, pressed bsEncarta face.
    TFont measured;
    measured.Assign(f.Font);
    if (f.Down && f.Enabled && f.Style == bsEncarta)
        measured.SetStyle(measured.Style() + TFontStyles{fsBold});
    const TSize ts = Measure(measured, text);
    // NumGlyphs 0 gives a cell width of 0 and avoids the division, but the height still counts,
    // because the painter reserves it too. An empty strip gives 0 for both, and the formulas then
    // place the text alone.
    const TMeasures m{f.Width, f.Height, ts.cx, ts.cy, f.NumGlyphs ? f.Glyph->Width() / f.NumGlyphs : 0, f.Glyph->Height()};
    const TPlacement p = Expected(f.Layout, f.Alignment, m, d);

    auto b = f.Render();
    if (!f.Glyph->Empty() && f.NumGlyphs > 0) {
        const TRect glyph = FindColor(*b, StripColours[cell]);
        EXPECT_EQ(glyph, Bounds(p.GX, p.GY, m.GW, m.GH)) << "glyph at " << Describe(glyph);
    }
    // A pressed flat face gets a bevel one pixel wide, whose colours would count as ink. Leaving
    // out the edge keeps them away from the text's box.
    const TRect interior = Rect(1, 1, f.Width - 1, f.Height - 1);
    const TRect ink = InkBox(*b, interior, {Face, StripColours[cell]});
    // The reference is drawn on a bitmap of its own with its origin at (0, 0), then shifted to the
    // expected text position. Comparing ink instead of the text rectangle allows for the blank
    // space around the letters.
    const TRect want = ReferenceInk(measured, text, Face).Offset(p.TX, p.TY);
    // If the font drew nothing, both boxes would be empty and the comparison below would prove
    // nothing.
    ASSERT_FALSE(want.IsEmpty()) << "the test font draws no ink for \"" << text << "\"";
    EXPECT_EQ(ink, want) << "ink at " << Describe(ink) << ", expected " << Describe(want) << " for text \"" << text << "\" " << m.TW
                         << "x" << m.TH;
}

}

TEST(Placement, EveryLayoutAndAlignmentPressedAndNot)
{
    // The added space separates the caption from the glyph only when the glyph is on the left; the
    // other three layouts put it at the end. It is part of the measured width, so it also moves
    // centred and right-justified text.
    const struct {
        TWyButtonLayout Layout;
        const char* Text; // what the painter draws for the caption "Go" beside a glyph
    } layouts[] = {{blGlyphLeft, " Go"}, {blGlyphRight, "Go "}, {blGlyphTop, "Go "}, {blGlyphBottom, "Go "}};
    // Both parities of the width, so that every centring division has a remainder once.
    for (int width : {90, 91})
    for (TWyButtonStyle style : {bsNormal, bsEncarta})
        for (const auto& l : layouts)
            for (TAlignment align : {taLeftJustify, taRightJustify, taCenter})
                for (bool down : {false, true}) {
                    SCOPED_TRACE(::testing::Message() << "width " << width << " style " << int(style) << " layout " << int(l.Layout) << " alignment " << int(align)
                                                      << (down ? " pressed" : ""));
                    TFace f;
                    f.Width = width;
                    f.Height = 40;
                    f.Flat = true;
                    f.Style = style;
                    f.Color = Face;
                    f.SetStrip(SolidStrip(16, 14, StripColours), 4);
                    f.Caption = "Go";
                    f.Layout = l.Layout;
                    f.Alignment = align;
                    f.Down = down;
                    // With four pictures the pressed face shows cell 2 and the idle one cell 0.
                    // Only bsNormal shifts its contents when pressed; bsEncarta stays at offset 0
                    // and turns bold, which CheckPlacement works out from the face.
                    CheckPlacement(f, l.Text, down ? 2 : 0, down && style == bsNormal ? 1 : 0);
                }
}

// 75 x 25, a 64 x 16 strip of four, " Run" measuring 23 x 13, glyph left, centred:
// GX = (75 - 23 - 16) / 2 = 18, TX = 34, TY = 6, GY = 4; pressed bsNormal adds 1 to each.
TEST(Placement, WorkedExample)
{
    for (bool down : {false, true}) {
        SCOPED_TRACE(down ? "pressed" : "not pressed");
        TFace f;
        f.Flat = true;
        f.SetStrip(SolidStrip(16, 16, StripColours), 4);
        f.Caption = "Run";
        f.Down = down;
        // The fixed numbers below hold only for this text size, so another font stops the test
        // here with a clear message and not with a puzzling position error.
        ASSERT_EQ(Measure(*f.Font, " Run"), (TSize{23, 13})) << "the test font measures differently";
        const int d = down ? 1 : 0;
        auto b = f.Render();
        EXPECT_EQ(FindColor(*b, StripColours[down ? 2 : 0]), Bounds(18 + d, 4 + d, 16, 16));
        const TRect ink = InkBox(*b, Rect(1, 1, 74, 24), {Face, StripColours[down ? 2 : 0]});
        EXPECT_EQ(ink, ReferenceInk(*f.Font, " Run", Face).Offset(34 + d, 6 + d));
    }
}

TEST(Placement, ModernContentsMoveWhilePressed)
{
    TFace f;
    f.Style = bsModern;
    f.LightColor = clWhite;
    // Pictures 0 and 2, idle and pressed, have the same colour, so one search finds the glyph in
    // both paintings and the only difference left is the shift. Lime in the middle would reveal a
    // wrong picture.
    f.SetStrip(SolidStrip(16, 16, {clRed, clLime, clRed}), 3);
    auto up = f.Render();
    f.Down = true;
    auto down = f.Render();
    EXPECT_EQ(FindColor(*down, clRed), FindColor(*up, clRed).Offset(1, 1));
}

TEST(Placement, GlyphWithoutCaptionAndCaptionWithoutGlyph)
{
    // Empty glyph: no space before the caption; left-justified text starts at 4.
    {
        SCOPED_TRACE("empty glyph");
        TFace f;
        f.Flat = true;
        f.Caption = "OK";
        f.Alignment = taLeftJustify;
        CheckPlacement(f, "OK", 0, 0);
    }
    // A glyph and an empty caption: no text at all, the glyph centred alone.
    {
        SCOPED_TRACE("empty caption");
        TFace f;
        f.Flat = true;
        f.SetStrip(SolidStrip(16, 14, StripColours), 4);
        auto b = f.Render();
        // An empty caption gets no added space, so the text takes no width beyond that of an empty
        // string. With width 0 this is (75 - 16) / 2 = 29 across and 11 / 2 = 5 down.
        EXPECT_EQ(FindColor(*b, clRed), Bounds((75 - Measure(*f.Font, "").cx - 16) / 2, (25 - 14) / 2, 16, 14));
        EXPECT_TRUE(InkBox(*b, b->Surface().Bounds(), {Face, clRed}).IsEmpty());
    }
    // A one-space caption beside a glyph becomes two spaces and takes their width.
    {
        SCOPED_TRACE("one-space caption");
        TFace f;
        f.Flat = true;
        f.SetStrip(SolidStrip(16, 14, StripColours), 4);
        f.Caption = " ";
        // Spaces leave no ink to search for, so the glyph's position is the only evidence of the
        // text's width. The check that TW is above zero makes sure this case differs from that of
        // the empty caption.
        const int TW = Measure(*f.Font, "  ").cx;
        ASSERT_GT(TW, 0);
        auto b = f.Render();
        EXPECT_EQ(FindColor(*b, clRed).Left, (75 - TW - 16) / 2);
    }
    // NumGlyphs 0: no picture, yet the caption gets its space and the glyph's height counts.
    {
        SCOPED_TRACE("NumGlyphs 0");
        TFace f;
        f.Width = 60;
        f.Height = 50;
        f.Flat = true;
        f.SetStrip(SolidStrip(16, 14, StripColours), 0);
        f.Layout = blGlyphTop;
        f.Caption = "Go";
        // The picture is not drawn, but its 14 rows still push the text down. With text 13 high,
        // TY is (50 - 13 - 14) / 2 + 14 = 25, where 18 would be the centre without a glyph.
        CheckPlacement(f, "Go ", 0, 0);
    }
}

TEST(Placement, DisabledCaptionIsGrayInTheSamePlace)
{
    TFace f;
    f.Flat = true;
    f.Caption = "Mg";
    // The font is set to black so that the gray found below can come only from the disabled state,
    // not from the font's own colour.
    f.Font->SetColor(clBlack);
    auto enabled = f.Render();
    f.Enabled = false;
    f.Down = true; // a disabled button is never drawn pressed
    auto disabled = f.Render();

    const TRect all = enabled->Surface().Bounds();
    const TRect ink = InkBox(*enabled, all, {Face});
    ASSERT_FALSE(ink.IsEmpty());
    EXPECT_EQ(InkBox(*disabled, all, {Face}), ink);
    // Fully covered pixels take the font colour; nothing is darker than gray.
    TColor darkest = clWhite;
    // Smoothed edges mix the text colour with the silver face, so many ink pixels are lighter than
    // gray. The search takes the darkest one by its red channel, which is enough because both
    // colours are neutral.
    for (int y = ink.Top; y < ink.Bottom; ++y)
        for (int x = ink.Left; x < ink.Right; ++x)
            if (GetRValue(PixelAt(*disabled, x, y)) < GetRValue(darkest))
                darkest = PixelAt(*disabled, x, y);
    EXPECT_EQ(darkest, clGray);
}

TEST(Placement, EncartaPressedMeasuresBoldAndStaysPut)
{
    TFace f;
    f.Style = bsEncarta;
    f.Flat = true;
    f.Caption = "Encarta";
    f.Width = 100;
    TFont bold;
    bold.Assign(f.Font);
    bold.SetStyle(TFontStyles{fsBold});
    // If bold were no wider, measuring with the plain font would give the same position and the
    // test could not tell the two apart.
    ASSERT_NE(Measure(bold, "Encarta").cx, Measure(*f.Font, "Encarta").cx) << "the test font has no wider bold";
    f.Down = true;
    CheckPlacement(f, "Encarta", 0, 0);
}

TEST(Placement, OnlyTheFirstLineOfACaptionIsDrawn)
{
    TFace f;
    f.Flat = true;
    f.Width = 120;
    f.Height = 40;
    f.Caption = "One\nTwo lines";
    // Both lines are measured together, and this size fixes the rectangle. "One" is narrower than
    // "Two lines", so it is centred inside that rectangle, not placed at its left edge; passing
    // `whole` to ReferenceInk repeats this.
    const TSize whole = Measure(*f.Font, f.Caption);
    const int TX = (f.Width - whole.cx) / 2, TY = (f.Height - whole.cy) / 2;
    auto b = f.Render();
    const TRect ink = InkBox(*b, Rect(1, 1, f.Width - 1, f.Height - 1), {Face});
    // The first line centred in the rectangle measured for the whole caption, nothing below it.
    EXPECT_EQ(ink, ReferenceInk(*f.Font, "One", Face, whole).Offset(TX, TY));
    EXPECT_LE(ink.Bottom, TY + whole.cy);
}

TEST(Placement, NarrowFaceCentresAtNegativePositionsAndCuts)
{
    // Column 2 and row 3 of the 16 x 16 cell are marked; GX = (11 - 0 - 16) / 2 = -2 and
    // GY = (10 - 16) / 2 = -3, both rounded toward zero, put them on the face's first column/row.
    auto strip = std::make_shared<TBitmap>(16, 16);
    FillBitmap(*strip, clRed);
    // The two marks cross at (2, 3), where lime is written last. That cell pixel lands on the
    // face's (0, 0), which the loops below leave out by starting at 1.
    for (int i = 0; i < 16; ++i) {
        strip->Surface().At(2, i) = ColorToPixel(clLime);
        strip->Surface().At(i, 3) = ColorToPixel(clBlue);
    }
    // Without this pixel the bottom-left corner would be red, red would become the transparent
    // colour, and most of the cell would not be drawn. On the face it falls at (-2, 12) and is cut
    // off.
    strip->Surface().At(0, 15) = ColorToPixel(Key);
    TFace f;
    f.Width = 11;
    f.Height = 10;
    f.Flat = true;
    f.SetStrip(strip, 1);
    // The computed GX of -2 assumes that an empty caption has no width; any other value would move
    // the marks off the first column.
    ASSERT_EQ(Measure(*f.Font, "").cx, 0);
    auto b = f.Render();
    for (int y = 1; y < f.Height; ++y)
        EXPECT_EQ(PixelAt(*b, 0, y), clLime) << y;
    for (int x = 1; x < f.Width; ++x)
        EXPECT_EQ(PixelAt(*b, x, 0), clBlue) << x;
    // With the offset of (-2, -3), this is cell pixel (3, 4), just past both marks, and the far
    // corner (10, 9) is cell pixel (12, 12). Red in both shows that the cell covers the face to
    // its edge.
    EXPECT_EQ(PixelAt(*b, 1, 1), clRed);
    EXPECT_EQ(PixelAt(*b, f.Width - 1, f.Height - 1), clRed);
}

// Tiny and empty faces put every position outside the face; the canvas clips and nothing
// breaks (the sanitiser builds watch the memory).
TEST(Placement, DegenerateSizesDrawSafely)
{
    for (TWyButtonStyle style : {bsNormal, bsEncarta, bsModern})
        for (int w : {0, 1, 2, 3})
            for (int h : {0, 1, 2, 3}) {
                SCOPED_TRACE(::testing::Message() << "style " << int(style) << " " << w << "x" << h);
                TFace f;
                f.Style = style;
                f.Width = w;
                f.Height = h;
                // Pressed state, arrow, caption and glyph are all switched on, so each drawing
                // step runs with sizes from 0 to 3, where the 16 x 16 cell is far larger than the
                // face.
                f.Down = true;
                f.HasPopupMenu = true;
                f.Caption = "&Wide caption";
                f.SetStrip(SolidStrip(16, 16, StripColours), 4);
                // The bitmap is kept at least 1 x 1 so that there is a pixel to draw on while the
                // face itself may be 0 wide or high. Render cannot be used here, since it makes
                // the bitmap exactly the size of the face.
                TBitmap b(std::max(w, 1), std::max(h, 1));
                EXPECT_NO_THROW(f.PaintOn(b.Canvas()));
            }
}

// ---------------------------------------------------------------------------------------------
// Text cache

TEST(FaceText, RepaintRasterisesNoGlyphs)
{
    TFace f;
    f.Caption = "&Cache me, once";
    f.SetStrip(SolidStrip(16, 16, StripColours), 4);
    auto b = f.Render();
    // The counter is read after a first painting has rasterised the letters, and only its growth
    // is judged, since other tests in the same process may have raised it. A value of 0 would mean
    // that it does not count at all.
    const long long before = FontEngine::RasterizedGlyphCount();
    ASSERT_GT(before, 0);
    // The pressed state is switched on and off again, so the letters must be reused when the face
    // changes its look and not only when the same picture is repeated.
    for (bool down : {false, true, false}) {
        f.Down = down;
        f.PaintOn(b->Canvas());
    }
    EXPECT_EQ(FontEngine::RasterizedGlyphCount(), before);
}
