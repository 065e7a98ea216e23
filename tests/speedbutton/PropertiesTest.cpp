// Construction, which writes repaint and how, writes before the button has a parent, Glyph
// and NumGlyphs, the low-colour rule of Style, and ColorStyle presets.
#include "SpeedButtonFixture.h"

#include "platform/core/SysUtils.h"
#include "platform/graphics/Resources.h"

#include <functional>
#include <ostream>

namespace {

TEST_F(SpeedButtonTest, ConstructionGivesTheDefaultsAndPaintsNothing)
{
    // Built directly with an owner but no parent, so what is checked comes from the constructor
    // and not from a helper.
    TProbeButton b(Window);
    b.SetName("Fresh");
    EXPECT_EQ(100, b.Width());
    EXPECT_EQ(23, b.Height());
    // The whole set is compared, so one flag too many fails just as a missing one does.
    EXPECT_TRUE(b.ControlStyle() == TControlStyle({csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks}));
    EXPECT_EQ(0, b.Paints);
    // The name goes to the base control's text, never to the button's own caption.
    EXPECT_EQ("", b.Caption());
    EXPECT_EQ(taLeftJustify, b.Alignment());
    EXPECT_EQ(clWhite, b.LightColor());
    EXPECT_EQ(clBlack, b.ShadowColor());
    EXPECT_EQ(clNone, b.ColorWhenDown());
    EXPECT_EQ(clNone, b.HotTrackColor());
    EXPECT_EQ(wcsCustom, b.ColorStyle());
    EXPECT_EQ(TWySpeedButtonStyle::bsNormal, b.Style());
    EXPECT_EQ(TWySpeedButtonLayout::blGlyphLeft, b.Layout());
    EXPECT_FALSE(b.Down() || b.Flat() || b.Transparent() || b.AllowAllUp());
    EXPECT_EQ(0, b.GroupIndex());
    EXPECT_EQ(0, b.NumGlyphs());
    ASSERT_NE(nullptr, b.Glyph());
    EXPECT_TRUE(b.Glyph()->Empty());
    EXPECT_TRUE(b.ParentColor());
}

// ---------------------------------------------------------------------------------------------
// Which writes repaint

struct TRepaintCase {
    const char* Name;
    // Runs once on an opaque and once on a transparent button, so it may depend only on the button
    // it is given.
    std::function<void(TWySpeedButton*)> Write;
    // Paints right after the write and at the next idle pass, opaque and transparent.
    int OpaqueNow, OpaqueLater, TransparentNow, TransparentLater;
};
// GoogleTest finds this function through the type of its argument and prints the case name in
// place of the raw bytes of the struct.
void PrintTo(const TRepaintCase& c, std::ostream* os) { *os << c.Name; }

const TBitmap* Strip()
{
    // Two cells of 16 by 16 make a strip 32 wide, which gives a NumGlyphs of 2. It is built on the
    // first call and lives until the program ends, so the raw pointer stays valid for each case
    // that asks for it.
    static auto strip = SolidStrip(16, 16, {clRed, clGreen});
    return strip.get();
}

// The four numbers follow the order of the struct. The usual 1, 0, 0, 1 reads: the opaque button
// paints inside the write and not again at idle, the transparent one paints nothing at first and
// once at idle. Caption and Transparent repaint even when the value stays the same, while Down
// compares first and does nothing.
const TRepaintCase RepaintCases[] = {
    {"Alignment", [](TWySpeedButton* b) { b->SetAlignment(taCenter); }, 1, 0, 0, 1},
    {"CaptionUnchanged", [](TWySpeedButton* b) { b->SetCaption(b->Caption()); }, 1, 0, 0, 1},
    {"ColorWhenDown", [](TWySpeedButton* b) { b->SetColorWhenDown(clRed); }, 1, 0, 0, 1},
    {"DownChanged", [](TWySpeedButton* b) { b->SetDown(true); }, 1, 0, 0, 1},
    {"DownUnchanged", [](TWySpeedButton* b) { b->SetDown(false); }, 0, 0, 0, 0},
    {"Flat", [](TWySpeedButton* b) { b->SetFlat(true); }, 1, 0, 0, 1},
    {"Glyph", [](TWySpeedButton* b) { b->SetGlyph(Strip()); }, 1, 0, 0, 1},
    {"GroupIndex", [](TWySpeedButton* b) { b->SetGroupIndex(4); }, 1, 0, 0, 1},
    {"Layout", [](TWySpeedButton* b) { b->SetLayout(TWySpeedButtonLayout::blGlyphTop); }, 1, 0, 0, 1},
    {"LightColor", [](TWySpeedButton* b) { b->SetLightColor(clYellow); }, 1, 0, 0, 1},
    {"NumGlyphs", [](TWySpeedButton* b) { b->SetNumGlyphs(2); }, 1, 0, 0, 1},
    {"ShadowColor", [](TWySpeedButton* b) { b->SetShadowColor(clGray); }, 1, 0, 0, 1},
    {"Style", [](TWySpeedButton* b) { b->SetStyle(TWySpeedButtonStyle::bsEncarta); }, 1, 0, 0, 1},
    {"TransparentUnchanged", [](TWySpeedButton* b) { b->SetTransparent(b->Transparent()); }, 1, 0, 0, 1},
    {"AllowAllUp", [](TWySpeedButton* b) { b->SetAllowAllUp(true); }, 0, 0, 0, 0},
    {"HotTrackColor", [](TWySpeedButton* b) { b->SetHotTrackColor(clAqua); }, 0, 0, 0, 0},
    {"ColorStyleCustom", [](TWySpeedButton* b) { b->SetColorStyle(wcsCustom); }, 0, 0, 0, 0},
    // A preset paints at once even when transparent; its colour change asks for one more.
    {"ColorStylePreset", [](TWySpeedButton* b) { b->SetColorStyle(wcsChrome); }, 1, 1, 1, 1},
    // Inherited: the base control's deferred repaint only.
    {"Color", [](TWySpeedButton* b) { b->SetColor(clTeal); }, 0, 1, 0, 1},
};

// SpeedButtonTest is already a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class RepaintTest : public SpeedButtonTest, public ::testing::WithParamInterface<TRepaintCase> { };

TEST_P(RepaintTest, WriteRepaintsAtOnceOrDeferredWhenTransparent)
{
    const TRepaintCase& c = GetParam();
    TProbeButton* opaque = AddButton("Opaque", 10, 10);
    TProbeButton* transparent = AddButton("Transparent", 10, 50);
    transparent->SetTransparent(true);
    ShowWindow();
    // Cleared only after the setup and the showing of the window, so that neither counts as a
    // paint of the write.
    for (TProbeButton* b : {opaque, transparent})
        b->Paints = 0;

    c.Write(opaque);
    c.Write(transparent);
    EXPECT_EQ(c.OpaqueNow, opaque->Paints);
    EXPECT_EQ(c.TransparentNow, transparent->Paints);
    Backend->Idle();
    // The counters run on from the write, so the expected value is the sum of both columns: 1 + 1
    // = 2 for a colour preset, 0 + 1 = 1 for Color.
    EXPECT_EQ(c.OpaqueNow + c.OpaqueLater, opaque->Paints);
    EXPECT_EQ(c.TransparentNow + c.TransparentLater, transparent->Paints);
}

INSTANTIATE_TEST_SUITE_P(SpeedButton, RepaintTest, ::testing::ValuesIn(RepaintCases), [](const auto& info) { return info.param.Name; });

// ---------------------------------------------------------------------------------------------
// Writes before the button has a parent

struct TParentlessCase {
    const char* Name;
    // Puts the button into the state the case needs before the write under test; null where a
    // fresh button will do. It runs outside the try block, so it must not raise.
    std::function<void(TWySpeedButton*)> Prepare;
    std::function<void(TWySpeedButton*)> Write;
    bool Raises;
    // The write's effect, checked whether it raised or not.
    std::function<bool(const TWySpeedButton*)> Stored;
};
void PrintTo(const TParentlessCase& c, std::ostream* os) { *os << c.Name; }

// Most raising writes store the value first and fail in the repaint that follows, so a caller who
// catches the error still finds the property changed. Writes that do not paint at once raise
// nothing: a caption on a transparent, invisible or loading button, or the hot-track colour. A
// preset raises even on a transparent button, because it paints at once there too.
const TParentlessCase ParentlessCases[] = {
    {"Caption", nullptr, [](TWySpeedButton* b) { b->SetCaption("x"); }, true, [](const TWySpeedButton* b) { return b->Caption() == "x"; }},
    {"Down", nullptr, [](TWySpeedButton* b) { b->SetDown(true); }, true, [](const TWySpeedButton* b) { return b->Down(); }},
    {"Glyph", nullptr, [](TWySpeedButton* b) { b->SetGlyph(Strip()); }, true, [](const TWySpeedButton* b) { return b->NumGlyphs() == 2; }},
    // Style asks the display's depth first, so nothing is stored.
    {"Style", nullptr, [](TWySpeedButton* b) { b->SetStyle(TWySpeedButtonStyle::bsModern); }, true,
        [](const TWySpeedButton* b) { return b->Style() == TWySpeedButtonStyle::bsNormal && b->Alignment() == taLeftJustify; }},
    {"StyleWhileDesigning", [](TWySpeedButton* b) { b->SetDesigning(true); },
        [](TWySpeedButton* b) { b->SetStyle(TWySpeedButtonStyle::bsModern); }, true,
        [](const TWySpeedButton* b) { return b->Style() == TWySpeedButtonStyle::bsNormal; }},
    {"ColorStyle", nullptr, [](TWySpeedButton* b) { b->SetColorStyle(wcsGold); }, true,
        [](const TWySpeedButton* b) { return b->LightColor() == clYellow && b->Style() == TWySpeedButtonStyle::bsModern; }},
    {"ColorStyleTransparent", [](TWySpeedButton* b) { b->SetTransparent(true); }, [](TWySpeedButton* b) { b->SetColorStyle(wcsGold); },
        true, [](const TWySpeedButton* b) { return b->LightColor() == clYellow; }},
    {"CaptionTransparent", [](TWySpeedButton* b) { b->SetTransparent(true); }, [](TWySpeedButton* b) { b->SetCaption("x"); }, false,
        [](const TWySpeedButton* b) { return b->Caption() == "x"; }},
    {"CaptionInvisible", [](TWySpeedButton* b) { b->SetVisible(false); }, [](TWySpeedButton* b) { b->SetCaption("x"); }, false,
        [](const TWySpeedButton* b) { return b->Caption() == "x"; }},
    {"CaptionWhileLoading", [](TWySpeedButton* b) { b->SetLoading(true); }, [](TWySpeedButton* b) { b->SetCaption("x"); }, false,
        [](const TWySpeedButton* b) { return b->Caption() == "x"; }},
    {"HotTrackColor", nullptr, [](TWySpeedButton* b) { b->SetHotTrackColor(clRed); }, false,
        [](const TWySpeedButton* b) { return b->HotTrackColor() == clRed; }},
};

class ParentlessTest : public SpeedButtonTest, public ::testing::WithParamInterface<TParentlessCase> { };

TEST_P(ParentlessTest, RepaintingWriteRaisesThePlatformsErrorNamingTheButton)
{
    const TParentlessCase& c = GetParam();
    // Neither owner nor parent. The name set next is the only thing by which the error message can
    // tell which button failed.
    TWySpeedButton b(nullptr);
    b.SetName("Lonely");
    if (c.Prepare)
        c.Prepare(&b);
    if (c.Raises) {
        try {
            c.Write(&b);
            // ADD_FAILURE records the failure without leaving the test, so the check of the stored
            // value still runs. An exception of another type is not caught here and fails the test
            // through GoogleTest.
            ADD_FAILURE() << "no exception";
        } catch (const EInvalidOperation& e) {
            EXPECT_EQ("Control 'Lonely' has no parent window", e.Message());
        }
    } else {
        EXPECT_NO_THROW(c.Write(&b));
    }
    EXPECT_TRUE(c.Stored(&b));
}

INSTANTIATE_TEST_SUITE_P(SpeedButton, ParentlessTest, ::testing::ValuesIn(ParentlessCases), [](const auto& info) { return info.param.Name; });

// ---------------------------------------------------------------------------------------------
// Glyph and NumGlyphs

TEST_F(SpeedButtonTest, GlyphIsCopiedAndGivesWidthDivHeightPictures)
{
    struct TCase {
        int Width, Height, NumGlyphs;
    };
    // The count is the width divided by the height, rounded down: 64 div 16 = 4, 20 div 16 = 1, 10
    // div 16 = 0 and 63 div 16 = 3. A height of 0 must give 0 and not a division by zero.
    const TCase cases[] = {{64, 16, 4}, {20, 16, 1}, {10, 16, 0}, {16, 0, 0}, {63, 16, 3}};
    TProbeButton* b = AddButton("b", 10, 10);
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.Width) + "x" + std::to_string(c.Height));
        TBitmap source(c.Width, c.Height);
        // A count that the division never gives, so a value left over from the case before cannot
        // pass for a derived one. The write repaints, which is why the counter is cleared after
        // it.
        b->SetNumGlyphs(-1);
        b->Paints = 0;
        b->SetGlyph(&source);
        EXPECT_EQ(c.NumGlyphs, b->NumGlyphs());
        // Taking the picture and deriving the count together cost a single paint.
        EXPECT_EQ(1, b->Paints);
        EXPECT_EQ(c.Width, b->Glyph()->Width());
        EXPECT_EQ(c.Height, b->Glyph()->Height());
        EXPECT_NE(&source, b->Glyph());
    }
}

