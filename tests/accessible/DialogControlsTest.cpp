// The accessibility model of the dialog controls: roles and states of bars, separators and
// boxes, page tabs and their click, status bar panels, values told as events and set as the
// user would set them, and bounds in the desktop's pixels.
#include "tests/stdctrls/StdCtrlsFixture.h"

#include "platform/controls/Accessible.h"
#include "platform/stdctrls/Bevel.h"
#include "platform/stdctrls/ComboBox.h"
#include "platform/stdctrls/Label.h"
#include "platform/stdctrls/ListBox.h"
#include "platform/stdctrls/GroupBox.h"
#include "platform/stdctrls/Memo.h"
#include "platform/stdctrls/Panel.h"
#include "platform/stdctrls/PageControl.h"
#include "platform/stdctrls/ProgressBar.h"
#include "platform/stdctrls/RadioGroup.h"
#include "platform/stdctrls/Shape.h"
#include "platform/stdctrls/SpinEdit.h"
#include "platform/stdctrls/Splitter.h"
#include "platform/stdctrls/StatusBar.h"
#include "platform/stdctrls/TrackBar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

std::string Role(const TControl* c) { return std::string(AccessibleRoleName(c->AccessibleRole())); }
std::string States(const TControl* c) { return AccessibleStatesText(c->AccessibleStates()); }

// Writes down every event as "kind Name".
struct TRecorder : TAccessibleListener {
    // Listening starts with construction, so a test declares its recorder after the set-up whose
    // events it does not want to see.
    TRecorder() { AddAccessibleListener(this); }
    // The listener was registered by address and must be gone from the list before the object is.
    ~TRecorder() override { RemoveAccessibleListener(this); }
    // An implicit copy would not have registered itself, yet its destructor would still
    // unregister.
    TRecorder(const TRecorder&) = delete;
    TRecorder& operator=(const TRecorder&) = delete;
    void AccessibleEvent(const TAccessibleEvent& e) override
    {
        std::string line = std::string(AccessibleEventKindName(e.Kind)) + " " + e.Control->Name();
        // State changes also tell which state and its new value, as in "state Sheet2 selected=1".
        if (e.Kind == TAccessibleEventKind::StateChanged)
            line += " " + std::string(AccessibleStateName(e.State)) + (e.Value ? "=1" : "=0");
        Lines.push_back(line);
    }
    // The swap leaves Lines empty, so a call returns just the events since the previous one.
    std::vector<std::string> Take()
    {
        std::vector<std::string> l;
        l.swap(Lines);
        return l;
    }
    std::vector<std::string> Lines;
};

// Gives minimum, maximum and current value in this order. A control that reports no value gives an
// empty vector, which cannot equal an expected triple.
std::vector<int> ValueOf(const TControl* c)
{
    TAccessibleValue v;
    if (!c->AccessibleValue(v))
        return {};
    return {v.Min, v.Max, v.Current};
}

class AccessibleDialogControlsTest : public ::testing::Test {
protected:
    TDesk Desk{400, 300};
};

} // namespace

