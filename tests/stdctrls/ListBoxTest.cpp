// The list box through real key and pointer input: keys in the single, extended and multiple
// selections, clicks with Shift and Ctrl, a drag, type-ahead on the virtual clock, the wheel,
// the scroll bar, OnClick and OnDblClick, and owner drawing.
#include "StdCtrlsFixture.h"

#include "platform/stdctrls/ListBox.h"

#include <string>
#include <vector>

namespace {

// 13-pixel rows: a 100-pixel high box (96 inside its edge) shows 7 whole rows.
class ListBoxTest : public ::testing::Test {
protected:
    // Twelve items against seven whole rows make 5 the highest TopIndex, a number many of the
    // tests come back to. Several items share a first letter, which type-ahead needs. The list
    // gets the focus after the desk is shown, so that keys reach it at once.
    ListBoxTest()
    {
        List = Desk.Add<TListBox>(nullptr, 10, 10, 120, 100);
        std::vector<std::string> items;
        for (const char* s : {"Apple", "Apricot", "Banana", "Blueberry", "Cherry", "Date", "Elderberry", "Fig", "Grape",
                              "Guava", "Kiwi", "Lemon"})
            items.push_back(s);
        List->Items()->SetVector(items);
        List->OnClick = [this](TObject*) { ++Clicks; };
        Desk.Show();
        List->SetFocus();
        Desk.Backend->Idle();
    }
    void Keys(const std::vector<int>& keys, TShiftState shift = {})
    {
        for (int k : keys)
            Desk.Backend->PressKey(k, shift);
    }
    // Selected items as x and ., then @ the item index.
    std::string State() const
    {
        // Selection and item index are shown together because they can differ: with multiple
        // selection the index may rest on an item that is not selected.
        std::string s;
        for (int i = 0; i < List->Count(); ++i)
            s += List->Selected(i) ? 'x' : '.';
        return s + " @" + std::to_string(List->ItemIndex());
    }
    // A point in the middle of the row of an item in view.
    TPoint Row(int index) const
    {
        // The rectangle follows the current scroll position, so a point has to be asked for again
        // after TopIndex changes.
        TRect r = List->ItemRect(index);
        return Desk.At(List, 20, (r.Top + r.Bottom) / 2);
    }
    void ClickRow(int index, TShiftState shift = {})
    {
        // Desk.Click takes no shift state, so Shift and Ctrl are held as keys around it. Each
        // KeyDown already carries the whole set, and they are released afterwards so that the next
        // click starts without them.
        for (TShiftStateFlag f : {ssShift, ssCtrl})
            if (shift.Contains(f))
                Desk.Backend->KeyDown(f == ssShift ? VK_SHIFT : VK_CONTROL, shift);
        Desk.Click(Row(index));
        for (TShiftStateFlag f : {ssShift, ssCtrl})
            if (shift.Contains(f))
                Desk.Backend->KeyUp(f == ssShift ? VK_SHIFT : VK_CONTROL, {});
    }

