// The down state under real pointer input (momentary, grouped, all-up, release outside, other
// buttons, double clicks) and the group walk over the parent's children.
#include "SpeedButtonFixture.h"
#include "platform/controls/MouseState.h"

#include <ostream>

namespace {

struct TPressCase {
    const char* Name;
    int GroupIndex;
    bool AllowAllUp;
    bool InitiallyDown;
    TMouseButton Button;
    bool ReleaseInside;
    bool DownAfterPress;
    bool DownAfterRelease;
    // What the button's events saw, with its Down state at each.
    const char* Events;
    // Paints the press causes: the button's own and, in a group, the released member's.
    int PaintsOnPress;
};
void PrintTo(const TPressCase& c, std::ostream* os) { *os << c.Name; }

// A grouped button has a second member beside it, down whenever the button is not.
const TPressCase PressCases[] = {
    {"MomentaryUp", 0, false, false, mbLeft, true, true, false, "b.mousedown(up) b.click(down) b.mouseup(down)", 1},
    {"MomentaryDownByCode", 0, false, true, mbLeft, true, true, false, "b.mousedown(down) b.click(down) b.mouseup(down)", 0},
    {"MomentaryReleasedOutside", 0, false, false, mbLeft, false, true, false, "b.mousedown(up) b.exit(down) b.mouseup(down)", 1},
    {"GroupedUp", 1, false, false, mbLeft, true, true, true, "b.mousedown(up) b.click(down) b.mouseup(down)", 2},
    {"GroupedDown", 1, false, true, mbLeft, true, true, true, "b.mousedown(down) b.click(down) b.mouseup(down)", 0},
    {"GroupedDownAllowAllUp", 1, true, true, mbLeft, true, false, false, "b.mousedown(down) b.click(up) b.mouseup(up)", 1},
    {"GroupedUpAllowAllUp", 1, true, false, mbLeft, true, true, true, "b.mousedown(up) b.click(down) b.mouseup(down)", 2},
    {"GroupedReleasedOutside", 1, false, false, mbLeft, false, true, true, "b.mousedown(up) b.exit(down) b.mouseup(down)", 2},
    {"RightMomentary", 0, false, false, mbRight, true, true, false, "b.mousedown(up) b.mouseup(down)", 1},
    {"MiddleGrouped", 1, false, false, mbMiddle, true, true, true, "b.mousedown(up) b.mouseup(down)", 2},
    // No capture for the right button: the release goes to the window, the button stays down.
    {"RightMomentaryReleasedOutside", 0, false, false, mbRight, false, true, true, "b.mousedown(up) b.exit(down)", 1},
};

class PressTest : public SpeedButtonTest, public ::testing::WithParamInterface<TPressCase> { };

TEST_P(PressTest, DownStateFollowsPressAndRelease)
{
    const TPressCase& c = GetParam();
    TProbeButton* b = AddButton("b", 20, 20);
    TProbeButton* other = c.GroupIndex ? AddButton("other", 20, 60) : nullptr;
    b->SetDown(c.InitiallyDown);
    b->SetGroupIndex(c.GroupIndex);
    b->SetAllowAllUp(c.AllowAllUp);
    if (other) {
        other->SetDown(!c.InitiallyDown);
        other->SetGroupIndex(c.GroupIndex);
    }
    ShowWindow();
    MoveTo(b, 50, 11);
    b->Record(&Log);
    b->Paints = 0;
    if (other)
        other->Paints = 0;

    Backend->PressMouse(c.Button);
    EXPECT_EQ(c.DownAfterPress, b->Down());
    EXPECT_EQ(c.PaintsOnPress, b->Paints + (other ? other->Paints : 0));
    if (!c.ReleaseInside)
        MoveTo(Window, 300, 250);
    Backend->ReleaseMouse(c.Button);

    EXPECT_EQ(c.DownAfterRelease, b->Down());
    EXPECT_EQ(c.Events, Joined(Log));
    if (other) {
        EXPECT_FALSE(other->Down());
    }
}

INSTANTIATE_TEST_SUITE_P(SpeedButton, PressTest, ::testing::ValuesIn(PressCases), [](const auto& info) { return info.param.Name; });

// The second press of a double click fires OnDblClick and applies the press rule again; its
// release brings no second click.
TEST_F(SpeedButtonTest, DoubleClickAppliesThePressRuleAgainWithoutASecondClick)
{
    struct TCase {
        const char* Name;
        int GroupIndex;
        bool AllowAllUp;
        bool DownAtEnd;
        const char* SecondPressEvents;
    };
    const TCase cases[] = {
        {"momentary", 0, false, false, "b.dblclick(up) b.mousedown(up) b.mouseup(down)"},
        {"grouped", 1, false, true, "b.dblclick(down) b.mousedown(down) b.mouseup(down)"},
        {"grouped, all up", 1, true, false, "b.dblclick(down) b.mousedown(down) b.mouseup(up)"},
    };
    ShowWindow();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto* b = AddButton("b", 20, 20);
        b->SetGroupIndex(c.GroupIndex);
        b->SetAllowAllUp(c.AllowAllUp);
        MoveTo(b, 50, 11);
        Log.clear();
        b->Record(&Log);
        TPoint p = OnScreen(b, 50, 11);
        Backend->DoubleClick(p.X, p.Y);

        EXPECT_EQ(c.DownAtEnd, b->Down());
        std::string events = Joined(Log);
        const std::string firstClick = "b.mousedown(up) b.click(down) b.mouseup(down) ";
        ASSERT_EQ(firstClick, events.substr(0, firstClick.size()));
        EXPECT_EQ(c.SecondPressEvents, events.substr(firstClick.size()));
        delete b;
    }
}

