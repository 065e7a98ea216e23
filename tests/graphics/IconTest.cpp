// Icons: ICO files with pictures at every depth (a mask beside the colours, or alpha), PNG
// pictures, several sizes, broken files; drawing and saving.
#include "platform/core/SysUtils.h"
#include "platform/graphics/BmpCodec.h"
#include "platform/graphics/Icon.h"
#include "platform/graphics/PngCodec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Appends the low byte first, the order ICO and BMP files use: 0x1234 goes in as 34 12. Bits above
// the low sixteen are dropped.
void Put16(Bytes& b, std::uint32_t v)
{
    b.push_back(std::uint8_t(v));
    b.push_back(std::uint8_t(v >> 8));
}

// The low half goes first, so 0x80 becomes the bytes 80 00 00 00. IconDib relies on this to put
// its mask bit in a row's first byte.
void Put32(Bytes& b, std::uint32_t v)
{
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}

// A 4 x 2 picture: red, green, blue, white on top, black below; the top-left pixel masked.
TSurface Picture()
{
    TSurface s(4, 2, 0xFF000000u);
    s.At(0, 0) = 0xFFFF0000u;
    s.At(1, 0) = 0xFF00FF00u;
    s.At(2, 0) = 0xFF0000FFu;
    s.At(3, 0) = 0xFFFFFFFFu;
    return s;
}

// An icon's DIB as the desktop stores it: the colours at `bits`, the height doubled, the mask
// below (bottom-up, rows of four bytes) with the top-left pixel set.
Bytes IconDib(int bits)
{
    // Depths up to 8 store palette indices and need a colour table; at 24 bits the pixels hold
    // their own colours, so the palette stays empty.
    Bytes dib = EncodeDib(Picture(), bits, bits <= 8 ? StandardPalette(bits) : std::vector<TColor>{});
    // Byte 8 is the low byte of the header's height field. The doubled value counts the colour
    // rows and the mask rows together.
    dib[8] = 4; // height 2, doubled
    for (int row = 0; row < 2; ++row) {
        const bool top = row == 1;
        // Rows run bottom-up, so the second one written is the top. The highest bit of a row's
        // first byte is its leftmost pixel, hence 0x80 for the top-left.
        Put32(dib, top ? 0x80u : 0u);
    }
    return dib;
}

// Builds a file of header, directory and picture data. Each side is written as both width and
// height, even for the 4 x 2 DIB, so the tests that expect 4 x 2 also show that the size comes
// from the picture itself.
Bytes Ico(const std::vector<std::pair<int, Bytes>>& pictures)
{
    Bytes b;
    Put16(b, 0);
    Put16(b, 1);
    Put16(b, std::uint32_t(pictures.size()));
    // Data starts after the 6-byte header and one 16-byte entry per picture: at 22 for one
    // picture, at 54 for three.
    std::uint32_t offset = 6 + 16 * std::uint32_t(pictures.size());
    for (const auto& [side, data] : pictures) {
        b.push_back(std::uint8_t(side));
        b.push_back(std::uint8_t(side));
        b.push_back(0);
        b.push_back(0);
        Put16(b, 1);
        // The entry says 32 bits whatever the DIB holds, so a reader has to take the depth from
        // the DIB's own header.
        Put16(b, 32);
        Put32(b, std::uint32_t(data.size()));
        Put32(b, offset);
        offset += std::uint32_t(data.size());
    }
    // The data must follow in directory order, because the offsets above were summed in that
    // order.
    for (const auto& [side, data] : pictures)
        b.insert(b.end(), data.begin(), data.end());
    return b;
}

}

TEST(IconTest, EveryDepthReadsWithItsMask)
{
    for (int bits : {1, 4, 8, 24}) {
        SCOPED_TRACE(bits);
        const std::vector<TIcoImage> images = DecodeIco(Ico({{4, IconDib(bits)}}));
        ASSERT_EQ(images.size(), 1u);
        const TSurface& p = images[0].Pixels;
        ASSERT_EQ(p.Width(), 4);
        ASSERT_EQ(p.Height(), 2);
        // Picture() makes this pixel opaque, so an alpha of 0 can only come from the mask.
        EXPECT_EQ(p.At(0, 0) >> 24, 0u) << "masked";
        EXPECT_EQ(p.At(3, 0), 0xFFFFFFFFu);
        EXPECT_EQ(p.At(2, 1), 0xFF000000u);
        // One bit gives two colours, already taken by the black and white checked above, so green
        // can be expected only from 4 bits up.
        if (bits >= 4) {
            EXPECT_EQ(p.At(1, 0), 0xFF00FF00u);
        }
    }
}

