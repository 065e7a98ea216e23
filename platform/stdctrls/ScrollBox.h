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
// far offsets, and a description stores them so, with the bars' Position. The scrolling itself
// is TScroller's.
#pragma once

#include "Scroller.h"
#include "platform/controls/BorderStyle.h"
#include "platform/controls/CustomControl.h"

class TScrollBox : public TCustomControl {
public:
    static constexpr int ScrollRepeatDelay = TScroller::ScrollRepeatDelay;
    static constexpr int ScrollRepeatInterval = TScroller::ScrollRepeatInterval;
    // A notch of the wheel scrolls this many Increments.
    static constexpr int WheelIncrements = TScroller::WheelIncrements;

    explicit TScrollBox(TComponent* AOwner);
    ~TScrollBox() override;

    std::string ClassName() const override { return "TScrollBox"; }

    bool AutoScroll() const { return FScroller.AutoScroll(); }
    void SetAutoScroll(bool value) { FScroller.SetAutoScroll(value); }
    // bsSingle: a sunken two-pixel edge around the bars and the client area.
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle value);
    // Read and kept: the box draws the same three-dimensional edge either way.
    bool Ctl3D() const { return FCtl3D; }
    void SetCtl3D(bool value) { FCtl3D = value; }
    bool ParentCtl3D() const { return FParentCtl3D; }
    void SetParentCtl3D(bool value) { FParentCtl3D = value; }
    TScrollBoxBar* HorzScrollBar() const { return FScroller.HorzScrollBar(); }
    TScrollBoxBar* VertScrollBar() const { return FScroller.VertScrollBar(); }
    TScrollBoxBar* ScrollBar(TScrollBarKind kind) const { return FScroller.ScrollBar(kind); }

    // See TScroller.
    int ScrollRange(TScrollBarKind kind) const { return FScroller.ScrollRange(kind); }
    void ScrollBy(int dx, int dy) { FScroller.ScrollBy(dx, dy); }
    void ScrollInView(TControl* control) { FScroller.ScrollInView(control); }
    TRect ScrollBarRect(TScrollBarKind kind) const { return FScroller.ScrollBarRect(kind); }

    TRect BorderWidths() const override;
    void PaintNonClient(TCanvas* canvas) override;
    void AdjustClientRect(TRect& rect) const override { FScroller.AdjustClientRect(rect); }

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
    int EdgeWidth() const { return FBorderStyle == bsSingle ? 2 : 0; }

    TScroller FScroller{this};
    TBorderStyle FBorderStyle = bsSingle;
    bool FCtl3D = true;
    bool FParentCtl3D = true;
};
