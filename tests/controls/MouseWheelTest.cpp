// The mouse wheel: which control hears a turn, how parts of a notch add up, and a turn that a
// control leaves goes to its parent.
#include "ControlsFixture.h"
#include "platform/controls/MouseState.h"

#include <string>
#include <utility>
#include <vector>

namespace {

// Takes whole notches when Takes is set and logs them, with the pointer in client terms.
class TWheelWatcher : public TCustomControl {
public:
    TWheelWatcher(TComponent* owner, TLog* log, std::string name)
        : TCustomControl(owner)
        , FLog(log)
    {
        SetName(name);
    }
    // Becomes the return value of both wheel overrides. Set to false, a notch is still logged but
    // counts as not taken, so it goes on to the parent.
    bool Takes = true;

protected:
    bool DoMouseWheelDown(TShiftState Shift, TPoint MousePos) override { return Note("down", Shift, MousePos); }
    bool DoMouseWheelUp(TShiftState Shift, TPoint MousePos) override { return Note("up", Shift, MousePos); }

private:
    // The entry is written before the result is returned, so the log lists each control that was
    // asked, whether or not it took the notch.
    bool Note(const char* what, TShiftState shift, TPoint screen)
    {
        TPoint p = ScreenToClient(screen);
        FLog->push_back(Name() + "." + what + (shift.Contains(ssCtrl) ? "+ctrl" : "") + "@" + std::to_string(p.X) + "," +
                        std::to_string(p.Y));
        return Takes;
    }
    TLog* FLog;
};

class MouseWheelTest : public ControlsTest {
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        ShowWindow();
        Fresh();
    }
    // New controls, with nothing of an earlier turn left in them.
    void Fresh()
    {
        // Null on the first call, where delete does nothing. Later calls replace both pointers, as
        // Inner is created with Outer as its owner.
        delete Outer;
        Outer = new TWheelWatcher(Window, &Log, "Outer");
        Outer->SetParent(Window);
        Outer->SetBounds(10, 10, 200, 150);
        Inner = new TWheelWatcher(Outer, &Log, "Inner");
        Inner->SetParent(Outer);
        // Inner's corner lies at 10+20 = 30 in the window on both axes, so the pointer at 35,40
        // reads 5,10 in Inner and 25,30 in Outer.
        Inner->SetBounds(20, 20, 100, 50);
        Backend->Idle();
    }
    TWheelWatcher* Outer = nullptr;
    TWheelWatcher* Inner = nullptr;
};

TEST_F(MouseWheelTest, ATurnGoesToTheControlUnderThePointerInWholeNotches)
{
    struct TCase {
        const char* Name;
        TPoint Window; // pointer, window coordinates
        std::vector<int> Deltas;
        const char* Expected;
    };
    // Each delta is a separate turn. 40+40+39 is 119, one short of the 120 in a notch, and the
    // final 1 completes it. In the reversal case the 100 is dropped, so -30-90 gives one full
    // notch down; had it been kept, the sum would be -20 and nothing would be logged.
    const TCase cases[] = {
        {"one notch towards the user", {35, 40}, {-WHEEL_DELTA}, "Inner.down@5,10"},
        {"two notches away in one turn", {35, 40}, {2 * WHEEL_DELTA}, "Inner.up@5,10 Inner.up@5,10"},
        {"parts of a notch add up", {35, 40}, {40, 40, 39, 1}, "Inner.up@5,10"},
        {"a turn back drops the part left over", {35, 40}, {100, -30, -90}, "Inner.down@5,10"},
        {"outside the inner control: its parent", {15, 15}, {-WHEEL_DELTA}, "Outer.down@5,5"},
        {"outside every control: nobody", {250, 180}, {-WHEEL_DELTA}, ""},
    };
    for (const TCase& c : cases) {
        // A part of a notch left over from one case would shift the count of the next.
        Fresh();
        Log.clear();
        MoveTo(c.Window.X, c.Window.Y);
        for (int d : c.Deltas)
            Backend->Wheel(d);
        EXPECT_EQ(Joined(Log), c.Expected) << c.Name;
    }
}

TEST_F(MouseWheelTest, ATurnLeftByAControlOrItsHandlerDecidesWhoElseHearsIt)
{
    MoveTo(35, 40);
    Inner->Takes = false;
    Backend->Wheel(-WHEEL_DELTA);
    EXPECT_EQ(Joined(Log), "Inner.down@5,10 Outer.down@25,30") << "not taken: the parent gets it";

    Log.clear();
    Inner->Takes = true;
    int seen = 0;
    // The handler sees the whole delta before it is split into notches.
    Inner->OnMouseWheel = [&](TObject*, TShiftState, int delta, TPoint, bool& handled) {
        seen = delta;
        handled = true;
    };
    Backend->Wheel(-WHEEL_DELTA);
    EXPECT_EQ(seen, -WHEEL_DELTA);
    EXPECT_EQ(Joined(Log), "") << "a handler that takes the turn leaves nothing for the notches or the parent";

    // The handler has to go first, or it would take this turn too.
    Inner->OnMouseWheel = nullptr;
    bool downHeard = false;
    // Note does not call the inherited method, so this handler stays silent even though the notch
    // reaches Outer.
    Outer->OnMouseWheelDown = [&](TObject*, TShiftState, TPoint, bool&) { downHeard = true; };
    Inner->Takes = false;
    Backend->KeyDown(VK_CONTROL, TShiftState{ssCtrl});
    Backend->Wheel(-WHEEL_DELTA);
    Backend->KeyUp(VK_CONTROL);
    EXPECT_EQ(Joined(Log), "Inner.down+ctrl@5,10 Outer.down+ctrl@25,30") << "the shift state comes along";
    EXPECT_FALSE(downHeard) << "an override of DoMouseWheelDown replaces the event";
}

TEST_F(MouseWheelTest, TheCapturingControlHearsTheWheelWhereverThePointerIs)
{
    MoveTo(35, 40);
    Backend->PressMouse();
    ASSERT_EQ(CaptureControl(), Inner);
    // This point is outside Outer as well, so without the capture nobody would hear the turn.
    // Inner reports 250-30 = 220 and 180-30 = 150.
    MoveTo(250, 180);
    Log.clear();
    Backend->Wheel(WHEEL_DELTA);
    Backend->ReleaseMouse();
    EXPECT_EQ(Joined(Log), "Inner.up@220,150");
}

TEST_F(MouseWheelTest, AHandlerThatFreesItsControlEndsTheTurn)
{
    MoveTo(35, 40);
    // The handler is freed with its control: nothing of it is touched after the delete.
    Inner->OnMouseWheel = [&](TObject*, TShiftState, int, TPoint, bool&) { delete std::exchange(Inner, nullptr); };
    // The handler leaves its handled flag alone, so only the loss of the control keeps these three
    // notches from being logged.
    Backend->Wheel(-3 * WHEEL_DELTA);
    EXPECT_EQ(Joined(Log), "") << "neither the freed control's notches nor its parent";
    MoveTo(35, 40);
    // With Inner gone, the same pointer position belongs to Outer.
    Backend->Wheel(-WHEEL_DELTA);
    EXPECT_EQ(Joined(Log), "Outer.down@25,30");
}

}
