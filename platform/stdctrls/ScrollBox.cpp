// The scroll box: its edge around the bars, and its events handed on to its scroller.
#include "ScrollBox.h"

#include "platform/controls/Messages.h"
#include "platform/graphics/Edges.h"

TScrollBox::TScrollBox(TComponent* AOwner)
    : TCustomControl(AOwner)
{
    SetControlStyle({csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks});
    SetBounds(0, 0, 185, 41);
}

TScrollBox::~TScrollBox()
{
    FScroller.EndBarPress(false);
    Destroying();
}

void TScrollBox::SetBorderStyle(TBorderStyle value)
{
    if (value == FBorderStyle)
        return;
    FBorderStyle = value;
    Realign();
    Invalidate();
    FScroller.UpdateScrollBars();
}

void TScrollBox::Loaded()
{
    TCustomControl::Loaded();
    FScroller.UpdateScrollBars();
}

void TScrollBox::Resize()
{
    TCustomControl::Resize();
    FScroller.UpdateScrollBars();
    if (OnResize)
        OnResize(this);
}

void TScrollBox::ChildChanged(TControl* child)
{
    if (FScroller.Scrolling())
        return;
    TCustomControl::ChildChanged(child);
    FScroller.UpdateScrollBars();
}

void TScrollBox::ChildRemoved(TControl* child)
{
    TCustomControl::ChildRemoved(child);
    FScroller.UpdateScrollBars();
}

TRect TScrollBox::BorderWidths() const
{
    const int e = EdgeWidth();
    const TRect bars = FScroller.BarInsets();
    return {e, e, e + bars.Right, e + bars.Bottom};
}

void TScrollBox::PaintNonClient(TCanvas* canvas)
{
    const int e = EdgeWidth();
    if (e > 0) {
        TRect r{0, 0, Width(), Height()};
        DrawSunkenEdge(canvas, r);
    }
    FScroller.PaintBars(canvas, {e, e});
}

void TScrollBox::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (!FScroller.MouseDown(Button, X, Y))
        TCustomControl::MouseDown(Button, Shift, X, Y);
}

void TScrollBox::MouseMove(TShiftState Shift, int X, int Y)
{
    if (!FScroller.MouseMove(X, Y))
        TCustomControl::MouseMove(Shift, X, Y);
}

void TScrollBox::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (!FScroller.MouseUp(Button))
        TCustomControl::MouseUp(Button, Shift, X, Y);
}

bool TScrollBox::DoMouseWheelDown(TShiftState Shift, TPoint MousePos)
{
    return TCustomControl::DoMouseWheelDown(Shift, MousePos) || FScroller.WheelScroll(Shift, 1);
}

bool TScrollBox::DoMouseWheelUp(TShiftState Shift, TPoint MousePos)
{
    return TCustomControl::DoMouseWheelUp(Shift, MousePos) || FScroller.WheelScroll(Shift, -1);
}

bool TScrollBox::DoMouseWheelRight(TShiftState Shift, TPoint MousePos)
{
    return TCustomControl::DoMouseWheelRight(Shift, MousePos) || FScroller.WheelScroll(sbHorizontal, 1);
}

bool TScrollBox::DoMouseWheelLeft(TShiftState Shift, TPoint MousePos)
{
    return TCustomControl::DoMouseWheelLeft(Shift, MousePos) || FScroller.WheelScroll(sbHorizontal, -1);
}

void TScrollBox::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case CM_FOCUSCHANGED: {
        // Boxes inside scroll first, then this one brings what they show into view.
        TComponentGuard alive(this);
        TCustomControl::Dispatch(Message);
        if (!alive.Alive())
            return;
        if (auto* focused = reinterpret_cast<TWinControl*>(Message.LParam); focused && focused != this)
            FScroller.ScrollInView(focused);
        return;
    }
    case WM_CANCELMODE:
    case CM_ENABLEDCHANGED:
        FScroller.EndBarPress(false);
        break;
    default:
        break;
    }
    TCustomControl::Dispatch(Message);
}
