/*
 * Draws a two-colour etched box, frame or line on the canvas of a windowless control. Shape and
 * style are the only state of its own: the setters store a new value and ask for a repaint, and
 * Paint reads both afresh. The style only decides which of the two colours comes first, so the
 * geometry is written once for lowered and raised. The accessible role and the orientation state
 * follow from the shape.
 */
#include "Bevel.h"

#include "platform/graphics/Edges.h"

TBevel::TBevel(TComponent* AOwner)
    : TGraphicControl(AOwner)
{
    SetBounds(0, 0, 50, 50);
}

TBevel::~TBevel()
{
    // Called while the object is still a TBevel; in the base destructors virtual calls no longer
    // reach this class.
    Destroying();
}

void TBevel::SetShape(TBevelShape value)
{
    if (value == FShape)
        return;
    FShape = value;
    Invalidate();
}

void TBevel::SetStyle(TBevelStyle value)
{
    if (value == FStyle)
        return;
    FStyle = value;
    Invalidate();
}

// A lowered bevel is a shadow line with a highlight line after it, a raised one the other way
// round; a box is one such pair of colours around the edge, a frame two nested rings.
void TBevel::Paint()
{
    TCanvas* c = Canvas();
    TRect r = ClientRect();
    const TColor first = FStyle == bsLowered ? clBtnShadow : clBtnHighlight;
    const TColor second = FStyle == bsLowered ? clBtnHighlight : clBtnShadow;
    c->Brush()->SetStyle(bsSolid);
    auto line = [&](TRect band, TColor color) {
        c->Brush()->SetColor(color);
        c->FillRect(band);
    };
    switch (FShape) {
    case bsBox:
        Frame3D(c, r, first, second, 1);
        break;
    case bsFrame: {
        TRect outer{r.Left, r.Top, r.Right - 1, r.Bottom - 1};
        TRect inner{r.Left + 1, r.Top + 1, r.Right, r.Bottom};
        // The inner ring goes first so that the outer one wins where they cross: in a 50 x 50
        // client the rings span 1 to 49 and 0 to 48, and pixels (48, 1) and (1, 48) end in the
        // first colour.
        Frame3D(c, inner, second, second, 1);
        Frame3D(c, outer, first, first, 1);
        break;
    }
    case bsTopLine:
        line({r.Left, r.Top, r.Right, r.Top + 1}, first);
        line({r.Left, r.Top + 1, r.Right, r.Top + 2}, second);
        break;
    case bsBottomLine:
        line({r.Left, r.Bottom - 2, r.Right, r.Bottom - 1}, first);
        line({r.Left, r.Bottom - 1, r.Right, r.Bottom}, second);
        break;
    case bsLeftLine:
        line({r.Left, r.Top, r.Left + 1, r.Bottom}, first);
        line({r.Left + 1, r.Top, r.Left + 2, r.Bottom}, second);
        break;
    case bsRightLine:
        line({r.Right - 2, r.Top, r.Right - 1, r.Bottom}, first);
        line({r.Right - 1, r.Top, r.Right, r.Bottom}, second);
        break;
    case bsSpacer:
        // Only a dashed outline while designing, so the spacer can be found.
        if (ComponentState().Contains(csDesigning)) {
            c->Pen()->SetColor(clBlack);
            c->Pen()->SetStyle(psDot);
            // A clear brush keeps Rectangle to its outline, so what lies behind stays visible.
            c->Brush()->SetStyle(bsClear);
            c->Rectangle(r);
        }
        break;
    }
}

TAccessibleRole TBevel::AccessibleRole() const
{
    return FShape == bsTopLine || FShape == bsBottomLine || FShape == bsLeftLine || FShape == bsRightLine ? arSeparator : arFiller;
}

TAccessibleStates TBevel::AccessibleStates() const
{
    TAccessibleStates s = TGraphicControl::AccessibleStates();
    if (FShape == bsTopLine || FShape == bsBottomLine)
        s.Include(asHorizontal);
    else if (FShape == bsLeftLine || FShape == bsRightLine)
        s.Include(asVertical);
    return s;
}
