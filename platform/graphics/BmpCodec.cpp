// BMP/DIB reading and writing. Every size is worked out in 64-bit arithmetic and checked
// against the data before it is used, so a broken file can only end in EInvalidGraphic.
#include "BmpCodec.h"

#include "platform/core/SysUtils.h"

#include <bit>
#include <iterator>
#include <string>
#include <unordered_map>

namespace {

using Bytes = std::span<const std::uint8_t>;

constexpr std::uint32_t BI_RGB = 0;
constexpr std::uint32_t BI_BITFIELDS = 3;
constexpr std::uint64_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;

// These readers take the low byte first and do not check the range, so the caller must already
// have shown that the bytes are there.
std::uint16_t U16(Bytes b, std::size_t at) { return std::uint16_t(b[at] | (b[at + 1] << 8)); }
std::uint32_t U32(Bytes b, std::size_t at) { return std::uint32_t(b[at]) | (std::uint32_t(b[at + 1]) << 8) | (std::uint32_t(b[at + 2]) << 16) | (std::uint32_t(b[at + 3]) << 24); }
std::int32_t I32(Bytes b, std::size_t at) { return std::int32_t(U32(b, at)); }

[[noreturn]] void Fail(const std::string& message) { throw EInvalidGraphic(message); }

// Writes eight digits with leading zeros, so 0x7C00 appears as 0x00007C00.
std::string Hex(std::uint32_t v)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string s = "0x";
    for (int shift = 28; shift >= 0; shift -= 4)
        s += digits[(v >> shift) & 0xF];
    return s;
}

// Raises unless `count` bytes from `at` lie inside the data.
void Need(Bytes b, std::uint64_t at, std::uint64_t count, const char* what)
{
    // Comparing with what is left, instead of adding `at` and `count`, keeps a huge value from
    // wrapping round and passing.
    std::uint64_t left = at <= b.size() ? b.size() - at : 0;
    if (count > left)
        Fail(std::string(what) + " runs past the end of the data (needs " + std::to_string(count) + " bytes, " + std::to_string(left) + " left)");
}

const char* CompressionName(std::uint32_t c)
{
    switch (c) {
    case 1: return "RLE8";
    case 2: return "RLE4";
    case 3: return "BITFIELDS";
    case 4: return "JPEG";
    case 5: return "PNG";
    case 6: return "ALPHABITFIELDS";
    default: return "unknown";
    }
}

