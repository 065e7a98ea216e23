#include "Keyboard.h"

#include "Messages.h"
#include "platform/graphics/Accelerator.h"

#include <cctype>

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

// Lower case in Windows-1252: ASCII, the accented capitals 0xC0-0xDE (but the multiplication
// sign), and the four capitals of the 0x80 row.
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

bool IsAccel(int key, std::string_view text)
{
    auto accel = AcceleratorChar(text);
    if (!accel)
        return false;
    return LowerCp1252((unsigned char)*accel) == LowerCp1252(key & 0xFF);
}
