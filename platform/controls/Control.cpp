// Sections: construction; bounds and alignment; visibility, colour and font; text and name;
// painting; coordinates; messages; mouse.
#include "Control.h"

#include "Menus.h"
#include "WinControl.h"
#include "WindowHost.h"

// ---------------------------------------------------------------------------------------------
// Canvas binding

void TControlCanvas::FreeHandle()
{
    SetSurface(nullptr);
}

void TControlCanvas::CreateHandle()
{
    TWinControl* top = FControl->TopLevel();
    if (!top || (FControl != top && !FControl->Parent()))
        throw EInvalidOperation("Control '" + FControl->Name() + "' has no parent window");
    TWindowHost* host = top->HandleNeeded();
    SetSurface(&host->Surface());
    TPoint origin = FControl->ClientOriginInWindow();
    // Visible part: the control's client area within every ancestor's client area.
    TRect clip = FControl->ClientRect().Offset(origin.X, origin.Y);
    for (TWinControl* p = FControl->Parent(); p; p = p->Parent()) {
        TPoint o = p->ClientOriginInWindow();
        clip = clip.Intersect(p->ClientRect().Offset(o.X, o.Y));
    }
    if (host->PaintClip())
        clip = clip.Intersect(*host->PaintClip());
    // Nothing of a control inside a hidden parent reaches the screen.
    for (TWinControl* p = FControl->Parent(); p; p = p->Parent())
        if (!p->Visible() && !p->ComponentState().Contains(csDesigning))
            clip = {};
    SetOrigin(origin);
    IntersectClip(clip.Offset(-origin.X, -origin.Y));
    if (clip.IsEmpty())
        IntersectClip({});
    OnChange = [host](const TRect& r) { host->AddChanged(r); };
}

// ---------------------------------------------------------------------------------------------
// Construction

TControl::TControl(TComponent* AOwner)
    : TComponent(AOwner)
{
    FControlStyle = {csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
    FFont.OnChange = [this](TFont*) { FontChanged(); };
}

TControl::~TControl()
{
    Destroying();
    MouseStateControlRemoved(this);
    if (FPopupMenu)
        FPopupMenu->RemoveFreeNotification(this);
    if (FParent)
        FParent->RemoveControl(this);
}

// ---------------------------------------------------------------------------------------------
// Bounds and alignment

void TControl::SetParent(TWinControl* value)
{
    if (value == FParent)
        return;
    if (value == this)
        throw EInvalidOperation("A control cannot be its own parent");
    for (TWinControl* p = value; p; p = p->Parent())
        if (p == this)
            throw EInvalidOperation("A control cannot have a child of its own as parent");
    if (FParent) {
        InvalidateRectInWindow(BoundsRect());
        FParent->RemoveControl(this);
    }
    if (value)
        value->InsertControl(this);
    FreeCanvasHandles();
    if (FParent) {
        if (FParentColor)
            ParentColorChanged();
        if (FParentFont)
            ParentFontChanged();
        if (FParentShowHint)
            FShowHint = FParent->ShowHint();
        RequestAlign();
        Invalidate();
    }
}

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight)
        return;
    TRect old = BoundsRect();
    InvalidateRectInWindow(old);
    FLeft = ALeft;
    FTop = ATop;
    FWidth = AWidth;
    FHeight = AHeight;
    FreeCanvasHandles();
    Invalidate();
    RequestAlign();
    Resize();
}

void TControl::SetClientWidth(int value)
{
    SetWidth(FWidth + value - ClientWidth());
}

void TControl::SetClientHeight(int value)
{
    SetHeight(FHeight + value - ClientHeight());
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
    if (value == FVisible) {
        if (!FParent)
            Perform(CM_VISIBLECHANGED, value);
        return;
    }
    VisibleChanging();
    if (!value)
        InvalidateRectInWindow(BoundsRect());
    FVisible = value;
    FreeCanvasHandles();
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
    return FVisible && FParent && FParent->Showing();
}

void TControl::SetColor(TColor value)
{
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
    FParentColor = value;
    if (value && FParent)
        ParentColorChanged();
}

void TControl::ParentColorChanged()
{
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
    FUpdatingFontFromParent = true;
    FFont.Assign(FParent->Font());
    FUpdatingFontFromParent = false;
    Perform(CM_FONTCHANGED);
}

void TControl::FontChanged()
{
    if (!FUpdatingFontFromParent) {
        FParentFont = false;
        Perform(CM_FONTCHANGED);
    }
}

void TControl::SetShowHint(bool value)
{
    FParentShowHint = false;
    FShowHint = value;
}

void TControl::SetParentShowHint(bool value)
{
    FParentShowHint = value;
    if (value && FParent)
        FShowHint = FParent->ShowHint();
}

