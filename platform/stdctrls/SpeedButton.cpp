// TSpeedButton: group rules, mouse tracking and the classic face (edge, checkered down
// pattern, glyph cell or its embossed disabled form, caption).
#include "SpeedButton.h"

#include "ButtonGlyph.h"

#include "platform/graphics/Edges.h"
#include "platform/controls/WinControl.h"

#include <algorithm>
#include <string>
#include <vector>

// ---------------------------------------------------------------------------------------------
// Construction

TSpeedButton::TSpeedButton(TComponent* AOwner)
    : TGraphicControl(AOwner)
{
    // The button clicks on its own release rule, and a new one shows no caption.
    SetControlStyle({csCaptureMouse, csDoubleClicks});
    SetBounds(0, 0, 23, 22);
    FGlyph = std::make_unique<TBitmap>();
    FGlyph->OnChange = [this](TGraphic*) { Invalidate(); };
}

TSpeedButton::~TSpeedButton()
{
    // Cleared first, so that a late change of the bitmap cannot call Invalidate on a button being
    // destroyed.
    FGlyph->OnChange = nullptr;
    // Takes the button out of DownButtons, which holds plain pointers and would otherwise keep a
    // dangling one.
    StoreDown(false);
}

namespace {

// Every button that is down: releasing a group visits these rather than every sibling with a
// cast each. GUI thread only.
std::vector<TSpeedButton*>& DownButtons()
{
    // Never destroyed: buttons freed at exit (by the application's forms) still leave it.
    static auto* down = new std::vector<TSpeedButton*>;
    return *down;
}

}

void TSpeedButton::StoreDown(bool value)
{
    // FDown and membership in DownButtons change together. The early return keeps a button from
    // being listed twice; code that set FDown directly would leave ReleaseOthers blind to it.
    if (value == FDown)
        return;
    FDown = value;
    if (value)
        DownButtons().push_back(this);
    else
        std::erase(DownButtons(), this);
}

// ---------------------------------------------------------------------------------------------
// Properties and the group

void TSpeedButton::SetAllowAllUp(bool value)
{
    if (value == FAllowAllUp)
        return;
    FAllowAllUp = value;
    ShareAllowAllUp();
}

void TSpeedButton::SetDown(bool value)
{
    if (FGroupIndex == 0)
        value = false;
    if (value == FDown)
        return;
    // Past the test above, a button that is down can only be asked to come up. Without AllowAllUp
    // that is refused; it comes up when another button of the group goes down, through StoreDown
    // in ReleaseOthers.
    if (FDown && !FAllowAllUp)
        return;
    StoreDown(value);
    // During a press the mouse methods decide the face; MouseUp sets it once the drag is over.
    if (!FDragging)
        FState = RestingState();
    Invalidate();
    if (value)
        ReleaseOthers();
}

void TSpeedButton::SetGroupIndex(int value)
{
    if (value == FGroupIndex)
        return;
    FGroupIndex = value;
    if (value == 0 && FDown) {
        StoreDown(false);
        FState = TFaceState::Up;
        Invalidate();
    } else if (FDown) {
        // Joining a group while down acts like being pressed there: the new group's other down
        // button is released.
        ReleaseOthers();
    }
}

void TSpeedButton::ReleaseOthers()
{
    if (FGroupIndex == 0 || !Parent())
        return;
    // Collected first, because StoreDown erases from DownButtons and would upset a loop still
    // running over it.
    std::vector<TSpeedButton*> others;
    for (TSpeedButton* b : DownButtons())
        if (b != this && b->Parent() == Parent() && b->FGroupIndex == FGroupIndex)
            others.push_back(b);
    for (TSpeedButton* other : others) {
        // StoreDown rather than SetDown, which would refuse to raise a down button while
        // AllowAllUp is off.
        other->StoreDown(false);
        other->FState = TFaceState::Up;
        other->Invalidate();
    }
}

void TSpeedButton::ShareAllowAllUp()
{
    if (FGroupIndex == 0 || !Parent())
        return;
    // Writes the field directly; calling SetAllowAllUp on the siblings would send them through
    // this loop again.
    for (TControl* c : Parent()->ControlList())
        if (auto* other = dynamic_cast<TSpeedButton*>(c); other && other->FGroupIndex == FGroupIndex)
            other->FAllowAllUp = FAllowAllUp;
}

void TSpeedButton::SetFlat(bool value)
{
    FFlat = value;
    Invalidate();
}

