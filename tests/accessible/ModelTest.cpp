// The accessibility model of each control class: role, name, description, key binding and
// states as each class reports them, the states that change under real pointer and key
// input, the actions, texts, items and labels.
#include "tests/stdctrls/StdCtrlsFixture.h"

#include "pack/WyButton.h"
#include "pack/WySpeedButton.h"
#include "platform/controls/Accessible.h"
#include "platform/forms/BitBtn.h"
#include "platform/forms/Button.h"
#include "platform/forms/Form.h"
#include "platform/stdctrls/CheckBox.h"
#include "platform/stdctrls/ComboBox.h"
#include "platform/stdctrls/Edit.h"
#include "platform/stdctrls/Image.h"
#include "platform/stdctrls/Label.h"
#include "platform/stdctrls/ListBox.h"
#include "platform/stdctrls/Memo.h"
#include "platform/stdctrls/Notebook.h"
#include "platform/stdctrls/Panel.h"
#include "platform/stdctrls/ProgressBar.h"
#include "platform/stdctrls/RadioButton.h"
#include "platform/stdctrls/SpeedButton.h"
#include "platform/stdctrls/SpinEdit.h"
#include "platform/stdctrls/StatusBar.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Wrapping the role name in a std::string makes EXPECT_EQ compare characters with the const char*
// of a table row, not two pointers.
std::string Role(const TControl* c) { return std::string(AccessibleRoleName(c->AccessibleRole())); }
// The states come back as one text, words parted by spaces in a fixed order. Comparing the whole
// text therefore also catches a state that should be absent.
std::string States(const TControl* c) { return AccessibleStatesText(c->AccessibleStates()); }

// GoogleTest builds a new fixture for each test, so controls, focus and the shown window never
// carry over from one test to the next.
class AccessibleModelTest : public ::testing::Test {
protected:
    TDesk Desk{400, 300};
};

} // namespace

