// The hot control is the one that got CM_MOUSEENTER and no CM_MOUSELEAVE since. Without a
// capture it is the control under the pointer; while a control holds the capture only that
// control can be hot (leave when the pointer goes off it, enter when it comes back).
#include "MouseState.h"

#include "Control.h"
#include "DragObject.h"
#include "WinControl.h"
#include "WindowHost.h"

#include <optional>
#include <vector>

namespace {

struct TMouseState {
    TControl* Hot = nullptr; // got enter, no leave since
    TControl* Capture = nullptr;
    // Got a press; some mouse button is still held.
    TControl* Pressed = nullptr;
    TWindowHost* PointerHost = nullptr;
    TPoint Pointer;
    // The shape the pointer had as the press came; it stays until the buttons are up.
    std::optional<TCursor> PressCursor;
};

TMouseState& Mouse()
{
    static TMouseState state;
    return state;
}

// Counts a control as within itself; a null `c` gives false.
bool Within(const TControl* c, const TControl* ancestor)
{
    for (; c; c = c->Parent())
        if (c == ancestor)
            return true;
    return false;
}

TInputObserver*& Observer()
{
    static TInputObserver* observer = nullptr;
    return observer;
}

void NoteMouseControl(TControl* control)
{
    if (TInputObserver* o = Observer())
        o->MouseControlChanged(control);
}

}

// ---------------------------------------------------------------------------------------------
// The hot control

TControl* MouseControl() { return Mouse().Hot; }

void UpdateMouseControl()
{
    TMouseState& m = Mouse();
    TControl* under = nullptr;
    TWindowHost* host = m.PointerHost;
    if (host && TWindowHost::IsLive(host) && host->WindowVisible() && host->Control()->Enabled())
        under = host->ControlAt(m.Pointer, true);
    TControl* wanted = m.Capture ? (under == m.Capture ? m.Capture : nullptr) : under;
    if (wanted == m.Hot)
        return;
    TControl* old = m.Hot;
    m.Hot = wanted;
    if (old) {
        old->Perform(CM_MOUSELEAVE);
        // A handler may have destroyed the new control or moved the pointer state on.
        if (m.Hot != wanted)
            return;
    }
    if (wanted)
        wanted->Perform(CM_MOUSEENTER);
    if (m.Hot == wanted)
        NoteMouseControl(wanted);
}

void ForgetMouseControl()
{
    TMouseState& m = Mouse();
    TControl* hot = m.Hot;
    m.Hot = nullptr;
    if (!hot)
        return;
    // Hot is already null here, so a nested call returns at once. If the handler made another
    // control hot, the observer is not told nullptr over it.
    hot->Perform(CM_MOUSELEAVE);
    if (!m.Hot)
        NoteMouseControl(nullptr);
}

// ---------------------------------------------------------------------------------------------
// Capture, press and cancel mode

TControl* CaptureControl() { return Mouse().Capture; }

// A drag lives on its source's capture: taking the capture away ends it.
void SetCaptureControl(TControl* control)
{
    TMouseState& m = Mouse();
    if (m.Capture == control)
        return;
    TControl* old = m.Capture;
    // The new holder is in place before the windows and the drag are told, so code they run sees
    // it through CaptureControl. The old window lets go before the new one takes over, which also
    // holds when both controls share a window.
    m.Capture = control;
    if (old)
        if (TWindowHost* h = old->Host())
            if (h->Window())
                h->Window()->SetCapture(false);
    if (control)
        if (TWindowHost* h = control->Host())
            if (h->Window())
                h->Window()->SetCapture(true);
    if (old)
        TDragManager::End(old, false);
}

TControl* PressedControl() { return Mouse().Pressed; }

void NoteMousePress(TControl* control)
{
    TMouseState& m = Mouse();
    m.Pressed = control;
    if (!m.PressCursor && control)
        m.PressCursor = CursorOf(control, PointerScreenPos());
}

void NoteButtonsUp()
{
    Mouse().PressCursor.reset();
}

void ForgetMousePress(TControl* control)
{
    // A press noted meanwhile for another control stays.
    if (Mouse().Pressed == control)
        Mouse().Pressed = nullptr;
}

void CancelMouseMode(TWindowHost* host)
{
    TMouseState& m = Mouse();
    m.PressCursor.reset();
    TWinControl* window = host->Control();
    TControl* pressed = m.Pressed && Within(m.Pressed, window) ? m.Pressed : nullptr;
    TComponentGuard alive(window);
    if (pressed) {
        m.Pressed = nullptr;
        pressed->Perform(WM_CANCELMODE);
    }
    if (alive.Alive() && m.Capture && m.Capture != pressed && Within(m.Capture, window))
        m.Capture->Perform(WM_CANCELMODE);
}

// ---------------------------------------------------------------------------------------------
// The pointer

