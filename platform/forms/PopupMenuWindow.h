// TPopupMenuWindow: the window that shows a popup menu's items at a screen point and lets the
// user choose one with the mouse or the keyboard; an item with sub-items opens a child window
// of the same class beside it. ShowPopupMenu is TPopupMenu's presenter; a form's menu bar
// opens its menus in it too, told through TMenuBarLink when the user moves along the bar.
#pragma once

#include "platform/controls/CustomControl.h"
#include "platform/controls/Menus.h"

#include <memory>
#include <vector>

// The menu bar a drop-down menu was opened from: which of its items lies under a screen point.
class TMenuBarLink {
public:
    virtual ~TMenuBarLink() = default;
    virtual int BarItemAt(TPoint screenPoint) const = 0;
    virtual int OpenBarItem() const = 0;
};

// How a menu opened from a bar ended, besides choosing: back to the bar by Escape, on to the
// bar item beside it by the arrows, or to another bar item under the pointer.
struct TBarExit {
    bool Escaped = false;
    int Step = 0;      // -1 or +1
    int Target = -1;   // a bar item the pointer moved to
};

class TPopupMenuWindow : public TCustomControl {
public:
    explicit TPopupMenuWindow(TPopupMenu* menu);
    // A drop-down menu of a bar's item.
    TPopupMenuWindow(TMenuItem* source, TMenuBarLink* bar);
    ~TPopupMenuWindow() override;

    std::string ClassName() const override { return "TPopupMenuWindow"; }

    // A menu; its items are the menu items it shows, the highlighted one selected. `click` on
    // an item does what the pointer's click does: opens its sub-menu or chooses it.
    TAccessibleRole AccessibleRole() const override { return arMenu; }
    int AccessibleItemCount() const override { return int(FItems.size()); }
    TAccessibleItem AccessibleItem(int index) const override;
    TRect AccessibleItemBounds(int index) const override { return ItemRect(index); }
    std::vector<std::string> AccessibleItemActions(int index) const override;
    bool DoAccessibleItemAction(int index, std::string_view action) override;

    // Shows the items with the window's top-left at (X, Y), moved so that the window stays
    // on the screen, and runs the message loop until an item is chosen or the menu is
    // dismissed (Escape in this menu, a click outside every menu, losing the focus). Returns
    // the chosen item, which may lie in a sub-menu.
    TMenuItem* Execute(int X, int Y);
    // Closes the whole chain of menus, from any of them.
    void CloseMenu(TMenuItem* chosen);
    // An item was chosen or the menu dismissed; the windows go when the loop sees this.
    bool Closed() const { return Root()->FClosed; }
    const TBarExit& BarExit() const { return FBarExit; }
    // Opened from the keyboard, the menu shows with its first item highlighted.
    void SetHighlightFirst(bool value) { FHighlightFirst = value; }

    // The chain of open menus: the one this was opened from (nullptr for the top one) and
    // the sub-menu open from this one (nullptr when none is).
    TPopupMenuWindow* ParentMenu() const { return FParentMenu; }
    TPopupMenuWindow* SubMenu() const { return FSubMenuIndex >= 0 ? FSubMenu.get() : nullptr; }

    // The visible items in order, the highlighted one (-1: none) and where each lies.
    const std::vector<TMenuItem*>& ShownItems() const { return FItems; }
    int Highlight() const { return FHighlight; }
    TRect ItemRect(int index) const;

    // The menu window open right now, innermost first; nullptr when none is.
    static TPopupMenuWindow* Current();

    void Dispatch(TMessage& Message) override;
    int DialogCode() const override { return DLGC_WANTALLKEYS | DLGC_WANTARROWS | DLGC_WANTTAB | DLGC_WANTCHARS; }
    void CreateParams(TWindowParams& params) const override;

protected:
    void Paint() override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void KeyDown(int& Key, TShiftState Shift) override;
    void KeyPressChar(std::string& Key) override;

private:
    explicit TPopupMenuWindow(TPopupMenuWindow* parentMenu);
    TPopupMenuWindow* Root();
    const TPopupMenuWindow* Root() const;
    static TPopupMenuWindow* MenuAt(TPoint screenPoint);
    void OpenSubMenu(int index, bool highlightFirst);
    void CloseSubMenu(bool takeBackInput);
    void Hover(TPoint clientPoint);
    void MenuKey(int& Key);
    void Layout();
    int ItemAt(int X, int Y) const;
    static bool Selectable(const TMenuItem* item);
    void SetHighlight(int index);
    void MoveHighlight(int step);
    void ChooseByAccelerator(std::intptr_t key);
    void LeaveForBar(int step, int target);

    TPopupMenu* FMenu = nullptr;
    TMenuItem* FSource = nullptr; // whose sub-items are shown
    TPopupMenuWindow* FParentMenu = nullptr;
    std::unique_ptr<TPopupMenuWindow> FSubMenu; // kept once made; hidden while closed
    int FSubMenuIndex = -1;                     // the item whose sub-menu is open
    bool FOpenedLeft = false;                   // sub-menus go on the way this one went
    std::vector<TMenuItem*> FItems;
    std::vector<int> FTops;
    int FHighlight = -1;
    bool FClosed = false;
    TMenuItem* FChosen = nullptr;
    TMenuBarLink* FBar = nullptr;
    TBarExit FBarExit;
    bool FHighlightFirst = false;
};

TMenuItem* ShowPopupMenu(TPopupMenu* menu, int X, int Y);
