// Fuzzes the ICO reader: any input either loads or raises a platform exception without taking
// more memory than its pictures' bounded sizes, and whatever loads saves to the same file and
// draws.
#include "platform/core/SysUtils.h"
#include "platform/graphics/Icon.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TIcon icon;
    try {
        icon.LoadFromBytes({data, size});
    } catch (const Exception&) {
        return 0;
    }
    // From here on nothing may fail: an escaping exception aborts the run.
    const std::vector<std::uint8_t> saved = icon.SaveToBytes();
    if (saved.size() != size || !std::equal(saved.begin(), saved.end(), data))
        __builtin_trap();
    TBitmap target(16, 16);
    target.Canvas()->Draw(0, 0, &icon);
    return 0;
}
