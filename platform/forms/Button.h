// TButton: the stock push button: its caption on a raised face. The mouse, Space while it has
// the focus, its accelerator, Enter while it is the active button and Escape when it is the
// Cancel button click it; a click hands its ModalResult to its form.
#pragma once

#include "platform/controls/CustomControl.h"
#include "platform/forms/Form.h"

class TButton : public TCustomControl {
public:
    explicit TButton(TComponent* AOwner);

    std::string ClassName() const override { return "TButton"; }

    TAccessibleRole AccessibleRole() const override { return arPushButton; }
    TAccessibleStates AccessibleStates() const override;
    std::vector<std::string> AccessibleActions() const override;

    // Enter clicks the Default button while the focused control is no button.
    bool Default() const { return FDefault; }
    void SetDefault(bool value);
    // Escape clicks a Cancel button.
    bool Cancel() const { return FCancel; }
    void SetCancel(bool value) { FCancel = value; }
    TModalResult ModalResult() const { return FModalResult; }
    void SetModalResult(TModalResult value) { FModalResult = value; }

    // Enter clicks it now: it has the focus, or it is Default and no button has the focus.
    // An active button wears a black frame.
    bool Active() const { return FActive; }
    // Drawn pushed in: the left button is held on it with the pointer inside, or Space is held.
    bool Pressed() const { return (FMouseDown && FMouseInside) || FSpaceDown; }

    void Click() override;
    void Dispatch(TMessage& Message) override;

protected:
    void Paint() override;
    // What stands on the face, inside `content` (the client area, one pixel down and right
    // while pressed), with the control's font and a clear brush: the caption, centred.
    virtual void PaintContent(TCanvas* canvas, TRect content);
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void KeyDown(int& Key, TShiftState Shift) override;
    void KeyUp(int& Key, TShiftState Shift) override;

private:
    void UpdateActive(TWinControl* focused);

    bool FDefault = false;
    bool FCancel = false;
    TModalResult FModalResult = mrNone;
    bool FActive = false;
    bool FMouseDown = false;
    bool FMouseInside = false;
    bool FSpaceDown = false;
    bool FRepeatedKey = false; // the key-down under way is an auto-repeat
};
