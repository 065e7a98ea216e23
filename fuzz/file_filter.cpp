// Fuzzes the file dialogs' filter strings and name patterns, which come from descriptions and
// from what users type: the first line is a filter string, the rest a file name. Nothing may
// crash, and the matching keeps its plain promises.
#include "platform/forms/FileFilter.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t cut = input.find('\n');
    const std::string_view filter = input.substr(0, cut);
    const std::string_view name = cut == std::string_view::npos ? std::string_view() : input.substr(cut + 1);

    for (const TFileFilterItem& item : ParseFileFilter(filter))
        for (const std::string& mask : item.Masks) {
            if (mask.empty() || mask.find(';') != std::string::npos || mask.front() == ' ' || mask.back() == ' ')
                __builtin_trap();
            (void)MatchesFileMask(name, mask);
        }
    if (!MatchesFileMask(name, "*"))
        __builtin_trap();
    if (!HasFileMaskChars(name)) {
        // A name without wildcards matches itself, also after any run of characters.
        if (!MatchesFileMask(name, name) || !MatchesFileMask(std::string("x") + std::string(name), "*" + std::string(name)))
            __builtin_trap();
    }
    const std::string withExt = WithDefaultExt(std::string(name), "txt");
    if (withExt.compare(0, name.size(), name) != 0)
        __builtin_trap();
    return 0;
}
