// TButtonControl: what a check box and a radio button share: a mark beside a caption, pressed
// by the pointer or Space and acted on when released, the accelerator, the focus rectangle
// around the caption and the disabled look. Each kind says what acting means and draws its mark.
#pragma once

#include "platform/controls/CustomControl.h"
#include "platform/core/Alignment.h"

class TButtonControl : public TCustomControl {
public:
    explicit TButtonControl(TComponent* AOwner);

    // taRightJustify: the caption right of the mark (the usual way); taLeftJustify: the caption
    // at the left and the mark at the right edge. taCenter counts as taRightJustify.
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment value);
    // The control takes the size of its mark and caption.
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool value);
    void Loaded() override;

    // The mark shows pressed: the left button is held on the control with the pointer inside,
    // or Space is held while it has the focus.
    bool Pressed() const { return (FMouseDown && FMouseInside) || FSpaceDown; }

    // Where the mark and the caption stand, in client coordinates.
    TRect MarkRect() const;
    TRect CaptionRect();

    void Dispatch(TMessage& Message) override;

    // Pressed while the mark shows pressed; "click" as the pointer gives it.
    TAccessibleStates AccessibleStates() const override;
    std::vector<std::string> AccessibleActions() const override;

protected:
    // A click, Space or the accelerator landed.
    virtual void Activate() = 0;
    virtual void DrawMark(TCanvas* canvas, TPoint topLeft) = 0;
    static constexpr int MarkSize = 13;

    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void KeyDown(int& Key, TShiftState Shift) override;
    void KeyUp(int& Key, TShiftState Shift) override;

private:
    void SetPressState(bool mouseDown, bool mouseInside, bool spaceDown);
    void AdjustSize();

    TAlignment FAlignment = taRightJustify;
    bool FAutoSize = false;
    bool FMouseDown = false;
    bool FMouseInside = false;
    bool FSpaceDown = false;
    bool FRepeatedKey = false;
};
