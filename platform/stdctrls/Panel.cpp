// TPanel: frame geometry for aligned children, the client edge, bevels and caption.
#include "Panel.h"

#include "platform/core/Geometry.h"
#include "platform/graphics/Edges.h"

#include <algorithm>

namespace {

// Top-left and bottom-right colours of a bevel; bvSpace is a blank band of the panel's colour.
void BevelColors(TBevelCut cut, TColor face, TColor& topLeft, TColor& bottomRight)
{
    switch (cut) {
    case bvLowered:
        topLeft = clBtnShadow;
        bottomRight = clBtnHighlight;
        return;
    case bvRaised:
        topLeft = clBtnHighlight;
        bottomRight = clBtnShadow;
        return;
    // Callers skip bvNone before coming here, so this case serves the blank bevel: equal colours
    // on both sides give a flat band that still takes up its width.
    default:
        topLeft = bottomRight = face;
        return;
    }
}

}

TPanel::TPanel(TComponent* AOwner)
    : TCustomControl(AOwner)
{
    SetControlStyle({csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csOpaque, csDoubleClicks, csReplicatable});
    SetBounds(0, 0, 185, 41);
    SetColor(clBtnFace);
}

void TPanel::SetAlignment(TAlignment value)
{
    FAlignment = value;
    Invalidate();
}

void TPanel::SetBevelInner(TBevelCut value)
{
    FBevelInner = value;
    FrameChanged();
}

void TPanel::SetBevelOuter(TBevelCut value)
{
    FBevelOuter = value;
    FrameChanged();
}

void TPanel::SetBevelWidth(int value)
{
    // The lower limit is 1, so a width cannot switch a bevel off; only bvNone does that. The upper
    // limit keeps later layout sums within the coordinate range.
    FBevelWidth = std::clamp(value, 1, MaxLayoutCoord);
    FrameChanged();
}

void TPanel::SetBorderWidth(int value)
{
    FBorderWidth = std::clamp(value, 0, MaxLayoutCoord);
    FrameChanged();
}

void TPanel::SetBorderStyle(TBorderStyle value)
{
    if (value == FBorderStyle)
        return;
    FBorderStyle = value;
    FrameChanged();
}

void TPanel::FrameChanged()
{
    // Both bevels and the border band feed AdjustClientRect, so the aligned children have to be
    // laid out again as well as the panel repainted.
    Realign();
    Invalidate();
}

TRect TPanel::BorderWidths() const
{
    // These two pixels are the room PaintNonClient draws the sunken edge in. Both test the same
    // style, and must keep doing so.
    if (FBorderStyle == bsSingle)
        return {2, 2, 2, 2};
    return {};
}

void TPanel::PaintNonClient(TCanvas* canvas)
{
    if (FBorderStyle != bsSingle)
        return;
    // The rectangle spans the whole control from its own corner, not the client area, which starts
    // inside this edge.
    TRect r{0, 0, Width(), Height()};
    DrawSunkenEdge(canvas, r);
}

// Total inset of the client area on each side. With a border width of 3, a bevel width of 2 and
// both bevels on, it is 3 + 2 + 2 = 7; with one bevel off it is 5.
int TPanel::FrameWidth() const
{
    int w = FBorderWidth;
    if (FBevelOuter != bvNone)
        w = CoordAdd(w, FBevelWidth);
    if (FBevelInner != bvNone)
        w = CoordAdd(w, FBevelWidth);
    return w;
}

void TPanel::AdjustClientRect(TRect& rect) const
{
    int w = FrameWidth();
    // A client area of 185 by 41 with the default single raised bevel becomes 1, 1, 184, 40 for
    // the children.
    rect = {CoordAdd(rect.Left, w), CoordAdd(rect.Top, w), CoordSub(rect.Right, w), CoordSub(rect.Bottom, w)};
}

void TPanel::Paint()
{
    TCanvas* canvas = Canvas();
    TRect r = ClientRect();
    TColor topLeft, bottomRight;
    // Painting goes from the outside inward: each Frame3D call leaves in r what remains inside its
    // frame, so the order of the calls is the order of the bands. The insets must add up to
    // FrameWidth, or children would overlap the bevels.
    if (FBevelOuter != bvNone) {
        BevelColors(FBevelOuter, Color(), topLeft, bottomRight);
        Frame3D(canvas, r, topLeft, bottomRight, FBevelWidth);
    }
    Frame3D(canvas, r, Color(), Color(), FBorderWidth);
    if (FBevelInner != bvNone) {
        BevelColors(FBevelInner, Color(), topLeft, bottomRight);
        Frame3D(canvas, r, topLeft, bottomRight, FBevelWidth);
    }
    canvas->Brush()->SetColor(Color());
    canvas->FillRect(r);

    const std::string& text = Caption();
    if (text.empty())
        return;
    // DT_VCENTER takes effect only together with DT_SINGLELINE. Left alignment needs no flag of
    // its own.
    unsigned format = DT_SINGLELINE | DT_VCENTER | DT_EXPANDTABS;
    if (FAlignment == taCenter)
        format |= DT_CENTER;
    else if (FAlignment == taRightJustify)
        format |= DT_RIGHT;
    canvas->Font()->Assign(Font());
    // The fill above left a solid brush; a clear one lets the text go down without a background
    // box.
    canvas->Brush()->SetStyle(bsClear);
    if (Enabled())
        canvas->DrawText(r, text, format);
    else
        DrawDisabledText(canvas, text, r, format);
}
