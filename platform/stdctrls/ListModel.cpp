// TListModel: the items, their selection and the first row in view, kept consistent.
#include "ListModel.h"

#include "platform/core/CaseMap.h"
#include "platform/core/CodePage.h"
#include "platform/core/SysUtils.h"

#include <algorithm>

// The limit is inclusive: callers pass Count() - 1 to name an existing item and Count() to allow a
// place after the last one. With an empty list the first form gives -1, so every index throws.
void TListModel::CheckIndex(int index, int limit) const
{
    if (index < 0 || index > limit)
        throw EInvalidOperation("List index out of bounds (" + std::to_string(index) + ")");
}

// InsertAt, Delete and Clear call this last, so a listener that reads the model back finds the
// indexes, counts and top row already adjusted. Selection and Top changes skip Changed(), because
// the strings are the same.
void TListModel::Notify(TListChange change)
{
    if (change == TListChange::Items)
        Changed();
    if (FClient)
        FClient->ListChanged(change);
}

const std::string& TListModel::Strings(int index) const
{
    CheckIndex(index, Count() - 1);
    return FItems[std::size_t(index)].Text;
}

// Binary search, so the items must already be in order. Taking the upper bound puts a new equal
// after the old ones: "b" into "a", "B", "c" gives 2.
int TListModel::SortedPlace(std::string_view value) const
{
    auto it = std::upper_bound(FItems.begin(), FItems.end(), value,
                               [](std::string_view v, const TItem& item) { return CompareTextNoCase(v, item.Text) < 0; });
    return int(it - FItems.begin());
}

void TListModel::InsertAt(int index, std::string value)
{
    FItems.insert(FItems.begin() + index, TItem{std::move(value), false});
    // An item at or after the insertion point moves down one: a chosen 2 becomes 3 when inserting
    // at 2 but stays when inserting at 3. The value -1 never reaches a valid index, so none stays
    // none.
    if (FItemIndex >= index)
        ++FItemIndex;
    if (FAnchor >= index)
        ++FAnchor;
    ClampTop();
    Notify(TListChange::Items);
}

void TListModel::Insert(int index, const std::string& value)
{
    // The index is checked even in a sorted list, where the text alone then decides the place.
    CheckIndex(index, Count());
    InsertAt(FSorted ? SortedPlace(value) : index, value);
}

int TListModel::Add(const std::string& value)
{
    int index = FSorted ? SortedPlace(value) : Count();
    InsertAt(index, value);
    return index;
}

void TListModel::SetStrings(int index, const std::string& value)
{
    CheckIndex(index, Count() - 1);
    if (!FSorted) {
        FItems[std::size_t(index)].Text = value;
        Notify(TListChange::Items);
        return;
    }
    // Out and in again at its new place, keeping its selection and whether it is chosen.
    TItem item = std::move(FItems[std::size_t(index)]);
    item.Text = value;
    bool chosen = FItemIndex == index, anchor = FAnchor == index;
    FItems.erase(FItems.begin() + index);
    // Searched after the erase, so this is already the item's final index. The selected flag
    // travels inside the item, which leaves FSelCount right.
    int place = SortedPlace(item.Text);
    FItems.insert(FItems.begin() + place, std::move(item));
    // Shifts an index for the items between the old and new places. Moving item 1 to place 3 turns
    // 2 into 1 and 3 into 2; moving item 3 to place 0 turns 0 into 1. An index of -1 matches
    // neither range.
    auto follow = [&](int& i, bool moved) {
        if (moved)
            i = place;
        else if (i > index && i <= place)
            --i;
        else if (i < index && i >= place)
            ++i;
    };
    follow(FItemIndex, chosen);
    follow(FAnchor, anchor);
    Notify(TListChange::Items);
}

void TListModel::Delete(int index)
{
    CheckIndex(index, Count() - 1);
    // Must come before the erase, since the flag goes away with the item.
    if (FItems[std::size_t(index)].Selected)
        --FSelCount;
    FItems.erase(FItems.begin() + index);
    if (FItemIndex == index)
        FItemIndex = -1;
    else if (FItemIndex > index)
        --FItemIndex;
    if (FAnchor == index)
        FAnchor = -1;
    else if (FAnchor > index)
        --FAnchor;
    // A shorter list can leave the top too low: with 10 items, 4 rows and top 6, one deletion
    // lowers the limit to 5 and the top with it.
    ClampTop();
    Notify(TListChange::Items);
}

