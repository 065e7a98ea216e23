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

// The character after the first single '&', if any.
std::optional<char> AcceleratorChar(std::string_view caption);
