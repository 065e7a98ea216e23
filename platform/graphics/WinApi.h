// The few Windows-style drawing functions the pack calls, working on a canvas's device context.
#pragma once

#include "Canvas.h"
#include "platform/core/Types.h"

#include <string_view>

// TCanvas::DrawText on the device context's canvas: `text` is Windows-1252, `length` bytes
// (-1 means up to the first zero byte); the DT_ flags are TextLayout's. Returns the height of
// the drawn text. Bad arguments raise EInvalidOperation.
int DrawTextA(HDC dc, const char* text, int length, TRect* rect, unsigned format);

constexpr int BITSPIXEL = 12;
constexpr int PLANES = 14;
constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;

// BITSPIXEL: the colour depth of the surface behind the context. Raises EInvalidOperation
// through the canvas when it has no surface.
int GetDeviceCaps(HDC dc, int index);
