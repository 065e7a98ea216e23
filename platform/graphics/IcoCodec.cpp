/*
 * Turns the bytes of an icon or cursor file into a list of 32-bit pictures, and one surface into
 * an icon file with a single picture. Decoding checks the header and the directory, then each
 * entry's place in the file, and hands the data to the PNG decoder or to DecodeIconDib, depending
 * on its signature. One bad picture raises EInvalidGraphic for the whole file. The little-endian
 * readers check no bounds, so their callers must test the size first. In both directions the top
 * byte of a pixel is its alpha, and a stored bitmap gives twice its height because a one-bit mask
 * follows the colours.
 */
#include "IcoCodec.h"

#include "BmpCodec.h"
#include "PngCodec.h"
#include "platform/core/SysUtils.h"

#include <algorithm>
#include <string>

namespace {

std::uint32_t Read16(std::span<const std::uint8_t> b, std::size_t at)
{
    return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8;
}

std::uint32_t Read32(std::span<const std::uint8_t> b, std::size_t at)
{
    return Read16(b, at) | Read16(b, at + 2) << 16;
}

void Put16(std::vector<std::uint8_t>& b, std::uint32_t v)
{
    b.push_back(std::uint8_t(v));
    b.push_back(std::uint8_t(v >> 8));
}

void Put32(std::vector<std::uint8_t>& b, std::uint32_t v)
{
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}

bool IsPng(std::span<const std::uint8_t> bytes)
{
    static const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The size test comes first, as std::equal would otherwise read past the end of a short
    // picture.
    return bytes.size() >= 8 && std::equal(signature, signature + 8, bytes.begin());
}

// A 32-bit picture keeps its own alpha; the others are transparent where the mask is set.
// Both lie bottom-up, each row padded to four bytes.
TIcoImage DecodeIconDib(std::span<const std::uint8_t> dib, int index)
{
    const std::string which = "picture " + std::to_string(index + 1);
    // With 40 bytes present, the header fields read at fixed offsets below, the last at 32, lie
    // inside the data.
    if (dib.size() < 40 || Read32(dib, 0) < 40)
        throw EInvalidGraphic("ICO " + which + ": the bitmap header is cut short");
    const auto width = std::int32_t(Read32(dib, 4));
    // Colour rows and mask rows together: a picture 32 high has 64 here. Odd, zero and negative
    // values are refused.
    const auto doubled = std::int32_t(Read32(dib, 8));
    const int bits = int(Read16(dib, 14));
    if (width <= 0 || width > 1024 || doubled <= 0 || doubled % 2 != 0 || doubled / 2 > 1024)
        throw EInvalidGraphic("ICO " + which + ": a size of " + std::to_string(width) + " x " + std::to_string(doubled) + "/2 is not an icon's");
    const int height = doubled / 2;
    // The colours alone: the same body with the height of the picture, the mask left behind.
    std::vector<std::uint8_t> colours(dib.begin(), dib.end());
    // DecodeDib would otherwise take the mask for further rows of the picture. The height is at
    // most 1024, so two bytes hold it and the upper two become 0.
    colours[8] = std::uint8_t(height);
    colours[9] = std::uint8_t(height >> 8);
    colours[10] = colours[11] = 0;
    TIcoImage image;
    image.BitsPerPixel = bits;
    if (bits == 32) {
        // Read directly and not through DecodeDib, so that the fourth byte of each pixel arrives
        // as alpha. The mask is not looked at.
        const std::size_t header = Read32(dib, 0);
        const std::size_t stride = std::size_t(width) * 4;
        if (dib.size() < header + stride * std::size_t(height))
            throw EInvalidGraphic("ICO " + which + ": the pixels are cut short");
        image.Pixels = TSurface(width, height, 0);
        for (int y = 0; y < height; ++y) {
            // The first stored row is the lowest: for a height of 32, y = 0 reads stored row 31.
            const std::uint8_t* row = dib.data() + header + stride * std::size_t(height - 1 - y);
            for (int x = 0; x < width; ++x) {
                const std::uint8_t* p = row + 4 * x;
                image.Pixels.At(x, y) = std::uint32_t(p[3]) << 24 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[1]) << 8 | p[0];
            }
        }
        return image;
    }
    TDibImage decoded = DecodeDib(colours);
    image.Pixels = std::move(decoded.Pixels);
    // The mask follows the colours: header, palette and rows of the colours' size.
    const std::size_t header = Read32(dib, 0);
    // A colour count of 0 means the full palette: at 4 bits 16 entries of four bytes, 64 bytes in
    // all. Above 8 bits no palette is counted.
    std::size_t paletteSize = bits <= 8 ? (Read32(dib, 32) ? Read32(dib, 32) : (1u << bits)) * 4 : 0;
    // Rows are rounded up to whole 32-bit words: 16 pixels at 4 bits take 8 bytes, and their mask
    // row takes 4.
    const std::size_t colourStride = (std::size_t(width) * std::size_t(bits) + 31) / 32 * 4;
    const std::size_t maskStride = (std::size_t(width) + 31) / 32 * 4;
    const std::size_t maskAt = header + paletteSize + colourStride * std::size_t(height);
    // The first test keeps the unsigned subtraction in the second from wrapping round.
    if (maskAt > dib.size() || dib.size() - maskAt < maskStride * std::size_t(height))
        return image; // no mask stored: opaque
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = dib.data() + maskAt + maskStride * std::size_t(height - 1 - y);
        // The leftmost pixel is the highest bit: x = 10 is tested with 0x20 in byte 1. A set bit
        // clears the alpha and leaves the colour.
        for (int x = 0; x < width; ++x)
            if (row[x / 8] & (0x80 >> (x % 8)))
                image.Pixels.At(x, y) &= 0x00FFFFFFu;
    }
    return image;
}

}

