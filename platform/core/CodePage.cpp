// The Windows-1252 table, its case folding, and UTF-8 decoding and encoding against it.
#include "CodePage.h"

#include <array>
#include <cctype>
#include <utility>

namespace {

// 0x80..0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98
};

// Every code point of the code page is below 0x10000 (the highest is U+2122).
void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

}

char32_t Cp1252ToUnicode(unsigned char c)
{
    if (c >= 0x80 && c <= 0x9F)
        return kHigh[c - 0x80];
    return c;
}

// The C1 controls that the code page gives a sign (U+0080 is 0x80's place, the euro's) have
// no byte; the five unassigned bytes keep their own value both ways.
std::optional<unsigned char> UnicodeToCp1252(char32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return (unsigned char)cp;
    for (unsigned b = 0x80; b <= 0x9F; ++b)
        if (kHigh[b - 0x80] == cp)
            return (unsigned char)b;
    return std::nullopt;
}

// ASCII, the accented capitals 0xC0-0xDE (but the multiplication sign), and the four
// capitals of the 0x80 row.
int LowerCp1252(int c)
{
    if (c < 0x80)
        return std::tolower(c);
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return c + 0x20;
    switch (c) {
    case 0x8A: // S with caron
    case 0x8C: // OE
    case 0x8E: // Z with caron
        return c + 0x10;
    case 0x9F: // Y with diaeresis
        return 0xFF;
    default:
        return c;
    }
}

// The German sharp s and the micro sign have no capital in the code page and stay.
int UpperCp1252(int c)
{
    if (c < 0x80)
        return std::toupper(c);
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
        return c - 0x20;
    switch (c) {
    case 0x9A:
    case 0x9C:
    case 0x9E:
        return c - 0x10;
    case 0xFF:
        return 0x9F;
    default:
        return c;
    }
}

std::string Utf8ToCp1252(std::string_view utf8, char missing)
{
    std::string out;
    auto miss = [&] {
        if (missing)
            out += missing;
    };
    std::size_t i = 0;
    while (i < utf8.size()) {
        unsigned char lead = (unsigned char)utf8[i];
        int extra = lead < 0x80 ? 0 : (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : (lead & 0xF8) == 0xF0 ? 3 : -1;
        if (extra < 0) {
            ++i; // a stray continuation byte or an invalid lead
            miss();
            continue;
        }
        char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
        std::size_t j = i + 1;
        bool ok = true;
        for (int k = 0; k < extra; ++k, ++j) {
            if (j >= utf8.size() || ((unsigned char)utf8[j] & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | ((unsigned char)utf8[j] & 0x3F);
        }
        i = j; // after the sequence, or at the byte that broke it
        // Overlong forms are malformed too.
        static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        std::optional<unsigned char> b;
        if (ok && cp >= kMin[extra])
            b = UnicodeToCp1252(cp);
        if (b)
            out += char(*b);
        else
            miss();
    }
    return out;
}

std::string Cp1252ToUtf8(std::string_view text)
{
    std::string out;
    for (char c : text)
        AppendUtf8(out, Cp1252ToUnicode((unsigned char)c));
    return out;
}

namespace {

// The code point and length of a well-formed sequence of two to four bytes at `text[i]`: no
// overlong form, no surrogate, nothing above U+10FFFF. Length 0 when there is none.
std::pair<char32_t, std::size_t> Utf8Sequence(std::string_view text, std::size_t i)
{
    const unsigned char lead = (unsigned char)text[i];
    const std::size_t length = (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
    if (length == 0 || i + length > text.size())
        return {0, 0};
    char32_t cp = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const unsigned char c = (unsigned char)text[i + k];
        if ((c & 0xC0) != 0x80)
            return {0, 0};
        cp = (cp << 6) | (c & 0x3F);
    }
    static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMin[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return {0, 0};
    return {cp, length};
}

}

char CodePointToCp1252(char32_t cp)
{
    const auto b = UnicodeToCp1252(cp);
    return b ? char(*b) : '?';
}

std::string Utf8OrCp1252ToCp1252(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto [cp, length] = (unsigned char)text[i] < 0x80 ? std::pair<char32_t, std::size_t>{0, 0} : Utf8Sequence(text, i);
        if (length == 0) {
            out += text[i++];
            continue;
        }
        out += CodePointToCp1252(cp);
        i += length;
    }
    return out;
}
