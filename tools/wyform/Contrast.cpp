// Contrast: luminance ratios and the measurement of a caption against its face.
#include "Contrast.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

// Finds the caption's pixels by comparison, averages what lies under them channel by channel, and
// takes the ratio of the caption's colour to that mean.
std::optional<TCaptionContrast> MeasureCaption(const TBitmap& black, const TBitmap& white, const TBitmap& without, TColor caption)
{
    const TSurface& a = black.Surface();
    const TSurface& w1 = white.Surface();
    const TSurface& b = without.Surface();
    // The smallest of the three sizes bounds the loop, so no picture is read beyond its edge.
    const int w = std::min({a.Width(), w1.Width(), b.Width()}), h = std::min({a.Height(), w1.Height(), b.Height()});
    // Surface pixels are 0xAARRGGBB.
    long long r = 0, g = 0, bl = 0, n = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (a.At(x, y) == w1.At(x, y))
                continue;
            const std::uint32_t p = b.At(x, y);
            r += (p >> 16) & 0xFF;
            g += (p >> 8) & 0xFF;
            bl += p & 0xFF;
            ++n;
        }
    if (n == 0)
        return std::nullopt;
    TCaptionContrast c;
    c.Caption = ColorToRGB(caption);
    // Adding n / 2 rounds the mean to the nearest value: a sum of 5 over 2 pixels gives (5 + 1) /
    // 2 = 3.
    c.Face = RGB(int((r + n / 2) / n), int((g + n / 2) / n), int((bl + n / 2) / n));
    c.Ratio = ContrastRatio(c.Caption, c.Face);
    return c;
}
