// Sections: construction; bounds and alignment; visibility, colour and font; text and name;
// painting; coordinates; messages; mouse; dragging.
#include "Control.h"

#include "platform/graphics/Accelerator.h"
#include "Menus.h"
#include "MouseState.h"
#include "WinControl.h"
#include "WindowHost.h"
#include "platform/core/Geometry.h"
#include "platform/core/ScopedChange.h"

// ---------------------------------------------------------------------------------------------
// Construction

TControl::TControl(TComponent* AOwner)
    : TComponent(AOwner)
{
    FControlStyle = {csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
    // Both callbacks capture this, which stays valid because the font and the constraints are
    // members that go with the control and a component cannot be copied. An edit made straight on
    // the font reaches FontChanged this way.
    FFont.OnChange = [this](TFont*) { FontChanged(); };
    FConstraints = std::make_unique<TSizeConstraints>();
    // Running the present bounds through SetBounds again applies the new limits at once; if the
    // size already fits them, SetBounds finds nothing changed and does not repaint.
    FConstraints->OnChange = [this] { SetBounds(FLeft, FTop, FWidth, FHeight); };
}

TControl::~TControl()
{
    Destroying();
    // The drag manager, the mouse state and the accessibility side hold references from outside,
    // so they are told while the members and the parent link are still in place.
    TDragManager::ControlRemoved(this);
    MouseStateControlRemoved(this);
    AccessibleControlRemoved(this);
    if (FPopupMenu)
        FPopupMenu->RemoveFreeNotification(this);
    if (FParent) {
        // What lay beneath shows again, unless the whole parent goes too.
        if (DesignOrVisible() && !FParent->ComponentState().Contains(csDestroying))
            InvalidateRectInWindow(BoundsRect());
        // This comes after the invalidation, which needs FParent to find the window and the offset
        // of the bounds within it.
        FParent->RemoveControl(this);
    }
}

// ---------------------------------------------------------------------------------------------
// Bounds and alignment

void TControl::SetParent(TWinControl* value)
{
    if (value == FParent)
        return;
    if (value == this)
        throw EInvalidOperation("A control cannot be its own parent");
    // Walks up from the new parent. A cycle would keep loops over the parents, such as the one in
    // TopLevel, from ending. Both checks run before anything changes, so after an exception the
    // control still sits in its old parent.
    for (TWinControl* p = value; p; p = p->Parent())
        if (p == this)
            throw EInvalidOperation("A control cannot have a child of its own as parent");
    if (FParent) {
        // The bounds are in the old parent's coordinates, so the area is invalidated before the
        // control leaves it.
        InvalidateRectInWindow(BoundsRect());
        FParent->RemoveControl(this);
    }
    if (value)
        value->InsertControl(this);
    // The anchors take the new parent's client size before alignment is asked for. Each
    // Parent...Changed method compares first and sends its message only for a real difference.
    // With a null value this block is skipped, and the control keeps the colour, font and hint
    // setting it last had.
    if (FParent) {
        UpdateAnchorRules();
        if (FParentColor)
            ParentColorChanged();
        if (FParentFont)
            ParentFontChanged();
        if (FParentShowHint)
            ParentShowHintChanged();
        RequestAlign();
        Invalidate();
    }
}

// Bounds beyond the layout range are clamped into it (see Geometry.h); a negative width or
// height is kept as given and makes an empty control.
void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    // The request is constrained and clamped before it is compared, so one that comes out at the
    // present bounds counts as no change. If the constraints hold the width at 100 and it is 100
    // already, asking for 150 repaints nothing and calls no Resize.
    ALeft = ClampLayout(ALeft);
    ATop = ClampLayout(ATop);
    AWidth = ClampLayout(FConstraints->ConstrainWidth(AWidth));
    AHeight = ClampLayout(FConstraints->ConstrainHeight(AHeight));
    if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight) {
        // Setting the same bounds still retakes the anchor rules, because the parent may have
        // another client size than when they were last taken.
        if (!FAnchoring)
            UpdateAnchorRules();
        return;
    }
    TRect old = BoundsRect();
    // The place being left is invalidated here, while Invalidate further down covers the new one.
    // Resize comes last, so an override sees the final fields with the parent already told.
    InvalidateRectInWindow(old);
    FLeft = ALeft;
    FTop = ATop;
    FWidth = AWidth;
    FHeight = AHeight;
    if (!FAnchoring)
        UpdateAnchorRules();
    if (FParent)
        FParent->ChildrenMoved();
    Invalidate();
    RequestAlign();
    Resize();
}