// Each class at rest, set up as a description would set it.
TEST_F(AccessibleModelTest, EachClassTellsItsRoleNameAndStates)
{
    // One row: how to build the control, then the role, name and states expected of it. The
    // lambdas return different control pointers, which std::function converts to TControl*.
    struct Case {
        const char* What;
        std::function<TControl*(TDesk&)> Make;
        const char* Role;
        const char* Name;
        const char* States;
    };
    // The states are exact texts. The disabled button loses "enabled" and "sensitive" but stays
    // "focusable"; the speed buttons are not focusable at all; a speed button turns from push to
    // toggle button, and becomes checkable, once it has a group index or AllowAllUp. "Open|Opens a
    // file" names its button by the part before the bar.
    const std::vector<Case> cases = {
        {"TWyButton with an accelerator, default", [](TDesk& d) { auto* b = d.Add<TWyButton>(nullptr, 0, 0, 80, 25); b->SetCaption("&Close"); b->SetDefault(true); return b; },
         "push button", "Close", "enabled sensitive focusable visible showing default"},
        {"TButton disabled", [](TDesk& d) { auto* b = d.Add<TButton>(nullptr, 0, 0, 80, 25); b->SetCaption("OK"); b->SetEnabled(false); return b; },
         "push button", "OK", "focusable visible showing"},
        {"TBitBtn", [](TDesk& d) { auto* b = d.Add<TBitBtn>(nullptr, 0, 0, 80, 25); b->SetCaption("Help"); return b; },
         "push button", "Help", "enabled sensitive focusable visible showing"},
        {"TWySpeedButton momentary, named by its hint", [](TDesk& d) { auto* b = d.Add<TWySpeedButton>(nullptr, 0, 0, 30, 25); b->SetHint("Open|Opens a file"); return b; },
         "push button", "Open", "enabled sensitive visible showing"},
        {"TWySpeedButton grouped and down", [](TDesk& d) { auto* b = d.Add<TWySpeedButton>(nullptr, 0, 0, 30, 25); b->SetCaption("Bold"); b->SetGroupIndex(1); b->SetDown(true); return b; },
         "toggle button", "Bold", "enabled sensitive visible showing checkable checked"},
        {"TWySpeedButton AllowAllUp", [](TDesk& d) { auto* b = d.Add<TWySpeedButton>(nullptr, 0, 0, 30, 25); b->SetCaption("B"); b->SetAllowAllUp(true); return b; },
         "toggle button", "B", "enabled sensitive visible showing checkable"},
        {"TSpeedButton grouped", [](TDesk& d) { auto* b = d.Add<TSpeedButton>(nullptr, 0, 0, 30, 25); b->SetCaption("1"); b->SetGroupIndex(2); return b; },
         "toggle button", "1", "enabled sensitive visible showing checkable"},
        {"TCheckBox checked", [](TDesk& d) { auto* b = d.Add<TCheckBox>(nullptr, 0, 0, 80, 20); b->SetCaption("&Wrap"); b->SetChecked(true); return b; },
         "check box", "Wrap", "enabled sensitive focusable visible showing checkable checked"},
        {"TCheckBox grayed", [](TDesk& d) { auto* b = d.Add<TCheckBox>(nullptr, 0, 0, 80, 20); b->SetCaption("Mixed"); b->SetAllowGrayed(true); b->SetState(cbGrayed); return b; },
         "check box", "Mixed", "enabled sensitive focusable visible showing checkable indeterminate"},
        {"TRadioButton", [](TDesk& d) { auto* b = d.Add<TRadioButton>(nullptr, 0, 0, 80, 20); b->SetCaption("One"); return b; },
         "radio button", "One", "enabled sensitive visible showing checkable"},
        {"TEdit read-only, named by its hint", [](TDesk& d) { auto* e = d.Add<TEdit>(nullptr, 0, 0, 80, 21); e->SetText("abc"); e->SetHint("Path"); e->SetReadOnly(true); return e; },
         "text", "Path", "enabled sensitive focusable visible showing read-only single-line"},
        {"TMemo", [](TDesk& d) { return d.Add<TMemo>(nullptr, 0, 0, 80, 60); },
         "text", "", "enabled sensitive focusable visible showing editable multi-line"},
        {"TListBox", [](TDesk& d) { return d.Add<TListBox>(nullptr, 0, 0, 80, 60); },
         "list", "", "enabled sensitive focusable visible showing"},
        {"TComboBox", [](TDesk& d) { return d.Add<TComboBox>(nullptr, 0, 0, 80, 21); },
         "combo box", "", "enabled sensitive focusable visible showing expandable"},
        {"TLabel", [](TDesk& d) { auto* l = d.Add<TLabel>(nullptr, 0, 0, 80, 13); l->SetCaption("&Name:"); return l; },
         "label", "Name:", "enabled sensitive visible showing"},
        {"TPanel padded caption", [](TDesk& d) { auto* p = d.Add<TPanel>(nullptr, 0, 0, 80, 40); p->SetCaption("  Title "); return p; },
         "panel", "Title", "enabled sensitive visible showing"},
        {"TPanel hidden", [](TDesk& d) { auto* p = d.Add<TPanel>(nullptr, 0, 0, 80, 40); p->SetCaption("x"); p->Hide(); return p; },
         "panel", "x", "enabled sensitive"},
        {"TImage", [](TDesk& d) { auto* i = d.Add<TImage>(nullptr, 0, 0, 16, 16); i->SetHint("Logo"); return i; },
         "image", "Logo", "enabled sensitive visible showing"},
        {"TNotebook", [](TDesk& d) { return d.Add<TNotebook>(nullptr, 0, 0, 80, 40); },
         "page tab list", "", "enabled sensitive visible showing"},
    };
    // The window is shown before a row builds its control, so "visible showing" is expected
    // without a Show per control. The row that calls Hide loses both words and keeps the other
    // two.
    Desk.Show();
    for (const Case& c : cases) {
        // Adds the row's description to a failure message, which otherwise would point at the same
        // line for every row.
        SCOPED_TRACE(c.What);
        TControl* control = c.Make(Desk);
        EXPECT_EQ(Role(control), c.Role);
        EXPECT_EQ(control->AccessibleName(), c.Name);
        EXPECT_EQ(States(control), c.States);
        // The rows build at the same corner of the same window, so a control is removed before the
        // next one is made.
        delete control;
    }
}

