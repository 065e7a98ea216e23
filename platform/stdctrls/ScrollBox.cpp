// Sections: the range and the bars; scrolling; the border and the bars' picture; the pointer
// and the wheel.
#include "ScrollBox.h"

#include "platform/controls/Messages.h"
#include "platform/core/Geometry.h"
#include "platform/core/ScopedChange.h"
#include "platform/graphics/Edges.h"

#include <algorithm>

TScrollBox::TScrollBox(TComponent* AOwner)
    : TCustomControl(AOwner)
    , FHorzScrollBar(std::make_unique<TScrollBoxBar>(this, sbHorizontal))
    , FVertScrollBar(std::make_unique<TScrollBoxBar>(this, sbVertical))
{
    SetControlStyle({csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks});
    SetBounds(0, 0, 185, 41);
}

TScrollBox::~TScrollBox()
{
    StopRepeat();
    Destroying();
}

void TScrollBox::SetAutoScroll(bool value)
{
    FAutoScroll = value;
    UpdateScrollBars();
}

void TScrollBox::SetBorderStyle(TBorderStyle value)
{
    if (value == FBorderStyle)
        return;
    FBorderStyle = value;
    Realign();
    Invalidate();
    UpdateScrollBars();
}

// ---------------------------------------------------------------------------------------------
// The range and the bars

// A child counts towards a direction's reach unless it follows the far edge: aligned to it or
// across the box, or anchored to the far edge only.
int TScrollBox::ScrollRange(TScrollBarKind kind) const
{
    const TScrollBoxBar* bar = ScrollBar(kind);
    if (!FAutoScroll)
        return bar->Range();
    const bool horizontal = kind == sbHorizontal;
    int reach = 0;
    bool any = false;
    for (int i = 0; i < ControlCount(); ++i) {
        const TControl* c = Controls(i);
        if (!c->Visible() && !c->ComponentState().Contains(csDesigning))
            continue;
        const TAlign near = horizontal ? alLeft : alTop;
        const TAnchorKind nearAnchor = horizontal ? akLeft : akTop;
        if (c->Align() != alNone && c->Align() != near)
            continue;
        if (c->Align() == alNone && !c->Anchors().Contains(nearAnchor))
            continue;
        const int farEdge = horizontal ? CoordAdd(c->Left(), std::max(0, c->Width())) : CoordAdd(c->Top(), std::max(0, c->Height()));
        reach = std::max(reach, CoordAdd(farEdge, bar->Position()));
        any = true;
    }
    if (any)
        reach = CoordAdd(reach, bar->Margin());
    return std::max(reach, bar->Range());
}

// A bar shows when its range does not fit; one bar showing takes room from the other
// direction, which may need its bar then too.
void TScrollBox::UpdateScrollBars()
{
    if (FUpdatingBars || FScrolling || ComponentState().Contains(csLoading) || ComponentState().Contains(csDestroying))
        return;
    TScopedChange updating(FUpdatingBars, true);
    for (int pass = 0; pass < 3; ++pass) {
        const int edge = 2 * EdgeWidth();
        const int width = std::max(0, Width() - edge), height = std::max(0, Height() - edge);
        const int rangeH = ScrollRange(sbHorizontal), rangeV = ScrollRange(sbVertical);
        bool h = FHorzScrollBar->Visible() && rangeH > width;
        bool v = FVertScrollBar->Visible() && rangeV > height;
        if (v && !h)
            h = FHorzScrollBar->Visible() && rangeH > width - ScrollBarSize;
        if (h && !v)
            v = FVertScrollBar->Visible() && rangeV > height - ScrollBarSize;
        bool moved = false;
        if (h != FHorzShown || v != FVertShown) {
            FHorzShown = h;
            FVertShown = v;
            moved = true;
            Realign();
        }
        // Within range again: what no longer reaches past the view scrolls back.
        const int maxH = FHorzShown ? std::max(0, rangeH - ClientWidth()) : 0;
        const int maxV = FVertShown ? std::max(0, rangeV - ClientHeight()) : 0;
        const int dx = FHorzScrollBar->FPosition - std::min(FHorzScrollBar->FPosition, maxH);
        const int dy = FVertScrollBar->FPosition - std::min(FVertScrollBar->FPosition, maxV);
        if (dx != 0 || dy != 0) {
            FHorzScrollBar->FPosition -= dx;
            FVertScrollBar->FPosition -= dy;
            ScrollBy(dx, dy);
            moved = true;
        }
        if (!moved)
            break;
    }
    // The thumbs follow every change of range or position.
    Invalidate();
}