TEST(IconTest, AlphaAndPngPicturesAndTheSizeNearestAsked)
{
    TSurface translucent(2, 2, 0x80102030u);
    translucent.At(1, 1) = 0x00000000u;
    TSurface big(32, 32, 0xFF00FF00u);
    TIcon icon;
    Bytes alpha = EncodeIco(translucent);
    // EncodeIco returns a whole file; skipping its 22 bytes of header and single directory entry
    // leaves the bare picture for Ico to wrap again.
    icon.LoadFromBytes(Ico({{2, Bytes(alpha.begin() + 22, alpha.end())}, {32, EncodePng(big)}, {16, IconDib(24)}}));
    ASSERT_EQ(icon.Images().size(), 3u);
    EXPECT_EQ(icon.Images()[0].Pixels.At(0, 0), 0x80102030u) << "alpha as stored";
    EXPECT_EQ(icon.Images()[1].Pixels.At(5, 5), 0xFF00FF00u) << "a PNG picture";
    EXPECT_EQ(icon.Width(), 32);
    EXPECT_EQ(icon.ImageFor(2).Width(), 2);
    // The decoded widths are 2, 32 and 4, the last one listed as 16 in the directory. For 3, both
    // 4 and 32 are large enough and the smaller wins.
    EXPECT_EQ(icon.ImageFor(3).Width(), 4) << "the smallest at least as large";
    EXPECT_EQ(icon.ImageFor(48).Width(), 32) << "else the largest";
    EXPECT_THROW(icon.SetWidth(10), EInvalidGraphic);
}

TEST(IconTest, ASavedIconIsTheFileItWasReadFromAndOneMadeInCodeReadsBack)
{
    const Bytes file = Ico({{4, IconDib(8)}});
    TIcon icon;
    icon.LoadFromBytes(file);
    // Equality is byte for byte, so even the directory's 32 bits beside an 8-bit DIB must survive
    // loading and saving.
    EXPECT_EQ(icon.SaveToBytes(), file);

    TSurface s(3, 3, 0xFF123456u);
    s.At(1, 1) = 0;
    TIcon made;
    made.SetImage(s);
    TIcon again;
    again.LoadFromBytes(made.SaveToBytes());
    EXPECT_EQ(again.ImageFor(3).At(0, 0), 0xFF123456u);
    EXPECT_EQ(again.ImageFor(3).At(1, 1) >> 24, 0u);
}

TEST(IconTest, DrawnTheTransparentPixelsLetTheBackgroundShow)
{
    TIcon icon;
    icon.LoadFromBytes(Ico({{4, IconDib(24)}}));
    TBitmap target(4, 2);
    target.Canvas()->Brush()->SetColor(clYellow);
    target.Canvas()->FillRect({0, 0, 4, 2});
    target.Canvas()->Draw(0, 0, &icon);
    EXPECT_EQ(PixelToColor(target.Surface().At(0, 0)), clYellow);
    EXPECT_EQ(PixelToColor(target.Surface().At(3, 0)), clWhite);
}

TEST(IconTest, BrokenFilesSayWhatIsWrong)
{
    Bytes outside = Ico({{4, IconDib(8)}});
    // Byte 14 is the low byte of the size in the first entry, which starts at 6. The true size
    // 1080 (0x0438) becomes 0x04FF, the 1279 in the message below.
    outside[14] = 0xFF; // the picture's size
    Bytes tall = IconDib(8);
    tall[8] = 0xFF;
    tall[9] = 0x7F; // 32767 rows
    Bytes shortHeader = IconDib(8);
    // Twenty bytes end inside the 40-byte bitmap header, while the directory gives the shortened
    // size correctly, so the header check is the one reached.
    shortHeader.resize(20);
    const struct {
        const char* Name;
        Bytes Data;
        const char* Message;
    } cases[] = {
        {"empty", {}, "ICO file cut short: 0 bytes, the header alone takes 6"},
        {"not an icon", {0, 0, 7, 0, 1, 0}, "not an ICO file (its header does not start with 0, then 1 for an icon or 2 for a cursor)"},
        {"no picture", {0, 0, 1, 0, 0, 0}, "the ICO file holds no picture"},
        {"directory cut short", {0, 0, 1, 0, 3, 0, 1, 2}, "the ICO file's directory of 3 pictures is cut short"},
        {"picture outside the file", outside, "ICO picture 1 lies outside the file (1279 bytes at 22 of 1102)"},
        {"an absurd height", Ico({{4, tall}}), "ICO picture 1: a size of 4 x 32767/2 is not an icon's"},
        {"header cut short", Ico({{4, shortHeader}}), "ICO picture 1: the bitmap header is cut short"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        try {
            DecodeIco(c.Data);
            ADD_FAILURE() << "read";
        } catch (const EInvalidGraphic& e) {
            // The whole text is compared, so rewording a message or changing its numbers in the
            // decoder means changing this table too.
            EXPECT_EQ(e.Message(), c.Message);
        }
    }
}
