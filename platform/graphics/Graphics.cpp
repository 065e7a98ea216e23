// TGraphic streams and files, TBitmap (32-bit pixels with the saved format and palette kept
// beside them) and TPicture. The file formats themselves live in BmpCodec and PngCodec.
#include "Graphics.h"

#include "BmpCodec.h"
#include "PngCodec.h"
#include "Resources.h"
#include "platform/core/CodePage.h"
#include "platform/core/SysUtils.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>

namespace {

// File names are text in the code page, as the file dialogs give them.
std::vector<std::uint8_t> ReadWholeFile(const std::string& fileName)
{
    std::ifstream in(TextToFileSystem(fileName), std::ios::binary);
    if (!in)
        throw EInvalidGraphic("Cannot open file '" + fileName + "'");
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        throw EInvalidGraphic("Cannot read file '" + fileName + "'");
    return bytes;
}

// The old content is gone as soon as the file opens, so a write that fails later leaves a cut or
// empty file behind.
void WriteWholeFile(const std::string& fileName, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(TextToFileSystem(fileName), std::ios::binary | std::ios::trunc);
    if (!out)
        throw EInvalidGraphic("Cannot create file '" + fileName + "'");
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // Closing flushes what the stream still buffers, so the test below also catches a failure that
    // shows only then, such as a full disk.
    out.close();
    if (!out)
        throw EInvalidGraphic("Cannot write file '" + fileName + "'");
}

// Says where bad data came from.
void NameFile(Exception& e, const std::string& fileName)
{
    // Changes the exception in place. Callers follow it with a bare throw, which passes on the
    // same object with its own class.
    e.SetMessage(e.Message() + " (file '" + fileName + "')");
}

// Returns the extension with its dot: "Photo.BMP" gives ".bmp". A dot that stands before the last
// slash belongs to a folder, so "a.b/photo" gives an empty string.
std::string LowerExtension(const std::string& fileName)
{
    auto slash = fileName.find_last_of("/\\");
    auto dot = fileName.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    std::string ext = fileName.substr(dot);
    // The cast matters for letters above 127: where char is signed they are negative, and
    // std::tolower is undefined for such values.
    for (char& c : ext)
        c = char(std::tolower((unsigned char)c));
    return ext;
}

// 1, 4 or 8 for the palette formats, else 0.
int PaletteBits(TPixelFormat format)
{
    switch (format) {
    case pf1bit: return 1;
    case pf4bit: return 4;
    case pf8bit: return 8;
    default: return 0;
    }
}

// The depth a format is saved at.
int SavedBits(TPixelFormat format)
{
    switch (format) {
    case pf1bit: return 1;
    case pf4bit: return 4;
    case pf8bit: return 8;
    case pf32bit: return 32;
    default: return 24;
    }
}

// Both 16-bit layouts keep their own format here, yet SavedBits writes either of them back at 24
// bits.
TPixelFormat FormatOf(const TDibImage& image)
{
    switch (image.BitsPerPixel) {
    case 1: return pf1bit;
    case 4: return pf4bit;
    case 8: return pf8bit;
    case 16: return image.Rgb565 ? pf16bit : pf15bit;
    case 32: return pf32bit;
    default: return pf24bit;
    }
}

// A palette for `bits`: the given one if it fits (or, with `cut`, its first entries), else the standard one.
std::vector<TColor> FitPalette(std::vector<TColor> palette, int bits, bool cut)
{
    // For 4 bits this is 16. A palette of 20 colours is then cut to its first 16 with `cut`, and
    // replaced by the standard one without it. A shorter palette that is not empty stays as short
    // as it is.
    std::size_t most = std::size_t(1) << bits;
    if (cut && palette.size() > most)
        palette.resize(most);
    if (palette.empty() || palette.size() > most)
        return StandardPalette(bits);
    return palette;
}

}

// ---- TGraphic ---------------------------------------------------------------------------

void TGraphic::SetTransparent(bool value)
{
    FTransparent = value;
    Changed();
}