void TSpeedButton::SetGlyph(const TBitmap* value)
{
    if (value)
        FGlyph->Assign(value);
    else
        FGlyph->SetSize(0, 0);
    int w = FGlyph->Width(), h = FGlyph->Height();
    // Works out the cell count from square cells: 64 by 16 gives 4. 20 by 16 does not divide
    // evenly and 80 by 16 gives 5, so both count as one picture. The test of h avoids dividing by
    // zero for a cleared glyph. A count set earlier through SetNumGlyphs is overwritten, so set it
    // after the glyph.
    int n = h > 0 && w % h == 0 ? w / h : 1;
    FNumGlyphs = n >= 1 && n <= 4 ? n : 1;
    Invalidate();
}

void TSpeedButton::SetLayout(TButtonLayout value)
{
    FLayout = value;
    Invalidate();
}

void TSpeedButton::SetMargin(int value)
{
    FMargin = std::max(-1, value);
    Invalidate();
}

void TSpeedButton::SetNumGlyphs(int value)
{
    FNumGlyphs = std::clamp(value, 1, 4);
    Invalidate();
}

void TSpeedButton::SetSpacing(int value)
{
    FSpacing = std::max(-1, value);
    Invalidate();
}

void TSpeedButton::SetTransparent(bool value)
{
    FTransparent = value;
    Invalidate();
}

void TSpeedButton::SetFaceState(TFaceState value)
{
    if (value == FState)
        return;
    FState = value;
    Invalidate();
}

// ---------------------------------------------------------------------------------------------
// Mouse
//
// Left button only; the button shows the press until the release:
//
//   event                    momentary             grouped, up            grouped, down
//   press                    pressed               pressed                stays down
//   move out / back in       up / pressed          up / pressed           stays down
//   release over it          up, Click             down (others up),      up when AllowAllUp,
//                                                  Click                  Click
//   release elsewhere        up                    up                     stays down

void TSpeedButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    // The inherited call can run a handler that frees this button, so no member may be touched
    // before the guard has been asked.
    TComponentGuard alive(this);
    TGraphicControl::MouseDown(Button, Shift, X, Y);
    if (!alive.Alive() || Button != mbLeft || !Enabled())
        return;
    if (!FDown)
        SetFaceState(TFaceState::Pressed);
    FDragging = true;
}

void TSpeedButton::MouseMove(TShiftState Shift, int X, int Y)
{
    TComponentGuard alive(this);
    TGraphicControl::MouseMove(Shift, X, Y);
    if (!alive.Alive() || !FDragging)
        return;
    bool inside = ClientRect().Contains({X, Y});
    SetFaceState(inside && !FDown ? TFaceState::Pressed : RestingState());
}

void TSpeedButton::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TComponentGuard alive(this);
    TGraphicControl::MouseUp(Button, Shift, X, Y);
    if (!alive.Alive() || Button != mbLeft || !FDragging)
        return;
    // Cleared before Activate, as SetDown leaves the face alone while a drag is on.
    FDragging = false;
    bool inside = ClientRect().Contains({X, Y});
    SetFaceState(RestingState());
    if (inside)
        Activate();
}

void TSpeedButton::Activate()
{
    // In a group without AllowAllUp a down button stays down here, but Click still follows.
    if (FGroupIndex != 0)
        SetDown(!FDown);
    FState = RestingState();
    Invalidate();
    // Comes last, since a click handler may free the button.
    Click();
}

// ---------------------------------------------------------------------------------------------
// Messages

void TSpeedButton::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case CM_MOUSEENTER:
        FMouseInControl = true;
        // The pointer's coming and going changes the look of flat buttons only, so others are
        // spared a repaint.
        if (FFlat && Enabled())
            Invalidate();
        return;
    case CM_MOUSELEAVE:
        FMouseInControl = false;
        if (FFlat && Enabled())
            Invalidate();
        return;
    case CM_ENABLEDCHANGED:
        // Drops a press in progress, so that a later release does not click.
        FDragging = false;
        FState = RestingState();
        Invalidate();
        return;
    case WM_CANCELMODE:
        if (FDragging) {
            FDragging = false;
            SetFaceState(RestingState());
        }
        break;
    case CM_DIALOGCHAR:
        // An accelerator acts like a release over the button, group rule included, and Result 1
        // reports the character as used; otherwise the message goes on to the inherited Dispatch.
        if (IsAccel(int(Message.WParam), Caption()) && Enabled() && Visible() && Parent() && Parent()->Showing()) {
            Activate();
            Message.Result = 1;
            return;
        }
        break;
    default:
        break;
    }
    TGraphicControl::Dispatch(Message);
}

// ---------------------------------------------------------------------------------------------
// Painting

