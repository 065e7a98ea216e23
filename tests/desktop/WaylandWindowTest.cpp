// The demonstration and the example dialog on a Wayland compositor through SDL's Wayland
// driver: the dialog maps floating at its fixed size with its first frame, page 0 exactly as
// the headless back-end draws it, clicks reach the navigation and Close, and the example's
// popup menu and a hint stand where they stand on X11 relative to the window, also past its
// edge.
#include "WaylandFixture.h"

#include "tests/support/Golden.h"

namespace {

using namespace desktop;

constexpr int FormWidth = 632, FormHeight = 423;
// Client coordinates of the demonstration's form: the Introduction entry and, on its page,
// the Close button's middle.
constexpr int EntryX = 60, IntroductionY = 127, CloseX = 554, CloseY = 389;

class WaylandWindowTest : public WaylandTest {
protected:
    void SetUp() override
    {
        WaylandTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        if (std::string(DEMO_PATH).empty())
            GTEST_SKIP() << "built without the demonstration";
    }

    // The screen's area of a window, as a bitmap.
    static TBitmap Crop(const TBitmap& shot, const TWaylandWindow& w)
    {
        TBitmap b(w.Width, w.Height);
        for (int y = 0; y < w.Height; ++y)
            for (int x = 0; x < w.Width; ++x)
                b.Surface().At(x, y) = shot.Surface().At(w.X + x, w.Y + y);
        return b;
    }
};

}

TEST_F(WaylandWindowTest, TheDialogFloatsAtItsSizeShowingPage0AsTheHeadlessScreenDrawsIt)
{
    auto start = std::chrono::steady_clock::now();
    auto demo = Start(DEMO_PATH);
    auto w = WaitForWindow("Form2");
    ASSERT_TRUE(w) << "no window: " << Log("programs.log");
    RecordProperty("mapped_ms", int(std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count()));
    EXPECT_TRUE(w->Floating) << "a dialog of fixed size floats";
    EXPECT_EQ(w->Width, FormWidth);
    EXPECT_EQ(w->Height, FormHeight);

    TBitmap expected;
    expected.LoadFromPngBytes(Golden::ReadBytes(Golden::GoldenDir() / "demo_whymade.png"));
    // The memo's caret blinks: one of the screenshots shows it off, as the golden does.
    int differing = -1;
    TBitmap window;
    WaitFor([&] {
        auto shot = Screenshot();
        if (!shot)
            return false;
        window = Crop(*shot, *w);
        Golden::DiffImage(window.Surface(), expected.Surface(), differing);
        return differing == 0;
    });
    if (differing != 0) {
        std::filesystem::create_directories(WY_TEST_OUTPUT_DIR);
        window.SaveToPngFile(std::string(WY_TEST_OUTPUT_DIR) + "/wayland-page-0.png");
    }
    EXPECT_EQ(differing, 0) << "pixels unlike the headless page 0 (saved as wayland-page-0.png)";
    EXPECT_FALSE(demo->Wait(0ms)) << "the demonstration ended";
}

namespace {

bool SameColour(std::uint32_t pixel, TColor colour)
{
    return (pixel & 0xFFFFFF) == (ColorToPixel(ColorToRGB(colour)) & 0xFFFFFF);
}

// The bounding box of the pixels of a window's area that differ between two screenshots,
// outside `skip` (window coordinates); empty when none does.
TRect ChangedOutside(const TBitmap& before, const TBitmap& after, const TWaylandWindow& w, const TRect& skip)
{
    TRect box{w.Width, w.Height, -1, -1};
    for (int y = 0; y < w.Height; ++y)
        for (int x = 0; x < w.Width; ++x)
            if (!skip.Contains({x, y}) && before.Surface().At(w.X + x, w.Y + y) != after.Surface().At(w.X + x, w.Y + y))
                box = {std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x + 1), std::max(box.Bottom, y + 1)};
    return box.Right < 0 ? TRect{} : box;
}

}

TEST_F(WaylandWindowTest, AClickOnANavigationEntryThenOneOnCloseEndsTheProgram)
{
    if (!HasPointer())
        GTEST_SKIP() << "no pointer device for the compositor (built without the Wayland client library)";
    auto demo = Start(DEMO_PATH);
    auto w = WaitForWindow("Form2");
    ASSERT_TRUE(w) << "no window: " << Log("programs.log");
    auto before = Screenshot();
    ASSERT_TRUE(before);
    Click(w->X + EntryX, w->Y + IntroductionY);
    // The Introduction page replaces the page's text and columns.
    ASSERT_TRUE(WaitFor([&] {
        auto now = Screenshot();
        return now && !ChangedOutside(*before, *now, *w, Bounds(0, 0, 120, FormHeight)).IsEmpty();
    }, 5s)) << "the page did not switch";
    Click(w->X + CloseX, w->Y + CloseY);
    EXPECT_EQ(demo->Wait(5s), std::optional<int>(0)) << "the click on Close";
}

