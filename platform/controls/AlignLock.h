// TAlignLock: holds a windowed control's alignment off while a block moves or sizes many of
// its children, and turns it back on at the block's end, which realigns once.
#pragma once

#include <exception>

class TWinControl;

class [[nodiscard]] TAlignLock {
public:
    // A null control holds nothing.
    explicit TAlignLock(TWinControl* control);
    // Realigns, and an error of realigning reaches the caller; when the block ends by an
    // exception, alignment comes back on but the realignment's own error is dropped, so the
    // first error is the one reported.
    ~TAlignLock() noexcept(false);
    TAlignLock(const TAlignLock&) = delete;
    TAlignLock& operator=(const TAlignLock&) = delete;

    // Turns alignment back on now; the end of the block then does nothing.
    void Release();

private:
    TWinControl* FControl;
    int FUncaught;
};
