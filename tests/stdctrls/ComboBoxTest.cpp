// The combo box through real key and pointer input: the keys with the list closed, opening by
// keys and by the pointer, the open list that follows the pointer, taking and dropping, where
// the list opens, the wheel, and the events in their order.
#include "StdCtrlsFixture.h"

#include "tests/support/EventLog.h"

#include "platform/stdctrls/ComboBox.h"
#include "platform/stdctrls/ComboListWindow.h"
#include "platform/stdctrls/Edit.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// A window with a list box and a drop-down list of eleven items, and a log to which the combo
// box's four events are added. The list box takes the focus when a test needs it elsewhere, and
// being the only other control it is also where Tab leads.
class ComboBoxTest : public ::testing::Test {
protected:
    ComboBoxTest()
    {
        Other = Desk.Add<TListBox>(nullptr, 10, 100, 100, 40);
        Combo = Desk.Add<TComboBox>(nullptr, 10, 10, 145, 21);
        Combo->SetStyle(csDropDownList);
        // The tests count on this order. The items run from Letter at 0 to Postcard at 10, with A4
        // at 3, B5 at 5 and Tabloid at 7; A3, A4 and A5 share a first letter, as do Executive and
        // the two envelopes.
        Combo->Items()->SetVector({"Letter", "Legal", "A3", "A4", "A5", "B5", "Executive", "Tabloid", "Envelope #10",
                                   "Envelope DL", "Postcard"});
        // The entry takes the text at the moment of the event, so it also shows that the new
        // choice is in place before OnChange runs.
        Combo->OnChange = [this](TObject*) { Log.push_back("change:" + Combo->Text()); };
        Combo->OnSelect = [this](TObject*) { Log.push_back("select"); };
        Combo->OnDropDown = [this](TObject*) { Log.push_back("dropdown"); };
        Combo->OnCloseUp = [this](TObject*) { Log.push_back("closeup"); };
        Desk.Show();
        Combo->SetFocus();
        Desk.Backend->Idle();
    }
    void Key(int key, TShiftState shift = {}) { Desk.Backend->PressKey(key, shift); }
    TComboListWindow* List() const { return Combo->ListWindow(); }
    // The middle of a row of the open list, on the screen.
    TPoint ListRow(int index) const
    {
        // The row's rectangle is in the list window's own coordinates, so the list must be open
        // when this is called.
        TRect r = List()->ItemRect(index);
        TPoint p = List()->ClientToScreen({20, (r.Top + r.Bottom) / 2});
        return p;
    }
    // Returns the events since the last call, joined by spaces, and empties the log. A call whose
    // result is ignored therefore serves to drop what the setup logged.
    std::string Events()
    {
        std::string s = Joined(Log);
        Log.clear();
        return s;
    }

    TDesk Desk{300, 200};
    TListBox* Other;
    TComboBox* Combo;
    TLog Log;
};

// The rows build on each other: each starts from the choice the row before left, and the first
// from no choice at all, where Down takes the first item. A key that cannot move the choice, such
// as Up on the first item, fires nothing.
TEST_F(ComboBoxTest, KeysChangeTheChoiceWithTheListClosed)
{
    struct TCase {
        std::vector<std::pair<int, TShiftState>> Keys;
        const char* Text;
        const char* Events;
    };
    // Page Down moves one row less than the eight the list shows: from Letter at 0 to Tabloid at
    // 7, and Page Up goes back the same way.
    const TCase cases[] = {
        {{{VK_DOWN, {}}}, "Letter", "change:Letter select"},
        {{{VK_DOWN, {}}, {VK_RIGHT, {}}}, "A3", "change:Legal select change:A3 select"},
        {{{VK_UP, {}}, {VK_LEFT, {}}}, "Letter", "change:Legal select change:Letter select"},
        {{{VK_UP, {}}}, "Letter", ""},
        {{{VK_END, {}}}, "Postcard", "change:Postcard select"},
        {{{VK_DOWN, {}}}, "Postcard", ""},
        {{{VK_HOME, {}}, {VK_NEXT, {}}}, "Tabloid", "change:Letter select change:Tabloid select"},
        {{{VK_PRIOR, {}}}, "Letter", "change:Letter select"},
    };
    for (const TCase& c : cases) {
        for (auto [key, shift] : c.Keys)
            Key(key, shift);
        EXPECT_EQ(Combo->Text(), c.Text);
        EXPECT_EQ(Events(), c.Events) << c.Text;
        EXPECT_FALSE(Combo->DroppedDown());
    }
}

