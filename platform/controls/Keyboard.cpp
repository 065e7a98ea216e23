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

bool IsAccel(int key, std::string_view text)
{
    auto accel = AcceleratorChar(text);
    if (!accel)
        return false;
    auto lower = [](int c) { return c < 0x80 ? std::tolower(c) : c; };
    return lower((unsigned char)*accel) == lower(key & 0xFF);
}
