/*
 * Keeps an icon as two matching forms, the decoded pictures and the bytes of the file they came
 * from. Loading and setting a picture replace both and then call Changed; saving hands back the
 * bytes. Drawing picks a picture by the longer side of the target and turns its alpha into a
 * colour key for the canvas.
 */
#include "Icon.h"

#include "Canvas.h"
#include "platform/core/SysUtils.h"

#include <algorithm>

namespace {

// By area; among equals the first in directory order wins. Null when there are no pictures, which
// Width and Height turn into 0.
const TIcoImage* Largest(const std::vector<TIcoImage>& images)
{
    const TIcoImage* best = nullptr;
    for (const TIcoImage& i : images)
        if (!best || i.Pixels.Width() * i.Pixels.Height() > best->Pixels.Width() * best->Pixels.Height())
            best = &i;
    return best;
}

}

int TIcon::Width() const
{
    const TIcoImage* i = Largest(FImages);
    return i ? i->Pixels.Width() : 0;
}

int TIcon::Height() const
{
    const TIcoImage* i = Largest(FImages);
    return i ? i->Pixels.Height() : 0;
}

void TIcon::SetWidth(int)
{
    throw EInvalidGraphic("An icon cannot be resized: its sizes are those of its pictures");
}

void TIcon::SetHeight(int)
{
    throw EInvalidGraphic("An icon cannot be resized: its sizes are those of its pictures");
}

std::unique_ptr<TGraphic> TIcon::Clone() const
{
    auto copy = std::make_unique<TIcon>();
    copy->FImages = FImages;
    copy->FFile = FFile;
    copy->FTransparent = FTransparent;
    return copy;
}

void TIcon::LoadFromBytes(std::span<const std::uint8_t> bytes)
{
    // Decoding comes first: if it raises, the old pictures and bytes both stay.
    FImages = DecodeIco(bytes);
    FFile.assign(bytes.begin(), bytes.end());
    Changed();
}

std::vector<std::uint8_t> TIcon::SaveToBytes() const
{
    if (!FFile.empty() || FImages.empty())
        return FFile;
    return EncodeIco(FImages.front().Pixels);
}

void TIcon::SetImage(const TSurface& pixels)
{
    FFile = EncodeIco(pixels);
    FImages = DecodeIco(FFile);
    Changed();
}

// With pictures of 16, 32 and 48, side 20 gives 32 and side 64 gives 48. The reference points into
// FImages, so loading or setting a picture ends its use.
const TSurface& TIcon::ImageFor(int side) const
{
    if (FImages.empty())
        throw EInvalidGraphic("The icon is empty");
    const TIcoImage* best = nullptr;
    for (const TIcoImage& i : FImages) {
        const int s = std::max(i.Pixels.Width(), i.Pixels.Height());
        if (s >= side && (!best || s < std::max(best->Pixels.Width(), best->Pixels.Height())))
            best = &i;
    }
    return (best ? best : Largest(FImages))->Pixels;
}

// Pixels at least half opaque are drawn; the rest lets what is below show.
void TIcon::DrawOn(TCanvas* canvas, const TRect& rect)
{
    if (Empty() || rect.IsEmpty())
        return;
    // A copy, since the loop below overwrites pixels.
    TSurface image = ImageFor(std::max(rect.Width(), rect.Height()));
    constexpr std::uint32_t key = 0x00FF00FFu;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) {
            std::uint32_t& p = image.At(x, y);
            // Alpha 0x80 is drawn, 0x7F is not.
            if ((p >> 24) < 0x80)
                p = key;
            else if ((p & 0x00FFFFFFu) == key)
                p ^= 1; // a colour of the icon's own, one step from the key
        }
    if (rect.Width() == image.Width() && rect.Height() == image.Height())
        canvas->BlitSurface(image, image.Bounds(), rect.Left, rect.Top, key);
    else
        canvas->StretchBlitSurface(image, image.Bounds(), rect, key);
}
