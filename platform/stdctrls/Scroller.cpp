// Sections: the range and the bars; scrolling; the bars' picture; the pointer and the wheel.
#include "Scroller.h"

#include "platform/core/Geometry.h"
#include "platform/core/ScopedChange.h"

#include <algorithm>

TScroller::TScroller(TWinControl* host)
    : FHost(host)
    , FHorzScrollBar(std::make_unique<TScrollBoxBar>(this, sbHorizontal))
    , FVertScrollBar(std::make_unique<TScrollBoxBar>(this, sbVertical))
{
}

TScroller::~TScroller()
{
    // The repeat timer's callback holds a plain pointer to this object, so the timer must not
    // outlive it.
    StopRepeat();
}

void TScroller::SetAutoScroll(bool value)
{
    FAutoScroll = value;
    UpdateScrollBars();
}

// ---------------------------------------------------------------------------------------------
// The range and the bars

// A child counts towards a direction's reach unless it follows the far edge: aligned to it or
// across the host, or anchored to the far edge only.
int TScroller::ScrollRange(TScrollBarKind kind) const
{
    const TScrollBoxBar* bar = ScrollBar(kind);
    if (!FAutoScroll)
        return bar->Range();
    const bool horizontal = kind == sbHorizontal;
    int reach = 0;
    bool any = false;
    for (int i = 0; i < FHost->ControlCount(); ++i) {
        const TControl* c = FHost->Controls(i);
        if (!c->Visible() && !c->ComponentState().Contains(csDesigning))
            continue;
        const TAlign near = horizontal ? alLeft : alTop;
        const TAnchorKind nearAnchor = horizontal ? akLeft : akTop;
        if (c->Align() != alNone && c->Align() != near)
            continue;
        if (c->Align() == alNone && !c->Anchors().Contains(nearAnchor))
            continue;
        const int farEdge = horizontal ? CoordAdd(c->Left(), std::max(0, c->Width())) : CoordAdd(c->Top(), std::max(0, c->Height()));
        // Left and Top already include the scroll, so Position is added back: a child 50 wide
        // placed at 300 and scrolled by 100 stands at 200, and 250 + 100 gives 350 again.
        // Otherwise the range would shrink while scrolling.
        reach = std::max(reach, CoordAdd(farEdge, bar->Position()));
        any = true;
    }
    if (any)
        reach = CoordAdd(reach, bar->Margin());
    return std::max(reach, bar->Range());
}

// A bar shows when its range does not fit; one bar showing takes room from the other
// direction, which may need its bar then too.
void TScroller::UpdateScrollBars()
{
    const TComponentState state = FHost->ComponentState();
    // Realign and ScrollBy below can lead back here through the host. While FScrolling is set some
    // children have not moved yet, and measuring then would give a wrong range.
    if (FUpdatingBars || FScrolling || state.Contains(csLoading) || state.Contains(csDestroying))
        return;
    TScopedChange updating(FUpdatingBars, true);
    // Realigning or scrolling back can change what was just measured, so the work repeats until a
    // pass changes nothing. The limit of three ends it even when a layout keeps switching between
    // two answers.
    for (int pass = 0; pass < 3; ++pass) {
        // The view without the bars.
        const TRect inside = FHost->ClientRect();
        // The client area has already lost the strips of the shown bars, so they are added back;
        // otherwise the decision would depend on which bars show already.
        const int width = inside.Width() + (FVertShown ? ScrollBarSize : 0);
        const int height = inside.Height() + (FHorzShown ? ScrollBarSize : 0);
        const int rangeH = ScrollRange(sbHorizontal), rangeV = ScrollRange(sbVertical);
        bool h = FHorzScrollBar->Visible() && rangeH > width;
        bool v = FVertScrollBar->Visible() && rangeV > height;
        // Suppose a bar takes 16 and the view is 200 wide: a range of 190 fits by itself, but
        // beside a vertical bar just 184 remain, so the horizontal bar is needed too.
        if (v && !h)
            h = FHorzScrollBar->Visible() && rangeH > width - ScrollBarSize;
        if (h && !v)
            v = FVertScrollBar->Visible() && rangeV > height - ScrollBarSize;
        bool moved = false;
        if (h != FHorzShown || v != FVertShown) {
            FHorzShown = h;
            FVertShown = v;
            moved = true;
            // BarInsets reads the two flags, so they must be set before the host lays out again
            // and its client size is read below.
            FHost->Realign();
        }
        // Within range again: what no longer reaches past the view scrolls back.
        const int maxH = FHorzShown ? std::max(0, rangeH - FHost->ClientWidth()) : 0;
        const int maxV = FVertShown ? std::max(0, rangeV - FHost->ClientHeight()) : 0;
        // With a position of 120 and a maximum of 80, dx is 40: the position drops to 80 and the
        // children move 40 to the right.
        const int dx = FHorzScrollBar->FPosition - std::min(FHorzScrollBar->FPosition, maxH);
        const int dy = FVertScrollBar->FPosition - std::min(FVertScrollBar->FPosition, maxV);
        if (dx != 0 || dy != 0) {
            // The positions change before the children do, because ScrollBy realigns and
            // AdjustClientRect works from the positions.
            FHorzScrollBar->FPosition -= dx;
            FVertScrollBar->FPosition -= dy;
            ScrollBy(dx, dy);
            moved = true;
        }
        if (!moved)
            break;
    }
    // The thumbs follow every change of range or position.
    FHost->Invalidate();
}