void TControl::SetAnchors(TAnchors value)
{
    FAnchors = value;
    UpdateAnchorRules();
}

void TControl::UpdateAnchorRules()
{
    // Without a parent there is nothing to measure against and the former rules stay. Until the
    // first measurement FAnchorParentSize holds -1, which ApplyAnchors takes as not measured yet.
    if (!FParent)
        return;
    FAnchorBounds = BoundsRect();
    FAnchorParentSize = {FParent->ClientWidth(), FParent->ClientHeight()};
}

namespace {

// One axis: where the control starts and how long it is, for a parent that is `delta` longer
// than when the rules were taken.
void AnchorAxis(bool low, bool high, int delta, int& start, int& length)
{
    // With start 10, length 100 and delta 40, both edges give 10 and 140, the high edge alone 50
    // and 100, neither 30 and 100, and the low edge alone changes nothing. A stretched length
    // stops at 0, and the halved delta rounds toward zero, so 5 moves the start by 2.
    if (low && high)
        length = std::max(0, length + delta);
    else if (high)
        start += delta;
    else if (!low)
        start += delta / 2;
}

}

void TControl::ApplyAnchors(TSize parentClientSize)
{
    // An aligned control gets its place from the alignment, and left with top is the case in which
    // a resized parent moves nothing.
    if (FAlign != alNone || FAnchors == TAnchors{akLeft, akTop})
        return;
    // Nothing has been measured yet, so the present place becomes the starting point and the
    // control does not move this time.
    if (FAnchorParentSize.cx < 0) {
        UpdateAnchorRules();
        return;
    }
    // The new place is worked out from the stored rules and not from the current bounds, so
    // rounding and the stop at 0 do not add up. A width of 100 anchored on both sides in a parent
    // of 300 becomes 0 when the parent shrinks to 150, and is 100 again when it returns to 300.
    int left = FAnchorBounds.Left, top = FAnchorBounds.Top;
    int width = FAnchorBounds.Width(), height = FAnchorBounds.Height();
    AnchorAxis(FAnchors.Contains(akLeft), FAnchors.Contains(akRight), parentClientSize.cx - FAnchorParentSize.cx, left, width);
    AnchorAxis(FAnchors.Contains(akTop), FAnchors.Contains(akBottom), parentClientSize.cy - FAnchorParentSize.cy, top, height);
    // While this flag is true SetBounds leaves the anchor rules alone; otherwise each step of a
    // resize would become the base of the next.
    TScopedChange anchoring(FAnchoring, true);
    SetBounds(left, top, width, height);
}

void TControl::SetClientWidth(int value)
{
    // Adds what the control has outside its client area. With a width of 104 and a client width of
    // 100, asking for 200 sets 204. Where ClientRect covers the whole control, the difference is
    // 0.
    SetWidth(LayoutAdd(value, CoordSub(FWidth, ClientWidth())));
}

void TControl::SetClientHeight(int value)
{
    SetHeight(LayoutAdd(value, CoordSub(FHeight, ClientHeight())));
}

void TControl::SetAlign(TAlign value)
{
    if (value == FAlign)
        return;
    FAlign = value;
    RequestAlign();
}

void TControl::RequestAlign()
{
    if (FParent)
        FParent->ChildChanged(this);
}

// ---------------------------------------------------------------------------------------------
// Visibility, enabled, colour and font

void TControl::SetVisible(bool value)
{
    // FVisible starts out true, so the first Show of a parentless control changes no value; the
    // message is still sent so that a class handling it for a window of its own hears of the call.
    if (value == FVisible) {
        if (!FParent)
            Perform(CM_VISIBLECHANGED, value);
        return;
    }
    VisibleChanging();
    // Hiding invalidates the rectangle directly, since Invalidate does nothing once FVisible is
    // false outside design mode. Showing waits until after RequestAlign, so that the area
    // repainted is the one the control ends up with.
    if (!value)
        InvalidateRectInWindow(BoundsRect());
    FVisible = value;
    Perform(CM_VISIBLECHANGED, value);
    RequestAlign();
    if (value)
        Invalidate();
}