std::unique_ptr<TGraphic> TGraphic::Clone() const
{
    throw EInvalidOperation("Cannot copy a " + ClassName());
}

// Reads from the stream's current position to its end, so data stored behind the picture is
// consumed too and handed to the decoder.
void TGraphic::LoadFromStream(std::istream& stream)
{
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    if (stream.bad())
        throw EReadError("Cannot read the graphic from the stream");
    LoadFromBytes(bytes);
}

void TGraphic::SaveToStream(std::ostream& stream) const
{
    std::vector<std::uint8_t> bytes = SaveToBytes();
    stream.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!stream)
        throw EWriteError("Cannot write the graphic to the stream");
}

void TGraphic::LoadFromFile(const std::string& fileName)
{
    // Stays outside the try block because its errors already name the file; NameFile would add the
    // name a second time.
    std::vector<std::uint8_t> bytes = ReadWholeFile(fileName);
    try {
        LoadFromBytes(bytes);
    } catch (EInvalidGraphic& e) {
        NameFile(e, fileName);
        throw;
    }
}

void TGraphic::SaveToFile(const std::string& fileName) const
{
    // The bytes are complete before the file is opened, so an exception while encoding leaves an
    // existing file untouched.
    WriteWholeFile(fileName, SaveToBytes());
}

void TGraphic::Changed()
{
    if (OnChange)
        OnChange(this);
}

// ---- TBitmap ----------------------------------------------------------------------------

// The bitmap's canvas; it always draws into the bitmap's own surface.
class TBitmap::TBitmapCanvas : public TCanvas {
public:
    // The canvas belongs to the bitmap through FCanvas, so the plain pointer back cannot outlive
    // its target. It refers to the member FSurface, which is why a move of the bitmap leaves the
    // canvas where it is.
    explicit TBitmapCanvas(TBitmap* bitmap)
        : TCanvas(&bitmap->FSurface)
        , FBitmap(bitmap)
    {
    }

protected:
    void CreateHandle() override { SetSurface(&FBitmap->FSurface); }

private:
    TBitmap* FBitmap;
};

TBitmap::TBitmap() = default;

TBitmap::TBitmap(int width, int height)
{
    SetSize(width, height);
}

TBitmap::~TBitmap() = default;

TBitmap::TBitmap(TBitmap&& other) noexcept
{
    *this = std::move(other);
}

// Fires no OnChange on either side. `other` keeps its own transparency settings, which are copied
// and not reset.
TBitmap& TBitmap::operator=(TBitmap&& other) noexcept
{
    if (&other == this)
        return *this;
    FSurface = std::move(other.FSurface);
    FPixelFormat = other.FPixelFormat;
    FPalette = std::move(other.FPalette);
    FTransparent = other.FTransparent;
    FTransparentColor = other.FTransparentColor;
    FTransparentMode = other.FTransparentMode;
    FResourceInstance = other.FResourceInstance;
    FResourceName = std::move(other.FResourceName);
    // A moved-from object may hold anything valid, so the fields are set explicitly to make
    // `other` a truly empty bitmap that can be used again.
    other.FSurface = TSurface();
    other.FResourceName.clear();
    other.FPixelFormat = pfDevice;
    other.FPalette.clear();
    // Both surfaces have just changed their contents, so each existing canvas is bound anew to the
    // surface of its own bitmap.
    if (FCanvas)
        FCanvas->SetSurface(&FSurface);
    if (other.FCanvas)
        other.FCanvas->SetSurface(&other.FSurface);
    return *this;
}

void TBitmap::Assign(const TPersistent* Source)
{
    if (!Source) {
        SetImage(TSurface(), pfDevice, {});
        return;
    }
    if (auto* b = dynamic_cast<const TBitmap*>(Source)) {
        if (b == this)
            return;
        // The settings go in before SetImage, which fires OnChange: a handler then sees the new
        // picture together with its new transparency.
        FTransparent = b->FTransparent;
        FTransparentColor = b->FTransparentColor;
        FTransparentMode = b->FTransparentMode;
        SetImage(b->FSurface, b->FPixelFormat, b->FPalette);
        // Must follow SetImage, because Resized clears the resource name. A handler called from
        // SetImage therefore still finds it empty.
        FResourceInstance = b->FResourceInstance;
        FResourceName = b->FResourceName;
        return;
    }
    TPersistent::Assign(Source);
}

