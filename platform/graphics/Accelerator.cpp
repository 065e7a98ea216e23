/*
 * Strips '&' prefixes in one left-to-right pass, noting the byte offset where the first marked
 * character lands; the accelerator lookups cut that character out of the stripped text and then
 * fold its case.
 */
#include "Accelerator.h"

#include "platform/core/CaseMap.h"
#include "platform/core/CodePage.h"

TPrefixedText ParsePrefixedText(std::string_view caption)
{
    TPrefixedText out;
    out.Text.reserve(caption.size());
    for (std::size_t i = 0; i < caption.size(); ++i) {
        char c = caption[i];
        if (c != '&') {
            out.Text += c;
            continue;
        }
        if (i + 1 >= caption.size()) {
            out.Text += c; // a final '&' has nothing to underline: it is shown as it is measured
            break;
        }
        ++i;
        // Later marks are dropped without moving the index: "A&&B&C&D" gives "A&BCD" with index 3.
        if (caption[i] != '&' && out.UnderlineIndex < 0)
            out.UnderlineIndex = int(out.Text.size());
        out.Text += caption[i];
    }
    return out;
}

std::optional<std::string> AcceleratorText(std::string_view caption)
{
    TPrefixedText p = ParsePrefixedText(caption);
    if (p.UnderlineIndex < 0)
        return std::nullopt;
    const std::size_t at = std::size_t(p.UnderlineIndex);
    return p.Text.substr(at, NextCharIndex(p.Text, at) - at);
}

std::optional<std::string> AcceleratorKey(std::string_view caption)
{
    auto text = AcceleratorText(caption);
    if (!text)
        return text;
    std::size_t i = 0;
    const char32_t cp = DecodeChar(*text, i);
    // A character that decodes to U+FFFD, or whose lower case cannot be encoded, keeps its
    // original bytes as the key.
    if (auto lower = EncodeChar(LowerCodePoint(cp)); lower && cp != 0xFFFD)
        return lower;
    return text;
}
