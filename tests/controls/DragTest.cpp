// Dragging under real pointer and key input: when a drag begins (modes and thresholds), what
// the controls under the pointer and the source hear on the way and at the end, the cursor,
// the ways a drag is cancelled, a drag object of the program's own, and handlers that free
// the controls of the drag.
#include "ControlsFixture.h"

#include "platform/controls/DragObject.h"
#include "platform/controls/MouseState.h"

#include <ostream>

namespace {

// Drives drags with simulated mouse and key input and checks them through a text log. The
// fixture's handlers append their events to it, and Step adds the cursor in brackets when it
// changed, so one string comparison covers which handlers ran, in what order, and with which
// coordinates and cursor. Two tables feed parameterised tests, one for how a drag begins and one
// for how it goes on and ends; the remaining tests install handlers of their own. Drag modes and
// handlers have to be in place before the press that may lead to a drag.
std::string NameOf(TObject* o)
{
    auto* c = dynamic_cast<TComponent*>(o);
    return c ? c->Name() : o ? "object" : "nil";
}

std::string Pos(int x, int y)
{
    return "@" + std::to_string(x) + "," + std::to_string(y);
}

const char* CursorName(TCursor c)
{
    switch (c) {
    case crDefault:
        return "default";
    case crDrag:
        return "drag";
    case crNoDrop:
        return "nodrop";
    case crHandPoint:
        return "hand";
    default:
        return "other";
    }
}

// None differs from Refuses: a control without handlers hears nothing and takes no drop, while a
// refusing one hears the drag and sets accept to false.
enum class TAnswer { None, Accepts, Refuses };

// S is the source, A accepts drops, B refuses them; the window itself has no handler. A second
// window to the right holds C, which accepts.
class DragTest : public ControlsTest {
public:
    using ControlsTest::Backend;
    using ControlsTest::MoveTo;
    using ControlsTest::Window;

protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        S = Add(Window, "S", 10, 10, TAnswer::None);
        A = Add(Window, "A", 100, 10, TAnswer::Accepts);
        B = Add(Window, "B", 180, 10, TAnswer::Refuses);
        Other = new TWinControl(nullptr);
        Other->SetName("Other");
        Other->SetBoundsRect(Bounds(500, 50, 200, 150));
        C = Add(Other, "C", 10, 10, TAnswer::Accepts);
        // Leaves the object parameter alone, so the targets get S itself as their source and the
        // log omits the source's name.
        S->OnStartDrag = [this](TObject* sender, TDragObject*&) { Log.push_back(NameOf(sender) + ".start"); };
        // The position is in the target's coordinates when there is one, and in the source's when
        // the target is nil. A release at (190, 20) over B logs nil@180,10, because S starts at
        // (10, 10).
        S->OnEndDrag = [this](TObject* sender, TObject* target, int x, int y) {
            Log.push_back(NameOf(sender) + ".end:" + NameOf(target) + Pos(x, y));
        };
        S->OnClick = [this](TObject*) { Log.push_back("S.click"); };
    }
    void TearDown() override
    {
        // Other is created without an owner, so the fixture has to delete it itself.
        delete Other;
        ControlsTest::TearDown();
    }

    TWinControl* Add(TWinControl* parent, const std::string& name, int left, int top, TAnswer answer)
    {
        auto* c = new TCustomControl(parent);
        c->SetName(name);
        c->SetParent(parent);
        c->SetBounds(left, top, 60, 30);
        if (answer != TAnswer::None) {
            // The accepting handler never writes accept; it relies on the flag arriving as true.
            c->OnDragOver = [this, name, answer](TObject*, TObject* source, int x, int y, TDragState state, bool& accept) {
                // Indexed by the value of state, so these names must stay in the order of
                // TDragState.
                static const char* states[] = {"enter", "leave", "move"};
                Log.push_back(name + ".over:" + states[state] + Pos(x, y) + (source == S ? "" : " from " + NameOf(source)));
                if (answer == TAnswer::Refuses)
                    accept = false;
            };
            c->OnDragDrop = [this, name](TObject*, TObject* source, int x, int y) {
                Log.push_back(name + ".drop" + Pos(x, y) + (source == S ? "" : " from " + NameOf(source)));
            };
        }
        return c;
    }
public:
    void Show()
    {
        ShowWindow();
        Other->Show();
        // Other is shown last and could be left active, so Window is activated again before any
        // input starts.
        Window->Host()->Window()->Activate();
        Backend->Idle();
    }
    // Runs a step and logs the cursor when the step changed it.
    void Step(const std::function<void()>& step)
    {
        // The cursor is read after the step, so its entry follows the events the step logged. An
        // unchanged cursor adds nothing: entering A logs [drag], and moving on within A does not
        // log it again.
        step();
        TCursor now = Backend->ShownCursor();
        if (now != FCursor)
            Log.push_back(std::string("[") + CursorName(now) + "]");
        FCursor = now;
    }
    void PressOnSource(TMouseButton button = mbLeft)
    {
        Step([&] {
            // This point is (10, 10) in S, so a drag that moves by (6, 0) and ends over S reports
            // @16,10.
            MoveTo(20, 20);
            Backend->PressMouse(button);
        });
    }

