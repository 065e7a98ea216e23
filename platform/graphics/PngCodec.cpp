// PNG through libpng's simplified API, which handles every colour type, bit depth and
// interlacing and reports errors in png_image::message instead of longjmp-ing through our code.
#include "PngCodec.h"

#include "BmpCodec.h"
#include "platform/core/SysUtils.h"

#include <png.h>

#include <algorithm>
#include <string>

namespace {

// Frees libpng's state on every way out; freeing twice is harmless.
struct TPngImage {
    png_image Image{};
    TPngImage() { Image.version = PNG_IMAGE_VERSION; }
    ~TPngImage() { png_image_free(&Image); }
    TPngImage(const TPngImage&) = delete;
    TPngImage& operator=(const TPngImage&) = delete;
};

[[noreturn]] void Fail(const std::string& what, const png_image& image)
{
    throw EInvalidGraphic(what + ": " + image.message);
}

}

TSurface DecodePng(std::span<const std::uint8_t> bytes)
{
    static const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() < 8 || !std::equal(signature, signature + 8, bytes.begin()))
        throw EInvalidGraphic("Data is not a PNG image (no PNG signature)");
    TPngImage png;
    if (!png_image_begin_read_from_memory(&png.Image, bytes.data(), bytes.size()))
        Fail("Cannot read PNG image", png.Image);
    long long width = png.Image.width, height = png.Image.height;
    if (width > kMaxBitmapSide || height > kMaxBitmapSide || width * height > kMaxBitmapPixels)
        throw EInvalidGraphic("PNG image size " + std::to_string(width) + " x " + std::to_string(height) + " is too large");
    png.Image.format = PNG_FORMAT_RGB;
    // With no background colour libpng composites onto what the buffer holds: white.
    std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(png.Image), 0xFF);
    if (!png_image_finish_read(&png.Image, nullptr, rgb.data(), 0, nullptr))
        Fail("Cannot read PNG image", png.Image);

    TSurface surface(static_cast<int>(width), static_cast<int>(height));
    const std::uint8_t* p = rgb.data();
    for (int y = 0; y < surface.Height(); ++y) {
        std::uint32_t* row = surface.Row(y);
        for (int x = 0; x < surface.Width(); ++x, p += 3)
            row[x] = 0xFF000000u | (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2];
    }
    return surface;
}

std::vector<std::uint8_t> EncodePng(const TSurface& pixels)
{
    if (pixels.Empty())
        throw EInvalidGraphic("Cannot save an empty bitmap as PNG");
    std::vector<std::uint8_t> rgb(std::size_t(pixels.Width()) * std::size_t(pixels.Height()) * 3);
    std::uint8_t* p = rgb.data();
    for (int y = 0; y < pixels.Height(); ++y) {
        const std::uint32_t* row = pixels.Row(y);
        for (int x = 0; x < pixels.Width(); ++x, p += 3) {
            p[0] = std::uint8_t(row[x] >> 16);
            p[1] = std::uint8_t(row[x] >> 8);
            p[2] = std::uint8_t(row[x]);
        }
    }
    TPngImage png;
    png.Image.width = png_uint_32(pixels.Width());
    png.Image.height = png_uint_32(pixels.Height());
    png.Image.format = PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    if (!png_image_write_get_memory_size(png.Image, size, 0, rgb.data(), 0, nullptr))
        Fail("Cannot write PNG image", png.Image);
    std::vector<std::uint8_t> out(size);
    if (!png_image_write_to_memory(&png.Image, out.data(), &size, 0, rgb.data(), 0, nullptr))
        Fail("Cannot write PNG image", png.Image);
    out.resize(size);
    return out;
}
