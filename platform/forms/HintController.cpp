/*
 * Drives a single hint window from pointer moves and presses. MouseControlChanged notes the
 * control and either pops the hint up at once or waits; PopUp places the window and starts the
 * hide pause on the same timer, so one wait is pending at a time. A press or the hide pause sets
 * FSuppressed, which lasts until the pointer reaches another control.
 */
#include "HintController.h"

#include "Application.h"

#include <algorithm>

namespace {

// The hint lies this far below the pointer's hot spot, clear of the arrow.
constexpr int CursorHeight = 20;

}

THintController::THintController(TApplication* application)
    : FApplication(application)
{
}

THintController::~THintController()
{
    if (CurrentInputObserver() == this)
        SetInputObserver(nullptr);
    StopTimer(FTimer);
}

bool THintController::HasHint(const TControl* control) const
{
    return control && FApplication->ShowHint() && control->ShowHint() && !GetShortHint(control->Hint()).empty()
        && control->IsShowing();
}

void THintController::MouseControlChanged(TControl* control)
{
    if (control == Control())
        return;
    // Checked before HideHint makes Showing false. With a HintPause of 500, leaving a shown hint
    // at clock 1000 lets the next one appear at once up to 1500.
    if (Showing())
        FBrowseUntil = TimerClock() + FApplication->HintPause();
    HideHint();
    FControl = control;
    FControlAlive = TComponentGuard(control);
    FSuppressed = false;
    FApplication->SetHint(control ? GetLongHint(control->Hint()) : std::string());
    if (!HasHint(Control()))
        return;
    if (TimerClock() <= FBrowseUntil)
        PopUp();
    else
        Wait(FApplication->HintPause(), &THintController::PopUp);
}

void THintController::InputPressed()
{
    Cancel();
}

void THintController::Cancel()
{
    HideHint();
    FSuppressed = true;
    // Also ends the quick showing of the next hint, which TimedOut leaves as it is.
    FBrowseUntil = -1;
}

void THintController::Wait(int milliseconds, void (THintController::*then)())
{
    StopTimer(FTimer);
    FTimer = 0;
    if (milliseconds <= 0) {
        (this->*then)();
        return;
    }
    FTimer = StartTimer(milliseconds, [this, then] {
        StopTimer(FTimer);
        FTimer = 0;
        (this->*then)();
    });
}

// Below the pointer, moved onto the screen; above the pointer where there is no room below.
void THintController::PopUp()
{
    TControl* control = Control();
    if (FSuppressed || !HasHint(control))
        return;
    if (!FWindow)
        FWindow = std::make_unique<THintWindow>();
    std::string text = GetShortHint(control->Hint());
    TBackend* b = CurrentBackend();
    TSize screen = b ? b->ScreenSize() : TSize{1024, 768};
    TRect r = FWindow->CalcHintRect(screen.cx, text);
    TPoint p = PointerScreenPos();
    int x = std::max(0, std::min(p.X, screen.cx - r.Width()));
    int y = p.Y + CursorHeight;
    // On a 768 high screen with the pointer at 740, a hint 18 high would end at 778, so it goes
    // above, at 740 - 18 - 2 = 720.
    if (y + r.Height() > screen.cy)
        y = p.Y - r.Height() - 2;
    y = std::max(0, y);
    FWindow->ActivateHint(Bounds(x, y, r.Width(), r.Height()), text);
    Wait(FApplication->HintHidePause(), &THintController::TimedOut);
}

void THintController::HideHint()
{
    StopTimer(FTimer);
    FTimer = 0;
    if (FWindow)
        FWindow->Hide();
}

void THintController::TimedOut()
{
    HideHint();
    FSuppressed = true;
}