std::unique_ptr<TGraphic> TBitmap::Clone() const
{
    auto copy = std::make_unique<TBitmap>();
    copy->Assign(this);
    return copy;
}

void TBitmap::SetWidth(int value)
{
    SetSize(value, Height());
}

void TBitmap::SetHeight(int value)
{
    SetSize(Width(), value);
}

void TBitmap::SetSize(int width, int height)
{
    // Negative sizes count as 0. If the clamped size equals the current one, nothing happens: no
    // OnChange, and the resource name stays.
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == Width() && height == Height())
        return;
    FSurface.Resize(width, height);
    Resized();
}

void TBitmap::SetPixelFormat(TPixelFormat value)
{
    FResourceName.clear();
    FPixelFormat = value;
    if (int bits = PaletteBits(value)) {
        // Going from 4 to 8 bits keeps the 16 colours, as they fit. Going from 8 bits with 256
        // colours to 4 bits takes the standard 16. Snapping overwrites the pixels, so switching
        // back does not restore the former colours.
        FPalette = FitPalette(std::move(FPalette), bits, false);
        SnapToPalette(FSurface, FPalette);
    } else {
        // The palette is dropped here, so a later return to a palette format starts from the
        // standard one unless SetPalette is called in between.
        FPalette.clear();
    }
    Changed();
}

void TBitmap::SetPalette(std::vector<TColor> palette)
{
    if (palette.size() > 256)
        palette.resize(256);
    // Outside the palette formats the colours are just stored and the pixels stay as they are. A
    // following SetPixelFormat snaps to them if they fit: 16 colours set at pf24bit are used by
    // pf4bit.
    FPalette = std::move(palette);
    FResourceName.clear();
    if (int bits = PaletteBits(FPixelFormat)) {
        FPalette = FitPalette(std::move(FPalette), bits, true);
        SnapToPalette(FSurface, FPalette);
    }
    Changed();
}

// The order of the tests counts: a fixed colour wins even for a monochrome bitmap, and the test
// for an empty one must come before the pixel is read. Row 0 is the top, so Height() - 1 is the
// bottom row.
TColor TBitmap::TransparentColor() const
{
    if (FTransparentMode == tmFixed)
        return FTransparentColor;
    if (Monochrome())
        return clWhite;
    if (Empty())
        return clDefault;
    return PixelToColor(FSurface.At(0, Height() - 1));
}

void TBitmap::SetTransparentColor(TColor value)
{
    FTransparentColor = value;
    FTransparentMode = value == clDefault ? tmAuto : tmFixed;
    Changed();
}

void TBitmap::SetTransparentMode(TTransparentMode value)
{
    // TransparentColor() has to run while the old mode is still set. With FTransparentMode already
    // tmFixed it would return the stored field, clDefault after tmAuto, instead of the colour in
    // effect.
    if (value == tmFixed)
        FTransparentColor = TransparentColor();
    else
        FTransparentColor = clDefault;
    FTransparentMode = value;
    Changed();
}

// Created on first use; later calls return the same canvas, which lives as long as the bitmap.
TCanvas* TBitmap::Canvas()
{
    if (!FCanvas)
        FCanvas = std::make_unique<TBitmapCanvas>(this);
    return FCanvas.get();
}

void TBitmap::LoadFromBytes(std::span<const std::uint8_t> bytes)
{
    // Decoding goes into a local first, so bad data throws before the bitmap has changed.
    TDibImage image = DecodeBmp(bytes);
    // The arguments may be evaluated in any order. That does no harm, since FormatOf reads just
    // BitsPerPixel and Rgb565, which moving the pixels and the palette leaves alone.
    SetImage(std::move(image.Pixels), FormatOf(image), std::move(image.Palette));
}

