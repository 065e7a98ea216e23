// Radio buttons and the radio group: the group rule, the arrows that move and check within a
// group, Tab entering a group at its checked button, and the group's items, index and columns.
#include "StdCtrlsFixture.h"

#include "platform/stdctrls/CheckBox.h"
#include "platform/stdctrls/GroupBox.h"
#include "platform/stdctrls/RadioButton.h"
#include "platform/stdctrls/RadioGroup.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// Before: a check box; a group box holding radio buttons A, B (disabled in some cases), C;
// after: radio buttons X and Y straight on the window, then a second check box.
struct TRadioDesk {
    // Creation order matters: the Tab test expects the focus to pass through the box's group, the
    // loose group, Last and then First again.
    TRadioDesk()
        : Desk(320, 160)
    {
        First = Desk.Add<TCheckBox>(nullptr, 10, 10, 100, 17);
        First->SetCaption("First");
        Box = Desk.Add<TGroupBox>(nullptr, 10, 30, 140, 100);
        for (const char* name : {"&A", "&B", "&C"}) {
            // The position comes from the number of buttons added so far: 16, 40 and 64 inside the
            // box.
            auto* r = Desk.Add<TRadioButton>(Box, 8, 16 + 24 * int(Group.size()), 120, 17);
            r->SetCaption(name);
            // The button is captured by value, as the loop variable is gone when the click comes.
            // Captions are logged with their ampersand, so B appears as "&B".
            r->OnClick = [this, r](TObject*) { Clicks.push_back(r->Caption()); };
            Group.push_back(r);
        }
        for (const char* name : {"&X", "&Y"}) {
            // With no parent given these stand on the window, which makes them a group apart from
            // the box's. They have no click handler, so checking them leaves Clicks alone.
            auto* r = Desk.Add<TRadioButton>(nullptr, 170, 30 + 24 * int(Loose.size()), 120, 17);
            r->SetCaption(name);
            Loose.push_back(r);
        }
        Last = Desk.Add<TCheckBox>(nullptr, 170, 100, 100, 17);
        Last->SetCaption("Last");
        Desk.Show();
    }
    // Covers just the buttons in Group, in the order A, B, C; the loose ones, and any button a
    // test adds to the box itself, are not in it.
    std::vector<bool> Checked() const
    {
        std::vector<bool> v;
        for (TRadioButton* r : Group)
            v.push_back(r->Checked());
        return v;
    }
    TDesk Desk;
    TCheckBox* First;
    TGroupBox* Box;
    std::vector<TRadioButton*> Group;
    std::vector<TRadioButton*> Loose;
    TCheckBox* Last;
    std::vector<std::string> Clicks;
};

}