TEST_F(ComboBoxTest, TypingChoosesByPrefix)
{
    // These rows also follow on from one another. "n" soon after "e" extends the prefix to "en",
    // while after a long wait "e" starts afresh and searches on from Envelope #10. A quick second
    // "a" steps from A3 to the next item with that letter, and "x", which fits none, leaves A5
    // chosen.
    for (auto [typed, wait, expected] : std::vector<std::tuple<std::string, int, std::string>>{
             {"e", 0, "Executive"}, {"n", 100, "Envelope #10"}, {"e", 2000, "Envelope DL"} /* the next E */,
             {"a", 2000, "A3"}, {"a", 100, "A4"}, {"a5", 2000, "A5"}, {"x", 2000, "A5"}}) {
        // The wait comes before the typing, so it decides whether these characters extend the
        // earlier prefix: 100 still does, 2000 does not.
        Desk.Backend->AdvanceTime(wait);
        for (char ch : typed)
            Desk.Backend->TypeChar(ch);
        EXPECT_EQ(Combo->Text(), expected) << typed;
    }
}

TEST_F(ComboBoxTest, TheKeysOpenTheListAndEnterTakesOrEscapeDrops)
{
    Combo->SetItemIndex(3);
    Key(VK_DOWN, {ssAlt});
    ASSERT_TRUE(Combo->DroppedDown());
    // The log holds nothing but the opening, so setting ItemIndex from code fired neither OnChange
    // nor OnSelect.
    EXPECT_EQ(Events(), "dropdown");
    EXPECT_EQ(List()->ItemIndex(), 3) << "the choice highlighted";
    // The client area starts 2 pixels inside the border, so (-2, -2) is the box's outer corner,
    // which the list lines up with.
    TRect box = Bounds(Combo->ClientToScreen({-2, -2}).X, Combo->ClientToScreen({-2, -2}).Y, 145, 21);
    EXPECT_EQ(List()->BoundsRect().Top, box.Bottom) << "right below the box";
    EXPECT_EQ(List()->BoundsRect().Left, box.Left);
    EXPECT_EQ(List()->Width(), 145);
    EXPECT_EQ(List()->VisibleRows(), 8) << "DropDownCount rows";
    EXPECT_TRUE(Combo->Focused()) << "the box keeps the focus it shows";

    Key(VK_DOWN);
    Key(VK_DOWN);
    // Two steps down from 3. Only the highlight has moved, while the box still shows A4.
    EXPECT_EQ(List()->ItemIndex(), 5);
    EXPECT_EQ(Combo->Text(), "A4") << "the choice waits until the list is closed";
    Key(VK_RETURN);
    EXPECT_FALSE(Combo->DroppedDown());
    EXPECT_EQ(Combo->Text(), "B5");
    // The choice is reported before the list's closing, so an OnCloseUp handler already sees the
    // new text.
    EXPECT_EQ(Events(), "change:B5 select closeup");

    Key(VK_F4);
    ASSERT_TRUE(Combo->DroppedDown());
    Key(VK_UP);
    // Up had moved the highlight to A5, so there is a change for Escape to drop; no change or
    // select is logged.
    Key(VK_ESCAPE);
    EXPECT_FALSE(Combo->DroppedDown());
    EXPECT_EQ(Combo->Text(), "B5") << "Escape drops the change";
    EXPECT_EQ(Events(), "dropdown closeup");

    // F4 both opens the list and, on the second press, closes it with the highlighted item taken.
    Key(VK_F4);
    Desk.Backend->TypeChar('t');
    Key(VK_F4);
    EXPECT_EQ(Combo->Text(), "Tabloid") << "type-ahead in the list, F4 takes";
    Key(VK_UP, {ssAlt});
    Key(VK_END);
    Key(VK_DOWN, {ssAlt});
    EXPECT_EQ(Combo->Text(), "Postcard") << "Alt+Up opens, Alt+Down takes";
    EXPECT_TRUE(Combo->Focused());
    Key(VK_TAB);
    EXPECT_TRUE(Other->Focused()) << "with the list closed Tab goes on";
}

