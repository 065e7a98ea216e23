// Shift states, mouse buttons, the keyboard state and the accelerator helpers.
#pragma once

#include "platform/core/Set.h"

#include <cstdint>
#include <string>
#include <string_view>

enum TShiftStateFlag : std::uint8_t { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = TSet<TShiftStateFlag>;

enum TMouseButton : std::uint8_t { mbLeft, mbRight, mbMiddle };

// The modifier keys and mouse buttons held right now, as the back-end last reported them.
TShiftState KeyboardShiftState();
void SetKeyboardShiftState(TShiftState state);

// Shift state for a key message: Shift and Ctrl as held now, Alt from bit 29 of the key data.
TShiftState KeyDataToShiftState(std::intptr_t keyData);

// A typed character as the character messages carry it (WM_CHAR, CN_CHAR, CM_DIALOGCHAR,
// CM_PREVIEWCHAR): in a single-byte code page its byte, 0 to 255, as always; under UTF-8 its
// code point, so a character of several bytes travels whole. `ch` is one whole character in the
// code page; anything else (empty, two characters, a broken UTF-8 sequence) gives -1.
std::intptr_t CharCode(std::string_view ch);
// The character of such a code as text in the code page; empty for a code that is none.
std::string CharCodeText(std::intptr_t code);
// True when `text` is whole characters of the code page: always in a single-byte code page;
// under UTF-8, no byte outside a well-formed sequence.
bool IsWholeText(std::string_view text);

// True when `text` has `key` as its accelerator: the character after a single '&'
// ("&&" is a literal '&'), compared without regard to case.
bool IsAccel(int key, std::string_view text);
