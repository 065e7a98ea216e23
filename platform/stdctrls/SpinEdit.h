// TSpinEdit: an edit box for a whole number, with two arrow buttons at its right that step
// Value by Increment (repeating while held, as the scroll bar's arrows do), Up and Down and the
// wheel doing the same; typed text is taken on Enter and on leaving, and text that is no number
// or lies out of range is put back in range.
#pragma once

#include "Edit.h"

#include <cstdint>

class TSpinEdit : public TEdit {
public:
    // The arrow buttons' width, inside the frame.
    static constexpr int ButtonWidth = 15;
    // A held button steps again after the delay, then at the interval.
    static constexpr int RepeatDelay = 400;
    static constexpr int RepeatInterval = 50;

    explicit TSpinEdit(TComponent* AOwner);
    ~TSpinEdit() override;

    std::string ClassName() const override { return "TSpinEdit"; }

    // A spin button with its value and range (Value, the number last taken), named by its label.
    TAccessibleRole AccessibleRole() const override { return arSpinButton; }
    bool AccessibleValue(TAccessibleValue& value) const override
    {
        value = {MinValue(), MaxValue(), Value()};
        return true;
    }
    // As the arrows would set it: put in range and shown, OnChange following; refused while
    // read-only or disabled.
    bool SetAccessibleValue(int value) override;
    // Text is put in as typed (digits and signs only), refused while EditorEnabled is off.
    bool AccessibleInsertText(int offset, const std::string& text) override
    {
        return FEditorEnabled && TEdit::AccessibleInsertText(offset, text);
    }

    // Off: the text cannot be typed in, only stepped.
    bool EditorEnabled() const { return FEditorEnabled; }
    void SetEditorEnabled(bool value) { FEditorEnabled = value; }
    int Increment() const { return FIncrement; }
    void SetIncrement(int value) { FIncrement = value; }
    // The range of Value; while both are equal (0 and 0 by default), any whole number. A range
    // given upside down (MinValue above MaxValue) holds the values between the two.
    int MaxValue() const { return FMaxValue; }
    void SetMaxValue(int value);
    int MinValue() const { return FMinValue; }
    void SetMinValue(int value);
    // The value last taken; setting it puts it in range and shows it.
    int Value() const { return FValue; }
    void SetValue(int value);

    TRect UpButtonRect() const;
    TRect DownButtonRect() const;

    TCursor CursorAt(TPoint p) const override;
    void Dispatch(TMessage& Message) override;
    void Loaded() override;

protected:
    TRect TextArea() const override;
    std::string FilterInput(std::string text) const override;
    void Paint() override;
    void KeyDown(int& Key, TShiftState Shift) override;
    void KeyPressChar(std::string& Key) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    bool DoMouseWheelDown(TShiftState Shift, TPoint MousePos) override;
    bool DoMouseWheelUp(TShiftState Shift, TPoint MousePos) override;

private:
    enum class TButtonPart : std::uint8_t { None, Up, Down };
    TButtonPart PartAt(TPoint p) const;
    int InRange(std::int64_t value) const;
    // The typed text as the value (see the unit's comment); false when a handler freed the edit.
    bool TakeText();
    // Takes the text, then steps by Increment up (1) or down (-1); false when freed.
    bool Step(int direction);
    void StartRepeat(int delay);
    void StopRepeat();
    void Release();

    int FValue = 0;
    int FMinValue = 0;
    int FMaxValue = 0;
    int FIncrement = 1;
    bool FEditorEnabled = true;
    // The button the left button holds, and whether the pointer is still over it.
    TButtonPart FHeld = TButtonPart::None;
    bool FHeldHot = false;
    TPoint FPointer;
    TTimerId FRepeatTimer = 0;
};
