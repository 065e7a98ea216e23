// WySpeedButton: state, repaint rule, group walk, mouse, hot tracking, accelerator and popup
// menu of TWySpeedButton. Paint gathers the state and makes one call to DrawButtonFace.
#include "WySpeedButton.h"

#include "platform/controls/Keyboard.h"
#include "platform/controls/Menus.h"
#include "platform/controls/WinControl.h"
#include "platform/core/ScopedChange.h"
#include "platform/graphics/WinApi.h"

#include <algorithm>
#include <vector>

namespace {

// A value outside the enumeration becomes the first member.
TWyButtonStyle ToPainterStyle(TWySpeedButtonStyle style)
{
    switch (style) {
    case TWySpeedButtonStyle::bsNormal:
        return bsNormal;
    case TWySpeedButtonStyle::bsEncarta:
        return bsEncarta;
    case TWySpeedButtonStyle::bsModern:
        return bsModern;
    }
    return bsNormal;
}

TWyButtonLayout ToPainterLayout(TWySpeedButtonLayout layout)
{
    switch (layout) {
    case TWySpeedButtonLayout::blGlyphLeft:
        return blGlyphLeft;
    case TWySpeedButtonLayout::blGlyphRight:
        return blGlyphRight;
    case TWySpeedButtonLayout::blGlyphTop:
        return blGlyphTop;
    case TWySpeedButtonLayout::blGlyphBottom:
        return blGlyphBottom;
    }
    return blGlyphLeft;
}

// Every button that is down, so that a group walk visits the few that can change (a button that
// is up stays up when released) instead of every sibling with a cast each. GUI thread only.
std::vector<TWySpeedButton*>& DownButtons()
{
    // Never destroyed: buttons freed at exit (by the application's forms) still leave it.
    static auto* down = new std::vector<TWySpeedButton*>;
    return *down;
}

}

// ---------------------------------------------------------------------------------------------
// Construction

TWySpeedButton::TWySpeedButton(TComponent* AOwner)
    : TGraphicControl(AOwner)
{
    TControlStyle style = ControlStyle();
    style.Include(csSetCaption);
    style.Exclude(csOpaque);
    SetControlStyle(style);
    SetHeight(23);
    SetWidth(100);
}

TWySpeedButton::~TWySpeedButton()
{
    if (FDown)
        std::erase(DownButtons(), this);
}

// ---------------------------------------------------------------------------------------------
// Properties

void TWySpeedButton::Redraw()
{
    if (FTransparent)
        Invalidate();
    else
        Paint();
}

void TWySpeedButton::SetAlignment(TAlignment value)
{
    FAlignment = value;
    Redraw();
}

void TWySpeedButton::SetCaption(const std::string& value)
{
    FCaption = value;
    Redraw();
}

void TWySpeedButton::SetColorWhenDown(TColor value)
{
    FColorWhenDown = value;
    Redraw();
}

void TWySpeedButton::SetFlat(bool value)
{
    FFlat = value;
    Redraw();
}

void TWySpeedButton::SetGroupIndex(int value)
{
    FGroupIndex = value;
    Redraw();
}

void TWySpeedButton::SetLayout(TWySpeedButtonLayout value)
{
    FLayout = value;
    Redraw();
}

void TWySpeedButton::SetLightColor(TColor value)
{
    FLightColor = value;
    Redraw();
}

void TWySpeedButton::SetNumGlyphs(int value)
{
    FNumGlyphs = value;
    Redraw();
}

void TWySpeedButton::SetShadowColor(TColor value)
{
    FShadowColor = value;
    Redraw();
}

void TWySpeedButton::SetTransparent(bool value)
{
    FTransparent = value;
    Redraw();
}

void TWySpeedButton::SetGlyph(const TBitmap* value)
{
    FNumGlyphs = AssignGlyphStrip(*FGlyph, value);
    Redraw();
}

// A low-colour display at run time gets the plain face. The depth query needs the parent's
// surface, so without a parent this raises before anything is stored.
void TWySpeedButton::SetStyle(TWySpeedButtonStyle value)
{
    if (GetDeviceCaps(Canvas()->Handle(), BITSPIXEL) <= 8 && !ComponentState().Contains(csDesigning))
        value = TWySpeedButtonStyle::bsNormal;
    FStyle = value;
    if (FStyle == TWySpeedButtonStyle::bsModern)
        FAlignment = taCenter;
    Redraw();
}

