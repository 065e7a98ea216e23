// TSurface: a 32-bit pixel buffer (0xAARRGGBB, top row first) that canvases draw into.
#pragma once

#include "platform/core/Types.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Sets the n pixels from p on to `pixel`. Short spans (a line's pixel, an outline's run) stay
// inline; longer ones go to the wide-store loop.
void FillPixelsWide(std::uint32_t* p, std::size_t n, std::uint32_t pixel);
inline void FillPixels(std::uint32_t* p, std::size_t n, std::uint32_t pixel)
{
    if (n >= 16) {
        FillPixelsWide(p, n, pixel);
        return;
    }
    for (std::size_t i = 0; i < n; ++i)
        p[i] = pixel;
}

// Copies n pixels from src to dst (which do not overlap), leaving out those whose RGB equals
// `key`'s (alpha ignored).
void CopyPixelsExcept(std::uint32_t* dst, const std::uint32_t* src, std::size_t n, std::uint32_t key);

class TSurface {
public:
    TSurface() = default;
    TSurface(int width, int height, std::uint32_t fill = 0xFFFFFFFFu);
    // Takes the pixels, top row first; there must be width * height of them.
    TSurface(int width, int height, std::vector<std::uint32_t> pixels);

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    TRect Bounds() const { return {0, 0, FWidth, FHeight}; }
    bool Empty() const { return FWidth <= 0 || FHeight <= 0; }

    // Resizes, keeping the existing pixels at the top-left; new pixels take `fill`.
    void Resize(int width, int height, std::uint32_t fill = 0xFFFFFFFFu);
    void Fill(std::uint32_t pixel);

    std::uint32_t* Row(int y) { return FPixels.data() + std::size_t(y) * std::size_t(FWidth); }
    const std::uint32_t* Row(int y) const { return FPixels.data() + std::size_t(y) * std::size_t(FWidth); }
    std::uint32_t& At(int x, int y) { return Row(y)[x]; }
    std::uint32_t At(int x, int y) const { return Row(y)[x]; }
    std::uint32_t* Data() { return FPixels.data(); }
    const std::uint32_t* Data() const { return FPixels.data(); }

    // The colour depth reported for this surface by GetDeviceCaps(BITSPIXEL). Pixels stay 32-bit.
    int BitsPerPixel() const { return FBitsPerPixel; }
    void SetBitsPerPixel(int bits) { FBitsPerPixel = bits; }

    friend bool operator==(const TSurface& a, const TSurface& b) { return a.FWidth == b.FWidth && a.FHeight == b.FHeight && a.FPixels == b.FPixels; }

private:
    int FWidth = 0;
    int FHeight = 0;
    int FBitsPerPixel = 32;
    std::vector<std::uint32_t> FPixels;
};