TEST_F(ComboBoxTest, ThePointerOpensTheListWhichFollowsIt)
{
    // The point is on the text part, away from the button; in this style the whole box opens the
    // list.
    Desk.Click(Desk.At(Combo, 40, 8));
    ASSERT_TRUE(Combo->DroppedDown()) << "a click on a drop-down list's box opens it";
    Desk.Backend->MoveMouse(ListRow(2).X, ListRow(2).Y);
    EXPECT_EQ(List()->ItemIndex(), 2) << "the highlight follows the pointer";
    Desk.Backend->MoveMouse(ListRow(4).X, ListRow(4).Y);
    EXPECT_EQ(List()->ItemIndex(), 4);
    Desk.Backend->Click(ListRow(4).X, ListRow(4).Y);
    EXPECT_FALSE(Combo->DroppedDown());
    EXPECT_EQ(Combo->Text(), "A5");
    EXPECT_EQ(Events(), "dropdown change:A5 select closeup");

    // Press on the box, drag into the list and let go on an item.
    Desk.Press(Desk.At(Combo, 40, 8));
    // The list opens on the press itself, which lets a single press, drag and release choose an
    // item.
    ASSERT_TRUE(Combo->DroppedDown());
    Desk.Backend->MoveMouse(ListRow(1).X, ListRow(1).Y);
    Desk.Backend->ReleaseMouse();
    EXPECT_EQ(Combo->Text(), "Legal");

    // A press outside drops the change, also one on the box itself.
    Desk.Click(Desk.At(Combo, 135, 8));
    ASSERT_TRUE(Combo->DroppedDown()) << "the button opens it";
    // The highlight is moved to Executive first, so that the press outside has a change to drop.
    Desk.Backend->MoveMouse(ListRow(6).X, ListRow(6).Y);
    Desk.Click(Desk.At(250, 150));
    EXPECT_FALSE(Combo->DroppedDown());
    EXPECT_EQ(Combo->Text(), "Legal");
    Desk.Click(Desk.At(Combo, 135, 8));
    Desk.Click(Desk.At(Combo, 135, 8));
    EXPECT_FALSE(Combo->DroppedDown()) << "a second click on the button closes it";
    EXPECT_EQ(Combo->Text(), "Legal");
}

TEST(ComboBoxPlacement, TheListOpensAboveWhereTheScreenEnds)
{
    TDesk desk(300, 60);
    // The window is moved down until the rows no longer fit between the box and the screen's lower
    // edge.
    desk.Window->SetBounds(40, 520, 300, 60);
    auto* combo = desk.Add<TComboBox>(nullptr, 10, 10, 145, 21);
    combo->Items()->SetVector({"1", "2", "3", "4", "5", "6"});
    desk.Show();
    combo->SetFocus();
    desk.Backend->PressKey(VK_F4);
    ASSERT_TRUE(combo->DroppedDown());
    TPoint top = combo->ClientToScreen({-2, -2});
    // The list's lower edge meets the box's outer top, again 2 pixels outside the client area.
    EXPECT_EQ(combo->ListWindow()->BoundsRect().Bottom, top.Y) << "right above the box";
    EXPECT_EQ(combo->ListWindow()->VisibleRows(), 6) << "as many rows as items";
}

