// TLabel: measuring for AutoSize and drawing the caption (embossed while disabled).
#include "Label.h"

#include "platform/controls/Keyboard.h"
#include "platform/controls/WinControl.h"
#include "platform/graphics/Edges.h"

#include <string>

// Measures and draws a caption with one shared set of DrawText flags, so the size the label gives
// itself agrees with what it later paints. Setters that change the text's extent go through
// AdjustBounds, which acts only while auto-sizing is on and loading is over; alignment and layout
// changes just repaint. An accelerator message moves the focus to the linked control, whose
// pointer is cleared through a free notification.
TLabel::TLabel(TComponent* AOwner)
    : TGraphicControl(AOwner)
{
    TControlStyle style = ControlStyle();
    style.Include(csReplicatable);
    style.Include(csOpaque);
    SetControlStyle(style);
    SetBounds(0, 0, 65, 17);
}

unsigned TLabel::TextFormat() const
{
    unsigned format = DT_EXPANDTABS;
    if (FAlignment == taCenter)
        format |= DT_CENTER;
    else if (FAlignment == taRightJustify)
        format |= DT_RIGHT;
    if (FWordWrap)
        format |= DT_WORDBREAK;
    // DT_NOPREFIX draws an ampersand as itself instead of underlining the character after it.
    if (!FShowAccelChar)
        format |= DT_NOPREFIX;
    return format;
}

void TLabel::SetAlignment(TAlignment value)
{
    FAlignment = value;
    Invalidate();
}

void TLabel::SetAutoSize(bool value)
{
    FAutoSize = value;
    AdjustBounds();
}

void TLabel::SetFocusControl(TWinControl* value)
{
    // Removal comes before registration, so setting the same control again still leaves the label
    // registered with it.
    if (FFocusControl)
        FFocusControl->RemoveFreeNotification(this);
    FFocusControl = value;
    if (value)
        value->FreeNotification(this);
}

void TLabel::Notification(TComponent* AComponent, TOperation Operation)
{
    TGraphicControl::Notification(AComponent, Operation);
    // Without this the pointer would dangle once the control is gone, and the next accelerator
    // would call through it.
    if (Operation == opRemove && AComponent == FFocusControl)
        FFocusControl = nullptr;
}

void TLabel::SetLayout(TTextLayout value)
{
    FLayout = value;
    Invalidate();
}

void TLabel::SetShowAccelChar(bool value)
{
    FShowAccelChar = value;
    AdjustBounds();
    Invalidate();
}

void TLabel::SetTransparent(bool value)
{
    FTransparent = value;
    TControlStyle style = ControlStyle();
    if (value)
        style.Exclude(csOpaque);
    else
        style.Include(csOpaque);
    SetControlStyle(style);
    Invalidate();
}

void TLabel::SetWordWrap(bool value)
{
    FWordWrap = value;
    AdjustBounds();
    Invalidate();
}

void TLabel::Loaded()
{
    TGraphicControl::Loaded();
    // Makes up for the sizing that AdjustBounds skips while csLoading is set.
    AdjustBounds();
}

void TLabel::Dispatch(TMessage& Message)
{
    if (Message.Msg == CM_DIALOGCHAR && FShowAccelChar && FFocusControl && Enabled()
        && IsAccel(int(Message.WParam), Caption()) && FFocusControl->CanFocus()) {
        FFocusControl->SetFocus();
        Message.Result = 1;
        return;
    }
    TGraphicControl::Dispatch(Message);
    if (Message.Msg == CM_TEXTCHANGED || Message.Msg == CM_FONTCHANGED)
        AdjustBounds();
}

// An empty caption still measures one line, so an empty label keeps a usable height.
void TLabel::AdjustBounds()
{
    if (!FAutoSize || ComponentState().Contains(csLoading))
        return;
    std::string text = Caption();
    // A lone "&" is a prefix with nothing to underline, so it would measure as empty text.
    if (text.empty() || (FShowAccelChar && text == "&"))
        text += ' ';
    TCanvas measure;
    measure.Font()->Assign(Font());
    // Wrapping needs the current width to break lines against; unwrapped text is measured from
    // zero width.
    TRect r{0, 0, FWordWrap ? Width() : 0, 0};
    measure.DrawText(r, text, TextFormat() | DT_CALCRECT);
    int left = Left();
    // Right-aligned at left 10 and width 65, a text 40 wide moves left to 35, so the right edge
    // stays at 75.
    if (!FWordWrap) {
        if (FAlignment == taRightJustify)
            left += Width() - r.Width();
        else if (FAlignment == taCenter)
            left += (Width() - r.Width()) / 2;
    }
    SetBounds(left, Top(), r.Width(), r.Height());
}

void TLabel::Paint()
{
    TCanvas* canvas = Canvas();
    TRect client = ClientRect();
    if (!FTransparent) {
        canvas->Brush()->SetColor(Color());
        canvas->FillRect(client);
    }
    canvas->Brush()->SetStyle(bsClear);
    canvas->Font()->Assign(Font());
    const std::string& text = Caption();
    unsigned format = TextFormat();
    TRect r = client;
    // DrawText places multi-line text from the top, so the offset is worked out here: height 50
    // and text 20 leave 30, giving 15 for tlCenter and 30 for tlBottom. Text taller than the label
    // makes it negative and starts above the top edge.
    if (FLayout != tlTop) {
        TRect need{0, 0, client.Width(), 0};
        canvas->DrawText(need, text, format | DT_CALCRECT);
        int free = client.Height() - need.Height();
        r.Top += FLayout == tlCenter ? free / 2 : free;
    }
    if (Enabled())
        canvas->DrawText(r, text, format);
    else
        DrawDisabledText(canvas, text, r, format);
}

TControl* TLabel::AccessibleLabelFor() const
{
    return FFocusControl;
}

bool TLabel::AccessibleText(TAccessibleText& text) const
{
    text.Text = AccessibleName();
    return true;
}
