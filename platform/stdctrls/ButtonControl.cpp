// TButtonControl: press tracking, the accelerator, and the layout of mark, caption and focus
// rectangle.
#include "ButtonControl.h"

#include "platform/controls/Keyboard.h"
#include "platform/graphics/Edges.h"

#include <algorithm>

TButtonControl::TButtonControl(TComponent* AOwner)
    : TCustomControl(AOwner)
{
    SetControlStyle({csCaptureMouse, csSetCaption, csDoubleClicks});
    SetTabStop(true);
}

void TButtonControl::SetAlignment(TAlignment value)
{
    if (value == FAlignment)
        return;
    FAlignment = value;
    Invalidate();
}

void TButtonControl::SetPressState(bool mouseDown, bool mouseInside, bool spaceDown)
{
    bool was = Pressed();
    FMouseDown = mouseDown;
    FMouseInside = mouseInside;
    FSpaceDown = spaceDown;
    if (Pressed() != was)
        Invalidate();
}

// ---------------------------------------------------------------------------------------------
// Input
//
//   left press          focus; the mark pressed while the pointer stays inside
//   left release        inside: act (toggle or check); outside: nothing
//   Space down / up     pressed / act; another key or losing the focus cancels it, and its
//                       auto-repeat does not press again
//   accelerator         focus and act, with or without Alt

void TButtonControl::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case CM_DIALOGCHAR:
        if (IsAccel(int(Message.WParam), Caption()) && CanFocus()) {
            TComponentGuard alive(this);
            SetFocus();
            if (alive.Alive())
                Activate();
            Message.Result = 1;
            return;
        }
        break;
    case CM_TEXTCHANGED:
    case CM_FONTCHANGED:
        TCustomControl::Dispatch(Message);
        AdjustSize();
        return;
    case WM_KILLFOCUS:
        SetPressState(FMouseDown, FMouseInside, false);
        break;
    case WM_KEYDOWN:
        FRepeatedKey = (Message.LParam & KF_REPEAT_BIT) != 0;
        break;
    case WM_CANCELMODE:
        SetPressState(false, false, FSpaceDown);
        break;
    default:
        break;
    }
    TCustomControl::Dispatch(Message);
}

void TButtonControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TComponentGuard alive(this);
    TCustomControl::MouseDown(Button, Shift, X, Y);
    if (!alive.Alive() || Button != mbLeft)
        return;
    if (CanFocus() && !Focused())
        SetFocus();
    if (alive.Alive())
        SetPressState(true, true, FSpaceDown);
}

void TButtonControl::MouseMove(TShiftState Shift, int X, int Y)
{
    TComponentGuard alive(this);
    TCustomControl::MouseMove(Shift, X, Y);
    if (alive.Alive() && FMouseDown)
        SetPressState(true, ClientRect().Contains({X, Y}), FSpaceDown);
}

void TButtonControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TComponentGuard alive(this);
    TCustomControl::MouseUp(Button, Shift, X, Y);
    if (!alive.Alive() || Button != mbLeft || !FMouseDown)
        return;
    bool inside = ClientRect().Contains({X, Y});
    SetPressState(false, false, FSpaceDown);
    if (inside)
        Activate();
}

void TButtonControl::KeyDown(int& Key, TShiftState Shift)
{
    TComponentGuard alive(this);
    TCustomControl::KeyDown(Key, Shift);
    if (!alive.Alive())
        return;
    bool space = Key == VK_SPACE && (FSpaceDown || !FRepeatedKey);
    SetPressState(FMouseDown, FMouseInside, space);
}

void TButtonControl::KeyUp(int& Key, TShiftState Shift)
{
    TComponentGuard alive(this);
    TCustomControl::KeyUp(Key, Shift);
    if (!alive.Alive() || !FSpaceDown)
        return;
    SetPressState(FMouseDown, FMouseInside, false);
    if (Key == VK_SPACE)
        Activate();
}

// ---------------------------------------------------------------------------------------------
// Painting: the mark centred on the height, four pixels between it and the caption; the focus
// rectangle one pixel around the caption.

void TButtonControl::SetAutoSize(bool value)
{
    FAutoSize = value;
    AdjustSize();
}

void TButtonControl::Loaded()
{
    TCustomControl::Loaded();
    AdjustSize();
}

// The mark, the gap, the caption and a pixel either side for the focus rectangle.
void TButtonControl::AdjustSize()
{
    if (!FAutoSize || ComponentState().Contains(csLoading))
        return;
    TCanvas measure;
    measure.Font()->Assign(Font());
    TRect r{0, 0, 0, 0};
    measure.DrawText(r, Caption().empty() ? std::string(" ") : Caption(), DT_SINGLELINE | DT_CALCRECT);
    SetBounds(Left(), Top(), MarkSize + 4 + r.Width() + 1, std::max(MarkSize + 4, r.Height() + 4));
}

TRect TButtonControl::MarkRect() const
{
    int top = (Height() - MarkSize) / 2;
    int left = FAlignment == taLeftJustify ? Width() - MarkSize : 0;
    return {left, top, left + MarkSize, top + MarkSize};
}

TRect TButtonControl::CaptionRect()
{
    TCanvas* c = Canvas();
    c->Font()->Assign(Font());
    TRect r{0, 0, 0, 0};
    c->DrawText(r, Caption().empty() ? std::string(" ") : Caption(), DT_SINGLELINE | DT_CALCRECT);
    int w = r.Width(), h = r.Height();
    int left = FAlignment == taLeftJustify ? 1 : MarkSize + 4;
    int top = (Height() - h) / 2;
    return {left, top, left + w, top + h};
}

void TButtonControl::Paint()
{
    TCanvas* c = Canvas();
    TRect mark = MarkRect();
    DrawMark(c, {mark.Left, mark.Top});

    TRect text = CaptionRect();
    // The caption ends where the mark begins (caption at the left) or at the right edge.
    TRect room = text;
    room.Right = FAlignment == taLeftJustify ? mark.Left - 3 : Width();
    room.Right = std::min(room.Right, text.Right);
    c->Brush()->SetStyle(bsClear);
    const unsigned format = DT_SINGLELINE;
    if (Enabled())
        c->DrawText(room, Caption(), format);
    else
        DrawDisabledText(c, Caption(), room, format);
    if (Focused() && Enabled() && !Caption().empty()) {
        c->Brush()->SetStyle(bsSolid);
        c->DrawFocusRect({room.Left - 1, std::max(0, room.Top - 1), std::min(Width(), room.Right + 1), std::min(Height(), room.Bottom + 1)});
    }
}

TAccessibleStates TButtonControl::AccessibleStates() const
{
    TAccessibleStates s = TCustomControl::AccessibleStates();
    if (Pressed())
        s.Include(asPressed);
    return s;
}

std::vector<std::string> TButtonControl::AccessibleActions() const
{
    std::vector<std::string> a = TCustomControl::AccessibleActions();
    a.insert(a.begin(), std::string(AccessibleClick));
    return a;
}
