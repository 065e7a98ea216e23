// The demonstration in a real window: with the golden button focused, "Color games" (where no
// control takes the focus) and then "Introduction" again, the window shows the focus on the
// page's first button, and Space held there presses it.
#include "DesktopFixture.h"

namespace {

using namespace desktop;

// Client coordinates of the demonstration's form: navigation entries, and on "Introduction" its
// first button (the ultraflat one, whose area is compared) and the golden one.
constexpr int EntryX = 60, ColorGamesY = 82, IntroductionY = 127;
constexpr int FirstLeft = 144, FirstTop = 54, FirstWidth = 200, FirstHeight = 40;
constexpr int GoldenX = 470, GoldenY = 73;
// A place on the form's title panel, away from every button.
constexpr int RestX = 400, RestY = 15;

class PageFocusTest : public DesktopTest {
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
        ASSERT_TRUE(WaitForColour(Form.X + RestX, Form.Y + RestY + 10, RGB(0xD6, 0xD3, 0xDE))) << "the window was not painted";
    }

    // Clicks at a client point and rests the pointer away from the buttons.
    void ClickAt(int x, int y)
    {
        Xdotool({"mousemove", std::to_string(Form.X + x), std::to_string(Form.Y + y), "click", "1", "mousemove", std::to_string(Form.X + RestX),
            std::to_string(Form.Y + RestY)});
    }
    std::vector<std::uint32_t> First(const TScreenshot& shot) const
    {
        return Area(shot, Form.X + FirstLeft, Form.Y + FirstTop, FirstWidth, FirstHeight);
    }
    // The first button's look once it is `wanted`, within a few seconds.
    bool WaitForFirst(const std::vector<std::uint32_t>& wanted)
    {
        for (auto end = std::chrono::steady_clock::now() + 5s; std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(50ms))
            if (auto shot = Screenshot(); shot && First(*shot) == wanted)
                return true;
        return false;
    }
    // The first button's look once it no longer is `before`.
    std::optional<std::vector<std::uint32_t>> WaitForFirstChange(const std::vector<std::uint32_t>& before)
    {
        auto shot = WaitForChange(before, Form.X + FirstLeft, Form.Y + FirstTop, FirstWidth, FirstHeight);
        if (!shot)
            return std::nullopt;
        return First(*shot);
    }

    std::unique_ptr<TProcess> Demo;
    TGeometry Form;
};

}

TEST_F(PageFocusTest, BackOnIntroductionTheFirstButtonShowsTheFocusAndSpacePressesIt)
{
    auto start = Screenshot();
    ASSERT_TRUE(start);
    ClickAt(EntryX, IntroductionY);
    // The first button's look focused (clicked) and not (the golden one clicked).
    auto shown = WaitForFirstChange(First(*start));
    ASSERT_TRUE(shown) << "no Introduction page";
    ClickAt(FirstLeft + FirstWidth / 2, FirstTop + FirstHeight / 2);
    // Its look once the press, the release and the pointer's leaving are all painted.
    auto focusedShot = WaitForStill(700ms, Form.X + FirstLeft, Form.Y + FirstTop, FirstWidth, FirstHeight);
    ASSERT_TRUE(focusedShot) << "the first button does not keep still";
    const auto focused = First(*focusedShot);
    ClickAt(GoldenX, GoldenY);
    auto unfocused = WaitForFirstChange(focused);
    ASSERT_TRUE(unfocused) << "the golden button did not take the focus";

    ClickAt(EntryX, ColorGamesY);
    ASSERT_TRUE(WaitForFirstChange(*unfocused)) << "no Color games page";
    ClickAt(EntryX, IntroductionY);
    EXPECT_TRUE(WaitForFirst(focused)) << "the first button shows no focus";

    Xdotool({"keydown", "space"});
    bool pressed = false;
    for (auto end = std::chrono::steady_clock::now() + 5s; !pressed && std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(50ms))
        if (auto shot = Screenshot())
            pressed = First(*shot) != focused && First(*shot) != *unfocused;
    Xdotool({"keyup", "space"});
    EXPECT_TRUE(pressed) << "Space does not press the first button";
    EXPECT_TRUE(WaitForFirst(focused)) << "released, it looks focused again";
    Demo->Terminate();
}
