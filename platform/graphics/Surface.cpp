#include "Surface.h"

#include "platform/core/SysUtils.h"

#include <algorithm>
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

TSurface::TSurface(int width, int height, std::uint32_t fill)
{
    CheckSize(width, height);
    FWidth = width;
    FHeight = height;
    FPixels.assign(std::size_t(width) * std::size_t(height), fill);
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
    std::fill(FPixels.begin(), FPixels.end(), pixel);
}