void TSpeedButton::PaintGlyph(TCanvas* canvas, int x, int y, bool disabled)
{
    // Cells run up, disabled, pressed, down. Disabled wins over the other states, so a grouped
    // button that is down and disabled shows cell 1.
    int index = 0;
    if (disabled)
        index = 1;
    else if (FState == TFaceState::Pressed)
        index = 2;
    else if (FState == TFaceState::Exclusive)
        index = 3;
    DrawGlyphCell(canvas, *FGlyph, FNumGlyphs, index, x, y);
}

void TSpeedButton::Paint()
{
    TCanvas* canvas = Canvas();
    bool enabled = Enabled();
    bool sunken = FState != TFaceState::Up;
    bool hot = FMouseInControl && enabled && !ComponentState().Contains(csDesigning);
    TRect r = ClientRect();

    if (!(FFlat && FTransparent)) {
        canvas->Brush()->SetColor(clBtnFace);
        canvas->FillRect(r);
    }
    if (!FFlat) {
        if (sunken)
            DrawSunkenEdge(canvas, r);
        else
            DrawRaisedEdge(canvas, r);
    } else if (sunken) {
        Frame3D(canvas, r, clBtnShadow, clBtnHighlight, 1);
    } else if (hot) {
        Frame3D(canvas, r, clBtnHighlight, clBtnShadow, 1);
    } else {
        // Leaves room for the one-pixel frame, so glyph and caption do not jump when the pointer
        // brings it up.
        r = {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
    }

    // Down in the group: the checkered face, except under the pointer of a flat button.
    if (FState == TFaceState::Exclusive && !(FFlat && hot) && !r.IsEmpty()) {
        // The parity comes from client coordinates, not from the bitmap's own: with r starting at
        // 2, 2 the first pixel sums to 4 and takes the face colour, the next to 5 and takes the
        // highlight.
        TBitmap pattern(r.Width(), r.Height());
        std::uint32_t white = ColorToPixel(ColorToRGB(clBtnHighlight));
        std::uint32_t face = ColorToPixel(ColorToRGB(clBtnFace));
        for (int j = 0; j < r.Height(); ++j)
            for (int i = 0; i < r.Width(); ++i)
                pattern.Surface().At(i, j) = ((r.Left + i + r.Top + j) & 1) ? white : face;
        canvas->Draw(r.Left, r.Top, &pattern);
    }

    // Glyph and caption, laid out along the layout's axis inside the edge.
    canvas->Font()->Assign(Font());
    // Text must not paint a background over the face or the pattern drawn before.
    canvas->Brush()->SetStyle(bsClear);
    const std::string& caption = Caption();
    bool hasGlyph = !FGlyph->Empty();
    TSize glyph = hasGlyph ? TSize{FGlyph->Width() / FNumGlyphs, FGlyph->Height()} : TSize{};
    TRect textRect;
    if (!caption.empty())
        canvas->DrawText(textRect, caption, DT_SINGLELINE | DT_CALCRECT);
    TSize text{textRect.Width(), textRect.Height()};

    TGlyphCaptionPlaces at = PlaceGlyphAndCaption({r.Width(), r.Height()}, glyph, text, FLayout, FMargin, FSpacing);
    TPoint g = at.Glyph, t = at.Caption;
    // A sunken face moves glyph and caption one pixel right and down together.
    int shift = sunken ? 1 : 0;
    int ox = r.Left + shift, oy = r.Top + shift;

    if (hasGlyph)
        PaintGlyph(canvas, ox + g.X, oy + g.Y, !enabled);
    if (!caption.empty()) {
        TRect tr = Bounds(ox + t.X, oy + t.Y, text.cx, text.cy);
        unsigned format = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
        if (enabled)
            canvas->DrawText(tr, caption, format);
        else
            DrawDisabledText(canvas, caption, tr, format);
    }
}

TAccessibleRole TSpeedButton::AccessibleRole() const
{
    // AllowAllUp alone is enough for the toggle role, even with no group.
    return FGroupIndex != 0 || FAllowAllUp ? arToggleButton : arPushButton;
}

std::vector<TControl*> TSpeedButton::AccessibleGroupMembers() const
{
    std::vector<TControl*> members;
    if (FGroupIndex == 0 || !Parent())
        return members;
    // The result includes this button itself and follows the order of the parent's control list.
    for (TControl* c : Parent()->ControlList())
        if (auto* other = dynamic_cast<TSpeedButton*>(c); other && other->FGroupIndex == FGroupIndex)
            members.push_back(c);
    return members;
}

TAccessibleStates TSpeedButton::AccessibleStates() const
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
