/*
 * Converts shortcuts between key, number and text, and keeps the tree of menu items behind main
 * and popup menus. Each menu holds an unowned root item that points back to it; a change to an
 * item climbs the parent links to that root and calls the menu's OnChange. Shortcuts and popup
 * choices both end in TMenuItem::Click, which updates the check before it runs OnClick. Parent
 * links and item lists are changed together in Insert, Remove and the destructor, and must stay in
 * step.
 */
#include "Menus.h"

#include "Messages.h"
#include "platform/core/SysUtils.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

// ---------------------------------------------------------------------------------------------
// Shortcuts

namespace {

// A function-local static is built on first use, so a presenter can be installed even while other
// globals are still being initialized.
TPopupMenu::TPresenter& Presenter()
{
    static TPopupMenu::TPresenter presenter;
    return presenter;
}

// Names of the keys that are no letter or digit, as the shortcut texts spell them.
const std::array<std::pair<int, const char*>, 20> KeyNames = {{
    {VK_BACK, "BkSp"}, {VK_TAB, "Tab"}, {VK_RETURN, "Enter"}, {VK_ESCAPE, "Esc"}, {VK_SPACE, "Space"},
    {VK_PRIOR, "PgUp"}, {VK_NEXT, "PgDn"}, {VK_END, "End"}, {VK_HOME, "Home"}, {VK_LEFT, "Left"},
    {VK_UP, "Up"}, {VK_RIGHT, "Right"}, {VK_DOWN, "Down"}, {VK_INSERT, "Ins"}, {VK_DELETE, "Del"},
    {0xBB, "="}, {0xBC, ","}, {0xBD, "-"}, {0xBE, "."}, {0xBF, "/"},
}};

// Both directions of the text conversion rest on these names; a key that gets "" here can be
// neither written nor read as text.
std::string KeyName(int key)
{
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9'))
        return std::string(1, char(key));
    // 24 keys in a row from VK_F1, so VK_F1 + 4 gives "F5".
    if (key >= VK_F1 && key < VK_F1 + 24)
        return "F" + std::to_string(key - VK_F1 + 1);
    for (const auto& [k, name] : KeyNames)
        if (k == key)
            return name;
    return "";
}

bool SameText(const std::string& a, const std::string& b)
{
    // Sizes are compared first because std::equal reads as many characters of b as a has. The
    // casts keep negative char values away from tolower, where they are undefined.
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return std::tolower((unsigned char)x) == std::tolower((unsigned char)y); });
}

}

TShortCut ShortCut(int key, TShiftState shift)
{
    // The key must fit the low byte, or it would run into the modifier bits; a modifier without a
    // key gives 0 too.
    if (key <= 0 || key > 0xFF)
        return 0;
    // Shift+F5 is 0x74 with 0x2000 added, 8308.
    TShortCut s = TShortCut(key);
    if (shift.Contains(ssShift))
        s |= scShift;
    if (shift.Contains(ssCtrl))
        s |= scCtrl;
    if (shift.Contains(ssAlt))
        s |= scAlt;
    return s;
}

void ShortCutToKey(TShortCut shortCut, int& key, TShiftState& shift)
{
    key = shortCut & 0xFF;
    shift = {};
    if (shortCut & scShift)
        shift.Include(ssShift);
    if (shortCut & scCtrl)
        shift.Include(ssCtrl);
    if (shortCut & scAlt)
        shift.Include(ssAlt);
}

std::string ShortCutToText(TShortCut shortCut)
{
    std::string name = KeyName(shortCut & 0xFF);
    if (name.empty())
        return "";
    std::string text;
    if (shortCut & scShift)
        text += "Shift+";
    if (shortCut & scCtrl)
        text += "Ctrl+";
    if (shortCut & scAlt)
        text += "Alt+";
    return text + name;
}

