// TScrollBox: a container whose children may reach past it; scroll bars in its border show
// then, and scrolling moves the children.
//
//   event                          what follows
//   a child reaches past the box   the bar of that direction shows (AutoScroll), the client shrinks
//   Range given                    the bar shows when the range does not fit (also without AutoScroll)
//   press on an arrow              one Increment that way; held, it repeats
//   press on the track             one page (the client's size) towards the press; held, it repeats
//   thumb dragged                  Tracking: the children follow; otherwise they move on release
//   wheel notch                    three Increments up or down; Shift: left or right
//   sideways wheel notch           three Increments left or right
//   a child inside takes the focus the box scrolls it into view
//   Position set                   the children move by the difference
// Children keep the places they are shown at: a scrolled box's children lie at negative or
// far offsets, and a description stores them so, with the bars' Position.
#pragma once

#include "ControlScrollBar.h"
#include "ScrollBoxBar.h"
#include "platform/controls/BorderStyle.h"
#include "platform/controls/CustomControl.h"
#include "platform/controls/TimerQueue.h"

#include <memory>

class TScrollBox : public TCustomControl {
public:
    static constexpr int ScrollRepeatDelay = 400;
    static constexpr int ScrollRepeatInterval = 50;
    // A notch of the wheel scrolls this many Increments.
    static constexpr int WheelIncrements = 3;

    explicit TScrollBox(TComponent* AOwner);
    ~TScrollBox() override;

    std::string ClassName() const override { return "TScrollBox"; }

    bool AutoScroll() const { return FAutoScroll; }
    void SetAutoScroll(bool value);
    // bsSingle: a sunken two-pixel edge around the bars and the client area.
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle value);
    // Read and kept: the box draws the same three-dimensional edge either way.
    bool Ctl3D() const { return FCtl3D; }
    void SetCtl3D(bool value) { FCtl3D = value; }
    bool ParentCtl3D() const { return FParentCtl3D; }
    void SetParentCtl3D(bool value) { FParentCtl3D = value; }
    TScrollBoxBar* HorzScrollBar() const { return FHorzScrollBar.get(); }
    TScrollBoxBar* VertScrollBar() const { return FVertScrollBar.get(); }
    TScrollBoxBar* ScrollBar(TScrollBarKind kind) const { return kind == sbHorizontal ? HorzScrollBar() : VertScrollBar(); }

    // The extent a bar scrolls through: with AutoScroll the far edge of the children (those
    // not aligned against that edge) and the bar's Margin, or the bar's Range when that is
    // more; without, the Range.
    int ScrollRange(TScrollBarKind kind) const;
    // Moves every child by dx, dy (what a change of Position does).
    void ScrollBy(int dx, int dy);
    // Scrolls so that `control`, a control anywhere inside the box, lies in view (its
    // top-left corner when it is larger than the view).
    void ScrollInView(TControl* control);
    // Where a shown bar lies, in client coordinates (right of and below the client area);
    // empty when it does not show.
    TRect ScrollBarRect(TScrollBarKind kind) const;

    TRect BorderWidths() const override;
    void PaintNonClient(TCanvas* canvas) override;
    // Aligned children share the whole scrolled extent.
    void AdjustClientRect(TRect& rect) const override;

    void Loaded() override;

    TNotifyEvent OnResize;

protected:
    void Resize() override;
    void ChildChanged(TControl* child) override;
    void ChildRemoved(TControl* child) override;
    void Dispatch(TMessage& Message) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    bool DoMouseWheelDown(TShiftState Shift, TPoint MousePos) override;
    bool DoMouseWheelUp(TShiftState Shift, TPoint MousePos) override;
    bool DoMouseWheelRight(TShiftState Shift, TPoint MousePos) override;
    bool DoMouseWheelLeft(TShiftState Shift, TPoint MousePos) override;

private:
    friend class TScrollBoxBar;
    int EdgeWidth() const { return FBorderStyle == bsSingle ? 2 : 0; }
    // Works out which bars show and keeps both positions within their ranges.
    void UpdateScrollBars();
    void SetBarPosition(TScrollBarKind kind, int value);
    TControlScrollBar Bar(TScrollBarKind kind) const;
    void BarStep(const TControlScrollBar& bar, TScrollBarPart part);
    bool WheelScroll(TShiftState shift, int notches);
    bool WheelScroll(TScrollBarKind kind, int notches);
    void StartRepeat(int delay);
    void StopRepeat();
    void Repeat();
    void EndBarPress(bool apply);

    std::unique_ptr<TScrollBoxBar> FHorzScrollBar;
    std::unique_ptr<TScrollBoxBar> FVertScrollBar;
    bool FAutoScroll = true;
    TBorderStyle FBorderStyle = bsSingle;
    bool FCtl3D = true;
    bool FParentCtl3D = true;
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