// ---------------------------------------------------------------------------------------------
// A press cut short

enum class TInterrupt { FocusLost, CaptureCancelled };

struct TInterruptCase {
    const char* Name;
    int GroupIndex;
    TMouseButton Button;
    TInterrupt Interrupt;
    bool DownAfterInterrupt;
    bool DownAfterRelease;
    const char* Events;
};
void PrintTo(const TInterruptCase& c, std::ostream* os) { *os << c.Name; }

// The release comes over the button after the interruption, with no new press.
const TInterruptCase InterruptCases[] = {
    {"MomentaryLeftFocusLost", 0, mbLeft, TInterrupt::FocusLost, false, false, "b.mousedown(up) b.exit(up) b.enter(up) b.mouseup(up)"},
    {"MomentaryRightFocusLost", 0, mbRight, TInterrupt::FocusLost, false, false, "b.mousedown(up) b.exit(up) b.enter(up) b.mouseup(up)"},
    {"MomentaryLeftCaptureCancelled", 0, mbLeft, TInterrupt::CaptureCancelled, false, false, "b.mousedown(up) b.mouseup(up)"},
    // The right button holds no capture, so there is none to lose: the release ends the press.
    {"MomentaryRightCaptureCancelled", 0, mbRight, TInterrupt::CaptureCancelled, true, false, "b.mousedown(up) b.mouseup(down)"},
    {"GroupedLeftFocusLost", 1, mbLeft, TInterrupt::FocusLost, true, true, "b.mousedown(up) b.exit(down) b.enter(down) b.mouseup(down)"},
    {"GroupedLeftCaptureCancelled", 1, mbLeft, TInterrupt::CaptureCancelled, true, true, "b.mousedown(up) b.mouseup(down)"},
};

class InterruptTest : public SpeedButtonTest, public ::testing::WithParamInterface<TInterruptCase> { };

TEST_P(InterruptTest, AMomentaryButtonGoesUpAndALaterReleaseClicksNothing)
{
    const TInterruptCase& c = GetParam();
    TProbeButton* b = AddButton("b", 20, 20);
    b->SetGroupIndex(c.GroupIndex);
    ShowWindow();
    MoveTo(b, 50, 11);
    b->Record(&Log);
    Backend->PressMouse(c.Button);
    ASSERT_TRUE(b->Down());
    if (c.Interrupt == TInterrupt::FocusLost)
        Backend->Deactivate();
    else
        Backend->CancelCapture();
    EXPECT_EQ(c.DownAfterInterrupt, b->Down());
    Backend->ReleaseMouse(c.Button);

    EXPECT_EQ(c.DownAfterRelease, b->Down());
    EXPECT_EQ(c.Events, Joined(Log));
    EXPECT_EQ(nullptr, PressedControl());
}

INSTANTIATE_TEST_SUITE_P(SpeedButton, InterruptTest, ::testing::ValuesIn(InterruptCases), [](const auto& info) { return info.param.Name; });

// Leaving the window with the capture held is a leave at once, as moving off the button inside
// the window is; coming back is an enter, and the release there clicks.
TEST_F(SpeedButtonTest, LeavingTheWindowUnderTheCaptureIsALeaveAtOnce)
{
    TProbeButton* b = AddButton("b", 20, 20);
    ShowWindow();
    MoveTo(b, 50, 11);
    b->Record(&Log);
    Backend->PressMouse();
    Backend->LeaveWindow();
    EXPECT_EQ("b.mousedown(up) b.exit(down)", Joined(Log));
    EXPECT_EQ(nullptr, MouseControl());
    MoveTo(b, 50, 11);
    Backend->ReleaseMouse();
    EXPECT_EQ("b.mousedown(up) b.exit(down) b.enter(down) b.click(down) b.mouseup(down)", Joined(Log));
}

// ---------------------------------------------------------------------------------------------
// The group walk