void TControl::SetEnabled(bool value)
{
    if (value == FEnabled)
        return;
    FEnabled = value;
    Perform(CM_ENABLEDCHANGED);
}

bool TControl::IsShowing() const
{
    // A control without a parent answers false here, whatever FVisible says.
    return FVisible && FParent && FParent->Showing();
}

void TControl::SetColor(TColor value)
{
    // Setting the colour the control already has leaves FParentColor as it is, so it goes on
    // following its parent. SetShowHint differs in this.
    if (value == FColor)
        return;
    FColor = value;
    FParentColor = false;
    Perform(CM_COLORCHANGED);
}

void TControl::SetParentColor(bool value)
{
    if (value == FParentColor)
        return;
    // Switching this on takes the parent's colour at once; switching it off keeps the colour last
    // taken.
    FParentColor = value;
    if (value && FParent)
        ParentColorChanged();
}

void TControl::ParentColorChanged()
{
    // Writes FColor directly, because SetColor would clear FParentColor and end the following.
    if (FParentColor && FParent && FColor != FParent->Color()) {
        FColor = FParent->Color();
        Perform(CM_COLORCHANGED);
    }
}

void TControl::SetParentFont(bool value)
{
    if (value == FParentFont)
        return;
    FParentFont = value;
    if (value && FParent)
        ParentFontChanged();
}

void TControl::ParentFontChanged()
{
    if (!FParentFont || !FParent || FFont.SameAs(*FParent->Font()))
        return;
    {
        // FontChanged ignores changes reported while this flag is set. Without it, taking the
        // parent's font would count as a font of the control's own and clear FParentFont. The
        // message is sent once, after the scope has closed.
        TScopedChange updating(FUpdatingFontFromParent, true);
        FFont.Assign(FParent->Font());
    }
    Perform(CM_FONTCHANGED);
}

void TControl::FontChanged()
{
    // A change from anywhere but the parent makes the font the control's own, so it stops
    // following.
    if (!FUpdatingFontFromParent) {
        FParentFont = false;
        Perform(CM_FONTCHANGED);
    }
}

// A change reaches the children that follow their parent's ShowHint, and theirs.
void TControl::SetShowHint(bool value)
{
    // Cleared before the comparison, so that setting even the present value makes the setting the
    // control's own.
    FParentShowHint = false;
    if (value == FShowHint)
        return;
    FShowHint = value;
    Perform(CM_SHOWHINTCHANGED);
}

void TControl::SetParentShowHint(bool value)
{
    // There is no early return for an unchanged flag: setting true again brings the control back
    // in line with its parent.
    FParentShowHint = value;
    if (value)
        ParentShowHintChanged();
}

void TControl::ParentShowHintChanged()
{
    if (FParentShowHint && FParent && FShowHint != FParent->ShowHint()) {
        FShowHint = FParent->ShowHint();
        Perform(CM_SHOWHINTCHANGED);
    }
}

TComponent* TControl::ParentComponent() const
{
    return FParent;
}

void TControl::SetPopupMenu(TPopupMenu* value)
{
    // The control does not own the menu; it asks to hear of its destruction so that Notification
    // can clear the pointer. Dropping the old request before making the new one leaves the control
    // registered when the same menu is set again.
    if (FPopupMenu)
        FPopupMenu->RemoveFreeNotification(this);
    FPopupMenu = value;
    if (value)
        value->FreeNotification(this);
}

void TControl::Notification(TComponent* AComponent, TOperation Operation)
{
    TComponent::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FPopupMenu)
        FPopupMenu = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Text and name

void TControl::SetText(const std::string& value)
{
    if (value == FText)
        return;
    FText = value;
    Perform(CM_TEXTCHANGED);
}

void TControl::SetName(const std::string& value)
{
    std::string old = Name();
    // Decided before the base changes the name. With name and text both "Button1", a rename to
    // "OkButton" changes the text too, while a text of "Save" stays. A new control has both empty,
    // so its first name becomes its text. If the base raises for a bad name, the text is
    // untouched.
    bool follow = FControlStyle.Contains(csSetCaption) && !ComponentState().Contains(csLoading) && FText == old;
    TComponent::SetName(value);
    if (follow)
        SetText(value);
}

// ---------------------------------------------------------------------------------------------
// Painting