    TWinControl* S = nullptr;
    TWinControl* A = nullptr;
    TWinControl* B = nullptr;
    TWinControl* C = nullptr;
    TWinControl* Other = nullptr;

private:
    TCursor FCursor = crDefault;
};

// ---------------------------------------------------------------------------------------------
// When a drag begins

struct TBeginCase {
    const char* Name;
    TDragMode Mode;
    // BeginDrag(Immediate, Threshold) from OnMouseDown, when Threshold is not -2.
    bool Immediate;
    int Threshold;
    TMouseButton Button;
    // Movement from the press point, in pixels.
    int Dx, Dy;
    bool Drags;
    // The expected entries, joined by single spaces.
    const char* Log;
};
void PrintTo(const TBeginCase& c, std::ostream* os) { *os << c.Name; }

// Kept apart from -1, which is a real argument here: it asks BeginDrag for its default threshold.
constexpr int NoCall = -2;

// The threshold counts per axis and must be exceeded: (5, -5) is about 7 pixels from the press yet
// stays a click, while (6, 0) starts a drag. Without a drag the left button gives S.click and the
// right one logs nothing. Every move here stays within S, which has no drag handlers, so each drag
// shows the no-drop cursor and ends with nil.
const TBeginCase BeginCases[] = {
    {"AutomaticAtTheThreshold", dmAutomatic, false, NoCall, mbLeft, 5, -5, false, "S.click"},
    {"AutomaticPastItAlongX", dmAutomatic, false, NoCall, mbLeft, 6, 0, true, "S.start [nodrop] S.end:nil@16,10 [default]"},
    {"AutomaticPastItAlongY", dmAutomatic, false, NoCall, mbLeft, 0, -6, true, "S.start [nodrop] S.end:nil@10,4 [default]"},
    {"AutomaticRightButton", dmAutomatic, false, NoCall, mbRight, 30, 0, false, ""},
    {"ManualWithoutACall", dmManual, false, NoCall, mbLeft, 30, 0, false, "S.click"},
    {"ManualAtItsThreshold", dmManual, false, 10, mbLeft, 0, 10, false, "S.click"},
    {"ManualPastItsThreshold", dmManual, false, 10, mbLeft, 0, 11, true, "S.start [nodrop] S.end:nil@10,21 [default]"},
    {"ManualThresholdZero", dmManual, false, 0, mbLeft, 1, 0, true, "S.start [nodrop] S.end:nil@11,10 [default]"},
    {"ManualImmediate", dmManual, true, -1, mbLeft, 0, 0, true, "S.start [nodrop] S.end:nil@10,10 [default]"},
    // An explicit call starts the default threshold of 5 when given none.
    {"ManualDefaultThreshold", dmManual, false, -1, mbLeft, 5, 0, false, "S.click"},
};

class DragBeginTest : public DragTest, public ::testing::WithParamInterface<TBeginCase> { };

TEST_P(DragBeginTest, ADragBeginsPastTheThresholdOrAtOnce)
{
    const TBeginCase& c = GetParam();
    S->SetDragMode(c.Mode);
    // BeginDrag runs while the button goes down. An immediate drag therefore starts inside the
    // press step, and one with a threshold waits for the move.
    if (c.Threshold != NoCall)
        S->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { S->BeginDrag(c.Immediate, c.Threshold); };
    Show();

    PressOnSource(c.Button);
    Step([&] { MoveTo(20 + c.Dx, 20 + c.Dy); });
    // Has to be checked before the release, which ends the drag and would hide the difference.
    EXPECT_EQ(c.Drags, S->Dragging());
    Step([&] { Backend->ReleaseMouse(c.Button); });
    EXPECT_FALSE(S->Dragging());
    EXPECT_EQ(c.Log, Joined(Log));
    EXPECT_EQ(nullptr, CaptureControl());
}

INSTANTIATE_TEST_SUITE_P(Drag, DragBeginTest, ::testing::ValuesIn(BeginCases), [](const auto& info) { return std::string(info.param.Name); });

