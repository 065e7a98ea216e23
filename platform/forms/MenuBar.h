// TMenuBar: a form's main menu drawn as a bar across the top of its window, above the client
// area, and how the keyboard and the pointer move along it and open its menus.
//
//   event                         what follows
//   Alt pressed and released      the bar takes the keys, its first item highlighted
//   F10                           the same
//   Left / Right on the bar       the highlight moves, wrapping around
//   Down, Enter, a letter         the highlighted (lettered) item's menu opens
//   Escape or Alt on the bar      the bar gives the keys back
//   Alt+letter                    that item's menu opens (when no control took the letter)
//   pointer over an item          it looks raised while no menu is open
//   pointer over another item     while the bar holds the keys, the highlight moves there
//   click on an item              its menu opens; a click on it again closes it
//   Left / Right in a menu        the menu beside it opens
//   pointer onto another item     while a menu is open, that item's menu opens instead
//   Escape in a menu              the menu closes, the bar keeps the keys
//   an item chosen                every menu closes and the bar lets go, then OnClick runs
// A top item without sub-items is chosen at once. Items that do not fit the window's width go
// on to the next row, and the client area below the bar is that much lower.
#pragma once

#include "PopupMenuWindow.h"
#include "platform/controls/Menus.h"
#include "platform/graphics/Canvas.h"

#include <cstdint>
#include <vector>

class TCustomForm;

class TMenuBar : public TMenuBarLink {
public:
    explicit TMenuBar(TCustomForm* form);
    ~TMenuBar() override;

    TMainMenu* Menu() const { return FMenu; }
    void SetMenu(TMainMenu* menu);
    // The bar's height in the window (its rows); 0 without a menu.
    int Height() const;
    static int RowHeight();
    // The visible top items and where each lies in the window.
    const std::vector<TMenuItem*>& ShownItems() const;
    TRect ItemRect(int index) const;
    int ItemAt(TPoint windowPoint) const;
    // The item highlighted (-1: none), whether the bar holds the keys, the item whose menu is
    // open (-1: none).
    int Highlight() const { return FHighlight; }
    bool Active() const { return FActive; }
    int OpenBarItem() const override { return FOpen; }
    int BarItemAt(TPoint screenPoint) const override;

    // The canvas stands at the window's top-left.
    void Paint(TCanvas* canvas, int width);
    // The form hands these on; a true result means the bar used the key.
    bool PreviewKey(int key, std::intptr_t keyData);
    bool PreviewChar(std::intptr_t c, bool alt);
    // Alt+letter that no control took.
    bool AltLetter(std::intptr_t c);
    void MouseDown(TPoint windowPoint);
    // Hot-tracking: the item under the pointer (-1: none).
    void MouseMove(TPoint windowPoint);
    void SetHot(int index);
    int Hot() const { return FHot; }
    void Leave();
    void Changed();

private:
    void Layout() const;
    void Enter(int highlight);
    void SetHighlight(int index);
    void Step(int step);
    int ItemByAccelerator(std::intptr_t c) const;
    // Opens the menu of item `index` and follows the user along the bar until a menu is
    // closed for good; runs the chosen item's OnClick last.
    void OpenMenu(int index, bool byKeyboard);
    void Invalidate();

    TCustomForm* FForm;
    TMainMenu* FMenu = nullptr;
    mutable std::vector<TMenuItem*> FItems;
    mutable std::vector<TRect> FRects;
    mutable bool FLayoutValid = false;
    mutable int FLayoutWidth = -1;
    mutable int FRows = 1;
    int FHighlight = -1;
    int FOpen = -1;
    int FHot = -1;
    bool FActive = false;
    bool FAltDown = false; // Alt went down with no other key since
};
