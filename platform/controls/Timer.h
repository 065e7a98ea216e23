// TTimer: a component that calls OnTimer every Interval milliseconds while Enabled, from the
// message loop on the GUI thread.
#pragma once

#include "Component.h"
#include "TimerQueue.h"
#include "platform/core/Events.h"

class TTimer : public TComponent {
public:
    explicit TTimer(TComponent* AOwner);
    ~TTimer() override;

    std::string ClassName() const override { return "TTimer"; }

    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool value);
    // In milliseconds; 0 stops the timer (it keeps its Enabled). A negative value raises
    // EInvalidOperation. A change starts the count again.
    int Interval() const { return FInterval; }
    void SetInterval(int value);

    // May free the timer, disable it or change its interval.
    TNotifyEvent OnTimer;

    void Loaded() override;

protected:
    // Calls OnTimer; not at design time.
    virtual void Timer();

private:
    void UpdateTimer();

    bool FEnabled = true;
    int FInterval = 1000;
    TTimerId FId = 0;
};
