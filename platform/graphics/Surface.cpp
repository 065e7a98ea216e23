#include "Surface.h"

#include "platform/core/SysUtils.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// Refuse sizes that cannot be real pictures rather than allocate without bound.
constexpr long long kMaxPixels = 1LL << 28;

void CheckSize(int width, int height)
{
    if (width < 0 || height < 0 || (long long)width * height > kMaxPixels)
        throw EOutOfResources("Surface size " + std::to_string(width) + " x " + std::to_string(height) + " is out of range");
}

}

namespace {

// Eight pixels a store: one unaligned store at each end (they may overlap the middle), and
// aligned stores between them, four a step. 32-byte stores where the processor has them,
// otherwise pairs of 16-byte ones; the plain loop at -O2 stays one pixel a store.
#if defined(__GNUC__) && defined(__x86_64__) && !defined(__SANITIZE_ADDRESS__)
__attribute__((target_clones("avx2", "default")))
#endif
void FillWide(std::uint32_t* p, std::size_t n, std::uint32_t pixel)
{
    using TEight = std::uint32_t __attribute__((vector_size(32), may_alias));
    const TEight v = {pixel, pixel, pixel, pixel, pixel, pixel, pixel, pixel};
    if (n < 8) {
        for (std::size_t i = 0; i < n; ++i)
            p[i] = pixel;
        return;
    }
    std::uint32_t* const end = p + n;
    std::memcpy(p, &v, sizeof v);
    std::memcpy(end - 8, &v, sizeof v);
    // With n >= 8 the first boundary after p is never past the last one before end.
    auto* wide = reinterpret_cast<TEight*>((reinterpret_cast<std::uintptr_t>(p) + 32) & ~std::uintptr_t(31));
    auto* const last = reinterpret_cast<TEight*>(reinterpret_cast<std::uintptr_t>(end) & ~std::uintptr_t(31));
    std::ptrdiff_t blocks = last - wide;
    for (; blocks >= 4; blocks -= 4, wide += 4) {
        wide[0] = v;
        wide[1] = v;
        wide[2] = v;
        wide[3] = v;
    }
    for (; blocks > 0; --blocks)
        *wide++ = v;
}

}

void FillPixelsWide(std::uint32_t* p, std::size_t n, std::uint32_t pixel)
{
    FillWide(p, n, pixel);
}

// A select rather than a branch (picture cells mix both kinds of pixel at random), eight pixels
// a step so that the compiler makes vector code of it.
void CopyPixelsExcept(std::uint32_t* __restrict dst, const std::uint32_t* __restrict src, std::size_t n, std::uint32_t key)
{
    key &= 0x00FFFFFFu;
    const auto pick = [key](std::uint32_t s, std::uint32_t d) { return (s & 0x00FFFFFFu) != key ? s : d; };
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8)
        for (std::size_t k = 0; k < 8; ++k)
            dst[i + k] = pick(src[i + k], dst[i + k]);
    for (; i < n; ++i)
        dst[i] = pick(src[i], dst[i]);
}

TSurface::TSurface(int width, int height, std::uint32_t fill)
{
    CheckSize(width, height);
    FWidth = width;
    FHeight = height;
    FPixels.assign(std::size_t(width) * std::size_t(height), fill);
}

TSurface::TSurface(int width, int height, std::vector<std::uint32_t> pixels)
{
    CheckSize(width, height);
    if (pixels.size() != std::size_t(width) * std::size_t(height))
        throw EInvalidGraphic("Surface of " + std::to_string(width) + " x " + std::to_string(height) + " given " + std::to_string(pixels.size()) + " pixels");
    FWidth = width;
    FHeight = height;
    FPixels = std::move(pixels);
}

void TSurface::Resize(int width, int height, std::uint32_t fill)
{
    CheckSize(width, height);
    if (width == FWidth && height == FHeight)
        return;
    std::vector<std::uint32_t> pixels(std::size_t(width) * std::size_t(height), fill);
    int w = std::min(width, FWidth);
    int h = std::min(height, FHeight);
    for (int y = 0; y < h; ++y)
        std::copy_n(Row(y), w, pixels.data() + std::size_t(y) * std::size_t(width));
    FPixels = std::move(pixels);
    FWidth = width;
    FHeight = height;
}

void TSurface::Fill(std::uint32_t pixel)
{
    FillPixels(FPixels.data(), FPixels.size(), pixel);
}