void TScroller::SetBarPosition(TScrollBarKind kind, int value)
{
    TScrollBoxBar* bar = ScrollBar(kind);
    // The upper limit is left out while loading, since the children that make up the range may not
    // be there yet; UpdateScrollBars applies it when called after loading.
    if (FHost->ComponentState().Contains(csLoading)) {
        // The children are read at the places this position gives them.
        bar->FPosition = std::max(0, value);
        return;
    }
    const int view = kind == sbHorizontal ? FHost->ClientWidth() : FHost->ClientHeight();
    // Without a shown bar the maximum is 0, so code cannot scroll a direction that fits or whose
    // bar has Visible off.
    const int max = Shown(kind) ? std::max(0, ScrollRange(kind) - view) : 0;
    value = std::clamp(value, 0, max);
    const int delta = bar->FPosition - value;
    if (delta == 0)
        return;
    bar->FPosition = value;
    if (kind == sbHorizontal)
        ScrollBy(delta, 0);
    else
        ScrollBy(0, delta);
    FHost->Invalidate();
}

// ---------------------------------------------------------------------------------------------
// Scrolling

void TScroller::ScrollBy(int dx, int dy)
{
    if (dx == 0 && dy == 0)
        return;
    {
        // FScrolling keeps UpdateScrollBars from measuring half-moved children. The inner block
        // ends it before Realign, whose changes may need measuring.
        TScopedChange scrolling(FScrolling, true);
        for (int i = 0; i < FHost->ControlCount(); ++i) {
            TControl* c = FHost->Controls(i);
            c->SetBounds(CoordAdd(c->Left(), dx), CoordAdd(c->Top(), dy), c->Width(), c->Height());
        }
    }
    FHost->Realign();
    FHost->Invalidate();
}

void TScroller::ScrollInView(TControl* control)
{
    if (!control || control == FHost)
        return;
    // The control's bounds in the host's client coordinates.
    TRect r = control->BoundsRect();
    const TWinControl* p = control->Parent();
    // Climbs from the control's parent to the host, adding each parent's place and border, as a
    // child's bounds count from inside its parent's border. Ending at null means the control is
    // not inside this host, and nothing scrolls.
    for (; p && p != FHost; p = p->Parent()) {
        TRect b = p->BorderWidths();
        r = r.Offset(p->Left() + b.Left, p->Top() + b.Top);
    }
    if (p != FHost)
        return;
    auto scroll = [&](TScrollBarKind kind, int nearEdge, int farEdge, int view) {
        const TScrollBoxBar* bar = ScrollBar(kind);
        const int margin = bar->Margin();
        // A hidden far edge scrolls just far enough, but not past the near edge. In a view of 100
        // with no margin, edges 130 and 150 give min(50, 130) = 50; edges 20 and 200 give min(100,
        // 20) = 20, which puts the near edge at the view's start.
        int by = 0;
        if (nearEdge - margin < 0)
            by = nearEdge - margin;
        else if (farEdge + margin > view)
            by = std::min(farEdge + margin - view, nearEdge - margin);
        if (by != 0)
            SetBarPosition(kind, bar->Position() + by);
    };
    scroll(sbHorizontal, r.Left, r.Right, FHost->ClientWidth());
    scroll(sbVertical, r.Top, r.Bottom, FHost->ClientHeight());
}