// Size 12 is read as a core header; the others share the field positions of the 40-byte header.
// DecodeBmp also uses this test to recognise data without a file header.
bool KnownHeaderSize(std::uint32_t size)
{
    return size == 12 || size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

// One colour channel of a BITFIELDS pixel, scaled to 8 bits.
struct TChannel {
    std::uint32_t Mask = 0;
    int Shift = 0;
    std::uint32_t Max = 1;
    int Bits = 0;

    // The mask must not be zero: its shift would be 32, which is undefined for a 32-bit value. Max
    // is the largest value the channel can hold, 31 for five bits.
    explicit TChannel(std::uint32_t mask)
        : Mask(mask)
        , Shift(std::countr_zero(mask))
        , Bits(std::popcount(mask))
    {
        Max = mask >> Shift;
    }
    std::uint32_t Extract(std::uint32_t v) const
    {
        // Channels of 8 bits or more keep their top 8 bits. Narrower ones are scaled with
        // rounding, so full intensity becomes 255: for five bits, 31 gives 255 and 16 gives (16 *
        // 255 + 15) / 31 = 132.
        std::uint32_t c = (v & Mask) >> Shift;
        if (Bits >= 8)
            return c >> (Bits - 8);
        return (c * 255 + Max / 2) / Max;
    }
};

bool ContiguousMask(std::uint32_t m)
{
    if (m == 0)
        return false;
    // With the trailing zeros gone, an unbroken run of ones has no bit in common with itself plus
    // one. 0x07E0 becomes 0x3F, and 0x3F & 0x40 is 0; 5 & 6 is 4, so a mask with a gap is refused.
    std::uint32_t x = m >> std::countr_zero(m);
    return (x & (x + 1)) == 0;
}

// Header fields common to the core and the information headers.
struct THeader {
    std::uint32_t Size = 0;
    std::int64_t Width = 0;
    std::int64_t Height = 0;
    int Planes = 1;
    int Bits = 0;
    std::uint32_t Compression = BI_RGB;
    std::uint32_t ColorsUsed = 0;
    // Red, green, blue; they stay zero at depths that do not use masks.
    std::uint32_t Masks[3] = {0, 0, 0};
};

// Decodes the body that starts at `at`. `pixelOffset` (0 = right after the palette) is the
// position of the pixel data in `data`, as a file header gives it.
TDibImage DecodeBody(Bytes data, std::uint64_t at, std::uint64_t pixelOffset)
{
    // `at` must not exceed the data size, or the subtractions in these messages and in the next
    // length check would wrap. Both callers keep to this with 0, or with 14 after checking for a
    // whole file header.
    if (data.size() < at + 4)
        Fail("Bitmap header is truncated (needs 4 bytes, " + std::to_string(data.size() - at) + " left)");
    THeader h;
    h.Size = U32(data, at);
    if (!KnownHeaderSize(h.Size))
        Fail("Unsupported bitmap header size " + std::to_string(h.Size));
    if (data.size() - at < h.Size)
        Fail("Bitmap header is truncated (needs " + std::to_string(h.Size) + " bytes, " + std::to_string(data.size() - at) + " left)");
    bool core = h.Size == 12;
    // Core headers hold unsigned 16-bit sizes and no compression or colour count, so the defaults
    // stand: uncompressed, with a full palette. Their rows therefore run bottom-up, as the height
    // cannot be negative.
    if (core) {
        h.Width = U16(data, at + 4);
        h.Height = U16(data, at + 6);
        h.Planes = U16(data, at + 8);
        h.Bits = U16(data, at + 10);
    } else {
        h.Width = I32(data, at + 4);
        h.Height = I32(data, at + 8);
        h.Planes = U16(data, at + 12);
        h.Bits = U16(data, at + 14);
        h.Compression = U32(data, at + 16);
        h.ColorsUsed = U32(data, at + 32);
    }

    if (h.Planes != 1)
        Fail("Unsupported number of bitmap planes " + std::to_string(h.Planes));
    int bits = h.Bits;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        Fail("Unsupported bits per pixel " + std::to_string(bits));
    if (core && bits == 16)
        Fail("Unsupported bits per pixel 16 in a core header");
    if (h.Compression != BI_RGB && h.Compression != BI_BITFIELDS)
        Fail("Unsupported bitmap compression " + std::to_string(h.Compression) + " (" + CompressionName(h.Compression) + ")");
    if (h.Compression == BI_BITFIELDS && bits != 16 && bits != 32)
        Fail("Bitmap compression 3 (BITFIELDS) needs 16 or 32 bits per pixel, not " + std::to_string(bits));

    if (h.Width < 0)
        Fail("Bitmap width " + std::to_string(h.Width) + " is negative");
    bool topDown = h.Height < 0;
    std::int64_t width = h.Width;
    // The height is held in 64 bits, so even the lowest 32-bit value can be negated without
    // overflow.
    std::int64_t height = topDown ? -h.Height : h.Height;
    if (width > kMaxBitmapSide || height > kMaxBitmapSide || width * height > kMaxBitmapPixels)
        Fail("Bitmap size " + std::to_string(width) + " x " + std::to_string(height) + " is too large");

    // Colour masks: inside the longer headers, or right after a 40-byte one.
    std::uint64_t palettePos = at + h.Size;
    if (h.Compression == BI_BITFIELDS) {
        // The masks start 40 bytes into the header area in both layouts. Longer headers contain
        // them, so the header length check has covered them; after a 40-byte header they are
        // separate data, which needs its own check and pushes the palette back by 12 bytes.
        std::uint64_t maskPos = at + 40;
        if (h.Size == kInfoHeaderSize) {
            Need(data, palettePos, 12, "Bitmap colour mask table");
            palettePos += 12;
        }
        for (int i = 0; i < 3; ++i)
            h.Masks[i] = U32(data, std::size_t(maskPos) + 4 * i);
    } else if (bits == 16) {
        // Without explicit masks a 16-bit pixel has five bits for each channel, and its top bit is
        // ignored.
        h.Masks[0] = 0x7C00;
        h.Masks[1] = 0x03E0;
        h.Masks[2] = 0x001F;
    } else if (bits == 32) {
        h.Masks[0] = 0x00FF0000;
        h.Masks[1] = 0x0000FF00;
        h.Masks[2] = 0x000000FF;
    }
    // Extract relies on unbroken, non-zero masks, and overlapping ones would let one bit feed two
    // channels. A 16-bit pixel also has nothing above bit 15 for a mask to select.
    if (bits >= 16 && bits != 24) {
        std::uint32_t r = h.Masks[0], g = h.Masks[1], b = h.Masks[2];
        bool ok = ContiguousMask(r) && ContiguousMask(g) && ContiguousMask(b) && (r & g) == 0 && (r & b) == 0 && (g & b) == 0;
        if (bits == 16 && ((r | g | b) >> 16) != 0)
            ok = false;
        if (!ok)
            Fail("Bitmap colour masks are invalid (red " + Hex(r) + ", green " + Hex(g) + ", blue " + Hex(b) + ")");
    }

    // Palette: 2^bits entries unless the header says fewer; above 8 bits only an optional table.
    std::uint64_t entrySize = core ? 3 : 4;
    std::uint64_t colors = h.ColorsUsed;
    if (bits <= 8) {
        // A count of 0 stands for the full table, so 4 bits per pixel means 16 entries. A smaller
        // count is kept, and a larger one is refused before anything is reserved.
        std::uint64_t most = 1ull << bits;
        if (colors == 0)
            colors = most;
        if (colors > most)
            Fail("Bitmap palette has " + std::to_string(colors) + " colours, more than " + std::to_string(bits) + " bits per pixel allow");
    }
    // Above 8 bits the table is not loaded, but its length still counts, because the pixels may
    // follow it. The product is formed in 64 bits, so a 32-bit count times 4 cannot overflow.
    std::uint64_t paletteBytes = colors * entrySize;
    Need(data, palettePos, paletteBytes, "Bitmap palette");
    TDibImage image;
    image.BitsPerPixel = bits;
    if (bits <= 8) {
        image.Palette.reserve(std::size_t(colors));
        for (std::uint64_t i = 0; i < colors; ++i) {
            std::size_t p = std::size_t(palettePos + i * entrySize);
            // Entries are stored as blue, green, red; the fourth byte of the longer form is
            // ignored.
            image.Palette.push_back(RGB(data[p + 2], data[p + 1], data[p]));
        }
    }

    std::uint64_t paletteEnd = palettePos + paletteBytes;
    // A gap between the palette and the pixels is accepted; an offset that points back into the
    // header or the palette is not.
    if (pixelOffset == 0)
        pixelOffset = paletteEnd;
    else if (pixelOffset < paletteEnd)
        Fail("Bitmap pixel data offset " + std::to_string(pixelOffset) + " overlaps the header or palette (they end at " + std::to_string(paletteEnd) + ")");
    // Rows are padded to whole 32-bit units: 5 pixels at 24 bits are 120 bits, (120 + 31) / 32 = 4
    // units, so 16 bytes instead of 15.
    std::uint64_t stride = (std::uint64_t(width) * std::uint64_t(bits) + 31) / 32 * 4;
    Need(data, pixelOffset, stride * std::uint64_t(height), "Bitmap pixel data");

    // The surface is made only after the data is known to hold every row, so a header with a false
    // size fails before this allocation.
    image.Pixels = TSurface(int(width), int(height));
    // Six green bits tell 5-6-5 from 5-5-5: mask 0x07E0 has six bits set, 0x03E0 has five.
    if (bits == 16)
        image.Rgb565 = std::popcount(h.Masks[1]) == 6;
    // The table has a slot for every possible byte, so a pixel whose index lies beyond a short
    // palette becomes opaque black instead of reading past the end.
    std::uint32_t lookup[256];
    for (int i = 0; i < 256; ++i)
        lookup[i] = std::size_t(i) < image.Palette.size() ? ColorToPixel(image.Palette[std::size_t(i)]) : 0xFF000000u;
    // At depths without masks the channels are not used, but they are still constructed, so 1
    // replaces the zero that TChannel cannot take.
    TChannel red(h.Masks[0] ? h.Masks[0] : 1), green(h.Masks[1] ? h.Masks[1] : 1), blue(h.Masks[2] ? h.Masks[2] : 1);

    for (std::int64_t y = 0; y < height; ++y) {
        // Rows are stored bottom-up unless the height was negative: with 10 rows, surface row 0
        // comes from file row 9.
        std::int64_t fileRow = topDown ? y : height - 1 - y;
        const std::uint8_t* src = data.data() + std::size_t(pixelOffset + std::uint64_t(fileRow) * stride);
        std::uint32_t* dst = image.Pixels.Row(int(y));
        for (std::int64_t x = 0; x < width; ++x) {
            switch (bits) {
            case 1:
                // The leftmost pixel is the highest bit: x = 10 reads byte 1, shifted right by 5.
                dst[x] = lookup[(src[x >> 3] >> (7 - (x & 7))) & 1];
                break;
            case 4:
                // Even columns lie in the high half of the byte, odd ones in the low half.
                dst[x] = lookup[(src[x >> 1] >> ((x & 1) ? 0 : 4)) & 0xF];
                break;
            case 8:
                dst[x] = lookup[src[x]];
                break;
            case 16: {
                std::uint32_t v = std::uint32_t(src[2 * x] | (src[2 * x + 1] << 8));
                dst[x] = 0xFF000000u | (red.Extract(v) << 16) | (green.Extract(v) << 8) | blue.Extract(v);
                break;
            }
            case 24: {
                const std::uint8_t* p = src + 3 * x;
                dst[x] = 0xFF000000u | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[1]) << 8) | p[0];
                break;
            }
            default: {
                const std::uint8_t* p = src + 4 * x;
                std::uint32_t v = std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
                // The result is made opaque whatever the file holds, and bits outside the three
                // masks are dropped.
                dst[x] = 0xFF000000u | (red.Extract(v) << 16) | (green.Extract(v) << 8) | blue.Extract(v);
                break;
            }
            }
        }
    }
    return image;
}