void TListModel::Clear()
{
    if (FItems.empty())
        return;
    FItems.clear();
    FItemIndex = FAnchor = -1;
    FSelCount = 0;
    FTopIndex = 0;
    Notify(TListChange::Items);
}

void TListModel::SetSorted(bool value)
{
    if (value == FSorted)
        return;
    FSorted = value;
    // Turning sorting off leaves the items where they are, and fewer than two are in order
    // already, so neither case notifies.
    if (!value || FItems.size() < 2)
        return;
    // The chosen and anchor items are found again by a mark carried with them.
    struct TMarked {
        TItem Item;
        bool Chosen;
        bool Anchor;
    };
    std::vector<TMarked> marked;
    marked.reserve(FItems.size());
    for (int i = 0; i < Count(); ++i)
        marked.push_back({std::move(FItems[std::size_t(i)]), i == FItemIndex, i == FAnchor});
    // A stable sort keeps equal texts in their earlier order, matching what SortedPlace does for
    // later additions.
    std::stable_sort(marked.begin(), marked.end(),
                     [](const TMarked& a, const TMarked& b) { return CompareTextNoCase(a.Item.Text, b.Item.Text) < 0; });
    for (int i = 0; i < Count(); ++i) {
        TMarked& m = marked[std::size_t(i)];
        if (m.Chosen)
            FItemIndex = i;
        if (m.Anchor)
            FAnchor = i;
        FItems[std::size_t(i)] = std::move(m.Item);
    }
    Notify(TListChange::Items);
}

// Keeps FSelCount in step with the flags by counting real changes only. It neither checks the
// index nor notifies; both are left to the caller.
void TListModel::SetItemSelected(int index, bool value)
{
    TItem& item = FItems[std::size_t(index)];
    if (item.Selected == value)
        return;
    item.Selected = value;
    FSelCount += value ? 1 : -1;
}

void TListModel::SetMultiSelect(bool value)
{
    if (value == FMultiSelect)
        return;
    FMultiSelect = value;
    if (value)
        return;
    bool keep = FItemIndex >= 0 && FItems[std::size_t(FItemIndex)].Selected;
    ClearSelection();
    if (keep)
        SetItemSelected(FItemIndex, true);
    else
        FItemIndex = -1;
    Notify(TListChange::Selection);
}

void TListModel::SetItemIndex(int value)
{
    if (value < -1 || value >= Count())
        value = -1;
    // True when the selection is already exactly what is asked for. With items 2 and 4 selected
    // and the focus on 4, setting 4 again must still unselect 2, so comparing the index alone is
    // not enough.
    bool alone = value < 0 ? FSelCount == 0 : FSelCount == 1 && FItems[std::size_t(value)].Selected;
    if (value == FItemIndex && alone)
        return;
    if (FSelCount > 0)
        for (TItem& item : FItems)
            item.Selected = false;
    // The loop cleared the flags directly, so the count restarts here before SetItemSelected
    // raises it to 1.
    FSelCount = 0;
    FItemIndex = value;
    FAnchor = value;
    if (value >= 0)
        SetItemSelected(value, true);
    Notify(TListChange::Selection);
}

void TListModel::SetCaretIndex(int value)
{
    if (!FMultiSelect) {
        SetItemIndex(value);
        return;
    }
    if (value < -1 || value >= Count())
        value = -1;
    if (value == FItemIndex)
        return;
    // The anchor stays put along with the flags, so a later range can still start from it.
    FItemIndex = value;
    Notify(TListChange::Selection);
}

bool TListModel::Selected(int index) const
{
    CheckIndex(index, Count() - 1);
    return FItems[std::size_t(index)].Selected;
}

void TListModel::SetSelected(int index, bool value)
{
    CheckIndex(index, Count() - 1);
    if (!FMultiSelect) {
        if (value)
            SetItemIndex(index);
        else if (index == FItemIndex)
            SetItemIndex(-1);
        return;
    }
    if (FItems[std::size_t(index)].Selected == value)
        return;
    SetItemSelected(index, value);
    Notify(TListChange::Selection);
}

void TListModel::SetAnchor(int value)
{
    FAnchor = value < 0 || value >= Count() ? -1 : value;
}

