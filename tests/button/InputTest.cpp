// Press and hot states under real pointer and key input: the state table, leaving and coming
// back while held, every mouse button, double clicks, and key releases that cancel a press.
#include "ButtonFixture.h"
#include <ostream>

namespace {

// ---------------------------------------------------------------------------------------------
// The press and hot table
//
// Each case starts with the focus on a key probe and the pointer away. The press shows as the
// sunken bevel, the hot state as the hot-track face colour (the focus counts as hot). A
// disabled face never looks pressed, so the disabled rows enable the button again before they
// let go: a press that had been taken would then show, and click on release.

struct TPressCase {
    const char* Name;
    std::function<void(ButtonTest&, TProbeButton*)> Act;
    bool Pressed;
    bool Hot;
    int Clicks;
};
void PrintTo(const TPressCase& c, std::ostream* os) { *os << c.Name; }

const TPressCase PressCases[] = {
    {"MouseDownEnabled", [](ButtonTest& t, TProbeButton* b) { t.MoveInto(b); t.Backend->PressMouse(); }, true, true, 0},
    {"MouseDownDisabled",
        [](ButtonTest& t, TProbeButton* b) {
            b->SetEnabled(false);
            t.MoveInto(b);
            t.Backend->PressMouse();
            b->SetEnabled(true);
            t.Backend->ReleaseMouse();
        },
        false, true, 0},
    {"MouseUpInside",
        [](ButtonTest& t, TProbeButton* b) {
            t.MoveInto(b);
            t.Backend->PressMouse();
            t.Backend->ReleaseMouse();
        },
        false, true, 1},
    // Focused by the press, so still hot.
    {"MouseUpOutside",
        [](ButtonTest& t, TProbeButton* b) {
            t.MoveInto(b);
            t.Backend->PressMouse();
            t.MoveAway();
            t.Backend->ReleaseMouse();
        },
        false, true, 0},
    {"PointerEnters", [](ButtonTest& t, TProbeButton* b) { t.MoveInto(b); }, false, true, 0},
    {"PointerLeaves",
        [](ButtonTest& t, TProbeButton* b) {
            t.MoveInto(b);
            t.MoveAway();
        },
        false, false, 0},
    {"EnterDown",
        [](ButtonTest& t, TProbeButton* b) {
            b->SetFocus();
            t.Backend->KeyDown(VK_RETURN);
        },
        true, true, 0},
    {"SpaceDown",
        [](ButtonTest& t, TProbeButton* b) {
            b->SetFocus();
            t.Backend->KeyDown(VK_SPACE);
        },
        true, true, 0},
    {"EnterUp",
        [](ButtonTest& t, TProbeButton* b) {
            b->SetFocus();
            t.PressKey(VK_RETURN);
        },
        false, true, 1},
    {"SpaceUp",
        [](ButtonTest& t, TProbeButton* b) {
            b->SetFocus();
            t.PressKey(VK_SPACE);
        },
        false, true, 1},
    {"EnterDisabled",
        [](ButtonTest& t, TProbeButton* b) {
            b->SetEnabled(false);
            b->SetFocus();
            t.Backend->KeyDown(VK_RETURN);
            b->SetEnabled(true);
            t.Backend->KeyUp(VK_RETURN);
        },
        false, true, 0},
    {"SpaceDisabled",
        [](ButtonTest& t, TProbeButton* b) {
            b->SetEnabled(false);
            b->SetFocus();
            t.Backend->KeyDown(VK_SPACE);
            b->SetEnabled(true);
            t.Backend->KeyUp(VK_SPACE);
        },
        false, true, 0},
    // Escape reaches every button as a dialog key and lets go of the press.
    {"DialogKeyWhileHeld",
        [](ButtonTest& t, TProbeButton* b) {
            t.MoveInto(b);
            t.Backend->PressMouse();
            t.Backend->KeyDown(VK_ESCAPE);
            t.Backend->ReleaseMouse();
        },
        false, true, 0},
    {"Accelerator", [](ButtonTest& t, TProbeButton*) { t.Backend->TypeAltChar('g'); }, false, false, 1},
    // The accelerator clicks and lets go, so the release that follows does not click again.
    {"AcceleratorWhileHeld",
        [](ButtonTest& t, TProbeButton* b) {
            t.MoveInto(b);
            t.Backend->PressMouse();
            t.Backend->TypeAltChar('g');
            t.Backend->ReleaseMouse();
        },
        false, true, 1},
};

class PressTest : public ButtonTest, public ::testing::WithParamInterface<TPressCase> { };

TEST_P(PressTest, StateAndClicksFollowTheTable)
{
    const TPressCase& c = GetParam();
    TKeyProbe* edit = AddKeyProbe("edit", 20, 10);
    TProbeButton* b = AddLoggedButton("b", 20, 40);
    b->SetCaption("&Go");
    ShowForm();
    ASSERT_TRUE(edit->Focused());
    ASSERT_FALSE(LooksPressed(b));
    ASSERT_FALSE(LooksHot(b));

    c.Act(*this, b);
    Backend->Idle();
    EXPECT_EQ(c.Pressed, LooksPressed(b));
    EXPECT_EQ(c.Hot, LooksHot(b));
    EXPECT_EQ(c.Clicks, b->Clicks);
}

INSTANTIATE_TEST_SUITE_P(Button, PressTest, ::testing::ValuesIn(PressCases), [](const auto& info) { return std::string(info.param.Name); });

// ---------------------------------------------------------------------------------------------
// Leaving while held

TEST_F(ButtonTest, LeavingWhileHeldGivesNoClickAndComingBackDoes)
{
    TProbeButton* b = AddLoggedButton("b", 20, 40);
    ShowForm();

    MoveInto(b);
    Backend->PressMouse();
    MoveAway();
    // Still held: the capture keeps the press, only the pointer is gone.
    EXPECT_TRUE(LooksPressed(b));
    Backend->ReleaseMouse();
    EXPECT_FALSE(LooksPressed(b));
    EXPECT_EQ("b.enter b.exit", Joined(Log));

    Log.clear();
    MoveInto(b);
    Backend->PressMouse();
    MoveAway();
    MoveInto(b);
    Backend->ReleaseMouse();
    EXPECT_EQ("b.enter b.exit b.enter b.click", Joined(Log));
}

TEST_F(ButtonTest, EveryMouseButtonPressesAndClicks)
{
    TProbeButton* b = AddLoggedButton("b", 20, 40);
    ShowForm();
    for (TMouseButton button : {mbLeft, mbRight, mbMiddle}) {
        SCOPED_TRACE(int(button));
        b->Clicks = 0;
        MoveInto(b);
        Backend->PressMouse(button);
        EXPECT_TRUE(LooksPressed(b));
        Backend->ReleaseMouse(button);
        EXPECT_FALSE(LooksPressed(b));
        EXPECT_EQ(1, b->Clicks);
    }
}

// The platform makes no double-click event for the button: the second press is a plain one.
TEST_F(ButtonTest, DoubleClickGivesTwoClicks)
{
    TProbeButton* b = AddLoggedButton("b", 20, 40);
    int doubleClicks = 0;
    b->OnDblClick = [&](TObject*) { ++doubleClicks; };
    ShowForm();
    TPoint p = OnScreen(b, 50, 11);
    Backend->DoubleClick(p.X, p.Y);
    EXPECT_EQ(2, b->Clicks);
    EXPECT_EQ(0, doubleClicks);
}

// ---------------------------------------------------------------------------------------------
// Key releases

struct TReleaseCase {
    const char* Name;
    bool HeldByMouse;
    int OtherKey; // 0: none
    TShiftState OtherShift;
    int Clicks;
};
void PrintTo(const TReleaseCase& c, std::ostream* os) { *os << c.Name; }

const TReleaseCase ReleaseCases[] = {
    {"MouseAlone", true, 0, {}, 1},
    {"MouseShift", true, VK_SHIFT, {ssShift}, 0},
    {"MouseControl", true, VK_CONTROL, {ssCtrl}, 0},
    {"MouseLetter", true, 'A', {}, 0},
    {"SpaceAlone", false, 0, {}, 1},
    {"SpaceShift", false, VK_SHIFT, {ssShift}, 0},
    {"SpaceLetter", false, 'A', {}, 0},
};

class ReleaseTest : public ButtonTest, public ::testing::WithParamInterface<TReleaseCase> { };

TEST_P(ReleaseTest, AnyKeyComingUpCancelsThePress)
{
    const TReleaseCase& c = GetParam();
    TProbeButton* b = AddLoggedButton("b", 20, 40);
    ShowForm();
    if (c.HeldByMouse) {
        MoveInto(b);
        Backend->PressMouse();
    } else {
        b->SetFocus();
        Backend->KeyDown(VK_SPACE);
    }
    ASSERT_TRUE(LooksPressed(b));
    if (c.OtherKey) {
        Backend->KeyDown(c.OtherKey, c.OtherShift);
        EXPECT_TRUE(LooksPressed(b));
        Backend->KeyUp(c.OtherKey, {});
        EXPECT_FALSE(LooksPressed(b));
    }
    if (c.HeldByMouse)
        Backend->ReleaseMouse();
    else
        Backend->KeyUp(VK_SPACE);
    EXPECT_EQ(c.Clicks, b->Clicks);
}

INSTANTIATE_TEST_SUITE_P(Button, ReleaseTest, ::testing::ValuesIn(ReleaseCases), [](const auto& info) { return std::string(info.param.Name); });

// The keyboard's auto-repeat sends more key-downs while Space or Enter is held: they keep a
// press going, but once another key has cancelled it they never start a new one.
TEST_F(ButtonTest, AutoRepeatKeepsAKeyPressButNeverStartsOne)
{
    TProbeButton* b = AddLoggedButton("b", 20, 40);
    ShowForm();
    b->SetFocus();
    for (int key : {VK_SPACE, VK_RETURN}) {
        SCOPED_TRACE(key);
        b->Clicks = 0;
        Backend->KeyDown(key);
        Backend->RepeatKey(key);
        EXPECT_TRUE(LooksPressed(b)) << "held";
        Backend->KeyUp(key);
        EXPECT_EQ(1, b->Clicks);

        Backend->KeyDown(key);
        Backend->KeyDown(VK_SHIFT, {ssShift});
        Backend->KeyUp(VK_SHIFT);
        Backend->RepeatKey(key);
        Backend->RepeatKey(key);
        EXPECT_FALSE(LooksPressed(b)) << "after the cancel";
        Backend->KeyUp(key);
        EXPECT_EQ(1, b->Clicks);
    }
}

}