// Maps surface pixels to palette indices: the first entry of exactly that colour, else the nearest.
class TPaletteMapper {
public:
    explicit TPaletteMapper(const std::vector<TColor>& palette)
        : FPalette(palette)
    {
        // emplace leaves an existing key alone, so the lowest index wins when a colour occurs
        // twice. Indices are bytes, which suits palettes of up to 256 entries.
        for (std::size_t i = 0; i < palette.size(); ++i)
            FCache.emplace(ColorToPixel(palette[i]) & 0xFFFFFFu, std::uint8_t(i));
    }

    std::uint8_t Index(std::uint32_t pixel)
    {
        // The top byte is dropped first, so pixels that differ only there share an index. Runs of
        // one colour stop at the last-pixel test, and a nearest match is cached, so the palette is
        // searched once for each distinct colour.
        pixel &= 0xFFFFFFu;
        if (pixel == FLastPixel)
            return FLastIndex;
        auto it = FCache.find(pixel);
        std::uint8_t index = it != FCache.end() ? it->second : Nearest(pixel);
        if (it == FCache.end())
            FCache.emplace(pixel, index);
        FLastPixel = pixel;
        FLastIndex = index;
        return index;
    }

private:
    // Compares squared RGB distances, and the strict test keeps the earlier entry on a tie. With
    // black and white, gray 128 is 3 * 128 * 128 = 49152 from black and 3 * 127 * 127 = 48387 from
    // white, so it becomes white.
    std::uint8_t Nearest(std::uint32_t pixel) const
    {
        int r = int((pixel >> 16) & 0xFF), g = int((pixel >> 8) & 0xFF), b = int(pixel & 0xFF);
        std::size_t best = 0;
        int bestDistance = 0x7FFFFFFF;
        for (std::size_t i = 0; i < FPalette.size(); ++i) {
            int dr = GetRValue(FPalette[i]) - r, dg = GetGValue(FPalette[i]) - g, db = GetBValue(FPalette[i]) - b;
            int d = dr * dr + dg * dg + db * db;
            if (d < bestDistance) {
                bestDistance = d;
                best = i;
            }
        }
        return std::uint8_t(best);
    }

