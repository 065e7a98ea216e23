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

    std::string ClassName() const override { return "TBitmap"; }
    void Assign(const TPersistent* Source) override;

    bool Empty() const override { return FSurface.Empty(); }
    int Width() const override { return FSurface.Width(); }
    int Height() const override { return FSurface.Height(); }
    // Resizing keeps the existing pixels at the top-left; new pixels are white.
    void SetWidth(int value) override;
    void SetHeight(int value) override;
    void SetSize(int width, int height);

    TPixelFormat PixelFormat() const { return FPixelFormat; }
    void SetPixelFormat(TPixelFormat value);
    bool Monochrome() const { return FPixelFormat == pf1bit; }
    // Palette of the 1, 4 and 8 bit formats (resolved RGB colours).
    const std::vector<TColor>& Palette() const { return FPalette; }
    void SetPalette(std::vector<TColor> palette);

    // tmAuto: the colour of the bottom-left pixel, white for a monochrome bitmap. tmFixed: as set.
    TColor TransparentColor() const;
    void SetTransparentColor(TColor value); // switches to tmFixed
    TTransparentMode TransparentMode() const { return FTransparentMode; }
    void SetTransparentMode(TTransparentMode value);

    TCanvas* Canvas();
    TSurface& Surface() { return FSurface; }
    const TSurface& Surface() const { return FSurface; }

    // BMP files (with the 14-byte file header) and DIB bodies (without it) are both read.
    void LoadFromBytes(std::span<const std::uint8_t> bytes) override;
    void LoadFromDIB(std::span<const std::uint8_t> dib);
    // A BMP file in the bitmap's pixel format (1, 4, 8, 24 or 32 bits; others save as 24).
    std::vector<std::uint8_t> SaveToBytes() const override;
    std::vector<std::uint8_t> SaveToDIB() const;
    void SaveToPngFile(const std::string& fileName) const;
    std::vector<std::uint8_t> SaveToPngBytes() const;
    void LoadFromPngBytes(std::span<const std::uint8_t> bytes);

    // Bitmap resource (a DIB body) of `instance`, found by name without regard to case.
    void LoadFromResourceName(HINSTANCE instance, const std::string& name);

    void DrawOn(TCanvas* canvas, const TRect& rect) override;

private:
    class TBitmapCanvas;
    TSurface FSurface;
    TPixelFormat FPixelFormat = pfDevice;
    std::vector<TColor> FPalette;
    TColor FTransparentColor = clDefault;
    TTransparentMode FTransparentMode = tmAuto;
    std::unique_ptr<TCanvas> FCanvas;
};

class TPicture : public TPersistent {
public:
    TPicture();
    ~TPicture() override;

    std::string ClassName() const override { return "TPicture"; }
    void Assign(const TPersistent* Source) override;

    // The graphic as a bitmap; replaces any other graphic with an empty bitmap first.
    TBitmap* Bitmap();
    void SetBitmap(TBitmap* value);
    TGraphic* Graphic() const { return FGraphic.get(); }
    // Keeps a copy of `value` (nil empties the picture).
    void SetGraphic(TGraphic* value);
    int Width() const { return FGraphic ? FGraphic->Width() : 0; }
    int Height() const { return FGraphic ? FGraphic->Height() : 0; }
    void LoadFromFile(const std::string& fileName);
    void SaveToFile(const std::string& fileName) const;

    std::function<void(TPicture*)> OnChange;

private:
    void Changed();
    std::unique_ptr<TGraphic> FGraphic;
};
