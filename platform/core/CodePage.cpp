// The Windows-1252 table and its case folding.
#include "CodePage.h"

#include <array>
#include <cctype>

char32_t Cp1252ToUnicode(unsigned char c)
{
    // 0x80..0x9F; the rest of the code page equals Latin-1.
    static constexpr std::array<char16_t, 32> kHigh = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88
        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98
    };
    if (c >= 0x80 && c <= 0x9F)
        return kHigh[c - 0x80];
    return c;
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
