/*
 * Keeps the shift state last reported and converts typed characters between text in the current
 * code page and the integer codes of the character messages. The character functions first look at
 * the code page: in a single-byte one a character is one byte, under UTF-8 a whole sequence is
 * decoded. IsAccel brings both the marked character and the typed key to code points before it
 * compares them.
 */
#include "Keyboard.h"

#include "Messages.h"
#include "platform/core/CaseMap.h"
#include "platform/core/CodePage.h"
#include "platform/graphics/Accelerator.h"

namespace {
TShiftState gShiftState;
}

TShiftState KeyboardShiftState() { return gShiftState; }
void SetKeyboardShiftState(TShiftState state) { gShiftState = state; }

TShiftState KeyDataToShiftState(std::intptr_t keyData)
{
    TShiftState s;
    if (gShiftState.Contains(ssShift))
        s.Include(ssShift);
    if (gShiftState.Contains(ssCtrl))
        s.Include(ssCtrl);
    // Alt comes from the message itself, not from the stored state; mouse buttons in the stored
    // state are left out.
    if (keyData & KF_ALTDOWN_BIT)
        s.Include(ssAlt);
    return s;
}

std::intptr_t CharCode(std::string_view ch)
{
    if (ch.empty())
        return -1;
    // An ASCII first byte needs no decoding even under UTF-8, but "ab" still gives -1 because its
    // size is 2.
    if (CodePage() != cpUtf8 || (unsigned char)ch[0] < 0x80)
        return ch.size() == 1 ? std::intptr_t((unsigned char)ch[0]) : -1;
    const auto [cp, length] = Utf8SequenceAt(ch, 0);
    // The sequence must fill the text: the bytes C3 A9 give 233, while the same bytes with another
    // character behind them give -1.
    return length != 0 && length == ch.size() ? std::intptr_t(cp) : -1;
}

std::string CharCodeText(std::intptr_t code)
{
    if (code <= 0)
        return {};
    if (CodePage() != cpUtf8)
        return code <= 0xFF ? std::string(1, char(code)) : std::string();
    // Surrogates and values above 0x10FFFF are no characters, so they must not reach the encoder.
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return {};
    std::string text;
    AppendUtf8(text, char32_t(code));
    return text;
}

bool IsWholeText(std::string_view text)
{
    if (CodePage() != cpUtf8)
        return true;
    for (std::size_t i = 0; i < text.size();) {
        if ((unsigned char)text[i] < 0x80) {
            ++i;
            continue;
        }
        const std::size_t length = Utf8SequenceAt(text, i).second;
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

// The accelerator is the whole character after '&'; a key is a byte of a single-byte code page,
// or under UTF-8 a code point. Case is ignored in every script the code pages hold.
bool IsAccel(int key, std::string_view text)
{
    const TPrefixedText p = ParsePrefixedText(text);
    if (p.UnderlineIndex < 0)
        return false;
    // DecodeChar reads from this byte offset in p.Text, the parsed text, not in the text passed
    // in.
    std::size_t at = std::size_t(p.UnderlineIndex);
    const char32_t accel = DecodeChar(p.Text, at);
    char32_t typed = char32_t(key);
    // The key is a byte of the code page here, so it is decoded as such to be comparable with the
    // accelerator's code point.
    if (CodePage() != cpUtf8) {
        const char byte[1] = {char(key & 0xFF)};
        std::size_t i = 0;
        typed = DecodeChar(std::string_view(byte, 1), i);
    }
    return LowerCodePoint(accel) == LowerCodePoint(typed);
}