std::vector<TIcoImage> DecodeIco(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() < 6)
        throw EInvalidGraphic("ICO file cut short: " + std::to_string(bytes.size()) + " bytes, the header alone takes 6");
    if (Read16(bytes, 0) != 0 || (Read16(bytes, 2) != 1 && Read16(bytes, 2) != 2))
        throw EInvalidGraphic("not an ICO file (its header does not start with 0, then 1 for an icon or 2 for a cursor)");
    const std::size_t count = Read16(bytes, 4);
    if (count == 0)
        throw EInvalidGraphic("the ICO file holds no picture");
    if (bytes.size() < 6 + 16 * count)
        throw EInvalidGraphic("the ICO file's directory of " + std::to_string(count) + " pictures is cut short");
    std::vector<TIcoImage> images;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t entry = 6 + 16 * i;
        const std::size_t size = Read32(bytes, entry + 8), offset = Read32(bytes, entry + 12);
        // `offset` is tested first, so the subtraction cannot wrap; adding the two values instead
        // could overflow where std::size_t has 32 bits.
        if (offset > bytes.size() || size > bytes.size() - offset || size == 0)
            throw EInvalidGraphic("ICO picture " + std::to_string(i + 1) + " lies outside the file (" + std::to_string(size) + " bytes at "
                + std::to_string(offset) + " of " + std::to_string(bytes.size()) + ")");
        std::span<const std::uint8_t> data = bytes.subspan(offset, size);
        if (IsPng(data)) {
            // A PNG picture is reported as 32 bits whatever depth it was stored at.
            images.push_back({DecodePng(data), 32});
            continue;
        }
        images.push_back(DecodeIconDib(data, int(i)));
    }
    return images;
}

std::vector<std::uint8_t> EncodeIco(const TSurface& pixels)
{
    const int w = pixels.Width(), h = pixels.Height();
    if (w <= 0 || h <= 0 || w > 256 || h > 256)
        throw EInvalidGraphic("an icon is 1 to 256 pixels a side, not " + std::to_string(w) + " x " + std::to_string(h));
    const std::size_t maskStride = (std::size_t(w) + 31) / 32 * 4;
    // The header, four bytes per pixel and the mask: 16 x 16 gives 40 + 1024 + 64 = 1128.
    const std::size_t body = 40 + std::size_t(w) * std::size_t(h) * 4 + maskStride * std::size_t(h);
    std::vector<std::uint8_t> out;
    Put16(out, 0);
    Put16(out, 1);
    Put16(out, 1);
    // A side of 256 does not fit into the byte, and the format writes it as 0.
    out.push_back(std::uint8_t(w == 256 ? 0 : w));
    out.push_back(std::uint8_t(h == 256 ? 0 : h));
    out.push_back(0);
    out.push_back(0);
    Put16(out, 1);
    Put16(out, 32);
    Put32(out, std::uint32_t(body));
    // The picture starts right behind the file header of 6 bytes and the one directory entry of
    // 16.
    Put32(out, 22);
    Put32(out, 40);
    Put32(out, std::uint32_t(w));
    Put32(out, std::uint32_t(2 * h));
    Put16(out, 1);
    Put16(out, 32);
    // The fields so far take 16 bytes; these six zeros fill the header up to the 40 it announces.
    for (int i = 0; i < 6; ++i)
        Put32(out, 0);
    for (int y = h - 1; y >= 0; --y)
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = pixels.At(x, y);
            out.push_back(std::uint8_t(p));
            out.push_back(std::uint8_t(p >> 8));
            out.push_back(std::uint8_t(p >> 16));
            out.push_back(std::uint8_t(p >> 24));
        }
    // The mask repeats the alpha for readers that go by the mask. Its bit is set just where alpha
    // is 0, so a faint pixel with alpha 1 counts as covered. Padding bits stay 0.
    for (int y = h - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(maskStride, 0);
        for (int x = 0; x < w; ++x)
            if ((pixels.At(x, y) >> 24) == 0)
                row[std::size_t(x / 8)] |= std::uint8_t(0x80 >> (x % 8));
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}
