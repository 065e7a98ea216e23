// Shift states, mouse buttons, the keyboard state and the accelerator helpers.
#pragma once

#include "platform/core/Set.h"

#include <cstdint>
#include <string_view>

enum TShiftStateFlag : std::uint8_t { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = TSet<TShiftStateFlag>;

enum TMouseButton : std::uint8_t { mbLeft, mbRight, mbMiddle };

// The modifier keys and mouse buttons held right now, as the back-end last reported them.
TShiftState KeyboardShiftState();
void SetKeyboardShiftState(TShiftState state);

// Shift state for a key message: Shift and Ctrl as held now, Alt from bit 29 of the key data.
TShiftState KeyDataToShiftState(std::intptr_t keyData);

// True when `text` has `key` as its accelerator: the character after a single '&'
// ("&&" is a literal '&'), compared without regard to case.
bool IsAccel(int key, std::string_view text);