    // Held by reference: the palette must outlive the mapper and stay unchanged while it is in
    // use.
    const std::vector<TColor>& FPalette;
    std::unordered_map<std::uint32_t, std::uint8_t> FCache;
    std::uint32_t FLastPixel = 0xFFFFFFFFu; // never a masked pixel
    std::uint8_t FLastIndex = 0;
};

void Put16(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    out.push_back(std::uint8_t(v));
    out.push_back(std::uint8_t(v >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

}

TDibImage DecodeBmp(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') {
        if (bytes.size() < kFileHeaderSize)
            Fail("Bitmap file header is truncated (needs 14 bytes, " + std::to_string(bytes.size()) + " present)");
        std::uint32_t offBits = U32(bytes, 10);
        // The stored offset counts from the start of the file, which is why the whole span is
        // passed on with the header position, not a span cut after the file header.
        return DecodeBody(bytes, kFileHeaderSize, offBits);
    }
    // Data of fewer than four bytes passes this test and gets the truncation message from
    // DecodeBody.
    if (bytes.size() >= 4 && !KnownHeaderSize(U32(bytes, 0)))
        Fail("Data is not a bitmap (no 'BM' signature and no known header size)");
    return DecodeBody(bytes, 0, 0);
}

TDibImage DecodeDib(std::span<const std::uint8_t> dib)
{
    // Read as a header size, these two bytes would make the low half 0x4D42, which no known size
    // has, so no valid DIB is turned away.
    if (dib.size() >= 2 && dib[0] == 'B' && dib[1] == 'M')
        Fail("Bitmap data is a whole bitmap file (it starts with 'BM'), where a DIB without the file header belongs");
    return DecodeBody(dib, 0, 0);
}

std::vector<std::uint8_t> EncodeDib(const TSurface& pixels, int bitsPerPixel, const std::vector<TColor>& palette)
{
    int bits = bitsPerPixel;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32)
        Fail("Cannot write a bitmap at " + std::to_string(bits) + " bits per pixel");
    std::vector<TColor> colors;
    if (bits <= 8) {
        colors = palette;
        // A palette that is empty or too long for the depth is replaced by the standard one; a
        // shorter palette is kept as it is.
        if (colors.empty() || colors.size() > (std::size_t(1) << bits))
            colors = StandardPalette(bits);
    }
    int width = pixels.Width(), height = pixels.Height();
    std::size_t stride = (std::size_t(width) * std::size_t(bits) + 31) / 32 * 4;
    std::size_t imageSize = stride * std::size_t(height);

    std::vector<std::uint8_t> out;
    out.reserve(kInfoHeaderSize + colors.size() * 4 + imageSize);
    Put32(out, kInfoHeaderSize);
    Put32(out, std::uint32_t(width));
    // A positive height declares bottom-up rows, which the pixel loop has to match.
    Put32(out, std::uint32_t(height));
    Put16(out, 1);
    Put16(out, std::uint32_t(bits));
    Put32(out, BI_RGB);
    Put32(out, std::uint32_t(imageSize));
    Put32(out, 0); // resolution
    Put32(out, 0);
    // A full table is written as 0 and a shorter one by its count. EncodeBmp reads this field back
    // to find the pixel offset.
    Put32(out, colors.size() == (std::size_t(1) << bits) ? 0 : std::uint32_t(colors.size()));
    Put32(out, 0); // important colours: all
    for (TColor c : colors) {
        out.push_back(std::uint8_t(GetBValue(c)));
        out.push_back(std::uint8_t(GetGValue(c)));
        out.push_back(std::uint8_t(GetRValue(c)));
        out.push_back(0);
    }

    std::size_t rowsStart = out.size();
    // The zero fill is needed: the 1-bit and 4-bit cases only OR their bits in, and the padding at
    // the end of each row is not written again.
    out.resize(rowsStart + imageSize, 0);
    TPaletteMapper mapper(colors);
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* src = pixels.Row(y);
        std::uint8_t* dst = out.data() + rowsStart + std::size_t(height - 1 - y) * stride;
        for (int x = 0; x < width; ++x) {
            std::uint32_t p = src[x];
            switch (bits) {
            case 1:
                dst[x >> 3] |= std::uint8_t((mapper.Index(p) & 1) << (7 - (x & 7)));
                break;
            case 4:
                dst[x >> 1] |= std::uint8_t((mapper.Index(p) & 0xF) << ((x & 1) ? 0 : 4));
                break;
            case 8:
                dst[x] = mapper.Index(p);
                break;
            case 24:
                // Surface pixels hold blue in the lowest byte, so writing from the low end gives
                // the blue, green, red order of the format.
                dst[3 * x] = std::uint8_t(p);
                dst[3 * x + 1] = std::uint8_t(p >> 8);
                dst[3 * x + 2] = std::uint8_t(p >> 16);
                break;
            default:
                dst[4 * x] = std::uint8_t(p);
                dst[4 * x + 1] = std::uint8_t(p >> 8);
                dst[4 * x + 2] = std::uint8_t(p >> 16);
                dst[4 * x + 3] = 0;
                break;
            }
        }
    }
    return out;
}

