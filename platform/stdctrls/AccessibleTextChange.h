// A text box's text changed from outside (assistive technology inserting or deleting), as the
// user's typing would change it: refused while the box is disabled, followed by the box's own
// change handling while the box still lives.
#pragma once

#include "platform/controls/Control.h"

#include <functional>

// `change` edits the box's text model and says whether the text changed; `edited` is the box's
// own handling of that (OnChange, undo, repaint), which `change` may have made moot by freeing
// the box. True when the text changed.
bool AccessibleChangeText(TControl* box, const std::function<bool()>& change, const std::function<void(bool)>& edited);
