// TAlignLock: alignment off for a block, back on at its end, also when it ends by an exception.
#include "AlignLock.h"

#include "WinControl.h"

#include <utility>

TAlignLock::TAlignLock(TWinControl* control)
    : FControl(control)
    , FUncaught(std::uncaught_exceptions())
{
    if (FControl)
        FControl->DisableAlign();
}

TAlignLock::~TAlignLock() noexcept(false)
{
    if (!FControl)
        return;
    if (std::uncaught_exceptions() == FUncaught) {
        Release();
        return;
    }
    try {
        Release();
    } catch (...) {
        // Unwinding already: that error is the one to report.
    }
}

void TAlignLock::Release()
{
    if (TWinControl* control = std::exchange(FControl, nullptr))
        control->EnableAlign();
}