std::vector<std::uint8_t> EncodeBmp(const TSurface& pixels, int bitsPerPixel, const std::vector<TColor>& palette)
{
    std::vector<std::uint8_t> dib = EncodeDib(pixels, bitsPerPixel, palette);
    // EncodeDib has already refused unsupported depths, so the shift is in range. A zero count at
    // 8 bits gives 4 << 8 = 1024 palette bytes, and the pixels start at 14 + 40 + 1024 = 1078.
    std::uint32_t paletteBytes = U32(dib, 32) ? U32(dib, 32) * 4 : (bitsPerPixel <= 8 ? (4u << bitsPerPixel) : 0);
    std::vector<std::uint8_t> out;
    out.reserve(kFileHeaderSize + dib.size());
    out.push_back('B');
    out.push_back('M');
    Put32(out, std::uint32_t(kFileHeaderSize + dib.size()));
    Put32(out, 0); // reserved
    Put32(out, std::uint32_t(kFileHeaderSize + kInfoHeaderSize + paletteBytes));
    out.insert(out.end(), dib.begin(), dib.end());
    return out;
}

void SnapToPalette(TSurface& pixels, const std::vector<TColor>& palette)
{
    // With no palette the pixels stay as they are; beyond this point even index 0 must name an
    // entry.
    if (palette.empty() || pixels.Empty())
        return;
    TPaletteMapper mapper(palette);
    for (int y = 0; y < pixels.Height(); ++y) {
        std::uint32_t* row = pixels.Row(y);
        for (int x = 0; x < pixels.Width(); ++x)
            row[x] = ColorToPixel(palette[mapper.Index(row[x])]);
    }
}