TEST_F(SpeedButtonTest, GlyphNilEmptiesTheStrip)
{
    TProbeButton* b = AddButton("b", 10, 10);
    // Kept to show that writing nil empties the bitmap in place: the object stays the same, so a
    // pointer taken from Glyph() earlier remains valid.
    TBitmap* own = b->Glyph();
    // The strip is a temporary that ends with this statement, which works only because SetGlyph
    // copies the picture.
    b->SetGlyph(SolidStrip(16, 16, {clRed, clGreen, clBlue, clYellow}).get());
    b->Paints = 0;
    b->SetGlyph(nullptr);
    EXPECT_EQ(own, b->Glyph());
    EXPECT_TRUE(b->Glyph()->Empty());
    EXPECT_EQ(0, b->NumGlyphs());
    EXPECT_EQ(1, b->Paints);
}

// The strip is the button's own: the source can change afterwards, and changing the strip
// through Glyph() neither derives NumGlyphs nor repaints.
TEST_F(SpeedButtonTest, GlyphIsTheButtonsOwnAndUnwatched)
{
    TProbeButton* b = AddButton("b", 10, 10);
    auto source = SolidStrip(16, 16, {clRed, clGreen});
    b->SetGlyph(source.get());
    // One pixel and the width of the source are changed. The button's strip must still be 2 * 16 =
    // 32 wide and red at that pixel.
    source->Canvas()->SetPixels(5, 5, clBlue);
    source->SetWidth(64);
    EXPECT_EQ(32, b->Glyph()->Width());
    EXPECT_EQ(clRed, b->Glyph()->Canvas()->Pixels(5, 5));

    b->Paints = 0;
    // Four cells are put in behind the setter's back, yet the count stays at 2. Whoever changes
    // the strip this way has to write NumGlyphs as well, which also brings the repaint.
    b->Glyph()->Assign(SolidStrip(16, 16, {clRed, clGreen, clBlue, clYellow}).get());
    EXPECT_EQ(2, b->NumGlyphs());
    EXPECT_EQ(0, b->Paints);
}