// Goes through a table of control set-ups, making a control, comparing its role, name and states,
// and deleting it before the next row.
TEST_F(AccessibleDialogControlsTest, EachClassTellsItsRoleNameAndStates)
{
    struct Case {
        const char* What;
        // A factory rather than a control, so that the table can be built first and a control
        // exists only during its own row.
        std::function<TControl*(TDesk&)> Make;
        const char* Role;
        const char* Name;
        // Compared as one whole string: an extra state or another order fails the row just as a
        // missing state does.
        const char* States;
    };
    const std::vector<Case> cases = {
        {"TTrackBar across", [](TDesk& d) { return d.Add<TTrackBar>(nullptr, 0, 0, 150, 30); },
         "slider", "", "enabled sensitive focusable visible showing horizontal"},
        {"TTrackBar upright, named by its hint", [](TDesk& d) { auto* t = d.Add<TTrackBar>(nullptr, 0, 0, 30, 150); t->SetOrientation(trVertical); t->SetHint("Volume"); return t; },
         "slider", "Volume", "enabled sensitive focusable visible showing vertical"},
        {"TSplitter at the left", [](TDesk& d) { auto* s = d.Add<TSplitter>(nullptr, 0, 0, 3, 100); s->SetAlign(alLeft); return s; },
         "separator", "", "enabled sensitive visible showing vertical"},
        {"TSplitter at the top", [](TDesk& d) { auto* s = d.Add<TSplitter>(nullptr, 0, 0, 100, 3); s->SetAlign(alTop); return s; },
         "separator", "", "enabled sensitive visible showing horizontal"},
        {"TBevel top line", [](TDesk& d) { auto* b = d.Add<TBevel>(nullptr, 0, 0, 100, 2); b->SetShape(bsTopLine); return b; },
         "separator", "", "enabled sensitive visible showing horizontal"},
        {"TBevel right line", [](TDesk& d) { auto* b = d.Add<TBevel>(nullptr, 0, 0, 2, 100); b->SetShape(bsRightLine); return b; },
         "separator", "", "enabled sensitive visible showing vertical"},
        {"TBevel box", [](TDesk& d) { return d.Add<TBevel>(nullptr, 0, 0, 100, 50); },
         "filler", "", "enabled sensitive visible showing"},
        {"TBevel spacer", [](TDesk& d) { auto* b = d.Add<TBevel>(nullptr, 0, 0, 100, 50); b->SetShape(bsSpacer); return b; },
         "filler", "", "enabled sensitive visible showing"},
        {"TShape", [](TDesk& d) { auto* s = d.Add<TShape>(nullptr, 0, 0, 40, 40); s->SetShape(stEllipse); return s; },
         "filler", "", "enabled sensitive visible showing"},
        {"TGroupBox with an accelerator", [](TDesk& d) { auto* g = d.Add<TGroupBox>(nullptr, 0, 0, 150, 80); g->SetCaption("&Options"); return g; },
         "panel", "Options", "enabled sensitive visible showing"},
        {"TRadioGroup", [](TDesk& d) { auto* g = d.Add<TRadioGroup>(nullptr, 0, 0, 150, 80); g->SetCaption("Size"); return g; },
         "panel", "Size", "enabled sensitive visible showing"},
        {"TPageControl", [](TDesk& d) { return d.Add<TPageControl>(nullptr, 0, 0, 150, 80); },
         "page tab list", "", "enabled sensitive focusable visible showing"},
        {"TProgressBar", [](TDesk& d) { return d.Add<TProgressBar>(nullptr, 0, 0, 150, 16); },
         "progress bar", "", "enabled sensitive visible showing"},
    };
    // The window is on show before the controls are made, and the rows expect "showing" straight
    // after creation, with no idle pass between.
    Desk.Show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        TControl* control = c.Make(Desk);
        EXPECT_EQ(Role(control), c.Role);
        EXPECT_EQ(control->AccessibleName(), c.Name);
        EXPECT_EQ(States(control), c.States);
        // The rows place their controls at the same corner, so one left behind would share the
        // window with the next, an aligned splitter included.
        delete control;
    }
}

// The group's buttons are reached as its accessible children, and a click on one of them has to
// come back as the group's ItemIndex.
TEST_F(AccessibleDialogControlsTest, RadioGroupsButtonsAreRadioButtonsWithTheCheckedOne)
{
    auto* group = Desk.Add<TRadioGroup>(nullptr, 0, 0, 150, 90);
    group->SetCaption("&Size");
    for (const char* s : {"&Small", "&Large"})
        group->Items()->Add(s);
    // Selects the second button, so that the click on the first one below has something to change.
    group->SetItemIndex(1);
    Desk.Show();
    // Stops the test here on another count, since Buttons(0) is used further down.
    ASSERT_EQ(group->ButtonCount(), 2);
    std::vector<std::string> seen;
    // Folds role, name, key and checked state into one line per button. "&Small" gives the name
    // Small and the key Alt+S, the ampersand marking the letter.
    for (TControl* c : AccessibleChildren(group))
        seen.push_back(Role(c) + " " + c->AccessibleName() + " " + c->AccessibleKeyBinding() + (c->AccessibleStates().Contains(asChecked) ? " checked" : ""));
    EXPECT_EQ(seen, (std::vector<std::string>{"radio button Small Alt+S", "radio button Large Alt+L checked"}));
    EXPECT_TRUE(group->Buttons(0)->DoAccessibleAction(AccessibleClick));
    EXPECT_EQ(group->ItemIndex(), 0);
}