TEST_F(WaylandWindowTest, TheExamplesPopupMenuDropsAtItsButtonsCornerPastTheDialogsEdge)
{
    if (!HasPointer())
        GTEST_SKIP() << "no pointer device for the compositor (built without the Wayland client library)";
    Start(HELLO_DIALOG_PATH);
    auto w = WaitForWindow("Hello");
    ASSERT_TRUE(w) << "no window: " << Log("programs.log");
    EXPECT_TRUE(w->Floating);
    EXPECT_EQ(w->Width, 330);
    EXPECT_EQ(w->Height, 150);
    std::optional<TBitmap> before, after;
    ASSERT_TRUE(WaitFor([&] { return (before = Screenshot()) && SameColour(before->Surface().At(w->X + 5, w->Y + 5), clBtnFace); })) << "not painted";
    // The "More" button (244, 56, 70 x 25) drops its menu at its bottom-left corner, as on X11.
    const TRect button = Bounds(244, 56, 70, 25);
    Click(w->X + button.Left + 35, w->Y + button.Top + 12);
    TRect menu;
    ASSERT_TRUE(WaitFor([&] { return (after = Screenshot()) && !(menu = ChangedOutside(*before, *after, *w, button)).IsEmpty(); }, 5s)) << "no menu";
    // The menu's items come once it is painted whole: wait for the picture to settle (the same
    // place changed in three shots in a row).
    int same = 0;
    ASSERT_TRUE(WaitFor(
        [&] {
            if (!(after = Screenshot()))
                return false;
            TRect now = ChangedOutside(*before, *after, *w, button);
            same = now == menu ? same + 1 : 0;
            menu = now;
            return same == 2;
        },
        5s))
        << "the menu did not settle";
    EXPECT_EQ(menu.Left, button.Left);
    EXPECT_EQ(menu.Top, button.Bottom);
    // Wider than the room right of the button: the menu stands out past the dialog's edge.
    EXPECT_EQ(menu.Right, w->Width) << "cut at the edge";
    EXPECT_FALSE(SameColour(after->Surface().At(w->X + w->Width + 5, w->Y + menu.Top + 10), TColor(0x404040))) << "the menu past the edge";
    EXPECT_GT(menu.Width(), 40);
    EXPECT_GT(menu.Height(), 30) << "two items at least";
    // The dialog with its menu, to look at.
    std::filesystem::create_directories(WY_TEST_OUTPUT_DIR);
    TWaylandWindow around{w->X - 20, w->Y - 20, w->Width + 80, w->Height + 40};
    Crop(*after, around).SaveToPngFile(std::string(WY_TEST_OUTPUT_DIR) + "/wayland-popup.png");

    // A click on the first item closes the menu and runs the item.
    Click(w->X + menu.Left + 20, w->Y + menu.Top + 10);
    MoveTo(RestX, RestY);
    std::optional<TBitmap> closed;
    EXPECT_TRUE(WaitFor([&] {
        return (closed = Screenshot()) && ChangedOutside(*before, *closed, *w, Bounds(0, 0, 330, button.Top)).IsEmpty();
    }, 5s)) << "the menu is still open";
}

TEST_F(WaylandWindowTest, AHintShowsBelowThePointerAsOnX11)
{
    if (!HasPointer())
        GTEST_SKIP() << "no pointer device for the compositor (built without the Wayland client library)";
    Start(HINT_DEMO_PATH);
    auto w = WaitForWindow("Form2");
    ASSERT_TRUE(w) << "no window: " << Log("programs.log");
    // The second navigation entry, 36 pixels down, has a hint.
    const int x = w->X + EntryX, y = w->Y + 36;
    MoveTo(x - 5, y - 5);
    MoveTo(x, y);
    std::optional<TBitmap> shot;
    TRect hint;
    ASSERT_TRUE(WaitFor([&] {
        if (!(shot = Screenshot()))
            return false;
        hint = {shot->Width(), shot->Height(), -1, -1};
        for (int py = y; py < std::min(shot->Height(), y + 60); ++py)
            for (int px = std::max(0, x - 10); px < std::min(shot->Width(), x + 300); ++px)
                if (SameColour(shot->Surface().At(px, py), clInfoBk))
                    hint = {std::min(hint.Left, px), std::min(hint.Top, py), std::max(hint.Right, px + 1), std::max(hint.Bottom, py + 1)};
        return hint.Right >= 0;
    }, 5s)) << "no hint below the pointer";
    // Just below the pointer, in a black frame, as on X11.
    EXPECT_GE(hint.Top, y + 15);
    EXPECT_LE(hint.Top, y + 25);
    EXPECT_GE(hint.Left, x);
    EXPECT_LE(hint.Left, x + 2);
    EXPECT_TRUE(SameColour(shot->Surface().At(hint.Left - 1, hint.Top - 1), clBlack));
    EXPECT_TRUE(SameColour(shot->Surface().At(hint.Right, hint.Bottom), clBlack));
}

namespace {

// The same compositor with an output of scale 2: unless WY_SCALE says otherwise, the window
// takes the output's factor, each of its pixels 2 x 2 of the screen's.
class WaylandScaleTest : public WaylandWindowTest {
protected:
    int OutputScale() const override { return 2; }
};

}

TEST_F(WaylandScaleTest, UnsetTheScaleIsTheOutputsFactor)
{
    Start(DEMO_PATH);
    auto w = WaitForWindow("Form2");
    ASSERT_TRUE(w) << "no window: " << Log("programs.log");
    EXPECT_EQ(w->Width, FormWidth) << "in layout pixels";
    EXPECT_EQ(w->Height, FormHeight);
    TBitmap expected;
    expected.LoadFromPngBytes(Golden::ReadBytes(Golden::GoldenDir() / "demo_whymade.png"));
    int differing = -1;
    WaitFor([&] {
        auto shot = Screenshot();
        if (!shot || shot->Width() != 2 * LayoutWidth)
            return false;
        differing = 0;
        for (int y = 0; y < 2 * FormHeight; ++y)
            for (int x = 0; x < 2 * FormWidth; ++x)
                differing += shot->Surface().At(2 * w->X + x, 2 * w->Y + y) != expected.Surface().At(x / 2, y / 2);
        return differing == 0;
    });
    EXPECT_EQ(differing, 0) << "screen pixels unlike page 0 doubled";
}
