// TShape: a windowless rectangle, square, rounded one or ellipse drawn with its own pen and
// brush; TShapePen and TShapeBrush: those two as descriptions store them (Pen.Color, ...).
#pragma once

#include "platform/controls/GraphicControl.h"
#include "platform/core/Persistent.h"
#include "platform/graphics/Canvas.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>

enum TShapeType : std::uint8_t { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };

// The array length is written out and must match the entries: a length too large would leave an
// entry with an empty name.
inline constexpr std::array<std::pair<TShapeType, std::string_view>, 6> ShapeTypeNames = {{
    {stRectangle, "stRectangle"}, {stSquare, "stSquare"}, {stRoundRect, "stRoundRect"},
    {stRoundSquare, "stRoundSquare"}, {stEllipse, "stEllipse"}, {stCircle, "stCircle"},
}};
inline constexpr std::array<std::pair<TPenStyle, std::string_view>, 7> PenStyleNames = {{
    {psSolid, "psSolid"}, {psDash, "psDash"}, {psDot, "psDot"}, {psDashDot, "psDashDot"},
    {psDashDotDot, "psDashDotDot"}, {psClear, "psClear"}, {psInsideFrame, "psInsideFrame"},
}};
inline constexpr std::array<std::pair<TBrushStyle, std::string_view>, 8> BrushStyleNames = {{
    {bsSolid, "bsSolid"}, {bsClear, "bsClear"}, {bsHorizontal, "bsHorizontal"}, {bsVertical, "bsVertical"},
    {bsFDiagonal, "bsFDiagonal"}, {bsBDiagonal, "bsBDiagonal"}, {bsCross, "bsCross"}, {bsDiagCross, "bsDiagCross"},
}};

// Wraps a TPen so that changes made through the setters can be reported. ClassName returns TPen,
// not the C++ name, so code comparing class names must look for that.
class TShapePen : public TPersistent {
public:
    std::string ClassName() const override { return "TPen"; }
    TColor Color() const { return FPen.Color(); }
    void SetColor(TColor value);
    TPenStyle Style() const { return FPen.Style(); }
    void SetStyle(TPenStyle value);
    int Width() const { return FPen.Width(); }
    void SetWidth(int value);
    const TPen& Pen() const { return FPen; }
    // May be empty, and changes then go unreported; TShape's constructor points it at its own
    // Invalidate.
    std::function<void()> OnChange;

private:
    void Changed();
    TPen FPen;
};

// Reports like the pen, but keeps colour and style in plain fields of its own; a new brush is
// solid white.
class TShapeBrush : public TPersistent {
public:
    std::string ClassName() const override { return "TBrush"; }
    TColor Color() const { return FColor; }
    void SetColor(TColor value);
    TBrushStyle Style() const { return FStyle; }
    void SetStyle(TBrushStyle value);
    std::function<void()> OnChange;

private:
    void Changed();
    TColor FColor = clWhite;
    TBrushStyle FStyle = bsSolid;
};

// Pen and Brush hand out pointers to objects the shape keeps owning, so callers change them in
// place, must not delete them, and must not use them after the shape is gone.
class TShape : public TGraphicControl {
public:
    explicit TShape(TComponent* AOwner);
    ~TShape() override;

    std::string ClassName() const override { return "TShape"; }

    TShapeType Shape() const { return FShape; }
    void SetShape(TShapeType value);
    TShapePen* Pen() const { return FPen.get(); }
    TShapeBrush* Brush() const { return FBrush.get(); }

protected:
    void Paint() override;

private:
    TShapeType FShape = stRectangle;
    std::unique_ptr<TShapePen> FPen;
    std::unique_ptr<TShapeBrush> FBrush;
};