void TControl::SetPopupMenu(TPopupMenu* value)
{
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
    bool follow = FControlStyle.Contains(csSetCaption) && !ComponentState().Contains(csLoading) && FText == old;
    TComponent::SetName(value);
    if (follow)
        SetText(value);
}

// ---------------------------------------------------------------------------------------------
// Painting

TControlCanvas* TControl::ControlCanvas()
{
    if (!FCanvas)
        FCanvas = std::make_unique<TControlCanvas>(this);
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
    const TControl* c = this;
    while (c->FParent)
        c = c->FParent;
    return const_cast<TWinControl*>(dynamic_cast<const TWinControl*>(c));
}

TWindowHost* TControl::Host() const
{
    TWinControl* top = TopLevel();
    return top ? top->OwnHost() : nullptr;
}

void TControl::InvalidateRectInWindow(const TRect& parentRect)
{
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
    TWinControl* p = FParent;
    p->RemoveControl(this);
    p->InsertControl(this);
    Invalidate();
}

void TControl::SendToBack()
{
    if (!FParent)
        return;
    auto& list = FParent->FControls;
    list.erase(std::find(list.begin(), list.end(), this));
    list.insert(list.begin(), this);
    Invalidate();
}

// ---------------------------------------------------------------------------------------------
// Coordinates

TPoint TControl::ClientOriginInWindow() const
{
    if (!FParent)
        return {};
    TPoint o = FParent->ClientOriginInWindow();
    TPoint inset;
    // Borders of windowed controls sit between their bounds and their client area.
    if (FIsWindowed) {
        TRect b = static_cast<const TWinControl*>(this)->BorderWidths();
        inset = {b.Left, b.Top};
    }
    return {o.X + FLeft + inset.X, o.Y + FTop + inset.Y};
}

TPoint TControl::ClientToScreen(TPoint p) const
{
    TPoint o = ClientOriginInWindow();
    TPoint screen;
    if (TWindowHost* host = Host())
        screen = host->ScreenOrigin();
    return {p.X + o.X + screen.X, p.Y + o.Y + screen.Y};
}

TPoint TControl::ScreenToClient(TPoint p) const
{
    TPoint zero = ClientToScreen({0, 0});
    return {p.X - zero.X, p.Y - zero.Y};
}

// ---------------------------------------------------------------------------------------------
// Messages

std::intptr_t TControl::Perform(unsigned Msg, std::intptr_t WParam, std::intptr_t LParam)
{
    TMessage m{Msg, WParam, LParam, 0};
    WndProc(m);
    return m.Result;
}

void TControl::WndProc(TMessage& Message)
{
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
    case CM_ENABLEDCHANGED:
    case CM_COLORCHANGED:
    case CM_FONTCHANGED:
    case CM_TEXTCHANGED:
        Invalidate();
        return;
    case CM_VISIBLECHANGED:
        return;
    case CM_PARENTCOLORCHANGED:
        ParentColorChanged();
        return;
    case CM_PARENTFONTCHANGED:
        ParentFontChanged();
        return;
    case WM_CANCELMODE:
        if (CaptureControl() == this)
            SetCaptureControl(nullptr);
        return;
    default:
        DefaultHandler(Message);
    }
}

void TControl::DefaultHandler(TMessage&) { }

// ---------------------------------------------------------------------------------------------
// Mouse
//
//   press (left)         capture when csCaptureMouse; remember the press when csClickEvents
//   second press         with csDoubleClicks: DblClick, then MouseDown with ssDouble, no click
//                        on its release; without it: a plain press
//   release (left)       end the capture; Click when a remembered press ends over the
//                        control, then MouseUp
//   right / middle       MouseDown / MouseUp only: no capture, no click

void TControl::DispatchMouse(TMessage& Message, TMouseButton button, bool down, bool dbl)
{
    TShiftState shift = TShiftState::FromBits(std::uint64_t(Message.WParam));
    int x = MouseX(Message.LParam);
    int y = MouseY(Message.LParam);
    TComponentGuard alive(this);
    if (down) {
        if (dbl && !FControlStyle.Contains(csDoubleClicks))
            dbl = false;
        if (button == mbLeft) {
            if (FControlStyle.Contains(csCaptureMouse))
                SetCaptureControl(this);
            if (FControlStyle.Contains(csClickEvents) && !dbl)
                FControlState.Include(csClicked);
        }
        if (dbl) {
            shift.Include(ssDouble);
            if (button == mbLeft)
                DblClick();
            if (!alive.Alive())
                return;
        }
        MouseDown(button, shift, x, y);
        return;
    }
    if (button == mbLeft) {
        if (CaptureControl() == this)
            SetCaptureControl(nullptr);
        if (FControlState.Contains(csClicked)) {
            FControlState.Exclude(csClicked);
            if (ClientRect().Contains({x, y}))
                Click();
            if (!alive.Alive())
                return;
        }
    }
    MouseUp(button, shift, x, y);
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