void TBitmap::LoadFromDIB(std::span<const std::uint8_t> dib)
{
    TDibImage image = DecodeDib(dib);
    SetImage(std::move(image.Pixels), FormatOf(image), std::move(image.Palette));
}

std::vector<std::uint8_t> TBitmap::SaveToBytes() const
{
    return EncodeBmp(FSurface, SavedBits(FPixelFormat), FPalette);
}

std::vector<std::uint8_t> TBitmap::SaveToDIB() const
{
    return EncodeDib(FSurface, SavedBits(FPixelFormat), FPalette);
}

void TBitmap::SaveToPngFile(const std::string& fileName) const
{
    WriteWholeFile(fileName, SaveToPngBytes());
}

std::vector<std::uint8_t> TBitmap::SaveToPngBytes() const
{
    return EncodePng(FSurface);
}

void TBitmap::LoadFromPngBytes(std::span<const std::uint8_t> bytes)
{
    SetImage(DecodePng(bytes), pf24bit, {});
}

void TBitmap::LoadFromResourceName(HINSTANCE instance, const std::string& name)
{
    std::span<const std::uint8_t> data = FindResourceData(instance, name, TResourceType::Bitmap);
    try {
        LoadFromDIB(data);
    } catch (EInvalidGraphic& e) {
        e.SetMessage(e.Message() + " (resource " + name + ")");
        throw;
    }
    // Set after the load, since LoadFromDIB clears the name on its way through Resized. If
    // decoding throws, the former picture and its name both remain.
    FResourceInstance = instance;
    FResourceName = name;
}

std::string TBitmap::ResourceName() const
{
    if (FResourceName.empty())
        return "";
    // Drawing on the canvas changes the pixels unannounced: compare with the resource itself.
    TBitmap original;
    // While a name is kept, each call looks up and decodes the resource again, so this is no cheap
    // getter. A resource that can no longer be read compares as an empty bitmap.
    try {
        original.LoadFromDIB(FindResourceData(FResourceInstance, FResourceName, TResourceType::Bitmap));
    } catch (const Exception&) {
        original = TBitmap();
    }
    if (FSurface == original.FSurface && FPixelFormat == original.FPixelFormat && FPalette == original.FPalette)
        return FResourceName;
    // Forgetting is final: drawing the old pixels back does not bring the name back. The
    // transparency settings take no part in the comparison.
    FResourceName.clear();
    return "";
}

void TBitmap::DrawOn(TCanvas* canvas, const TRect& rect)
{
    if (Empty() || rect.IsEmpty())
        return;
    // The bitmap is known not to be empty here, so the automatic mode has a bottom-left pixel to
    // read. Without a value the blits get no transparent colour.
    std::optional<std::uint32_t> transparent;
    if (Transparent())
        transparent = ColorToPixel(ColorToRGB(TransparentColor()));
    if (rect.Width() == Width() && rect.Height() == Height())
        canvas->BlitSurface(FSurface, FSurface.Bounds(), rect.Left, rect.Top, transparent);
    else
        canvas->StretchBlitSurface(FSurface, FSurface.Bounds(), rect, transparent);
}

// Where Assign and the loaders end. The three fields are in place before Resized fires OnChange,
// so a handler never sees new pixels with an old format or palette.
void TBitmap::SetImage(TSurface pixels, TPixelFormat format, std::vector<TColor> palette)
{
    FSurface = std::move(pixels);
    FPixelFormat = format;
    FPalette = std::move(palette);
    Resized();
}

// Rebinds the canvas before telling the owner, so a handler can draw at once. Callers that know
// the resource name must set it afterwards.
void TBitmap::Resized()
{
    FResourceName.clear();
    if (FCanvas)
        FCanvas->SetSurface(&FSurface);
    Changed();
}