// A hint splits at the bar into a short and a long part, and the description is the long one. A
// hint without a bar serves as the description only where it differs from the name: "Close" on a
// button named "Close" gives nothing, "Leaves" is given whole.
TEST_F(AccessibleModelTest, DescriptionIsTheHintsLongPartAndTheAcceleratorTheKeyBinding)
{
    auto* b = Desk.Add<TWyButton>(nullptr, 0, 0, 80, 25);
    b->SetCaption("&Close");
    b->SetHint("Close|Closes the window");
    EXPECT_EQ(b->AccessibleDescription(), "Closes the window");
    EXPECT_EQ(b->AccessibleKeyBinding(), "Alt+C");
    b->SetHint("Close");
    EXPECT_EQ(b->AccessibleDescription(), "");
    b->SetHint("Leaves");
    EXPECT_EQ(b->AccessibleDescription(), "Leaves");
    // A doubled ampersand is a literal one, not an accelerator. The name keeps a single "&" and
    // the key binding is empty, where "&Close" gave Alt+C.
    b->SetCaption("A && B");
    EXPECT_EQ(b->AccessibleName(), "A & B");
    EXPECT_EQ(b->AccessibleKeyBinding(), "");
}

// The role follows the border style at the time of asking, even before the form is shown. The
// active state needs the window on screen, so it is read last.
TEST_F(AccessibleModelTest, FormsAreFramesOrDialogsAndActiveWhileTheirWindowIs)
{
    TForm form(nullptr);
    form.SetCaption("Settings");
    EXPECT_EQ(Role(&form), "frame");
    form.SetBorderStyle(bsDialog);
    EXPECT_EQ(Role(&form), "dialog");
    form.Show();
    // An idle pass runs between showing the form and asking for its active state.
    Desk.Backend->Idle();
    EXPECT_EQ(form.AccessibleName(), "Settings");
    // On failure the message lists the states the form did report.
    EXPECT_TRUE(form.AccessibleStates().Contains(asActive)) << States(&form);
}

// The link is held by the label's focus control alone: nothing is set on the edit or the list, yet
// both the name and the labelling control are found from their side.
TEST_F(AccessibleModelTest, AnEditOrListIsNamedByTheLabelWhoseFocusControlItIs)
{
    auto* edit = Desk.Add<TEdit>(nullptr, 60, 0, 80, 21);
    auto* list = Desk.Add<TListBox>(nullptr, 60, 30, 80, 60);
    auto* label = Desk.Add<TLabel>(nullptr, 0, 0, 50, 13);
    label->SetCaption("&File name:");
    label->SetFocusControl(edit);
    EXPECT_EQ(edit->AccessibleName(), "File name:");
    EXPECT_EQ(edit->AccessibleLabelledBy(), label);
    EXPECT_EQ(list->AccessibleLabelledBy(), nullptr);
    // A label names one control at a time. Pointing it at the list takes the name away from the
    // edit, whose name falls back to empty.
    label->SetFocusControl(list);
    EXPECT_EQ(list->AccessibleName(), "File name:");
    EXPECT_EQ(edit->AccessibleName(), "");
    // Once the label is freed the list must no longer look to it for a name, so the name is empty
    // again.
    delete label;
    EXPECT_EQ(list->AccessibleName(), "");
}