// Hand-written counts go to the painter unchanged, also ones the strip cannot hold.
TEST_F(SpeedButtonTest, NumGlyphsIsStoredUnchecked)
{
    TProbeButton* b = AddButton("b", 10, 10);
    b->SetGlyph(SolidStrip(16, 16, {clRed, clGreen}).get());
    ShowWindow();
    // The strip holds two cells, so 99 and 4 point past its end and -2 and 0 name no cell at all.
    // Each value must be stored as written, and the paint it causes must get through.
    for (int n : {99, -2, 0, 4}) {
        SCOPED_TRACE(n);
        b->Paints = 0;
        b->SetNumGlyphs(n);
        EXPECT_EQ(n, b->NumGlyphs());
        EXPECT_EQ(1, b->Paints);
    }
}

// ---------------------------------------------------------------------------------------------
// Style and ColorStyle

TEST_F(SpeedButtonTest, StyleFollowsTheDisplayDepthAtRunTimeOnly)
{
    struct TCase {
        const char* Name;
        // The colour depth that the display reports while the write runs.
        int Bits;
        bool Designing;
        // The complete write, so that SetStyle and a preset through SetColorStyle can share one
        // table.
        std::function<void(TWySpeedButton*)> Write;
        TWySpeedButtonStyle Style;
        TAlignment Alignment;
    };
    using S = TWySpeedButtonStyle;
    // Makes a write for the given style. The style is captured by value, because the returned
    // function outlives this call.
    auto style = [](S s) { return [s](TWySpeedButton* b) { b->SetStyle(s); }; };
    const TCase cases[] = {
        {"modern, 32 bits", 32, false, style(S::bsModern), S::bsModern, taCenter},
        {"encarta, 32 bits", 32, false, style(S::bsEncarta), S::bsEncarta, taRightJustify},
        {"modern, 16 bits", 16, false, style(S::bsModern), S::bsModern, taCenter},
        {"modern, 8 bits", 8, false, style(S::bsModern), S::bsNormal, taRightJustify},
        {"encarta, 8 bits", 8, false, style(S::bsEncarta), S::bsNormal, taRightJustify},
        {"modern, 4 bits", 4, false, style(S::bsModern), S::bsNormal, taRightJustify},
        {"modern, 8 bits, designing", 8, true, style(S::bsModern), S::bsModern, taCenter},
        {"encarta, 8 bits, designing", 8, true, style(S::bsEncarta), S::bsEncarta, taRightJustify},
        // A preset writes the field: no depth rule, no centring.
        {"modern preset, 8 bits", 8, false, [](TWySpeedButton* b) { b->SetColorStyle(wcsAqua); }, S::bsModern, taRightJustify},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Has to come before the write, since SetStyle asks for the depth at that moment. Each
        // case sets its own value, so none depends on the case before.
        Backend->SetScreenBitsPerPixel(c.Bits);
        auto* b = AddButton<TWySpeedButton>("b", 10, 10);
        b->SetDesigning(c.Designing);
        // Neither the default, left, nor the centring of the modern style, so the final value
        // shows whether the write touched the alignment. At 8 bits modern becomes normal and the
        // text stays right-justified.
        b->SetAlignment(taRightJustify);
        c.Write(b);
        EXPECT_EQ(c.Style, b->Style());
        EXPECT_EQ(c.Alignment, b->Alignment());
        delete b;
    }
}

