// Menus: TMenuItem (a component of its own, read from descriptions inside its menu or its
// parent item), TMainMenu (a form's menu bar) and TPopupMenu, and the classic shortcut values.
// Showing a popup menu is the job of the presenter that the forms layer installs; without one,
// Popup only records where it was asked.
#pragma once

#include "Component.h"
#include "Keyboard.h"
#include "platform/core/Events.h"
#include "platform/core/Types.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// A shortcut as descriptions store it: the virtual key in the low byte, with Shift, Ctrl and
// Alt as the bits above (Ctrl+S is 16467). 0 is none.
using TShortCut = std::uint16_t;
constexpr TShortCut scShift = 0x2000;
constexpr TShortCut scCtrl = 0x4000;
constexpr TShortCut scAlt = 0x8000;

TShortCut ShortCut(int key, TShiftState shift);
void ShortCutToKey(TShortCut shortCut, int& key, TShiftState& shift);
// "Ctrl+S", "Shift+F5", "Ctrl+Alt+Del"; "" for 0 and for a key without a name.
std::string ShortCutToText(TShortCut shortCut);
// The reverse, without regard to case; 0 for a text that names no shortcut.
TShortCut TextToShortCut(const std::string& text);

class TMenu;

class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TComponent* AOwner);
    ~TMenuItem() override;

    std::string ClassName() const override { return "TMenuItem"; }

    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& value);
    // A caption of "-" makes the item a separator line.
    bool IsLine() const { return FCaption == "-"; }
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool value);
    // Checking a radio item unchecks the other radio items of its group among its siblings.
    bool Checked() const { return FChecked; }
    void SetChecked(bool value);
    bool RadioItem() const { return FRadioItem; }
    void SetRadioItem(bool value);
    int GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(int value);
    // A click checks the item (a radio item) or turns its check over.
    bool AutoCheck() const { return FAutoCheck; }
    void SetAutoCheck(bool value) { FAutoCheck = value; }
    bool Visible() const { return FVisible; }
    void SetVisible(bool value);
    // The default item is drawn in bold.
    bool Default() const { return FDefault; }
    void SetDefault(bool value);
    TShortCut ShortCut() const { return FShortCut; }
    void SetShortCut(TShortCut value) { FShortCut = value; }
    const std::string& Hint() const { return FHint; }
    void SetHint(const std::string& value) { FHint = value; }
    int HelpContext() const { return FHelpContext; }
    void SetHelpContext(int value) { FHelpContext = value; }

    int Count() const { return int(FItems.size()); }
    TMenuItem* Items(int index) const { return FItems.at(std::size_t(index)); }
    void Add(TMenuItem* item);
    void Insert(int index, TMenuItem* item);
    void Remove(TMenuItem* item);
    int IndexOf(const TMenuItem* item) const;
    TMenuItem* Parent() const { return FParent; }
    // The place among the parent's items.
    int MenuIndex() const { return FParent ? FParent->IndexOf(this) : -1; }
    // The menu this item belongs to, at any depth (nullptr while it is in none).
    TMenu* GetParentMenu() const;
    // Items of this one (and below) whose shortcut is `shortCut`; nullptr when none is.
    TMenuItem* FindByShortCut(TShortCut shortCut);

    TComponent* ParentComponent() const override;
    void SetParentComponent(TComponent* value) override;
    int ChildOrder() const override { return MenuIndex(); }

    virtual void Click();
    TNotifyEvent OnClick;

private:
    friend class TMenu;
    void Changed();
    void UncheckRadioSiblings();

    std::string FCaption;
    std::string FHint;
    bool FEnabled = true;
    bool FChecked = false;
    bool FRadioItem = false;
    bool FAutoCheck = false;
    bool FVisible = true;
    bool FDefault = false;
    int FGroupIndex = 0;
    int FHelpContext = 0;
    TShortCut FShortCut = 0;
    std::vector<TMenuItem*> FItems;
    TMenuItem* FParent = nullptr;
    TMenu* FMenu = nullptr; // set on a menu's own root item
};

// What TMainMenu and TPopupMenu share: the root item whose items the menu shows.
class TMenu : public TComponent {
public:
    ~TMenu() override;

    TMenuItem* Items() const { return FItems.get(); }
    // Runs the OnClick of the enabled item with this shortcut, if there is one. A disabled or
    // hidden item, or one inside a disabled or hidden item, takes no shortcut.
    bool IsShortCut(TShortCut shortCut);
    // Told when an item's caption, visibility or state changes (the menu bar redraws).
    std::function<void()> OnChange;

protected:
    explicit TMenu(TComponent* AOwner);

private:
    friend class TMenuItem;
    std::unique_ptr<TMenuItem> FItems;
};

class TMainMenu : public TMenu {
public:
    explicit TMainMenu(TComponent* AOwner);
    ~TMainMenu() override;

    std::string ClassName() const override { return "TMainMenu"; }
};

class TPopupMenu : public TMenu {
public:
    explicit TPopupMenu(TComponent* AOwner);
    ~TPopupMenu() override;

    std::string ClassName() const override { return "TPopupMenu"; }

    // Shows the menu at a screen point and returns after it has closed; the chosen item's
    // OnClick runs after closing.
    virtual void Popup(int X, int Y);
    TPoint PopupPoint() const { return FPopupPoint; }
    TNotifyEvent OnPopup;

    // Installed by the forms layer: shows `menu` at (X, Y) modally, returns the chosen item.
    using TPresenter = std::function<TMenuItem*(TPopupMenu* menu, int X, int Y)>;
    static void SetPresenter(TPresenter presenter);

private:
    TPoint FPopupPoint;
};
