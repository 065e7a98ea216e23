// TCanvas: pen, brush and font drawing onto a TSurface through an origin and a clip rectangle.
//
// Pixel contract (coordinates are the canvas's own, before the origin is applied):
// - a filled rectangle (x1, y1)-(x2, y2) covers x1 <= x < x2 and y1 <= y < y2;
// - the outlines of Rectangle and RoundRect lie on the outermost pixels of that area; with a
//   clear pen Rectangle's brush leaves out the right column and bottom row, as FillRect does;
//   a 1 x 1 Rectangle with a pen draws nothing;
// - LineTo leaves out its end point and moves the current position there; along the major axis
//   each pixel's minor coordinate is the exact one rounded, ties to the smaller coordinate, so a
//   line and its reverse differ only in the end point each leaves out;
// - a pen wider than one pixel is round and solid, centred on the path: it covers the pixels
//   whose point (x, y), or (x + 1/2, y + 1/2) for an even width, lies within Width / 2 of it
//   (a horizontal line at y covers rows y - Width / 2 .. y - Width / 2 + Width - 1, and its ends
//   round off past the end points); for Rectangle, RoundRect and Ellipse the band is centred
//   on the one-pixel outline, an even width's odd pixel outside, or with psInsideFrame kept
//   inside the box;
// - a hatched brush draws its 8 x 8 pattern, anchored at the canvas origin, in the brush
//   colour and leaves the pixels between the lines alone (only a solid brush is opaque);
// - DrawFocusRect inverts the frame pixels whose x + y is odd;
// - empty or inverted rectangles draw nothing; nothing is ever drawn outside the clip.
#pragma once

#include "Colors.h"
#include "Font.h"
#include "Surface.h"
#include "TextLayout.h"
#include "platform/core/Types.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TCanvas;
class TGraphic;
using HDC = TCanvas*;

enum TPenStyle : std::uint8_t { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
enum TPenMode : std::uint8_t { pmCopy, pmNot, pmXor };
enum TBrushStyle : std::uint8_t { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };

// Told of each area a canvas draws into, in surface coordinates and clipped: whoever owns the
// surface (a window host) collects these to present them.
class TCanvasChangeListener {
public:
    virtual void CanvasChanged(const TRect& surfaceRect) = 0;

protected:
    ~TCanvasChangeListener() = default;
};

class TPen {
public:
    TColor Color() const { return FColor; }
    void SetColor(TColor value) { FColor = value; }
    TPenStyle Style() const { return FStyle; }
    void SetStyle(TPenStyle value) { FStyle = value; }
    TPenMode Mode() const { return FMode; }
    void SetMode(TPenMode value) { FMode = value; }
    int Width() const { return FWidth; }
    void SetWidth(int value) { FWidth = value < 1 ? 1 : value; }

private:
    TColor FColor = clBlack;
    TPenStyle FStyle = psSolid;
    TPenMode FMode = pmCopy;
    int FWidth = 1;
};

class TBrush {
public:
    TColor Color() const { return FColor; }
    // Setting a colour makes a clear brush solid.
    void SetColor(TColor value)
    {
        FColor = value;
        if (FStyle == bsClear)
            FStyle = bsSolid;
    }
    TBrushStyle Style() const { return FStyle; }
    void SetStyle(TBrushStyle value) { FStyle = value; }

private:
    TColor FColor = clWhite;
    TBrushStyle FStyle = bsSolid;
};

class TCanvas {
public:
    TCanvas();
    explicit TCanvas(TSurface* surface);
    virtual ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TPen* Pen() { return &FPen; }
    TBrush* Brush() { return &FBrush; }
    TFont* Font() { return &FFont; }

    TPoint PenPos() const { return FPenPos; }
    void SetPenPos(TPoint p) { FPenPos = p; }
    void MoveTo(int x, int y);
    void LineTo(int x, int y);

    // Brush fill inside, pen outline on the outermost pixels. With a clear pen the brush fills
    // x1 <= x < x2 - 1, y1 <= y < y2 - 1.
    void Rectangle(int x1, int y1, int x2, int y2);
    void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
    // Corners follow an ellipse `w` wide and `h` high.
    void RoundRect(int x1, int y1, int x2, int y2, int w, int h);
    void Ellipse(int x1, int y1, int x2, int y2);
    void Polygon(const std::vector<TPoint>& points);
    // Fills with the brush, no outline (a clear brush fills nothing).
    void FillRect(const TRect& r);
    // One-pixel frame in the brush colour.
    void FrameRect(const TRect& r);
    // A dotted frame drawn by inverting, its dots anchored at the canvas origin; drawing it
    // twice restores the pixels.
    void DrawFocusRect(const TRect& r);

    // Draws a graphic with its top-left at (x, y); an empty graphic draws nothing.
    void Draw(int x, int y, TGraphic* graphic);
    void StretchDraw(const TRect& r, TGraphic* graphic);
    // Copies `source`'s pixels from sourceRect (scaled to fit dest).
    void CopyRect(const TRect& dest, TCanvas* source, const TRect& sourceRect);

    TSize TextExtent(std::string_view text);
    int TextWidth(std::string_view text) { return TextExtent(text).cx; }
    int TextHeight(std::string_view text) { return TextExtent(text).cy; }
    // Text with its top-left at (x, y); a solid brush fills the text's extent first.
    void TextOut(int x, int y, std::string_view text);
    // As TextOut, clipped to r.
    void TextRect(const TRect& r, int x, int y, std::string_view text);
    // Formatted text in `rect` with the font and its colour, laid out by LayoutText (DT_ flags);
    // the background is left alone and the text clipped to `rect` unless DT_NOCLIP. With
    // DT_CALCRECT nothing is drawn (no surface is needed) and `rect` receives the size needed.
    // Returns the height of the text.
    int DrawText(TRect& rect, std::string_view text, unsigned format);

