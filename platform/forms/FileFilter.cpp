/*
 * Turns a filter string into descriptions with their masks, matches file names against masks and
 * completes names with a default extension. Splitting and trimming work on views into the caller's
 * text, and the results are copied into strings before they are returned. Matching folds name and
 * mask to lower case, then compares bytes, moving by whole UTF-8 characters where a wildcard
 * consumes part of the name.
 */
#include "FileFilter.h"

#include "platform/core/CaseMap.h"
#include "platform/core/CodePage.h"

#include <filesystem>

namespace {

std::string_view Trimmed(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// Empty parts are kept, so "a||b" gives three and an empty string gives one; ParseFileFilter needs
// this to keep descriptions and masks paired. The views must not outlive the text behind s.
std::vector<std::string_view> Split(std::string_view s, char sep)
{
    std::vector<std::string_view> parts;
    for (;;) {
        std::size_t at = s.find(sep);
        parts.push_back(s.substr(0, at));
        if (at == std::string_view::npos)
            return parts;
        s.remove_prefix(at + 1);
    }
}

// Each character in its lower case ("\xc3\x89" becomes "\xc3\xa9"); broken UTF-8 stays byte by byte.
std::string Folded(std::string_view s)
{
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        auto b = static_cast<unsigned char>(s[i]);
        if (b < 0x80) {
            out += b >= 'A' && b <= 'Z' ? char(b - 'A' + 'a') : char(b);
            ++i;
            continue;
        }
        auto [cp, length] = Utf8SequenceAt(s, i);
        // A zero length must still advance i by one, or the loop would never end.
        if (length == 0) {
            out += char(b);
            ++i;
            continue;
        }
        AppendUtf8(out, LowerCodePoint(cp));
        i += length;
    }
    return out;
}

// Bytes of the UTF-8 character starting at s[i] (1 for a stray byte).
std::size_t CharLength(std::string_view s, std::size_t i)
{
    auto b = static_cast<unsigned char>(s[i]);
    // The lead byte sets the length, so 0xC3 means 2. A missing continuation byte reduces it to 1,
    // which keeps callers from stepping past the end.
    std::size_t n = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
    for (std::size_t k = 1; k < n; ++k)
        if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
            return 1;
    return n;
}

}

std::vector<std::string> SplitFileMasks(std::string_view masks)
{
    std::vector<std::string> out;
    for (std::string_view m : Split(masks, ';'))
        if (std::string_view t = Trimmed(m); !t.empty())
            out.emplace_back(t);
    return out;
}

std::vector<TFileFilterItem> ParseFileFilter(std::string_view filter)
{
    std::vector<TFileFilterItem> items;
    if (Trimmed(filter).empty())
        return items;
    std::vector<std::string_view> parts = Split(filter, '|');
    // "Text|*.txt;*.md|All" splits into three parts: i = 0 makes one item with two masks, and the
    // loop stops at i = 2.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2)
        items.push_back({std::string(parts[i]), SplitFileMasks(parts[i + 1])});
    return items;
}

// Greedy matching with one point to come back to: the last '*' seen and the name position it
// stood for, so the work stays linear in practice and never recurses.
bool MatchesFileMask(std::string_view rawName, std::string_view rawMask)
{
    if (rawMask == "*.*")
        return true;
    // Folding may change the byte count, so n and m index the folded copies, not the arguments.
    const std::string name = Folded(rawName), mask = Folded(rawMask);
    std::size_t n = 0, m = 0;
    std::size_t starMask = std::string_view::npos, starName = 0;
    while (n < name.size()) {
        if (m < mask.size() && mask[m] == '*') {
            // The star first stands for nothing; the mismatch branch below lengthens it when
            // needed.
            starMask = m++;
            starName = n;
        } else if (m < mask.size() && mask[m] == '?') {
            ++m;
            n += CharLength(name, n);
        } else if (m < mask.size() && mask[m] == name[n]) {
            ++m;
            ++n;
        } else if (starMask != std::string_view::npos) {
            // Gives the last star one more character and retries the mask after it. For "*.txt" on
            // "a.b.txt", the dot at 1 matches but 'b' fails against 't', so the star grows until
            // it covers "a.b" and the rest fits.
            m = starMask + 1;
            starName += CharLength(name, starName);
            n = starName;
        } else {
            return false;
        }
    }
    // The name is used up, and leftover stars can match nothing: "a*" accepts "a", but "a?" does
    // not.
    while (m < mask.size() && mask[m] == '*')
        ++m;
    return m == mask.size();
}

bool MatchesFileMasks(std::string_view name, const std::vector<std::string>& masks)
{
    if (masks.empty())
        return true;
    for (const std::string& m : masks)
        if (MatchesFileMask(name, m))
            return true;
    return false;
}

bool HasFileMaskChars(std::string_view text) { return text.find_first_of("*?") != std::string_view::npos; }

std::string WithDefaultExt(const std::string& name, std::string_view ext)
{
    while (!ext.empty() && ext.front() == '.')
        ext.remove_prefix(1);
    if (ext.empty() || name.empty() || name.back() == '/')
        return name;
    // Only the last path part is asked, so the dot in "a.b/notes" does not count and the name
    // still gets the extension.
    if (std::filesystem::path(name).filename().has_extension())
        return name;
    return name + "." + std::string(ext);
}
