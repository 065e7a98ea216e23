// Bitmaps and pictures: BMP/DIB reading and writing at every depth, broken files, PNG,
// transparency, resizing, Assign, TPicture and bitmap resources.
#include "platform/core/CodePage.h"
#include "platform/graphics/BmpCodec.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Resources.h"
#include "platform/core/SysUtils.h"

#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes the low byte first, as BMP fields need, and drops bits above 15: 0x1234 becomes 34 12.
void Put16(Bytes& b, std::uint32_t v)
{
    b.push_back(std::uint8_t(v));
    b.push_back(std::uint8_t(v >> 8));
}

// Low half first, so the whole value is little-endian. A negative size cast to unsigned keeps its
// two's complement form: -2 is written as FE FF FF FF, which is how Header stores a top-down
// height.
void Put32(Bytes& b, std::uint32_t v)
{
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}

// Joins the parts in the order given, so a call reads like the file layout: headers, palette, gap,
// pixel rows.
Bytes Cat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The common header fields; `size` beyond 40 pads with zeros (V4/V5 headers), and `masks`
// go where a header of that size keeps them.
Bytes Header(std::int32_t width, std::int32_t height, int bits, std::uint32_t compression = 0, std::uint32_t used = 0, std::uint32_t size = 40,
    std::vector<std::uint32_t> masks = {})
{
    Bytes b;
    // The 12-byte core header has 16-bit sizes and no fields for compression or colours used, so
    // those arguments have no effect here.
    if (size == 12) {
        Put32(b, 12);
        Put16(b, std::uint32_t(width));
        Put16(b, std::uint32_t(height));
        Put16(b, 1);
        Put16(b, std::uint32_t(bits));
        return b;
    }
    Put32(b, size);
    Put32(b, std::uint32_t(width));
    Put32(b, std::uint32_t(height));
    Put16(b, 1);
    Put16(b, std::uint32_t(bits));
    Put32(b, compression);
    // A zero image size is allowed for uncompressed data, so a reader of these headers has to work
    // out the row length from width and depth.
    for (int i = 0; i < 3; ++i)
        Put32(b, 0); // image size, resolution
    Put32(b, used);
    Put32(b, 0);
    for (std::uint32_t m : masks)
        Put32(b, m); // inside a longer header, or the table after a 40-byte one
    // Taking the larger of the two sizes keeps masks that follow a 40-byte header: 40 + 12 = 52
    // bytes stay 52 instead of being cut to 40. With size 108 the masks sit at offsets 40 to 51
    // and zeros fill the rest.
    b.resize(std::max<std::size_t>(b.size(), size), 0);
    return b;
}

// Palette entries in file order: blue, green, red and a zero byte. clRed becomes 00 00 FF 00.
Bytes Quads(std::initializer_list<TColor> colors)
{
    Bytes b;
    for (TColor c : colors) {
        b.push_back(std::uint8_t(GetBValue(c)));
        b.push_back(std::uint8_t(GetGValue(c)));
        b.push_back(std::uint8_t(GetRValue(c)));
        b.push_back(0);
    }
    return b;
}

// The size field covers these 14 bytes plus the body, while `pixelOffset` is counted from the
// start of the file. A pixel offset for a 40-byte header with two colours is therefore 14 + 40 + 8
// = 62.
Bytes FileHeader(std::size_t bodySize, std::uint32_t pixelOffset)
{
    Bytes b = {'B', 'M'};
    Put32(b, std::uint32_t(14 + bodySize));
    Put32(b, 0);
    Put32(b, pixelOffset);
    return b;
}

// WYARROW as described: 5 x 3 at 4 bits, standard palette, one padded 4-byte row each, bottom row first.
Bytes ArrowDib()
{
    Bytes b;
    Put32(b, 40);
    Put32(b, 5);
    Put32(b, 3);
    Put16(b, 1);
    Put16(b, 4);
    Put32(b, 0);  // BI_RGB
    // Three rows of 4 bytes. The round-trip tests compare SaveToDIB with this array byte for byte,
    // so the field has to hold the number that the writer puts there.
    Put32(b, 12); // image size
    Put32(b, 0);
    Put32(b, 0);
    Put32(b, 0);
    Put32(b, 0);
    Bytes palette = Quads({clBlack, clMaroon, clGreen, clOlive, clNavy, clPurple, clTeal, clGray, clSilver, clRed, clLime, clYellow, clBlue,
        clFuchsia, clAqua, clWhite});
    // Two pixels a byte, high nibble first. The bottom row FF 0F F0 00 reads as F F 0 F F, white
    // white black white white, and then three nibbles of padding. The last four bytes are the top
    // row, all black.
    Bytes pixels = {0xFF, 0x0F, 0xF0, 0x00, 0xF0, 0x00, 0xF0, 0x00, 0x00, 0x00, 0x00, 0x00};
    return Cat({b, palette, pixels});
}

// Has to stand above the registrar that takes its data pointer: objects in one source file are
// initialised in the order they are written. As a namespace constant it keeps that pointer valid
// for the whole test run.
const Bytes kTestArrow = ArrowDib();
const TResourceRegistrar kTestArrowResource("WyTestArrow", TResourceType::Bitmap, kTestArrow.data(), kTestArrow.size());
// Announces a 40-byte header but ends two bytes into the width field, so reading it must fail on
// the header length.
const std::uint8_t kBrokenDib[] = {40, 0, 0, 0, 5, 0};
const TResourceRegistrar kBrokenResource("WYTESTBROKEN", TResourceType::Bitmap, kBrokenDib, sizeof kBrokenDib);

// Creates the folder on each call, which does no harm when it is already there, so a test can run
// alone or in any order.
std::filesystem::path OutputDir()
{
    std::filesystem::path dir = std::filesystem::path(WY_TEST_OUTPUT_DIR) / "bitmap";
    std::filesystem::create_directories(dir);
    return dir;
}

std::filesystem::path MalformedDir()
{
    return std::filesystem::path(WY_SOURCE_DIR) / "tests" / "graphics" / "test-inputs" / "bmp" / "malformed";
}

// A file that cannot be opened gives an empty vector, not an exception, so a missing output shows
// up as a failed comparison in the caller.
Bytes ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Converts the stored pixel back to a TColor, so expectations can be written with the colour
// constants.
TColor At(const TBitmap& b, int x, int y) { return PixelToColor(b.Surface().At(x, y)); }

// Writes straight into the surface, past the canvas and past the palette. That lets a palette
// bitmap hold a colour its palette lacks, which PaletteFormatsSnapToTheirPalette depends on.
void SetAt(TBitmap& b, int x, int y, TColor c) { b.Surface().At(x, y) = ColorToPixel(c); }

::testing::AssertionResult SamePixels(const TSurface& actual, const TSurface& expected)
{
    // Sizes come first because the loops below run over the size of `actual` and index `expected`
    // with the same coordinates.
    if (actual.Width() != expected.Width() || actual.Height() != expected.Height())
        return ::testing::AssertionFailure() << "size " << actual.Width() << "x" << actual.Height() << ", expected " << expected.Width() << "x"
                                             << expected.Height();
    for (int y = 0; y < actual.Height(); ++y)
        for (int x = 0; x < actual.Width(); ++x)
            if (actual.At(x, y) != expected.At(x, y))
                return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << std::hex << actual.At(x, y) << ", expected "
                                                     << expected.At(x, y);
    return ::testing::AssertionSuccess();
}