void TListModel::SelectRange(int from, int to, bool add)
{
    if (FItems.empty())
        return;
    int a = std::clamp(std::min(from, to), 0, Count() - 1);
    int b = std::clamp(std::max(from, to), 0, Count() - 1);
    if (!FMultiSelect) {
        SetItemIndex(to);
        return;
    }
    // Only items outside the range are unselected; those inside keep their flag and are not
    // counted twice by the next loop.
    if (!add && FSelCount > 0)
        for (int i = 0; i < Count(); ++i)
            if (i < a || i > b)
                SetItemSelected(i, false);
    for (int i = a; i <= b; ++i)
        SetItemSelected(i, true);
    Notify(TListChange::Selection);
}

void TListModel::ClearSelection()
{
    if (FSelCount == 0)
        return;
    for (TItem& item : FItems)
        item.Selected = false;
    FSelCount = 0;
    // In a multi-selection the focus stays on its item with nothing selected; in a single one,
    // chosen and selected are the same thing.
    if (!FMultiSelect)
        FItemIndex = -1;
    Notify(TListChange::Selection);
}

void TListModel::SelectAll()
{
    if (!FMultiSelect) {
        return;
    }
    for (int i = 0; i < Count(); ++i)
        SetItemSelected(i, true);
    Notify(TListChange::Selection);
}

int TListModel::MaxTopIndex() const
{
    // With 10 items and 4 rows the last top is 6, showing 6 to 9; a list shorter than the page
    // gives 0.
    return std::max(0, Count() - FPageRows);
}

void TListModel::ClampTop()
{
    FTopIndex = std::clamp(FTopIndex, 0, MaxTopIndex());
}

void TListModel::SetTopIndex(int value)
{
    value = std::clamp(value, 0, MaxTopIndex());
    if (value == FTopIndex)
        return;
    FTopIndex = value;
    Notify(TListChange::Top);
}

void TListModel::SetPageRows(int value)
{
    // A page of 0 would make MakeVisible scroll an item to just above the view.
    value = std::max(1, value);
    if (value == FPageRows)
        return;
    FPageRows = value;
    int before = FTopIndex;
    // A taller page lowers the limit: 10 items at top 6, growing from 4 rows to 6, move to top 4.
    ClampTop();
    if (FTopIndex != before)
        Notify(TListChange::Top);
}

void TListModel::MakeVisible(int index)
{
    if (index < 0 || index >= Count())
        return;
    if (index < FTopIndex)
        SetTopIndex(index);
    else if (index >= FTopIndex + FPageRows)
        SetTopIndex(index - FPageRows + 1);
}

int TListModel::FindPrefix(std::string_view prefix, int start) const
{
    int n = Count();
    // Also keeps the clamp's bounds in order and the remainder below from dividing by zero.
    if (n == 0)
        return -1;
    start = std::clamp(start, 0, n - 1);
    for (int k = 0; k < n; ++k) {
        // With 5 items and start 3 the order is 3, 4, 0, 1, 2, each item tried once.
        int i = (start + k) % n;
        const std::string& text = FItems[std::size_t(i)].Text;
        if (StartsTextNoCase(prefix, text))
            return i;
    }
    return -1;
}

// Scans from the top whether or not the list is sorted, so the first of several equals is
// returned.
int TListModel::IndexOfText(std::string_view value) const
{
    for (int i = 0; i < Count(); ++i)
        if (CompareTextNoCase(FItems[std::size_t(i)].Text, value) == 0)
            return i;
    return -1;
}

int TTypeAhead::Find(const TListModel& list, std::string_view ch, std::int64_t now)
{
    // A gap of exactly Timeout still continues the prefix; only a longer one starts afresh.
    if (now - LastAt > Timeout)
        Typed.clear();
    LastAt = now;
    Typed += ch;
    // The same character again and again (the first one's bytes repeated)?
    const std::string_view first = std::string_view(Typed).substr(0, NextCharIndex(Typed, 0));
    // Compared in whole characters, as one may take several bytes; a length that does not divide
    // evenly cannot be a repetition.
    bool same = Typed.size() % first.size() == 0;
    for (std::size_t i = 0; same && i < Typed.size(); i += first.size())
        same = std::string_view(Typed).substr(i, first.size()) == first;
    int current = list.ItemIndex();
    int from = std::max(0, current);
    if (same) {
        int found = list.FindPrefix(Typed, from);
        // Repeated characters may also be a real prefix: "aa" goes to an item starting with "aa",
        // unless that is already the current one.
        if (found >= 0 && found != current && Typed.size() > first.size())
            return found;
        return list.FindPrefix(first, current < 0 ? 0 : from + 1);
    }
    // The search includes the current item, so typing "b" and then "e" stays on "Bear" while it
    // still matches.
    return list.FindPrefix(Typed, from);
}
