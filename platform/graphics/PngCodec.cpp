// PNG reading through libpng's row API, so that memory grows with the rows actually decoded,
// after a check that the compressed data can hold the rows the header names at all. Writing
// goes through the simplified API, which reports errors in png_image::message.
#include "PngCodec.h"

#include "BmpCodec.h"
#include "platform/core/SysUtils.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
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

// ---- The header and the size of the compressed data -----------------------------------------

// Deflate expands at most about 1032:1 (258 bytes from a code of 2 bits, at best).
constexpr std::uint64_t kMaxDeflateRatio = 1032;

std::uint32_t BigEndian32(const std::uint8_t* p)
{
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

struct THeader {
    std::uint32_t Width = 0, Height = 0;
    int BitsPerPixel = 0;
    bool Interlaced = false;
    std::uint64_t CompressedBytes = 0; // of every IDAT chunk present
};

// False when there is no readable IHDR first; libpng then says what is wrong.
bool ScanChunks(std::span<const std::uint8_t> bytes, THeader& h)
{
    std::size_t pos = 8;
    bool first = true;
    while (bytes.size() - pos >= 8) {
        std::uint32_t length = BigEndian32(&bytes[pos]);
        const std::uint8_t* type = &bytes[pos + 4];
        pos += 8;
        std::size_t present = std::min<std::size_t>(length, bytes.size() - pos);
        if (first) {
            if (std::memcmp(type, "IHDR", 4) != 0 || present < 13)
                return false;
            const std::uint8_t* d = &bytes[pos];
            h.Width = BigEndian32(d);
            h.Height = BigEndian32(d + 4);
            int channels = 0;
            switch (d[9]) {
            case 0: channels = 1; break; // grey
            case 2: channels = 3; break; // RGB
            case 3: channels = 1; break; // palette
            case 4: channels = 2; break; // grey and alpha
            case 6: channels = 4; break; // RGBA
            default: return false;
            }
            h.BitsPerPixel = channels * d[8];
            h.Interlaced = d[12] != 0;
            first = false;
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            h.CompressedBytes += present;
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            break;
        }
        if (bytes.size() - pos < std::size_t(length) + 4)
            break;
        pos += std::size_t(length) + 4; // data and CRC
    }
    return !first;
}

// Bytes of the filtered rows the compressed data must expand to: a filter byte and the pixels
// of each row, of each pass when interlaced.
std::uint64_t RawBytes(const THeader& h)
{
    auto rows = [&](std::uint64_t width, std::uint64_t height) { return width == 0 ? 0 : height * (1 + (width * std::uint64_t(h.BitsPerPixel) + 7) / 8); };
    if (!h.Interlaced)
        return rows(h.Width, h.Height);
    std::uint64_t total = 0;
    for (int pass = 0; pass < 7; ++pass)
        total += rows(PNG_PASS_COLS(std::uint64_t(h.Width), pass), PNG_PASS_ROWS(std::uint64_t(h.Height), pass));
    return total;
}

// ---- Decoding row by row ---------------------------------------------------------------------

struct TDecode {
    std::span<const std::uint8_t> Bytes;
    std::size_t Pos = 0;
    png_structp Png = nullptr;
    png_infop Info = nullptr;
    char Error[200] = "";
    int Width = 0, Height = 0;
    std::vector<std::uint8_t> Row;
    // Opaque 0xAARRGGBB: the rows decoded so far, or each pass's rows when interlaced.
    std::vector<std::uint32_t> Pixels;
    std::vector<std::vector<std::uint32_t>> Passes;
    ~TDecode() { png_destroy_read_struct(&Png, &Info, nullptr); }
};

void ReadBytes(png_structp png, png_bytep out, png_size_t count)
{
    auto* d = static_cast<TDecode*>(png_get_io_ptr(png));
    if (count > d->Bytes.size() - d->Pos)
        png_error(png, "the data ends early");
    std::memcpy(out, d->Bytes.data() + d->Pos, count);
    d->Pos += count;
}

[[noreturn]] void OnError(png_structp png, png_const_charp message)
{
    auto* d = static_cast<TDecode*>(png_get_error_ptr(png));
    std::snprintf(d->Error, sizeof d->Error, "%s", message);
    std::longjmp(png_jmpbuf(png), 1);
}

void OnWarning(png_structp, png_const_charp) { }

// RGBA row onto white, appended to `out`.
void AppendComposited(const std::uint8_t* p, int width, std::vector<std::uint32_t>& out)
{
    for (int x = 0; x < width; ++x, p += 4) {
        unsigned a = p[3];
        auto over = [a](unsigned c) { return (c * a + 255 * (255 - a) + 127) / 255; };
        out.push_back(0xFF000000u | (over(p[0]) << 16) | (over(p[1]) << 8) | over(p[2]));
    }
}

// Runs libpng; false with d.Error set when it fails. Everything that changes lives in `d`,
// outside this frame, so that libpng's longjmp back here leaves it well defined.
bool DecodeRows(TDecode& d)
{
    if (setjmp(png_jmpbuf(d.Png)))
        return false;
    png_read_info(d.Png, d.Info);
    d.Width = int(png_get_image_width(d.Png, d.Info));
    d.Height = int(png_get_image_height(d.Png, d.Info));
    // Every layout as 8-bit RGBA.
    png_set_expand(d.Png);
    png_set_scale_16(d.Png);
    png_set_gray_to_rgb(d.Png);
    png_set_add_alpha(d.Png, 0xFF, PNG_FILLER_AFTER);
    bool interlaced = png_get_interlace_type(d.Png, d.Info) != PNG_INTERLACE_NONE;
    png_read_update_info(d.Png, d.Info);
    d.Row.resize(std::size_t(d.Width) * 4);
    if (!interlaced) {
        for (int y = 0; y < d.Height; ++y) {
            png_read_row(d.Png, d.Row.data(), nullptr);
            AppendComposited(d.Row.data(), d.Width, d.Pixels);
        }
    } else {
        // Without libpng's interlace handling each pass comes as a small image of its own.
        for (int pass = 0; pass < 7; ++pass) {
            d.Passes.emplace_back();
            int cols = int(PNG_PASS_COLS(png_uint_32(d.Width), pass));
            int rows = cols == 0 ? 0 : int(PNG_PASS_ROWS(png_uint_32(d.Height), pass));
            for (int y = 0; y < rows; ++y) {
                png_read_row(d.Png, d.Row.data(), nullptr);
                AppendComposited(d.Row.data(), cols, d.Passes.back());
            }
        }
    }
    png_read_end(d.Png, nullptr);
    return true;
}

// The passes of an interlaced image put in their places.
std::vector<std::uint32_t> Deinterlace(const TDecode& d)
{
    std::vector<std::uint32_t> pixels(std::size_t(d.Width) * std::size_t(d.Height));
    for (int pass = 0; pass < 7; ++pass) {
        const std::vector<std::uint32_t>& p = d.Passes[std::size_t(pass)];
        std::size_t cols = PNG_PASS_COLS(png_uint_32(d.Width), pass);
        for (std::size_t i = 0; i < p.size(); ++i) {
            std::size_t x = PNG_COL_FROM_PASS_COL(i % cols, pass), y = PNG_ROW_FROM_PASS_ROW(i / cols, pass);
            pixels[y * std::size_t(d.Width) + x] = p[i];
        }
    }
    return pixels;
}

}