// Every pixel from a palette (palette formats) or made of varied channels.
void Paint(TBitmap& b, const std::vector<TColor>& palette)
{
    // The steps 7 and 3 make neighbouring pixels differ in a two-colour palette: (0,0) takes entry
    // 0, (1,0) entry 7 % 2 = 1, (0,1) entry 3 % 2 = 1. With 16 colours the first row starts 0, 7,
    // 14, 5. An empty palette selects the computed RGB colours instead.
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            SetAt(b, x, y, palette.empty() ? RGB(x * 37 + y, 255 - x * 11, y * 53 + 7) : palette[std::size_t(x * 7 + y * 3) % palette.size()]);
}

// The same DIB with its rows stored top row first and a negative height.
Bytes ToTopDown(const Bytes& dib)
{
    // Reads four bytes, lowest first. The top byte is cast to unsigned before the shift so that
    // its high bit does not move into the sign of an int.
    auto u32 = [&](std::size_t at) { return std::uint32_t(dib[at] | dib[at + 1] << 8 | dib[at + 2] << 16 | std::uint32_t(dib[at + 3]) << 24); };
    std::int32_t width = std::int32_t(u32(4)), height = std::int32_t(u32(8));
    int bits = dib[14];
    // Zero colours used means a full table at palette depths: 16 entries for 4 bits, none above 8
    // bits. The rows then start at 40 + 4 * 16 = 104. This counts on a 40-byte header without a
    // mask table.
    std::size_t colors = u32(32) ? u32(32) : (bits <= 8 ? std::size_t(1) << bits : 0);
    std::size_t start = 40 + 4 * colors;
    // Rows are padded to 32 bits: 13 pixels at 24 bits are 312 bits, (312 + 31) / 32 = 10 words,
    // 40 bytes.
    std::size_t stride = (std::size_t(width) * std::size_t(bits) + 31) / 32 * 4;
    Bytes out(dib.begin(), dib.begin() + std::ptrdiff_t(start));
    // Copies whole rows, padding included, from the last stored to the first, which turns
    // bottom-up order into top-down.
    for (std::int32_t y = height - 1; y >= 0; --y)
        out.insert(out.end(), dib.begin() + std::ptrdiff_t(start + std::size_t(y) * stride), dib.begin() + std::ptrdiff_t(start + std::size_t(y + 1) * stride));
    // Only the height at offset 8 is patched: 5 becomes -5, stored as FB FF FF FF. The header and
    // palette otherwise stay as copied.
    std::uint32_t negative = std::uint32_t(-height);
    for (int i = 0; i < 4; ++i)
        out[8 + std::size_t(i)] = std::uint8_t(negative >> (8 * i));
    return out;
}

}

// ---- Writing and reading BMP ------------------------------------------------------------

