// UTF-8 decoding and encoding against the Windows-1252 table of the core.
#include "TextCodec.h"

#include "platform/core/CodePage.h"

#include <optional>

namespace {

// Bytes outside 0x80 to 0x9F equal their code point, so just that range goes through the table:
// U+20AC is found at 0x80.
std::optional<unsigned char> ToCp1252(char32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return (unsigned char)cp;
    for (unsigned b = 0x80; b <= 0x9F; ++b)
        if (Cp1252ToUnicode((unsigned char)b) == cp)
            return (unsigned char)b;
    return std::nullopt;
}

// Writes three bytes at most, so cp must be below 0x10000, as the characters of Windows-1252 are.
// U+20AC becomes E2 82 AC.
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

std::string Utf8ToCp1252(std::string_view utf8)
{
    std::string out;
    std::size_t i = 0;
    while (i < utf8.size()) {
        unsigned char lead = (unsigned char)utf8[i];
        int extra = lead < 0x80 ? 0 : (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : (lead & 0xF8) == 0xF0 ? 3 : -1;
        if (extra < 0) {
            ++i; // a stray continuation byte or an invalid lead
            continue;
        }
        // Keeps the payload bits of the lead: the mask is 0x1F, 0x0F or 0x07 for one, two or three
        // continuation bytes.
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
        // A byte that broke a sequence is read again as a lead, so C3 41 loses the C3 and keeps
        // the A.
        i = j; // after the sequence, or at the byte that broke it
        // Overlong forms are malformed too.
        static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        // C0 80 decodes to 0, below the 0x80 where two-byte forms start, and is dropped.
        if (!ok || cp < kMin[extra])
            continue;
        if (auto b = ToCp1252(cp))
            out += char(*b);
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
