// The choice of back-end for a program: WY_BACKEND names one (sdl2 or headless, in any case);
// unset or empty, it is the SDL2 desktop, which needs a display.
#pragma once

#include "platform/controls/Backend.h"
#include "platform/core/SysUtils.h"

#include <memory>

// A WY_BACKEND value that names no back-end, or a WY_SCALE that is no scale. A program that
// cannot start ends with code 2.
class EBackendName : public Exception {
public:
    using Exception::Exception;
};

// The desktop does not open: there is no display (or the program was built without SDL2).
// A program that cannot start ends with code 1.
class ENoDisplay : public Exception {
public:
    using Exception::Exception;
};

// Raises EBackendName or ENoDisplay, each with a message of one line that says what to do.
std::unique_ptr<TBackend> CreateDefaultBackend();
