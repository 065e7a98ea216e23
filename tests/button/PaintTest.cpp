// Construction, which writes repaint, painting before a parent and while loading, the direct
// and off-screen paths, the focus rectangle, and colour-style presets.
#include "ButtonFixture.h"

#include <set>
#include <utility>
#include <ostream>

namespace {

TEST_F(ButtonTest, ConstructionGivesTheDefaultsAndPaintsNothing)
{
    TProbeButton b(Form);
    b.SetName("Fresh");
    EXPECT_EQ(0, b.Paints);
    EXPECT_EQ(100, b.Width());
    EXPECT_EQ(23, b.Height());
    EXPECT_TRUE(b.ControlStyle() == TControlStyle({csCaptureMouse, csSetCaption}));
    EXPECT_TRUE(b.TabStop());
    EXPECT_EQ(clBtnFace, b.Color());
    EXPECT_FALSE(b.ParentColor());
    // The name goes to the window text, never to the button's own caption.
    EXPECT_EQ("", b.Caption());
    EXPECT_EQ(taCenter, b.Alignment());
    EXPECT_EQ(clWhite, b.LightColor());
    EXPECT_EQ(clGray, b.ShadowColor());
    EXPECT_EQ(clNone, b.ColorWhenDown());
    EXPECT_EQ(clNone, b.HotTrackColor());
    EXPECT_EQ(wcsCustom, b.ColorStyle());
    EXPECT_EQ(bsNormal, b.Style());
    EXPECT_EQ(blGlyphLeft, b.Layout());
    EXPECT_EQ(bkCustom, b.Kind());
    EXPECT_EQ(mrNone, b.ModalResult());
    EXPECT_EQ(0, b.NumGlyphs());
    EXPECT_FALSE(b.Flat() || b.Default() || b.Cancel());
    EXPECT_TRUE(b.Enabled());
    ASSERT_NE(nullptr, b.Glyph());
    EXPECT_TRUE(b.Glyph()->Empty());
    EXPECT_EQ(nullptr, b.PopupMenu());
}

// ---------------------------------------------------------------------------------------------
// Which writes repaint

struct TRepaintCase {
    const char* Name;
    std::function<void(TWyButton*)> Write;
    // Paints right after the write and at the next paint pass.
    int Now, Later;
};
void PrintTo(const TRepaintCase& c, std::ostream* os) { *os << c.Name; }

const TBitmap* Strip()
{
    static auto strip = [] {
        auto s = std::make_unique<TBitmap>(32, 16);
        s->Canvas()->Brush()->SetColor(clRed);
        s->Canvas()->FillRect({0, 0, 32, 16});
        return s;
    }();
    return strip.get();
}

const TRepaintCase RepaintCases[] = {
    {"Alignment", [](TWyButton* b) { b->SetAlignment(taLeftJustify); }, 1, 0},
    {"ShadowColor", [](TWyButton* b) { b->SetShadowColor(clBlack); }, 1, 0},
    {"CaptionUnchanged", [](TWyButton* b) { b->SetCaption(b->Caption()); }, 1, 0},
    {"Enabled", [](TWyButton* b) { b->SetEnabled(false); }, 1, 0},
    {"EnabledUnchanged", [](TWyButton* b) { b->SetEnabled(true); }, 1, 0},
    {"Flat", [](TWyButton* b) { b->SetFlat(true); }, 1, 0},
    {"Glyph", [](TWyButton* b) { b->SetGlyph(Strip()); }, 1, 0},
    {"Kind", [](TWyButton* b) { b->SetKind(bkOK); }, 1, 0},
    {"KindCustom", [](TWyButton* b) { b->SetKind(bkCustom); }, 1, 0},
    {"Layout", [](TWyButton* b) { b->SetLayout(blGlyphTop); }, 1, 0},
    {"LightColor", [](TWyButton* b) { b->SetLightColor(clYellow); }, 1, 0},
    {"NumGlyphs", [](TWyButton* b) { b->SetNumGlyphs(2); }, 1, 0},
    {"Style", [](TWyButton* b) { b->SetStyle(bsEncarta); }, 1, 0},
    {"Cancel", [](TWyButton* b) { b->SetCancel(true); }, 0, 0},
    {"Default", [](TWyButton* b) { b->SetDefault(true); }, 0, 0},
    {"ColorWhenDown", [](TWyButton* b) { b->SetColorWhenDown(clRed); }, 0, 0},
    {"HotTrackColor", [](TWyButton* b) { b->SetHotTrackColor(clAqua); }, 0, 0},
    {"ModalResult", [](TWyButton* b) { b->SetModalResult(mrOk); }, 0, 0},
    {"ColorStyleCustom", [](TWyButton* b) { b->SetColorStyle(wcsCustom); }, 0, 0},
    // A preset paints at once; its new face colour asks the platform for one more.
    {"ColorStylePreset", [](TWyButton* b) { b->SetColorStyle(wcsGold); }, 1, 1},
    // Inherited: the base control's deferred repaint only.
    {"Color", [](TWyButton* b) { b->SetColor(clTeal); }, 0, 1},
};

class RepaintTest : public ButtonTest, public ::testing::WithParamInterface<TRepaintCase> { };

TEST_P(RepaintTest, WriteRepaintsAtOnceOrNotAtAll)
{
    const TRepaintCase& c = GetParam();
    TKeyProbe* edit = AddKeyProbe("edit", 200, 10);
    TProbeButton* b = AddButton("b", 20, 20);
    ShowForm();
    ASSERT_TRUE(edit->Focused());
    b->Paints = 0;
    c.Write(b);
    EXPECT_EQ(c.Now, b->Paints);
    b->Paints = 0;
    Backend->Idle();
    EXPECT_EQ(c.Later, b->Paints);
}

INSTANTIATE_TEST_SUITE_P(Button, RepaintTest, ::testing::ValuesIn(RepaintCases), [](const auto& info) { return std::string(info.param.Name); });

// A write shows on the window's surface before any paint pass runs.
TEST_F(ButtonTest, WriteDrawsAtOnce)
{
    TProbeButton* b = AddButton("b", 20, 20);
    ShowForm();
    b->SetLightColor(clRed);
    TPoint p = b->ClientOriginInWindow();
    EXPECT_EQ(clRed, PixelToColor(Form->Host()->Surface().At(p.X, p.Y)));
    Backend->Idle();
    EXPECT_EQ(clRed, ScreenColor(b, 0, 0));
}

// ---------------------------------------------------------------------------------------------
// Before a parent, while invisible, while loading

// Writes before SetParent are stored and draw nothing, and the button gets no window of its own.
TEST_F(ButtonTest, WritesBeforeAParentAreStoredAndShowOncePlaced)
{
    ShowForm();
    auto* b = new TProbeButton(Form);
    b->SetCaption("Later");
    b->SetKind(bkOK);
    b->SetLightColor(clRed);
    EXPECT_FALSE(b->HandleAllocated());
    EXPECT_EQ(nullptr, b->Host());

    b->SetParent(Form);
    b->SetBounds(20, 20, 100, 23);
    Backend->Idle();
    EXPECT_EQ(clRed, ScreenColor(b, 0, 0));
    EXPECT_EQ("OK", b->Caption());
}

TEST_F(ButtonTest, InvisibleButtonDrawsNothing)
{
    TProbeButton* b = AddButton("b", 20, 20);
    b->SetVisible(false);
    ShowForm();
    b->SetCaption("Hidden");
    b->SetLightColor(clRed);
    Backend->Idle();
    EXPECT_EQ(FormColor, ScreenColor(b, 0, 0));
    EXPECT_EQ(FormColor, ScreenColor(b, 50, 11));
}

// A stream sets the properties in published order while loading: Caption and Glyph, then
// Kind, which replaces them, then ModalResult, which resets the kind. Nothing is drawn until
// the loaded button is painted.
TEST_F(ButtonTest, LoadingStoresInStreamOrderAndPaintsNothing)
{
    TProbeButton* b = AddButton("b", 20, 20);
    ShowForm();
    const TSurface before = Form->Host()->Surface();

    b->SetLoading(true);
    b->SetLightColor(clRed);
    b->SetCaption("Mine");
    b->SetGlyph(Strip());
    b->SetKind(bkOK);
    b->SetModalResult(mrOk);
    b->SetColorStyle(wcsGold);
    EXPECT_TRUE(before == Form->Host()->Surface());

    b->Loaded();
    EXPECT_EQ(bkCustom, b->Kind());
    EXPECT_EQ("OK", b->Caption());
    EXPECT_EQ(2, b->NumGlyphs());
    EXPECT_EQ(36, b->Glyph()->Width());
    EXPECT_EQ(mrOk, b->ModalResult());
    b->Invalidate();
    Backend->Idle();
    // The gold modern face: its rounded frame in the preset's shadow colour.
    EXPECT_EQ(clOlive, ScreenColor(b, 50, 0));
}

// ---------------------------------------------------------------------------------------------
// Direct and off-screen paths

// The rounded modern frame leaves its corner pixels alone. Drawn straight onto the control they
// keep what was there (the red bevel of the face before); an off-screen face would bring the
// fresh bitmap's white.
TEST_F(ButtonTest, ModernFaceIsDrawnStraightOntoTheControl)
{
    TProbeButton* b = AddButton("b", 20, 20);
    b->SetLightColor(clRed);
    ShowForm();
    ASSERT_EQ(clRed, ScreenColor(b, 0, 0));
    b->SetStyle(bsModern);
    Backend->Idle();
    EXPECT_EQ(clRed, ScreenColor(b, 0, 0));
    EXPECT_EQ(Shadow, ScreenColor(b, 50, 0));

    // Back to a plain face: the off-screen bitmap covers the whole control.
    b->SetShadowColor(clBlue);
    b->SetStyle(bsNormal);
    b->SetLightColor(clLime);
    Backend->Idle();
    EXPECT_EQ(clLime, ScreenColor(b, 0, 0));
    EXPECT_EQ(clBlue, ScreenColor(b, 99, 22));
}

// ---------------------------------------------------------------------------------------------
// The focus rectangle

// With the focus the face gains an inverted dotted frame with left 4, top 4, right Width - 4
// and bottom Height - 4 (exclusive). Repainting draws it over a fresh face, so it never
// inverts back; losing the focus removes it.
TEST_F(ButtonTest, FocusRectangleSpansFourToNinetySixAndFourToNineteen)
{
    for (TWyButtonStyle style : {bsNormal, bsEncarta, bsModern}) {
        SCOPED_TRACE(int(style));
        auto* form = new TForm(nullptr);
        form->SetBounds(100, 50, 300, 100);
        auto* edit = new TKeyProbe(form, &Log);
        edit->SetParent(form);
        edit->SetBounds(150, 10, 60, 20);
        auto* b = new TProbeButton(form);
        b->SetParent(form);
        b->SetLeft(21);
        b->SetTop(30);
        b->SetColor(Face);
        b->SetStyle(style);
        form->Show();
        Backend->Idle();
        ASSERT_TRUE(edit->Focused());
        auto shot = [&] {
            std::vector<TColor> pixels;
            for (int y = 0; y < 23; ++y)
                for (int x = 0; x < 100; ++x)
                    pixels.push_back(ScreenColor(b, x, y));
            return pixels;
        };
        std::vector<TColor> plain = shot();

        b->SetFocus();
        Backend->Idle();
        std::vector<TColor> focused = shot();
        if (style == bsNormal)
            SaveScreen("focused");
        int left = 100, top = 23, right = 0, bottom = 0, flipped = 0;
        for (int y = 0; y < 23; ++y)
            for (int x = 0; x < 100; ++x) {
                std::size_t i = std::size_t(y * 100 + x);
                if (focused[i] == plain[i])
                    continue;
                ++flipped;
                EXPECT_EQ(plain[i] ^ 0xFFFFFF, focused[i]) << x << "," << y;
                EXPECT_TRUE(x == 4 || x == 95 || y == 4 || y == 18) << x << "," << y;
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x + 1);
                bottom = std::max(bottom, y + 1);
            }
        EXPECT_EQ((TRect{4, 4, 96, 19}), (TRect{left, top, right, bottom}));
        // Every other pixel of the 92 by 15 frame's 210.
        EXPECT_EQ(105, flipped);

        b->PaintNow();
        b->PaintNow();
        Backend->Idle();
        EXPECT_TRUE(shot() == focused);

        edit->SetFocus();
        Backend->Idle();
        EXPECT_TRUE(shot() == plain);
        delete form;
    }
}

