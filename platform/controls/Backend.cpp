#include "Backend.h"

#include <chrono>

namespace {
std::unique_ptr<TBackend>& Slot()
{
    static std::unique_ptr<TBackend> backend;
    return backend;
}
}

TBackend* CurrentBackend() { return Slot().get(); }

void SetBackend(std::unique_ptr<TBackend> backend) { Slot() = std::move(backend); }

std::int64_t SteadyMilliseconds()
{
    using namespace std::chrono;
    static const steady_clock::time_point start = steady_clock::now();
    return duration_cast<milliseconds>(steady_clock::now() - start).count();
}
