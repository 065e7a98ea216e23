// Small fixtures for the face painter's tests: a face description with plain defaults, glyph
// strips of solid cells, and pixel searches (by colour, by ink) on the drawn bitmap.
#pragma once

#include "pack/WyButtons.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/WinApi.h"

#include <memory>
#include <ostream>
#include <string>
#include <vector>

inline void PrintTo(const TRect& r, std::ostream* os)
{
    *os << "(" << r.Left << "," << r.Top << ")-(" << r.Right << "," << r.Bottom << ")";
}

namespace FaceTest {

// What the canvas holds before a face is painted over it.
constexpr TColor Backdrop = 0x00563412;
// The left-out colour of the test strips (each cell's bottom-left pixel).
constexpr TColor Key = clFuchsia;

inline TColor PixelAt(TBitmap& b, int x, int y) { return PixelToColor(b.Surface().At(x, y)); }

inline void FillBitmap(TBitmap& b, TColor color)
{
    b.Surface().Fill(ColorToPixel(ColorToRGB(color)));
}

// A face with the defaults of a plain silver button, owning its strip and caption font (which
// Glyph and Font point to), so it is not copied.
struct TFace : TWyButtonFace {
    std::shared_ptr<TBitmap> Strip = std::make_shared<TBitmap>();
    TFont CaptionFont;

    TFace()
    {
        Width = 75;
        Height = 25;
        Color = clSilver;
        Glyph = Strip.get();
        Font = &CaptionFont;
    }
    TFace(const TFace&) = delete;
    TFace& operator=(const TFace&) = delete;

    void PaintOn(TCanvas* canvas) { DrawButtonFace(canvas, *this); }

    // A bitmap of the face's size, first filled with `backdrop`, then painted.
    std::unique_ptr<TBitmap> Render(TColor backdrop = Backdrop)
    {
        auto b = std::make_unique<TBitmap>(Width, Height);
        FillBitmap(*b, backdrop);
        PaintOn(b->Canvas());
        return b;
    }

    void SetStrip(std::shared_ptr<TBitmap> strip, int numGlyphs)
    {
        Strip = std::move(strip);
        Glyph = Strip.get();
        NumGlyphs = numGlyphs;
    }
};

// A strip of solid cells, one colour each, every cell's bottom-left pixel in Key.
inline std::shared_ptr<TBitmap> SolidStrip(int cellWidth, int cellHeight, const std::vector<TColor>& colors)
{
    auto strip = std::make_shared<TBitmap>(cellWidth * int(colors.size()), cellHeight);
    for (int c = 0; c < int(colors.size()); ++c)
        for (int y = 0; y < cellHeight; ++y)
            for (int x = 0; x < cellWidth; ++x)
                strip->Surface().At(c * cellWidth + x, y) = ColorToPixel(x == 0 && y == cellHeight - 1 ? Key : colors[c]);
    return strip;
}

// Bounding box of the pixels of exactly `color`; empty when there is none.
inline TRect FindColor(TBitmap& b, TColor color)
{
    TRect box;
    const std::uint32_t p = ColorToPixel(color);
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            if (b.Surface().At(x, y) == p)
                box = box.Union(Rect(x, y, x + 1, y + 1));
    return box;
}

// Bounding box, inside `area`, of the pixels that are none of `plain`: the text's ink.
inline TRect InkBox(TBitmap& b, const TRect& area, const std::vector<TColor>& plain)
{
    TRect box;
    for (int y = area.Top; y < area.Bottom; ++y)
        for (int x = area.Left; x < area.Right; ++x) {
            bool isPlain = false;
            for (TColor c : plain)
                isPlain = isPlain || b.Surface().At(x, y) == ColorToPixel(ColorToRGB(c));
            if (!isPlain)
                box = box.Union(Rect(x, y, x + 1, y + 1));
        }
    return box;
}

// Extent of `text` with `font` as a canvas measures it.
inline TSize Measure(const TFont& font, const std::string& text)
{
    TBitmap b(1, 1);
    b.Canvas()->Font()->Assign(&font);
    return b.Canvas()->TextExtent(text);
}

// Ink box of `text` drawn the painter's way into a rectangle at (0, 0) of `size` (by default the
// text's measured size), over `background`; a face shows the same box moved to its text position.
inline TRect ReferenceInk(const TFont& font, const std::string& text, TColor background, TSize size = {-1, -1})
{
    if (size.cx < 0)
        size = Measure(font, text);
    const int margin = 8;
    TBitmap b(size.cx + 2 * margin, size.cy + 2 * margin);
    FillBitmap(b, background);
    TCanvas* c = b.Canvas();
    c->Font()->Assign(&font);
    c->Brush()->SetStyle(bsClear);
    TRect r = Rect(margin, margin, margin + size.cx, margin + size.cy);
    DrawTextA(c->Handle(), text.c_str(), int(text.size()), &r, DT_CENTER | DT_VCENTER);
    return InkBox(b, b.Surface().Bounds(), {background}).Offset(-margin, -margin);
}

}
