// TScroller: the scrolling of a windowed control whose children may reach past it (the scroll
// box; made to serve a form as well): which of its two bars show, their positions, the bars'
// picture, the pointer on them and the wheel, and a focused control brought into view. The
// control keeps the bars in its border (BarInsets) and hands its events on.
#pragma once

#include "ControlScrollBar.h"
#include "ScrollBoxBar.h"
#include "platform/controls/TimerQueue.h"
#include "platform/controls/WinControl.h"

#include <memory>

class TScroller {
public:
    static constexpr int ScrollRepeatDelay = 400;
    static constexpr int ScrollRepeatInterval = 50;
    // A notch of the wheel scrolls this many Increments.
    static constexpr int WheelIncrements = 3;

    explicit TScroller(TWinControl* host);
    ~TScroller();
    TScroller(const TScroller&) = delete;
    TScroller& operator=(const TScroller&) = delete;

    bool AutoScroll() const { return FAutoScroll; }
    void SetAutoScroll(bool value);
    TScrollBoxBar* HorzScrollBar() const { return FHorzScrollBar.get(); }
    TScrollBoxBar* VertScrollBar() const { return FVertScrollBar.get(); }
    TScrollBoxBar* ScrollBar(TScrollBarKind kind) const { return kind == sbHorizontal ? HorzScrollBar() : VertScrollBar(); }
    bool Shown(TScrollBarKind kind) const { return kind == sbHorizontal ? FHorzShown : FVertShown; }

    // The extent a bar scrolls through: with AutoScroll the far edge of the children (those
    // not aligned against that edge) and the bar's Margin, or the bar's Range when that is
    // more; without, the Range.
    int ScrollRange(TScrollBarKind kind) const;
    // Works out which bars show and keeps both positions within their ranges.
    void UpdateScrollBars();
    void SetBarPosition(TScrollBarKind kind, int value);
    // Moves every child by dx, dy (what a change of Position does).
    void ScrollBy(int dx, int dy);
    // Scrolls so that `control`, a control anywhere inside the host, lies in view (its
    // top-left corner when it is larger than the view).
    void ScrollInView(TControl* control);
    // What the shown bars take of the host's border: right and bottom.
    TRect BarInsets() const;
    // Where a shown bar lies, in client coordinates (right of and below the client area);
    // empty when it does not show.
    TRect ScrollBarRect(TScrollBarKind kind) const;
    // Aligned children share the whole scrolled extent.
    void AdjustClientRect(TRect& rect) const;
    // The bars and the corner between them; `origin` is where the client area's top-left
    // lies on the canvas.
    void PaintBars(TCanvas* canvas, TPoint origin) const;
    // True while the children move by a scroll: the host's child-changed notices are its own.
    bool Scrolling() const { return FScrolling; }

    // The pointer on the bars (client coordinates); true when the bars took it.
    bool MouseDown(TMouseButton button, int x, int y);
    bool MouseMove(int x, int y);
    bool MouseUp(TMouseButton button);
    // Ends a press on a bar without applying it (capture lost, disabled).
    void EndBarPress(bool apply);
    // Without Shift the vertical bar, or the horizontal one when only it shows; with Shift the
    // horizontal one. False when the host cannot scroll that way.
    bool WheelScroll(TShiftState shift, int notches);
    bool WheelScroll(TScrollBarKind kind, int notches);

private:
    TControlScrollBar Bar(TScrollBarKind kind) const;
    void BarStep(const TControlScrollBar& bar, TScrollBarPart part);
    void StartRepeat(int delay);
    void StopRepeat();
    void Repeat();

    TWinControl* FHost;
    std::unique_ptr<TScrollBoxBar> FHorzScrollBar;
    std::unique_ptr<TScrollBoxBar> FVertScrollBar;
    bool FAutoScroll = true;
    bool FHorzShown = false;
    bool FVertShown = false;
    bool FUpdatingBars = false;
    bool FScrolling = false;
    // The bar part held by the left button, and where.
    TScrollBarPart FBarPart = TScrollBarPart::None;
    TScrollBarKind FBarKind = sbVertical;
    bool FBarPartHot = false;
    TPoint FPointer{};
    int FDragOffset = 0;
    // Where the dragged thumb puts the position, while Tracking is off.
    int FDragPosition = 0;
    TTimerId FRepeatTimer = 0;
};
