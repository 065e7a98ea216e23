// WyButton: state, repaints, kinds, mouse, keys, Default and Cancel, accelerator, modal result
// and popup menu of TWyButton. Paint gathers the state and makes one call to DrawButtonFace.
#include "WyButton.h"

#include "platform/controls/Keyboard.h"
#include "platform/controls/Menus.h"
#include "platform/graphics/Resources.h"

#include <optional>

// ---------------------------------------------------------------------------------------------
// Construction

TWyButton::TWyButton(TComponent* AOwner)
    : TCustomControl(AOwner)
{
    SetHeight(23);
    SetWidth(100);
    // No click or double-click events from the platform: the button decides about clicks
    // itself, and the second press of a double click arrives as a plain press.
    SetControlStyle({csCaptureMouse, csSetCaption});
    SetTabStop(true);
    SetColor(clBtnFace);
}

// ---------------------------------------------------------------------------------------------
// Properties

void TWyButton::SetAlignment(TAlignment value)
{
    FAlignment = value;
    Paint();
}

void TWyButton::SetShadowColor(TColor value)
{
    FShadowColor = value;
    Paint();
}

void TWyButton::SetCaption(const std::string& value)
{
    FCaption = value;
    Paint();
}

void TWyButton::SetEnabled(bool value)
{
    FEnabled = value;
    Paint();
}

void TWyButton::SetFlat(bool value)
{
    FFlat = value;
    Paint();
}

void TWyButton::SetLayout(TWyButtonLayout value)
{
    FLayout = value;
    Paint();
}

void TWyButton::SetLightColor(TColor value)
{
    FLightColor = value;
    Paint();
}

void TWyButton::SetNumGlyphs(int value)
{
    FNumGlyphs = value;
    Paint();
}

void TWyButton::SetStyle(TWyButtonStyle value)
{
    FStyle = value;
    Paint();
}

void TWyButton::SetModalResult(TModalResult value)
{
    FModalResult = value;
    FKind = bkCustom;
}

void TWyButton::SetGlyph(const TBitmap* value)
{
    FNumGlyphs = AssignGlyphStrip(*FGlyph, value);
    FKind = bkCustom;
    Paint();
}

// A preset goes into the fields, the face colour through the inherited Color setter, and the
// style straight into its field. The value itself is not kept. wcsCustom, and any value that
// names no preset, changes nothing and paints nothing.
void TWyButton::SetColorStyle(TWyColorStyle value)
{
    TColor color = Color();
    if (!ApplyColorStylePreset(value, color, FLightColor, FShadowColor, FColorWhenDown, FHotTrackColor, FFlat, FStyle))
        return;
    SetColor(color);
    Paint();
}

// The modal result goes through its setter (which resets the kind for the moment), the stock
// glyph is loaded straight into the own bitmap (so NumGlyphs stays 2, even for the 36 by 19
// WYALL) and the caption straight into its field, so only the final Paint draws. A missing
// resource raises from the load, with NumGlyphs and ModalResult already written. A value past
// the enumeration has no preset: it changes NumGlyphs and is stored.
void TWyButton::SetKind(TWyButtonKind value)
{
    if (value != bkCustom)
        FNumGlyphs = 2;
    if (const TWyKindPreset* preset = KindPreset(value)) {
        SetModalResult(preset->ModalResult);
        FGlyph->LoadFromResourceName(HInstance, preset->Glyph);
        FCaption = preset->Caption;
    }
    FKind = value;
    Paint();
}

// ---------------------------------------------------------------------------------------------
// Painting

// Hot while the pointer is over the button or while it has the focus; never transparent.
TWyButtonFace TWyButton::Face()
{
    TWyButtonFace face;
    face.Width = Width();
    face.Height = Height();
    face.NumGlyphs = FNumGlyphs;
    face.Glyph = FGlyph.get();
    face.Down = FPressed;
    face.MouseInControl = FMouseInControl || Focused();
    face.Transparent = false;
    face.Enabled = FEnabled;
    face.Flat = FFlat;
    face.HasPopupMenu = PopupMenu() != nullptr;
    face.Style = FStyle;
    face.Color = Color();
    face.ColorWhenDown = FColorWhenDown;
    face.HotTrackColor = FHotTrackColor;
    face.LightColor = FLightColor;
    face.ShadowColor = FShadowColor;
    face.Font = Font();
    face.Layout = FLayout;
    face.Caption = FCaption;
    face.Alignment = FAlignment;
    return face;
}

