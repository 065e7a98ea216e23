// The one parser of '&' prefixes in captions: what is drawn, which character is underlined,
// and which character is the accelerator. Drawing and key matching both use it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct TPrefixedText {
    std::string Text;        // the caption without prefix characters ("&&" becomes "&", a final '&' stays)
    int UnderlineIndex = -1; // index in Text of the underlined character, or -1
};

TPrefixedText ParsePrefixedText(std::string_view caption);

// The whole character after the first single '&' (one to four bytes in UTF-8), if any.
std::optional<std::string> AcceleratorText(std::string_view caption);
// The same in lower case, for telling two accelerators apart in any script.
std::optional<std::string> AcceleratorKey(std::string_view caption);
