#include "Backend.h"

namespace {
std::unique_ptr<TBackend>& Slot()
{
    static std::unique_ptr<TBackend> backend;
    return backend;
}
}

TBackend* CurrentBackend() { return Slot().get(); }

void SetBackend(std::unique_ptr<TBackend> backend) { Slot() = std::move(backend); }