TEST(BitmapBmp, RoundTripsEveryDepthWithItsPalette)
{
    struct Case {
        const char* Name;
        TPixelFormat Format;
        std::vector<TColor> Palette; // empty: the format's standard palette
        int Bits;
    };
    const Case cases[] = {
        {"1 bit", pf1bit, {}, 1},
        {"1 bit, own colours", pf1bit, {clNavy, clYellow}, 1},
        {"4 bit", pf4bit, {}, 4},
        {"4 bit, five own colours", pf4bit, {clTeal, RGB(1, 2, 3), clWhite, clFuchsia, RGB(200, 100, 50)}, 4},
        {"8 bit", pf8bit, {}, 8},
        {"8 bit, three own colours", pf8bit, {RGB(9, 8, 7), clLime, clGray}, 8},
        {"24 bit", pf24bit, {}, 24},
        {"32 bit", pf32bit, {}, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TBitmap original(13, 5); // odd width: partly filled bytes and row padding at every depth
        // The format comes before the palette, because switching to a palette format installs that
        // format's standard palette and would replace colours set earlier.
        original.SetPixelFormat(c.Format);
        if (!c.Palette.empty())
            original.SetPalette(c.Palette);
        // Painting with exact palette entries means that saving has nothing to round, so pixels
        // can be compared for equality. Formats without a palette get the varied colours.
        Paint(original, original.Palette());
        if (!c.Palette.empty()) {
            EXPECT_EQ(original.Palette(), c.Palette);
        }

        Bytes file = original.SaveToBytes();
        // 54 is the 14-byte file header plus the 40-byte info header; the check guards the fixed
        // offsets read below.
        ASSERT_GE(file.size(), 54u);
        // Bits per pixel is at offset 14 of the info header, so at byte 28 of the file.
        EXPECT_EQ(file[28], c.Bits);
        std::size_t paletteBytes = original.Palette().size() * 4;
        std::size_t stride = (13u * unsigned(c.Bits) + 31) / 32 * 4;
        // Worked for five own colours at 4 bits: the stride is (52 + 31) / 32 * 4 = 8, so the file
        // has 14 + 40 + 20 + 8 * 5 = 114 bytes. A short palette is thus written with its own five
        // entries and not filled up to 16.
        EXPECT_EQ(file.size(), 14 + 40 + paletteBytes + stride * 5);
        // Two bytes of the offset are enough here: the largest value, with 256 colours, is 54 +
        // 1024 = 1078.
        EXPECT_EQ(file[10] | file[11] << 8, int(54 + paletteBytes)); // pixel data offset

        TBitmap loaded;
        loaded.LoadFromBytes(file);
        EXPECT_TRUE(SamePixels(loaded.Surface(), original.Surface()));
        EXPECT_EQ(loaded.PixelFormat(), c.Format);
        EXPECT_EQ(loaded.Palette(), original.Palette());
        // Saving the loaded bitmap again must give the same bytes, which also covers header fields
        // that the pixel comparison does not see.
        EXPECT_EQ(loaded.SaveToBytes(), file);

        Bytes dib = original.SaveToDIB();
        // A DIB is the same file without its first 14 bytes.
        EXPECT_EQ(dib, Bytes(file.begin() + 14, file.end()));
        TBitmap fromDib, fromTopDown;
        fromDib.LoadFromDIB(dib);
        EXPECT_TRUE(SamePixels(fromDib.Surface(), original.Surface()));
        // Reversed rows together with a negative height describe the same picture, so the result
        // has to match the original and not its mirror image.
        fromTopDown.LoadFromDIB(ToTopDown(dib));
        EXPECT_TRUE(SamePixels(fromTopDown.Surface(), original.Surface())) << "top-down rows";
    }
}

TEST(BitmapBmp, FormatsWithoutTheirOwnFileLayoutSaveAs24Bit)
{
    for (TPixelFormat format : {pfDevice, pf15bit, pf16bit, pfCustom}) {
        SCOPED_TRACE(int(format));
        TBitmap b(3, 2);
        b.SetPixelFormat(format);
        Paint(b, {});
        Bytes file = b.SaveToBytes();
        // The depth byte shows the conversion, and loading then reports pf24bit: the format set on
        // the original is not kept by the file. Pixels still match because 8 bits a channel are
        // written.
        EXPECT_EQ(file[28], 24);
        TBitmap loaded;
        loaded.LoadFromBytes(file);
        EXPECT_EQ(loaded.PixelFormat(), pf24bit);
        EXPECT_TRUE(SamePixels(loaded.Surface(), b.Surface()));
    }
}

// Found by fuzzing: a bitmap without rows lost its width when written.
TEST(BitmapBmp, SizesWithoutPixelsSurviveAFile)
{
    // With either side zero there are no rows to store, so the sizes can come back only from the
    // header fields.
    for (auto [width, height] : {std::pair{3, 0}, std::pair{0, 2}, std::pair{0, 0}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        TBitmap b;
        b.SetPixelFormat(pf4bit);
        b.SetSize(width, height);
        TBitmap loaded;
        loaded.LoadFromBytes(b.SaveToBytes());
        EXPECT_EQ(loaded.Width(), width);
        EXPECT_EQ(loaded.Height(), height);
        EXPECT_TRUE(loaded.Empty());
    }
}

TEST(BitmapBmp, ReadsKnownPixelsFromEveryLayout)
{
    struct Case {
        const char* Name;
        // Two cases begin with a file header and the others directly with an info header, so
        // LoadFromBytes has to tell the two apart by their first bytes.
        Bytes Data;
        int Width;
        TPixelFormat Format;
        // Samples narrower than 8 bits are widened to the full range: in the 5-6-5 case the blue
        // value 16 of 31 becomes 132 of 255, and 31 becomes 255.
        std::vector<TColor> Expected; // top row first
    };
    // The first case traced: its palette is red, blue. The first stored row, 0xA0, has the leading
    // bits 1 0 1 and is the bottom row: blue, red, blue. The next, 0x40, has 0 1 0 and is the top
    // row: red, blue, red. The expected list names the top row first.
    const std::vector<Case> cases = {
        {"1 bit: first pixel in the high bit; bottom row first", Cat({Header(3, 2, 1), Quads({clRed, clBlue}), {0xA0, 0, 0, 0, 0x40, 0, 0, 0}}), 3,
            pf1bit, {clRed, clBlue, clRed, clBlue, clRed, clBlue}},
        {"4 bit: first pixel in the high nibble", Cat({Header(3, 1, 4, 0, 16), Quads({clBlack, clMaroon, clGreen, clOlive, clNavy, clPurple, clTeal, clGray, clSilver, clRed, clLime, clYellow, clBlue, clFuchsia, clAqua, clWhite}), {0x9C, 0xF0, 0, 0}}),
            3, pf4bit, {clRed, clBlue, clWhite}},
        {"8 bit with 3 colours used", Cat({Header(3, 1, 8, 0, 3), Quads({clLime, clAqua, clFuchsia}), {2, 0, 1, 0}}), 3, pf8bit, {clFuchsia, clLime, clAqua}},
        {"8 bit index beyond the palette is black", Cat({Header(2, 1, 8, 0, 1), Quads({clWhite}), {0, 5, 0, 0}}), 2, pf8bit, {clWhite, clBlack}},
        {"24 bit: blue, green, red", Cat({Header(2, 1, 24), {1, 2, 3, 0xFF, 0, 0, 0, 0}}), 2, pf24bit, {RGB(3, 2, 1), clBlue}},
        {"32 bit: fourth byte ignored", Cat({Header(1, 1, 32), {0x10, 0x20, 0x30, 0x99}}), 1, pf32bit, {RGB(0x30, 0x20, 0x10)}},
        {"32 bit bit fields after a 40-byte header", Cat({Header(1, 1, 32, 3, 0, 40, {0xFF0000, 0xFF00, 0xFF}), {0x10, 0x20, 0x30, 0}}), 1, pf32bit, {RGB(0x30, 0x20, 0x10)}},
        {"32 bit bit fields inside a V4 header", Cat({Header(1, 1, 32, 3, 0, 108, {0xFF, 0xFF00, 0xFF0000}), {0x11, 0x22, 0x33, 0}}), 1, pf32bit, {RGB(0x11, 0x22, 0x33)}},
        {"16 bit 5-5-5", Cat({Header(3, 1, 16), {0x00, 0x7C, 0xE0, 0x03, 0x1F, 0x00, 0, 0}}), 3, pf15bit, {clRed, clLime, clBlue}},
        {"16 bit 5-6-5 bit fields", Cat({Header(3, 1, 16, 3, 0, 40, {0xF800, 0x07E0, 0x001F}), {0x00, 0xF8, 0xE0, 0x07, 0x10, 0x00, 0, 0}}), 3, pf16bit, {clRed, clLime, RGB(0, 0, 132)}},
        {"core header with 3-byte palette entries", Cat({Header(2, 1, 1, 0, 0, 12), {0, 0, 0xFF, 0xFF, 0, 0}, {0x80, 0, 0, 0}}), 2, pf1bit, {clBlue, clRed}},
        {"V5 header", Cat({Header(1, 1, 24, 0, 0, 124), {0, 0, 0xFF, 0}}), 1, pf24bit, {clRed}},
        {"negative height: top row first", Cat({Header(1, -2, 24), {0, 0, 0xFF, 0, 0xFF, 0, 0, 0}}), 1, pf24bit, {clRed, clBlue}},
        {"file header's pixel offset skips a gap", Cat({FileHeader(40 + 8 + 4 + 4, 14 + 40 + 8 + 4), Header(1, 1, 1), Quads({clRed, clLime}), {0xEE, 0xEE, 0xEE, 0xEE}, {0x80, 0, 0, 0}}), 1, pf1bit, {clLime}},
        {"file with a zero pixel offset", Cat({FileHeader(40 + 4, 0), Header(1, 1, 24), {0xFF, 0xFF, 0, 0}}), 1, pf24bit, {clAqua}},
        {"no pixels", Header(0, 0, 24), 0, pf24bit, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TBitmap b;
        b.LoadFromBytes(c.Data);
        ASSERT_EQ(b.Width(), c.Width);
        // Checks the height as well, since the width is already known to match: the case with
        // height -2 must come out as 1 x 2 to fit its two colours.
        ASSERT_EQ(std::size_t(b.Width() * b.Height()), c.Expected.size());
        EXPECT_EQ(b.PixelFormat(), c.Format);
        // The index is split into column and row by the width. The case without pixels never
        // reaches the division by zero, because its list is empty.
        for (std::size_t i = 0; i < c.Expected.size(); ++i)
            EXPECT_EQ(At(b, int(i) % c.Width, int(i) / c.Width), c.Expected[i]) << "pixel " << i;
    }
}

TEST(BitmapBmp, PaletteFormatsSnapToTheirPalette)
{
    // The order matters as much as the colours, since files store positions in this table: red is
    // entry 9, yellow entry 11.
    const TColor classic[16] = {clBlack, clMaroon, clGreen, clOlive, clNavy, clPurple, clTeal, clGray, clSilver, clRed, clLime, clYellow, clBlue,
        clFuchsia, clAqua, clWhite};
    EXPECT_EQ(StandardPalette(4), std::vector<TColor>(std::begin(classic), std::end(classic)));
    EXPECT_EQ(StandardPalette(1), (std::vector<TColor>{clBlack, clWhite}));
    std::vector<TColor> eight = StandardPalette(8);
    ASSERT_EQ(eight.size(), 256u);
    // The 8-bit palette starts with the 16 classic colours, so an index below 16 means the same
    // colour at both depths.
    EXPECT_EQ(std::vector<TColor>(eight.begin(), eight.begin() + 16), StandardPalette(4));
    // Leaves room for a few repeated colours among the 256 entries, but not for a largely unfilled
    // table.
    EXPECT_GT(std::set<TColor>(eight.begin(), eight.end()).size(), 240u);

    TBitmap b(2, 1);
    SetAt(b, 0, 0, RGB(250, 5, 5));
    SetAt(b, 1, 0, RGB(10, 10, 120));
    // The switch itself changes the pixels: each goes to the nearest of the 16 colours, (250, 5,
    // 5) to red and (10, 10, 120) to navy.
    b.SetPixelFormat(pf4bit);
    EXPECT_EQ(b.Palette(), StandardPalette(4));
    EXPECT_EQ(At(b, 0, 0), clRed);
    EXPECT_EQ(At(b, 1, 0), clNavy);

    // Drawn afterwards with a colour outside the palette: saved as the nearest entry.
    SetAt(b, 1, 0, RGB(240, 240, 10));
    Bytes file = b.SaveToBytes();
    // The first pixel byte follows the 14-byte and 40-byte headers and 16 palette entries of 4
    // bytes. The left pixel is in its high nibble.
    EXPECT_EQ(file[14 + 40 + 64], 0x9B); // red (9), yellow (11)

    b.SetPixelFormat(pf1bit);
    EXPECT_EQ(b.Palette(), StandardPalette(1));
    // The pixel still held (240, 240, 10) in memory, as saving does not alter it. That is nearer
    // to white than to black, since only blue is far off.
    EXPECT_EQ(At(b, 1, 0), clWhite);
    b.SetPixelFormat(pf24bit);
    EXPECT_TRUE(b.Palette().empty());
}

TEST(BitmapBmp, ArrowResourceBodyRoundTripsByteForByte)
{
    // 40 bytes of header, 64 of palette and 12 of pixels.
    ASSERT_EQ(kTestArrow.size(), 116u);
    TBitmap arrow;
    arrow.LoadFromDIB(kTestArrow);
    ASSERT_EQ(arrow.Width(), 5);
    ASSERT_EQ(arrow.Height(), 3);
    EXPECT_EQ(arrow.PixelFormat(), pf4bit);
    EXPECT_EQ(arrow.Palette(), StandardPalette(4));
    // Written top row first, the reverse of the stored order, so reading without the flip would
    // show the arrow upside down.
    const char* rows[] = {"BBBBB", "wBBBw", "wwBww"};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(At(arrow, x, y), rows[y][x] == 'B' ? clBlack : clWhite) << x << ", " << y;
    // Nothing set this colour: in automatic mode it comes from the bottom-left pixel, which is
    // white in the arrow.
    EXPECT_EQ(arrow.TransparentColor(), clWhite);
    EXPECT_EQ(arrow.SaveToDIB(), kTestArrow);

    // The pack's own copy of the resource reads and writes the same way.
    std::span<const std::uint8_t> packed = FindResourceData(HInstance, "WYARROW", TResourceType::Bitmap);
    TBitmap packArrow;
    packArrow.LoadFromResourceName(HInstance, "WYARROW");
    // Compares raw resource bytes with what the writer makes, so header fields and palette count
    // as well as the picture.
    EXPECT_EQ(packArrow.SaveToDIB(), Bytes(packed.begin(), packed.end()));
    EXPECT_TRUE(SamePixels(packArrow.Surface(), arrow.Surface()));
}

TEST(BitmapBmp, ADibBodyThatIsAWholeFileSaysSo)
{
    TBitmap source(3, 2);
    Bytes file = source.SaveToBytes();
    TBitmap b;
    // ADD_FAILURE only records that no exception came. An exception of another type is not caught
    // here and fails the test as well.
    try {
        b.LoadFromDIB(file);
        ADD_FAILURE() << "loaded";
    } catch (const EInvalidGraphic& e) {
        EXPECT_EQ(e.Message(), "Bitmap data is a whole bitmap file (it starts with 'BM'), where a DIB without the file header belongs");
    }
    b.LoadFromBytes(file); // where a file belongs, it reads
    EXPECT_EQ(b.Width(), 3);
}

// Every file of test-inputs/bmp/malformed with what its message must say.
TEST(BitmapBmp, BrokenFilesRaiseEInvalidGraphicSayingWhatIsWrong)
{
    struct Case {
        const char* File;
        // Searched for as a part of the whole text, because a failed file load also names the
        // file.
        const char* Message;
    };
    // Some numbers show the arithmetic behind them. 4294967295 colours of 4 bytes need 17179869180
    // bytes, which must not wrap at 32 bits and pass as a small palette. The lowest 32-bit height
    // has the size 2147483648, one more than an int can hold. A 4-bit palette ends at 16 colours,
    // so 17 are refused.
    const Case cases[] = {
        {"empty.bmp", "Bitmap header is truncated (needs 4 bytes, 0 left)"},
        {"truncated-file-header.bmp", "Bitmap file header is truncated (needs 14 bytes, 8 present)"},
        {"truncated-info-header.bmp", "Bitmap header is truncated (needs 40 bytes, 20 left)"},
        {"dib-truncated-core-header.bmp", "Bitmap header is truncated (needs 12 bytes, 8 left)"},
        {"unknown-header-size.bmp", "Unsupported bitmap header size 64"},
        {"not-a-bitmap.bmp", "Data is not a bitmap"},
        {"palette-past-end.bmp", "Bitmap palette runs past the end of the data (needs 64 bytes, 12 left)"},
        {"too-many-colours.bmp", "Bitmap palette has 17 colours, more than 4 bits per pixel allow"},
        {"colours-used-overflow.bmp", "Bitmap palette runs past the end of the data (needs 17179869180 bytes, 4 left)"},
        {"rle4.bmp", "Unsupported bitmap compression 2 (RLE4)"},
        {"rle8.bmp", "Unsupported bitmap compression 1 (RLE8)"},
        {"bitfields-8bit.bmp", "Bitmap compression 3 (BITFIELDS) needs 16 or 32 bits per pixel, not 8"},
        {"bitfields-overlapping.bmp", "Bitmap colour masks are invalid (red 0x0000FF00, green 0x0000FFF0, blue 0x000000FF)"},
        {"bitfields-masks-missing.bmp", "Bitmap colour mask table runs past the end of the data (needs 12 bytes, 0 left)"},
        {"bits-per-pixel-7.bmp", "Unsupported bits per pixel 7"},
        {"bits-per-pixel-0.bmp", "Unsupported bits per pixel 0"},
        {"planes-2.bmp", "Unsupported number of bitmap planes 2"},
        {"negative-width.bmp", "Bitmap width -5 is negative"},
        {"huge-size.bmp", "Bitmap size 70000 x 70000 is too large"},
        {"huge-pixel-count.bmp", "Bitmap size 30000 x 30000 is too large"},
        {"height-int-min.bmp", "Bitmap size 1 x 2147483648 is too large"},
        {"pixels-past-end.bmp", "Bitmap pixel data runs past the end of the data (needs 48 bytes, 12 left)"},
        {"pixel-offset-past-end.bmp", "Bitmap pixel data runs past the end of the data (needs 4 bytes, 0 left)"},
        {"pixel-offset-in-header.bmp", "Bitmap pixel data offset 20 overlaps the header or palette (they end at 54)"},
    };
    // Collects the tested names for the reverse check at the end.
    std::set<std::string> listed;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.File);
        listed.insert(c.File);
        std::string path = (MalformedDir() / c.File).string();
        // A small bitmap with one red pixel stands for the old content, so both a changed size and
        // a changed image would show after the failed load.
        TBitmap b(2, 2);
        SetAt(b, 0, 0, clRed);
        try {
            b.LoadFromFile(path);
            ADD_FAILURE() << "loaded";
        } catch (const EInvalidGraphic& e) {
            EXPECT_NE(e.Message().find(c.Message), std::string::npos) << e.Message();
            EXPECT_NE(e.Message().find(c.File), std::string::npos) << "names the file: " << e.Message();
        }
        // A failed load leaves the bitmap as it was.
        EXPECT_EQ(b.Width(), 2);
        EXPECT_EQ(At(b, 0, 0), clRed);
    }
    // Checks the other direction: a file added to the folder without a row in the table fails the
    // test instead of being passed over.
    for (const auto& entry : std::filesystem::directory_iterator(MalformedDir()))
        EXPECT_TRUE(listed.count(entry.path().filename().string())) << entry.path() << " has no expected message";
}

TEST(BitmapBmp, StreamsAndFilesCarryTheSameBytes)
{
    TBitmap b(4, 3);
    b.SetPixelFormat(pf8bit);
    Paint(b, b.Palette());
    Bytes file = b.SaveToBytes();
    std::stringstream stream;
    b.SaveToStream(stream);
    EXPECT_EQ(stream.str(), std::string(file.begin(), file.end()));
    TBitmap fromStream;
    // str() above returned a copy and did not move the read position, so the load still starts at
    // the first byte.
    fromStream.LoadFromStream(stream);
    EXPECT_TRUE(SamePixels(fromStream.Surface(), b.Surface()));

    std::string path = (OutputDir() / "stream.bmp").string();
    b.SaveToFile(path);
    EXPECT_EQ(ReadFile(path), file);

    // A file that cannot be opened raises the same exception type as broken data, so callers need
    // one handler for both.
    try {
        b.LoadFromFile((OutputDir() / "no-such-file.bmp").string());
        ADD_FAILURE() << "loaded";
    } catch (const EInvalidGraphic& e) {
        EXPECT_NE(e.Message().find("Cannot open file '"), std::string::npos) << e.Message();
        EXPECT_NE(e.Message().find("no-such-file.bmp'"), std::string::npos) << e.Message();
    }
}

// ---- PNG --------------------------------------------------------------------------------

namespace {

// Encodes packed 8-bit pixels with libpng's simplified API. It uses EXPECT because ASSERT needs a
// function that returns void.
Bytes WritePng(std::uint32_t format, int width, int height, const Bytes& pixels)
{
    png_image image{};
    // The simplified API refuses a structure whose version is not set; the braces above zero the
    // other fields.
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width);
    image.height = png_uint_32(height);
    image.format = format;
    png_alloc_size_t size = 0;
    // A macro that takes the structure itself and not its address. It runs the encoder once just
    // to find the size; the row stride of 0 means rows without gaps.
    EXPECT_TRUE(png_image_write_get_memory_size(image, size, 0, pixels.data(), 0, nullptr));
    Bytes out(size);
    EXPECT_TRUE(png_image_write_to_memory(&image, out.data(), &size, 0, pixels.data(), 0, nullptr));
    // The second call sets `size` to the number of bytes it really wrote.
    out.resize(size);
    return out;
}

}

