// THintController: when the application's hint window shows, where, and for how long. It
// follows the control under the pointer and hides the hint on a press or a key.
//
//   pointer comes to a control with a hint  -> after HintPause the hint shows below the pointer
//     (at once within HintPause of the last hint having gone by the pointer leaving its control)
//   HintHidePause passes                    -> hidden; not again until another control
//   press, key                              -> hidden; not again until another control
//   pointer leaves the control              -> hidden
#pragma once

#include "HintWindow.h"
#include "platform/controls/Component.h"
#include "platform/controls/TimerQueue.h"
#include "platform/controls/MouseState.h"

#include <cstdint>
#include <memory>

class TApplication;

class THintController : public TInputObserver {
public:
    explicit THintController(TApplication* application);
    ~THintController() override;
    THintController(const THintController&) = delete;
    THintController& operator=(const THintController&) = delete;

    void MouseControlChanged(TControl* control) override;
    void InputPressed() override;
    // Hides the hint; the control under the pointer shows none until the pointer moves on.
    void Cancel();

    // The window, once a hint has shown; shown while a hint is.
    THintWindow* Window() const { return FWindow.get(); }
    bool Showing() const { return FWindow && FWindow->Visible(); }

private:
    // The control under the pointer, while it exists.
    TControl* Control() const { return FControlAlive.Alive() ? FControl : nullptr; }
    bool HasHint(const TControl* control) const;
    void Wait(int milliseconds, void (THintController::*then)());
    void PopUp();
    void HideHint();
    void TimedOut();

    TApplication* FApplication;
    TControl* FControl = nullptr;
    TComponentGuard FControlAlive{nullptr};
    // A press, a key or the hide pause: no hint until the pointer comes to another control.
    bool FSuppressed = false;
    TTimerId FTimer = 0;
    // Until then (the timers' clock), a hint shows without the pause.
    std::int64_t FBrowseUntil = -1;
    std::unique_ptr<THintWindow> FWindow;
};
