// DrawTextA and GetDeviceCaps on a canvas's device context.
#include "WinApi.h"

#include "platform/core/SysUtils.h"

#include <string>

// The painter's call: checks its arguments, then the canvas lays the text out and draws it.
int DrawTextA(HDC dc, const char* text, int length, TRect* rect, unsigned format)
{
    if (!dc)
        throw EInvalidOperation("DrawTextA: the device context is null");
    if (!rect)
        throw EInvalidOperation("DrawTextA: the rectangle is null");
    if (length < -1)
        throw EInvalidOperation("DrawTextA: length " + std::to_string(length) + " is negative (only -1, up to the first zero byte, is allowed)");
    // Null text passes only with length 0, which leaves the view below empty; with -1 it raises
    // here, as there is nothing to scan.
    if (!text && length != 0)
        throw EInvalidOperation("DrawTextA: the text is null but its length is " + std::to_string(length));
    std::string_view s;
    // The view refers to the caller's bytes without copying them. An explicit length keeps zero
    // bytes as part of the text.
    if (text)
        s = length < 0 ? std::string_view(text) : std::string_view(text, std::size_t(length));
    return dc->DrawText(*rect, s, format);
}

// Only BITSPIXEL looks at the canvas; the other supported indexes give fixed answers, so they work
// without a surface. An unsupported index raises instead of returning a value.
int GetDeviceCaps(HDC dc, int index)
{
    if (!dc)
        throw EInvalidOperation("GetDeviceCaps: the device context is null");
    switch (index) {
    case BITSPIXEL: {
        TSurface* surface = dc->Handle()->Surface();
        if (!surface)
            throw EInvalidOperation("GetDeviceCaps: the canvas has no surface");
        return surface->BitsPerPixel();
    }
    case PLANES:
        return 1;
    case LOGPIXELSX:
    case LOGPIXELSY:
        return 96;
    default:
        throw EInvalidOperation("GetDeviceCaps: index " + std::to_string(index) + " is not supported");
    }
}
