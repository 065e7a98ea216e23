/*
 * Keeps one handler for the process; a request stops at the nearest non-zero context, even when
 * the handler declines it.
 */
#include "Help.h"

#include "WinControl.h"

namespace {

THelpHandler& Handler()
{
    static THelpHandler handler;
    return handler;
}

}

void SetHelpHandler(THelpHandler handler)
{
    Handler() = std::move(handler);
}

bool RequestHelp(const TControl* control)
{
    for (const TControl* c = control; c; c = c->Parent())
        if (c->HelpContext() != 0)
            return Handler() ? Handler()(c->HelpContext()) : false;
    return false;
}