// A preset goes into the fields, the face colour through the inherited Color setter, and the
// style straight into its field (no low-colour rule, no centring). The value itself is not
// kept. wcsCustom, and any value that names no preset, changes nothing.
void TWySpeedButton::SetColorStyle(TWyColorStyle value)
{
    TColor color = Color();
    if (!ApplyColorStylePreset(value, color, FLightColor, FShadowColor, FColorWhenDown, FHotTrackColor, FFlat, FStyle))
        return;
    SetColor(color);
    Paint();
}

// Down is the only setter that compares. Setting it on a grouped button first sets every other
// member of the group (same parent, same GroupIndex) up through this same setter, so each of
// them releases the group in turn and repaints; the new value is stored only after the walk.
// Two members can be down at once (one moved into the group, or both stored down), and then
// each would walk back to the other without end, since neither has stored its value yet. So a
// button marks itself while it walks, and a nested walk that reaches it leaves it alone: its
// own walk will store the written value. Only members that are down can change, so the walk
// visits those, in the parent's child order, from the list of buttons that are down.
void TWySpeedButton::SetDown(bool value)
{
    if (value == FDown || FReleasingGroup)
        return;
    if (FGroupIndex != 0 && Parent()) {
        TScopedChange walking(FReleasingGroup, true);
        for (TWySpeedButton* other : GroupMembersDown())
            other->SetDown(false);
    }
    FDown = value;
    if (value)
        DownButtons().push_back(this);
    else
        std::erase(DownButtons(), this);
    Redraw();
}

std::vector<TWySpeedButton*> TWySpeedButton::GroupMembersDown() const
{
    std::vector<TWySpeedButton*> members;
    for (TWySpeedButton* b : DownButtons())
        if (b != this && b->Parent() == Parent() && b->FGroupIndex == FGroupIndex)
            members.push_back(b);
    if (members.size() > 1) {
        std::vector<TWySpeedButton*> ordered;
        for (TControl* c : Parent()->ControlList())
            if (std::find(members.begin(), members.end(), c) != members.end())
                ordered.push_back(static_cast<TWySpeedButton*>(c));
        members = std::move(ordered);
    }
    return members;
}

// ---------------------------------------------------------------------------------------------
// Painting

// Every face, on the direct and the off-screen path alike; Transparent is false whenever the
// off-screen path is taken.
TWyButtonFace TWySpeedButton::Face()
{
    TWyButtonFace face;
    face.Width = Width();
    face.Height = Height();
    face.NumGlyphs = FNumGlyphs;
    face.Glyph = FGlyph.get();
    face.Down = FDown;
    face.MouseInControl = FMouseInControl;
    face.Transparent = FTransparent;
    face.Enabled = Enabled();
    face.Flat = FFlat;
    face.HasPopupMenu = PopupMenu() != nullptr;
    face.Style = ToPainterStyle(FStyle);
    face.Color = Color();
    face.ColorWhenDown = FColorWhenDown;
    face.HotTrackColor = FHotTrackColor;
    face.LightColor = FLightColor;
    face.ShadowColor = FShadowColor;
    face.Font = Font();
    face.Layout = ToPainterLayout(FLayout);
    face.Caption = FCaption;
    face.Alignment = FAlignment;
    return face;
}

// Transparent and modern faces are drawn onto the parent's surface over what lies there. The
// others cover the whole button, so they are drawn there too, but as on a fresh bitmap that is
// then copied in one operation: with fresh drawing tools, the canvas's own left as they were,
// and one change of the button's area reported.
void TWySpeedButton::Paint()
{
    TComponentState state = ComponentState();
    if ((!Visible() && !state.Contains(csDesigning)) || state.Contains(csLoading))
        return;
    TCanvas* canvas = Canvas();
    if (FTransparent || FStyle == TWySpeedButtonStyle::bsModern) {
        DrawButtonFace(canvas, Face());
        return;
    }
    TFreshToolsScope fresh(canvas, Rect(0, 0, Width(), Height()));
    DrawButtonFace(canvas, Face());
}

bool TWySpeedButton::PaintsOpaque() const
{
    return !FTransparent && FStyle != TWySpeedButtonStyle::bsModern && !ComponentState().Contains(csLoading);
}