TPoint PointerScreenPos()
{
    TMouseState& m = Mouse();
    if (m.PointerHost && TWindowHost::IsLive(m.PointerHost)) {
        // With the window's origin at (100, 50) and the pointer at (10, 20) inside it, the result
        // is (110, 70).
        TPoint o = m.PointerHost->ScreenOrigin();
        return {o.X + m.Pointer.X, o.Y + m.Pointer.Y};
    }
    if (TBackend* b = CurrentBackend())
        return b->CursorPos();
    return m.Pointer;
}

void SetPointerPosition(TWindowHost* host, TPoint clientPoint)
{
    Mouse().PointerHost = host;
    Mouse().Pointer = clientPoint;
}

// The first control's own window comes first; of the others, those made later (menus and
// dialogs after their owners) count as lying above.
TControl* ControlAtScreen(TPoint screen, const TControl* first)
{
    auto at = [screen](TWindowHost* h) -> TControl* {
        if (!TWindowHost::IsLive(h) || !h->WindowVisible() || !h->Control()->Enabled())
            return nullptr;
        TPoint o = h->ScreenOrigin();
        TPoint p{screen.X - o.X, screen.Y - o.Y};
        return h->ControlAt(p);
    };
    if (first)
        if (TWindowHost* h = first->Host())
            if (TControl* c = at(h))
                return c;
    std::vector<TWindowHost*> hosts = TWindowHost::All();
    for (auto it = hosts.rbegin(); it != hosts.rend(); ++it)
        if (TControl* c = at(*it))
            return c;
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// What the windows tell

void MouseStateControlRemoved(TControl* control)
{
    TMouseState& m = Mouse();
    // The shape of a press goes with the control pressed: the place's own shows again.
    if (m.Pressed && Within(m.Pressed, control)) {
        m.Pressed = nullptr;
        m.PressCursor.reset();
    }
    if (m.Capture && Within(m.Capture, control))
        SetCaptureControl(nullptr);
    if (m.Hot && Within(m.Hot, control)) {
        m.Hot = nullptr;
        NoteMouseControl(nullptr);
    }
}

void MouseStateHostRemoved(TWindowHost* host)
{
    TMouseState& m = Mouse();
    TWinControl* window = host->Control();
    if (m.PointerHost == host)
        m.PointerHost = nullptr;
    if (m.Capture && Within(m.Capture, window))
        m.Capture = nullptr;
    if (m.Pressed && Within(m.Pressed, window)) {
        m.Pressed = nullptr;
        m.PressCursor.reset();
    }
    if (m.Hot && Within(m.Hot, window)) {
        m.Hot = nullptr;
        NoteMouseControl(nullptr);
    }
}

void MouseStateWindowHidden(TWindowHost* host)
{
    TMouseState& m = Mouse();
    if (m.Capture && Within(m.Capture, host->Control()))
        SetCaptureControl(nullptr);
    if (m.PointerHost == host) {
        // Cleared before the leave is sent, so an UpdateMouseControl from the handler cannot make
        // a control of the hidden window hot again.
        m.PointerHost = nullptr;
        ForgetMouseControl();
    }
}

bool PointerLeftWindow(TWindowHost* host)
{
    TMouseState& m = Mouse();
    // If the pointer has already been reported over another window, a late leave from this one
    // keeps that newer position.
    if (m.PointerHost == host)
        m.PointerHost = nullptr;
    return m.Hot && Within(m.Hot, host->Control());
}

bool WindowCaptureLost(TWindowHost* host)
{
    TMouseState& m = Mouse();
    // The window no longer has the capture, so it is not asked to release it.
    if (m.Capture && Within(m.Capture, host->Control()))
        m.Capture = nullptr;
    return m.PointerHost != host;
}

// ---------------------------------------------------------------------------------------------
// The input observer

void SetInputObserver(TInputObserver* observer)
{
    Observer() = observer;
}

TInputObserver* CurrentInputObserver()
{
    return Observer();
}

void NoteInputPressed()
{
    if (TInputObserver* o = Observer())
        o->InputPressed();
}

// ---------------------------------------------------------------------------------------------
// The cursor

TCursor CursorOf(TControl* control, TPoint screen)
{
    TCursor cursor = crDefault;
    for (TControl* c = control; c && cursor == crDefault; c = c->Parent())
        cursor = c->CursorAt(c->ScreenToClient(screen));
    return cursor;
}

void UpdateCursor()
{
    if (TDragManager::AnyDragging())
        return;
    TMouseState& m = Mouse();
    if (m.PressCursor) {
        ShowPointerCursor(*m.PressCursor);
        return;
    }
    TWindowHost* host = m.PointerHost;
    TControl* target = m.Capture;
    if (!target) {
        if (!host || !TWindowHost::IsLive(host) || !host->WindowVisible() || !host->Control()->ClientRect().Contains(m.Pointer))
            return;
        // A window behind a modal one shows the arrow.
        if (!host->Control()->Enabled()) {
            ShowPointerCursor(crDefault);
            return;
        }
        target = host->ControlAt(m.Pointer);
    }
    ShowPointerCursor(CursorOf(target, PointerScreenPos()));
}