TSurface DecodePng(std::span<const std::uint8_t> bytes)
{
    static const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() < 8 || !std::equal(signature, signature + 8, bytes.begin()))
        throw EInvalidGraphic("Data is not a PNG image (no PNG signature)");
    THeader h;
    if (ScanChunks(bytes, h)) {
        long long width = h.Width, height = h.Height;
        if (width > kMaxBitmapSide || height > kMaxBitmapSide || width * height > kMaxBitmapPixels)
            throw EInvalidGraphic("PNG image size " + std::to_string(width) + " x " + std::to_string(height) + " is too large");
        std::uint64_t raw = RawBytes(h);
        std::uint64_t needed = (raw + kMaxDeflateRatio - 1) / kMaxDeflateRatio;
        if (h.CompressedBytes < needed)
            throw EInvalidGraphic("PNG image data too short: " + std::to_string(width) + " x " + std::to_string(height) + " pixels need at least "
                + std::to_string(needed) + " bytes of compressed data, and the file holds " + std::to_string(h.CompressedBytes));
    }

    TDecode d;
    d.Bytes = bytes;
    d.Pos = 8;
    d.Png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &d, OnError, OnWarning);
    if (!d.Png || !(d.Info = png_create_info_struct(d.Png)))
        throw EOutOfResources("Cannot read PNG image: out of memory");
    png_set_read_fn(d.Png, &d, ReadBytes);
    png_set_sig_bytes(d.Png, 8);
    png_set_user_limits(d.Png, kMaxBitmapSide, kMaxBitmapSide);
    if (!DecodeRows(d))
        throw EInvalidGraphic(std::string("Cannot read PNG image: ") + d.Error);
    std::vector<std::uint32_t> pixels = d.Passes.empty() ? std::move(d.Pixels) : Deinterlace(d);
    return TSurface(d.Width, d.Height, std::move(pixels));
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
