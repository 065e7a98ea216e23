/*
 * Keeps a tree of menu items and runs popups: the presenter shows the menu and the item it returns
 * is clicked. Add and Remove change FItems and FParent together, so an item sits under one parent
 * at most.
 */
#include "Menus.h"

#include <algorithm>

namespace {
TPopupMenu::TPresenter& Presenter()
{
    static TPopupMenu::TPresenter presenter;
    return presenter;
}
}

TMenuItem::TMenuItem(TComponent* AOwner)
    : TComponent(AOwner)
{
}

TMenuItem::~TMenuItem()
{
    // Leaves the parent's list first, so that no pointer to a destroyed item stays there.
    if (FParent)
        FParent->Remove(this);
    // Sub-items without an owner belong to their parent item.
    auto items = std::move(FItems);
    for (TMenuItem* item : items) {
        // Cleared before the delete, or the item's destructor would call Remove on this
        // half-destroyed parent. Items with an owner live on without a parent.
        item->FParent = nullptr;
        if (!item->Owner())
            delete item;
    }
}

void TMenuItem::Add(TMenuItem* item)
{
    if (!item || item->FParent == this)
        return;
    if (item->FParent)
        item->FParent->Remove(item);
    item->FParent = this;
    FItems.push_back(item);
}

void TMenuItem::Remove(TMenuItem* item)
{
    auto it = std::find(FItems.begin(), FItems.end(), item);
    if (it == FItems.end())
        return;
    FItems.erase(it);
    item->FParent = nullptr;
}

void TMenuItem::Click()
{
    if (FEnabled && OnClick)
        OnClick(this);
}

TPopupMenu::TPopupMenu(TComponent* AOwner)
    : TComponent(AOwner)
    , FItems(std::make_unique<TMenuItem>(nullptr))
{
}

TPopupMenu::~TPopupMenu()
{
    Destroying();
}

void TPopupMenu::Popup(int X, int Y)
{
    // Recorded first, so that an OnPopup handler can already read PopupPoint.
    FPopupPoint = {X, Y};
    if (OnPopup)
        OnPopup(this);
    if (!Presenter())
        return;
    // The chosen item's OnClick runs once the menu has closed.
    TMenuItem* chosen = Presenter()(this, X, Y);
    if (chosen)
        chosen->Click();
}

void TPopupMenu::SetPresenter(TPresenter presenter)
{
    Presenter() = std::move(presenter);
}
