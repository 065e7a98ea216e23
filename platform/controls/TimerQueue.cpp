#include "TimerQueue.h"

#include "Backend.h"
#include "IdleProcessing.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

struct TTimerEntry {
    TTimerId Id;
    int Interval;
    std::int64_t Due;
    bool Running; // its callback is on the stack
    // Shared, so that the callback lives on while it stops (and frees) its own timer.
    std::shared_ptr<std::function<void()>> OnTimer;
};

struct TTimers {
    std::vector<TTimerEntry> Entries; // in the order started
    TTimerId LastId = 0;
};

TTimers& Timers()
{
    static TTimers timers;
    return timers;
}

TTimerEntry* Find(TTimerId id)
{
    auto& e = Timers().Entries;
    auto it = std::find_if(e.begin(), e.end(), [id](const TTimerEntry& t) { return t.Id == id; });
    return it == e.end() ? nullptr : &*it;
}

// The earliest due entry that may fire, at `now` or before (any time when `now` is empty).
TTimerEntry* Earliest(std::optional<std::int64_t> now)
{
    TTimerEntry* best = nullptr;
    for (TTimerEntry& t : Timers().Entries)
        if (!t.Running && (!now || t.Due <= *now) && (!best || t.Due < best->Due))
            best = &t;
    return best;
}

}

std::int64_t TimerClock()
{
    if (TBackend* b = CurrentBackend())
        return b->TickCount();
    return SteadyMilliseconds();
}

TTimerId StartTimer(int intervalMs, std::function<void()> onTimer)
{
    TTimers& timers = Timers();
    int interval = std::max(1, intervalMs);
    TTimerId id = ++timers.LastId;
    timers.Entries.push_back({id, interval, TimerClock() + interval, false, std::make_shared<std::function<void()>>(std::move(onTimer))});
    return id;
}

void StopTimer(TTimerId id)
{
    auto& e = Timers().Entries;
    e.erase(std::remove_if(e.begin(), e.end(), [id](const TTimerEntry& t) { return t.Id == id; }), e.end());
}

bool TimerRunning(TTimerId id)
{
    return id != 0 && Find(id) != nullptr;
}

std::optional<std::int64_t> NextTimerDue()
{
    if (TTimerEntry* t = Earliest(std::nullopt))
        return t->Due;
    return std::nullopt;
}

int TimerWait(std::int64_t now, int limitMs)
{
    std::optional<std::int64_t> due = NextTimerDue();
    if (!due)
        return limitMs < 0 ? -1 : limitMs;
    std::int64_t wait = std::max<std::int64_t>(0, *due - now);
    if (limitMs >= 0)
        wait = std::min<std::int64_t>(wait, limitMs);
    return int(std::min<std::int64_t>(wait, 1 << 30));
}

// Each round picks the earliest due timer afresh, since a callback may stop, start or change
// any timer. A fired timer is due again after `now`, so every timer fires once at most.
int FireDueTimers(std::int64_t now)
{
    int fired = 0;
    while (TTimerEntry* t = Earliest(now)) {
        TTimerId id = t->Id;
        t->Due = now + t->Interval;
        t->Running = true;
        std::shared_ptr<std::function<void()>> onTimer = t->OnTimer;
        ++fired;
        struct TDone {
            TTimerId Id;
            ~TDone()
            {
                if (TTimerEntry* e = Find(Id))
                    e->Running = false;
            }
        } done{id};
        GuardedDispatch(*onTimer);
    }
    return fired;
}
