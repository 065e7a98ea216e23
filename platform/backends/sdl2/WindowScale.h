// The whole-number factor by which the desktop back-end enlarges its windows on a high-density
// screen, and the mapping between the program's pixels and the screen's. The program draws and
// reads coordinates in its own pixels; each of them is factor x factor screen pixels.
#pragma once

#include "platform/core/SysUtils.h"

#include <optional>
#include <string>

constexpr int MaxWindowScale = 3;

// A WY_SCALE value that is no scale.
class EScaleSetting : public Exception {
public:
    using Exception::Exception;
};

// WY_SCALE's value: 1, 2 or 3; nothing when the variable is not set or empty. Raises EScaleSetting,
// naming the variable and the value, for anything else.
std::optional<int> ScaleFromSetting(const char* value);

// The factor for a screen of that density (dots per inch) and size in screen pixels: a
// factor per 96 dpi, rounded to the nearest whole number from 1.75 up, and no larger than
// leaves the screen 800 x 600 of the program's pixels.
int ScaleForScreen(float dpi, int screenWidth, int screenHeight);

// Screen pixels to the program's: the program's pixel that covers the screen pixel, also to
// the left of or above the window (negative).
inline int ToProgramPixels(int screen, int scale)
{
    return screen >= 0 ? screen / scale : -((-screen + scale - 1) / scale);
}
// A length in screen pixels as the program's pixels that cover it.
inline int ToProgramLength(int screen, int scale)
{
    return (screen + scale - 1) / scale;
}