// ---------------------------------------------------------------------------------------------
// Mouse
//
// Down state under the left button (the platform clicks a left release over the button
// before MouseUp; any button presses, only the left one clicks):
//
//   button                         press                  release over it
//   momentary, up                  down                   Click while down, then up
//   momentary, down (by code)      no change              Click, then up
//   grouped, up                    down, others up        Click, stays down
//   grouped, down                  no change              Click, stays down
//   grouped, down, AllowAllUp      up                     Click (sees up), stays up
//
// A release elsewhere gives no click; a momentary button goes up all the same. The right and
// middle buttons press and release alike but never click, and the platform does not capture
// the mouse for them. Cancel mode (the window lost the focus or the capture mid-press) ends
// the press as a release elsewhere would; a release that comes later clicks nothing.

void TWySpeedButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TComponentGuard alive(this);
    TGraphicControl::MouseDown(Button, Shift, X, Y);
    if (!alive.Alive())
        return;
    if (FGroupIndex == 0 || !FDown)
        SetDown(true);
    else if (FAllowAllUp)
        SetDown(false);
}

void TWySpeedButton::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TComponentGuard alive(this);
    TGraphicControl::MouseUp(Button, Shift, X, Y);
    if (!alive.Alive())
        return;
    if (FGroupIndex == 0)
        SetDown(false);
}

// The menu drops at the bottom-left corner; OnClick runs after it has closed.
void TWySpeedButton::Click()
{
    if (TPopupMenu* menu = PopupMenu()) {
        TComponentGuard alive(this);
        TPoint p = ClientToScreen({0, Height()});
        menu->Popup(p.X, p.Y);
        if (!alive.Alive())
            return;
    }
    TGraphicControl::Click();
}

// ---------------------------------------------------------------------------------------------
// Messages

void TWySpeedButton::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case CM_MOUSEENTER:
        CMMouseEnter(Message);
        return;
    case CM_MOUSELEAVE:
        CMMouseLeave(Message);
        return;
    case CM_DIALOGCHAR:
        CMDialogChar(Message);
        return;
    case WM_CANCELMODE:
        if (FGroupIndex == 0)
            SetDown(false);
        TGraphicControl::Dispatch(Message);
        return;
    default:
        TGraphicControl::Dispatch(Message);
    }
}

void TWySpeedButton::CMMouseEnter(TMessage&)
{
    FMouseInControl = true;
    Redraw();
    if (OnMouseEnter)
        OnMouseEnter(this);
}

void TWySpeedButton::CMMouseLeave(TMessage&)
{
    FMouseInControl = false;
    Redraw();
    if (OnMouseExit)
        OnMouseExit(this);
}

// The accelerator clicks the button as if pressed: down (releasing its group), painted at once
// even when transparent, clicked, then back to its own former state. Members released on the
// way stay up.
void TWySpeedButton::CMDialogChar(TMessage& Message)
{
    if (!IsAccel(int(Message.WParam), FCaption) || !Enabled() || !Visible() || !Parent() || !Parent()->Showing()) {
        TGraphicControl::Dispatch(Message);
        return;
    }
    bool wasDown = FDown;
    SetDown(true);
    Paint();
    TComponentGuard alive(this);
    Click();
    Message.Result = 1;
    if (!alive.Alive())
        return;
    SetDown(wasDown);
    Paint();
}

TAccessibleRole TWySpeedButton::AccessibleRole() const
{
    return FGroupIndex != 0 || FAllowAllUp ? arToggleButton : arPushButton;
}

std::vector<TControl*> TWySpeedButton::AccessibleGroupMembers() const
{
    std::vector<TControl*> members;
    if (FGroupIndex == 0 || !Parent())
        return members;
    for (TControl* c : Parent()->ControlList())
        if (auto* other = dynamic_cast<TWySpeedButton*>(c); other && other->FGroupIndex == FGroupIndex)
            members.push_back(c);
    return members;
}

TAccessibleStates TWySpeedButton::AccessibleStates() const
{
    TAccessibleStates s = TGraphicControl::AccessibleStates();
    if (AccessibleRole() == arToggleButton) {
        s.Include(asCheckable);
        if (FDown)
            s.Include(asChecked);
    } else if (FDown)
        s.Include(asPressed);
    return s;
}
