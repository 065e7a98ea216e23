/*
 * Holds one process-wide handler for keywords and one for context numbers, and answers a help
 * request by climbing from the control through its parents to the first that names help, which
 * then decides the result alone.
 */
#include "Help.h"

#include "WinControl.h"

namespace {

THelpHandler& Handler()
{
    static THelpHandler handler;
    return handler;
}

THelpKeywordHandler& KeywordHandler()
{
    static THelpKeywordHandler handler;
    return handler;
}

}

void SetHelpHandler(THelpHandler handler)
{
    Handler() = std::move(handler);
}

void SetHelpKeywordHandler(THelpKeywordHandler handler)
{
    KeywordHandler() = std::move(handler);
}

bool RequestHelp(const TControl* control)
{
    for (const TControl* c = control; c; c = c->Parent()) {
        // A keyword beats a context on the same control; without a handler the answer is false and
        // the parents are not tried.
        if (c->HelpType() == htKeyword && !c->HelpKeyword().empty())
            return KeywordHandler() ? KeywordHandler()(c->HelpKeyword()) : false;
        if (c->HelpContext() != 0)
            return Handler() ? Handler()(c->HelpContext()) : false;
    }
    return false;
}
