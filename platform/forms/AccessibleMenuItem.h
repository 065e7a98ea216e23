// What a menu item tells assistive technology, on a menu bar or in an open menu: its role (an
// item that opens a menu is a menu), name, keys and states.
#pragma once

#include "platform/controls/Accessible.h"

class TMenuItem;

// `onBar`: the accelerator is Alt+letter (in an open menu the letter alone chooses the item);
// `highlighted`: the item the keys or the pointer are on; `open`: its sub-menu shows (an item
// with sub-items is expandable, and expanded while open). `shown` are the states of the bar or
// menu holding it (enabled, visible, showing); a disabled item is neither enabled nor sensitive.
// The description is the hint's long part.
TAccessibleItem AccessibleMenuItem(const TMenuItem* item, bool onBar, bool highlighted, bool open, TAccessibleStates shown);
// The item has sub-items that show: choosing it opens them.
bool MenuItemOpensMenu(const TMenuItem* item);
