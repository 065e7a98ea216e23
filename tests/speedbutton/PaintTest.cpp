// When the button draws, which path a paint takes, what shows through a transparent face, and
// which glyph cell each state draws on the screen.
#include "SpeedButtonFixture.h"
#include "tests/support/CanvasChangeLog.h"
#include "tests/support/RepaintOver.h"

namespace {

// Nothing is drawn while loading, or while invisible at run time; designing draws anyway.
TEST_F(SpeedButtonTest, PaintDrawsOnlyWhenVisibleOrDesigningAndNotLoading)
{
    struct TCase {
        const char* Name;
        bool Visible, Designing, Loading, Drawn;
    };
    const TCase cases[] = {
        {"visible", true, false, false, true},
        {"invisible", false, false, false, false},
        {"invisible, designing", false, true, false, true},
        {"loading", true, false, true, false},
        {"loading, designing", true, true, true, false},
    };
    ShowWindow();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto* b = AddButton("b", 10, 10);
        b->SetVisible(c.Visible);
        b->SetDesigning(c.Designing);
        b->SetLoading(c.Loading);
        Backend->Idle();
        ASSERT_TRUE(Window->Host()->Changed().empty());
        b->Paints = 0;
        b->SetCaption("Go");
        EXPECT_EQ(1, b->Paints);
        EXPECT_EQ(c.Drawn, !Window->Host()->Changed().empty());
        delete b;
        Backend->Idle();
    }
}

// Plain opaque faces reach the parent's surface as one change, as a picture composed off-screen
// and copied would; modern and transparent faces are drawn there step by step, so the corner pixel
// outside a modern face's rounded frame keeps the parent's background.
TEST_F(SpeedButtonTest, PaintPathDependsOnStyleAndTransparency)
{
    struct TCase {
        const char* Name;
        TWySpeedButtonStyle Style;
        bool Transparent;
        bool OneOperation;
        TColor Corner;
    };
    const TCase cases[] = {
        {"normal", TWySpeedButtonStyle::bsNormal, false, true, clWhite},
        {"encarta", TWySpeedButtonStyle::bsEncarta, false, true, clWhite},
        {"modern", TWySpeedButtonStyle::bsModern, false, false, WindowColor},
        {"normal, transparent", TWySpeedButtonStyle::bsNormal, true, false, clWhite},
        {"modern, transparent", TWySpeedButtonStyle::bsModern, true, false, WindowColor},
    };
    ShowWindow();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto* b = AddButton("b", 10, 10);
        b->SetCaption("Go");
        b->SetStyle(c.Style);
        b->SetTransparent(c.Transparent);
        Backend->Idle();
        EXPECT_EQ(c.Corner, ScreenColor(b, 0, 0));
        TCanvas* canvas = b->Canvas();
        canvas->Handle();
        {
            TCanvasChangeLog operations(*canvas);
            b->PaintNow();
            if (c.OneOperation)
                EXPECT_EQ(1u, operations.Rects.size());
            else
                EXPECT_GT(operations.Rects.size(), 1u);
        }
        delete b;
        Backend->Idle();
    }
}

// The parent leaves its background out only under faces that cover the whole button: a full
// repaint comes out the same whatever the window held before, in every style and state.
TEST_F(SpeedButtonTest, EveryPixelUnderAFaceIsPaintedOnAFullRepaint)
{
    struct TCase {
        const char* Name;
        TWySpeedButtonStyle Style;
        bool Transparent, Flat, Loading, Visible, Designing;
    };
    const TCase cases[] = {
        {"normal", TWySpeedButtonStyle::bsNormal, false, false, false, true, false},
        {"encarta", TWySpeedButtonStyle::bsEncarta, false, false, false, true, false},
        {"modern", TWySpeedButtonStyle::bsModern, false, false, false, true, false},
        {"transparent", TWySpeedButtonStyle::bsNormal, true, false, false, true, false},
        {"flat", TWySpeedButtonStyle::bsNormal, false, true, false, true, false},
        {"loading", TWySpeedButtonStyle::bsNormal, false, false, true, true, false},
        {"invisible", TWySpeedButtonStyle::bsNormal, false, false, false, false, false},
        {"invisible, designing", TWySpeedButtonStyle::bsNormal, false, false, false, false, true},
    };
    ShowWindow();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto* b = AddButton("b", 10, 10);
        b->SetCaption("Go");
        b->SetStyle(c.Style);
        b->SetTransparent(c.Transparent);
        b->SetFlat(c.Flat);
        b->SetVisible(c.Visible);
        b->SetDesigning(c.Designing);
        b->SetLoading(c.Loading);
        EXPECT_TRUE(RepaintsEveryPixel(Window));
        delete b;
    }
}

// A transparent face shows the parent's picture through it, and its deferred repaint paints
// that picture again first, so nothing of an old caption stays behind.
TEST_F(SpeedButtonTest, TransparentFaceShowsWhatLiesBelow)
{
    auto* board = new TCheckerboard(Window);
    board->SetParent(Window);
    board->SetBounds(0, 0, 300, 100);
    TProbeButton* clear = AddButton("Clear", 20, 20);
    clear->SetTransparent(true);
    clear->SetCaption("WWWWWW");
    TProbeButton* solid = AddButton("Solid", 150, 20);
    solid->SetColor(clSilver);
    ShowWindow();

    auto showsBoard = [&](TControl* c, int x, int y) { return ScreenColor(c, x, y) == TCheckerboard::At(c->Left() + x, c->Top() + y); };
    EXPECT_TRUE(showsBoard(clear, 90, 5));
    EXPECT_TRUE(showsBoard(clear, 91, 6));
    EXPECT_EQ(clSilver, ScreenColor(solid, 90, 5));
    int inked = 0;
    for (int y = 2; y < 21; ++y)
        for (int x = 2; x < 80; ++x)
            inked += showsBoard(clear, x, y) ? 0 : 1;
    EXPECT_GT(inked, 20) << "the caption is drawn";

    clear->Paints = 0;
    clear->SetCaption("");
    EXPECT_EQ(0, clear->Paints);
    Backend->Idle();
    EXPECT_EQ(1, clear->Paints);
    for (int y = 2; y < 21; ++y)
        for (int x = 2; x < 98; ++x)
            ASSERT_TRUE(showsBoard(clear, x, y)) << x << "," << y;
    SaveScreen("transparent");
}

// The strip's cells under real input: normal, hot (under the mouse), down (pressed) and disabled.
TEST_F(SpeedButtonTest, GlyphCellFollowsTheStateOnScreen)
{
    const TColor normal = 0x000000C0, disabled = 0x00808080, down = 0x00008000, hot = 0x00C00000;
    TProbeButton* b = AddButton("b", 20, 20);
    b->SetGlyph(SolidStrip(16, 16, {normal, disabled, down, hot}).get());
    ASSERT_EQ(4, b->NumGlyphs());
    ShowWindow();
    // Glyph at the left margin (4), centred vertically: (23 - 16) div 2 = 3.
    auto cell = [&] { return ScreenColor(b, 12, 11); };

    EXPECT_EQ(normal, cell());
    MoveTo(b, 60, 11);
    EXPECT_EQ(hot, cell());
    Backend->PressMouse();
    EXPECT_EQ(down, cell());
    Backend->ReleaseMouse();
    EXPECT_EQ(hot, cell());
    MoveAway();
    EXPECT_EQ(normal, cell());
    b->SetEnabled(false);
    Backend->Idle();
    EXPECT_EQ(disabled, cell());
}

}
