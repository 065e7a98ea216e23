// A press that ends away from the button or is cut short: the release of every mouse button
// reaches the button wherever it happens; losing the focus or the capture mid-press raises it
// and a later release clicks nothing; leaving the window under the capture is a leave at once;
// in dmAutomatic a drag past the threshold takes the press's place.
#include "ButtonFixture.h"

#include "platform/controls/DragObject.h"
#include "platform/controls/MouseState.h"

#include <ostream>

namespace {

const char* ButtonName(TMouseButton b)
{
    return b == mbLeft ? "Left" : b == mbRight ? "Right" : "Middle";
}

class EveryMouseButton : public ButtonTest, public ::testing::WithParamInterface<TMouseButton> {
protected:
    TProbeButton* AddWatchedButton()
    {
        TProbeButton* b = AddLoggedButton("b", 20, 40);
        b->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int, int) { Log.push_back("b.up"); };
        return b;
    }
    // A whole press and release inside still clicks exactly once.
    void ExpectOneClickFromAFreshPress(TProbeButton* b)
    {
        b->Clicks = 0;
        MoveInto(b);
        Backend->PressMouse(GetParam());
        Backend->ReleaseMouse(GetParam());
        EXPECT_EQ(1, b->Clicks);
        EXPECT_FALSE(LooksPressed(b));
    }
};

TEST_P(EveryMouseButton, TheReleaseOffTheButtonReachesItAndRaisesIt)
{
    TProbeButton* b = AddWatchedButton();
    ShowForm();
    MoveInto(b);
    Backend->PressMouse(GetParam());
    EXPECT_EQ(b, CaptureControl());
    MoveAway();
    EXPECT_TRUE(LooksPressed(b));
    Backend->ReleaseMouse(GetParam());

    EXPECT_FALSE(LooksPressed(b));
    EXPECT_EQ("b.enter b.exit b.up", Joined(Log));
    EXPECT_EQ(nullptr, CaptureControl());
    ExpectOneClickFromAFreshPress(b);
}

// Another button held on longer keeps the capture until it comes up as well.
TEST_P(EveryMouseButton, TheCaptureLastsWhileAnyButtonIsHeld)
{
    TProbeButton* b = AddWatchedButton();
    ShowForm();
    TMouseButton other = GetParam() == mbLeft ? mbRight : mbLeft;
    MoveInto(b);
    Backend->PressMouse(GetParam());
    Backend->PressMouse(other);
    Backend->ReleaseMouse(GetParam());
    EXPECT_EQ(b, CaptureControl());
    MoveAway();
    Backend->ReleaseMouse(other);
    EXPECT_EQ(nullptr, CaptureControl());
    EXPECT_EQ("b.enter b.up b.click b.exit b.up", Joined(Log));
}

struct TInterruption {
    const char* Name;
    std::function<void(THeadlessBackend*)> Act;
};

void PrintTo(const TInterruption& i, std::ostream* os)
{
    *os << i.Name;
}

const TInterruption Interruptions[] = {
    {"FocusLost", [](THeadlessBackend* b) { b->Deactivate(); }},
    {"CaptureCancelled", [](THeadlessBackend* b) { b->CancelCapture(); }},
};

class InterruptedPress : public ButtonTest, public ::testing::WithParamInterface<std::tuple<TMouseButton, TInterruption>> { };

TEST_P(InterruptedPress, RaisesTheButtonAndALaterReleaseClicksNothing)
{
    auto [button, interruption] = GetParam();
    TProbeButton* b = AddLoggedButton("b", 20, 40);
    ShowForm();
    MoveInto(b);
    Backend->PressMouse(button);
    ASSERT_TRUE(LooksPressed(b));
    interruption.Act(Backend);

    EXPECT_FALSE(LooksPressed(b));
    EXPECT_EQ(nullptr, CaptureControl());
    EXPECT_EQ(nullptr, PressedControl());
    // The release without a new press comes over the button and clicks nothing.
    Backend->ReleaseMouse(button);
    EXPECT_EQ(0, b->Clicks);
    EXPECT_FALSE(LooksPressed(b));

    b->Clicks = 0;
    Backend->PressMouse(button);
    Backend->ReleaseMouse(button);
    EXPECT_EQ(1, b->Clicks);
}

INSTANTIATE_TEST_SUITE_P(Button, EveryMouseButton, ::testing::Values(mbLeft, mbRight, mbMiddle),
    [](const auto& info) { return std::string(ButtonName(info.param)); });
INSTANTIATE_TEST_SUITE_P(Button, InterruptedPress, ::testing::Combine(::testing::Values(mbLeft, mbRight, mbMiddle), ::testing::ValuesIn(Interruptions)),
    [](const auto& info) { return std::string(ButtonName(std::get<0>(info.param))) + std::get<1>(info.param).Name; });

// Leaving the window with the capture held is a leave at once, as moving off the button inside
// the window is; coming back is an enter, and the release there clicks.
TEST_F(ButtonTest, LeavingTheWindowUnderTheCaptureIsALeaveAtOnce)
{
    TProbeButton* b = AddLoggedButton("b", 20, 40);
    ShowForm();
    MoveInto(b);
    Backend->PressMouse();
    Backend->LeaveWindow();
    EXPECT_EQ("b.enter b.exit", Joined(Log));
    EXPECT_EQ(nullptr, MouseControl());
    EXPECT_TRUE(LooksPressed(b));
    MoveInto(b);
    Backend->ReleaseMouse();
    EXPECT_EQ("b.enter b.exit b.enter b.click", Joined(Log));
}