TControlCanvas* TControl::ControlCanvas()
{
    // The canvas is made on first use, and its binding is checked at every call, so callers should
    // ask here each time and not keep the pointer.
    if (!FCanvas)
        FCanvas = std::make_unique<TControlCanvas>(this);
    FCanvas->DropIfStale();
    return FCanvas.get();
}

void TControl::FreeCanvasHandles()
{
    if (FCanvas)
        FCanvas->FreeHandle();
}

void TControl::PaintTo(TCanvas*) { }

TWinControl* TControl::TopLevel() const
{
    // A chain that ends in a windowless control gives null; Host is then null as well, and
    // invalidating or updating does nothing.
    const TControl* c = this;
    while (c->FParent)
        c = c->FParent;
    // Only windowed controls say they are (and not once their windowed part is destroyed).
    return c->FIsWindowed ? static_cast<TWinControl*>(const_cast<TControl*>(c)) : nullptr;
}

TWindowHost* TControl::Host() const
{
    TWinControl* top = TopLevel();
    return top ? top->OwnHost() : nullptr;
}

void TControl::InvalidateRectInWindow(const TRect& parentRect)
{
    // The rectangle is in the parent's client coordinates, and the parent's origin shifts it into
    // the window. With that origin at (20, 30), a corner at (5, 5) lands at (25, 35).
    if (!FParent)
        return;
    TWindowHost* host = Host();
    if (!host)
        return;
    TPoint o = FParent->ClientOriginInWindow();
    host->Invalidate(parentRect.Offset(o.X, o.Y));
}

void TControl::Invalidate()
{
    // A hidden control has nothing to repaint, except in design mode, where it is still shown. One
    // with a parent invalidates its own bounds, one without the whole window.
    if (!DesignOrVisible())
        return;
    if (FParent) {
        InvalidateRectInWindow(BoundsRect());
        return;
    }
    if (TWindowHost* host = Host())
        host->InvalidateAll();
}

void TControl::Update()
{
    if (TWindowHost* host = Host())
        host->PaintPending();
}

void TControl::Repaint()
{
    Invalidate();
    Update();
}

void TControl::BringToFront()
{
    if (!FParent)
        return;
    // The parent is kept in a local because FParent cannot be relied on once RemoveControl has
    // run.
    TWinControl* p = FParent;
    p->RemoveControl(this);
    p->InsertControl(this);
    Invalidate();
}

void TControl::SendToBack()
{
    if (!FParent)
        return;
    // Reorders the parent's list in place, so the control does not leave its parent on the way;
    // the start of the list is the back. The erase relies on every control with a parent being in
    // that parent's list. ChildrenMoved has to be called here because no insertion does it.
    auto& list = FParent->FControls;
    list.erase(std::find(list.begin(), list.end(), this));
    list.insert(list.begin(), this);
    FParent->ChildrenMoved();
    Invalidate();
}

// ---------------------------------------------------------------------------------------------
// Coordinates

TPoint TControl::ClientOriginInWindow() const
{
    return PlaceInWindow(*this, {}).Origin;
}

TPoint TControl::ClientToScreen(TPoint p) const
{
    TPoint o = ClientOriginInWindow();
    TPoint screen;
    if (TWindowHost* host = Host())
        screen = host->ScreenOrigin();
    return {CoordAdd(CoordAdd(p.X, o.X), screen.X), CoordAdd(CoordAdd(p.Y, o.Y), screen.Y)};
}

TPoint TControl::ScreenToClient(TPoint p) const
{
    // Undoes ClientToScreen by subtracting where the control's own (0, 0) falls. If that is (110,
    // 220), the screen point (113, 224) becomes (3, 4).
    TPoint zero = ClientToScreen({0, 0});
    return {CoordSub(p.X, zero.X), CoordSub(p.Y, zero.Y)};
}

// ---------------------------------------------------------------------------------------------
// Messages

std::intptr_t TControl::Perform(unsigned Msg, std::intptr_t WParam, std::intptr_t LParam)
{
    // The message is handled before this returns. It lives on the stack, so the result can still
    // be read if a handler frees the control.
    TMessage m{Msg, WParam, LParam, 0};
    WndProc(m);
    return m.Result;
}

// While this control is dragged, the drag has the first word on its mouse messages.
void TControl::WndProc(TMessage& Message)
{
    if (TDragManager::HandleMouse(this, Message))
        return;
    Dispatch(Message);
}