    // The pixel's colour; clNone outside the clip.
    TColor Pixels(int x, int y);
    void SetPixels(int x, int y, TColor color);

    // The clip in canvas coordinates (asks for a surface like a drawing operation).
    TRect ClipRect();
    HDC Handle();
    bool HandleAllocated() const { return FSurface != nullptr; }

    // Origin and clip. Clipping only narrows; save and restore with TCanvasStateSaver.
    TPoint Origin() const { return FOrigin; }
    void SetOrigin(TPoint origin) { FOrigin = origin; }
    void IntersectClip(const TRect& canvasRect);
    struct State {
        TPoint Origin;
        TRect Clip;
    };
    State SaveState() const { return {FOrigin, FClip}; }
    void RestoreState(const State& s)
    {
        FOrigin = s.Origin;
        FClip = s.Clip;
    }

    // Binds the canvas to a surface; the clip becomes the whole surface, the origin (0, 0).
    // When the bound surface is resized, a clip that was the whole surface follows its size.
    void SetSurface(TSurface* surface);
    TSurface* Surface() { return FSurface; }

    // Low-level blits used by graphics. Rectangles are canvas coordinates for dest,
    // source coordinates for src. Source pixels whose RGB equals that of `transparent`
    // (a 0xAARRGGBB pixel, alpha ignored) are left out. Scaling picks the nearest pixel.
    void BlitSurface(const TSurface& src, const TRect& srcRect, int destX, int destY, std::optional<std::uint32_t> transparent = std::nullopt);
    void StretchBlitSurface(const TSurface& src, const TRect& srcRect, const TRect& destRect, std::optional<std::uint32_t> transparent = std::nullopt);

    // Areas of the surface (surface coordinates) that drawing still to come covers with opaque
    // pixels before anyone sees them, such as the children of a control painting its
    // background: FillRect leaves them out. Other operations draw there as usual.
    const std::vector<TRect>& CoveredAreas() const { return FCovered; }
    void SetCoveredAreas(std::vector<TRect> areas) { FCovered = std::move(areas); }

    // Told after each drawing operation of the touched area (none: nobody is told).
    TCanvasChangeListener* ChangeListener() const { return FListener; }
    void SetChangeListener(TCanvasChangeListener* listener) { FListener = listener; }

protected:
    // Asked for a surface when a drawing operation finds none; may bind one with SetSurface
    // or raise. The default raises EInvalidOperation "Canvas does not allow drawing".
    virtual void CreateHandle();
    void RequireSurface();

private:
    // Reports surfaceRect, clipped, to the change listener.
    void Changed(const TRect& surfaceRect);
    // Surface coordinates, limited by the clip; no change report.
    void PlotClipped(int x, int y, std::uint32_t pixel);
    void FillSurfaceRect(TRect r, std::uint32_t pixel);
    // RequireSurface, then the clip limited to the surface.
    TRect DrawClip();
    // Pen line from a to b (canvas coordinates) without the end point; returns the touched area.
    TRect DrawLine(TPoint a, TPoint b, const TRect& clip);
    // A pen wider than one pixel along the path (closed: back to the first point).
    TRect DrawWidePath(const std::vector<TPoint>& points, bool closed, const TRect& clip);
    // Rectangle, RoundRect and Ellipse: a box whose corners follow an ellipse w x h.
    void DrawRoundShape(int x1, int y1, int x2, int y2, int w, int h);
    void DrawWideRoundShape(int x1, int y1, int x2, int y2, int w, int h);

    TSurface* FSurface = nullptr;
    TCanvasChangeListener* FListener = nullptr;
    TSize FBoundSize;
    TPoint FOrigin;
    TRect FClip;
    TPoint FPenPos;
    TPen FPen;
    TBrush FBrush;
    TFont FFont;
    std::vector<TRect> FCovered;
};

// Restores origin and clip when it goes out of scope.
class TCanvasStateSaver {
public:
    explicit TCanvasStateSaver(TCanvas* canvas)
        : FCanvas(canvas)
        , FState(canvas->SaveState())
    {
    }
    ~TCanvasStateSaver() { FCanvas->RestoreState(FState); }
    TCanvasStateSaver(const TCanvasStateSaver&) = delete;
    TCanvasStateSaver& operator=(const TCanvasStateSaver&) = delete;

private:
    TCanvas* FCanvas;
    TCanvas::State FState;
};

// Draws on a canvas as on a fresh one for one scope: default pen, brush and font, the pen at
// (0, 0), and nobody told of each operation. Afterwards the canvas has its own tools again and
// its listener hears once of `area` (canvas coordinates, clipped), as of one copied picture.
class TFreshToolsScope {
public:
    TFreshToolsScope(TCanvas* canvas, const TRect& area);
    ~TFreshToolsScope();
    TFreshToolsScope(const TFreshToolsScope&) = delete;
    TFreshToolsScope& operator=(const TFreshToolsScope&) = delete;

private:
    TCanvas* FCanvas;
    // First: finding the clip may bind the canvas, which sets its listener.
    TRect FChanged;
    TCanvasChangeListener* FListener;
    TPoint FPenPos;
    TPen FPen;
    TBrush FBrush;
    TFont FFont;
};
