// The demonstration in a real window, alone on the display (no window manager, no other client):
// a press on a push button dragged out of the window and released there ends that press, so the
// next click is a click, for the left and the right button. Two ways the release reaches the
// program are driven: in one batch with the move out and the next click (as on a busy machine),
// and one event at a time while the window does not hold the keyboard focus, so that only the
// X server's own grab of the press carries the release.
#include "DesktopFixture.h"

namespace {

using namespace desktop;

// Client coordinates of the demonstration's form: navigation entries, the golden push button and
// Close on "Introduction", and the page's title.
constexpr int EntryX = 60, StandardFeaturesY = 59, IntroductionY = 127;
constexpr int GoldenX = 470, GoldenY = 73;
constexpr int CloseX = 554, CloseY = 389;
constexpr int TitleLeft = 128, TitleTop = 4, TitleWidth = 300, TitleHeight = 22;
// A place on the screen outside the window.
constexpr int OutsideX = 50, OutsideY = 50;

class DragOutTest : public DesktopTest, public ::testing::WithParamInterface<int> {
protected:
    std::string ScreenSize() const override { return "1024x768"; }

    void SetUp() override
    {
        DesktopTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        if (std::string(DEMO_PATH).empty())
            GTEST_SKIP() << "built without the demonstration";
        Demo = Start(DEMO_PATH);
        auto g = WaitForWindow("Form2");
        ASSERT_TRUE(g) << "the demonstration did not open";
        Form = *g;
        ASSERT_TRUE(WaitForColour(Form.X + 400, Form.Y + 25, RGB(0xD6, 0xD3, 0xDE))) << "the window was not painted";
        ASSERT_TRUE(ShowPage(IntroductionY)) << "no Introduction page";
    }

    std::string X(int x) const { return std::to_string(Form.X + x); }
    std::string Y(int y) const { return std::to_string(Form.Y + y); }
    std::vector<std::uint32_t> Title(const TScreenshot& shot) const
    {
        return Area(shot, Form.X + TitleLeft, Form.Y + TitleTop, TitleWidth, TitleHeight);
    }
    // Clicks the navigation entry at `entryY` after the input `before`, all of it in one batch
    // (the program is stopped while it is sent); true once the page's title changed.
    bool ShowPage(int entryY, std::vector<std::string> before = {})
    {
        auto shot = Screenshot();
        if (!shot)
            return false;
        before.insert(before.end(), {"mousemove", X(EntryX), Y(entryY), "click", "1"});
        kill(Demo->Pid(), SIGSTOP);
        Xdotool(before);
        kill(Demo->Pid(), SIGCONT);
        return WaitForChange(Title(*shot), Form.X + TitleLeft, Form.Y + TitleTop, TitleWidth, TitleHeight).has_value();
    }

    std::unique_ptr<TProcess> Demo;
    TGeometry Form;
};

}

TEST_P(DragOutTest, AfterAReleaseInOneBatchWithTheClickTheClickSwitchesThePage)
{
    const std::string button = std::to_string(GetParam());
    EXPECT_TRUE(ShowPage(StandardFeaturesY, {"mousemove", X(GoldenX), Y(GoldenY), "mousedown", button, "mousemove", std::to_string(OutsideX),
                                                std::to_string(OutsideY), "mouseup", button}))
        << "the click on a navigation entry was lost";
}

TEST_P(DragOutTest, AfterAReleaseWithoutTheKeyboardFocusTheClickOnCloseEndsTheProgram)
{
    const std::string button = std::to_string(GetParam());
    // The keyboard focus goes to the desktop (the root window); then one step at a time.
    std::string root = Xdotool({"search", "--maxdepth", "0", "--name", ""});
    ASSERT_FALSE(root.empty()) << "no root window";
    Xdotool({"windowfocus", root.substr(0, root.find('\n'))});
    for (std::vector<std::string> step : {std::vector<std::string>{"mousemove", X(GoldenX), Y(GoldenY)}, {"mousedown", button},
             {"mousemove", std::to_string(OutsideX), std::to_string(OutsideY)}, {"mouseup", button}, {"mousemove", X(CloseX), Y(CloseY)}}) {
        Xdotool(step);
        std::this_thread::sleep_for(100ms);
    }
    ASSERT_FALSE(Demo->Wait(0ms)) << "the drag-out ended the program";
    Xdotool({"click", "1"});
    EXPECT_EQ(Demo->Wait(5s), std::optional<int>(0)) << "the click on Close was lost";
}

INSTANTIATE_TEST_SUITE_P(Buttons, DragOutTest, ::testing::Values(1, 3), [](const auto& info) { return info.param == 1 ? "Left" : "Right"; });
