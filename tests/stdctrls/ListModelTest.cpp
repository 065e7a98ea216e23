// The list model: the choice, the selection and the anchor follow their items through inserts,
// deletes, sorting and a change of text; the first row in view stays in range; prefixes.
#include "platform/stdctrls/ListModel.h"
#include "platform/core/SysUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The tests drive the model directly, with no control or window. Selection puts its state into one
// string, a mark for each row and then the choice: "..x. @2" is four rows with row 2 selected and
// chosen, and @-1 means no choice. Each test mostly goes on changing one model, so an expectation
// depends on the steps before it, and a step put in between shifts the later numbers.
std::string Selection(const TListModel& m)
{
    std::string s;
    for (int i = 0; i < m.Count(); ++i)
        s += m.Selected(i) ? 'x' : '.';
    return s + " @" + std::to_string(m.ItemIndex());
}

TEST(ListModel, TheChoiceAndTheSelectionFollowTheirItems)
{
    TListModel m;
    m.SetVector({"delta", "alpha", "charlie", "bravo"});
    m.SetItemIndex(2);
    EXPECT_EQ(Selection(m), "..x. @2");
    m.Insert(0, "echo");
    EXPECT_EQ(Selection(m), "...x. @3") << "an insert before the choice moves it on";
    m.Delete(1);
    EXPECT_EQ(Selection(m), "..x. @2") << "a delete before it moves it back";
    m.Delete(2);
    EXPECT_EQ(Selection(m), "... @-1") << "deleting the chosen item leaves none chosen";

    // The rows are now echo, alpha, bravo, so this chooses alpha, which sorting takes from 1 to 0.
    m.SetItemIndex(1);
    m.SetSorted(true);
    EXPECT_EQ(m.Text(), "alpha\r\nbravo\r\necho\r\n");
    EXPECT_EQ(m.Strings(m.ItemIndex()), "alpha") << "sorting takes the choice along";
    EXPECT_EQ(m.Add("Baker"), 1) << "sorted: in its place, ignoring case";
    EXPECT_EQ(m.Add("bravo"), 3) << "after its equals";
    // Row 0 is still the chosen alpha. As zulu it sorts last, so the choice goes from 0 to 4.
    m.SetStrings(0, "zulu");
    EXPECT_EQ(m.Text(), "Baker\r\nbravo\r\nbravo\r\necho\r\nzulu\r\n");
    EXPECT_EQ(m.ItemIndex(), 4) << "a chosen item whose text changes moves to its new place";

    // With five items, 5 is the first index out of range. The choice takes a bad index as none,
    // while the calls for a single row below throw.
    for (int bad : {-2, 5, 1000})
        EXPECT_EQ((m.SetItemIndex(bad), m.ItemIndex()), -1) << "out of range is none: " << bad;
    EXPECT_THROW(m.Selected(5), EInvalidOperation);
    EXPECT_THROW(m.SetSelected(-1, true), EInvalidOperation);
}

TEST(ListModel, AMultiSelectionKeepsItsCountAndItsAnchor)
{
    TListModel m;
    m.SetVector({"a", "b", "c", "d", "e", "f"});
    m.SetMultiSelect(true);
    m.SetItemIndex(1);
    m.SelectRange(1, 3, false);
    EXPECT_EQ(Selection(m), ".xxx.. @1");
    EXPECT_EQ(m.SelCount(), 3);
    m.SelectRange(5, 5, true);
    EXPECT_EQ(Selection(m), ".xxx.x @1") << "added";
    m.SelectRange(4, 2, false);
    EXPECT_EQ(Selection(m), "..xxx. @1") << "replaced, either order";
    m.SetCaretIndex(5);
    EXPECT_EQ(Selection(m), "..xxx. @5") << "the focus moves alone";
    // Takes d out of the selected c, d, e: two stay selected, and the focus on f moves from 5 to
    // 4.
    m.Delete(3);
    EXPECT_EQ(m.SelCount(), 2);
    m.SetSelected(0, true);
    EXPECT_EQ(Selection(m), "x.xx. @4");
    // The focus is on row 4, which is not selected, so no choice is left to keep.
    m.SetMultiSelect(false);
    EXPECT_EQ(Selection(m), "..... @-1") << "single again: only a selected choice would stay";
    EXPECT_EQ(m.SelCount(), 0);

    m.SetMultiSelect(true);
    m.SelectAll();
    EXPECT_EQ(m.SelCount(), 5);
    m.SetItemIndex(2);
    EXPECT_EQ(Selection(m), "..x.. @2") << "setting the choice selects it alone";
    EXPECT_EQ(m.Anchor(), 2);
}

TEST(ListModel, TheFirstRowInViewStaysInRange)
{
    TListModel m;
    for (int i = 0; i < 20; ++i)
        m.Add("item " + std::to_string(i));
    m.SetPageRows(5);
    m.SetTopIndex(100);
    EXPECT_EQ(m.TopIndex(), 15) << "a full page at the end";
    m.SetTopIndex(-3);
    EXPECT_EQ(m.TopIndex(), 0);
    // Row 12 at the bottom of a page of 5 gives 12 - 5 + 1 = 8.
    m.MakeVisible(12);
    EXPECT_EQ(m.TopIndex(), 8) << "the least scroll that shows it, at the bottom";
    m.MakeVisible(3);
    EXPECT_EQ(m.TopIndex(), 3) << "at the top";
    m.SetTopIndex(15);
    // Eight items stay, so the last full page starts at 8 - 5 = 3.
    for (int i = 0; i < 12; ++i)
        m.Delete(0);
    EXPECT_EQ(m.TopIndex(), 3) << "deleting pulls it back";
    m.SetPageRows(10);
    EXPECT_EQ(m.TopIndex(), 0) << "a taller view too";
    m.Clear();
    EXPECT_EQ(m.TopIndex(), 0);
}

TEST(ListModel, PrefixesMatchIgnoringCaseAndGoRound)
{
    TListModel m;
    // The last literal is split because a hex escape would take the c after it as another digit.
    m.SetVector({"Apple", "banana", "Blueberry", "cherry", "\xC9" "clair"});
    struct TCase {
        const char* Prefix;
        int Start;
        int Expected;
    };
    // The search begins at the start row itself and wraps: "B" from 2 finds 2, and "b" from 3
    // passes the end and finds 1. An empty prefix matches the start row, and a prefix longer than
    // the item does not match.
    for (const TCase& c : std::vector<TCase>{{"b", 0, 1}, {"B", 2, 2}, {"b", 3, 1}, {"BLUE", 0, 2}, {"x", 0, -1},
                                              {"\xE9", 0, 4}, {"", 3, 3}, {"apple pie", 0, -1}})
        EXPECT_EQ(m.FindPrefix(c.Prefix, c.Start), c.Expected) << c.Prefix << " from " << c.Start;
    EXPECT_EQ(TListModel().FindPrefix("a", 0), -1);
    EXPECT_EQ(m.IndexOfText("CHERRY"), 3);
}

}
