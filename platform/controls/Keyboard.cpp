#include "Keyboard.h"

#include "Messages.h"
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
    if (keyData & KF_ALTDOWN_BIT)
        s.Include(ssAlt);
    return s;
}

// The accelerator is the whole character after '&'; a key is a byte of a single-byte code page,
// or under UTF-8 a code point. Case is ignored in every script the code pages hold.
bool IsAccel(int key, std::string_view text)
{
    const TPrefixedText p = ParsePrefixedText(text);
    if (p.UnderlineIndex < 0)
        return false;
    std::size_t at = std::size_t(p.UnderlineIndex);
    const char32_t accel = DecodeChar(p.Text, at);
    char32_t typed = char32_t(key);
    if (CodePage() != cpUtf8) {
        const char byte[1] = {char(key & 0xFF)};
        std::size_t i = 0;
        typed = DecodeChar(std::string_view(byte, 1), i);
    }
    return LowerCodePoint(accel) == LowerCodePoint(typed);
}