    TDesk Desk{300, 200};
    TListBox* List;
    int Clicks = 0;
};

// Start is the item index before the keys, with -1 for none; Expected has the form that State()
// gives.
struct TKeyCase {
    const char* Name;
    bool Multi;
    bool Extended;
    int Start;
    std::vector<std::pair<int, TShiftState>> Keys;
    const char* Expected;
    int TopIndex;
};

TEST_F(ListBoxTest, KeysMoveTheChoiceAndTheSelection)
{
    // In the extended cases Start is also the anchor. From 2, Shift with Down, Up, Up goes to 3,
    // back to 2 and on to 1, so the range turns over the anchor and ends as 1 to 2. Ctrl with Down
    // moves only the index, leaving 2 selected until Ctrl+Space adds 4. In the last case the
    // second Space on row 4 takes back what the first one did.
    const TKeyCase cases[] = {
        {"down from none takes the first", false, true, -1, {{VK_DOWN, {}}}, "x........... @0", 0},
        {"down, down, up", false, true, 0, {{VK_DOWN, {}}, {VK_DOWN, {}}, {VK_UP, {}}}, ".x.......... @1", 0},
        {"up at the top stays", false, true, 0, {{VK_UP, {}}}, "x........... @0", 0},
        {"end scrolls the last into view", false, true, 0, {{VK_END, {}}}, "...........x @11", 5},
        {"home after end", false, true, 0, {{VK_END, {}}, {VK_HOME, {}}}, "x........... @0", 0},
        {"page down: the last row in view, then a page on", false, true, 0, {{VK_NEXT, {}}}, "......x..... @6", 0},
        {"page down twice", false, true, 0, {{VK_NEXT, {}}, {VK_NEXT, {}}}, "...........x @11", 5},
        {"page up: the first row in view, then a page back", false, true, 11,
         {{VK_PRIOR, {}}, {VK_PRIOR, {}}}, "x........... @0", 0},
        {"extended: shift extends from the anchor", true, true, 2,
         {{VK_DOWN, {ssShift}}, {VK_DOWN, {ssShift}}}, "..xxx....... @4", 0},
        {"extended: shift back over the anchor", true, true, 2,
         {{VK_DOWN, {ssShift}}, {VK_UP, {ssShift}}, {VK_UP, {ssShift}}}, ".xx......... @1", 0},
        {"extended: a plain key selects one again", true, true, 2,
         {{VK_DOWN, {ssShift}}, {VK_DOWN, {}}}, "....x....... @4", 0},
        {"extended: ctrl moves the focus, ctrl+space adds", true, true, 2,
         {{VK_DOWN, {ssCtrl}}, {VK_DOWN, {ssCtrl}}, {VK_SPACE, {ssCtrl}}}, "..x.x....... @4", 0},
        {"extended: shift+end", true, true, 9, {{VK_END, {ssShift}}}, ".........xxx @11", 5},
        {"multi: keys move the focus, space toggles", true, false, 2,
         {{VK_DOWN, {}}, {VK_SPACE, {}}, {VK_DOWN, {}}, {VK_SPACE, {}}, {VK_SPACE, {}}}, "..xx........ @4", 0},
    };
    for (const TKeyCase& c : cases) {
        List->SetMultiSelect(c.Multi);
        List->SetExtendedSelect(c.Extended);
        // The list is shared by all the cases. Setting the index after the modes gives each case a
        // selection of just its start item, without remains of the case before.
        List->SetItemIndex(c.Start);
        List->SetTopIndex(0);
        // Scrolling to the top first makes the view depend on Start alone. For 11 the view then
        // begins at 5, so the first Page Up goes to 5 and the second to 0.
        List->Model()->MakeVisible(c.Start);
        for (auto [key, shift] : c.Keys)
            Desk.Backend->PressKey(key, shift);
        EXPECT_EQ(State(), c.Expected) << c.Name;
        EXPECT_EQ(List->TopIndex(), c.TopIndex) << c.Name;
    }
}

TEST_F(ListBoxTest, ClicksChooseAndWithShiftAndCtrlSelect)
{
    struct TClick {
        int Row;
        TShiftState Shift;
    };
    struct TCase {
        const char* Name;
        bool Multi;
        bool Extended;
        std::vector<TClick> Clicks;
        const char* Expected;
    };
    // With Ctrl+Shift the range runs from the item last clicked with Ctrl: 3 to 5 are added and 0
    // stays selected. When Ctrl takes 1 out again, the index still moves there, which gives 4
    // selected at index 1. All rows clicked are 6 or less, as only those are in view without
    // scrolling.
    const TCase cases[] = {
        {"single: a click chooses", false, true, {{3, {}}}, "...x........ @3"},
        {"single: shift and ctrl change nothing", false, true, {{1, {}}, {4, {ssShift}}}, "....x....... @4"},
        {"extended: shift+click a range", true, true, {{1, {}}, {4, {ssShift}}}, ".xxxx....... @4"},
        {"extended: ctrl+click adds and removes", true, true, {{1, {}}, {4, {ssCtrl}}, {1, {ssCtrl}}}, "....x....... @1"},
        {"extended: ctrl+shift adds a range", true, true,
         {{0, {}}, {3, {ssCtrl}}, {5, {ssCtrl, ssShift}}}, "x..xxx...... @5"},
        {"extended: a plain click after ranges", true, true, {{1, {}}, {4, {ssShift}}, {6, {}}}, "......x..... @6"},
        {"multi: every click toggles", true, false, {{1, {}}, {3, {}}, {1, {}}}, "...x........ @1"},
    };
    for (const TCase& c : cases) {
        List->SetMultiSelect(c.Multi);
        List->SetExtendedSelect(c.Extended);
        // Starting from no selection matters most in the multiple mode, where a click on an item
        // left selected would turn it off.
        List->SetItemIndex(-1);
        for (const TClick& k : c.Clicks)
            ClickRow(k.Row, k.Shift);
        EXPECT_EQ(State(), c.Expected) << c.Name;
    }

    // A click below the last item changes nothing.
    List->SetMultiSelect(false);
    List->Items()->SetVector({"one", "two"});
    List->SetItemIndex(1);
    // Two rows of 13 pixels end at 26, so a point at 80 is inside the box but on no item.
    Desk.Click(Desk.At(List, 20, 80));
    EXPECT_EQ(State(), ".x @1");
}

TEST_F(ListBoxTest, OnClickTellsOfChangesByTheUserAndADoubleClickOfItsRow)
{
    int dbl = 0;
    List->OnDblClick = [&](TObject*) { ++dbl; };
    List->SetItemIndex(2);
    EXPECT_EQ(Clicks, 0) << "not for code";
    Keys({VK_DOWN});
    EXPECT_EQ(Clicks, 1);
    // Home moves from 3 to 0 and counts once; Up at the top then changes nothing and adds no call.
    Keys({VK_HOME, VK_UP});
    EXPECT_EQ(Clicks, 2) << "a key that changes nothing tells nothing";
    ClickRow(5);
    EXPECT_EQ(Clicks, 3);
    Desk.Backend->DoubleClick(Row(5).X, Row(5).Y);
    EXPECT_EQ(dbl, 1);
    EXPECT_EQ(List->ItemIndex(), 5);
}

TEST_F(ListBoxTest, ADragMovesTheChoiceAndScrollsPastTheEdge)
{
    Desk.Press(Row(1));
    Desk.MoveTo(Row(3));
    EXPECT_EQ(List->ItemIndex(), 3) << "the choice follows the pointer";
    // The point lies below the box, which is 100 high, so the choice stops at the last whole row,
    // 6. While the button is held, each interval scrolls one row: after three, the top is 3 and
    // the choice 3 + 6 = 9.
    Desk.MoveTo(Desk.At(List, 20, 110));
    EXPECT_EQ(List->ItemIndex(), 6) << "below the rows: the last row in view";
    Desk.Backend->AdvanceTime(3 * TListBox::ScrollRepeatInterval);
    EXPECT_EQ(List->TopIndex(), 3) << "and the list scrolls after the pointer";
    EXPECT_EQ(List->ItemIndex(), 9);
    Desk.Release(Desk.At(List, 20, 110));
    // Time runs on after the release, as a scroll timer still alive would show only then.
    Desk.Backend->AdvanceTime(500);
    EXPECT_EQ(List->TopIndex(), 3) << "the release stops it";

    List->SetMultiSelect(true);
    // The first drag left the list scrolled to 3, so it goes back to the top before Row(1) is
    // asked for a point.
    List->SetTopIndex(0);
    Desk.Press(Row(1));
    Desk.MoveTo(Row(4));
    Desk.Release(Row(4));
    EXPECT_EQ(State(), ".xxxx....... @4") << "extended: a drag selects a range";
}

TEST_F(ListBoxTest, TypingFindsItemsByPrefix)
{
    struct TStep {
        std::string Typed;
        int WaitBefore;
        int Expected;
    };
    // WaitBefore is in milliseconds of the virtual clock. Letters 100 apart join into one prefix,
    // while a wait of 1500 begins a new one. A repeated single letter steps through its items
    // instead of looking for "gg": 8, 9 and round to 8.
    const TStep steps[] = {
        {"b", 0, 2},      {"l", 100, 3},   // "bl": Blueberry
        {"g", 1500, 8},   {"g", 100, 9},   // "g" after a pause, then "g" again: the next G
        {"g", 100, 8},                     // and round
        {"k", 2000, 10},  {"x", 2000, 10}, // no match: the choice stays
        {"apr", 2000, 1},                  // "a" and "ap": Apple, "apr": Apricot
    };
    List->SetItemIndex(0);
    for (const TStep& s : steps) {
        Desk.Backend->AdvanceTime(s.WaitBefore);
        // No time passes between the characters of one step, so "apr" is always taken as one
        // prefix.
        for (char c : s.Typed)
            Desk.Backend->TypeChar(c);
        EXPECT_EQ(List->ItemIndex(), s.Expected) << "after " << s.Typed;
    }
}

TEST_F(ListBoxTest, TheWheelAndTheBarScroll)
{
    ASSERT_FALSE(List->ScrollBarRect().IsEmpty());
    // The wheel acts on what is under the pointer, so the pointer is put over the list first. One
    // notch moves three rows: 0 to 3, then 5 instead of 6, then back to 2.
    Desk.MoveTo(Row(2));
    Desk.Backend->Wheel(-WHEEL_DELTA);
    EXPECT_EQ(List->TopIndex(), 3);
    Desk.Backend->Wheel(-WHEEL_DELTA);
    EXPECT_EQ(List->TopIndex(), 5) << "no further than a full last page";
    Desk.Backend->Wheel(WHEEL_DELTA);
    EXPECT_EQ(List->TopIndex(), 2);
    EXPECT_EQ(List->ItemIndex(), -1) << "the wheel leaves the selection";

    TRect bar = List->ScrollBarRect();
    List->SetTopIndex(0);
    Desk.Click(Desk.At(List, bar.Left + 8, bar.Bottom - 8));
    EXPECT_EQ(List->TopIndex(), 1) << "the down arrow";
    Desk.Click(Desk.At(List, bar.Left + 8, bar.Top + 8));
    EXPECT_EQ(List->TopIndex(), 0) << "the up arrow";
    // The point lies just above the down arrow, which is track while the thumb is at the top. A
    // page from 0 would go past the end and stops at 5.
    Desk.Click(Desk.At(List, bar.Left + 8, bar.Bottom - 20));
    EXPECT_EQ(List->TopIndex(), 5) << "the track below the thumb: a page";
    Desk.Press(Desk.At(List, bar.Left + 8, bar.Top + 8));
    // The press scrolls at once, the delay brings the second step and the two intervals two more:
    // from 5 down to 1.
    Desk.Backend->AdvanceTime(TListBox::ScrollRepeatDelay + 2 * TListBox::ScrollRepeatInterval);
    Desk.Release(Desk.At(List, bar.Left + 8, bar.Top + 8));
    EXPECT_EQ(List->TopIndex(), 1) << "a held arrow repeats";

    List->Items()->SetVector({"one", "two"});
    EXPECT_TRUE(List->ScrollBarRect().IsEmpty()) << "no bar while all is in view";
}

TEST_F(ListBoxTest, OwnerDrawnRowsGetTheirRectangleAndState)
{
    List->SetStyle(lbOwnerDrawFixed);
    List->SetItemHeight(20);
    List->SetItemIndex(1);
    std::vector<std::string> drawn;
    List->OnDrawItem = [&](TWinControl*, int index, TRect r, TOwnerDrawState state) {
        drawn.push_back(std::to_string(index) + ":" + std::to_string(r.Top) + "-" + std::to_string(r.Bottom) +
                        (state.Contains(odSelected) ? "s" : "") + (state.Contains(odFocused) ? "f" : ""));
    };
    Desk.Repaint();
    // Four rows of 20 take 80 of the 96 pixels inside, and the fifth has the remaining 16: it is
    // drawn but not counted by VisibleRows. This is an ASSERT because the lines below index into
    // the vector.
    ASSERT_EQ(drawn.size(), 5u) << "only the rows in view, the partial last one too";
    EXPECT_EQ(drawn[0], "0:0-20");
    EXPECT_EQ(drawn[1], "1:20-40sf");
    EXPECT_EQ(List->VisibleRows(), 4);
}

}
