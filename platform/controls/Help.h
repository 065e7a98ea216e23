// Help: F1 on a control asks for the help of the nearest help context up its parent chain; the
// application installs the handler that answers (the controls know nothing of it).
#pragma once

#include "Control.h"

#include <functional>

#include <string>

using THelpHandler = std::function<bool(THelpContext Context)>;
using THelpKeywordHandler = std::function<bool(const std::string& Keyword)>;

void SetHelpHandler(THelpHandler handler);
void SetHelpKeywordHandler(THelpKeywordHandler handler);
// The nearest of `control` and its parents that names help (a non-empty HelpKeyword with
// HelpType htKeyword, else a non-zero HelpContext) asks its handler; false when there is none,
// no handler, or the handler did not show help.
bool RequestHelp(const TControl* control);
