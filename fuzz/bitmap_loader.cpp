// Fuzzes the BMP/DIB reader: any input either loads or raises a platform exception, and
// whatever loads saves, loads again and saves to the same bytes.
#include "platform/core/SysUtils.h"
#include "platform/graphics/Graphics.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TBitmap bitmap;
    try {
        bitmap.LoadFromBytes({data, size});
    } catch (const Exception&) {
        return 0;
    }
    // From here on nothing may fail: an escaping exception aborts the run.
    std::vector<std::uint8_t> saved = bitmap.SaveToBytes();
    TBitmap again;
    again.LoadFromBytes(saved);
    if (again.Width() != bitmap.Width() || again.Height() != bitmap.Height())
        __builtin_trap();
    // Direct colours survive exactly; palette pixels may snap once, then stay.
    bool direct = bitmap.Palette().empty();
    if (direct && !(again.Surface() == bitmap.Surface()))
        __builtin_trap();
    if (again.SaveToBytes() != saved)
        __builtin_trap();
    return 0;
}
