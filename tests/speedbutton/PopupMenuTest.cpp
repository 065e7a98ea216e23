// Click: the popup menu drops below the button before OnClick, and a click handler may free the button.
#include "SpeedButtonFixture.h"

namespace {

// A click handler may free the button; nothing touches it afterwards.
TEST_F(SpeedButtonTest, ClickHandlerMayFreeTheButton)
{
    struct TCase {
        const char* Name;
        bool WithMenu;
        std::function<void(TWySpeedButton*)> Trigger;
    };
    const TCase cases[] = {
        {"accelerator", false, [this](TWySpeedButton*) { Backend->TypeAltChar('g'); }},
        {"mouse", false, [this](TWySpeedButton* b) { ClickOn(b); }},
        {"mouse, with a menu", true, [this](TWySpeedButton* b) { ClickOn(b); }},
    };
    ShowWindow();
    TRecordingMenu menu(nullptr);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto* b = AddButton<TWySpeedButton>("b", 20, 20);
        b->SetCaption("&Go");
        if (c.WithMenu)
            b->SetPopupMenu(&menu);
        TComponentGuard alive(b);
        b->OnClick = [b](TObject*) { delete b; };
        c.Trigger(b);
        EXPECT_FALSE(alive.Alive());
    }
}

// The menu drops at the button's bottom-left corner in screen coordinates, before OnClick; the
// face carries the arrow.
TEST_F(SpeedButtonTest, PopupMenuDropsBelowTheButtonBeforeOnClick)
{
    TWinControl* panel = AddPanel("Panel", 15, 25, 250, 150);
    TProbeButton* b = AddButton("b", 30, 40, panel);
    b->SetColor(clSilver);
    TRecordingMenu menu(nullptr);
    menu.Log = &Log;
    b->SetPopupMenu(&menu);
    b->Record(&Log);
    ShowWindow();
    TPoint origin = Window->Host()->ScreenOrigin();
    const TPoint expected{origin.X + 15 + 30, origin.Y + 25 + 40 + 23};

    ClickOn(b);
    ASSERT_EQ(1u, menu.Points.size());
    EXPECT_EQ(expected.X, menu.Points[0].X);
    EXPECT_EQ(expected.Y, menu.Points[0].Y);
    EXPECT_EQ("b.enter(up) b.mousedown(up) popup b.click(down) b.mouseup(down)", Joined(Log));

    // Arrow at (W - 11, H div 2 - 1): 5, 3 and 1 black pixels.
    for (int x = 89; x <= 93; ++x)
        EXPECT_EQ(clBlack, ScreenColor(b, x, 10)) << x;
    EXPECT_EQ(clBlack, ScreenColor(b, 91, 12));
    EXPECT_EQ(clSilver, ScreenColor(b, 90, 12));

    b->SetCaption("&Menu");
    Backend->TypeAltChar('m');
    EXPECT_EQ(2u, menu.Points.size());
    b->SetPopupMenu(nullptr);
}

}
