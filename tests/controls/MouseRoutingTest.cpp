// Mouse routing: the click rule, capture, double clicks, disabled controls, enter and leave.
#include "ControlsFixture.h"
#include "platform/controls/MouseState.h"

#include <ostream>

namespace {

struct TClickCase {
    const char* Name;
    TMouseButton Button;
    bool ReleaseInside;
    TControlStyle Style;
    const char* Expected;
    bool Windowed = false;
};
void PrintTo(const TClickCase& c, std::ostream* os) { *os << c.Name; }

class ClickRules : public ControlsTest, public ::testing::WithParamInterface<TClickCase> { };

TEST_P(ClickRules, PressAndReleaseGiveTheRightMessages)
{
    const TClickCase& c = GetParam();
    TControl* b = c.Windowed ? static_cast<TControl*>(new TLoggingWindowed(Window, &Log, "B")) : new TLoggingGraphic(Window, &Log, "B");
    b->SetParent(Window);
    b->SetBounds(10, 10, 100, 23);
    b->SetControlStyle(c.Style);
    ShowWindow();

    MoveTo(20, 20);
    Backend->PressMouse(c.Button);
    if (!c.ReleaseInside)
        MoveTo(250, 150);
    Backend->ReleaseMouse(c.Button);

    TLog mouse;
    for (auto& e : Log)
        if (e.find("enter") == std::string::npos && e.find("leave") == std::string::npos)
            mouse.push_back(e);
    EXPECT_EQ(Joined(mouse), c.Expected);
}

const TControlStyle kStd{csCaptureMouse, csClickEvents, csDoubleClicks};

INSTANTIATE_TEST_SUITE_P(Mouse, ClickRules,
    ::testing::Values(
        TClickCase{"LeftInside", mbLeft, true, kStd, "B.down:left@10,10 B.click B.up:left"},
        // Captured: the release outside still reaches the control, without a click.
        TClickCase{"LeftOutsideCaptured", mbLeft, false, kStd, "B.down:left@10,10 B.up:left"},
        // Without capture the release outside goes to the window underneath.
        TClickCase{"LeftOutsideNoCapture", mbLeft, false, TControlStyle{csClickEvents}, "B.down:left@10,10"},
        TClickCase{"RightNeverClicks", mbRight, true, kStd, "B.down:right@10,10 B.up:right"},
        TClickCase{"MiddleNeverClicks", mbMiddle, true, kStd, "B.down:middle@10,10 B.up:middle"},
        TClickCase{"RightDoesNotCapture", mbRight, false, kStd, "B.down:right@10,10"},
        // A windowed control captures the mouse while any of its buttons is held.
        TClickCase{"RightCapturesOnAWindowedControl", mbRight, false, kStd, "B.down:right@10,10 B.up:right", true},
        TClickCase{"MiddleCapturesOnAWindowedControl", mbMiddle, false, kStd, "B.down:middle@10,10 B.up:middle", true},
        TClickCase{"LeftOutsideCapturedWindowed", mbLeft, false, kStd, "B.down:left@10,10 B.up:left", true},
        TClickCase{"NoClickEvents", mbLeft, true, TControlStyle{csCaptureMouse}, "B.down:left@10,10 B.up:left"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ControlsTest, DoubleClickWithAndWithoutDoubleClickStyle)
{
    auto* a = new TLoggingGraphic(Window, &Log, "A");
    a->SetParent(Window);
    a->SetBounds(0, 0, 50, 20);
    auto* b = new TLoggingGraphic(Window, &Log, "B");
    b->SetParent(Window);
    b->SetBounds(0, 30, 50, 20);
    b->SetControlStyle({csCaptureMouse, csClickEvents});
    ShowWindow();

    TPoint pa = At(5, 5);
    Backend->DoubleClick(pa.X, pa.Y);
    TPoint pb = At(5, 35);
    Backend->DoubleClick(pb.X, pb.Y);

    TLog mouse;
    for (auto& e : Log)
        if (e.find("enter") == std::string::npos && e.find("leave") == std::string::npos)
            mouse.push_back(e);
    EXPECT_EQ(Joined(mouse),
        "A.down:left@5,5 A.click A.up:left A.dblclick A.down:left+double@5,5 A.up:left "
        "B.down:left@5,5 B.click B.up:left B.down:left@5,5 B.click B.up:left");
}

TEST_F(ControlsTest, DisabledWindowlessControlPassesTheMouseToItsParent)
{
    auto* panel = new TLoggingWindowed(Window, &Log, "P");
    panel->SetParent(Window);
    panel->SetBounds(0, 0, 200, 100);
    auto* b = new TLoggingGraphic(Window, &Log, "B");
    b->SetParent(panel);
    b->SetBounds(10, 10, 50, 20);
    b->SetEnabled(false);
    ShowWindow();

    TPoint p = At(15, 15);
    Backend->Click(p.X, p.Y);
    // The disabled control still turns hot; while the parent holds the capture it is not.
    EXPECT_EQ(Joined(Log), "B.enter P.down:left@15,15 B.leave P.click P.up:left B.enter");
}

TEST_F(ControlsTest, EnterAndLeaveFollowThePointerAndTheCapture)
{
    auto* a = new TLoggingGraphic(Window, &Log, "A");
    a->SetParent(Window);
    a->SetBounds(0, 0, 50, 20);
    auto* b = new TLoggingGraphic(Window, &Log, "B");
    b->SetParent(Window);
    b->SetBounds(60, 0, 50, 20);
    ShowWindow();

    MoveTo(5, 5);   // over A
    MoveTo(6, 6);   // still A: nothing new
    MoveTo(65, 5);  // to B
    EXPECT_EQ(Joined(Log), "A.enter A.leave B.enter");
    Log.clear();

    // Holding the capture, only A hears about the pointer.
    MoveTo(5, 5);
    Backend->PressMouse();
    MoveTo(65, 5);
    MoveTo(5, 5);
    MoveTo(65, 5);
    Backend->ReleaseMouse();
    EXPECT_EQ(Joined(Log), "B.leave A.enter A.down:left@5,5 A.leave A.enter A.leave A.up:left B.enter");
    Log.clear();

    // Leaving the window or losing the focus sends the leave at once, with the capture held too.
    Backend->LeaveWindow();
    EXPECT_EQ(Joined(Log), "B.leave");
    MoveTo(5, 5);
    Log.clear();
    Backend->Deactivate();
    EXPECT_EQ(Joined(Log), "A.leave");
    MoveTo(5, 5);
    Backend->PressMouse();
    Log.clear();
    Backend->LeaveWindow();
    EXPECT_EQ(Joined(Log), "A.leave");
    MoveTo(6, 6);
    Backend->ReleaseMouse();
    EXPECT_EQ(Joined(Log), "A.leave A.enter A.click A.up:left");
}

TEST_F(ControlsTest, DestroyedHotOrCapturedControlLeavesNoReference)
{
    auto* a = new TLoggingGraphic(Window, &Log, "A");
    a->SetParent(Window);
    a->SetBounds(0, 0, 50, 20);
    ShowWindow();
    MoveTo(5, 5);
    Backend->PressMouse();
    ASSERT_EQ(MouseControl(), a);
    ASSERT_EQ(CaptureControl(), a);
    delete a;
    EXPECT_EQ(MouseControl(), nullptr);
    EXPECT_EQ(CaptureControl(), nullptr);
    Backend->ReleaseMouse();
    MoveTo(6, 6);
}

TEST_F(ControlsTest, HandlerMayFreeItsOwnControl)
{
    auto* a = new TLoggingGraphic(Window, &Log, "A");
    a->SetParent(Window);
    a->SetBounds(0, 0, 50, 20);
    a->OnClick = [a](TObject*) { delete a; };
    ShowWindow();
    TPoint p = At(5, 5);
    Backend->Click(p.X, p.Y);
    EXPECT_EQ(Window->ControlCount(), 0);
    EXPECT_EQ(Joined(Log), "A.enter A.down:left@5,5 A.click");
}

}

namespace {

// A desktop may deliver the move onto a control and the press in one batch, with no idle
// processing between them: the control is hot before it gets the press.
TEST_F(ControlsTest, PressInTheSameBatchAsTheMoveFindsTheControlHot)
{
    auto* a = new TLoggingGraphic(Window, &Log, "A");
    a->SetParent(Window);
    a->SetBounds(0, 0, 50, 20);
    ShowWindow();
    TWindowHost* host = Window->Host();
    host->MouseMove({5, 5}, {});
    host->MouseButton(mbLeft, true, false, {5, 5}, {ssLeft});
    host->MouseButton(mbLeft, false, false, {5, 5}, {});
    EXPECT_EQ(Joined(Log), "A.enter A.down:left@5,5 A.click A.up:left");
}

}
