// TCheckBox: a caption beside a 13 x 13 box that is unchecked, checked or, when AllowGrayed,
// grayed (neither, as for a selection of mixed settings).
#pragma once

#include "ButtonControl.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

enum TCheckBoxState : std::uint8_t { cbUnchecked, cbChecked, cbGrayed };

inline constexpr std::array<std::pair<TCheckBoxState, std::string_view>, 3> CheckBoxStateNames = {{
    {cbUnchecked, "cbUnchecked"}, {cbChecked, "cbChecked"}, {cbGrayed, "cbGrayed"},
}};

class TCheckBox : public TButtonControl {
public:
    explicit TCheckBox(TComponent* AOwner);

    std::string ClassName() const override { return "TCheckBox"; }

    // Checked, or indeterminate while grayed.
    TAccessibleRole AccessibleRole() const override { return arCheckBox; }
    TAccessibleStates AccessibleStates() const override;

    // Only changes the cycle of a click: a grayed box stays grayed when it is switched off.
    bool AllowGrayed() const { return FAllowGrayed; }
    void SetAllowGrayed(bool value) { FAllowGrayed = value; }
    bool Checked() const { return FState == cbChecked; }
    // True checks, false unchecks (also a grayed box).
    void SetChecked(bool value) { SetState(value ? cbChecked : cbUnchecked); }
    // Every change fires OnClick, from the user or from code, except while the form is read.
    // A value outside the three is refused (EInvalidOperation).
    TCheckBoxState State() const { return FState; }
    void SetState(TCheckBoxState value);
    // What a click does: unchecked -> grayed (with AllowGrayed) or checked -> unchecked,
    // grayed -> checked.
    void Toggle();

protected:
    void Activate() override { Toggle(); }
    void DrawMark(TCanvas* canvas, TPoint topLeft) override;

private:
    bool FAllowGrayed = false;
    TCheckBoxState FState = cbUnchecked;
};
