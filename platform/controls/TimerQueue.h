// The timers of the process: callbacks due at times of the back-end's clock, fired in order
// from the message loop. The back-end keeps the clock (real time, or a test's virtual one)
// and asks here how long it may wait and what is due.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

using TTimerId = std::uint64_t; // 0: no timer

// The back-end's clock in milliseconds (a steady clock while there is no back-end).
std::int64_t TimerClock();

// Starts a timer that calls `onTimer` every `intervalMs` (at least 1) from now on, until
// stopped. Any timer may be stopped or started from inside a callback, its own included.
TTimerId StartTimer(int intervalMs, std::function<void()> onTimer);
void StopTimer(TTimerId id);
bool TimerRunning(TTimerId id);

// When the earliest timer is due; nothing when no timer could fire. A timer whose callback
// is running (a handler that runs a modal loop) does not count until it returns.
std::optional<std::int64_t> NextTimerDue();
// Milliseconds from `now` until the next timer is due, clamped to [0, limitMs]; limitMs
// (negative: no limit, then -1) when none is.
int TimerWait(std::int64_t now, int limitMs);

// Fires every timer due at `now`, the earliest first (in the order they were started when due
// together), each once; each is due again `interval` after `now`, so a late loop catches up
// without a burst. An exception from a callback goes to the event exception handler (see
// GuardedDispatch); the timer keeps running. Returns how many fired.
int FireDueTimers(std::int64_t now);
