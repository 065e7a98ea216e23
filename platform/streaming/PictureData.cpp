/*
 * Turns the bytes of a glyph or picture property into a graphic, and a graphic back into such
 * bytes. LoadPictureData strips a leading class name and hands the rest to the icon, PNG or bitmap
 * reader that the name calls for; without a name everything goes to LoadBitmapData, which strips a
 * size prefix and tells PNG from BMP by the leading bytes. BitmapData and PictureData go the other
 * way: they save the graphic first and then insert the prefix in front.
 */
#include "PictureData.h"

#include "platform/core/SysUtils.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Icon.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace {

bool IsPng(std::span<const std::uint8_t> bytes)
{
    static const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return bytes.size() >= 8 && std::equal(signature, signature + 8, bytes.begin());
}

bool IsBmpFile(std::span<const std::uint8_t> bytes)
{
    return bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M';
}

// The data after a 4-byte little-endian size when a BMP file or a PNG follows it; empty when
// the bytes are not framed so.
std::span<const std::uint8_t> SizeFramed(std::span<const std::uint8_t> bytes)
{
    // Four size bytes and the two of "BM" make six, the least that can be recognised.
    if (bytes.size() < 6)
        return {};
    std::span<const std::uint8_t> rest = bytes.subspan(4);
    if (!IsBmpFile(rest) && !IsPng(rest))
        return {};
    const std::uint32_t size = std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 | std::uint32_t(bytes[2]) << 16 | std::uint32_t(bytes[3]) << 24;
    if (size > rest.size())
        throw EInvalidGraphic("the size before the picture (" + std::to_string(size) + " bytes) is more than the " + std::to_string(rest.size())
            + " bytes that follow");
    // Bytes beyond the stated size are dropped: with a size of 100 and 120 bytes following, the
    // first 100 are returned. A size of 0 gives an empty span, which LoadBitmapData takes as not
    // framed.
    return rest.first(size);
}

bool IsIdentChar(std::uint8_t c, bool first)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || (!first && c >= '0' && c <= '9');
}

// The class name a picture's data starts with (a length byte, then the name); "" for none.
std::string GraphicClassName(std::span<const std::uint8_t> bytes)
{
    // The length byte and the whole name must be there: a 7 for "TBitmap" needs at least 8 bytes.
    if (bytes.empty() || bytes[0] == 0 || bytes[0] > 63 || bytes.size() <= bytes[0])
        return "";
    for (std::size_t i = 1; i <= bytes[0]; ++i)
        if (!IsIdentChar(bytes[i], i == 1))
            return "";
    return std::string(bytes.begin() + 1, bytes.begin() + 1 + bytes[0]);
}

bool SameName(std::string_view a, std::string_view b)
{
    // Setting bit 0x20 folds ASCII capitals onto small letters: 'T' (0x54) and 't' (0x74) both
    // become 0x74.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return (x | 0x20) == (y | 0x20); });
}

const std::array<std::string_view, 4> kPngClasses = {"TPngImage", "TPortableNetworkGraphic", "TPNGObject", "TPNGGraphic"};

}

void LoadBitmapData(TBitmap& bitmap, std::span<const std::uint8_t> bytes)
{
    if (IsPng(bytes))
        return bitmap.LoadFromPngBytes(bytes);
    if (std::span<const std::uint8_t> framed = SizeFramed(bytes); !framed.empty())
        return LoadBitmapData(bitmap, framed);
    bitmap.LoadFromBytes(bytes);
}

void LoadPictureData(TPicture& picture, std::span<const std::uint8_t> bytes)
{
    const std::string name = IsPng(bytes) || IsBmpFile(bytes) ? "" : GraphicClassName(bytes);
    if (name.empty())
        return LoadBitmapData(*picture.Bitmap(), bytes);
    std::span<const std::uint8_t> data = bytes.subspan(1 + name.size());
    if (SameName(name, "TBitmap"))
        return LoadBitmapData(*picture.Bitmap(), data);
    if (SameName(name, "TIcon")) {
        TIcon icon;
        icon.LoadFromBytes(data);
        // The icon is a local and ends with this function, so the picture must not hold on to its
        // address.
        return picture.SetGraphic(&icon);
    }
    if (std::any_of(kPngClasses.begin(), kPngClasses.end(), [&](std::string_view c) { return SameName(name, c); })) {
        // The PNG may stand bare or behind a size. The test below also catches a BMP file in the
        // frame, and the empty span of unframed data.
        std::span<const std::uint8_t> framed = IsPng(data) ? data : SizeFramed(data);
        if (!IsPng(framed))
            throw EInvalidGraphic("the " + name + " data is not a PNG (no PNG signature)");
        return picture.Bitmap()->LoadFromPngBytes(framed);
    }
    throw EInvalidGraphic("a " + name + " picture cannot be read (bitmaps, PNG pictures and icons only)");
}

std::vector<std::uint8_t> BitmapData(const TBitmap& bitmap)
{
    if (bitmap.Empty())
        return {};
    std::vector<std::uint8_t> file = bitmap.SaveToBytes();
    const auto n = std::uint32_t(file.size());
    // Low byte first, as SizeFramed reads it: a file of 310 bytes (0x136) gets 36 01 00 00. The
    // size was taken before the insert, so it does not count its own four bytes.
    file.insert(file.begin(), {std::uint8_t(n), std::uint8_t(n >> 8), std::uint8_t(n >> 16), std::uint8_t(n >> 24)});
    return file;
}

std::vector<std::uint8_t> PictureData(const TPicture& picture)
{
    const TGraphic* graphic = picture.Graphic();
    if (!graphic || graphic->Empty())
        return {};
    std::vector<std::uint8_t> data = graphic->SaveToBytes();
    const std::string name = graphic->ClassName();
    data.insert(data.begin(), name.begin(), name.end());
    // Inserted last to stand first: 7, "TBitmap", then the file. GraphicClassName accepts at most
    // 63 here, so a longer class name would not be read back.
    data.insert(data.begin(), std::uint8_t(name.size()));
    return data;
}