// First checks the tabs at rest, then a click that changes the page, then three clicks that are
// refused for different reasons.
TEST_F(AccessibleDialogControlsTest, PageTabsAreSelectedWhileActiveAndClickActivatesThemAsTheirTabDoes)
{
    auto* pages = Desk.Add<TPageControl>(nullptr, 10, 10, 260, 140);
    pages->SetName("Pages");
    std::vector<TTabSheet*> sheets;
    for (const char* caption : {"&General", "&Advanced", "&Hidden"}) {
        auto* sheet = new TTabSheet(Desk.Window);
        // The size is read before the push_back below, so the sheets are named Sheet1, Sheet2 and
        // Sheet3.
        sheet->SetName(std::string("Sheet") + char('1' + sheets.size()));
        sheet->SetCaption(caption);
        sheet->SetPageControl(pages);
        sheets.push_back(sheet);
    }
    sheets[2]->SetTabVisible(false);
    std::vector<std::string> log;
    // The OnChanging handler captures this by reference, so the test can change the handler's
    // answer later without attaching another one.
    bool allow = true;
    pages->OnChanging = [&](TObject*, bool& a) {
        log.push_back("changing");
        a = allow;
    };
    pages->OnChange = [&](TObject*) { log.push_back("change " + pages->ActivePage()->Name()); };
    Desk.Show();

    EXPECT_EQ(Role(sheets[0]), "page tab");
    EXPECT_EQ(sheets[0]->AccessibleName(), "General");
    EXPECT_EQ(sheets[1]->AccessibleKeyBinding(), "Alt+A");
    EXPECT_EQ(States(sheets[0]), "enabled sensitive visible showing selectable selected");
    // A sheet that is not the active page is selectable but neither visible nor showing, although
    // its tab can still be clicked.
    EXPECT_EQ(States(sheets[1]), "enabled sensitive selectable");
    EXPECT_EQ(sheets[1]->AccessibleActions(), (std::vector<std::string>{"click"}));

    // Declared after the set-up and Show, so the list starts with the events of the click.
    TRecorder rec;
    EXPECT_TRUE(sheets[1]->DoAccessibleAction(AccessibleClick));
    EXPECT_EQ(pages->ActivePage(), sheets[1]);
    EXPECT_TRUE(pages->Focused()) << "a click on a tab focuses the page control";
    // OnChanging is asked first. The second entry takes its name from ActivePage, which shows that
    // the new page is already active when OnChange runs.
    EXPECT_EQ(log, (std::vector<std::string>{"changing", "change Sheet2"}));
    // Gives the events that wait for an idle pass the chance to arrive before Take.
    Desk.Backend->Idle();
    std::vector<std::string> events = rec.Take();
    // Looks for four events among whatever was told; their order and any further events do not
    // matter here.
    for (const char* e : {"state Sheet1 selected=0", "state Sheet2 selected=1", "shown Sheet2", "focus Pages"})
        EXPECT_NE(std::find(events.begin(), events.end(), e), events.end()) << e;

    // Refused by OnChanging, a hidden tab, a disabled page control: the page stays.
    log.clear();
    allow = false;
    EXPECT_FALSE(sheets[0]->DoAccessibleAction(AccessibleClick));
    // Back to true, so the next two refusals have to come from the hidden tab and from the
    // disabled control, not from the handler.
    allow = true;
    EXPECT_FALSE(sheets[2]->DoAccessibleAction(AccessibleClick));
    pages->SetEnabled(false);
    EXPECT_FALSE(sheets[0]->DoAccessibleAction(AccessibleClick));
    EXPECT_EQ(pages->ActivePage(), sheets[1]);
    // One entry for three clicks: the handler was asked for the first one, while the hidden tab
    // and the disabled control were turned down without asking it.
    EXPECT_EQ(log, (std::vector<std::string>{"changing"}));
}