// States that input changes, seen as the user makes them.
TEST_F(AccessibleModelTest, InputChangesPressedCheckedFocusedSelectedAndTheText)
{
    auto* button = Desk.Add<TWyButton>(nullptr, 0, 0, 80, 25);
    button->SetCaption("Go");
    auto* speed = Desk.Add<TWySpeedButton>(nullptr, 100, 0, 30, 25);
    speed->SetCaption("S");
    auto* check = Desk.Add<TCheckBox>(nullptr, 0, 40, 80, 20);
    check->SetCaption("C");
    // With the grayed state allowed, clicks go round three states, not two.
    check->SetAllowGrayed(true);
    auto* edit = Desk.Add<TEdit>(nullptr, 0, 70, 120, 21);
    auto* list = Desk.Add<TListBox>(nullptr, 0, 100, 120, 60);
    list->Items()->Add("alpha");
    list->Items()->Add("beta");
    Desk.Show();

    // The press and the release are sent apart, since the pressed state exists only between them.
    // The press also gives the button the focus.
    Desk.Press(Desk.At(button, 10, 10));
    EXPECT_TRUE(button->AccessibleStates().Contains(asPressed));
    EXPECT_TRUE(button->AccessibleStates().Contains(asFocused));
    Desk.Release(Desk.At(button, 10, 10));
    EXPECT_FALSE(button->AccessibleStates().Contains(asPressed));

    // The same for a speed button, but without a check for focus: it is not a focusable control,
    // as the table of roles and states shows.
    Desk.Press(Desk.At(speed, 5, 5));
    EXPECT_TRUE(speed->AccessibleStates().Contains(asPressed));
    Desk.Release(Desk.At(speed, 5, 5));
    EXPECT_FALSE(speed->AccessibleStates().Contains(asPressed));

    // Unchecked, grayed, checked, unchecked.
    std::vector<std::string> marks;
    for (int i = 0; i < 3; ++i) {
        Desk.Click(Desk.At(check, 5, 10));
        TAccessibleStates s = check->AccessibleStates();
        // Checked is asked first, then indeterminate; a box with neither state counts as
        // unchecked. Starting unchecked, three clicks come back to where they began.
        marks.push_back(s.Contains(asChecked) ? "checked" : s.Contains(asIndeterminate) ? "indeterminate" : "unchecked");
    }
    EXPECT_EQ(marks, (std::vector<std::string>{"indeterminate", "checked", "unchecked"}));

    // The click puts the focus in the edit, which is what makes the typed characters and the key
    // after them arrive there.
    Desk.Click(Desk.At(edit, 5, 5));
    for (char c : std::string("hey"))
        Desk.Backend->TypeChar(c);
    // After "hey" the caret stands at 3. Shift+Left moves it to 2 and selects the "y", hence caret
    // 2, selection start 2 and length 1.
    Desk.Backend->PressKey(VK_LEFT, {ssShift});
    TAccessibleText t;
    // The call fills its argument and tells by its result whether the control has text at all, so
    // the test stops here if it is false.
    ASSERT_TRUE(edit->AccessibleText(t));
    EXPECT_EQ(t.Text, "hey");
    EXPECT_EQ(t.Caret, 2);
    EXPECT_EQ(t.SelStart, 2);
    EXPECT_EQ(t.SelLength, 1);

    // Twenty pixels down falls on the second row, so "beta", item 1, becomes the selected one.
    Desk.Click(Desk.At(list, 5, 20));
    ASSERT_EQ(list->AccessibleItemCount(), 2);
    EXPECT_EQ(list->AccessibleItem(0).Name, "alpha");
    // Items report states in the same wording as controls, with "selectable" added to them and
    // "selected" on the chosen one.
    EXPECT_EQ(AccessibleStatesText(list->AccessibleItem(1).States), "enabled sensitive visible showing selectable selected");
    EXPECT_FALSE(list->AccessibleItem(0).States.Contains(asSelected));
}

TEST_F(AccessibleModelTest, ActionsDoWhatThePointerAndKeysDo)
{
    auto* a = Desk.Add<TWySpeedButton>(nullptr, 0, 0, 30, 25);
    auto* b = Desk.Add<TWySpeedButton>(nullptr, 40, 0, 30, 25);
    // Both buttons share a group, so pushing b down must let a come up.
    for (TWySpeedButton* s : {a, b})
        s->SetGroupIndex(1);
    a->SetDown(true);
    auto* edit = Desk.Add<TEdit>(nullptr, 0, 40, 80, 21);
    auto* check = Desk.Add<TCheckBox>(nullptr, 0, 70, 80, 20);
    int clicks = 0;
    // Counting the event shows that the action goes the way of a real click and does not merely
    // set Down.
    b->OnClick = [&](TObject*) { ++clicks; };
    Desk.Show();

    // The lists follow what the control can do: a speed button takes no focus, an edit is not
    // clicked, a check box offers both.
    EXPECT_EQ(b->AccessibleActions(), (std::vector<std::string>{"click"}));
    EXPECT_EQ(edit->AccessibleActions(), (std::vector<std::string>{"grab focus"}));
    EXPECT_EQ(check->AccessibleActions(), (std::vector<std::string>{"click", "grab focus"}));

    EXPECT_TRUE(b->DoAccessibleAction(AccessibleClick));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(b->Down());
    EXPECT_FALSE(a->Down());
    EXPECT_TRUE(check->DoAccessibleAction(AccessibleClick));
    EXPECT_TRUE(check->Checked());
    EXPECT_TRUE(edit->DoAccessibleAction(AccessibleGrabFocus));
    EXPECT_TRUE(edit->Focused());
    // An action that is not in the control's own list is refused with false.
    EXPECT_FALSE(edit->DoAccessibleAction(AccessibleClick));

    // A disabled control does nothing.
    b->SetEnabled(false);
    // Refusal has two sides: the result is false, and the click count and the check mark stay as
    // they were.
    EXPECT_FALSE(b->DoAccessibleAction(AccessibleClick));
    EXPECT_EQ(clicks, 1);
    check->SetEnabled(false);
    EXPECT_FALSE(check->DoAccessibleAction(AccessibleClick));
    EXPECT_FALSE(check->DoAccessibleAction(AccessibleGrabFocus));
    EXPECT_TRUE(check->Checked());
}