void TScrollBox::SetBarPosition(TScrollBarKind kind, int value)
{
    TScrollBoxBar* bar = ScrollBar(kind);
    if (ComponentState().Contains(csLoading)) {
        // The children are read at the places this position gives them.
        bar->FPosition = std::max(0, value);
        return;
    }
    const bool shown = kind == sbHorizontal ? FHorzShown : FVertShown;
    const int view = kind == sbHorizontal ? ClientWidth() : ClientHeight();
    const int max = shown ? std::max(0, ScrollRange(kind) - view) : 0;
    value = std::clamp(value, 0, max);
    const int delta = bar->FPosition - value;
    if (delta == 0)
        return;
    bar->FPosition = value;
    if (kind == sbHorizontal)
        ScrollBy(delta, 0);
    else
        ScrollBy(0, delta);
    Invalidate();
}

void TScrollBox::Loaded()
{
    TCustomControl::Loaded();
    UpdateScrollBars();
}

void TScrollBox::Resize()
{
    TCustomControl::Resize();
    UpdateScrollBars();
    if (OnResize)
        OnResize(this);
}

void TScrollBox::ChildChanged(TControl* child)
{
    if (FScrolling)
        return;
    TCustomControl::ChildChanged(child);
    UpdateScrollBars();
}

void TScrollBox::ChildRemoved(TControl* child)
{
    TCustomControl::ChildRemoved(child);
    UpdateScrollBars();
}

// ---------------------------------------------------------------------------------------------
// Scrolling

void TScrollBox::ScrollBy(int dx, int dy)
{
    if (dx == 0 && dy == 0)
        return;
    {
        TScopedChange scrolling(FScrolling, true);
        for (int i = 0; i < ControlCount(); ++i) {
            TControl* c = Controls(i);
            c->SetBounds(CoordAdd(c->Left(), dx), CoordAdd(c->Top(), dy), c->Width(), c->Height());
        }
    }
    Realign();
    Invalidate();
}

void TScrollBox::ScrollInView(TControl* control)
{
    if (!control || control == this)
        return;
    // The control's bounds in this box's client coordinates.
    TRect r = control->BoundsRect();
    const TWinControl* p = control->Parent();
    for (; p && p != this; p = p->Parent()) {
        TRect b = p->BorderWidths();
        r = r.Offset(p->Left() + b.Left, p->Top() + b.Top);
    }
    if (p != this)
        return;
    auto scroll = [&](TScrollBarKind kind, int nearEdge, int farEdge, int view) {
        const TScrollBoxBar* bar = ScrollBar(kind);
        const int margin = bar->Margin();
        int by = 0;
        if (nearEdge - margin < 0)
            by = nearEdge - margin;
        else if (farEdge + margin > view)
            by = std::min(farEdge + margin - view, nearEdge - margin);
        if (by != 0)
            SetBarPosition(kind, bar->Position() + by);
    };
    scroll(sbHorizontal, r.Left, r.Right, ClientWidth());
    scroll(sbVertical, r.Top, r.Bottom, ClientHeight());
}

void TScrollBox::AdjustClientRect(TRect& rect) const
{
    const int width = FHorzShown ? std::max(rect.Width(), ScrollRange(sbHorizontal)) : rect.Width();
    const int height = FVertShown ? std::max(rect.Height(), ScrollRange(sbVertical)) : rect.Height();
    const int x = rect.Left - FHorzScrollBar->Position(), y = rect.Top - FVertScrollBar->Position();
    rect = {x, y, CoordAdd(x, width), CoordAdd(y, height)};
}

// ---------------------------------------------------------------------------------------------
// The border and the bars' picture

TRect TScrollBox::BorderWidths() const
{
    const int e = EdgeWidth();
    return {e, e, e + (FVertShown ? ScrollBarSize : 0), e + (FHorzShown ? ScrollBarSize : 0)};
}

TRect TScrollBox::ScrollBarRect(TScrollBarKind kind) const
{
    const TRect c = ClientRect();
    if (kind == sbVertical)
        return FVertShown ? TRect{c.Right, c.Top, c.Right + ScrollBarSize, c.Bottom} : TRect{};
    return FHorzShown ? TRect{c.Left, c.Bottom, c.Right, c.Bottom + ScrollBarSize} : TRect{};
}