// Panels are not controls of their own, so they are checked as items of the bar, by index.
TEST_F(AccessibleDialogControlsTest, StatusBarPanelsAreItsItemsWhereTheyAreDrawn)
{
    auto* bar = Desk.Add<TStatusBar>(nullptr, 0, 0, 300, 19);
    bar->SetName("Bar");
    for (const char* text : {"Line 1", "Saved"}) {
        TStatusPanel* p = bar->Panels()->Add();
        p->SetText(text);
        p->SetWidth(80);
    }
    Desk.Show();
    // Item 1 is read next, so a wrong count ends the test here.
    ASSERT_EQ(bar->AccessibleItemCount(), 2);
    TAccessibleItem item = bar->AccessibleItem(1);
    EXPECT_EQ(AccessibleRoleName(item.Role), "label");
    EXPECT_EQ(item.Name, "Saved");
    EXPECT_EQ(AccessibleStatesText(item.States), "enabled sensitive visible showing");
    // PanelRect is in the bar's client coordinates; adding the screen position of the client
    // origin gives the expected bounds. No desktop scale is set, so screen and desktop pixels
    // coincide.
    TPoint origin = bar->ClientToScreen({0, 0});
    TRect r = bar->PanelRect(1);
    EXPECT_EQ(AccessibleItemDesktopBounds(bar, 1), Bounds(origin.X + r.Left, origin.Y + r.Top, r.Width(), r.Height()));

    TRecorder rec;
    bar->Panels()->Items(0)->SetText("Line 2");
    Desk.Backend->Idle();
    // The whole list is compared: a new panel text is told as one change of the bar's items, with
    // no other event beside it.
    EXPECT_EQ(rec.Take(), (std::vector<std::string>{"items Bar"}));
    // A simple bar shows its text alone.
    bar->SetSimplePanel(true);
    bar->SetSimpleText("Ready");
    // The two panels still exist, but in simple mode they no longer count as items and the simple
    // text becomes the bar's name.
    EXPECT_EQ(bar->AccessibleItemCount(), 0);
    EXPECT_EQ(bar->AccessibleName(), "Ready");
}

// Values changed by the user or by code are told once at the next idle pass, the value events
// among the others.
TEST_F(AccessibleDialogControlsTest, ValueChangesAreToldOnceAtTheNextIdle)
{
    auto* track = Desk.Add<TTrackBar>(nullptr, 0, 0, 150, 30);
    track->SetName("Track");
    auto* spin = Desk.Add<TSpinEdit>(nullptr, 0, 40, 60, 21);
    spin->SetName("Spin");
    spin->SetMaxValue(9);
    auto* bar = Desk.Add<TProgressBar>(nullptr, 0, 70, 150, 16);
    bar->SetName("Progress");
    auto* memo = Desk.Add<TMemo>(nullptr, 200, 0, 100, 60);
    memo->SetName("Memo");
    Desk.Show();
    struct Case {
        const char* What;
        std::function<void()> Change;
        std::vector<std::string> Values;
    };
    // The rows share the controls and run in order, so each starts from the state that the earlier
    // ones left. In the row with the spin edit at its end, the idle pass inside the row tells the
    // change to 9; the key press after it must add nothing, so a single event is expected.
    const std::vector<Case> cases = {
        {"Right on the track bar", [&] { Desk.Click(Desk.At(track, 2, 2)); Desk.Backend->PressKey(VK_RIGHT); }, {"value Track"}},
        {"the track bar's range", [&] { track->SetMax(20); }, {"value Track"}},
        {"Up in the spin edit", [&] { Desk.Click(Desk.At(spin, 5, 5)); Desk.Backend->PressKey(VK_UP); }, {"value Spin"}},
        {"the spin edit's Up at its end", [&] { spin->SetValue(9); Desk.Backend->Idle(); Desk.Backend->PressKey(VK_UP); }, {"value Spin"}},
        {"the progress bar stepped twice between passes", [&] { bar->StepIt(); bar->StepIt(); }, {"value Progress"}},
        {"the same position again", [&] { bar->SetPosition(bar->Position()); }, {}},
        {"typing in a memo", [&] { Desk.Click(Desk.At(memo, 5, 5)); Desk.Backend->TypeChar('x'); }, {}},
    };
    // Created after the controls are named and shown, so set-up changes are not in the first row's
    // list.
    TRecorder rec;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        c.Change();
        Desk.Backend->Idle();
        std::vector<std::string> values;
        // Clicks and typing can bring events of other kinds, so the rows are judged by the value
        // lines alone.
        for (const std::string& line : rec.Take())
            if (line.starts_with("value "))
                values.push_back(line);
        EXPECT_EQ(values, c.Values);
    }
    // The totals of the rows: the track bar has moved one step and has its new maximum of 20, the
    // spin edit has stopped at 9, and two steps of 10 have brought the progress bar to 20.
    EXPECT_EQ(ValueOf(track), (std::vector<int>{0, 20, 1}));
    EXPECT_EQ(ValueOf(spin), (std::vector<int>{0, 9, 9}));
    EXPECT_EQ(ValueOf(bar), (std::vector<int>{0, 100, 20}));
}

