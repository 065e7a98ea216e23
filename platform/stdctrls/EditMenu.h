// The context menu every text box shows on a right click (the memo, the edit box, an editable
// combo box): Undo, Cut, Copy, Paste, Delete and Select All, each enabled as it applies now.
#pragma once

#include "TextEditor.h"

#include "platform/controls/Control.h"

#include "platform/core/Types.h"

#include <cstdint>
#include <functional>

enum class TEditCommand : std::uint8_t { Undo, Cut, Copy, Paste, Delete, SelectAll };

// Whether a command would do anything to `editor` now.
bool EditCommandEnabled(const TTextEditor& editor, TEditCommand command);

// Carries out a command other than SelectAll (which the control does, to show it); true when
// the text changed.
bool RunEditCommand(TTextEditor& editor, TEditCommand command);

// Shows the menu at a screen point and returns once it has closed; the command chosen goes to
// `run`, which may free the control that asked.
void PopupEditMenu(TPoint screen, const TTextEditor& editor, const std::function<void(TEditCommand)>& run);

// A right click at a client point of a text box: its own PopupMenu when it has one, else the
// menu above, whose command goes to `run` while the control lives.
void ShowTextContextMenu(TControl* control, TPoint client, const TTextEditor& editor, const std::function<void(TEditCommand)>& run);
