// TListModel: a list of items with a selection, the one model behind the list box, the combo
// box's list and a radio group: the strings, the chosen item, a multi-selection with its
// anchor, insertion in sorted order, and the first item in view for a page of rows.
#pragma once

#include "platform/core/StringList.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What changed, for the control that shows the model.
enum class TListChange : std::uint8_t { Items, Selection, Top };

class TListModelClient {
public:
    virtual ~TListModelClient() = default;
    virtual void ListChanged(TListChange change) = 0;
};

// Rules the model keeps:
//   ItemIndex        -1 (none) or an item; a value out of range means none
//   single selection the selected item is ItemIndex and no other
//   multi-selection  any items are selected; ItemIndex is the item with the focus, and setting
//                    it selects that item alone
//   insert / delete  the chosen, selected and anchor items follow their items; deleting the
//                    chosen item leaves none chosen
//   sorted           Add and Insert put an item at its place (case-insensitive, the earlier
//                    first among equals); sorting moves selection and choice with the items
//   TopIndex         in [0, Count - PageRows], so that a full page shows once there are enough
class TListModel : public TStrings {
public:
    TListModel() = default;
    std::string ClassName() const override { return "TListModel"; }

    // The control told of changes; nullptr: none.
    void SetClient(TListModelClient* client) { FClient = client; }

    int Count() const override { return int(FItems.size()); }
    const std::string& Strings(int index) const override;
    // In a sorted list the item moves to the new text's place.
    void SetStrings(int index, const std::string& value) override;
    void Insert(int index, const std::string& value) override;
    int Add(const std::string& value) override;
    void Delete(int index) override;
    void Clear() override;

    bool Sorted() const { return FSorted; }
    void SetSorted(bool value);
    bool MultiSelect() const { return FMultiSelect; }
    // Off, only the chosen item stays selected.
    void SetMultiSelect(bool value);

    int ItemIndex() const { return FItemIndex; }
    void SetItemIndex(int value);
    // Moves the focus of a multi-selection to an item without changing what is selected; in a
    // single selection the same as SetItemIndex.
    void SetCaretIndex(int value);
    // A bad index raises EInvalidOperation, as Strings does.
    bool Selected(int index) const;
    void SetSelected(int index, bool value);
    int SelCount() const { return FSelCount; }
    // Where a Shift-extended range starts; it follows ItemIndex unless set apart.
    int Anchor() const { return FAnchor; }
    void SetAnchor(int value);
    // Selects the items from `from` to `to` (either order, clamped); unless `add`, all others
    // are unselected first. Neither end moves ItemIndex.
    void SelectRange(int from, int to, bool add);
    void ClearSelection();
    void SelectAll();

    int TopIndex() const { return FTopIndex; }
    void SetTopIndex(int value);
    // Rows that fit in the view, whole ones; at least 1.
    int PageRows() const { return FPageRows; }
    void SetPageRows(int value);
    int MaxTopIndex() const;
    // Scrolls the least so that the item is in view.
    void MakeVisible(int index);

    // The first item at or after `start` (going round past the end) whose text starts with
    // `prefix`, case-insensitively; -1 when none does.
    int FindPrefix(std::string_view prefix, int start) const;
    // Index of the item equal to `value` ignoring case, or -1.
    int IndexOfText(std::string_view value) const;

private:
    struct TItem {
        std::string Text;
        bool Selected = false;
    };
    void CheckIndex(int index, int limit) const;
    // Where `value` goes in sorted order: after the last item not greater.
    int SortedPlace(std::string_view value) const;
    void InsertAt(int index, std::string value);
    void SetItemSelected(int index, bool value);
    void Notify(TListChange change);
    void ClampTop();

    std::vector<TItem> FItems;
    TListModelClient* FClient = nullptr;
    bool FSorted = false;
    bool FMultiSelect = false;
    int FItemIndex = -1;
    int FAnchor = -1;
    int FSelCount = 0;
    int FTopIndex = 0;
    int FPageRows = 1;
};

// Type-ahead in a list: the characters typed within Timeout of each other search as one
// prefix from the current item; one character typed again and again steps through the items
// starting with it.
struct TTypeAhead {
    static constexpr int Timeout = 1000;
    std::string Typed;
    std::int64_t LastAt = 0;
    // The item found for what was typed and the character `ch` (whole, in the code page) at
    // time `now`, -1 for none.
    int Find(const TListModel& list, std::string_view ch, std::int64_t now);
};