// Checks three things after every attempt: the result, the value that stands afterwards, and how
// often OnChange has run.
TEST_F(AccessibleDialogControlsTest, ValuesAreSetAsTheUserWouldSetThem)
{
    auto* track = Desk.Add<TTrackBar>(nullptr, 0, 0, 150, 30);
    auto* spin = Desk.Add<TSpinEdit>(nullptr, 0, 40, 60, 21);
    spin->SetMinValue(1);
    spin->SetMaxValue(9);
    auto* bar = Desk.Add<TProgressBar>(nullptr, 0, 70, 150, 16);
    int trackChanges = 0;
    int spinChanges = 0;
    // Attached after the spin edit's limits are set, so the counters start at zero whatever
    // setting the limits did to its value.
    track->OnChange = [&](TObject*) { ++trackChanges; };
    spin->OnChange = [&](TObject*) { ++spinChanges; };
    Desk.Show();
    struct Case {
        const char* What;
        std::function<bool()> Set;
        bool Result;
        TControl* Control;
        std::vector<int> Value;
        std::vector<int> Changes; // track bar's, spin edit's OnChange so far
    };
    // The counters run on from row to row. On the track bar, 99 is cut to 10 and counts as the
    // second change; asking for 10 again succeeds but leaves the count at 2. On the spin edit, -5
    // is raised to 1. Disabled and read-only controls return false and keep value and count.
    const std::vector<Case> cases = {
        {"track bar within range", [&] { return track->SetAccessibleValue(7); }, true, track, {0, 10, 7}, {1, 0}},
        {"track bar past Max", [&] { return track->SetAccessibleValue(99); }, true, track, {0, 10, 10}, {2, 0}},
        {"track bar the same again", [&] { return track->SetAccessibleValue(10); }, true, track, {0, 10, 10}, {2, 0}},
        {"track bar disabled", [&] { track->SetEnabled(false); return track->SetAccessibleValue(3); }, false, track, {0, 10, 10}, {2, 0}},
        {"spin edit within range", [&] { return spin->SetAccessibleValue(6); }, true, spin, {1, 9, 6}, {2, 1}},
        {"spin edit below Min", [&] { return spin->SetAccessibleValue(-5); }, true, spin, {1, 9, 1}, {2, 2}},
        {"spin edit again", [&] { return spin->SetAccessibleValue(4); }, true, spin, {1, 9, 4}, {2, 3}},
        {"spin edit read-only", [&] { spin->SetReadOnly(true); return spin->SetAccessibleValue(6); }, false, spin, {1, 9, 4}, {2, 3}},
        {"progress bar (shows, is not set)", [&] { return bar->SetAccessibleValue(50); }, false, bar, {0, 100, 0}, {2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // Calling Set performs the row's change, so this check has to come before the two that
        // look at its outcome.
        EXPECT_EQ(c.Set(), c.Result);
        EXPECT_EQ(ValueOf(c.Control), c.Value);
        EXPECT_EQ((std::vector<int>{trackChanges, spinChanges}), c.Changes);
    }
    // The refused 6 has not reached the edit text either, which still shows the last accepted
    // value.
    EXPECT_EQ(spin->Text(), "4");
}

// A scaled desktop (WY_SCALE 2) has two of its pixels across each of the program's.
TEST_F(AccessibleDialogControlsTest, DesktopBoundsAreScreenBoundsInTheDesktopsPixels)
{
    auto* panel = Desk.Add<TPanel>(nullptr, 20, 10, 200, 100);
    auto* track = Desk.Add<TTrackBar>(panel, 5, 6, 150, 30);
    Desk.Show();
    // The window's place on the screen is asked for rather than assumed, and the expected
    // rectangles are built on it.
    TPoint o = Desk.Window->Host()->ScreenOrigin();
    // The track bar lies in the panel, so both offsets add up: 25 across and 16 down from the
    // window's origin.
    TRect screen = Bounds(o.X + 20 + 5, o.Y + 10 + 6, 150, 30);
    EXPECT_EQ(AccessibleScreenBounds(track), screen);
    // Before a scale is set, the two kinds of bounds are the same.
    EXPECT_EQ(AccessibleDesktopBounds(track), screen);
    Desk.Backend->SetDesktopScale(2);
    // Position and size both double: 150 by 30 becomes 300 by 60.
    EXPECT_EQ(AccessibleDesktopBounds(track), Bounds(screen.Left * 2, screen.Top * 2, 300, 60));
    // The window itself follows the same rule, its 400 by 300 becoming 800 by 600.
    EXPECT_EQ(AccessibleDesktopBounds(Desk.Window), Bounds(o.X * 2, o.Y * 2, 800, 600));
}

// A list's item is clicked where the pointer would click it, scrolled into view first; a
// combo box's item is chosen as from its list. Items out of view have no bounds.
TEST_F(AccessibleDialogControlsTest, ListAndComboItemsAreClickedAsThePointerChoosesThem)
{
    auto* list = Desk.Add<TListBox>(nullptr, 0, 0, 120, 60);
    for (int i = 0; i < 10; ++i)
        list->Items()->Add("item " + std::to_string(i));
    auto* combo = Desk.Add<TComboBox>(nullptr, 150, 0, 120, 21);
    for (const char* s : {"red", "green"})
        combo->Items()->Add(s);
    // Both controls log here, so the comparison at the end shows their order as well as which
    // actions caused no event at all.
    std::vector<std::string> log;
    list->OnClick = [&](TObject*) { log.push_back("list " + std::to_string(list->ItemIndex())); };
    combo->OnChange = [&](TObject*) { log.push_back("combo change " + combo->Text()); };
    combo->OnSelect = [&](TObject*) { log.push_back("combo select"); };
    Desk.Show();
    // The checks on item 9 need it to be out of view at first; with a taller list they would prove
    // nothing about scrolling.
    ASSERT_LT(list->VisibleRows(), 9);

    EXPECT_EQ(list->AccessibleItemActions(0), (std::vector<std::string>{"click"}));
    EXPECT_TRUE(list->AccessibleItemBounds(9).IsEmpty()) << "out of view";
    EXPECT_TRUE(list->DoAccessibleItemAction(9, AccessibleClick));
    EXPECT_EQ(list->ItemIndex(), 9);
    EXPECT_TRUE(list->AccessibleItem(9).States.Contains(asSelected));
    EXPECT_EQ(list->AccessibleItemBounds(9), list->ItemRect(9)) << "scrolled into view";
    EXPECT_TRUE(list->DoAccessibleItemAction(0, AccessibleClick));
    // Clicking item 0 has to scroll back up, since the click on item 9 had moved the list down.
    EXPECT_EQ(list->TopIndex(), 0);
    // The list has items 0 to 9, so 10 is the first index past the end. The next line uses a valid
    // item with an action that is not among its actions.
    EXPECT_FALSE(list->DoAccessibleItemAction(10, AccessibleClick));
    EXPECT_FALSE(list->DoAccessibleItemAction(1, "press"));

    EXPECT_TRUE(combo->DoAccessibleItemAction(1, AccessibleClick));
    EXPECT_TRUE(combo->DoAccessibleItemAction(1, AccessibleClick)) << "the same choice again changes nothing";
    // Choosing an item through the action leaves the list closed.
    EXPECT_FALSE(combo->AccessibleStates().Contains(asExpanded));
    combo->SetDroppedDown(true);
    EXPECT_TRUE(combo->AccessibleStates().Contains(asExpanded)) << "while its list is open";
    combo->SetDroppedDown(false);
    combo->SetEnabled(false);
    EXPECT_FALSE(combo->DoAccessibleItemAction(0, AccessibleClick));
    // The repeated choice of green returned true but logged nothing, and the refused actions left
    // no trace. For the accepted choice OnChange comes before OnSelect.
    EXPECT_EQ(log, (std::vector<std::string>{"list 9", "list 0", "combo change green", "combo select"}));
}

// The link is made by the label's FocusControl and is read from both ends: from the control to its
// label, and from the label to its control. The window is not shown, so the names do not depend on
// that.
TEST_F(AccessibleDialogControlsTest, TrackBarsAndSpinEditsAreNamedByTheirLabels)
{
    auto* track = Desk.Add<TTrackBar>(nullptr, 60, 0, 150, 30);
    auto* spin = Desk.Add<TSpinEdit>(nullptr, 60, 40, 60, 21);
    auto* l1 = Desk.Add<TLabel>(nullptr, 0, 0, 50, 13);
    l1->SetCaption("&Volume:");
    l1->SetFocusControl(track);
    auto* l2 = Desk.Add<TLabel>(nullptr, 0, 40, 50, 13);
    l2->SetCaption("&Copies:");
    l2->SetFocusControl(spin);
    // The ampersand is dropped from the caption, but the colon stays part of the name.
    EXPECT_EQ(track->AccessibleName(), "Volume:");
    EXPECT_EQ(track->AccessibleLabelledBy(), l1);
    EXPECT_EQ(spin->AccessibleName(), "Copies:");
    EXPECT_EQ(l2->AccessibleLabelFor(), spin);
}
