/*
 * Draws one of six filled outlines with a pen and a brush that the shape owns. Their setters store
 * a value and report it through OnChange; the constructor ties both reports to Invalidate, so a
 * changed setting leads to a new Paint. Paint copies the settings to the canvas, works out the
 * rectangle and then picks the drawing call.
 */
#include "Shape.h"

#include <algorithm>

void TShapePen::Changed()
{
    if (OnChange)
        OnChange();
}

void TShapePen::SetColor(TColor value)
{
    FPen.SetColor(value);
    Changed();
}

void TShapePen::SetStyle(TPenStyle value)
{
    FPen.SetStyle(value);
    Changed();
}

void TShapePen::SetWidth(int value)
{
    FPen.SetWidth(value);
    Changed();
}

void TShapeBrush::Changed()
{
    if (OnChange)
        OnChange();
}

void TShapeBrush::SetColor(TColor value)
{
    FColor = value;
    Changed();
}

void TShapeBrush::SetStyle(TBrushStyle value)
{
    FStyle = value;
    Changed();
}

TShape::TShape(TComponent* AOwner)
    : TGraphicControl(AOwner)
    , FPen(std::make_unique<TShapePen>())
    , FBrush(std::make_unique<TShapeBrush>())
{
    SetBounds(0, 0, 65, 65);
    FPen->OnChange = [this] { Invalidate(); };
    FBrush->OnChange = [this] { Invalidate(); };
}

TShape::~TShape()
{
    Destroying();
}

void TShape::SetShape(TShapeType value)
{
    if (value == FShape)
        return;
    FShape = value;
    Invalidate();
}

// The outline lies inside the bounds, half a pen width in from each edge; a square or circle
// takes the shorter side and stands in the middle.
void TShape::Paint()
{
    TCanvas* c = Canvas();
    c->Pen()->SetColor(FPen->Color());
    c->Pen()->SetStyle(FPen->Style());
    c->Pen()->SetWidth(FPen->Width());
    c->Brush()->SetColor(FBrush->Color());
    c->Brush()->SetStyle(FBrush->Style());
    int inset = FPen->Style() == psClear ? 0 : FPen->Width() / 2;
    // With a pen 3 wide and a width of 65, inset is 1 and the rectangle runs from 1 to 65; a pen
    // of 1 gives 0 to 65.
    TRect r{inset, inset, Width() - inset + (FPen->Width() == 1 ? 0 : 1), Height() - inset + (FPen->Width() == 1 ? 0 : 1)};
    if (FShape == stSquare || FShape == stRoundSquare || FShape == stCircle) {
        int side = std::min(r.Width(), r.Height());
        // In a 100 by 60 rectangle the side is 60 and x moves in by 20.
        int x = r.Left + (r.Width() - side) / 2, y = r.Top + (r.Height() - side) / 2;
        r = {x, y, x + side, y + side};
    }
    switch (FShape) {
    case stRectangle:
    case stSquare:
        c->Rectangle(r);
        break;
    case stRoundRect:
    case stRoundSquare: {
        int corner = std::min(r.Width(), r.Height()) / 4;
        c->RoundRect(r.Left, r.Top, r.Right, r.Bottom, corner, corner);
        break;
    }
    case stEllipse:
    case stCircle:
        c->Ellipse(r.Left, r.Top, r.Right, r.Bottom);
        break;
    }
}