TEST_F(ComboBoxTest, TheWheelChangesTheChoiceOfAFocusedBoxAndScrollsTheOpenList)
{
    Combo->SetItemIndex(2);
    Desk.MoveTo(Desk.At(Combo, 40, 8));
    // A negative delta moves towards the end: one notch from A3 to A4, then two notches back to
    // Legal.
    Desk.Backend->Wheel(-WHEEL_DELTA);
    EXPECT_EQ(Combo->Text(), "A4");
    Desk.Backend->Wheel(WHEEL_DELTA * 2);
    EXPECT_EQ(Combo->Text(), "Legal");
    Other->SetFocus();
    // The pointer is still over the box, so only the lost focus can be what keeps the choice.
    Desk.Backend->Wheel(-WHEEL_DELTA);
    EXPECT_EQ(Combo->Text(), "Legal") << "not without the focus";

    Combo->SetFocus();
    Key(VK_F4);
    Desk.Backend->MoveMouse(ListRow(3).X, ListRow(3).Y);
    Desk.Backend->Wheel(-WHEEL_DELTA);
    // One notch scrolls three rows. With eleven items and eight rows shown, 3 is also the furthest
    // the list can go.
    EXPECT_EQ(List()->TopIndex(), 3) << "the open list scrolls";
    EXPECT_EQ(Combo->Text(), "Legal");
    Key(VK_ESCAPE);
}

TEST_F(ComboBoxTest, HandlersMayChangeOrFreeTheBox)
{
    // This handler replaces the logging one and fills the items while the list is opening, so the
    // list has to read its items after the event.
    Combo->OnDropDown = [this](TObject*) { Combo->Items()->SetVector({"One", "Two"}); };
    Key(VK_F4);
    ASSERT_TRUE(Combo->DroppedDown());
    EXPECT_EQ(List()->Count(), 2) << "items filled in OnDropDown show";
    Key(VK_DOWN);
    Combo->Items()->Insert(0, "Zero");
    EXPECT_EQ(List()->Count(), 3) << "the open list follows the items";
    // Index 0 now belongs to the new item, Zero.
    EXPECT_EQ(List()->ItemIndex(), 0) << "its highlight where it can be";
    // The handler is freed with the box: nothing of it is touched after the delete.
    Combo->OnChange = [this](TObject*) { delete std::exchange(Combo, nullptr); };
    // Taking the highlighted item fires OnChange in the middle of closing the list. The code after
    // that call must not go back to the box, not even for OnSelect or OnCloseUp.
    Key(VK_RETURN);
    EXPECT_EQ(Combo, nullptr);
    // One more key shows that the window no longer sends keys to the freed box.
    Key(VK_DOWN);
}

TEST_F(ComboBoxTest, TextAndStyle)
{
    // The match is exact in case too, unlike type-ahead, which finds A4 from a small letter.
    Combo->SetText("a4");
    EXPECT_EQ(Combo->ItemIndex(), -1) << "a text no item has exactly chooses none";
    Combo->SetText("A4");
    EXPECT_EQ(Combo->ItemIndex(), 3);
    Combo->SetStyle(csDropDown);
    Combo->SetText("Custom size");
    EXPECT_EQ(Combo->Text(), "Custom size") << "csDropDown keeps a text of its own";
    EXPECT_EQ(Combo->ItemIndex(), -1);
    // With a text of its own the box has no current item, so Down starts at the first.
    Key(VK_DOWN);
    EXPECT_EQ(Combo->Text(), "Letter");
}

