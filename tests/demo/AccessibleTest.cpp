// The demonstration as assistive technology sees it: the tree of its first page, the
// navigation entries and the title, and the events of a page switch by the "click" action and
// of the focus moving by Tab.
#include "tests/demo/DemoFixture.h"

#include "platform/controls/Accessible.h"

#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

namespace {

// Writes down every event as "kind role "name" [state=value]".
class TEventRecorder : public TAccessibleListener {
public:
    // Registration lasts exactly as long as the object, so a recorder declared in the middle of a
    // test hears only what follows.
    TEventRecorder() { AddAccessibleListener(this); }
    ~TEventRecorder() override { RemoveAccessibleListener(this); }
    // A copy would not register itself, yet its destructor would still remove a listener.
    TEventRecorder(const TEventRecorder&) = delete;
    TEventRecorder& operator=(const TEventRecorder&) = delete;

    // Role and name are read while the event is being delivered, so a name event is written with
    // the name the control reports at that moment.
    void AccessibleEvent(const TAccessibleEvent& e) override
    {
        std::string line = std::string(AccessibleEventKindName(e.Kind)) + " " + std::string(AccessibleRoleName(e.Control->AccessibleRole())) +
            " \"" + e.Control->AccessibleName() + "\"";
        // Only these kinds get a state and value at the end, as in checked=1; a focus or name line
        // stops after the quoted name.
        if (e.Kind == TAccessibleEventKind::StateChanged || e.Kind == TAccessibleEventKind::Shown ||
            e.Kind == TAccessibleEventKind::WindowActivated)
            line += " " + std::string(AccessibleStateName(e.State)) + "=" + (e.Value ? "1" : "0");
        Events.push_back(line);
    }
    // Compares whole lines, so the expected text must include the state suffix where there is one.
    bool Saw(const std::string& line) const { return std::find(Events.begin(), Events.end(), line) != Events.end(); }
    std::vector<std::string> Events;
};

std::string Joined(const std::vector<std::string>& lines)
{
    std::string s;
    for (const std::string& l : lines)
        s += l + "\n";
    return s;
}

} // namespace

TEST_F(DemoTest, TheFirstPageTellsItsEntriesAndTitle)
{
    Show();
    std::string tree = AccessibleTreeText(Form2, true);
    std::cout << tree;
    EXPECT_EQ(Form2->AccessibleRole(), arDialog);
    EXPECT_EQ(Form2->Panel3->AccessibleName(), "WySpeedButton - Why I made it");
    for (TWySpeedButton* entry : Entries()) {
        SCOPED_TRACE(entry->Caption());
        EXPECT_EQ(entry->AccessibleRole(), arToggleButton);
        EXPECT_EQ(entry->AccessibleName(), entry->Caption());
        TAccessibleStates s = entry->AccessibleStates();
        EXPECT_TRUE(s.Contains(asEnabled) && s.Contains(asShowing) && s.Contains(asCheckable));
        // Comparing the two truth values checks both directions: WySpeedButton2 must be checked
        // and every other entry must not be.
        EXPECT_EQ(s.Contains(asChecked), entry == Form2->WySpeedButton2);
    }
    // The section headers are momentary buttons, not toggles.
    EXPECT_EQ(Form2->WySpeedButton1->AccessibleRole(), arPushButton);
    // The bracket right after "checkable" matters: it shows that no further state, such as
    // checked, follows for this entry.
    EXPECT_NE(tree.find("toggle button \"Standard features\" [enabled sensitive visible showing checkable]"), std::string::npos) << tree;
}

TEST_F(DemoTest, ClickActionSwitchesThePageAndTellsTheTitlesNameAndTheEntryChecked)
{
    Show();
    // Created after Show, so the events of opening the form are not recorded.
    TEventRecorder events;
    ASSERT_TRUE(Form2->WySpeedButton3->DoAccessibleAction(AccessibleClick));
    Backend->Idle();
    std::cout << Joined(events.Events);
    EXPECT_TRUE(Form2->WySpeedButton3->AccessibleStates().Contains(asChecked));
    EXPECT_FALSE(Form2->WySpeedButton2->AccessibleStates().Contains(asChecked));
    // Saw ignores order and extra events; these checks only require that each line occurs.
    EXPECT_TRUE(events.Saw("state toggle button \"Standard features\" checked=1")) << Joined(events.Events);
    EXPECT_TRUE(events.Saw("state toggle button \"Why I made it\" checked=0")) << Joined(events.Events);
    EXPECT_TRUE(events.Saw("name panel \"WySpeedButton - Standard features\"")) << Joined(events.Events);
    EXPECT_TRUE(events.Saw("shown page tab \"Whymade\" visible=0")) << Joined(events.Events);
    // The action on an unknown name does nothing.
    EXPECT_FALSE(Form2->WySpeedButton3->DoAccessibleAction("activate"));
}

TEST_F(DemoTest, TabMovesTheFocusWithAFocusEventEachStep)
{
    Show();
    // The introduction: two push buttons, then a memo.
    ASSERT_TRUE(Form2->WySpeedButton6->DoAccessibleAction(AccessibleClick));
    Backend->Idle();
    // Starts after the page switch, which keeps the events of the click out of the record.
    TEventRecorder events;
    std::vector<std::string> focused;
    for (int i = 0; i < 2; ++i) {
        // Emptied before each key press, so the count below covers a single Tab.
        events.Events.clear();
        Backend->PressKey(VK_TAB);
        Backend->Idle();
        TWinControl* now = Form2->ActiveControl();
        ASSERT_NE(now, nullptr);
        EXPECT_TRUE(now->AccessibleStates().Contains(asFocused));
        // Built from the control that really holds the focus, so the event must name that same
        // control. A count of exactly 1 fails on a missing event and on a repeated one.
        std::string expected = "focus " + std::string(AccessibleRoleName(now->AccessibleRole())) + " \"" + now->AccessibleName() + "\"";
        EXPECT_EQ(std::count(events.Events.begin(), events.Events.end(), expected), 1) << Joined(events.Events);
        focused.push_back(now->Name());
    }
    // The loop would accept any focus order; this pins it down. The first Tab lands on the button
    // WyButton6 and the second on the memo.
    EXPECT_EQ(focused, (std::vector<std::string>{"WyButton6", "Memo3"}));
}