TEST(RadioButtonTest, KeysAndPointerWithinAGroup)
{
    struct TCase {
        const char* Name;
        std::function<void(TRadioDesk&)> Setup;
        std::function<void(TRadioDesk&)> Act;
        std::vector<bool> Checked;
        // The loop below compares this with 0 to 2, so -1 expects none of the three to have the
        // focus.
        int FocusedIndex; // in the group, -1 for none of it
        std::vector<std::string> Clicks;
    };
    // Checking from code fires OnClick too, so the entry it leaves is cleared and a row's Clicks
    // hold only what Act caused.
    auto check = [](int i) { return [i](TRadioDesk& d) { d.Group[std::size_t(i)]->SetChecked(true); d.Clicks.clear(); }; };
    auto focusAnd = [](int i, int key) {
        return [i, key](TRadioDesk& d) {
            d.Group[std::size_t(i)]->SetFocus();
            d.Desk.Backend->PressKey(key);
        };
    };
    // Rows without preparation still need a callable here, since calling an empty std::function
    // throws.
    auto nothing = [](TRadioDesk&) {};
    // In "press, out, release" the press already moves the focus to C, but the release at y 60 is
    // below the 17-pixel button, so A stays checked. With B disabled, Down from A goes on to C.
    const TCase cases[] = {
        {"click checks", nothing, [](TRadioDesk& d) { d.Desk.Click(d.Desk.At(d.Group[1], 5, 8)); }, {false, true, false}, 1, {"&B"}},
        {"click on the checked one changes nothing", check(1), [](TRadioDesk& d) { d.Desk.Click(d.Desk.At(d.Group[1], 40, 8)); }, {false, true, false}, 1, {}},
        {"click unchecks the others", check(0), [](TRadioDesk& d) { d.Desk.Click(d.Desk.At(d.Group[2], 5, 8)); }, {false, false, true}, 2, {"&C"}},
        {"press, out, release", check(0), [](TRadioDesk& d) { d.Desk.Press(d.Desk.At(d.Group[2], 5, 8)); d.Desk.Release(d.Desk.At(d.Group[2], 5, 60)); }, {true, false, false}, 2, {}},
        {"Space checks", nothing, focusAnd(2, VK_SPACE), {false, false, true}, 2, {"&C"}},
        {"Down moves and checks", check(0), focusAnd(0, VK_DOWN), {false, true, false}, 1, {"&B"}},
        {"Right moves and checks", check(0), focusAnd(0, VK_RIGHT), {false, true, false}, 1, {"&B"}},
        {"Up from the first wraps to the last", check(0), focusAnd(0, VK_UP), {false, false, true}, 2, {"&C"}},
        {"Down from the last wraps to the first", check(2), focusAnd(2, VK_DOWN), {true, false, false}, 0, {"&A"}},
        {"Left moves back", check(1), focusAnd(1, VK_LEFT), {true, false, false}, 0, {"&A"}},
        {"a disabled button is passed", [check](TRadioDesk& d) { d.Group[1]->SetEnabled(false); check(0)(d); }, focusAnd(0, VK_DOWN), {false, false, true}, 2, {"&C"}},
        {"accelerator focuses and checks", nothing, [](TRadioDesk& d) { d.First->SetFocus(); d.Desk.Backend->TypeAltChar('B'); }, {false, true, false}, 1, {"&B"}},
        {"checking in code unchecks the others and clicks", check(2), [](TRadioDesk& d) { d.Group[0]->SetChecked(true); }, {true, false, false}, -1, {"&A"}},
        {"unchecking in code leaves none checked", check(2), [](TRadioDesk& d) { d.Group[2]->SetChecked(false); }, {false, false, false}, -1, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A fresh desk for each row, so a disabled button, the focus or a checked state cannot
        // carry over into the next.
        TRadioDesk d;
        // X is checked in the other group first, so that the check after Act can show it was left
        // alone.
        d.Loose[0]->SetChecked(true);
        c.Setup(d);
        c.Act(d);
        d.Desk.Backend->Idle();
        EXPECT_EQ(d.Checked(), c.Checked);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(d.Group[std::size_t(i)]->Focused(), i == c.FocusedIndex) << i;
        EXPECT_EQ(d.Clicks, c.Clicks);
        // The other parent's group is another group.
        EXPECT_TRUE(d.Loose[0]->Checked());
        // The checked button is its group's only tab stop.
        for (TRadioButton* r : d.Group)
            EXPECT_EQ(r->TabStop(), r->Checked());
    }
}

// Tab goes from the check box before the group to the group's checked button, on to the other
// group's checked one, and on to the check box after; Shift+Tab comes back the same way.
TEST(RadioButtonTest, TabEntersAGroupAtItsCheckedButton)
{
    TRadioDesk d;
    // The second button is checked in both groups, so a Tab that simply entered at the first
    // button would fail the test.
    d.Group[1]->SetChecked(true);
    d.Loose[1]->SetChecked(true);
    d.First->SetFocus();
    std::vector<TWinControl*> forward;
    // Four presses make a full round: B, Y, Last, and past the end back to First. Shift+Tab from
    // there must wrap the other way, to Last.
    for (int i = 0; i < 4; ++i) {
        d.Desk.Backend->PressKey(VK_TAB);
        forward.push_back(d.Desk.Window->Host()->FocusedControl());
    }
    EXPECT_EQ(forward, (std::vector<TWinControl*>{d.Group[1], d.Loose[1], d.Last, d.First}));
    d.Desk.Backend->PressKey(VK_TAB, {ssShift});
    EXPECT_EQ(d.Desk.Window->Host()->FocusedControl(), d.Last);
    d.Desk.Backend->PressKey(VK_TAB, {ssShift});
    EXPECT_EQ(d.Desk.Window->Host()->FocusedControl(), d.Loose[1]);
}

// A checked button placed into a group that has a checked one already wins.
TEST(RadioButtonTest, CheckedNewcomerWins)
{
    TRadioDesk d;
    d.Group[0]->SetChecked(true);
    auto* newcomer = new TRadioButton(d.Desk.Window);
    // Checked while it has no parent, so it has no group yet and A stays checked; the conflict
    // arises only when SetParent puts it in the box.
    newcomer->SetChecked(true);
    newcomer->SetParent(d.Box);
    // The newcomer is not in Group, so three false values mean that A gave way, and the newcomer
    // is asked separately.
    EXPECT_EQ(d.Checked(), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(newcomer->Checked());
}

namespace {

struct TGroupDesk {
    TGroupDesk()
        : Desk(300, 160)
    {
        Group = Desk.Add<TRadioGroup>(nullptr, 10, 10, 200, 110);
        Group->SetCaption("&Paper");
        // Five items, so the valid indexes are 0 to 4. The accelerators 4, 5, L, G and T differ
        // from each other and from the caption's P, so a typed letter has one target.
        Group->Items()->SetVector({"A&4", "A&5", "&Letter", "Le&gal", "&Tabloid"});
        // Logs the index as read during the event, so an entry also shows that ItemIndex was
        // updated before OnClick ran.
        Group->OnClick = [this](TObject*) { Clicks.push_back(Group->ItemIndex()); };
        Desk.Show();
    }
    TDesk Desk;
    TRadioGroup* Group;
    std::vector<int> Clicks;
};

}

TEST(RadioGroupTest, ItemIndexFromCodeAndUser)
{
    struct TCase {
        const char* Name;
        int From;
        std::function<void(TGroupDesk&)> Act;
        int To;
        std::vector<int> Clicks;
    };
    // The button is looked up when the action runs, because the desk it belongs to does not exist
    // while the table is built.
    auto clickItem = [](int i) { return [i](TGroupDesk& d) { d.Desk.Click(d.Desk.At(d.Group->Buttons(i), 5, 5)); }; };
    // Out of range values are clamped: 99 becomes 4 and -7 becomes -1. Deleting item 4 while it is
    // chosen gives -1, not the new last item 3, and without a click. In the caption's row, Up
    // moves from 4 to 3, which shows that Alt+P had put the focus on item 4.
    const TCase cases[] = {
        {"set in code", -1, [](TGroupDesk& d) { d.Group->SetItemIndex(2); }, 2, {2}},
        {"past the end: the last", 0, [](TGroupDesk& d) { d.Group->SetItemIndex(99); }, 4, {4}},
        {"below -1: none", 1, [](TGroupDesk& d) { d.Group->SetItemIndex(-7); }, -1, {-1}},
        {"the same again: no click", 3, [](TGroupDesk& d) { d.Group->SetItemIndex(3); }, 3, {}},
        {"a click on an item", 0, clickItem(3), 3, {3}},
        {"Down on the checked item", 1, [](TGroupDesk& d) { d.Group->Buttons(1)->SetFocus(); d.Desk.Backend->PressKey(VK_DOWN); }, 2, {2}},
        {"an item's accelerator", 0, [](TGroupDesk& d) { d.Desk.Backend->TypeAltChar('G'); }, 3, {3}},
        {"the caption's accelerator focuses the checked item", 4, [](TGroupDesk& d) { d.Desk.Backend->TypeAltChar('P'); d.Desk.Backend->PressKey(VK_UP); }, 3, {3}},
        {"items changed: the index kept where it fits", 2, [](TGroupDesk& d) { d.Group->Items()->Delete(4); }, 2, {}},
        {"items changed: the index dropped where it does not", 4, [](TGroupDesk& d) { d.Group->Items()->Delete(4); }, -1, {}},
        {"disabled group: a click does nothing", 0, [](TGroupDesk& d) { d.Group->SetEnabled(false); d.Desk.Click(d.Desk.At(d.Group->Buttons(2), 5, 5)); }, 0, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TGroupDesk d;
        // Setting the start index can itself fire OnClick, so Clicks is cleared after it.
        d.Group->SetItemIndex(c.From);
        d.Clicks.clear();
        c.Act(d);
        d.Desk.Backend->Idle();
        EXPECT_EQ(d.Group->ItemIndex(), c.To);
        EXPECT_EQ(d.Clicks, c.Clicks);
        // The count is read from the group because the deleting rows leave four buttons. A To of
        // -1 equals no index, so then none may be checked.
        for (int i = 0; i < d.Group->ButtonCount(); ++i)
            EXPECT_EQ(d.Group->Buttons(i)->Checked(), i == c.To) << i;
    }
}

// Rows share the height below the caption, columns the width less the frame.
TEST(RadioGroupTest, ButtonsFillColumnsFromTheTop)
{
    TGroupDesk d;
    d.Group->SetColumns(2);
    std::vector<TRect> bounds;
    for (int i = 0; i < d.Group->ButtonCount(); ++i)
        bounds.push_back(d.Group->Buttons(i)->BoundsRect());
    // Five items in two columns make three rows. They share 110 - 13 - 5 = 92 pixels, which gives
    // 30 each with 2 left over.
    const int h = (110 - 13 - 5) / 3; // Liberation Sans at 11 pixels: a 13-pixel line
    // Half of what is left over goes above the first row: 13 + 1 + 1 = 15. The rows start at 15,
    // 45 and 75, and the last ends at 105, 5 pixels above the bottom.
    const int top = 13 + 1 + ((110 - 13 - 5) % 3) / 2;
    // Items run down the first column before the second begins, so the fourth is at the top right.
    // Each column is (200 - 10) / 2 = 95 wide, the second starting at 8 + 95 = 103.
    const std::vector<TRect> expected = {
        Bounds(8, top, 95, h), Bounds(8, top + h, 95, h), Bounds(8, top + 2 * h, 95, h),
        Bounds(103, top, 95, h), Bounds(103, top + h, 95, h)};
    EXPECT_EQ(bounds, expected);
    // Zero columns is raised to one, and the single-column layout below relies on that.
    d.Group->SetColumns(0);
    EXPECT_EQ(d.Group->Columns(), 1);
    // One column of five in a lower box: every button inside the frame, below the caption.
    d.Group->SetBounds(10, 10, 200, 60);
    // Now 60 - 13 - 5 = 42 pixels for five rows: 8 each with 2 left over, so the first starts at
    // 15 and the last ends at 55, again 5 above the bottom.
    for (int i = 0; i < d.Group->ButtonCount(); ++i) {
        TRect b = d.Group->Buttons(i)->BoundsRect();
        EXPECT_EQ(b, Bounds(8, 14 + (42 % 5) / 2 + i * 8, 190, 8)) << i;
    }
}
