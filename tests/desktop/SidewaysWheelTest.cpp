// The wheel in a real window: X reports the wheel as buttons 4 and 5 and the sideways wheel as
// buttons 6 (left) and 7 (right); they reach a scroll box through the SDL2 back-end as the
// vertical and the horizontal wheel.
#include "DesktopFixture.h"

namespace {

using namespace desktop;

class SidewaysWheelDesktopTest : public DesktopTest { };

}

TEST_F(SidewaysWheelDesktopTest, ButtonsSixAndSevenScrollAScrollBoxAcross)
{
    struct TCase {
        const char* Name;
        std::vector<std::string> Buttons;
        const char* Held;
    };
    // Three increments of 8 pixels a notch.
    const TCase cases[] = {
        {"right twice, then left once", {"7", "7", "6"}, "across 24 down 0\n"},
        {"down twice, right once", {"5", "5", "7"}, "across 24 down 48\n"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto program = std::make_unique<TProcess>(std::vector<std::string>{WHEEL_BOX_PATH},
            std::map<std::string, std::string>{{"DISPLAY", Server->Display()}, {"WY_BACKEND", "sdl2"}, {"ASAN_OPTIONS", "detect_leaks=0"}},
            true);
        auto g = WaitForWindow("Wheel box");
        ASSERT_TRUE(g) << "the program did not open";
        ASSERT_TRUE(WaitForPaint(*g)) << "the window was not painted";
        Xdotool({"mousemove", std::to_string(g->X + 100), std::to_string(g->Y + 80), "click", "1"});
        for (const std::string& button : c.Buttons) {
            Xdotool({"click", button});
            std::this_thread::sleep_for(100ms);
        }
        std::this_thread::sleep_for(300ms);
        Xdotool({"key", "Escape"});
        ASSERT_EQ(program->Wait(10s), std::optional<int>(0)) << "the program did not end on Escape";
        EXPECT_EQ(program->ReadAll(), c.Held) << "the box's positions at its end";
    }
}