// The box's key events see what is typed in its edit, as a box without an edit of its own does;
// a key set to 0 neither types nor chooses.
TEST_F(ComboBoxTest, AnEditableBoxsKeyEventsSeeTheKeysOfItsEdit)
{
    Combo->SetStyle(csDropDown);
    // The key is passed by reference, and a handler that sets it to 0 swallows it. The log entry
    // is written first, so it shows the key as it arrived.
    Combo->OnKeyDown = [this](TObject*, int& key, TShiftState) {
        Log.push_back("down:" + std::to_string(key));
        if (key == VK_DOWN)
            key = 0;
    };
    Combo->OnKeyUp = [this](TObject*, int& key, TShiftState) { Log.push_back("up:" + std::to_string(key)); };
    Combo->OnKeyPress = [this](TObject*, char& key) {
        Log.push_back(std::string("press:") + key);
        if (key >= '0' && key <= '9')
            key = 0;
    };
    Combo->SetFocus();
    ASSERT_TRUE(Combo->EditControl()->Focused());
    // Drops whatever the change of style and focus logged.
    Events();
    struct TCase {
        const char* Name;
        std::function<void()> Input;
        std::string Events, Text;
    };
    // The rows share the box, so its text carries over. Typing fires OnChange without OnSelect,
    // while choosing by key fires both, between the key's down and up. Down still reports 40 on
    // release, because only its press was set to 0. The text "A" names no item, so Up goes to the
    // first.
    const TCase cases[] = {
        {"a letter types", [&] { Desk.Backend->TypeChar('A'); }, "press:A change:A", "A"},
        {"a digit dropped by the handler", [&] { Desk.Backend->TypeChar('7'); }, "press:7", "A"},
        {"a key goes down and up", [&] { Key(VK_RETURN); }, "down:13 up:13", "A"},
        {"Down set to 0 does not choose", [&] { Key(VK_DOWN); }, "down:40 up:40", "A"},
        {"Up chooses as before", [&] { Key(VK_UP); }, "down:38 change:Letter select up:38", "Letter"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Input();
        EXPECT_EQ(Events(), c.Events);
        EXPECT_EQ(Combo->Text(), c.Text);
    }
}

TEST_F(ComboBoxTest, AnEditableBoxTypesInItsEditAndTheKeysStillChoose)
{
    Combo->SetStyle(csDropDown);
    ASSERT_NE(Combo->EditControl(), nullptr);
    Other->SetFocus();
    Key(VK_TAB);
    EXPECT_TRUE(Combo->EditControl()->Focused()) << "Tab enters the box's edit";
    // The focus itself is on the inner edit; HasFocus counts that as the box having it.
    EXPECT_TRUE(Combo->HasFocus());
    for (char ch : std::string("A4"))
        Desk.Backend->TypeChar(ch);
    EXPECT_EQ(Combo->Text(), "A4");
    EXPECT_EQ(Combo->ItemIndex(), 3) << "the typed text names an item";
    // OnChange runs for each character typed. OnSelect stays silent even though the finished text
    // names an item.
    EXPECT_EQ(Events(), "change:A change:A4");
    Desk.Backend->TypeChar('x');
    EXPECT_EQ(Combo->ItemIndex(), -1);
    Key(VK_HOME);
    EXPECT_EQ(Combo->Text(), "A4x") << "Home moves the caret, not the choice";
    EXPECT_EQ(Combo->EditControl()->SelStart(), 0);
    // The text A4x matches no item, so the search for the next one starts at the top.
    Key(VK_DOWN);
    EXPECT_EQ(Combo->Text(), "Letter") << "from no item: the first";
    EXPECT_EQ(Combo->EditControl()->SelLength(), 6) << "a chosen item's text is selected";
    Events();
    Key(VK_DOWN);
    EXPECT_EQ(Events(), "change:Legal select");

    Key(VK_F4);
    ASSERT_TRUE(Combo->DroppedDown());
    // The list finds its highlight from the text in the edit: Legal, at 1. Down then moves to A3.
    EXPECT_EQ(List()->ItemIndex(), 1) << "the text's item highlighted";
    Key(VK_DOWN);
    Key(VK_RETURN);
    EXPECT_EQ(Combo->Text(), "A3");
    EXPECT_TRUE(Combo->EditControl()->Focused());

    Desk.Click(Desk.At(Combo, 40, 8));
    EXPECT_FALSE(Combo->DroppedDown()) << "a click on the text goes to the edit";
    Desk.Click(Desk.At(Combo, 135, 8));
    EXPECT_TRUE(Combo->DroppedDown()) << "the button opens the list";
    Key(VK_ESCAPE);
    // One Shift+Tab is enough: the box and its edit are a single stop in the tab order.
    Key(VK_TAB, {ssShift});
    EXPECT_TRUE(Other->Focused()) << "Shift+Tab leaves the box";

    // Going back to the list style removes the edit but keeps the text, which here names an item.
    Combo->SetStyle(csDropDownList);
    EXPECT_EQ(Combo->EditControl(), nullptr);
    EXPECT_EQ(Combo->Text(), "A3");
}

}