// A disabled button can hold the focus, yet draws no focus rectangle.
TEST_F(ButtonTest, DisabledButtonDrawsNoFocusRectangle)
{
    TKeyProbe* edit = AddKeyProbe("edit", 200, 10);
    TProbeButton* b = AddButton("b", 20, 20);
    b->SetEnabled(false);
    ShowForm();
    ASSERT_TRUE(edit->Focused());
    const TSurface plain = Form->Host()->Surface();
    b->SetFocus();
    Backend->Idle();
    ASSERT_TRUE(b->Focused());
    EXPECT_TRUE(plain == Form->Host()->Surface());

    b->SetEnabled(true);
    EXPECT_FALSE(plain == Form->Host()->Surface());
}

// Behind another window the focused button looks like any other: no focus rectangle, no hot
// face from the focus. It keeps the focus and shows it again when its window is active again.
TEST_F(ButtonTest, AnInactiveWindowShowsNoFocusUntilItIsActiveAgain)
{
    TKeyProbe* edit = AddKeyProbe("edit", 200, 10);
    TProbeButton* b = AddLoggedButton("b", 20, 20);
    ShowForm();
    ASSERT_TRUE(edit->Focused());
    auto shot = [&] {
        std::vector<TColor> pixels;
        for (int y = 0; y < b->Height(); ++y)
            for (int x = 0; x < b->Width(); ++x)
                pixels.push_back(ScreenColor(b, x, y));
        return pixels;
    };
    const std::vector<TColor> plain = shot();
    b->SetFocus();
    Backend->Idle();
    const std::vector<TColor> focused = shot();
    ASSERT_TRUE(LooksHot(b)) << "the focus gives the hot face";
    ASSERT_FALSE(focused == plain);

    struct TCase {
        const char* Name;
        std::function<void()> TakeFocus;
        std::function<void()> GiveBack;
    };
    TForm* other = nullptr;
    const TCase cases[] = {
        {"the desktop's other window", [&] { Backend->Deactivate(); }, [&] { Form->Host()->Window()->Activate(); }},
        {"another form of the program", [&] {
             other = new TForm(nullptr);
             other->SetBounds(500, 300, 100, 80);
             other->Show();
         }, [&] {
             other->Hide();
             delete other;
         }},
        {"a click on the inactive window", [&] { Backend->Deactivate(); }, [&] { ClickOn(edit); b->SetFocus(); }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        c.TakeFocus();
        Backend->Idle();
        EXPECT_FALSE(b->Focused());
        EXPECT_EQ(Form->Host()->FocusedControl(), b);
        EXPECT_TRUE(shot() == plain);
        c.GiveBack();
        Backend->Idle();
        EXPECT_TRUE(b->Focused());
        EXPECT_TRUE(shot() == focused);
    }
    b->Clicks = 0;
    PressKey(VK_SPACE);
    EXPECT_EQ(1, b->Clicks);
}

// ---------------------------------------------------------------------------------------------
// Colour styles

TEST_F(ButtonTest, ColorStyleWritesThePresetAndKeepsReadingCustom)
{
    TProbeButton* b = AddButton("b", 20, 20);
    b->SetStyle(bsEncarta);
    ShowForm();
    b->Paints = 0;
    b->SetColorStyle(wcsGold);
    EXPECT_EQ(1, b->Paints);
    EXPECT_EQ(wcsCustom, b->ColorStyle());
    EXPECT_EQ(TColor(0x0000C0C0), b->Color());
    EXPECT_FALSE(b->ParentColor());
    EXPECT_EQ(clYellow, b->LightColor());
    EXPECT_EQ(clOlive, b->ShadowColor());
    EXPECT_EQ(clNone, b->ColorWhenDown());
    EXPECT_EQ(TColor(0x0000DFDF), b->HotTrackColor());
    EXPECT_FALSE(b->Flat());
    EXPECT_EQ(bsModern, b->Style());
    // The alignment is left as it was.
    EXPECT_EQ(taCenter, b->Alignment());

    b->SetColorStyle(wcsUltraFlat1);
    EXPECT_EQ(clBtnFace, b->Color());
    EXPECT_TRUE(b->Flat());
    EXPECT_EQ(bsNormal, b->Style());
    EXPECT_EQ(TColor(0x00B59284), b->ColorWhenDown());

    b->SetLightColor(clTeal);
    for (TWyColorStyle value : {wcsCustom, TWyColorStyle(200)}) {
        SCOPED_TRACE(int(value));
        b->Paints = 0;
        b->SetColorStyle(value);
        EXPECT_EQ(0, b->Paints);
        EXPECT_EQ(clTeal, b->LightColor());
        EXPECT_TRUE(b->Flat());
        EXPECT_EQ(wcsCustom, b->ColorStyle());
    }
}

}
