// TComboListWindow: placement, the pointer and the keys of a combo box's open list.
#include "ComboListWindow.h"

#include "ComboBox.h"
#include "platform/controls/Backend.h"
#include "platform/controls/MouseState.h"
#include "platform/controls/WindowHost.h"
#include "platform/graphics/Edges.h"

#include <algorithm>

TComboListWindow::TComboListWindow(TComboBox* combo)
    : TListBox(nullptr)
    , FCombo(combo)
{
    SetVisible(false);
    SetParentFont(false);
    SetTabStop(false);
}

TComboListWindow::~TComboListWindow()
{
    if (CaptureControl() == this)
        SetCaptureControl(nullptr);
    Destroying();
}

void TComboListWindow::CreateParams(TWindowParams& params) const
{
    TListBox::CreateParams(params);
    params.Popup = true;
    params.Decorated = false;
    params.Sizeable = false;
    params.CenterOnScreen = false;
}

void TComboListWindow::PaintNonClient(TCanvas* canvas)
{
    TRect r{0, 0, Width(), Height()};
    Frame3D(canvas, r, clWindowFrame, clWindowFrame, 1);
}

// As wide as the box, as high as `rows` rows and the frame; below the box unless the screen
// ends there and there is more room above.
void TComboListWindow::Open(const TRect& box, int rows, int index)
{
    Font()->Assign(FCombo->Font());
    rows = std::clamp(rows, 1, std::max(1, Count()));
    int height = rows * RowHeight() + 2;
    int width = box.Width();
    TSize screen = CurrentBackend() ? CurrentBackend()->ScreenSize() : TSize{box.Right, box.Bottom + height};
    int top = box.Bottom;
    if (top + height > screen.cy && box.Top - height >= 0)
        top = box.Top - height;
    int left = std::clamp(box.Left, 0, std::max(0, screen.cx - width));
    SetBounds(left, top, width, height);
    Model()->SetItemIndex(index);
    SetTopIndex(0);
    Model()->MakeVisible(index);
    FOpen = true;
    Show();
    TakeCapture();
}

void TComboListWindow::TakeCapture()
{
    if (FOpen && CaptureControl() != this)
        SetCaptureControl(this);
}

void TComboListWindow::Close()
{
    if (!FOpen)
        return;
    FOpen = false;
    if (CaptureControl() == this)
        SetCaptureControl(nullptr);
    Hide();
    if (TWindowHost* h = FCombo->Host())
        if (h->WindowVisible() && h->Window())
            h->Window()->Activate();
}

// Losing the focus or the capture to another window closes the list, the change dropped.
void TComboListWindow::Dispatch(TMessage& Message)
{
    if ((Message.Msg == WM_CANCELMODE || Message.Msg == WM_KILLFOCUS) && FOpen) {
        TListBox::Dispatch(Message);
        if (FOpen)
            FCombo->CloseDropDown(false);
        return;
    }
    TListBox::Dispatch(Message);
}

//   Up, Down, Home, End, PageUp, PageDown   move the highlight (the list box's keys)
//   a character                              type-ahead, as in the list box
//   Enter, F4, Alt+Up, Alt+Down, Tab         take the highlighted item and close
//   Escape                                   close, the change dropped
void TComboListWindow::KeyDown(int& Key, TShiftState Shift)
{
    bool alt = Shift.Contains(ssAlt);
    if (Key == VK_RETURN || Key == VK_F4 || Key == VK_TAB || (alt && (Key == VK_UP || Key == VK_DOWN))) {
        Key = 0;
        FCombo->CloseDropDown(true);
        return;
    }
    if (Key == VK_ESCAPE) {
        Key = 0;
        FCombo->CloseDropDown(false);
        return;
    }
    TListBox::KeyDown(Key, Shift * TShiftState{ssCtrl});
}

// The pointer over a row highlights it, with or without a button held.
void TComboListWindow::MouseMove(TShiftState Shift, int X, int Y)
{
    if (!BarHeld()) {
        int index = ItemAtPos({X, Y}, true);
        if (index >= 0 && index != ItemIndex())
            Model()->SetItemIndex(index);
    }
    TListBox::MouseMove(Shift, X, Y);
}

// A press outside the list closes it without a change; on the bar it scrolls.
void TComboListWindow::MouseDown(TMouseButton Button, TShiftState, int X, int Y)
{
    if (!ClientRect().Contains({X, Y})) {
        FCombo->CloseDropDown(false);
        return;
    }
    if (Button == mbLeft && BarMouseDown({X, Y}))
        return;
    int index = ItemAtPos({X, Y}, true);
    if (index >= 0)
        Model()->SetItemIndex(index);
}

// A release on an item takes it; elsewhere (the end of the press on the box that opened the
// list, or of a press on the bar) the list stays open.
void TComboListWindow::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    bool wasBar = BarHeld();
    TListBox::MouseUp(Button, Shift, X, Y);
    if (Button == mbLeft)
        FCombo->ButtonReleased();
    if (Button == mbLeft && !wasBar && ItemAtPos({X, Y}, true) >= 0) {
        FCombo->CloseDropDown(true);
        return;
    }
    TakeCapture();
}
