// The demonstration in a real window with a second X client beside it (xmessage) that takes the
// focus from it: a press broken off by the other window does not swallow the next click, an
// auto-repeated Space does not press the Close button again after Shift cancelled the press,
// and an inactive window shows no focus on its Close button until it is active again.
//
// No window manager runs: the focus moves with `xdotool windowfocus`, as a window manager
// would move it.
#include "DesktopFixture.h"

namespace {

using namespace desktop;

// Client coordinates of the demonstration's form: the Introduction entry, and on its page the
// first button and the Close button (100 x 23).
constexpr int EntryX = 60, IntroductionY = 127;
constexpr int FirstButtonX = 244, FirstButtonY = 74;
constexpr int CloseLeft = 504, CloseTop = 378, CloseWidth = 100, CloseHeight = 23;
// A place on the form's title panel, away from every button.
constexpr int RestX = 400, RestY = 15;

class WindowInputTest : public DesktopTest {
protected:
    std::vector<std::pair<std::string, std::string>> MoreTools() const override { return {{"xmessage", "x11-utils"}}; }
    std::string ScreenSize() const override { return "1024x768"; }

    void SetUp() override
    {
        DesktopTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        if (std::string(DEMO_PATH).empty())
            GTEST_SKIP() << "built without the demonstration";
        Other = std::make_unique<TProcess>(std::vector<std::string>{FTools["xmessage"], "-geometry", "+0+0", "-title", "Other", "another window"},
            std::map<std::string, std::string>{{"DISPLAY", Server->Display()}}, false, true);
        auto other = WaitForWindow("Other");
        ASSERT_TRUE(other) << "xmessage did not open";
        OtherWindow = *other;
        Demo = Start(DEMO_PATH);
        auto g = WaitForWindow("Form2");
        ASSERT_TRUE(g) << "the demonstration did not open";
        Form = *g;
        ASSERT_TRUE(WaitForColour(Form.X + RestX, Form.Y + RestY + 10, RGB(0xD6, 0xD3, 0xDE))) << "the window was not painted";
        ASSERT_GE(Form.X, OtherWindow.X + OtherWindow.Width) << "the windows overlap";
        // The page with the push buttons, once its first button shows and the pointer rests.
        auto before = Screenshot();
        ASSERT_TRUE(before);
        const int left = Form.X + FirstButtonX - 20, top = Form.Y + FirstButtonY - 8;
        MoveTo(EntryX, IntroductionY);
        Xdotool({"click", "1"});
        MoveTo(RestX, RestY);
        ASSERT_TRUE(WaitForSettled(Area(*before, left, top, 40, 16), left, top, 40, 16)) << "no Introduction page";
    }

    void MoveTo(int x, int y) { Xdotool({"mousemove", std::to_string(Form.X + x), std::to_string(Form.Y + y)}); }
    void MoveToOther() { Xdotool({"mousemove", std::to_string(OtherWindow.X + 20), std::to_string(OtherWindow.Y + 10)}); }
    void Focus(const TGeometry& g) { Xdotool({"windowfocus", "--sync", g.Id}); }
    std::vector<std::uint32_t> CloseLook(const TScreenshot& shot) const
    {
        return Area(shot, Form.X + CloseLeft, Form.Y + CloseTop, CloseWidth, CloseHeight);
    }
    std::optional<TScreenshot> WaitForCloseChange(const std::vector<std::uint32_t>& before)
    {
        return WaitForChange(before, Form.X + CloseLeft, Form.Y + CloseTop, CloseWidth, CloseHeight);
    }
    // Close gets the focus from a press that is dragged off it: no click.
    void FocusCloseWithoutClicking()
    {
        MoveTo(CloseLeft + 50, CloseTop + 11);
        Xdotool({"mousedown", "1"});
        MoveTo(RestX, RestY);
        Xdotool({"mouseup", "1"});
    }
    bool DemoRunsOn() { return !Demo->Wait(1s); }

    std::unique_ptr<TProcess> Other;
    std::unique_ptr<TProcess> Demo;
    TGeometry OtherWindow, Form;
};

}

TEST_F(WindowInputTest, AClickAfterAPressReleasedOverAnotherWindowIsAClick)
{
    MoveTo(FirstButtonX, FirstButtonY);
    Xdotool({"mousedown", "1"});
    Focus(OtherWindow);
    MoveToOther();
    Xdotool({"mouseup", "1"});
    ASSERT_TRUE(DemoRunsOn());
    MoveTo(CloseLeft + 50, CloseTop + 11);
    Xdotool({"click", "1"});
    EXPECT_EQ(Demo->Wait(5s), std::optional<int>(0)) << "the click on Close was lost";
}

TEST_F(WindowInputTest, AutoRepeatedSpaceDoesNotPressAgainAfterShiftCancelledThePress)
{
    FocusCloseWithoutClicking();
    ASSERT_TRUE(DemoRunsOn()) << "dragging off Close clicked it";
    // Held past the X server's repeat delay, the key repeats, also after Shift came and went.
    for (std::string key : {"space", "Return"}) {
        Xdotool({"keydown", key, "sleep", "0.1", "keydown", "shift", "keyup", "shift", "sleep", "1.2", "keyup", key});
        EXPECT_TRUE(DemoRunsOn()) << "the repeated " << key << " pressed Close again and its release clicked";
    }
    Xdotool({"key", "space"});
    EXPECT_EQ(Demo->Wait(5s), std::optional<int>(0)) << "a fresh Space clicks";
}

TEST_F(WindowInputTest, AnInactiveWindowShowsNoFocusUntilItIsActiveAgain)
{
    auto unfocused = Screenshot();
    ASSERT_TRUE(unfocused);
    FocusCloseWithoutClicking();
    auto focused = WaitForCloseChange(CloseLook(*unfocused));
    ASSERT_TRUE(focused) << "Close shows no focus";

    Focus(OtherWindow);
    auto inactive = WaitForCloseChange(CloseLook(*focused));
    ASSERT_TRUE(inactive) << "Close still looks focused in the inactive window";
    EXPECT_EQ(CloseLook(*inactive), CloseLook(*unfocused)) << "no focus rectangle, no hot look";
    SaveWindow(*inactive, Form, "demo-inactive");

    Focus(Form);
    auto active = WaitForCloseChange(CloseLook(*inactive));
    ASSERT_TRUE(active) << "Close did not get its focus back";
    EXPECT_EQ(CloseLook(*active), CloseLook(*focused));
    Xdotool({"key", "space"});
    EXPECT_EQ(Demo->Wait(5s), std::optional<int>(0)) << "the keyboard focus is back on Close";
}