void TControl::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_LBUTTONDOWN:
        DispatchMouse(Message, mbLeft, true, false);
        return;
    case WM_LBUTTONDBLCLK:
        DispatchMouse(Message, mbLeft, true, true);
        return;
    case WM_LBUTTONUP:
        DispatchMouse(Message, mbLeft, false, false);
        return;
    case WM_RBUTTONDOWN:
        DispatchMouse(Message, mbRight, true, false);
        return;
    case WM_RBUTTONDBLCLK:
        DispatchMouse(Message, mbRight, true, true);
        return;
    case WM_RBUTTONUP:
        DispatchMouse(Message, mbRight, false, false);
        return;
    case WM_MBUTTONDOWN:
        DispatchMouse(Message, mbMiddle, true, false);
        return;
    case WM_MBUTTONDBLCLK:
        DispatchMouse(Message, mbMiddle, true, true);
        return;
    case WM_MBUTTONUP:
        DispatchMouse(Message, mbMiddle, false, false);
        return;
    case WM_MOUSEMOVE:
        MouseMove(TShiftState::FromBits(std::uint64_t(Message.WParam)), MouseX(Message.LParam), MouseY(Message.LParam));
        return;
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL: {
        TComponentGuard alive(this);
        // Read before any handler runs, since a handler may free this control and its fields with
        // it. The guard covers the parent being freed too.
        TWinControl* parent = Parent();
        TComponentGuard parentAlive(parent);
        const TShiftState shift = TShiftState::FromBits(WheelShiftBits(Message.WParam));
        const TPoint at{MouseX(Message.LParam), MouseY(Message.LParam)};
        bool handled = Message.Msg == WM_MOUSEWHEEL ? DoMouseWheel(shift, WheelDelta(Message.WParam), at)
                                                    : DoMouseHWheel(shift, WheelDelta(Message.WParam), at);
        Message.Result = handled ? 1 : 0;
        // The message goes on unchanged: its position is in screen coordinates and needs no shift
        // for the parent. The parent writes its own answer into Result and may pass the turn
        // further up.
        if (!handled && parent && parentAlive.Alive())
            parent->WndProc(Message);
        return;
    }
    case CM_ENABLEDCHANGED:
    case CM_COLORCHANGED:
    case CM_FONTCHANGED:
    case CM_TEXTCHANGED:
        Invalidate();
        return;
    case CM_VISIBLECHANGED:
        return;
    // These three methods check their own flag, so a control that does not follow its parent
    // ignores the message.
    case CM_PARENTCOLORCHANGED:
        ParentColorChanged();
        return;
    case CM_PARENTFONTCHANGED:
        ParentFontChanged();
        return;
    case CM_PARENTSHOWHINTCHANGED:
        ParentShowHintChanged();
        return;
    case WM_CANCELMODE:
        CancelMode();
        return;
    default:
        DefaultHandler(Message);
    }
}

void TControl::DefaultHandler(TMessage&) { }

// ---------------------------------------------------------------------------------------------
// Mouse wheel

bool TControl::DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos)
{
    bool handled = false;
    TComponentGuard alive(this);
    if (OnMouseWheel) {
        OnMouseWheel(this, Shift, WheelDelta, MousePos, handled);
        // True is also the answer when the handler freed the control, so that the turn stops here
        // and no member is touched again.
        if (handled || !alive.Alive())
            return true;
    }
    // A turn in the other direction drops what was left of the last one.
    if ((FWheelAccumulator > 0) != (WheelDelta > 0))
        FWheelAccumulator = 0;
    // With a WHEEL_DELTA of 120, three turns of 50 add up to 150: one notch up, with 30 kept. A
    // turn of -120 after that drops the 30 and gives one notch down. A turn that completes no
    // notch returns false, so the parent is offered it as well.
    FWheelAccumulator += WheelDelta;
    while (FWheelAccumulator >= WHEEL_DELTA || FWheelAccumulator <= -WHEEL_DELTA) {
        bool up = FWheelAccumulator > 0;
        // The notch is taken off before its handler runs, so a wheel message arriving from inside
        // the handler does not count it again, and nothing has to be written if the control is
        // freed.
        FWheelAccumulator += up ? -WHEEL_DELTA : WHEEL_DELTA;
        bool taken = up ? DoMouseWheelUp(Shift, MousePos) : DoMouseWheelDown(Shift, MousePos);
        if (!alive.Alive())
            return true;
        // One notch taken is enough to claim the whole turn, but the remaining notches are still
        // delivered.
        handled = handled || taken;
    }
    return handled;
}

