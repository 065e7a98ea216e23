// sample_window in a real window: under a virtual X display, the desktop back-end opens the
// dialog centred, paints it, and a click on Close (or Enter) ends the program with code 0.
//
// The picture is taken with `xwd -root` and read here rather than dumped by the program:
// what the X server shows is what the back-end really presented (conversion into the window
// surface, partial updates), while the program's own frame is what the headless tests read
// already.
#include "DesktopFixture.h"

namespace {

using namespace desktop;

class SampleWindowTest : public DesktopTest {
protected:
    void SetUp() override
    {
        DesktopTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Sample = Start(SAMPLE_WINDOW_PATH);
    }

    std::unique_ptr<TProcess> Sample;
};

// Where tools/sample_window.cpp places its Close and About buttons (client coordinates).
constexpr int CloseLeft = 273, AboutLeft = 192, ButtonTop = 143;

}

TEST_F(SampleWindowTest, OpensCentredPaintsAndEndsWithCode0WhenCloseIsClicked)
{
    auto g = WaitForWindow("Sample window");
    ASSERT_TRUE(g) << "no window named 'Sample window' appeared";
    EXPECT_EQ(g->Width, 360);
    EXPECT_EQ(g->Height, 180);
    EXPECT_EQ(g->X, (800 - 360) / 2) << "poScreenCenter";
    EXPECT_EQ(g->Y, (600 - 180) / 2);
    auto shot = WaitForPaint(*g);
    ASSERT_TRUE(shot) << "the window was not painted";
    SaveWindow(*shot, *g, "sample-window");
    // The Default button wears a black frame, the other one a white top-left edge; the label's
    // text is dark on the face.
    EXPECT_EQ(shot->At(g->X + CloseLeft, g->Y + ButtonTop), clBlack);
    EXPECT_EQ(shot->At(g->X + AboutLeft, g->Y + ButtonTop), clWhite);
    int dark = 0;
    for (int x = 12; x < 200; ++x)
        for (int y = 12; y < 25; ++y)
            dark += GetRValue(shot->At(g->X + x, g->Y + y)) < 100;
    EXPECT_GT(dark, 50) << "the label's text";

    std::string x = std::to_string(g->X + CloseLeft + 37), y = std::to_string(g->Y + ButtonTop + 12);
    Xdotool({"mousemove", x, y, "click", "1"});
    EXPECT_EQ(Sample->Wait(10s), std::optional<int>(0));
}

TEST_F(SampleWindowTest, EnterOnTheFocusedCloseButtonEndsItToo)
{
    auto g = WaitForWindow("Sample window");
    ASSERT_TRUE(g);
    ASSERT_TRUE(WaitForPaint(*g));
    Xdotool({"key", "Return"});
    EXPECT_EQ(Sample->Wait(10s), std::optional<int>(0));
}

namespace {

// The demonstration's form with hints on its second and third navigation entries.
class HintDemoTest : public DesktopTest {
protected:
    void SetUp() override
    {
        DesktopTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Demo = Start(HINT_DEMO_PATH);
    }
    std::optional<TScreenshot> Shot() { return Screenshot(); }
    // The info-background area below a screen point, once it shows (within `timeout`).
    std::optional<TGeometry> WaitForHint(int x, int y, std::chrono::milliseconds timeout, std::optional<TScreenshot>* shot = nullptr)
    {
        for (auto end = std::chrono::steady_clock::now() + timeout; std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(50ms)) {
            auto s = Shot();
            if (!s)
                continue;
            int left = s->Width, top = s->Height, right = -1, bottom = -1;
            for (int py = y; py < std::min(s->Height, y + 60); ++py)
                for (int px = std::max(0, x - 10); px < std::min(s->Width, x + 300); ++px)
                    if (s->At(px, py) == ColorToRGB(clInfoBk)) {
                        left = std::min(left, px);
                        top = std::min(top, py);
                        right = std::max(right, px);
                        bottom = std::max(bottom, py);
                    }
            // A hint reaching into the searched band from above is an earlier one, still there
            // on a busy machine: wait for the one that begins below the pointer.
            if (right < 0 || top == y)
                continue;
            if (shot)
                *shot = s;
            return TGeometry{"", left, top, right - left + 1, bottom - top + 1};
        }
        return std::nullopt;
    }

    std::unique_ptr<TProcess> Demo;
};

// The navigation column's entries are 23 pixels high from the top of its panel, inside a
// two-pixel edge: the second is at 25..48 in the window, the third at 48..71.
constexpr int EntryX = 60, SecondEntryY = 36, ThirdEntryY = 59;

}

TEST_F(HintDemoTest, AHintShowsBelowThePointerRestingOnANavigationEntry)
{
    auto g = WaitForWindow("Form2");
    ASSERT_TRUE(g) << "no window named 'Form2' appeared";
    int x = g->X + EntryX, y = g->Y + SecondEntryY;
    Xdotool({"mousemove", std::to_string(x), std::to_string(y)});
    std::optional<TScreenshot> shot;
    auto hint = WaitForHint(x, y, 5s, &shot);
    ASSERT_TRUE(hint) << "no hint appeared below the pointer";
    // Just below the pointer, in a black frame, with dark text on the pale yellow.
    EXPECT_GE(hint->Y, y + 15);
    EXPECT_LE(hint->Y, y + 25);
    EXPECT_EQ(shot->At(hint->X - 1, hint->Y - 1), clBlack);
    EXPECT_EQ(shot->At(hint->X + hint->Width, hint->Y + hint->Height), clBlack);
    int dark = 0;
    for (int py = hint->Y; py < hint->Y + hint->Height; ++py)
        for (int px = hint->X; px < hint->X + hint->Width; ++px)
            dark += GetRValue(shot->At(px, py)) < 100;
    EXPECT_GT(dark, 20) << "the text";
    // The window and the hint, to look at.
    int w = std::min(shot->Width - g->X, g->Width), h = std::min(shot->Height - g->Y, g->Height);
    TBitmap b(w, h);
    for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px)
            b.Surface().At(px, py) = ColorToPixel(shot->At(g->X + px, g->Y + py));
    std::filesystem::create_directories(WY_TEST_OUTPUT_DIR);
    b.SaveToPngFile(std::string(WY_TEST_OUTPUT_DIR) + "/hint-window.png");

    // On to the next entry, which has a hint too: it shows there, without a pause.
    int y3 = g->Y + ThirdEntryY;
    Xdotool({"mousemove", std::to_string(x), std::to_string(y3)});
    std::optional<TScreenshot> nextShot;
    auto next = WaitForHint(x, y3 + 10, 2s, &nextShot);
    ASSERT_TRUE(next) << "the next entry's hint";
    EXPECT_GE(next->Y, y3 + 15);
    // The entry under the pointer stays hot (its hot-track colour) while its hint shows.
    EXPECT_EQ(nextShot->At(g->X + EntryX + 40, g->Y + ThirdEntryY - 6), RGB(0xAD, 0xB2, 0xC9));
    // A press hides it.
    Xdotool({"mousedown", "1"});
    Xdotool({"mouseup", "1"});
    std::optional<TScreenshot> after;
    for (auto end = std::chrono::steady_clock::now() + 5s; std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(50ms))
        if ((after = Shot()) && after->At(next->X + 2, next->Y + 2) != ColorToRGB(clInfoBk))
            break;
    ASSERT_TRUE(after);
    EXPECT_NE(after->At(next->X + 2, next->Y + 2), ColorToRGB(clInfoBk)) << "still showing after a click";
    Demo->Terminate();
}