// Centring happens once, inside SetStyle, and is not a rule that the modern style keeps up. The
// order matters: with the two writes swapped, the alignment would end as taCenter.
TEST_F(SpeedButtonTest, AlignmentWrittenAfterModernStyleStays)
{
    auto* b = AddButton("b", 10, 10);
    b->SetStyle(TWySpeedButtonStyle::bsModern);
    b->SetAlignment(taRightJustify);
    EXPECT_EQ(taRightJustify, b->Alignment());
    EXPECT_EQ(TWySpeedButtonStyle::bsModern, b->Style());
}

TEST_F(SpeedButtonTest, ColorStylePresetGoesIntoTheSingleProperties)
{
    struct TCase {
        TWyColorStyle Preset;
        TColor Color, Light, Shadow, WhenDown, HotTrack;
        bool Flat;
        TWySpeedButtonStyle Style;
    };
    const TCase cases[] = {
        {wcsGold, 0x0000C0C0, clYellow, clOlive, clNone, 0x0000DFDF, false, TWySpeedButtonStyle::bsModern},
        {wcsUltraFlat2, clBtnFace, clBlack, clBlack, 0x0024DABC, 0x008CF6E4, true, TWySpeedButtonStyle::bsNormal},
        {wcsRed, clRed, 0x00C0C0FF, 0x000000C0, clNone, clNone, false, TWySpeedButtonStyle::bsModern},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(int(c.Preset));
        auto* b = AddButton<TWySpeedButton>("b", 10, 10);
        // The button starts with values that differ from what the presets give: a style none of
        // them uses, the opposite of the expected Flat, and teal for both colours. A property that
        // the preset forgot to write would therefore show, also where clNone is expected.
        b->SetStyle(TWySpeedButtonStyle::bsEncarta);
        b->SetFlat(!c.Flat);
        b->SetColorWhenDown(clTeal);
        b->SetHotTrackColor(clTeal);
        // Checked beforehand, so that the false found below can only come from the preset writing
        // Color.
        ASSERT_TRUE(b->ParentColor());
        b->SetColorStyle(c.Preset);
        EXPECT_EQ(c.Color, b->Color());
        EXPECT_EQ(c.Light, b->LightColor());
        EXPECT_EQ(c.Shadow, b->ShadowColor());
        EXPECT_EQ(c.WhenDown, b->ColorWhenDown());
        EXPECT_EQ(c.HotTrack, b->HotTrackColor());
        EXPECT_EQ(c.Flat, b->Flat());
        EXPECT_EQ(c.Style, b->Style());
        // Two of these presets select the modern style, yet the text stays at the left: the
        // centring belongs to SetStyle, which a preset does not go through.
        EXPECT_EQ(taLeftJustify, b->Alignment());
        EXPECT_FALSE(b->ParentColor());
        // The preset is not remembered. It is spread over the single properties, and ColorStyle
        // reads as custom again afterwards.
        EXPECT_EQ(wcsCustom, b->ColorStyle());
        delete b;
    }
}

