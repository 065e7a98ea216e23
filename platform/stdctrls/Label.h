// TLabel: a windowless caption: '&' underlines its accelerator character, which focuses the
// label's FocusControl, and by default the label sizes itself to its text in its font.
#pragma once

#include "ExtCtrlsTypes.h"
#include "platform/controls/GraphicControl.h"
#include "platform/core/Alignment.h"

class TWinControl;

class TLabel : public TGraphicControl {
public:
    explicit TLabel(TComponent* AOwner);

    std::string ClassName() const override { return "TLabel"; }

    // A label names its FocusControl.
    TAccessibleRole AccessibleRole() const override { return arLabel; }
    TControl* AccessibleLabelFor() const override;
    bool AccessibleText(TAccessibleText& text) const override;

    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment value);
    // On: width and height follow the text (with WordWrap only the height). A right-aligned
    // label keeps its right edge, a centred one its centre.
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool value);
    // The control the accelerator gives the focus to (an edit box beside the label).
    TWinControl* FocusControl() const { return FFocusControl; }
    void SetFocusControl(TWinControl* value);
    TTextLayout Layout() const { return FLayout; }
    void SetLayout(TTextLayout value);
    bool ShowAccelChar() const { return FShowAccelChar; }
    void SetShowAccelChar(bool value);
    // Off: the label fills its bounds with its colour before the text.
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool value);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool value);

    void Dispatch(TMessage& Message) override;
    void Loaded() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    bool PaintsOpaque() const override { return !FTransparent; }

protected:
    void Paint() override;

private:
    unsigned TextFormat() const;
    void AdjustBounds();

    TAlignment FAlignment = taLeftJustify;
    bool FAutoSize = true;
    TWinControl* FFocusControl = nullptr;
    TTextLayout FLayout = tlTop;
    bool FShowAccelChar = true;
    bool FTransparent = false;
    bool FWordWrap = false;
};
