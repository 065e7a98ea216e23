// TCheckBox: its three states, the cycle of a click and its box.
#include "CheckBox.h"

#include "platform/core/SysUtils.h"
#include "platform/graphics/Edges.h"

TCheckBox::TCheckBox(TComponent* AOwner)
    : TButtonControl(AOwner)
{
    SetBounds(0, 0, 97, 17);
}

void TCheckBox::SetState(TCheckBoxState value)
{
    // Checked before anything changes, so a refused value leaves the state as it was.
    if (value > cbGrayed)
        throw EInvalidOperation("TCheckBox '" + Name() + "': State " + std::to_string(int(value)) + " is none of cbUnchecked, cbChecked, cbGrayed");
    if (value == FState)
        return;
    FState = value;
    Invalidate();
    // Click comes last: a handler then reads the new state, and nothing here touches the box after
    // it.
    if (!ComponentState().Contains(csLoading) && !ComponentState().Contains(csReading))
        Click();
}

// Each step goes through SetState, so it repaints and fires Click once. With FAllowGrayed the
// cycle is unchecked, grayed, checked, unchecked.
void TCheckBox::Toggle()
{
    switch (FState) {
    case cbUnchecked:
        SetState(FAllowGrayed ? cbGrayed : cbChecked);
        break;
    case cbChecked:
        SetState(cbUnchecked);
        break;
    case cbGrayed:
        SetState(cbChecked);
        break;
    }
}

void TCheckBox::DrawMark(TCanvas* canvas, TPoint topLeft)
{
    DrawCheckBoxMark(canvas, topLeft, FState == cbChecked, FState == cbGrayed, Enabled(), Pressed());
}

TAccessibleStates TCheckBox::AccessibleStates() const
{
    TAccessibleStates s = TButtonControl::AccessibleStates();
    // Included in every state, so an unchecked box still differs from a control that cannot be
    // checked.
    s.Include(asCheckable);
    if (FState == cbChecked)
        s.Include(asChecked);
    else if (FState == cbGrayed)
        s.Include(asIndeterminate);
    return s;
}