TEST_F(AccessibleModelTest, ListenersHearChangesOnceAtTheNextIdleAndNothingOfFreedControls)
{
    // Writes an event as "kind control state=value". The state and value are printed for events of
    // every kind, which is why a mere change of name reads "name Check enabled=1".
    struct TRecorder : TAccessibleListener {
        std::vector<std::string> Lines;
        void AccessibleEvent(const TAccessibleEvent& e) override
        {
            Lines.push_back(std::string(AccessibleEventKindName(e.Kind)) + " " + e.Control->Name() + " " + std::string(AccessibleStateName(e.State)) +
                (e.Value ? "=1" : "=0"));
        }
    } rec;
    auto* panel = Desk.Add<TPanel>(nullptr, 0, 0, 100, 100);
    panel->SetName("Panel");
    auto* check = Desk.Add<TCheckBox>(panel, 5, 5, 80, 20);
    check->SetName("Check");
    Desk.Show();
    // The recorder joins after the window is shown, and the lines expected below hold nothing of
    // that showing.
    AddAccessibleListener(&rec);
    check->SetChecked(true);
    check->SetCaption("Renamed");
    // Setting a property tells listeners nothing at once; the changes are told in the idle pass.
    EXPECT_TRUE(rec.Lines.empty());
    Desk.Backend->Idle();
    // The name comes before the state, although the box was checked before it was renamed: the
    // order is not that of the calls.
    EXPECT_EQ(rec.Lines, (std::vector<std::string>{"name Check enabled=1", "state Check checked=1"}));
    rec.Lines.clear();
    // Hiding the panel tells of the panel, not of each control inside it.
    panel->Hide();
    Desk.Backend->Idle();
    EXPECT_EQ(rec.Lines, (std::vector<std::string>{"shown Panel visible=0", "state Panel visible=0", "state Panel showing=0"}));
    rec.Lines.clear();
    // The unchecking is still waiting to be told when the box is freed. Nothing may be sent for
    // it, since an event carries a pointer to its control and the recorder reads the name through
    // it.
    check->SetChecked(false);
    delete check;
    Desk.Backend->Idle();
    EXPECT_TRUE(rec.Lines.empty());
    // The listener is registered by address and is a local of this test, so it has to be taken off
    // before it goes out of scope.
    RemoveAccessibleListener(&rec);
}

TEST_F(AccessibleModelTest, BarsAndSpinEditsTellTheirRoleAndValue)
{
    auto* bar = Desk.Add<TProgressBar>(nullptr, 0, 0, 100, 16);
    bar->SetMax(200);
    bar->SetPosition(50);
    auto* spin = Desk.Add<TSpinEdit>(nullptr, 0, 20, 60, 21);
    // No minimum is set; the range below reads 0 to 9.
    spin->SetMaxValue(9);
    spin->SetValue(4);
    auto* status = Desk.Add<TStatusBar>(nullptr, 0, 50, 100, 19);
    // In simple panel mode the bar's name is its simple text.
    status->SetSimplePanel(true);
    status->SetSimpleText("Ready");
    Desk.Show();
    EXPECT_EQ(Role(bar), "progress bar");
    EXPECT_EQ(Role(spin), "spin button");
    EXPECT_EQ(Role(status), "status bar");
    EXPECT_EQ(status->AccessibleName(), "Ready");
    TAccessibleValue v;
    ASSERT_TRUE(bar->AccessibleValue(v));
    // Comparing the three numbers as one vector prints them together when one is wrong.
    EXPECT_EQ(std::vector<int>({v.Min, v.Max, v.Current}), std::vector<int>({0, 200, 50}));
    // The click gives the spin edit the focus, and the Up key then raises its value by one, from 4
    // to 5.
    Desk.Click(Desk.At(spin, 5, 5));
    Desk.Backend->PressKey(VK_UP);
    ASSERT_TRUE(spin->AccessibleValue(v));
    EXPECT_EQ(std::vector<int>({v.Min, v.Max, v.Current}), std::vector<int>({0, 9, 5}));
}
