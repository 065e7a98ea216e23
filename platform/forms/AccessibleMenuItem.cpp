// Menu items as assistive technology sees them.
#include "AccessibleMenuItem.h"

#include "platform/controls/Control.h"
#include "platform/controls/Menus.h"
#include "platform/graphics/Accelerator.h"

// Turns a menu item into the record that assistive technology reads. AccessibleMenuItem starts
// from the states of the bar or menu holding the item, then adds or removes the item's own. The
// role depends first on MenuItemOpensMenu, which looks at visible sub-items alone, so an item
// whose sub-items are all hidden is not described as a menu.
bool MenuItemOpensMenu(const TMenuItem* item)
{
    for (int i = 0; i < item->Count(); ++i)
        if (item->Items(i)->Visible())
            return true;
    return false;
}

TAccessibleItem AccessibleMenuItem(const TMenuItem* item, bool onBar, bool highlighted, bool open, TAccessibleStates shown)
{
    TAccessibleItem a;
    TAccessibleStates s = shown * TAccessibleStates{asEnabled, asSensitive, asVisible, asShowing};
    // A separator returns early, with no name, keys or description.
    if (item->IsLine()) {
        a.Role = arSeparator;
        a.States = s.Exclude(asEnabled).Exclude(asSensitive).Include(asHorizontal);
        return a;
    }
    a.Name = ParsePrefixedText(item->Caption()).Text;
    if (std::optional<std::string> k = AcceleratorText(item->Caption())) {
        std::string key = *k;
        // A lower-case ASCII letter is raised: f reads Alt+F on the bar and F in an open menu.
        if (key.size() == 1 && key[0] >= 'a' && key[0] <= 'z')
            key[0] = char(key[0] - 'a' + 'A');
        a.KeyBinding = onBar ? "Alt+" + key : key;
    }
    if (item->ShortCut())
        a.Shortcut = ShortCutToText(item->ShortCut());
    if (std::string d = GetLongHint(item->Hint()); d != a.Name)
        a.Description = d;
    if (MenuItemOpensMenu(item)) {
        a.Role = arMenu;
        s.Include(asExpandable);
        if (open)
            s.Include(asExpanded);
    } else if (item->RadioItem()) {
        a.Role = arRadioMenuItem;
        s.Include(asCheckable);
    } else if (item->Checked() || item->AutoCheck()) {
        a.Role = arCheckMenuItem;
        s.Include(asCheckable);
    } else {
        a.Role = arMenuItem;
    }
    // A checked item that opens a menu keeps the menu role, so its check is not reported.
    if (item->Checked() && a.Role != arMenu)
        s.Include(asChecked);
    if (!item->Enabled())
        s.Exclude(asEnabled).Exclude(asSensitive);
    s.Include(asSelectable);
    if (highlighted)
        s.Include(asSelected);
    a.States = s;
    return a;
}