bool TControl::DoMouseHWheel(TShiftState Shift, int WheelDelta, TPoint MousePos)
{
    TComponentGuard alive(this);
    // Works like the vertical wheel with a remainder of its own, but with no event ahead of the
    // notches. Positive turns go right.
    if ((FHWheelAccumulator > 0) != (WheelDelta > 0))
        FHWheelAccumulator = 0;
    FHWheelAccumulator += WheelDelta;
    bool handled = false;
    while (FHWheelAccumulator >= WHEEL_DELTA || FHWheelAccumulator <= -WHEEL_DELTA) {
        bool right = FHWheelAccumulator > 0;
        FHWheelAccumulator += right ? -WHEEL_DELTA : WHEEL_DELTA;
        bool taken = right ? DoMouseWheelRight(Shift, MousePos) : DoMouseWheelLeft(Shift, MousePos);
        if (!alive.Alive())
            return true;
        handled = handled || taken;
    }
    return handled;
}

// Refusing both directions by default lets a sideways turn travel up to a parent that scrolls
// across.
bool TControl::DoMouseWheelRight(TShiftState, TPoint) { return false; }

bool TControl::DoMouseWheelLeft(TShiftState, TPoint) { return false; }

bool TControl::DoMouseWheelDown(TShiftState Shift, TPoint MousePos)
{
    bool handled = false;
    if (OnMouseWheelDown)
        OnMouseWheelDown(this, Shift, MousePos, handled);
    return handled;
}

bool TControl::DoMouseWheelUp(TShiftState Shift, TPoint MousePos)
{
    bool handled = false;
    if (OnMouseWheelUp)
        OnMouseWheelUp(this, Shift, MousePos, handled);
    return handled;
}

// ---------------------------------------------------------------------------------------------
// Mouse
//
//   press                the pressed control until every button is up; capture when
//                        csCaptureMouse: a windowed control for any button, a windowless one
//                        for the left only; a left press is remembered when csClickEvents
//   left press           with dmAutomatic, a drag waits for the pointer to pass its threshold
//   second press         with csDoubleClicks: DblClick, then MouseDown with ssDouble, no click
//                        on its release; without it: a plain press
//   release              the capture ends once no capturing button is held; a left release
//                        clicks when a remembered press ends over the control; then MouseUp
//   right / middle       never click
//   cancel mode          (focus or capture lost) the press, the capture and the drag end;
//                        no release follows, and a later one clicks nothing

namespace {

bool HoldsButton(TShiftState shift, TMouseButton b)
{
    return shift.Contains(b == mbLeft ? ssLeft : b == mbRight ? ssRight : ssMiddle);
}

}

bool TControl::CapturesFor(TMouseButton button) const
{
    // DispatchMouse asks this both when a press takes the capture and when a release decides
    // whether a button still held keeps it, so the two stay in step.
    return FControlStyle.Contains(csCaptureMouse) && (button == mbLeft || FIsWindowed);
}