// ---------------------------------------------------------------------------------------------
// Over the targets, and the end

struct TSequenceCase {
    const char* Name;
    // Takes the fixture as an argument because the table stands outside the class; the members
    // used by the cases are public for the same reason.
    std::function<void(DragTest&)> Act;
    const char* Log;
};
void PrintTo(const TSequenceCase& c, std::ostream* os) { *os << c.Name; }

// Each case presses on S (dmAutomatic) at (20, 20) of the window before it acts.
const TSequenceCase SequenceCases[] = {
    {"DropOnAnAcceptingTarget",
        [](DragTest& t) {
            t.Step([&] { t.MoveTo(110, 20); });
            t.Step([&] { t.MoveTo(112, 21); });
            // A hears its leave before the drop, both at the release point: (112, 21) in the
            // window is (12, 11) in A.
            t.Step([&] { t.Backend->ReleaseMouse(); });
        },
        "S.start A.over:enter@10,10 [drag] A.over:move@12,11 A.over:leave@12,11 A.drop@12,11 S.end:A@12,11 [default]"},
    {"ReleaseOverARefusingTarget",
        [](DragTest& t) {
            t.Step([&] { t.MoveTo(190, 20); });
            t.Step([&] { t.Backend->ReleaseMouse(); });
        },
        "S.start B.over:enter@10,10 [nodrop] B.over:leave@10,10 S.end:nil@180,10 [default]"},
    {"FromTargetToTarget",
        [](DragTest& t) {
            t.Step([&] { t.MoveTo(110, 20); });
            // A's leave carries the new pointer position in A's own coordinates, 190 - 100 = 90,
            // and comes before B's enter.
            t.Step([&] { t.MoveTo(190, 20); });
            // Bare window, which has no handler. B's leave is at 150 - 180 = -30 and 150 - 10 =
            // 140; the cursor is already no-drop, so no entry follows.
            t.Step([&] { t.MoveTo(150, 150); });
            t.Step([&] { t.MoveTo(115, 25); });
            t.Step([&] { t.Backend->ReleaseMouse(); });
        },
        "S.start A.over:enter@10,10 [drag] A.over:leave@90,10 B.over:enter@10,10 [nodrop] B.over:leave@-30,140 "
        "A.over:enter@15,15 [drag] A.over:leave@15,15 A.drop@15,15 S.end:A@15,15 [default]"},
    {"IntoAnotherWindow",
        [](DragTest& t) {
            // MoveMouse takes screen coordinates, unlike MoveTo. Other is at (500, 50) and C at
            // (10, 10) in it, so this is (10, 10) in C.
            t.Step([&] { t.Backend->MoveMouse(520, 70); });
            t.Step([&] { t.Backend->ReleaseMouse(); });
        },
        "S.start C.over:enter@10,10 [drag] C.over:leave@10,10 C.drop@10,10 S.end:C@10,10 [default]"},
    {"ReleaseOutsideEveryWindow",
        [](DragTest& t) {
            t.Step([&] { t.MoveTo(110, 20); });
            // Window's client area starts at (100, 50) on the screen, which puts A at (200, 60)
            // and S at (110, 60). The same point is thus (-150, -50) in A's leave and (-60, -50)
            // in the source's end.
            t.Step([&] { t.Backend->MoveMouse(50, 10); });
            t.Step([&] { t.Backend->ReleaseMouse(); });
        },
        "S.start A.over:enter@10,10 [drag] A.over:leave@-150,-50 [nodrop] S.end:nil@-60,-50 [default]"},
    {"EscapeCancels",
        [](DragTest& t) {
            t.Step([&] { t.MoveTo(110, 20); });
            // A cancelled drag reports nil although the pointer is over A, so the end is in S's
            // coordinates: 110 - 10 = 100. The release that follows gives neither a drop nor a
            // click.
            t.Step([&] { t.Backend->KeyDown(VK_ESCAPE); });
            t.Step([&] { t.Backend->ReleaseMouse(); });
        },
        "S.start A.over:enter@10,10 [drag] A.over:leave@10,10 S.end:nil@100,10 [default]"},
    {"ACancelledCaptureCancels",
        [](DragTest& t) {
            t.Step([&] { t.MoveTo(110, 20); });
            t.Step([&] { t.Backend->CancelCapture(); });
            t.Step([&] { t.Backend->ReleaseMouse(); });
        },
        "S.start A.over:enter@10,10 [drag] A.over:leave@10,10 S.end:nil@100,10 [default]"},
    {"HidingTheWindowCancels",
        [](DragTest& t) {
            t.Step([&] { t.MoveTo(110, 20); });
            t.Step([&] { t.Window->Hide(); });
            t.Step([&] { t.Backend->ReleaseMouse(); });
        },
        "S.start A.over:enter@10,10 [drag] A.over:leave@10,10 S.end:nil@100,10 [default]"},
    {"TheCaptureMovingElsewhereCancels",
        [](DragTest& t) {
            t.Step([&] { t.MoveTo(110, 20); });
            // B holds the capture from here until the release, after which the test expects no
            // capturing control.
            t.Step([&] { SetCaptureControl(t.B); });
            t.Step([&] { t.Backend->ReleaseMouse(); });
        },
        "S.start A.over:enter@10,10 [drag] A.over:leave@10,10 S.end:nil@100,10 [default]"},
    {"LosingTheFocusCancels",
        [](DragTest& t) {
            t.Step([&] { t.MoveTo(110, 20); });
            t.Step([&] { t.Backend->Deactivate(); });
            t.Step([&] { t.Backend->ReleaseMouse(); });
        },
        "S.start A.over:enter@10,10 [drag] A.over:leave@10,10 S.end:nil@100,10 [default]"},
    {"ARightPressCancels",
        [](DragTest& t) {
            t.Step([&] { t.MoveTo(110, 20); });
            t.Step([&] { t.Backend->PressMouse(mbRight); });
            t.Step([&] { t.Backend->ReleaseMouse(mbRight); });
            // The left button comes up over A, which accepts, but no drop may follow once the drag
            // is cancelled.
            t.Step([&] { t.Backend->ReleaseMouse(); });
        },
        "S.start A.over:enter@10,10 [drag] A.over:leave@10,10 S.end:nil@100,10 [default]"},
    {"EndDragWithADrop",
        [](DragTest& t) {
            t.Step([&] { t.MoveTo(110, 20); });
            // Gives the same leave, drop and end as a release over A, though the button is still
            // down.
            t.Step([&] { t.S->EndDrag(true); });
        },
        "S.start A.over:enter@10,10 [drag] A.over:leave@10,10 A.drop@10,10 S.end:A@10,10 [default]"},
    {"EndDragWithoutADrop",
        [](DragTest& t) {
            t.Step([&] { t.MoveTo(110, 20); });
            t.Step([&] { t.S->EndDrag(false); });
        },
        "S.start A.over:enter@10,10 [drag] A.over:leave@10,10 S.end:nil@100,10 [default]"},
};

