/*
 * Holds the last reported shift state, derives the state for key messages from it and matches keys
 * against accelerators.
 */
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
    // Alt comes from the message itself, not from gShiftState; held mouse buttons are left out of
    // the result.
    if (keyData & KF_ALTDOWN_BIT)
        s.Include(ssAlt);
    return s;
}

bool IsAccel(int key, std::string_view text)
{
    auto accel = AcceleratorChar(text);
    if (!accel)
        return false;
    // The cast keeps characters above 127 from turning negative.
    return LowerCp1252((unsigned char)*accel) == LowerCp1252(key & 0xFF);
}