// Strips modifiers from the front, in whatever order they come, then looks up the rest as a key
// name. "ctrl+del" leaves "del" with scCtrl set and gives 0x4000 + 0x2E, 16430. An unknown word
// before a "+" gives 0 at once.
TShortCut TextToShortCut(const std::string& text)
{
    TShortCut modifiers = 0;
    std::string rest = text;
    // The key's own name may be "+" or "-", so only a "+" with something after it separates.
    for (;;) {
        std::size_t plus = rest.find('+');
        if (plus == std::string::npos || plus + 1 >= rest.size())
            break;
        std::string part = rest.substr(0, plus);
        if (SameText(part, "Shift"))
            modifiers |= scShift;
        else if (SameText(part, "Ctrl"))
            modifiers |= scCtrl;
        else if (SameText(part, "Alt"))
            modifiers |= scAlt;
        else
            return 0;
        rest = rest.substr(plus + 1);
    }
    // KeyName is searched backwards by trying each key value, so the two conversions cannot
    // disagree about a name.
    for (int key = 1; key <= 0xFF; ++key) {
        std::string name = KeyName(key);
        if (!name.empty() && SameText(name, rest))
            return TShortCut(modifiers | key);
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Items

TMenuItem::TMenuItem(TComponent* AOwner)
    : TComponent(AOwner)
{
}

TMenuItem::~TMenuItem()
{
    // Taken out of the parent's list first, so the parent keeps no dangling pointer.
    if (FParent)
        FParent->Remove(this);
    // Sub-items without an owner belong to their parent item.
    auto items = std::move(FItems);
    for (TMenuItem* item : items) {
        // Cleared before the delete, or the sub-item's own destructor would call Remove on this
        // half-destroyed item. A sub-item with an owner lives on without a parent.
        item->FParent = nullptr;
        if (!item->Owner())
            delete item;
    }
}

void TMenuItem::Changed()
{
    // An item outside a menu has nobody to tell.
    if (TMenu* menu = GetParentMenu())
        if (menu->OnChange)
            menu->OnChange();
}

void TMenuItem::SetCaption(const std::string& value)
{
    if (value == FCaption)
        return;
    FCaption = value;
    Changed();
}

void TMenuItem::SetEnabled(bool value)
{
    if (value == FEnabled)
        return;
    FEnabled = value;
    Changed();
}

void TMenuItem::SetVisible(bool value)
{
    if (value == FVisible)
        return;
    FVisible = value;
    Changed();
}

void TMenuItem::SetDefault(bool value)
{
    if (value == FDefault)
        return;
    FDefault = value;
    Changed();
}

void TMenuItem::SetChecked(bool value)
{
    if (value == FChecked)
        return;
    FChecked = value;
    // Checking a radio item moves the mark: the siblings lose theirs, each with its own OnChange
    // call, before this item reports. Unchecking leaves the siblings alone, so a group may have no
    // checked item.
    if (value && FRadioItem)
        UncheckRadioSiblings();
    Changed();
}

void TMenuItem::SetRadioItem(bool value)
{
    if (value == FRadioItem)
        return;
    FRadioItem = value;
    if (value && FChecked)
        UncheckRadioSiblings();
    Changed();
}

void TMenuItem::SetGroupIndex(int value)
{
    if (value == FGroupIndex)
        return;
    FGroupIndex = value;
    // Joining another group while checked takes the check from that group's current item.
    if (FRadioItem && FChecked)
        UncheckRadioSiblings();
}

// The radio group: the parent's radio items of the same group index.
void TMenuItem::UncheckRadioSiblings()
{
    if (!FParent)
        return;
    for (TMenuItem* sibling : FParent->FItems)
        if (sibling != this && sibling->FRadioItem && sibling->FGroupIndex == FGroupIndex && sibling->FChecked) {
            sibling->FChecked = false;
            sibling->Changed();
        }
}

void TMenuItem::Add(TMenuItem* item)
{
    // An item already here keeps its place; Insert would move it to the end.
    if (item && item->FParent != this)
        Insert(Count(), item);
}

// An item of this one already moves to its new place.
void TMenuItem::Insert(int index, TMenuItem* item)
{
    if (!item)
        return;
    // Walks from this item to the root; finding the new item on the way means the insertion would
    // close a loop, which the upward walks elsewhere would never leave.
    for (const TMenuItem* p = this; p; p = p->FParent)
        if (p == item)
            throw EComponentError("a menu item cannot be placed inside itself");
    // The index counts places after this removal: with A, B, C, inserting A at 2 gives B, C, A. It
    // is then clamped, so a negative index means the front and a large one the end.
    if (item->FParent)
        item->FParent->Remove(item);
    item->FParent = this;
    FItems.insert(FItems.begin() + std::clamp<std::ptrdiff_t>(index, 0, std::ptrdiff_t(FItems.size())), item);
    // The newcomer wins: a checked radio item arriving here unchecks the one already checked in
    // its group. FParent must be set by now, since the siblings are found through it.
    if (item->FRadioItem && item->FChecked)
        item->UncheckRadioSiblings();
    Changed();
}

// Only unlinks the item and does not delete it; without an owner or a new parent, freeing it is up
// to the caller.
void TMenuItem::Remove(TMenuItem* item)
{
    auto it = std::find(FItems.begin(), FItems.end(), item);
    if (it == FItems.end())
        return;
    FItems.erase(it);
    item->FParent = nullptr;
    Changed();
}

int TMenuItem::IndexOf(const TMenuItem* item) const
{
    auto it = std::find(FItems.begin(), FItems.end(), item);
    return it == FItems.end() ? -1 : int(it - FItems.begin());
}

TMenu* TMenuItem::GetParentMenu() const
{
    const TMenuItem* i = this;
    while (i->FParent)
        i = i->FParent;
    return i->FMenu;
}

// Searches depth first, an item before its sub-items, and returns the first match. Enabled and
// visible states are ignored here; IsShortCut judges them afterwards.
TMenuItem* TMenuItem::FindByShortCut(TShortCut shortCut)
{
    for (TMenuItem* item : FItems) {
        if (item->FShortCut == shortCut && !item->IsLine())
            return item;
        if (TMenuItem* inner = item->FindByShortCut(shortCut))
            return inner;
    }
    return nullptr;
}

// A menu's own root item stands for the menu itself.
TComponent* TMenuItem::ParentComponent() const
{
    if (!FParent)
        return nullptr;
    if (FParent->FMenu)
        return FParent->FMenu;
    return FParent;
}

void TMenuItem::SetParentComponent(TComponent* value)
{
    // A menu takes the item under its root. A null value leaves the present parent unchanged.
    if (auto* menu = dynamic_cast<TMenu*>(value))
        menu->Items()->Add(this);
    else if (auto* item = dynamic_cast<TMenuItem*>(value))
        item->Add(this);
    else if (value)
        throw EComponentError("belongs in a menu or another menu item, not in " + value->ClassName());
}

// An auto-checked radio item is checked by a click, a plain one turned over.
void TMenuItem::Click()
{
    if (!FEnabled)
        return;
    // SetChecked can reach the menu's OnChange, and a handler there may free this item, so the
    // guard is asked before OnClick is touched.
    TComponentGuard alive(this);
    if (FAutoCheck)
        SetChecked(FRadioItem ? true : !FChecked);
    if (alive.Alive() && OnClick)
        OnClick(this);
}

// ---------------------------------------------------------------------------------------------
// Menus

TMenu::TMenu(TComponent* AOwner)
    : TComponent(AOwner)
    , FItems(std::make_unique<TMenuItem>(nullptr))
{
    // This link lets GetParentMenu find the menu from an item at any depth.
    FItems->FMenu = this;
}

TMenu::~TMenu()
{
    // From here on, item changes during the teardown no longer call out.
    OnChange = nullptr;
}

bool TMenu::IsShortCut(TShortCut shortCut)
{
    // 0 is also what items without a shortcut hold, so a search for it would click the first of
    // those.
    if (shortCut == 0)
        return false;
    TMenuItem* item = FItems->FindByShortCut(shortCut);
    if (!item)
        return false;
    // The root is left out of the test; one disabled or hidden item between it and the match
    // blocks the shortcut.
    for (TMenuItem* i = item; i && i != FItems.get(); i = i->Parent())
        if (!i->Enabled() || !i->Visible())
            return false;
    item->Click();
    return true;
}

TMainMenu::TMainMenu(TComponent* AOwner)
    : TMenu(AOwner)
{
}

TMainMenu::~TMainMenu()
{
    // Called in this body because the object is no longer a TMainMenu once the base destructor
    // runs.
    Destroying();
}

TPopupMenu::TPopupMenu(TComponent* AOwner)
    : TMenu(AOwner)
{
}

TPopupMenu::~TPopupMenu()
{
    Destroying();
}

void TPopupMenu::Popup(int X, int Y)
{
    // Stored before OnPopup, so the handler can already read PopupPoint; it can also still change
    // the items before they are shown.
    FPopupPoint = {X, Y};
    if (OnPopup)
        OnPopup(this);
    if (!Presenter())
        return;
    // The chosen item's OnClick runs once the menu has closed.
    TMenuItem* chosen = Presenter()(this, X, Y);
    // Null means nothing was chosen. Click tests Enabled again, so a disabled item does nothing
    // even if the presenter returns it.
    if (chosen)
        chosen->Click();
}

void TPopupMenu::SetPresenter(TPresenter presenter)
{
    Presenter() = std::move(presenter);
}
