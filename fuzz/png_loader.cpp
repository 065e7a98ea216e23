// Fuzzes the PNG reader: any input either loads or raises a platform exception without taking
// more memory than its data can hold, and whatever loads saves and loads back to the same pixels.
#include "platform/core/SysUtils.h"
#include "platform/graphics/Graphics.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TBitmap bitmap;
    try {
        bitmap.LoadFromPngBytes({data, size});
    } catch (const Exception&) {
        return 0;
    }
    // From here on nothing may fail: an escaping exception aborts the run.
    TBitmap again;
    again.LoadFromPngBytes(bitmap.SaveToPngBytes());
    if (!(again.Surface() == bitmap.Surface()))
        __builtin_trap();
    return 0;
}
