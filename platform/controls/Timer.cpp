/*
 * Keeps at most one entry in the timer queue for each component, dropping it and starting a new
 * one whenever Enabled, Interval or the loading state changes.
 */
#include "Timer.h"

#include "platform/core/SysUtils.h"

#include <string>

TTimer::TTimer(TComponent* AOwner)
    : TComponent(AOwner)
{
    UpdateTimer();
}

TTimer::~TTimer()
{
    // The queued callback holds `this`, so it must not outlive the component.
    StopTimer(FId);
}

void TTimer::SetEnabled(bool value)
{
    if (value == FEnabled)
        return;
    FEnabled = value;
    UpdateTimer();
}

void TTimer::SetInterval(int value)
{
    if (value < 0)
        throw EInvalidOperation("TTimer '" + Name() + "': Interval " + std::to_string(value) + " is negative");
    if (value == FInterval)
        return;
    FInterval = value;
    UpdateTimer();
}

// While a form description is read, the timer starts once, when it is complete.
void TTimer::Loaded()
{
    TComponent::Loaded();
    UpdateTimer();
}

void TTimer::UpdateTimer()
{
    StopTimer(FId);
    FId = 0;
    if (FEnabled && FInterval > 0 && !ComponentState().Contains(csLoading))
        FId = StartTimer(FInterval, [this] { Timer(); });
}

void TTimer::Timer()
{
    // The handler may free this timer, so nothing may follow the call.
    if (OnTimer && !ComponentState().Contains(csDesigning))
        OnTimer(this);
}
