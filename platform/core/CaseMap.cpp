// Case mapping by the C library: the C.UTF-8 locale (glibc's own, in libc-bin) maps every
// Unicode letter. Single-byte code pages go through code points and a table per code page.
#include "CaseMap.h"

#include "CodePage.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <locale.h>
#include <map>
#include <wctype.h>

namespace {

// The process's one UTF-8 locale object for case mapping; null where the system has none
// (then only ASCII letters change case).
locale_t Utf8Locale()
{
    static const locale_t locale = [] {
        locale_t l = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(nullptr));
        return l ? l : newlocale(LC_CTYPE_MASK, "C.utf8", locale_t(nullptr));
    }();
    return locale;
}

// Lower and upper case of each byte of a single-byte code page.
struct TByteCases {
    std::array<unsigned char, 256> Lower{};
    std::array<unsigned char, 256> Upper{};
};

const TByteCases& ByteCases(int codePage)
{
    static std::map<int, TByteCases> tables;
    // Lists compare often, in one code page: the last table answers at once.
    static int lastCodePage = 0;
    static const TByteCases* last = nullptr;
    if (codePage == lastCodePage)
        return *last;
    auto [it, made] = tables.try_emplace(codePage);
    lastCodePage = codePage;
    last = &it->second;
    if (!made)
        return it->second;
    TByteCases& t = it->second;
    for (int b = 0; b < 256; ++b) {
        const char byte = char(b);
        std::size_t i = 0;
        const char32_t cp = DecodeChar(std::string_view(&byte, 1), i);
        auto map = [&](char32_t mapped) {
            const auto text = mapped == cp ? std::nullopt : EncodeChar(mapped);
            return text && text->size() == 1 ? (unsigned char)(*text)[0] : (unsigned char)b;
        };
        t.Lower[std::size_t(b)] = map(LowerCodePoint(cp));
        t.Upper[std::size_t(b)] = map(UpperCodePoint(cp));
    }
    return t;
}

std::string MapText(std::string_view text, bool upper)
{
    const int codePage = CodePage();
    std::string out;
    out.reserve(text.size());
    if (codePage != cpUtf8) {
        const TByteCases& t = ByteCases(codePage);
        for (char c : text)
            out += char((upper ? t.Upper : t.Lower)[(unsigned char)c]);
        return out;
    }
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        const char32_t cp = DecodeChar(text, i);
        const char32_t mapped = upper ? UpperCodePoint(cp) : LowerCodePoint(cp);
        if (mapped == cp || cp == 0xFFFD)
            out.append(text.substr(start, i - start));
        else
            AppendUtf8(out, mapped);
    }
    return out;
}

// The case-blind key of the character at `i` (moved past it): the lowered byte in a
// single-byte code page, the lowered code point under UTF-8 (a byte of broken UTF-8 above
// every code point).
std::uint32_t FoldedAt(std::string_view text, std::size_t& i, const TByteCases* bytes)
{
    const unsigned char c = (unsigned char)text[i];
    if (c < 0x80) {
        ++i;
        return std::uint32_t(std::tolower(c));
    }
    if (bytes) {
        ++i;
        return bytes->Lower[c];
    }
    const std::size_t start = i;
    const char32_t cp = DecodeChar(text, i);
    if (cp == 0xFFFD && i == start + 1)
        return 0x110000u + c;
    return std::uint32_t(LowerCodePoint(cp));
}

// Compares case-blind up to the end of `a`; `prefix` stops there with a match.
int Compare(std::string_view a, std::string_view b, bool prefix)
{
    const int codePage = CodePage();
    const TByteCases* bytes = codePage == cpUtf8 ? nullptr : &ByteCases(codePage);
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const std::uint32_t x = FoldedAt(a, i, bytes), y = FoldedAt(b, j, bytes);
        if (x != y)
            return x < y ? -1 : 1;
    }
    if (i < a.size())
        return 1;
    if (prefix || j == b.size())
        return 0;
    return -1;
}

}

char32_t LowerCodePoint(char32_t cp)
{
    if (cp < 0x80)
        return char32_t(std::tolower(int(cp)));
    const locale_t l = Utf8Locale();
    return l ? char32_t(towlower_l(wint_t(cp), l)) : cp;
}

char32_t UpperCodePoint(char32_t cp)
{
    if (cp < 0x80)
        return char32_t(std::toupper(int(cp)));
    const locale_t l = Utf8Locale();
    return l ? char32_t(towupper_l(wint_t(cp), l)) : cp;
}

std::string UpperCaseText(std::string_view text) { return MapText(text, true); }
std::string LowerCaseText(std::string_view text) { return MapText(text, false); }

int CompareTextNoCase(std::string_view a, std::string_view b) { return Compare(a, b, false); }

bool StartsTextNoCase(std::string_view prefix, std::string_view text) { return Compare(prefix, text, true) == 0; }