TEST(BitmapPng, RoundTripsRgbPixels)
{
    TBitmap b(7, 5);
    Paint(b, {});
    // Set after painting, so the pixels have already moved to palette colours when the PNG is
    // written; the comparison below uses those colours.
    b.SetPixelFormat(pf8bit); // does not matter for PNG: 8-bit RGB is written
    Bytes png = b.SaveToPngBytes();
    ASSERT_GE(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');
    TBitmap loaded;
    loaded.LoadFromPngBytes(png);
    EXPECT_TRUE(SamePixels(loaded.Surface(), b.Surface()));
    // The palette format is not carried by the PNG: the loaded bitmap is 24-bit although the
    // source was pf8bit.
    EXPECT_EQ(loaded.PixelFormat(), pf24bit);
}

TEST(BitmapPng, ReadsOtherLayoutsAsOpaqueRgb)
{
    struct Case {
        const char* Name;
        std::uint32_t Format;
        Bytes Pixels;
        std::vector<TColor> Expected;
    };
    // A fully transparent pixel loses the colour stored under it: red with alpha 0 reads as white,
    // and so does black with alpha 0 in the grey case. Pixels with alpha 255 keep their colour.
    const Case cases[] = {
        {"gray", PNG_FORMAT_GRAY, {0x00, 0x80, 0xFF}, {clBlack, RGB(0x80, 0x80, 0x80), clWhite}},
        {"alpha: transparent pixels become white", PNG_FORMAT_RGBA, {0xFF, 0, 0, 0x00, 0, 0, 0xFF, 0xFF, 0x10, 0x20, 0x30, 0xFF}, {clWhite, clBlue, RGB(0x10, 0x20, 0x30)}},
        {"gray with alpha", PNG_FORMAT_GA, {0x00, 0x00, 0x40, 0xFF, 0xC0, 0xFF}, {clWhite, RGB(0x40, 0x40, 0x40), RGB(0xC0, 0xC0, 0xC0)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TBitmap b;
        b.LoadFromPngBytes(WritePng(c.Format, 3, 1, c.Pixels));
        ASSERT_EQ(b.Width(), 3);
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(At(b, x, 0), c.Expected[std::size_t(x)]) << x;
    }
}

namespace {

// A PNG of any layout through libpng's row API: rows of packed samples as the file holds them.
Bytes WriteRawPng(int width, int height, int bitDepth, int colorType, bool interlaced, const std::vector<Bytes>& rows,
    const std::vector<png_color>& palette = {})
{
    Bytes out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng hands the encoded data over in pieces. The lambda appends them to `out`, which it
    // reaches through the I/O pointer; it cannot capture, because libpng takes a plain function
    // pointer.
    png_set_write_fn(
        png, &out, [](png_structp p, png_bytep data, png_size_t n) { static_cast<Bytes*>(png_get_io_ptr(p))->insert(static_cast<Bytes*>(png_get_io_ptr(p))->end(), data, data + n); },
        nullptr);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), bitDepth, colorType, interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
        PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (!palette.empty())
        png_set_PLTE(png, info, palette.data(), int(palette.size()));
    std::vector<png_bytep> pointers;
    // libpng stores these pointers without copying the rows, so they must point into `rows`
    // itself, which lives until the write is done. The cast is needed because the API takes
    // non-const rows, though writing only reads them.
    for (const Bytes& r : rows)
        pointers.push_back(const_cast<png_bytep>(r.data()));
    png_set_rows(png, info, pointers.data());
    // Identity means the samples go out exactly as packed by the caller. For an interlaced picture
    // libpng takes the Adam7 passes out of the full rows itself.
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

}

TEST(BitmapPng, ReadsInterlacedDeepAndPackedPictures)
{
    // 13 x 11 RGB: red from x, green from y, so every pixel tells where it came from.
    std::vector<Bytes> rgb, rgb16, gray1, indexed;
    for (int y = 0; y < 11; ++y) {
        // The packed rows start as zeros because bits are only OR-ed in below: 13 one-bit pixels
        // need 2 bytes, 13 four-bit pixels need 7.
        Bytes r, r16, g1((13 + 7) / 8), i4((13 + 1) / 2);
        for (int x = 0; x < 13; ++x) {
            Bytes px = {std::uint8_t(x * 10), std::uint8_t(y * 20), 0x55};
            r.insert(r.end(), px.begin(), px.end());
            // PNG stores 16-bit samples high byte first, so v becomes v * 256 + 128. Scaling that
            // to 8 bits gives v again, whether the low byte is dropped or the value is rounded:
            // 200 becomes 51328, and 51328 / 257 is about 199.7.
            for (std::uint8_t v : px)
                r16.insert(r16.end(), {v, 0x80});
            // The first pixel of a byte is its high bit: x = 9 sets 0x40 in the second byte.
            if ((x + y) % 2)
                g1[std::size_t(x / 8)] |= std::uint8_t(0x80 >> (x % 8));
            // An even x goes into the high nibble and an odd x into the low one; the index is 0 or
            // 1, matching the two palette entries given below.
            i4[std::size_t(x / 2)] |= std::uint8_t(((x + y) % 2) << (x % 2 ? 0 : 4));
        }
        rgb.push_back(r);
        rgb16.push_back(r16);
        gray1.push_back(g1);
        indexed.push_back(i4);
    }
    auto pattern = [](int x, int y) { return RGB(std::uint8_t(x * 10), std::uint8_t(y * 20), 0x55); };
    auto checker = [](int x, int y) { return (x + y) % 2 ? clWhite : clBlack; };
    // Mirrors the palette of the 4-bit case: index 0 is red, index 1 is blue.
    auto shades = [](int x, int y) { return (x + y) % 2 ? RGB(0, 0, 0xFF) : RGB(0xFF, 0, 0); };
    struct TCase {
        const char* Name;
        Bytes Png;
        std::function<TColor(int, int)> Expected;
    };
    const TCase cases[] = {
        {"RGB", WriteRawPng(13, 11, 8, PNG_COLOR_TYPE_RGB, false, rgb), pattern},
        {"interlaced RGB", WriteRawPng(13, 11, 8, PNG_COLOR_TYPE_RGB, true, rgb), pattern},
        {"16 bits a sample", WriteRawPng(13, 11, 16, PNG_COLOR_TYPE_RGB, false, rgb16), pattern},
        {"interlaced 1-bit grey", WriteRawPng(13, 11, 1, PNG_COLOR_TYPE_GRAY, true, gray1), checker},
        {"4-bit palette", WriteRawPng(13, 11, 4, PNG_COLOR_TYPE_PALETTE, false, indexed, {{0xFF, 0, 0}, {0, 0, 0xFF}}), shades},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TBitmap b;
        b.LoadFromPngBytes(c.Png);
        ASSERT_EQ(b.Width(), 13);
        ASSERT_EQ(b.Height(), 11);
        for (int y = 0; y < 11; ++y)
            for (int x = 0; x < 13; ++x)
                ASSERT_EQ(At(b, x, y), c.Expected(x, y)) << x << "," << y;
    }
}

// Deflate packs at most about 1032:1: a header naming more rows than the compressed data can
// hold is refused before any pixel memory exists; a real picture that packs well still reads.
TEST(BitmapPng, CompressedDataMustBeAbleToHoldItsRows)
{
    // Appends one PNG chunk: the data length as four bytes, high byte first, then the type, the
    // data and a checksum field. The length counts the data alone.
    auto chunk = [](Bytes& out, const char* type, const Bytes& data) {
        for (int shift = 24; shift >= 0; shift -= 8)
            out.push_back(std::uint8_t(data.size() >> shift));
        out.insert(out.end(), type, type + 4);
        out.insert(out.end(), data.begin(), data.end());
        out.insert(out.end(), {0, 0, 0, 0}); // CRC, not reached
    };
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    chunk(png, "IHDR", {0, 0, 0x20, 0, 0, 0, 0x20, 0, 8, 2, 0, 0, 0}); // 8192 x 8192 RGB
    chunk(png, "IDAT", {0x78, 0x9C, 0x63, 0, 0, 0});
    // 8 bytes of signature, 12 + 13 for IHDR and 12 + 6 for IDAT.
    ASSERT_EQ(png.size(), 51u);
    TBitmap b(1, 1);
    try {
        b.LoadFromPngBytes(png);
        ADD_FAILURE() << "read";
    } catch (const EInvalidGraphic& e) {
        // A row takes 8192 * 3 bytes plus one filter byte, 24577. Times 8192 rows that is
        // 201334784 bytes, and divided by 1032 and rounded up it gives 195092. The 6 is the length
        // of the IDAT data.
        EXPECT_EQ(e.Message(), "PNG image data too short: 8192 x 8192 pixels need at least 195092 bytes of compressed data, and the file holds 6");
    }
    EXPECT_EQ(b.Width(), 1);

    TBitmap white(1024, 1024);
    white.Canvas()->Brush()->SetColor(clWhite);
    white.Canvas()->FillRect({0, 0, 1024, 1024});
    Bytes packed = white.SaveToPngBytes();
    // Keeps the picture a real test of the limit. Below 6291 bytes it is not far above the least
    // that the same sum asks for: 3073 * 1024 / 1032, rounded up, is 3050.
    EXPECT_LT(packed.size(), 1024u * 1024u * 3u / 500u) << "packs well";
    b.LoadFromPngBytes(packed);
    EXPECT_EQ(b.Width(), 1024);
    EXPECT_EQ(At(b, 1023, 1023), clWhite);
}

TEST(BitmapPng, BadDataRaisesEInvalidGraphic)
{
    TBitmap b(2, 2);
    Paint(b, {});
    Bytes png = b.SaveToPngBytes();
    // The 33 bytes are the signature and the complete IHDR chunk. Taking 20 bytes off the end
    // removes the 12-byte IEND chunk and 8 bytes before it.
    const std::pair<const char*, Bytes> cases[] = {
        {"not a PNG", {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0}},
        {"header only", Bytes(png.begin(), png.begin() + 33)},
        {"cut in the image data", Bytes(png.begin(), png.end() - 20)},
    };
    for (const auto& [name, data] : cases) {
        SCOPED_TRACE(name);
        TBitmap target(1, 1);
        EXPECT_THROW(target.LoadFromPngBytes(data), EInvalidGraphic);
        // As with BMP, a failed load leaves the target as it was.
        EXPECT_EQ(target.Width(), 1);
    }
    // A PNG cannot have a side of zero, so an empty bitmap is refused here, while a BMP file
    // accepts it.
    EXPECT_THROW(TBitmap().SaveToPngBytes(), EInvalidGraphic);
}

// ---- Transparency, size and Assign ------------------------------------------------------

TEST(BitmapTransparency, TransparentColorFollowsTheMode)
{
    struct Case {
        const char* Name;
        // Runs after the corners are painted, so it can both change the settings and repaint the
        // pixel that decides the automatic colour.
        std::function<void(TBitmap&)> Setup;
        TColor Expected;
        TTransparentMode Mode;
    };
    const Case cases[] = {
        {"auto: the bottom-left pixel", [](TBitmap&) {}, clAqua, tmAuto},
        {"auto, monochrome: white", [](TBitmap& b) { b.SetPixelFormat(pf1bit); }, clWhite, tmAuto},
        {"fixed: as set", [](TBitmap& b) { b.SetTransparentColor(clLime); }, clLime, tmFixed},
        {"fixed mode keeps the colour it had",
            [](TBitmap& b) {
                // Switching to fixed takes over the colour valid at that moment. The bottom-left
                // pixel turns red afterwards, and the answer must stay aqua.
                b.SetTransparentMode(tmFixed);
                SetAt(b, 0, 2, clRed);
            },
            clAqua, tmFixed},
        {"back to auto", [](TBitmap& b) {
             // Setting a colour also switches the mode to fixed, so going back to automatic has to
             // forget lime and look at the pixel again.
             b.SetTransparentColor(clLime);
             b.SetTransparentMode(tmAuto);
         },
            clAqua, tmAuto},
        {"clDefault means auto", [](TBitmap& b) {
             b.SetTransparentColor(clLime);
             b.SetTransparentColor(clDefault);
         },
            clAqua, tmAuto},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TBitmap b(3, 3);
        SetAt(b, 0, 0, clBlue); // other corners do not count
        SetAt(b, 2, 2, clBlue);
        SetAt(b, 0, 2, clAqua);
        // For the monochrome case this moves the aqua corner to white, the nearer of the two
        // colours.
        c.Setup(b);
        EXPECT_EQ(b.TransparentColor(), c.Expected);
        EXPECT_EQ(b.TransparentMode(), c.Mode);
    }
}

TEST(BitmapTransparency, TransparentDrawLeavesOutThatColour)
{
    TBitmap arrow;
    arrow.LoadFromResourceName(HInstance, "WyTestArrow");
    TBitmap target(8, 5);
    target.Canvas()->Brush()->SetColor(clSilver);
    target.Canvas()->FillRect(Rect(0, 0, 8, 5));

    target.Canvas()->Draw(1, 1, &arrow); // not transparent yet: white is drawn
    // The arrow is drawn at (1, 1), so this is its pixel (0, 2), the white bottom-left corner.
    EXPECT_EQ(At(target, 1, 3), clWhite);

    // Clears the first drawing; otherwise its white pixels would still be there after the
    // transparent one.
    target.Canvas()->FillRect(Rect(0, 0, 8, 5));
    // No colour is set, so the bottom-left pixel of the arrow makes white the colour to leave out.
    arrow.SetTransparent(true);
    target.Canvas()->Draw(1, 1, &arrow);
    const char* rows[] = {"........", ".BBBBB..", "..BBB...", "...B....", "........"};
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(At(target, x, y), rows[y][x] == 'B' ? clBlack : clSilver) << x << ", " << y;

    // Scaled, the same colour stays out.
    target.Canvas()->FillRect(Rect(0, 0, 8, 5));
    target.Canvas()->StretchDraw(Rect(0, 0, 5, 6), &arrow);
    // Three rows stretched to six show each row twice, so row 4 comes from row 2 of the arrow,
    // white at its left end and black in the middle.
    EXPECT_EQ(At(target, 0, 4), clSilver);
    EXPECT_EQ(At(target, 2, 4), clBlack);
    EXPECT_EQ(At(target, 0, 0), clBlack);
}

TEST(BitmapSize, ResizingKeepsTheTopLeftAndFillsWhite)
{
    TBitmap b(3, 2);
    Paint(b, {});
    // A copy taken before resizing, as the surface itself is about to change.
    TSurface before = b.Surface();
    int changes = 0;
    b.OnChange = [&](TGraphic*) { ++changes; };

    b.SetWidth(5);
    b.SetHeight(3);
    EXPECT_EQ(changes, 2);
    // The new area is compared as a raw pixel value, so the top byte of the white fill is checked
    // too.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(b.Surface().At(x, y), x < 3 && y < 2 ? before.At(x, y) : 0xFFFFFFFFu) << x << ", " << y;

    b.SetWidth(2);
    EXPECT_EQ(b.Surface().At(1, 1), before.At(1, 1));
    b.SetWidth(2);
    // Two changes from growing and one from the first SetWidth(2); repeating the same width adds
    // none.
    EXPECT_EQ(changes, 3) << "same size, no change";

    b.SetHeight(0);
    EXPECT_TRUE(b.Empty());
    // Negative sizes count as zero and raise nothing.
    b.SetSize(-4, -1);
    EXPECT_EQ(b.Width(), 0);
    EXPECT_EQ(b.Height(), 0);
}

TEST(BitmapSize, CanvasFollowsTheSize)
{
    TBitmap b(2, 2);
    // Taken before the resize and used after it: callers may keep a canvas pointer while the
    // bitmap changes size.
    TCanvas* canvas = b.Canvas();
    b.SetSize(6, 4);
    canvas->Brush()->SetColor(clRed);
    canvas->FillRect(Rect(0, 0, 6, 4));
    EXPECT_EQ(At(b, 5, 3), clRed);
    b.SetSize(1, 1);
    canvas->FillRect(Rect(0, 0, 6, 4)); // clipped to the smaller surface, no stray writes
    EXPECT_EQ(b.Canvas(), canvas);
    TBitmap loaded;
    // The same holds for loading, which replaces the image under a canvas that was obtained while
    // the bitmap was empty.
    TCanvas* loadedCanvas = loaded.Canvas();
    loaded.LoadFromDIB(kTestArrow);
    loadedCanvas->SetPixels(4, 2, clRed);
    EXPECT_EQ(At(loaded, 4, 2), clRed);

    // A canvas with a clip of its own, its bitmap made smaller by SetSize or under it: a pixel
    // inside the clip but outside the bitmap is left out (it would land at (1, 1) of a 4 x 4 row
    // layout, or past the end).
    for (bool bySetSize : {true, false}) {
        SCOPED_TRACE(bySetSize ? "SetSize" : "the surface resized under the canvas");
        TBitmap clipped(6, 6);
        TCanvas* c = clipped.Canvas();
        // The clip is set for the 6 x 6 bitmap and still reaches past the 4 x 4 one, so the clip
        // alone cannot keep the pixels below out.
        c->IntersectClip(Rect(0, 0, 6, 5));
        if (bySetSize)
            clipped.SetSize(4, 4);
        else
            clipped.Surface().Resize(4, 4, 0xFFFFFFFFu);
        clipped.Surface().Fill(ColorToPixel(clWhite));
        // With rows of 4 pixels, (5, 0) would be index 5, which is pixel (1, 1). (5, 3) would be
        // 17 and (4, 4) would be 20, both beyond the 16 pixels there are.
        for (TPoint p : {TPoint{5, 0}, TPoint{5, 3}, TPoint{4, 4}})
            c->SetPixels(p.X, p.Y, clRed);
        // Reading outside the bitmap follows the same rule and answers clNone.
        EXPECT_EQ(c->Pixels(5, 0), clNone);
        // A pixel inside both the clip and the bitmap must still be drawn, so leaving out
        // everything would not pass.
        c->SetPixels(1, 2, clRed);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                EXPECT_EQ(At(clipped, x, y), x == 1 && y == 2 ? clRed : clWhite) << x << "," << y;
    }
}

TEST(BitmapAssign, CopiesImageFormatPaletteAndTransparency)
{
    TBitmap source;
    source.LoadFromDIB(kTestArrow);
    source.SetPalette({clBlack, clRed, clWhite}); // pixels snap: black and white stay
    source.SetTransparent(true);
    source.SetTransparentColor(clRed);

    TBitmap copy(9, 9);
    copy.Assign(&source);
    EXPECT_TRUE(SamePixels(copy.Surface(), source.Surface()));
    EXPECT_EQ(copy.PixelFormat(), pf4bit);
    EXPECT_EQ(copy.Palette(), source.Palette());
    EXPECT_TRUE(copy.Transparent());
    EXPECT_EQ(copy.TransparentMode(), tmFixed);
    EXPECT_EQ(copy.TransparentColor(), clRed);
    // Equal files show that the copy took over the short palette and the pixels as they would be
    // stored.
    EXPECT_EQ(copy.SaveToBytes(), source.SaveToBytes());

    SetAt(source, 0, 0, clRed);
    EXPECT_EQ(At(copy, 0, 0), clBlack) << "a copy, not a share";

    // Classic behaviour: nil empties the image and keeps the settings.
    copy.Assign(nullptr);
    // The format returns to pfDevice and the palette goes with the image; the transparent flag is
    // the setting that stays.
    EXPECT_TRUE(copy.Empty());
    EXPECT_EQ(copy.PixelFormat(), pfDevice);
    EXPECT_TRUE(copy.Palette().empty());
    EXPECT_TRUE(copy.Transparent());

    TFont font;
    try {
        copy.Assign(&font);
        ADD_FAILURE() << "assigned";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "Cannot assign a TFont to a TBitmap");
    }

    // A moved bitmap takes everything along and leaves an empty one.
    TBitmap moved(std::move(source));
    EXPECT_EQ(moved.Width(), 5);
    EXPECT_EQ(moved.TransparentColor(), clRed);
    // Looking at the source after the move is intended: it must be a usable, empty bitmap.
    EXPECT_TRUE(source.Empty());
}

// ---- TPicture ---------------------------------------------------------------------------

TEST(Picture, KeepsItsOwnCopyAndReportsChanges)
{
    TPicture picture;
    int changes = 0;
    picture.OnChange = [&](TPicture*) { ++changes; };
    EXPECT_EQ(picture.Graphic(), nullptr);

    // Asking for the bitmap of an empty picture creates one, and that counts as a change. Code
    // that only wants to look should use Graphic(), which stays null.
    TBitmap* b = picture.Bitmap();
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->Empty());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(picture.Bitmap(), b) << "an existing bitmap is kept";

    b->SetSize(4, 2);
    EXPECT_EQ(changes, 2) << "the graphic's own changes reach the picture";
    EXPECT_EQ(picture.Width(), 4);

    TBitmap other;
    other.LoadFromDIB(kTestArrow);
    // Replaces the graphic with a copy and reports one change. Painting `other` afterwards must
    // therefore not show in the picture.
    picture.SetGraphic(&other);
    EXPECT_EQ(changes, 3);
    SetAt(other, 0, 0, clRed);
    ASSERT_NE(picture.Graphic(), &other);
    EXPECT_EQ(At(*picture.Bitmap(), 0, 0), clBlack);
    picture.Bitmap()->SetTransparent(true);
    EXPECT_EQ(changes, 4);

    TPicture second;
    second.Assign(&picture);
    EXPECT_EQ(second.Width(), 5);
    EXPECT_TRUE(second.Bitmap()->Transparent());
    TBitmap fromPicture;
    fromPicture.Assign(&second);
    // The transparent flag set above has no place in a DIB, so the bytes still equal the plain
    // arrow.
    EXPECT_EQ(fromPicture.SaveToDIB(), kTestArrow);
    // A picture also takes a bitmap directly; the red corner shows that the content is the current
    // one of `other`.
    second.Assign(&other);
    EXPECT_EQ(At(*second.Bitmap(), 0, 0), clRed);

    picture.SetGraphic(nullptr);
    EXPECT_EQ(picture.Graphic(), nullptr);
    EXPECT_EQ(picture.Width(), 0);
    // Setting the graphic to null is reported too, once.
    EXPECT_EQ(changes, 5);
    TFont font;
    EXPECT_THROW(picture.Assign(&font), EConvertError);
}

// A file name is text in the code page, as the file dialogs give it; on disk it is UTF-8.
TEST(Picture, AFileNameIsTextInTheCodePage)
{
    TBitmap b(3, 2);
    SetAt(b, 0, 0, clRed);
    struct TCase {
        int CodePage;
        std::string Name; // in the code page
        std::string OnDisk; // UTF-8
    };
    // The same letter in both forms: in code page 1252 the byte E9 is e with an acute accent,
    // which UTF-8 writes as C3 A9. In the last case the code page is UTF-8 already, so nothing may
    // be converted twice.
    const TCase cases[] = {
        {1252, "\xe9t\xe9.png", "\xc3\xa9t\xc3\xa9.png"},
        {1251, "\xe6\xf3\xea.bmp", "\xd0\xb6\xd1\x83\xd0\xba.bmp"},
        {cpUtf8, "\xe4\xb8\xad.bmp", "\xe4\xb8\xad.bmp"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.OnDisk);
        // Has to be in force before the name is built and used, since both FileSystemToText and
        // the file calls depend on the code page.
        TScopedCodePage page(c.CodePage);
        const std::filesystem::path onDisk = OutputDir() / "code-page" / c.OnDisk;
        // Starts from an empty folder so that the count below is exact: a file left from an
        // earlier case would add to it.
        std::filesystem::remove_all(onDisk.parent_path());
        std::filesystem::create_directories(onDisk.parent_path());
        // The folder is turned into code page text first, so the whole path has one encoding when
        // the file name is added.
        const std::string name = FileSystemToText((OutputDir() / "code-page").string()) + "/" + c.Name;
        TPicture picture;
        picture.SetBitmap(&b);
        picture.SaveToFile(name);
        EXPECT_TRUE(std::filesystem::exists(onDisk));
        // One entry proves that saving made no second file under a wrongly encoded name.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(onDisk.parent_path()), std::filesystem::directory_iterator()), 1);
        TPicture loaded;
        loaded.LoadFromFile(name);
        ASSERT_NE(loaded.Graphic(), nullptr);
        EXPECT_TRUE(SamePixels(loaded.Bitmap()->Surface(), b.Surface()));
    }
}

TEST(Picture, LoadsAndSavesByExtension)
{
    TBitmap b(5, 4);
    Paint(b, {});
    TPicture picture;
    picture.SetBitmap(&b);
    std::string bmp = (OutputDir() / "picture.bmp").string();
    // The capital extension checks that the format is chosen without regard to case.
    std::string png = (OutputDir() / "picture.PNG").string();
    picture.SaveToFile(bmp);
    picture.SaveToFile(png);
    EXPECT_EQ(ReadFile(bmp), b.SaveToBytes());
    EXPECT_EQ(ReadFile(png), b.SaveToPngBytes());

    for (const std::string& path : {bmp, png}) {
        SCOPED_TRACE(path);
        TPicture loaded;
        loaded.LoadFromFile(path);
        ASSERT_NE(loaded.Graphic(), nullptr);
        EXPECT_TRUE(SamePixels(loaded.Bitmap()->Surface(), b.Surface()));
    }

    TPicture kept;
    kept.SetBitmap(&b);
    // One failure for each stage: an extension that is not known, a file that cannot be opened,
    // and data that cannot be read. This test writes no .gif file, so the first message means that
    // the extension is judged before the file is opened.
    const std::pair<std::string, const char*> bad[] = {
        {(OutputDir() / "picture.gif").string(), "Unknown picture file extension '.gif'"},
        {(OutputDir() / "missing.png").string(), "Cannot open file"},
        {(MalformedDir() / "rle4.bmp").string(), "Unsupported bitmap compression 2 (RLE4)"},
    };
    for (const auto& [path, message] : bad) {
        SCOPED_TRACE(path);
        try {
            kept.LoadFromFile(path);
            ADD_FAILURE() << "loaded";
        } catch (const EInvalidGraphic& e) {
            EXPECT_NE(e.Message().find(message), std::string::npos) << e.Message();
        }
        EXPECT_EQ(kept.Width(), 5) << "the old graphic stays";
    }
}

// ---- Resources --------------------------------------------------------------------------

TEST(BitmapResource, FoundByNameInAnyCaseElseEResNotFound)
{
    TBitmap b;
    // Registered as WyTestArrow, so this spelling matches only if case is ignored.
    b.LoadFromResourceName(HInstance, "wytestARROW");
    EXPECT_EQ(b.Width(), 5);
    EXPECT_EQ(b.SaveToDIB(), kTestArrow);

    try {
        b.LoadFromResourceName(HInstance, "WYNOSUCHBITMAP");
        ADD_FAILURE() << "loaded";
    } catch (const EResNotFound& e) {
        EXPECT_EQ(e.Message(), "Resource WYNOSUCHBITMAP not found");
    }
    try {
        b.LoadFromResourceName(HInstance, "WyTestBroken");
        ADD_FAILURE() << "loaded";
    } catch (const EInvalidGraphic& e) {
        EXPECT_NE(e.Message().find("Bitmap header is truncated"), std::string::npos) << e.Message();
        // The message gives the name as the caller wrote it, not the capitals it was registered
        // with.
        EXPECT_NE(e.Message().find("resource WyTestBroken"), std::string::npos) << e.Message();
    }
    // Neither failure, the missing name or the broken data, has touched the arrow loaded at the
    // start.
    EXPECT_EQ(b.Width(), 5);
}