// The plain and Encarta faces are composed off-screen and copied in one operation; the modern
// face is drawn straight onto the control. The focus rectangle goes on top, inverted.
void TWyButton::Paint()
{
    TComponentState state = ComponentState();
    if ((!Visible() && !state.Contains(csDesigning)) || state.Contains(csLoading))
        return;
    // Without a parent there is no surface to draw on; binding the canvas would make the
    // button a window of its own. SetParent asks for the repaint that draws it.
    if (!Parent() && !HandleAllocated())
        return;
    std::optional<TBitmap> buffer;
    if (FStyle != bsModern) {
        buffer.emplace();
        buffer->SetHeight(Height());
        buffer->SetWidth(Width());
    }
    DrawButtonFace(buffer ? buffer->Canvas() : Canvas(), Face());
    if (buffer)
        Canvas()->Draw(0, 0, &*buffer);
    if (Focused() && FEnabled)
        Canvas()->DrawFocusRect({4, 4, Width() - 4, Height() - 4});
}

// ---------------------------------------------------------------------------------------------
// Click

// No platform click event runs. OnClick may change ModalResult: the value read after it counts.
// The popup menu drops at the bottom-left corner, after the form has its result.
void TWyButton::Click()
{
    if (!Visible() || !FEnabled)
        return;
    TComponentGuard alive(this);
    if (OnClick) {
        OnClick(this);
        if (!alive.Alive())
            return;
    }
    if (FModalResult != mrNone)
        if (TCustomForm* form = GetParentForm(this))
            form->SetModalResult(FModalResult);
    if (TPopupMenu* menu = PopupMenu()) {
        TPoint p = ClientToScreen({0, Height()});
        menu->Popup(p.X, p.Y);
    }
}

// ---------------------------------------------------------------------------------------------
// Mouse, hot tracking and keys
//
//   event                          FPressed    FMouseInControl   click
//   mouse down, enabled            set         -                 -
//   mouse down, disabled           -           -                 -
//   mouse up                       cleared     -                 when pressed and inside before
//   pointer enters / leaves        -           set / cleared     -
//   Enter or Space down, enabled   set         -                 -
//     (its auto-repeat)            -           -                 -
//   any key up                     cleared     -                 when enabled, Enter or Space, pressed
//   dialog key                     cleared     -                 Default on Enter, Cancel on Escape
//     (its auto-repeat)            -           -                 the same
//   accelerator                    cleared     -                 yes
//   cancel mode, drag begins       cleared     -                 -
//   focus moves to another control cleared     -                 -
//
// Every row ends with a Paint. Any mouse button presses and clicks, and the platform captures
// the mouse while any of them is held, so every release reaches the button. Cancel mode (the
// window lost the focus or the capture mid-press) and a drag that begins from the press end
// the press with no release; a release that comes later clicks nothing.

void TWyButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TComponentGuard alive(this);
    TCustomControl::MouseDown(Button, Shift, X, Y);
    if (!alive.Alive() || !FEnabled)
        return;
    FPressed = true;
    SetFocus();
    if (!alive.Alive())
        return;
    Paint();
}

void TWyButton::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TComponentGuard alive(this);
    TCustomControl::MouseUp(Button, Shift, X, Y);
    if (!alive.Alive())
        return;
    if (FPressed && FMouseInControl) {
        Click();
        if (!alive.Alive())
            return;
    }
    FPressed = false;
    Paint();
}

void TWyButton::DoStartDrag(TDragObject*& DragObject)
{
    FPressed = false;
    Paint();
    TCustomControl::DoStartDrag(DragObject);
}

