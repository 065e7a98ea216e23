// The process-wide mouse state: the control under the pointer (hot), the capture, the control
// pressed while a button is held, and where the pointer is; with the enter and leave messages
// that follow it, and the cancel mode that ends a press without its release.
#pragma once

#include "Cursors.h"
#include "platform/core/Types.h"

class TControl;
class TWindowHost;

// The control under the pointer as last told by enter and leave messages.
TControl* MouseControl();
// Sends CM_MOUSEENTER / CM_MOUSELEAVE when the control under the pointer changed.
void UpdateMouseControl();
// Sends leave to the control under the pointer at once (pointer left, focus lost).
void ForgetMouseControl();

TControl* CaptureControl();
// Moving the capture away from a control ends that control's drag, without a drop.
void SetCaptureControl(TControl* control);

// The control that got the last mouse press while a button is still held; nullptr when none.
TControl* PressedControl();
// Also keeps the pointer's shape at the first press as the one shown until NoteButtonsUp.
void NoteMousePress(TControl* control);
// A release left no button held (in whichever window it came).
void NoteButtonsUp();
// The press of `control` is over (its release came, or it was cancelled).
void ForgetMousePress(TControl* control);
// The window lost the focus or the capture: the pressed control of that window, and the one
// holding the capture, get WM_CANCELMODE, and the press is forgotten.
void CancelMouseMode(TWindowHost* host);

// The pointer's screen position as last reported.
TPoint PointerScreenPos();
// Where the pointer is: the host it is over (nullptr when outside every window) and the point.
void SetPointerPosition(TWindowHost* host, TPoint clientPoint);
// The enabled control under a screen point, looked for in the window of `first` first, then
// in the other shown windows; nullptr outside every window.
TControl* ControlAtScreen(TPoint screen, const TControl* first);

// What the windows tell the mouse state.
// A control goes away: it must no longer be referenced.
void MouseStateControlRemoved(TControl* control);
// A host goes away: nothing of its window is referenced any more; no messages are sent.
void MouseStateHostRemoved(TWindowHost* host);
// A window was hidden: a capture inside it ends, and a pointer over it counts as gone (the hot
// control hears leave).
void MouseStateWindowHidden(TWindowHost* host);
// The pointer left the window, or the window lost the focus: the pointer counts as outside
// every window until it moves again. True when the hot control is inside that window and must
// hear leave (ForgetMouseControl).
bool PointerLeftWindow(TWindowHost* host);
// The window lost the capture: a capture inside it is forgotten (no messages). True when the
// pointer is not over that window, so the hot control must hear leave (ForgetMouseControl).
bool WindowCaptureLost(TWindowHost* host);

// Hears of input as it is routed (the application's hints follow the control under the
// pointer and hide on a press or a key).
class TInputObserver {
public:
    virtual ~TInputObserver() = default;
    // The control under the pointer (the hot one) changed, after its enter and leave
    // messages; nullptr when the pointer is over none.
    virtual void MouseControlChanged(TControl* control) = 0;
    // A mouse button or a key went down, before the controls hear of it.
    virtual void InputPressed() = 0;
};
// One observer at a time; nullptr for none.
void SetInputObserver(TInputObserver* observer);
TInputObserver* CurrentInputObserver();
// The windows' routing tells of presses and keys here.
void NoteInputPressed();

// Shows the cursor of the control under the pointer, or of the capturing control while the
// capture is held, going up to the parents past crDefault; the arrow when none has one.
// While a button is held the shape the press came with stays, wherever the pointer goes.
// Outside every window the pointer is the desktop's; a drag shows its own cursor.
void UpdateCursor();
// The shape `control` (or the first parent past crDefault) has at a screen point.
TCursor CursorOf(TControl* control, TPoint screen);