// The page is the view; a thumb held while Tracking is off shows where it will leave the position.
TControlScrollBar TScrollBox::Bar(TScrollBarKind kind) const
{
    TControlScrollBar b;
    b.Vertical = kind == sbVertical;
    b.Rect = ScrollBarRect(kind);
    if (b.Rect.IsEmpty())
        return b;
    const TScrollBoxBar* bar = ScrollBar(kind);
    b.Page = b.Vertical ? ClientHeight() : ClientWidth();
    b.Max = std::max(0, ScrollRange(kind) - b.Page);
    b.Position = std::min(bar->Position(), b.Max);
    if (FBarPart == TScrollBarPart::Thumb && FBarKind == kind && !bar->Tracking())
        b.Position = std::clamp(FDragPosition, 0, b.Max);
    b.Line = bar->Increment();
    b.Layout();
    return b;
}

void TScrollBox::PaintNonClient(TCanvas* canvas)
{
    const int e = EdgeWidth();
    if (e > 0) {
        TRect r{0, 0, Width(), Height()};
        DrawSunkenEdge(canvas, r);
    }
    for (TScrollBarKind kind : {sbHorizontal, sbVertical}) {
        TControlScrollBar b = Bar(kind);
        if (b.Rect.IsEmpty())
            continue;
        b.Rect = b.Rect.Offset(e, e);
        b.Layout();
        const bool held = FBarPart != TScrollBarPart::None && FBarKind == kind && FBarPartHot;
        b.Paint(canvas, Enabled() && b.Max > 0, held ? FBarPart : TScrollBarPart::None);
    }
    if (FHorzShown && FVertShown) {
        const TRect c = ClientRect();
        canvas->Brush()->SetColor(clBtnFace);
        canvas->Brush()->SetStyle(bsSolid);
        canvas->FillRect({c.Right + e, c.Bottom + e, c.Right + e + ScrollBarSize, c.Bottom + e + ScrollBarSize});
    }
}

// ---------------------------------------------------------------------------------------------
// The pointer and the wheel
//
//   press on a bar      arrow: a line; track: a page towards the press, both repeating while
//                       held there; thumb: taken hold of
//   move while held     the thumb follows the pointer (the children too with Tracking); a held
//                       arrow shows pressed only while the pointer is on it
//   release             a thumb dragged without Tracking puts the position where it was let go
//   capture lost        the press ends; an untracked drag is not applied

void TScrollBox::BarStep(const TControlScrollBar& b, TScrollBarPart part)
{
    const TScrollBarKind kind = b.Vertical ? sbVertical : sbHorizontal;
    switch (part) {
    case TScrollBarPart::LineBack: SetBarPosition(kind, b.Position - b.Line); break;
    case TScrollBarPart::LineForward: SetBarPosition(kind, b.Position + b.Line); break;
    case TScrollBarPart::PageBack: SetBarPosition(kind, b.Position - b.Page); break;
    case TScrollBarPart::PageForward: SetBarPosition(kind, b.Position + b.Page); break;
    case TScrollBarPart::Thumb:
    case TScrollBarPart::None: break;
    }
}

void TScrollBox::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    const TPoint p{X, Y};
    if (Button == mbLeft && Enabled()) {
        for (TScrollBarKind kind : {sbVertical, sbHorizontal}) {
            const TControlScrollBar b = Bar(kind);
            if (!b.Rect.Contains(p))
                continue;
            const TScrollBarPart part = b.Max > 0 ? b.PartAt(p) : TScrollBarPart::None;
            FPointer = p;
            FBarKind = kind;
            FBarPart = part;
            FBarPartHot = true;
            if (part == TScrollBarPart::Thumb) {
                FDragOffset = (b.Vertical ? Y : X) - b.ThumbStart;
                FDragPosition = b.Position;
            } else if (part != TScrollBarPart::None) {
                StartRepeat(ScrollRepeatDelay);
                BarStep(b, part);
            }
            Invalidate();
            return;
        }
    }
    TCustomControl::MouseDown(Button, Shift, X, Y);
}

