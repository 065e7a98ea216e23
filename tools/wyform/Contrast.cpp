// Contrast: luminance ratios and the measurement of a caption against its face.
#include "Contrast.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

double Luminance(TColor color)
{
    const TColor rgb = ColorToRGB(color);
    const auto channel = [](int v) {
        const double c = v / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(GetRValue(rgb)) + 0.7152 * channel(GetGValue(rgb)) + 0.0722 * channel(GetBValue(rgb));
}

}

double ContrastRatio(TColor a, TColor b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::string HexColor(TColor color)
{
    const TColor rgb = ColorToRGB(color);
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
    return buf;
}

std::optional<TCaptionContrast> MeasureCaption(const TBitmap& black, const TBitmap& white, const TBitmap& without, TColor caption)
{
    const TSurface& a = black.Surface();
    const TSurface& w1 = white.Surface();
    const TSurface& b = without.Surface();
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
    c.Face = RGB(int((r + n / 2) / n), int((g + n / 2) / n), int((bl + n / 2) / n));
    c.Ratio = ContrastRatio(c.Caption, c.Face);
    return c;
}
