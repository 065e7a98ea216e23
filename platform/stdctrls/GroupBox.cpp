// TGroupBox: the etched frame, the caption on the box's colour, and the caption's accelerator
// that focuses the first child.
#include "GroupBox.h"

#include "platform/graphics/Edges.h"

TGroupBox::TGroupBox(TComponent* AOwner)
    : TCustomControl(AOwner)
{
    SetControlStyle({csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks, csReplicatable});
    SetBounds(0, 0, 185, 105);
}

int TGroupBox::CaptionHeight() const
{
    TCanvas measure;
    measure.Font()->Assign(Font());
    return measure.TextHeight("0");
}

void TGroupBox::AdjustClientRect(TRect& rect) const
{
    rect.Left += 2;
    rect.Top += CaptionHeight() + 2;
    rect.Right -= 2;
    rect.Bottom -= 2;
}

void TGroupBox::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case CM_DIALOGCHAR:
        if (IsAccel(int(Message.WParam), Caption()) && CanFocus()) {
            if (TWinControl* first = FindNextControl(nullptr, true, true, false)) {
                first->SetFocus();
                Message.Result = 1;
                return;
            }
        }
        break;
    case CM_FONTCHANGED:
        TCustomControl::Dispatch(Message);
        Realign();
        return;
    default:
        break;
    }
    TCustomControl::Dispatch(Message);
}

// The frame starts half a caption height down: a shadow outline with a highlight outline one
// pixel right and below it, so every edge shows as a grey line over a white one.
void TGroupBox::Paint()
{
    TCanvas* canvas = Canvas();
    canvas->Font()->Assign(Font());
    int h = canvas->TextHeight("0");
    int top = h / 2;
    canvas->Brush()->SetColor(clBtnHighlight);
    canvas->FrameRect({1, top + 1, Width(), Height()});
    canvas->Brush()->SetColor(clBtnShadow);
    canvas->FrameRect({0, top, Width() - 1, Height() - 1});

    const std::string& text = Caption();
    if (text.empty())
        return;
    TRect r{8, 0, 8, h};
    canvas->DrawText(r, text, DT_SINGLELINE | DT_CALCRECT);
    canvas->Brush()->SetColor(Color());
    canvas->FillRect(r);
    canvas->Brush()->SetStyle(bsClear);
    if (Enabled())
        canvas->DrawText(r, text, DT_SINGLELINE);
    else
        DrawDisabledText(canvas, text, r, DT_SINGLELINE);
}
