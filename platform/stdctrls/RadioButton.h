// TRadioButton: a caption beside a round mark; the radio buttons of one parent form a group of
// which at most one is checked.
#pragma once

#include "ButtonControl.h"

#include <vector>

class TRadioButton : public TButtonControl {
public:
    explicit TRadioButton(TComponent* AOwner);

    std::string ClassName() const override { return "TRadioButton"; }

    TAccessibleRole AccessibleRole() const override { return arRadioButton; }
    TAccessibleStates AccessibleStates() const override;
    // The radio buttons of its parent, in tab order.
    std::vector<TControl*> AccessibleGroupMembers() const override;

    // Checking one unchecks the other radio buttons of its parent and fires its OnClick (from
    // the user or from code, not while the form is read). The checked button is the group's
    // tab stop, so Tab enters the group at it: TabStop follows Checked.
    bool Checked() const { return FChecked; }
    void SetChecked(bool value);

    // The other radio buttons of the parent, in its tab order, this one included.
    std::vector<TRadioButton*> Group() const;

    void SetParent(TWinControl* value) override;

protected:
    void Activate() override { SetChecked(true); }
    void DrawMark(TCanvas* canvas, TPoint topLeft) override;
    int DialogCode() const override { return DLGC_WANTARROWS; }
    void KeyDown(int& Key, TShiftState Shift) override;

private:
    void UncheckOthers();

    bool FChecked = false;
};