std::vector<TColor> StandardPalette(int bitsPerPixel)
{
    static const TColor classic[16] = {clBlack, clMaroon, clGreen, clOlive, clNavy, clPurple, clTeal, clGray,
        clSilver, clRed, clLime, clYellow, clBlue, clFuchsia, clAqua, clWhite};
    switch (bitsPerPixel) {
    case 1:
        return {clBlack, clWhite};
    case 4:
        return {std::begin(classic), std::end(classic)};
    case 8: {
        // The 16 classic colours, a 6 x 6 x 6 colour cube and 24 grays between black and white.
        std::vector<TColor> p(std::begin(classic), std::end(classic));
        // Six levels in steps of 51 run from 0 to 255. The cube repeats some classic colours, such
        // as black, and the mapper then picks the earlier entry.
        for (int r = 0; r < 6; ++r)
            for (int g = 0; g < 6; ++g)
                for (int b = 0; b < 6; ++b)
                    p.push_back(RGB(r * 51, g * 51, b * 51));
        // The grays run from 8 to 238 and complete the table: 16 + 216 + 24 = 256.
        for (int i = 0; i < 24; ++i)
            p.push_back(RGB(8 + 10 * i, 8 + 10 * i, 8 + 10 * i));
        return p;
    }
    default:
        return {};
    }
}
