// The pictures as the form loaded them: size, saved depth, cell count, and the background in
// the bottom-left pixel of every cell, which the buttons leave out when they draw a cell.
#include "DemoFixture.h"

#include <functional>
#include <set>
#include <string>

namespace {

struct TPictureCase {
    std::string Name;
    std::function<const TBitmap*()> Picture;
    int Width;
    int Height;
    TPixelFormat Format;
    int Cells;
    std::function<int()> NumGlyphs;
    TColor Background;
};

TEST_F(DemoTest, PicturesHaveTheirSizeDepthCellsAndBackground)
{
    const TPictureCase cases[] = {
        {"arrow of the stock column", [] { return Form2->SpeedButton7->Glyph(); }, 16, 16, pf4bit, 1,
            [] { return Form2->SpeedButton7->NumGlyphs(); }, clSilver},
        {"arrow of the pack's column", [] { return Form2->WySpeedButton9->Glyph(); }, 16, 16, pf4bit, 1,
            [] { return Form2->WySpeedButton9->NumGlyphs(); }, clSilver},
        {"printer", [] { return Form2->WySpeedButton36->Glyph(); }, 32, 16, pf4bit, 2, [] { return Form2->WySpeedButton36->NumGlyphs(); },
            clFuchsia},
        {"globe", [] { return Form2->WySpeedButton31->Glyph(); }, 64, 16, pf24bit, 4, [] { return Form2->WySpeedButton31->NumGlyphs(); },
            RGB(212, 208, 200)},
        {"check", [] { return Form2->WyButton2->Glyph(); }, 36, 18, pf4bit, 2, [] { return Form2->WyButton2->NumGlyphs(); }, clOlive},
    };
    for (const TPictureCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TBitmap* b = c.Picture();
        ASSERT_EQ(b->Width(), c.Width);
        ASSERT_EQ(b->Height(), c.Height);
        EXPECT_EQ(b->PixelFormat(), c.Format);
        EXPECT_EQ(c.NumGlyphs(), c.Cells);
        const int cell = c.Width / c.Cells;
        for (int i = 0; i < c.Cells; ++i)
            EXPECT_EQ(PixelToColor(b->Surface().At(i * cell, c.Height - 1)), c.Background) << "cell " << i + 1;
        // A cell that is all background would draw nothing.
        for (int i = 0; i < c.Cells; ++i) {
            int drawn = 0;
            for (int y = 0; y < c.Height; ++y)
                for (int x = i * cell; x < (i + 1) * cell; ++x)
                    drawn += PixelToColor(b->Surface().At(x, y)) != c.Background;
            EXPECT_GT(drawn, 20) << "cell " << i + 1;
        }
    }
}

TEST_F(DemoTest, TheSkyIsAPaletteBitmapOfManySoftShades)
{
    TPicture* picture = Form2->Image2->Picture();
    ASSERT_NE(picture->Graphic(), nullptr);
    const TBitmap* sky = picture->Bitmap();
    EXPECT_EQ(sky->Width(), 96);
    EXPECT_EQ(sky->Height(), 96);
    EXPECT_EQ(sky->PixelFormat(), pf8bit);
    EXPECT_EQ(sky->Palette().size(), 256u);
    std::set<std::uint32_t> used;
    int steepest = 0;
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 96; ++x) {
            std::uint32_t p = sky->Surface().At(x, y);
            used.insert(p);
            // Blue dominates everywhere: sky-blue to pale cyan, never grey or white.
            TColor c = PixelToColor(p);
            EXPECT_GT(GetBValue(c), GetRValue(c));
            if (x > 0) {
                TColor left = PixelToColor(sky->Surface().At(x - 1, y));
                steepest = std::max(steepest, std::abs(int(GetRValue(c)) - int(GetRValue(left))));
            }
            if (HasFailure())
                return;
        }
    EXPECT_EQ(used.size(), 174u);
    // Blurred: neighbours differ by a few shades at most.
    EXPECT_LE(steepest, 12);
}

}
