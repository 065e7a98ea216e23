// TCollection and TCollectionItem: a list of items of one class that an object owns, each item
// with published properties of its own (a status bar's panels, a grid's columns). A form
// description holds one as `Panels = <item Width = 50 end item Width = 80 end>`.
#pragma once

#include "Persistent.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TCollection;

class TCollectionItem : public TPersistent {
public:
    explicit TCollectionItem(TCollection* collection)
        : FCollection(collection)
    {
    }
    std::string ClassName() const override { return "TCollectionItem"; }

    TCollection* Collection() const { return FCollection; }
    // The item's place in its collection; SetIndex moves it there.
    int Index() const;
    void SetIndex(int value);

protected:
    // Tells the collection that a property of this item changed.
    void Changed();

private:
    TCollection* FCollection;
};

class TCollection : public TPersistent {
public:
    // Makes one item of the collection's class for the collection.
    using TItemFactory = std::function<std::unique_ptr<TCollectionItem>(TCollection*)>;

    explicit TCollection(TItemFactory factory)
        : FFactory(std::move(factory))
    {
    }
    TCollection(const TCollection&) = delete;
    TCollection& operator=(const TCollection&) = delete;
    std::string ClassName() const override { return "TCollection"; }

    int Count() const { return int(FItems.size()); }
    // Raises EListError for an index outside 0..Count()-1.
    TCollectionItem* Items(int index) const;
    // A new item at the end.
    TCollectionItem* Add();
    void Delete(int index);
    void Clear();
    int IndexOf(const TCollectionItem* item) const;
    void Move(int from, int to);

    // After every change: the item that changed, or nullptr when items came, went or moved.
    std::function<void(TCollection*, TCollectionItem*)> OnUpdate;

private:
    friend class TCollectionItem;
    void Update(TCollectionItem* item);
    void CheckIndex(int index) const;

    TItemFactory FFactory;
    std::vector<std::unique_ptr<TCollectionItem>> FItems;
};

// A collection of items of class T (a TCollectionItem constructed from its collection).
template<typename T>
class TCollectionOf : public TCollection {
public:
    TCollectionOf()
        : TCollection([](TCollection* c) { return std::make_unique<T>(c); })
    {
    }
    T* Items(int index) const { return static_cast<T*>(TCollection::Items(index)); }
    T* Add() { return static_cast<T*>(TCollection::Add()); }
};
