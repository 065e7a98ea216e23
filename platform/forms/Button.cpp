// TButton: press tracking, the keys that click it, and the classic face.
#include "Button.h"

#include "platform/graphics/Edges.h"
#include "platform/controls/WindowHost.h"

TButton::TButton(TComponent* AOwner)
    : TCustomControl(AOwner)
{
    // No csDoubleClicks: the second press of a double click is a plain press, so it clicks.
    SetControlStyle({csCaptureMouse, csClickEvents, csSetCaption, csOpaque});
    SetTabStop(true);
    SetColor(clBtnFace);
    SetBounds(0, 0, 75, 25);
}

void TButton::SetDefault(bool value)
{
    FDefault = value;
    TWindowHost* host = Host();
    UpdateActive(host ? host->FocusedControl() : nullptr);
}

void TButton::UpdateActive(TWinControl* focused)
{
    bool active = dynamic_cast<TButton*>(focused) ? focused == this : FDefault;
    if (active != FActive) {
        FActive = active;
        Invalidate();
    }
}

void TButton::Click()
{
    if (FModalResult != mrNone)
        if (TCustomForm* form = GetParentForm(this))
            form->SetModalResult(FModalResult);
    TCustomControl::Click();
}

// ---------------------------------------------------------------------------------------------
// Input
//
//   left press          focus, pushed in while the pointer stays inside (capture keeps it)
//   left release        drawn up first; a release inside clicks (the base's click rule)
//   Space down / up     pushed in / click; another key or losing the focus cancels it, and
//                       its auto-repeat does not push in again
//   Enter (dialog key)  clicks the active button; Escape clicks a Cancel button; not with
//                       Shift, Ctrl or Alt held
//   accelerator         clicks

void TButton::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case CM_DIALOGKEY: {
        int key = int(Message.WParam);
        bool wanted = (key == VK_RETURN && FActive) || (key == VK_ESCAPE && FCancel);
        if (wanted && KeyDataToShiftState(Message.LParam).Empty() && CanFocus()) {
            Click();
            Message.Result = 1;
            return;
        }
        break;
    }
    case CM_DIALOGCHAR:
        if (IsAccel(int(Message.WParam), Caption()) && CanFocus()) {
            Click();
            Message.Result = 1;
            return;
        }
        break;
    case CM_FOCUSCHANGED:
        UpdateActive(reinterpret_cast<TWinControl*>(Message.LParam));
        break;
    case WM_KILLFOCUS:
        FSpaceDown = false;
        break;
    case WM_KEYDOWN:
        FRepeatedKey = (Message.LParam & KF_REPEAT_BIT) != 0;
        break;
    case WM_LBUTTONUP:
    case WM_CANCELMODE:
        if (FMouseDown) {
            FMouseDown = false;
            Invalidate();
        }
        break;
    default:
        break;
    }
    TCustomControl::Dispatch(Message);
}

void TButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TComponentGuard alive(this);
    TCustomControl::MouseDown(Button, Shift, X, Y);
    if (!alive.Alive() || Button != mbLeft)
        return;
    if (CanFocus() && !Focused())
        SetFocus();
    FMouseDown = true;
    FMouseInside = true;
    Invalidate();
}

void TButton::MouseMove(TShiftState Shift, int X, int Y)
{
    TComponentGuard alive(this);
    TCustomControl::MouseMove(Shift, X, Y);
    if (!alive.Alive() || !FMouseDown)
        return;
    bool inside = ClientRect().Contains({X, Y});
    if (inside != FMouseInside) {
        FMouseInside = inside;
        Invalidate();
    }
}

void TButton::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TCustomControl::MouseUp(Button, Shift, X, Y);
}

void TButton::KeyDown(int& Key, TShiftState Shift)
{
    TComponentGuard alive(this);
    TCustomControl::KeyDown(Key, Shift);
    if (!alive.Alive())
        return;
    // The auto-repeat of a held Space keeps a press but never starts one.
    bool space = Key == VK_SPACE && (FSpaceDown || !FRepeatedKey);
    if (space != FSpaceDown) {
        FSpaceDown = space;
        Invalidate();
    }
}

void TButton::KeyUp(int& Key, TShiftState Shift)
{
    TComponentGuard alive(this);
    TCustomControl::KeyUp(Key, Shift);
    if (!alive.Alive() || !FSpaceDown)
        return;
    FSpaceDown = false;
    Invalidate();
    if (Key == VK_SPACE)
        Click();
}

// ---------------------------------------------------------------------------------------------
// Painting: a black frame while active; pushed in, a flat shadow frame and the caption one
// pixel down and right; the focus rectangle four pixels in.

void TButton::PaintContent(TCanvas* c, TRect content)
{
    const unsigned format = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    const std::string& caption = Caption();
    if (Enabled())
        c->DrawText(content, caption, format);
    else
        DrawDisabledText(c, caption, content, format);
}

void TButton::Paint()
{
    TCanvas* c = Canvas();
    TRect r = ClientRect();
    c->Brush()->SetStyle(bsSolid);
    if (FActive)
        Frame3D(c, r, clWindowFrame, clWindowFrame, 1);
    if (Pressed())
        Frame3D(c, r, clBtnShadow, clBtnShadow, 1);
    else
        DrawRaisedEdge(c, r);
    c->Brush()->SetColor(Color());
    c->FillRect(r);

    TRect content = ClientRect();
    if (Pressed())
        content = content.Offset(1, 1);
    c->Font()->Assign(Font());
    c->Brush()->SetStyle(bsClear);
    PaintContent(c, content);

    if (Focused() && Enabled()) {
        c->Brush()->SetStyle(bsSolid);
        c->DrawFocusRect({4, 4, Width() - 4, Height() - 4});
    }
}

TAccessibleStates TButton::AccessibleStates() const
{
    TAccessibleStates s = TCustomControl::AccessibleStates();
    if (Pressed())
        s.Include(asPressed);
    if (FDefault)
        s.Include(asDefault);
    return s;
}

std::vector<std::string> TButton::AccessibleActions() const
{
    std::vector<std::string> a = TCustomControl::AccessibleActions();
    a.insert(a.begin(), std::string(AccessibleClick));
    return a;
}
