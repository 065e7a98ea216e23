/*
 * Runs one idle pass over the window hosts and keeps the process-wide exception handler that
 * guarded dispatch reports to. A pass goes from hover messages through cursor and painting to
 * presenting, and ends with the accessibility changes.
 */
#include "IdleProcessing.h"

#include "Accessible.h"

#include "MouseState.h"
#include "WindowHost.h"

#include <vector>

namespace {

std::function<void(const std::exception&)>& ExceptionHandler()
{
    static std::function<void(const std::exception&)> handler;
    return handler;
}

// Each host that is still there once the earlier ones had their turn (a handler may free one).
template<typename F>
void ForEachHost(F f)
{
    // A local copy, so hosts may come and go during the loop; a host created meanwhile waits for
    // the next pass.
    std::vector<TWindowHost*> hosts = TWindowHost::All();
    for (TWindowHost* h : hosts)
        if (TWindowHost::IsLive(h))
            f(h);
}

}

void SetEventExceptionHandler(std::function<void(const std::exception&)> handler)
{
    ExceptionHandler() = std::move(handler);
}

void GuardedDispatch(const std::function<void()>& dispatch)
{
    // Called outside the try block, so an exception reaches the caller as it was thrown.
    if (!ExceptionHandler()) {
        dispatch();
        return;
    }
    try {
        dispatch();
    } catch (const std::exception& e) {
        ExceptionHandler()(e);
    }
}

void PaintAllPending()
{
    ForEachHost([](TWindowHost* h) { h->PaintPending(); });
}

void ProcessIdle()
{
    // Hover handlers may change the cursor or damage areas, so they run before both are dealt
    // with; presenting follows painting to show the result in the same pass.
    GuardedDispatch(UpdateMouseControl);
    UpdateCursor();
    PaintAllPending();
    ForEachHost([](TWindowHost* h) { h->Present(); });
    GuardedDispatch(ProcessAccessibleChanges);
}