void TScroller::AdjustClientRect(TRect& rect) const
{
    // For a view 200 wide, a range of 350 and a position of 100, the rectangle runs from -100 to
    // 250, so a right-aligned child lies at the far end of the extent. ScrollRange skips such
    // children, so they cannot stretch it themselves.
    const int width = FHorzShown ? std::max(rect.Width(), ScrollRange(sbHorizontal)) : rect.Width();
    const int height = FVertShown ? std::max(rect.Height(), ScrollRange(sbVertical)) : rect.Height();
    const int x = rect.Left - FHorzScrollBar->Position(), y = rect.Top - FVertScrollBar->Position();
    rect = {x, y, CoordAdd(x, width), CoordAdd(y, height)};
}

// ---------------------------------------------------------------------------------------------
// The bars' picture

TRect TScroller::BarInsets() const
{
    return {0, 0, FVertShown ? ScrollBarSize : 0, FHorzShown ? ScrollBarSize : 0};
}

TRect TScroller::ScrollBarRect(TScrollBarKind kind) const
{
    const TRect c = FHost->ClientRect();
    if (kind == sbVertical)
        return FVertShown ? TRect{c.Right, c.Top, c.Right + ScrollBarSize, c.Bottom} : TRect{};
    return FHorzShown ? TRect{c.Left, c.Bottom, c.Right, c.Bottom + ScrollBarSize} : TRect{};
}

// The page is the view; a thumb held while Tracking is off shows where it will leave the position.
TControlScrollBar TScroller::Bar(TScrollBarKind kind) const
{
    TControlScrollBar b;
    b.Vertical = kind == sbVertical;
    b.Rect = ScrollBarRect(kind);
    if (b.Rect.IsEmpty())
        return b;
    const TScrollBoxBar* bar = ScrollBar(kind);
    b.Page = b.Vertical ? FHost->ClientHeight() : FHost->ClientWidth();
    b.Max = std::max(0, ScrollRange(kind) - b.Page);
    b.Position = std::min(bar->Position(), b.Max);
    if (FBarPart == TScrollBarPart::Thumb && FBarKind == kind && !bar->Tracking())
        b.Position = std::clamp(FDragPosition, 0, b.Max);
    b.Line = bar->Increment();
    // Layout comes last, when the fields above have their final values.
    b.Layout();
    return b;
}