void TWyButton::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_CANCELMODE:
        FPressed = false;
        Paint();
        TCustomControl::Dispatch(Message);
        return;
    case CM_MOUSEENTER:
        CMMouseEnter(Message);
        return;
    case CM_MOUSELEAVE:
        CMMouseLeave(Message);
        return;
    case CM_FOCUSCHANGED:
        // Draws or removes the focus rectangle and the hot look. A press held by Enter or Space
        // ends when the focus moves away to another control (LParam): the key's release goes
        // there, so nothing else would ever raise the button.
        if (FPressed && reinterpret_cast<TWinControl*>(Message.LParam) != this)
            FPressed = false;
        Paint();
        return;
    case CN_KEYDOWN:
        CNKeyDown(Message);
        return;
    case CN_KEYUP:
        CNKeyUp(Message);
        return;
    case CM_DIALOGCHAR:
        CMDialogChar(Message);
        return;
    case CM_DIALOGKEY:
        CMDialogKey(Message);
        return;
    default:
        TCustomControl::Dispatch(Message);
    }
}

void TWyButton::CMMouseEnter(TMessage&)
{
    TComponentGuard alive(this);
    if (OnMouseEnter) {
        OnMouseEnter(this);
        if (!alive.Alive())
            return;
    }
    FMouseInControl = true;
    Paint();
}

void TWyButton::CMMouseLeave(TMessage&)
{
    TComponentGuard alive(this);
    if (OnMouseExit) {
        OnMouseExit(this);
        if (!alive.Alive())
            return;
    }
    FMouseInControl = false;
    Paint();
}

// The inherited handling comes first: it sends Enter and Escape to the form as dialog keys,
// where a Default or Cancel button (this one too) may click.
void TWyButton::CNKeyDown(TMessage& Message)
{
    TComponentGuard alive(this);
    TCustomControl::Dispatch(Message);
    if (!alive.Alive())
        return;
    int key = int(Message.WParam);
    // An Enter that a button took as the window's dialog key (the Default button, maybe this
    // one) has been handled: pressing here too would click a second time on the way up.
    if (key == VK_RETURN && Message.Result != 0)
        return;
    // Only a fresh key-down presses: the auto-repeat of a held key does not press again after
    // another key cancelled the press.
    if (FEnabled && (key == VK_RETURN || key == VK_SPACE) && !(Message.LParam & KF_REPEAT_BIT)) {
        FPressed = true;
        Paint();
    }
}

// Any key that comes up ends a press, also one made by the mouse.
void TWyButton::CNKeyUp(TMessage& Message)
{
    TComponentGuard alive(this);
    TCustomControl::Dispatch(Message);
    if (!alive.Alive())
        return;
    int key = int(Message.WParam);
    if (FEnabled && (key == VK_RETURN || key == VK_SPACE) && FPressed) {
        Click();
        if (!alive.Alive())
            return;
    }
    FPressed = false;
    Paint();
}

void TWyButton::CMDialogChar(TMessage& Message)
{
    if (!IsAccel(int(Message.WParam), FCaption) || !Visible() || !FEnabled || !Parent() || !Parent()->Showing()) {
        TCustomControl::Dispatch(Message);
        return;
    }
    FPressed = false;
    Paint();
    Click();
    Message.Result = 1;
}

// Every button of the form sees the dialog keys in turn and lets go of a press (not for an
// auto-repeat: a held Enter keeps the press it made). Enter clicks a Default button with no
// further test (a disabled or invisible one still takes the key, and its Click does nothing);
// Escape clicks a visible, enabled Cancel button when no modifier is held.
void TWyButton::CMDialogKey(TMessage& Message)
{
    if (!(Message.LParam & KF_REPEAT_BIT)) {
        FPressed = false;
        Paint();
    }
    int key = int(Message.WParam);
    bool click = (key == VK_RETURN && FDefault)
        || (key == VK_ESCAPE && FCancel && KeyDataToShiftState(Message.LParam).Empty() && Visible() && FEnabled);
    if (!click) {
        TCustomControl::Dispatch(Message);
        return;
    }
    FPressed = false;
    Paint();
    Click();
    Message.Result = 1;
}

TAccessibleStates TWyButton::AccessibleStates() const
{
    TAccessibleStates s = TCustomControl::AccessibleStates();
    if (FPressed && FMouseInControl)
        s.Include(asPressed);
    if (FDefault)
        s.Include(asDefault);
    return s;
}

std::vector<std::string> TWyButton::AccessibleActions() const
{
    std::vector<std::string> a = TCustomControl::AccessibleActions();
    a.insert(a.begin(), std::string(AccessibleClick));
    return a;
}
