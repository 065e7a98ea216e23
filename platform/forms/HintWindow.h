// THintWindow: the small window that shows a control's hint below the pointer: a one-pixel
// black frame around the text on the info background, in the dialog font. It takes neither
// the focus nor the pointer.
#pragma once

#include "platform/controls/CustomControl.h"

#include <string>

class THintWindow : public TCustomControl {
public:
    THintWindow();
    ~THintWindow() override;

    std::string ClassName() const override { return "THintWindow"; }

    TAccessibleRole AccessibleRole() const override { return arToolTip; }

    // The window's size for a text, as a rectangle at (0, 0); lines wrap at maxWidth.
    TRect CalcHintRect(int maxWidth, const std::string& hint);
    // Shows `hint` in `screenRect` (a rectangle of CalcHintRect's size, placed).
    void ActivateHint(const TRect& screenRect, const std::string& hint);
    const std::string& HintText() const { return FText; }

    void CreateParams(TWindowParams& params) const override;

protected:
    void Paint() override;

private:
    std::string FText;
};