class DragSequenceTest : public DragTest, public ::testing::WithParamInterface<TSequenceCase> { };

TEST_P(DragSequenceTest, TargetsHearEnterMoveAndLeaveAndTheSourceHearsTheEnd)
{
    S->SetDragMode(dmAutomatic);
    Show();
    PressOnSource();
    GetParam().Act(*this);
    EXPECT_EQ(GetParam().Log, Joined(Log));
    EXPECT_FALSE(S->Dragging());
    EXPECT_EQ(nullptr, CaptureControl());

    // Nothing of the drag is left: a release or a move later reaches the controls as usual.
    Log.clear();
    // For the two EndDrag cases this is the first release; in the others the button is already up
    // and the call must log nothing.
    Step([&] { Backend->ReleaseMouse(); });
    Step([&] { MoveTo(110, 20); });
    EXPECT_EQ("", Joined(Log));
}

INSTANTIATE_TEST_SUITE_P(Drag, DragSequenceTest, ::testing::ValuesIn(SequenceCases), [](const auto& info) { return std::string(info.param.Name); });

// The source's DragCursor shows over an accepting target; a target with a handler starts
// from Accept true, one without never takes a drop.
TEST_F(DragTest, TheSourcesDragCursorShowsWhereTheTargetAccepts)
{
    S->SetDragMode(dmAutomatic);
    S->SetDragCursor(crHandPoint);
    // Replaces the refusing handler with one that leaves accept at true, so the cursor stays the
    // hand from A to B. Its two log entries are the enter and the leave.
    B->OnDragOver = [this](TObject*, TObject*, int, int, TDragState, bool&) { Log.push_back("B.over"); };
    Show();
    PressOnSource();
    Step([&] { MoveTo(110, 20); });
    Step([&] { MoveTo(190, 20); });
    Step([&] { MoveTo(150, 150); });
    Step([&] { Backend->ReleaseMouse(); });
    EXPECT_EQ("S.start A.over:enter@10,10 [hand] A.over:leave@90,10 B.over B.over [nodrop] S.end:nil@140,140 [default]", Joined(Log));
}

