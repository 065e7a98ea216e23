// Pictures: TGraphic (abstract), TBitmap (palette formats, BMP/DIB streams, transparency)
// and TPicture (owner of one graphic).
#pragma once

#include "Canvas.h"
#include "Colors.h"
#include "Surface.h"
#include "platform/core/Persistent.h"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct TResourceModule;
using HINSTANCE = const TResourceModule*;

enum TPixelFormat : std::uint8_t { pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit, pfCustom };
enum TTransparentMode : std::uint8_t { tmAuto, tmFixed };

class TGraphic : public TPersistent {
public:
    std::string ClassName() const override { return "TGraphic"; }

    virtual bool Empty() const = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual void SetWidth(int value) = 0;
    virtual void SetHeight(int value) = 0;
    virtual bool Transparent() const { return FTransparent; }
    virtual void SetTransparent(bool value);

    // A new graphic of the same class holding a copy of this one (TPicture keeps copies).
    // The default raises EInvalidOperation: a graphic class that can be copied overrides it.
    virtual std::unique_ptr<TGraphic> Clone() const;

    virtual void LoadFromStream(std::istream& stream);
    virtual void SaveToStream(std::ostream& stream) const;
    // The whole content of a stream or file; raises EInvalidGraphic on bad data.
    virtual void LoadFromBytes(std::span<const std::uint8_t> bytes) = 0;
    virtual std::vector<std::uint8_t> SaveToBytes() const = 0;
    void LoadFromFile(const std::string& fileName);
    void SaveToFile(const std::string& fileName) const;

    // Draws onto `canvas` scaled into `rect` (canvas coordinates). Used by TCanvas::Draw.
    virtual void DrawOn(TCanvas* canvas, const TRect& rect) = 0;

    // Called after every change of the image or its settings.
    std::function<void(TGraphic*)> OnChange;

protected:
    void Changed();
    bool FTransparent = false;
};

class TBitmap : public TGraphic {
public:
    TBitmap();
    TBitmap(int width, int height);
    ~TBitmap() override;
    // Moves image, format, palette and transparency settings, leaving `other` empty.
    // OnChange and the canvas stay with their objects.
    TBitmap(TBitmap&& other) noexcept;
    TBitmap& operator=(TBitmap&& other) noexcept;

    std::string ClassName() const override { return "TBitmap"; }
    // Copies image, pixel format, palette and transparency settings. Assigning nullptr
    // empties the image (format back to pfDevice) and keeps the transparency settings.
    void Assign(const TPersistent* Source) override;
    std::unique_ptr<TGraphic> Clone() const override;

    bool Empty() const override { return FSurface.Empty(); }
    int Width() const override { return FSurface.Width(); }
    int Height() const override { return FSurface.Height(); }
    // Resizing keeps the existing pixels at the top-left; new pixels are white.
    void SetWidth(int value) override;
    void SetHeight(int value) override;
    void SetSize(int width, int height);

    // Pixels stay 32-bit in memory; the format says how the bitmap is saved. A palette format
    // keeps the palette when it fits, else takes the standard one, and snaps the pixels to it.
    TPixelFormat PixelFormat() const { return FPixelFormat; }
    void SetPixelFormat(TPixelFormat value);
    bool Monochrome() const { return FPixelFormat == pf1bit; }
    // Palette of the 1, 4 and 8 bit formats (resolved RGB colours); empty for the others.
    // Setting it in a palette format keeps the first 2^bits entries and snaps the pixels to them.
    const std::vector<TColor>& Palette() const { return FPalette; }
    void SetPalette(std::vector<TColor> palette);

    // tmAuto: the colour of the bottom-left pixel, white for a monochrome bitmap. tmFixed: as set.
    TColor TransparentColor() const;
    void SetTransparentColor(TColor value); // switches to tmFixed; clDefault switches back to tmAuto
    TTransparentMode TransparentMode() const { return FTransparentMode; }
    // tmFixed freezes the current colour; tmAuto forgets the fixed one.
    void SetTransparentMode(TTransparentMode value);

    // Draws into the bitmap's pixels. A resize or load rebinds it (clip: the whole bitmap,
    // origin (0, 0)). Drawing does not fire OnChange.
    TCanvas* Canvas();
    TSurface& Surface() { return FSurface; }
    const TSurface& Surface() const { return FSurface; }

    // BMP files (with the 14-byte file header) and DIB bodies (without it) are both read.
    void LoadFromBytes(std::span<const std::uint8_t> bytes) override;
    void LoadFromDIB(std::span<const std::uint8_t> dib);
    // A BMP file in the bitmap's pixel format (1, 4, 8, 24 or 32 bits; others save as 24).
    std::vector<std::uint8_t> SaveToBytes() const override;
    std::vector<std::uint8_t> SaveToDIB() const;
    // 8-bit RGB PNG. Loading takes any PNG (alpha composited onto white) as pf24bit.
    void SaveToPngFile(const std::string& fileName) const;
    std::vector<std::uint8_t> SaveToPngBytes() const;
    void LoadFromPngBytes(std::span<const std::uint8_t> bytes);

    // Bitmap resource (a DIB body) of `instance`, found by name without regard to case.
    void LoadFromResourceName(HINSTANCE instance, const std::string& name);
    // The name of the resource the bitmap was loaded from (copies keep it) while it still holds
    // exactly that picture: same pixels, format and palette; "" otherwise, and from then on.
    std::string ResourceName() const;

    void DrawOn(TCanvas* canvas, const TRect& rect) override;

private:
    class TBitmapCanvas;
    void SetImage(TSurface pixels, TPixelFormat format, std::vector<TColor> palette);
    void Resized();

    TSurface FSurface;
    TPixelFormat FPixelFormat = pfDevice;
    std::vector<TColor> FPalette;
    TColor FTransparentColor = clDefault;
    TTransparentMode FTransparentMode = tmAuto;
    std::unique_ptr<TCanvas> FCanvas;
    HINSTANCE FResourceInstance = nullptr;
    mutable std::string FResourceName; // forgotten once the picture is found changed
};

class TPicture : public TPersistent {
public:
    TPicture();
    ~TPicture() override;

    std::string ClassName() const override { return "TPicture"; }
    void Assign(const TPersistent* Source) override;

    // The graphic as a bitmap; replaces any other graphic with an empty bitmap first.
    TBitmap* Bitmap();
    void SetBitmap(const TBitmap* value);
    TGraphic* Graphic() const { return FGraphic.get(); }
    // Keeps a copy of `value` (nil empties the picture).
    void SetGraphic(const TGraphic* value);
    int Width() const { return FGraphic ? FGraphic->Width() : 0; }
    int Height() const { return FGraphic ? FGraphic->Height() : 0; }
    // By extension: .bmp as BMP, .png as PNG (both into a TBitmap); others raise EInvalidGraphic.
    void LoadFromFile(const std::string& fileName);
    // .png writes a bitmap as PNG, anything else uses the graphic's own format; an empty picture writes nothing.
    void SaveToFile(const std::string& fileName) const;

    // Fired when the graphic is replaced and whenever the graphic itself changes.
    std::function<void(TPicture*)> OnChange;

protected:
    // Lets a graphic be assigned from a picture: it receives the picture's graphic.
    void AssignTo(TPersistent* Dest) const override;

private:
    void Changed();
    void Adopt(std::unique_ptr<TGraphic> graphic);
    std::unique_ptr<TGraphic> FGraphic;
};