void TScroller::PaintBars(TCanvas* canvas, TPoint origin) const
{
    for (TScrollBarKind kind : {sbHorizontal, sbVertical}) {
        TControlScrollBar b = Bar(kind);
        if (b.Rect.IsEmpty())
            continue;
        b.Rect = b.Rect.Offset(origin.X, origin.Y);
        b.Layout();
        const bool held = FBarPart != TScrollBarPart::None && FBarKind == kind && FBarPartHot;
        b.Paint(canvas, FHost->Enabled() && b.Max > 0, held ? FBarPart : TScrollBarPart::None);
    }
    if (FHorzShown && FVertShown) {
        const TRect c = FHost->ClientRect();
        canvas->Brush()->SetColor(clBtnFace);
        canvas->Brush()->SetStyle(bsSolid);
        canvas->FillRect({c.Right + origin.X, c.Bottom + origin.Y, c.Right + origin.X + ScrollBarSize, c.Bottom + origin.Y + ScrollBarSize});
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

void TScroller::BarStep(const TControlScrollBar& b, TScrollBarPart part)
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

bool TScroller::MouseDown(TMouseButton button, int x, int y)
{
    const TPoint p{x, y};
    if (button != mbLeft || !FHost->Enabled())
        return false;
    for (TScrollBarKind kind : {sbVertical, sbHorizontal}) {
        const TControlScrollBar b = Bar(kind);
        if (!b.Rect.Contains(p))
            continue;
        // With nothing to scroll the press is still taken, but as None it starts no drag and no
        // repeat.
        const TScrollBarPart part = b.Max > 0 ? b.PartAt(p) : TScrollBarPart::None;
        FPointer = p;
        FBarKind = kind;
        FBarPart = part;
        FBarPartHot = true;
        if (part == TScrollBarPart::Thumb) {
            // Remembers where on the thumb the press fell: a thumb starting at 40 and pressed at
            // 46 gives 6, so a pointer at 76 asks for a start of 70.
            FDragOffset = (b.Vertical ? y : x) - b.ThumbStart;
            FDragPosition = b.Position;
        } else if (part != TScrollBarPart::None) {
            // The timer starts before the first step, so that if the step leads to the end of the
            // press, EndBarPress finds a timer to stop.
            StartRepeat(ScrollRepeatDelay);
            BarStep(b, part);
        }
        FHost->Invalidate();
        return true;
    }
    return false;
}

bool TScroller::MouseMove(int x, int y)
{
    FPointer = {x, y};
    if (FBarPart == TScrollBarPart::Thumb) {
        const TControlScrollBar b = Bar(FBarKind);
        // No position may come back, and then the thumb stays where it is.
        if (auto position = b.PositionForThumb((b.Vertical ? y : x) - FDragOffset)) {
            const int to = std::clamp(*position, 0, b.Max);
            if (ScrollBar(FBarKind)->Tracking())
                SetBarPosition(FBarKind, to);
            else if (to != FDragPosition) {
                FDragPosition = to;
                FHost->Invalidate();
            }
        }
        return true;
    }
    if (FBarPart != TScrollBarPart::None) {
        const bool hot = Bar(FBarKind).PartAt(FPointer) == FBarPart;
        if (hot != FBarPartHot) {
            FBarPartHot = hot;
            FHost->Invalidate();
        }
        return true;
    }
    return false;
}

bool TScroller::MouseUp(TMouseButton button)
{
    if (button != mbLeft || FBarPart == TScrollBarPart::None)
        return false;
    EndBarPress(true);
    return true;
}

void TScroller::EndBarPress(bool apply)
{
    StopRepeat();
    if (FBarPart == TScrollBarPart::None)
        return;
    const bool thumb = FBarPart == TScrollBarPart::Thumb;
    // The press is cleared before the position is applied, so Bar no longer reports the drag
    // position while the children move. A second EndBarPress finds None and returns.
    FBarPart = TScrollBarPart::None;
    if (thumb && apply && !ScrollBar(FBarKind)->Tracking())
        SetBarPosition(FBarKind, FDragPosition);
    FHost->Invalidate();
}

void TScroller::StartRepeat(int delay)
{
    StopTimer(FRepeatTimer);
    FRepeatTimer = StartTimer(delay, [this, delay] {
        // The first firing comes after 400 and swaps the timer for one of 50; from then on the
        // delays match and that timer simply keeps firing.
        if (delay != ScrollRepeatInterval)
            StartRepeat(ScrollRepeatInterval);
        Repeat();
    });
}

void TScroller::StopRepeat()
{
    StopTimer(FRepeatTimer);
    FRepeatTimer = 0;
}

// An arrow steps while the pointer is on it; the track pages until the thumb reaches the pointer.
void TScroller::Repeat()
{
    if (FBarPart == TScrollBarPart::None || FBarPart == TScrollBarPart::Thumb) {
        StopRepeat();
        return;
    }
    // Taken afresh, as the last step moved the thumb. Once the thumb lies under the pointer paging
    // pauses, but the timer runs on, so moving the pointer further along the track resumes it.
    const TControlScrollBar b = Bar(FBarKind);
    if (b.PartAt(FPointer) == FBarPart)
        BarStep(b, FBarPart);
}

bool TScroller::WheelScroll(TShiftState shift, int notches)
{
    TScrollBarKind kind = shift.Contains(ssShift) ? sbHorizontal : sbVertical;
    if (kind == sbVertical && !FVertShown && FHorzShown)
        kind = sbHorizontal;
    return WheelScroll(kind, notches);
}

bool TScroller::WheelScroll(TScrollBarKind kind, int notches)
{
    if (!Shown(kind) || !FHost->Enabled())
        return false;
    const TScrollBoxBar* bar = ScrollBar(kind);
    // One notch with the default Increment of 8 moves 1 * 3 * 8 = 24 pixels. At the end of the
    // range nothing moves, yet the wheel still counts as used.
    SetBarPosition(kind, bar->Position() + notches * WheelIncrements * bar->Increment());
    return true;
}
