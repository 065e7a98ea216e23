// TComboListWindow: the list a combo box drops down, a window of its own below the box (above
// it where the screen ends). It holds the pointer and the keys while open: the highlight
// follows the pointer, a release on an item or Enter takes it, Escape or a press outside
// drops the change.
#pragma once

#include "ListBox.h"

class TComboBox;

class TComboListWindow : public TListBox {
public:
    explicit TComboListWindow(TComboBox* combo);
    ~TComboListWindow() override;

    std::string ClassName() const override { return "TComboListWindow"; }

    // Shows the combo box's items with `index` highlighted, `rows` of them at most, below or
    // above the screen rectangle `box`, and takes the pointer and the keys.
    void Open(const TRect& box, int rows, int index);
    // Hides the window and gives the keys back to the box's window.
    void Close();
    bool IsOpen() const { return FOpen; }

    int DialogCode() const override { return DLGC_WANTALLKEYS | DLGC_WANTARROWS | DLGC_WANTTAB | DLGC_WANTCHARS; }
    void CreateParams(TWindowParams& params) const override;
    TRect BorderWidths() const override { return {1, 1, 1, 1}; }
    void PaintNonClient(TCanvas* canvas) override;
    void Dispatch(TMessage& Message) override;

protected:
    void KeyDown(int& Key, TShiftState Shift) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    // The highlight moves; the combo box learns of it only when an item is taken.
    void UserSelected() override { }

private:
    void TakeCapture();

    TComboBox* FCombo;
    bool FOpen = false;
};
