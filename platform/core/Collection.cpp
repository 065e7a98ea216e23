/*
 * Keeps an ordered list of items that the collection owns and destroys, and reports changes
 * through OnUpdate. Operations that alter the list finish with Update(nullptr), so a handler sees
 * the new order; an item's own Changed passes the item instead. An item stores no position: Index
 * searches the list for its pointer.
 */
#include "Collection.h"

#include "SysUtils.h"


int TCollectionItem::Index() const
{
    return FCollection ? FCollection->IndexOf(this) : -1;
}

void TCollectionItem::SetIndex(int value)
{
    if (FCollection)
        FCollection->Move(Index(), value);
}

void TCollectionItem::Changed()
{
    if (FCollection)
        FCollection->Update(this);
}

void TCollection::CheckIndex(int index) const
{
    if (index < 0 || index >= Count())
        throw EInvalidOperation("Collection index out of bounds (" + std::to_string(index) + ", " + std::to_string(Count()) + " items)");
}

TCollectionItem* TCollection::Items(int index) const
{
    CheckIndex(index);
    return FItems[std::size_t(index)].get();
}

TCollectionItem* TCollection::Add()
{
    // The factory runs before the item is in the list, so Index() is -1 during its construction.
    FItems.push_back(FFactory(this));
    Update(nullptr);
    return FItems.back().get();
}

void TCollection::Delete(int index)
{
    CheckIndex(index);
    FItems.erase(FItems.begin() + index);
    Update(nullptr);
}

void TCollection::Clear()
{
    if (FItems.empty())
        return;
    FItems.clear();
    Update(nullptr);
}

int TCollection::IndexOf(const TCollectionItem* item) const
{
    for (std::size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i].get() == item)
            return int(i);
    return -1;
}

void TCollection::Move(int from, int to)
{
    CheckIndex(from);
    CheckIndex(to);
    if (from == to)
        return;
    auto item = std::move(FItems[std::size_t(from)]);
    FItems.erase(FItems.begin() + from);
    // The target counts after the removal, so it is the item's final place: moving 0 to 2 in A B C
    // D gives B C A D.
    FItems.insert(FItems.begin() + to, std::move(item));
    Update(nullptr);
}

void TCollection::Update(TCollectionItem* item)
{
    if (OnUpdate)
        OnUpdate(this, item);
}
