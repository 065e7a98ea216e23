// TLabeledEdit and its label.
#include "LabeledEdit.h"

#include "platform/core/ScopedChange.h"

TBoundLabel::TBoundLabel(TLabeledEdit* edit)
    : TLabel(edit)
    , FEdit(edit)
{
    SetFocusControl(edit);
    // Sized to its (empty) caption from the start, as a label is once it has one.
    SetAutoSize(true);
}

// A caption that resizes the label moves it, so that it keeps its distance from the edit.
void TBoundLabel::Resize()
{
    TLabel::Resize();
    FEdit->PlaceLabel();
}

TLabeledEdit::TLabeledEdit(TComponent* AOwner)
    : TEdit(AOwner)
{
    FEditLabel = new TBoundLabel(this);
}

// The label goes with the edit as the edit's component; it leaves its parent first.
TLabeledEdit::~TLabeledEdit()
{
    FEditLabel->SetParent(nullptr);
}

void TLabeledEdit::SetLabelPosition(TLabelPosition value)
{
    FLabelPosition = value;
    PlaceLabel();
}

void TLabeledEdit::SetLabelSpacing(int value)
{
    FLabelSpacing = value;
    PlaceLabel();
}

void TLabeledEdit::SetParent(TWinControl* value)
{
    TEdit::SetParent(value);
    FEditLabel->SetParent(value);
    PlaceLabel();
}

void TLabeledEdit::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    TEdit::SetBounds(ALeft, ATop, AWidth, AHeight);
    PlaceLabel();
}

void TLabeledEdit::Loaded()
{
    TEdit::Loaded();
    PlaceLabel();
}

void TLabeledEdit::PlaceLabel()
{
    if (FPlacing || !FEditLabel)
        return;
    TScopedChange placing(FPlacing, true);
    int w = FEditLabel->Width(), h = FEditLabel->Height();
    int x = Left(), y = Top();
    switch (FLabelPosition) {
    case lpAbove: y = Top() - h - FLabelSpacing; break;
    case lpBelow: y = Top() + Height() + FLabelSpacing; break;
    case lpLeft:
        x = Left() - w - FLabelSpacing;
        y = Top() + (Height() - h) / 2;
        break;
    case lpRight:
        x = Left() + Width() + FLabelSpacing;
        y = Top() + (Height() - h) / 2;
        break;
    }
    FEditLabel->SetBounds(x, y, w, h);
}

void TLabeledEdit::Dispatch(TMessage& Message)
{
    TEdit::Dispatch(Message);
    if (Message.Msg == CM_VISIBLECHANGED)
        FEditLabel->SetVisible(Visible());
    else if (Message.Msg == CM_ENABLEDCHANGED)
        FEditLabel->SetEnabled(Enabled());
}