void TControl::DispatchMouse(TMessage& Message, TMouseButton button, bool down, bool dbl)
{
    TShiftState shift = TShiftState::FromBits(std::uint64_t(Message.WParam));
    int x = MouseX(Message.LParam);
    int y = MouseY(Message.LParam);
    TComponentGuard alive(this);
    if (down) {
        // Without csDoubleClicks the second press is treated as a plain one, so it is remembered
        // below and its release clicks again.
        if (dbl && !FControlStyle.Contains(csDoubleClicks))
            dbl = false;
        NoteMousePress(this);
        if (CapturesFor(button))
            SetCaptureControl(this);
        // A double press is not remembered. A double click thus runs MouseDown, Click, MouseUp,
        // then DblClick, MouseDown, MouseUp, with a single Click.
        if (button == mbLeft && FControlStyle.Contains(csClickEvents) && !dbl)
            FControlState.Include(csClicked);
        if (dbl) {
            // ssDouble is added for any button, whereas DblClick is called for the left one only.
            shift.Include(ssDouble);
            if (button == mbLeft)
                DblClick();
            if (!alive.Alive())
                return;
        }
        MouseDown(button, shift, x, y);
        if (!alive.Alive())
            return;
        // Tested after MouseDown because its handler may have disabled the control or ended the
        // press, for instance through a cancel mode message; a drag must not start then.
        if (button == mbLeft && FDragMode == dmAutomatic && Enabled() && PressedControl() == this)
            BeginDrag(false);
        return;
    }
    // On a release the shift state tells which buttons are still down. If left goes up while right
    // is held, the press goes on. The capture then stays with a windowed control that has
    // csCaptureMouse, but a windowless one gives it up, as it captures for left only.
    bool anyHeld = HoldsButton(shift, mbLeft) || HoldsButton(shift, mbRight) || HoldsButton(shift, mbMiddle);
    if (!anyHeld)
        ForgetMousePress(this);
    if (CaptureControl() == this) {
        bool captured = false;
        for (TMouseButton b : {mbLeft, mbRight, mbMiddle})
            captured = captured || (HoldsButton(shift, b) && CapturesFor(b));
        if (!captured)
            SetCaptureControl(nullptr);
    }
    if (button == mbLeft && FControlState.Contains(csClicked)) {
        // Cleared before Click, so that messages handled inside the click handler cannot click a
        // second time. A release outside the client area clears it too, without a click, and
        // MouseUp still follows.
        FControlState.Exclude(csClicked);
        if (ClientRect().Contains({x, y}))
            Click();
        if (!alive.Alive())
            return;
    }
    MouseUp(button, shift, x, y);
}

// The press ends without its release: whatever the control does on a release it must undo on
// this message too (handlers that override it pass it on to here).
void TControl::CancelMode()
{
    // The drag ends without a drop. With csClicked cleared, a release that arrives later finds no
    // remembered press and goes no further than MouseUp.
    TDragManager::End(this, false);
    FControlState.Exclude(csClicked);
    ForgetMousePress(this);
    if (CaptureControl() == this)
        SetCaptureControl(nullptr);
}

void TControl::Click()
{
    if (OnClick)
        OnClick(this);
}

void TControl::DblClick()
{
    if (OnDblClick)
        OnDblClick(this);
}

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (OnMouseDown)
        OnMouseDown(this, Button, Shift, X, Y);
}

void TControl::MouseMove(TShiftState Shift, int X, int Y)
{
    if (OnMouseMove)
        OnMouseMove(this, Shift, X, Y);
}

void TControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (OnMouseUp)
        OnMouseUp(this, Button, Shift, X, Y);
}

// ---------------------------------------------------------------------------------------------
// Dragging

void TControl::BeginDrag(bool Immediate, int Threshold)
{
    TDragManager::Begin(this, Immediate, Threshold);
}

void TControl::EndDrag(bool Drop)
{
    TDragManager::End(this, Drop);
}

bool TControl::Dragging() const
{
    return TDragManager::Dragging(this);
}

void TControl::DragOver(TObject* Source, int X, int Y, TDragState State, bool& Accept)
{
    // Overwrites whatever the caller passed, so without a handler the answer is a refusal.
    Accept = bool(OnDragOver);
    if (OnDragOver)
        OnDragOver(this, Source, X, Y, State, Accept);
}

void TControl::DragDrop(TObject* Source, int X, int Y)
{
    if (OnDragDrop)
        OnDragDrop(this, Source, X, Y);
}

void TControl::DoStartDrag(TDragObject*& DragObject)
{
    if (OnStartDrag)
        OnStartDrag(this, DragObject);
}

void TControl::DoEndDrag(TObject* Target, int X, int Y)
{
    if (OnEndDrag)
        OnEndDrag(this, Target, X, Y);
}

std::string GetShortHint(const std::string& hint)
{
    // Without a bar find returns npos, and substr then takes the whole text. "Open|Opens a file"
    // gives "Open".
    return hint.substr(0, hint.find('|'));
}

std::string GetLongHint(const std::string& hint)
{
    // Only the first bar divides: "a|b|c" gives "b|c".
    auto bar = hint.find('|');
    return bar == std::string::npos ? hint : hint.substr(bar + 1);
}

