// How the demonstration reaches the screen: through SDL's window surface with no 3D stack (no
// OpenGL library in the process, a single thread of its own), and on a high-density screen
// scaled by a whole number: at WY_SCALE=2 the window is twice the size, every pixel of the 1x
// picture a 2 x 2 square, and the pointer maps back to the program's pixels. A WY_SCALE that is
// no scale is one line on stderr and exit code 2.
#include "DesktopFixture.h"

#include <fstream>

namespace {

using namespace desktop;

constexpr int FormWidth = 632, FormHeight = 423;
// Client coordinates of the demonstration's form: the Introduction entry and, on its page,
// the first button's middle and the Close button's middle.
constexpr int EntryX = 60, IntroductionY = 127, FirstButtonX = 244, FirstButtonY = 74, CloseX = 554, CloseY = 389;

class WindowPresentTest : public DesktopTest {
protected:
    std::vector<std::pair<std::string, std::string>> MoreTools() const override { return {{"xmessage", "x11-utils"}}; }
    std::string ScreenSize() const override { return "1600x1200"; }

    void SetUp() override
    {
        DesktopTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        if (std::string(DEMO_PATH).empty())
            GTEST_SKIP() << "built without the demonstration";
        // The pointer rests away from every window, so that nothing is hot.
        Xdotool({"mousemove", "0", "0"});
    }
    // Another window takes the focus: the picture no longer changes with the blinking caret.
    void FocusAnotherWindow()
    {
        if (!Other) {
            Other = std::make_unique<TProcess>(std::vector<std::string>{FTools["xmessage"], "-geometry", "+0+0", "-title", "Other", "another window"},
                std::map<std::string, std::string>{{"DISPLAY", Server->Display()}}, false, true);
            auto other = WaitForWindow("Other");
            ASSERT_TRUE(other) << "xmessage did not open";
            OtherId = other->Id;
        }
        Xdotool({"windowfocus", "--sync", OtherId});
        ASSERT_TRUE(WaitForStill()) << "the screen does not keep still without the focus";
    }
    // The demonstration at a scale, once its window is painted.
    std::unique_ptr<TProcess> StartDemo(const std::string& scale, TGeometry& g)
    {
        auto demo = Start(DEMO_PATH, {{"WY_SCALE", scale}});
        auto found = WaitForWindow("Form2");
        EXPECT_TRUE(found) << "no window at WY_SCALE=" << scale;
        if (!found)
            return nullptr;
        g = *found;
        // The title panel's colour in the window's top right.
        EXPECT_TRUE(WaitForColour(g.X + g.Width - 10, g.Y + 10, RGB(0xD6, 0xD3, 0xDE))) << "not painted at WY_SCALE=" << scale;
        return demo;
    }
    static std::map<std::string, std::string> ProcStatus(pid_t pid)
    {
        std::map<std::string, std::string> values;
        std::ifstream status("/proc/" + std::to_string(pid) + "/status");
        for (std::string line; std::getline(status, line);)
            if (auto colon = line.find(':'); colon != std::string::npos)
                values[line.substr(0, colon)] = line.substr(colon + 1);
        return values;
    }

    std::unique_ptr<TProcess> Other;
    std::string OtherId;
};

}

TEST_F(WindowPresentTest, NoOpenGLAndOneThreadInTheRealWindow)
{
    TGeometry g;
    auto demo = StartDemo("1", g);
    ASSERT_TRUE(demo);
    std::ifstream maps("/proc/" + std::to_string(demo->Pid()) + "/maps");
    for (std::string line; std::getline(maps, line);)
        for (const char* library : {"libGL", "libEGL", "libLLVM", "_dri.so", "libgallium"})
            EXPECT_EQ(line.find(library), std::string::npos) << line;
    auto status = ProcStatus(demo->Pid());
    int threads = std::atoi(status["Threads"].c_str());
    long residentKb = std::atol(status["VmRSS"].c_str());
    RecordProperty("threads", threads);
    RecordProperty("resident_kb", int(residentKb));
    EXPECT_LT(threads, 5);
#if !defined(__SANITIZE_ADDRESS__)
    EXPECT_LT(residentKb, 40 * 1024) << "resident memory";
#endif
    demo->Terminate();
}

TEST_F(WindowPresentTest, Scale2DoublesEveryPixelAndMapsThePointerBack)
{
    TGeometry one;
    auto demo = StartDemo("1", one);
    ASSERT_TRUE(demo);
    ASSERT_EQ(one.Width, FormWidth);
    ASSERT_EQ(one.Height, FormHeight);
    FocusAnotherWindow();
    auto small = Screenshot();
    ASSERT_TRUE(small);
    demo->Terminate();

    TGeometry two;
    demo = StartDemo("2", two);
    ASSERT_TRUE(demo);
    EXPECT_EQ(two.Width, 2 * FormWidth);
    EXPECT_EQ(two.Height, 2 * FormHeight);
    EXPECT_EQ(two.X, (1600 - 2 * FormWidth) / 2) << "centred on the screen";
    FocusAnotherWindow();
    auto large = Screenshot();
    ASSERT_TRUE(large);
    SaveWindow(*large, two, "demo-scale-2");
    int differing = 0;
    for (int y = 0; y < 2 * FormHeight; ++y)
        for (int x = 0; x < 2 * FormWidth; ++x)
            differing += large->At(two.X + x, two.Y + y) != small->At(one.X + x / 2, one.Y + y / 2);
    EXPECT_EQ(differing, 0) << "pixels unlike the 1x picture doubled";

    // A click in screen pixels reaches the control under it in the program's pixels.
    // Close is clicked once the Introduction page shows its first button.
    const int left = two.X + 2 * (FirstButtonX - 20), top = two.Y + 2 * (FirstButtonY - 8);
    Xdotool({"mousemove", std::to_string(two.X + 2 * EntryX), std::to_string(two.Y + 2 * IntroductionY), "click", "1"});
    ASSERT_TRUE(WaitForSettled(Area(*large, left, top, 80, 32), left, top, 80, 32)) << "no Introduction page at twice the size";
    Xdotool({"mousemove", std::to_string(two.X + 2 * CloseX + 1), std::to_string(two.Y + 2 * CloseY + 1), "click", "1"});
    EXPECT_EQ(demo->Wait(5s), std::optional<int>(0)) << "the click on Close at twice the size";
}

TEST_F(WindowPresentTest, AScaleThatIsNoScaleIsOneLineAndCode2)
{
    for (const char* value : {"0", "4", "1.5", "two", " 2"}) {
        SCOPED_TRACE(value);
        auto demo = Start(DEMO_PATH, {{"WY_SCALE", value}}, {}, true);
        EXPECT_EQ(demo->Wait(10s), std::optional<int>(2));
        std::string errors = demo->ReadErrors();
        EXPECT_EQ(errors, "wydemo: WY_SCALE='" + std::string(value) + "' is not a scale; use 1, 2 or 3\n");
    }
}
