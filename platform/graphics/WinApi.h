// The few Windows-style drawing functions the pack calls, working on a canvas's device context.
#pragma once

#include "Canvas.h"
#include "platform/core/Types.h"

#include <string_view>

constexpr unsigned DT_TOP = 0x0;
constexpr unsigned DT_LEFT = 0x0;
constexpr unsigned DT_CENTER = 0x1;
constexpr unsigned DT_RIGHT = 0x2;
constexpr unsigned DT_VCENTER = 0x4;
constexpr unsigned DT_BOTTOM = 0x8;
constexpr unsigned DT_WORDBREAK = 0x10;
constexpr unsigned DT_SINGLELINE = 0x20;
constexpr unsigned DT_EXPANDTABS = 0x40;
constexpr unsigned DT_NOCLIP = 0x100;
constexpr unsigned DT_CALCRECT = 0x400;
constexpr unsigned DT_NOPREFIX = 0x800;

// Draws `text` (Windows-1252, `length` bytes; -1 means up to the first zero byte) into `rect`
// with the device context's font and font colour; a single '&' underlines the next character
// (its advance cell but the last column), '&&' draws one '&' and a final '&' is drawn as it is,
// unless DT_NOPREFIX. DT_EXPANDTABS sets tab stops every eight average character widths. With
// DT_CALCRECT nothing is drawn and `rect` receives the size needed. Returns the height of the
// drawn text.
int DrawTextA(HDC dc, const char* text, int length, TRect* rect, unsigned format);

constexpr int BITSPIXEL = 12;
constexpr int PLANES = 14;
constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;

// BITSPIXEL: the colour depth of the surface behind the context. Raises EInvalidOperation
// through the canvas when it has no surface.
int GetDeviceCaps(HDC dc, int index);