class GroupWalkTest : public SpeedButtonTest {
protected:
    void SetUp() override
    {
        SpeedButtonTest::SetUp();
        PanelA = AddPanel("PanelA", 10, 10, 150, 200);
        PanelB = AddPanel("PanelB", 200, 10, 150, 200);
        A1 = Member<TProbeButton>("A1", PanelA, 0, 1);
        auto* board = new TCheckerboard(Window);
        board->SetParent(PanelA);
        board->SetBounds(0, 30, 20, 20);
        A2 = Member<TProbeButton>("A2", PanelA, 60, 1);
        Derived = Member<TDerivedProbeButton>("Derived", PanelA, 90, 1);
        OtherGroup = Member<TProbeButton>("OtherGroup", PanelA, 120, 2);
        OtherParent = Member<TProbeButton>("OtherParent", PanelB, 0, 1);
        ShowWindow();
    }
    template<typename T>
    T* Member(const std::string& name, TWinControl* parent, int top, int group)
    {
        T* b = AddButton<T>(name, 0, top, parent);
        b->SetGroupIndex(group);
        return b;
    }
    std::string DownOnes() const
    {
        std::string s;
        for (TProbeButton* b : {A1, A2, Derived, OtherGroup, OtherParent})
            if (b->Down())
                s += (s.empty() ? "" : " ") + b->Name();
        return s;
    }

public:
    TWinControl* PanelA = nullptr;
    TWinControl* PanelB = nullptr;
    TProbeButton* A1 = nullptr;
    TProbeButton* A2 = nullptr;
    TProbeButton* Derived = nullptr; // a TDerivedProbeButton
    TProbeButton* OtherGroup = nullptr;
    TProbeButton* OtherParent = nullptr;
};

// Same parent and same GroupIndex make a group: derived classes belong to it, other groups,
// other parents and other classes of control are passed over.
TEST_F(GroupWalkTest, PressReleasesOnlyItsOwnGroupUnderItsOwnParent)
{
    Derived->SetDown(true);
    OtherGroup->SetDown(true);
    OtherParent->SetDown(true);

    ClickOn(A1);
    EXPECT_EQ("A1 OtherGroup OtherParent", DownOnes());
    ClickOn(Derived);
    EXPECT_EQ("Derived OtherGroup OtherParent", DownOnes());
    ClickOn(OtherParent);
    EXPECT_EQ("Derived OtherGroup OtherParent", DownOnes());
}

// Members that are down together (moved into the group while down) are all released, and the
// written button keeps the written value.
TEST_F(GroupWalkTest, TwoMembersDownEndUpWithOnlyTheWrittenValue)
{
    struct TCase {
        const char* Name;
        TProbeButton* GroupWalkTest::*Written;
        bool Value;
        const char* DownAfter;
    };
    const TCase cases[] = {
        {"third member down", &GroupWalkTest::Derived, true, "Derived"},
        {"one of them up", &GroupWalkTest::A1, false, ""},
        {"the other up", &GroupWalkTest::A2, false, ""},
        // Down compares first: writing its current value walks nothing.
        {"one of them down again", &GroupWalkTest::A1, true, "A1 A2"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Derived->SetDown(false);
        for (TProbeButton* b : {A1, A2}) {
            b->SetGroupIndex(0);
            b->SetDown(true);
            b->SetGroupIndex(1);
        }
        ASSERT_EQ("A1 A2", DownOnes());
        (this->*c.Written)->SetDown(c.Value);
        EXPECT_EQ(c.DownAfter, DownOnes());
    }
}

TEST_F(GroupWalkTest, ManyMembersDownAreEachReleasedAndRepaintedOnce)
{
    std::vector<TProbeButton*> members;
    for (int i = 0; i < 6; ++i) {
        auto* b = Member<TProbeButton>("M" + std::to_string(i), PanelB, 30 + 25 * i, 0);
        b->SetDown(true);
        b->SetGroupIndex(7);
        b->Paints = 0;
        members.push_back(b);
    }
    members[2]->SetDown(false);
    for (TProbeButton* b : members) {
        SCOPED_TRACE(b->Name());
        EXPECT_FALSE(b->Down());
        EXPECT_EQ(1, b->Paints);
    }
}

// A new GroupIndex releases nothing; the next press in the group releases both.
TEST_F(GroupWalkTest, GroupIndexChangeReleasesNothing)
{
    A1->SetDown(true);
    OtherGroup->SetDown(true);
    OtherGroup->SetGroupIndex(1);
    EXPECT_EQ("A1 OtherGroup", DownOnes());
    ClickOn(A2);
    EXPECT_EQ("A2", DownOnes());
}

// The walk finds the members that are down where they are now: one freed while down is gone,
// one moved to another parent while down belongs to the group there.
TEST_F(GroupWalkTest, FreedAndMovedMembersLeaveTheGroup)
{
    auto* gone = Member<TProbeButton>("Gone", PanelA, 150, 1);
    gone->SetDown(true);
    delete gone;
    A2->SetDown(true);
    EXPECT_EQ("A2", DownOnes());

    A2->SetParent(PanelB);
    ClickOn(A1);
    EXPECT_EQ("A1 A2", DownOnes());
    ClickOn(OtherParent);
    EXPECT_EQ("A1 OtherParent", DownOnes());
}

// A grouped button without a parent has no members to visit; it still takes the value.
TEST_F(SpeedButtonTest, GroupedButtonWithoutParentTakesDown)
{
    TWySpeedButton b(nullptr);
    b.SetVisible(false);
    b.SetGroupIndex(3);
    b.SetDown(true);
    EXPECT_TRUE(b.Down());
}

}