namespace {

// Names lose the blanks a caption is padded with.
std::string Trimmed(const std::string& s)
{
    std::size_t b = s.find_first_not_of(" \t\r\n");
    // An empty or all-blank text ends here, before the length is worked out. For two blanks,
    // "Save" and one blank, b is 2 and e is 5, which gives 4 characters.
    if (b == std::string::npos)
        return {};
    std::size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

} // namespace

std::string TControl::AccessibleName() const
{
    // A caption of "&Open " gives "Open". One that is blank after trimming falls back on the hint.
    std::string name = Trimmed(ParsePrefixedText(AccessibleCaption()).Text);
    return name.empty() ? Trimmed(GetShortHint(FHint)) : name;
}

std::string TControl::AccessibleDescription() const
{
    std::string d = GetLongHint(FHint);
    // A description that only repeats the name is left out. With no caption and the hint "Save",
    // the name is "Save" and the description is empty.
    return d == AccessibleName() ? std::string() : d;
}

std::string TControl::AccessibleKeyBinding() const
{
    std::optional<std::string> k = AcceleratorText(AccessibleCaption());
    if (!k)
        return {};
    // Only a single ASCII letter is raised, so 'c' gives "Alt+C"; digits and longer texts stay as
    // they are.
    if (k->size() == 1 && (*k)[0] >= 'a' && (*k)[0] <= 'z')
        (*k)[0] = char((*k)[0] - 'a' + 'A');
    return "Alt+" + *k;
}

TAccessibleStates TControl::AccessibleStates() const
{
    TAccessibleStates s;
    bool enabled = true;
    // One disabled parent is enough to make the control count as disabled. Visible reports the
    // control's own flag alone, so a visible control inside a hidden parent is visible but not
    // showing.
    for (const TControl* c = this; c; c = c->Parent())
        enabled = enabled && c->Enabled();
    if (enabled)
        s.Include(asEnabled).Include(asSensitive);
    if (FVisible)
        s.Include(asVisible);
    if (IsShowing())
        s.Include(asShowing);
    return s;
}

bool TControl::DoAccessibleAction(std::string_view action)
{
    // An action has to be listed by AccessibleActions, and of those listed only the click is
    // carried out here. A class that lists others must override this to perform them.
    for (const std::string& a : AccessibleActions())
        if (a == action)
            return action == AccessibleClick ? AccessibleMouseClick() : false;
    return false;
}

bool TControl::AccessibleMouseClick()
{
    return AccessibleMouseClick({FWidth / 2, FHeight / 2});
}

bool TControl::AccessibleMouseClick(TPoint at)
{
    if (!AccessibleStates().Contains(asEnabled) || !IsShowing())
        return false;
    std::intptr_t pos = MakeMousePos(at.X, at.Y);
    TComponentGuard alive(this);
    // The messages go through WndProc like real ones, so capture, Click and the mouse events
    // follow as usual. The press carries ssLeft; the release carries no button, which ends the
    // press and the capture. If the press frees the control, the release is skipped and the click
    // still counts as given.
    Perform(WM_LBUTTONDOWN, std::intptr_t(TShiftState{ssLeft}.Bits()), pos);
    if (alive.Alive())
        Perform(WM_LBUTTONUP, 0, pos);
    return true;
}

TControl* TControl::AccessibleLabelledBy() const
{
    const TControl* top = this;
    while (top->Parent())
        top = top->Parent();
    // Searches the whole window from its root, with a list in place of recursion. Children are
    // pushed last to first, so the first child is taken next, and the first label found in child
    // order wins.
    std::vector<const TControl*> todo{top};
    while (!todo.empty()) {
        const TControl* c = todo.back();
        todo.pop_back();
        if (c != this && c->AccessibleLabelFor() == this)
            return const_cast<TControl*>(c);
        // Only windowed controls have children, and this test is what makes the cast valid.
        if (c->IsWindowed()) {
            auto* w = static_cast<const TWinControl*>(c);
            for (int i = w->ControlCount() - 1; i >= 0; --i)
                todo.push_back(w->Controls(i));
        }
    }
    return nullptr;
}

std::string TControl::AccessibleLabelledName() const
{
    // The control's own text is not used as a name here, since it is the content; without a label
    // the hint's short part stands in.
    if (TControl* label = AccessibleLabelledBy())
        return label->AccessibleName();
    return Trimmed(GetShortHint(FHint));
}