// ---------------------------------------------------------------------------------------------
// Dragging from the button

struct TThresholdCase {
    const char* Name;
    int Dx, Dy;
    bool Drags;
};
void PrintTo(const TThresholdCase& c, std::ostream* os) { *os << c.Name; }

const TThresholdCase ThresholdCases[] = {
    {"StillAtThePress", 0, 0, false},
    {"FiveRightFiveDown", 5, 5, false},
    {"FiveLeftFiveUp", -5, -5, false},
    {"SixRight", 6, 0, true},
    {"SixLeft", -6, 0, true},
    {"SixDown", 0, 6, true},
    {"SixUpFourRight", 4, -6, true},
};

class DragFromTheButton : public ButtonTest, public ::testing::WithParamInterface<TThresholdCase> { };

// Below the threshold the press behaves as without dragging; past it the button comes up and
// the release ends the drag instead of clicking.
TEST_P(DragFromTheButton, APressPastTheThresholdBecomesADrag)
{
    const TThresholdCase& c = GetParam();
    TProbeButton* b = AddLoggedButton("b", 20, 40);
    b->SetDragMode(dmAutomatic);
    b->OnStartDrag = [this](TObject*, TDragObject*&) { Log.push_back("b.startdrag"); };
    b->OnEndDrag = [this](TObject*, TObject* target, int, int) { Log.push_back(target ? "b.enddrag:target" : "b.enddrag"); };
    ShowForm();
    MoveInto(b);
    Backend->PressMouse();
    Log.clear();
    MoveTo(b, b->Width() / 2 + c.Dx, b->Height() / 2 + c.Dy);
    EXPECT_EQ(c.Drags, b->Dragging());
    EXPECT_EQ(!c.Drags, LooksPressed(b));
    Backend->ReleaseMouse();

    EXPECT_FALSE(LooksPressed(b));
    EXPECT_EQ(c.Drags ? "b.startdrag b.enddrag" : "b.click", Joined(Log));
    EXPECT_EQ(c.Drags ? 0 : 1, b->Clicks);
    EXPECT_EQ(crDefault, Backend->ShownCursor());
}

INSTANTIATE_TEST_SUITE_P(Button, DragFromTheButton, ::testing::ValuesIn(ThresholdCases), [](const auto& info) { return std::string(info.param.Name); });

// A button that takes drops: its own drag cursor shows over it and the drop reaches it.
TEST_F(ButtonTest, AButtonTakesADropFromAnother)
{
    TProbeButton* from = AddLoggedButton("from", 20, 40);
    TProbeButton* to = AddLoggedButton("to", 20, 100);
    from->SetDragMode(dmAutomatic);
    from->SetDragCursor(crHandPoint);
    to->OnDragOver = [](TObject*, TObject* source, int, int, TDragState, bool& accept) { accept = source != nullptr; };
    to->OnDragDrop = [this](TObject* sender, TObject* source, int x, int y) {
        Log.push_back(static_cast<TComponent*>(source)->Name() + " on " + static_cast<TComponent*>(sender)->Name() + "@"
            + std::to_string(x) + "," + std::to_string(y));
    };
    ShowForm();
    MoveInto(from);
    Backend->PressMouse();
    MoveTo(to, 10, 5);
    EXPECT_EQ(crHandPoint, Backend->ShownCursor());
    Log.clear();
    Backend->ReleaseMouse();
    EXPECT_EQ("from on to@10,5 to.enter", Joined(Log));
    EXPECT_EQ(0, from->Clicks + to->Clicks);
    EXPECT_EQ(crDefault, Backend->ShownCursor());
}

}

// Enter or Space held while the focus moves on: the key's release reaches the new focused
// control, so the button must come up as the focus leaves it, and nothing clicks.
struct TFocusMove {
    const char* Name;
    int Key;
    TShiftState Shift;
};

void PrintTo(const TFocusMove& m, std::ostream* os)
{
    *os << m.Name;
}

class KeyPressFocusMoves : public ButtonTest, public ::testing::WithParamInterface<std::tuple<int, TFocusMove>> { };

TEST_P(KeyPressFocusMoves, RaisesTheButtonAndTheReleaseClicksNothing)
{
    auto [key, move] = GetParam();
    TProbeButton* a = AddLoggedButton("a", 20, 40);
    TProbeButton* b = AddLoggedButton("b", 140, 40);
    ShowForm();
    a->SetFocus();
    Backend->KeyDown(key);
    ASSERT_TRUE(LooksPressed(a));
    PressKey(move.Key, move.Shift);
    ASSERT_TRUE(b->Focused());

    EXPECT_FALSE(LooksPressed(a));
    Backend->KeyUp(key);
    EXPECT_FALSE(LooksPressed(a));
    EXPECT_FALSE(LooksPressed(b));
    EXPECT_EQ(0, a->Clicks);
    EXPECT_EQ(0, b->Clicks);
}

const TFocusMove FocusMoves[] = {
    {"Tab", VK_TAB, {}},
    {"ShiftTab", VK_TAB, TShiftState{ssShift}},
    {"Right", VK_RIGHT, {}},
};

INSTANTIATE_TEST_SUITE_P(Button, KeyPressFocusMoves, ::testing::Combine(::testing::Values(VK_SPACE, VK_RETURN), ::testing::ValuesIn(FocusMoves)),
    [](const auto& info) { return std::string(std::get<0>(info.param) == VK_SPACE ? "Space" : "Enter") + std::get<1>(info.param).Name; });