// OnStartDrag may supply a drag object: the targets get it as Source, and its cursor shows.
TEST_F(DragTest, ADragObjectOfTheProgramsOwnIsTheSourceTheTargetsSee)
{
    struct TCardDrag : TDragObject {
        std::vector<std::string> Seen;
        TCursor GetDragCursor(bool accepted, int x, int y) override
        {
            // The target is already set when the cursor is asked for, and x and y are screen
            // coordinates: (110, 20) in the window arrives as (210, 70).
            Seen.push_back(NameOf(DragTarget()) + Pos(x, y) + (accepted ? " yes" : " no"));
            return accepted ? crHandPoint : crNoDrop;
        }
    } card;
    S->SetDragMode(dmAutomatic);
    // Takes the place of the fixture's handler, so the log has no S.start. The object is a local
    // that is read again after the drag, so it stays the test's own.
    S->OnStartDrag = [&](TObject*, TDragObject*& object) { object = &card; };
    Show();
    PressOnSource();
    Step([&] { MoveTo(110, 20); });
    // Read while the drag is under way, with the pointer at (10, 10) in A.
    EXPECT_EQ(card.Source(), S);
    EXPECT_EQ(card.DragTarget(), A);
    EXPECT_EQ(card.DragPos(), A->ClientToScreen({10, 10}));
    Step([&] { MoveTo(190, 20); });
    Step([&] { Backend->ReleaseMouse(); });
    // The targets log "from object" because the card is no TComponent and so has no name, while
    // OnEndDrag still reports S as its sender.
    EXPECT_EQ("A.over:enter@10,10 from object [hand] A.over:leave@90,10 from object B.over:enter@10,10 from object [nodrop] "
              "B.over:leave@10,10 from object S.end:nil@180,10 [default]",
        Joined(Log));
    // One call for each target entered, and none for the release.
    EXPECT_EQ((std::vector<std::string>{"A@210,70 yes", "B@290,70 no"}), card.Seen);
}

// dkDock is stored; with no docking the control drags as with dkDrag.
TEST_F(DragTest, ADockKindDragsLikeADrag)
{
    S->SetDragMode(dmAutomatic);
    S->SetDragKind(dkDock);
    Show();
    PressOnSource();
    Step([&] { MoveTo(110, 20); });
    Step([&] { Backend->ReleaseMouse(); });
    // Read after the drag to show that dragging as usual leaves the stored kind alone.
    EXPECT_EQ(dkDock, S->DragKind());
    EXPECT_EQ("S.start A.over:enter@10,10 [drag] A.over:leave@10,10 A.drop@10,10 S.end:A@10,10 [default]", Joined(Log));
}

// A drag of a control that a handler frees ends without a word; a freed target is forgotten.
TEST_F(DragTest, HandlersMayFreeTheTargetOrTheSource)
{
    S->SetDragMode(dmAutomatic);
    A->OnDragOver = [this](TObject*, TObject*, int, int, TDragState, bool&) {
        Log.push_back("A.freed");
        // The member is cleared before the delete so that A never points to a freed control. The
        // log entry is written first, since the handler belongs to the control being freed.
        TWinControl* a = std::exchange(A, nullptr);
        delete a;
    };
    Show();
    PressOnSource();
    Step([&] { MoveTo(110, 20); });
    // A's old place is bare window now, so its handler does not run again and the drag goes on
    // without a target. The end is in S's coordinates: 112 - 10 = 102.
    Step([&] { MoveTo(112, 20); });
    Step([&] { Backend->ReleaseMouse(); });
    EXPECT_EQ("S.start A.freed [nodrop] S.end:nil@102,10 [default]", Joined(Log));

    Log.clear();
    TWinControl* s2 = Add(Window, "S2", 10, 100, TAnswer::None);
    s2->SetDragMode(dmAutomatic);
    // Holds s2 by value, as the handler runs during the later move, when the automatic drag passes
    // its threshold.
    s2->OnStartDrag = [this, s2](TObject*, TDragObject*&) {
        Log.push_back("S2.freed");
        delete s2;
    };
    Step([&] { MoveTo(20, 110); });
    Step([&] { Backend->PressMouse(); });
    // Starts the drag and frees its source in the same move. B lies under the pointer but hears no
    // enter, and no end is logged.
    Step([&] { MoveTo(190, 20); });
    Step([&] { Backend->ReleaseMouse(); });
    EXPECT_EQ("S2.freed", Joined(Log));
    // With the source gone, neither the capture nor a drag cursor may stay behind.
    EXPECT_EQ(nullptr, CaptureControl());
    EXPECT_EQ(crDefault, Backend->ShownCursor());
}

}