// wcsCustom, and a value that names no preset, change nothing at all.
TEST_F(SpeedButtonTest, ColorStyleWithoutPresetChangesNothing)
{
    TProbeButton* b = AddButton("b", 10, 10);
    // Light colour and style are moved off their defaults, so a write that reset them would be
    // noticed as well as one that applied a preset.
    b->SetLightColor(clTeal);
    b->SetStyle(TWySpeedButtonStyle::bsEncarta);
    for (TWyColorStyle value : {wcsCustom, TWyColorStyle(200)}) {
        SCOPED_TRACE(int(value));
        b->Paints = 0;
        b->SetColorStyle(value);
        EXPECT_EQ(0, b->Paints);
        EXPECT_EQ(clTeal, b->LightColor());
        EXPECT_EQ(TWySpeedButtonStyle::bsEncarta, b->Style());
        EXPECT_TRUE(b->ParentColor());
        EXPECT_EQ(wcsCustom, b->ColorStyle());
    }
}

// ---------------------------------------------------------------------------------------------
// The palette icon

TEST(SpeedButtonIcon, IsA24By24SixteenColourBitmapOnSilver)
{
    std::span<const std::uint8_t> data = FindResourceData(HInstance, "TWYSPEEDBUTTON", TResourceType::Bitmap);
    // The resource is a bitmap without a file header: 40 bytes of info header, 16 palette entries
    // of 4 bytes = 64, and 24 rows of 12 bytes = 288, together 392. A row of 24 pixels at 4 bits
    // fills 12 bytes and needs no padding.
    EXPECT_EQ(392u, data.size());
    TBitmap icon;
    icon.LoadFromResourceName(HInstance, "TWYSPEEDBUTTON");
    EXPECT_EQ(24, icon.Width());
    EXPECT_EQ(24, icon.Height());
    EXPECT_EQ(pf4bit, icon.PixelFormat());
    // The four corners, with 23 as the last column and row.
    for (auto [x, y] : {std::pair{0, 0}, {23, 0}, {0, 23}, {23, 23}})
        EXPECT_EQ(clSilver, icon.Canvas()->Pixels(x, y)) << x << "," << y;
}

}
