// The demonstration and the example dialog on a Wayland compositor through SDL's Wayland
// driver: the dialog maps floating at its fixed size with its first frame, page 0 exactly as
// the headless back-end draws it, clicks reach the navigation and Close, and the example's
// popup menu and a hint stand where they stand on X11, inside the owner's window.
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