void TScrollBox::MouseMove(TShiftState Shift, int X, int Y)
{
    FPointer = {X, Y};
    if (FBarPart == TScrollBarPart::Thumb) {
        const TControlScrollBar b = Bar(FBarKind);
        if (auto position = b.PositionForThumb((b.Vertical ? Y : X) - FDragOffset)) {
            const int to = std::clamp(*position, 0, b.Max);
            if (ScrollBar(FBarKind)->Tracking())
                SetBarPosition(FBarKind, to);
            else if (to != FDragPosition) {
                FDragPosition = to;
                Invalidate();
            }
        }
        return;
    }
    if (FBarPart != TScrollBarPart::None) {
        const bool hot = Bar(FBarKind).PartAt(FPointer) == FBarPart;
        if (hot != FBarPartHot) {
            FBarPartHot = hot;
            Invalidate();
        }
        return;
    }
    TCustomControl::MouseMove(Shift, X, Y);
}

void TScrollBox::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (Button == mbLeft && FBarPart != TScrollBarPart::None) {
        EndBarPress(true);
        return;
    }
    TCustomControl::MouseUp(Button, Shift, X, Y);
}

void TScrollBox::EndBarPress(bool apply)
{
    StopRepeat();
    if (FBarPart == TScrollBarPart::None)
        return;
    const bool thumb = FBarPart == TScrollBarPart::Thumb;
    FBarPart = TScrollBarPart::None;
    if (thumb && apply && !ScrollBar(FBarKind)->Tracking())
        SetBarPosition(FBarKind, FDragPosition);
    Invalidate();
}

void TScrollBox::StartRepeat(int delay)
{
    StopTimer(FRepeatTimer);
    FRepeatTimer = StartTimer(delay, [this, delay] {
        if (delay != ScrollRepeatInterval)
            StartRepeat(ScrollRepeatInterval);
        Repeat();
    });
}

void TScrollBox::StopRepeat()
{
    StopTimer(FRepeatTimer);
    FRepeatTimer = 0;
}

// An arrow steps while the pointer is on it; the track pages until the thumb reaches the pointer.
void TScrollBox::Repeat()
{
    if (FBarPart == TScrollBarPart::None || FBarPart == TScrollBarPart::Thumb) {
        StopRepeat();
        return;
    }
    const TControlScrollBar b = Bar(FBarKind);
    if (b.PartAt(FPointer) == FBarPart)
        BarStep(b, FBarPart);
}

// Without Shift the vertical bar, or the horizontal one when only it shows; with Shift the
// horizontal one. A box that cannot scroll that way hands the turn to its parent.
bool TScrollBox::WheelScroll(TShiftState shift, int notches)
{
    TScrollBarKind kind = shift.Contains(ssShift) ? sbHorizontal : sbVertical;
    if (kind == sbVertical && !FVertShown && FHorzShown)
        kind = sbHorizontal;
    return WheelScroll(kind, notches);
}

bool TScrollBox::WheelScroll(TScrollBarKind kind, int notches)
{
    if (!(kind == sbHorizontal ? FHorzShown : FVertShown) || !Enabled())
        return false;
    const TScrollBoxBar* bar = ScrollBar(kind);
    SetBarPosition(kind, bar->Position() + notches * WheelIncrements * bar->Increment());
    return true;
}

bool TScrollBox::DoMouseWheelDown(TShiftState Shift, TPoint MousePos)
{
    if (TCustomControl::DoMouseWheelDown(Shift, MousePos))
        return true;
    return WheelScroll(Shift, 1);
}

bool TScrollBox::DoMouseWheelUp(TShiftState Shift, TPoint MousePos)
{
    if (TCustomControl::DoMouseWheelUp(Shift, MousePos))
        return true;
    return WheelScroll(Shift, -1);
}

bool TScrollBox::DoMouseWheelRight(TShiftState Shift, TPoint MousePos)
{
    return TCustomControl::DoMouseWheelRight(Shift, MousePos) || WheelScroll(sbHorizontal, 1);
}

bool TScrollBox::DoMouseWheelLeft(TShiftState Shift, TPoint MousePos)
{
    return TCustomControl::DoMouseWheelLeft(Shift, MousePos) || WheelScroll(sbHorizontal, -1);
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
            ScrollInView(focused);
        return;
    }
    case WM_CANCELMODE:
    case CM_ENABLEDCHANGED:
        EndBarPress(false);
        break;
    default:
        break;
    }
    TCustomControl::Dispatch(Message);
}
