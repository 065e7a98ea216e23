// A text box's text changed from outside, as typing would change it.
#include "AccessibleTextChange.h"

bool AccessibleChangeText(TControl* box, const std::function<bool()>& change, const std::function<void(bool)>& edited)
{
    if (!box->AccessibleStates().Contains(asEnabled))
        return false;
    TComponentGuard alive(box);
    bool changed = change();
    if (alive.Alive())
        edited(changed);
    return changed;
}
