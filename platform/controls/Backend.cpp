/*
 * Keeps the program's one back-end together with the cursor last sent to it, so that
 * ShowPointerCursor passes on changes alone.
 */
#include "Backend.h"

#include <chrono>
#include <optional>

namespace {
struct TBackendSlot {
    std::unique_ptr<TBackend> Backend;
    // The cursor last shown on it; none yet on a new back-end.
    std::optional<TCursor> Shown;
};

TBackendSlot& Slot()
{
    static TBackendSlot slot;
    return slot;
}
}

TBackend* CurrentBackend() { return Slot().Backend.get(); }

void SetBackend(std::unique_ptr<TBackend> backend)
{
    Slot().Backend = std::move(backend);
    // A new back-end has been told no cursor, so the next one must get through even if it is the
    // same as before.
    Slot().Shown.reset();
}

void ShowPointerCursor(TCursor cursor)
{
    TBackendSlot& s = Slot();
    if (!s.Backend || s.Shown == cursor)
        return;
    s.Shown = cursor;
    s.Backend->SetCursor(cursor);
}

std::int64_t SteadyMilliseconds()
{
    using namespace std::chrono;
    static const steady_clock::time_point start = steady_clock::now();
    return duration_cast<milliseconds>(steady_clock::now() - start).count();
}
