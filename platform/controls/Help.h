// Help: F1 on a control asks for the help of the nearest help context up its parent chain; the
// application installs the handler that answers (the controls know nothing of it).
#pragma once

#include "Control.h"

#include <functional>

using THelpHandler = std::function<bool(THelpContext Context)>;

void SetHelpHandler(THelpHandler handler);
// The first non-zero HelpContext of `control` and its parents goes to the handler; false when
// there is none, no handler, or the handler did not show help.
bool RequestHelp(const TControl* control);