// ---- TPicture ---------------------------------------------------------------------------

TPicture::TPicture() = default;

TPicture::~TPicture() = default;

void TPicture::Assign(const TPersistent* Source)
{
    if (!Source) {
        SetGraphic(nullptr);
        return;
    }
    if (auto* p = dynamic_cast<const TPicture*>(Source)) {
        if (p != this)
            SetGraphic(p->Graphic());
        return;
    }
    if (auto* g = dynamic_cast<const TGraphic*>(Source)) {
        SetGraphic(g);
        return;
    }
    TPersistent::Assign(Source);
}

void TPicture::AssignTo(TPersistent* Dest) const
{
    // An empty picture passes nullptr on, which empties a bitmap given as `Dest`.
    if (auto* g = dynamic_cast<TGraphic*>(Dest)) {
        g->Assign(FGraphic.get());
        return;
    }
    TPersistent::AssignTo(Dest);
}

TBitmap* TPicture::Bitmap()
{
    // The cast also yields null for an empty picture. So a call that looks like plain reading can
    // discard a graphic of another class and fire OnChange.
    if (auto* b = dynamic_cast<TBitmap*>(FGraphic.get()))
        return b;
    auto bitmap = std::make_unique<TBitmap>();
    TBitmap* result = bitmap.get();
    Adopt(std::move(bitmap));
    Changed();
    return result;
}

void TPicture::SetBitmap(const TBitmap* value)
{
    SetGraphic(value);
}

void TPicture::SetGraphic(const TGraphic* value)
{
    // Catches the picture's own graphic, as well as nullptr for a picture that is already empty;
    // neither fires OnChange.
    if (value == FGraphic.get())
        return;
    // Clone runs before Adopt lets go of the old graphic, so a class that cannot be copied raises
    // its exception and the picture stays as it was.
    Adopt(value ? value->Clone() : nullptr);
    Changed();
}

void TPicture::LoadFromFile(const std::string& fileName)
{
    std::string ext = LowerExtension(fileName);
    if (ext != ".bmp" && ext != ".png")
        throw EInvalidGraphic("Unknown picture file extension '" + ext + "' of '" + fileName + "' (.bmp and .png are known)");
    // Loaded into a separate bitmap that is adopted at the end: a bad file leaves the current
    // graphic in place, and a good one fires OnChange once.
    auto bitmap = std::make_unique<TBitmap>();
    if (ext == ".bmp") {
        bitmap->LoadFromFile(fileName);
    } else {
        // TBitmap::LoadFromFile decodes BMP, so PNG files are read here and need their own
        // NameFile step.
        std::vector<std::uint8_t> bytes = ReadWholeFile(fileName);
        try {
            bitmap->LoadFromPngBytes(bytes);
        } catch (EInvalidGraphic& e) {
            NameFile(e, fileName);
            throw;
        }
    }
    Adopt(std::move(bitmap));
    Changed();
}

void TPicture::SaveToFile(const std::string& fileName) const
{
    if (!FGraphic)
        return;
    // The extension is not checked beyond .png: a bitmap saved as "a.jpg" gets the bytes of a BMP
    // file.
    auto* bitmap = dynamic_cast<const TBitmap*>(FGraphic.get());
    if (bitmap && LowerExtension(fileName) == ".png")
        bitmap->SaveToPngFile(fileName);
    else
        FGraphic->SaveToFile(fileName);
}

void TPicture::Changed()
{
    if (OnChange)
        OnChange(this);
}

void TPicture::Adopt(std::unique_ptr<TGraphic> graphic)
{
    // Destroys the former graphic, so pointers obtained from Bitmap() or Graphic() end here.
    // OnChange is left to the callers, which call Changed() themselves.
    FGraphic = std::move(graphic);
    // Replaces any handler the graphic had. The lambda holds `this`, which stays valid because the
    // picture owns the graphic and cannot be copied or moved.
    if (FGraphic)
        FGraphic->OnChange = [this](TGraphic*) { Changed(); };
}
