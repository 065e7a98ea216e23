// The desktop back-end's scale without a display: the factor a screen's density gives, and
// screen pixels to the program's, left of and above the window too (under the capture).
#include <gtest/gtest.h>

#if WY_HAVE_SDL2
#include "platform/backends/sdl2/WindowScale.h"

TEST(WindowScale, FactorFromTheScreensDensity)
{
    struct TCase {
        float Dpi;
        int Width, Height;
        int Scale;
    };
    const TCase cases[] = {
        {0, 1920, 1080, 1},     // unknown
        {96, 1920, 1080, 1},
        {144, 2880, 1620, 1},   // 1.5: not a whole number yet
        {168, 3360, 1890, 2},
        {192, 3840, 2160, 2},
        {288, 5760, 3240, 3},
        {480, 7680, 4320, 3},   // at most 3
        {192, 1366, 768, 1},    // 2 would leave 683 x 384
        {288, 2560, 1600, 2},   // 3 would leave 853 x 533
    };
    for (const TCase& c : cases)
        EXPECT_EQ(ScaleForScreen(c.Dpi, c.Width, c.Height), c.Scale) << c.Dpi << " dpi, " << c.Width << " x " << c.Height;
}

TEST(WindowScale, ScreenPixelsToTheProgramsRoundTowardsTheCoveringPixel)
{
    const int cases[][3] = {{0, 2, 0}, {1, 2, 0}, {2, 2, 1}, {-1, 2, -1}, {-2, 2, -1}, {-3, 2, -2}, {5, 3, 1}, {-4, 3, -2}, {7, 1, 7}, {-7, 1, -7}};
    for (auto [screen, scale, program] : cases)
        EXPECT_EQ(ToProgramPixels(screen, scale), program) << screen << " at " << scale;
    EXPECT_EQ(ToProgramLength(1264, 2), 632);
    EXPECT_EQ(ToProgramLength(1265, 2), 633) << "a last, partly shown pixel counts";
}
#else
TEST(WindowScale, NeedsSdl2)
{
    GTEST_SKIP() << "built without SDL2";
}
#endif
