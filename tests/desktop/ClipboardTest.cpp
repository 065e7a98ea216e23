// The clipboard's line breaks: LF on the desktop's clipboards, CR LF in the platform's text. The
// conversion both ways, and two lines of the demonstration's memo copied in a real window as
// another X client (xclip) reads them.
#include "DesktopFixture.h"

#if WY_HAVE_SDL2
#include "platform/backends/sdl2/Sdl2Backend.h"

TEST(ClipboardLineBreaks, CrLfGoesOutAsLfAndEveryBreakComesInAsCrLf)
{
    struct TCase {
        std::string Platform, Desktop;
    };
    const TCase out[] = {
        {"one\r\ntwo", "one\ntwo"},
        {"one\r\n\r\ntwo\r\n", "one\n\ntwo\n"},
        {"alone\rcr\nlf", "alone\rcr\nlf"},
        {"\r\r\n", "\r\n"},
        {"", ""},
    };
    for (const TCase& c : out)
        EXPECT_EQ(TSdl2Backend::DesktopLineBreaks(c.Platform), c.Desktop) << c.Platform;
    const TCase in[] = {
        {"one\r\ntwo", "one\ntwo"},
        {"one\r\ntwo", "one\r\ntwo"},
        {"one\r\ntwo", "one\rtwo"},
        {"a\r\n\r\nb\r\n\r\n", "a\n\rb\r\r\n"},
        {"\r\n\r\n", "\n\n"},
        {"no break", "no break"},
    };
    for (const TCase& c : in)
        EXPECT_EQ(TSdl2Backend::PlatformLineBreaks(c.Desktop), c.Platform) << c.Desktop;
}
#endif

namespace {

using namespace desktop;

// Client coordinates of the demonstration's form: the Introduction entry and a point in the
// memo on that page.
constexpr int EntryX = 60, IntroductionY = 127;
constexpr int MemoX = 200, MemoY = 140;

class ClipboardTest : public DesktopTest {
protected:
    std::vector<std::pair<std::string, std::string>> MoreTools() const override { return {{"xclip", "xclip"}}; }
    std::string ScreenSize() const override { return "1024x768"; }
};

}

TEST_F(ClipboardTest, TwoLinesOfTheMemoReachTheXClipboardWithLf)
{
    if (std::string(DEMO_PATH).empty())
        GTEST_SKIP() << "built without the demonstration";
    auto demo = Start(DEMO_PATH);
    auto g = WaitForWindow("Form2");
    ASSERT_TRUE(g) << "the demonstration did not open";
    ASSERT_TRUE(WaitForColour(g->X + 400, g->Y + 25, RGB(0xD6, 0xD3, 0xDE))) << "the window was not painted";
    auto at = [&](int x, int y) { return std::vector<std::string>{"mousemove", std::to_string(g->X + x), std::to_string(g->Y + y), "click", "1"}; };
    // The memo is clicked once the Introduction page shows where it stands.
    auto before = Screenshot();
    ASSERT_TRUE(before);
    const int memoLeft = g->X + MemoX - 20, memoTop = g->Y + MemoY - 10;
    Xdotool(at(EntryX, IntroductionY));
    ASSERT_TRUE(WaitForChange(Area(*before, memoLeft, memoTop, 40, 20), memoLeft, memoTop, 40, 20)) << "no Introduction page";
    Xdotool(at(MemoX, MemoY));
    Xdotool({"key", "ctrl+a", "key", "ctrl+c"});
    const std::string expected = "TWyButton offers nearly the same properties as TWySpeedButton, but it is a\n"
                                 "real button: it takes the focus and can be clicked from the keyboard as well.";
    std::string text;
    for (auto end = std::chrono::steady_clock::now() + 5s; text != expected && std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(100ms))
        text = Tool("xclip", {"-o", "-selection", "clipboard"});
    EXPECT_EQ(text, expected);
    demo->Terminate();
}
