// The cursor follows the control under the pointer, going up to the parents past crDefault,
// and stays with the capturing control while the capture is held.
#include "ControlsFixture.h"

namespace {

class CursorTest : public ControlsTest {
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        Panel = Add<TLoggingWindowed>(Window, "Panel", 10, 10, 120, 80);
        Panel->SetCursor(crHandPoint);
        Inner = Add<TLoggingGraphic>(Panel, "Inner", 5, 5, 30, 30);
        Cross = Add<TLoggingGraphic>(Panel, "Cross", 50, 5, 30, 30);
        Cross->SetCursor(crCross);
        Off = Add<TLoggingGraphic>(Panel, "Off", 5, 40, 30, 30);
        Off->SetCursor(crIBeam);
        Off->SetEnabled(false);
        Plain = Add<TLoggingGraphic>(Window, "Plain", 150, 10, 40, 40);
        ShowWindow();
    }
    template<typename T>
    T* Add(TWinControl* parent, const std::string& name, int left, int top, int width, int height)
    {
        auto* c = new T(Window, &Log, name);
        c->SetParent(parent);
        c->SetBounds(left, top, width, height);
        return c;
    }
    // The middle of a control, in the window's client coordinates.
    TPoint Middle(const TControl* c) const
    {
        TPoint o = c->ClientOriginInWindow();
        return {o.X + c->Width() / 2, o.Y + c->Height() / 2};
    }
    void MoveOnto(const TControl* c)
    {
        TPoint p = Middle(c);
        MoveTo(p.X, p.Y);
    }

    TLoggingWindowed* Panel = nullptr;
    TLoggingGraphic* Inner = nullptr;
    TLoggingGraphic* Cross = nullptr;
    TLoggingGraphic* Off = nullptr;
    TLoggingGraphic* Plain = nullptr;
};

}

TEST_F(CursorTest, TheControlUnderThePointerOrItsParentChoosesTheShape)
{
    struct {
        const char* Name;
        TControl* Over;
        TCursor Expected;
    } cases[] = {
        {"a control and its window at crDefault show the arrow", Plain, crDefault},
        {"the panel's own", Panel, crHandPoint},
        {"a child at crDefault shows its parent's", Inner, crHandPoint},
        {"a child's own", Cross, crCross},
        {"a disabled child lets its parent have the pointer", Off, crHandPoint},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        MoveOnto(c.Over);
        EXPECT_EQ(Backend->ShownCursor(), c.Expected);
    }
    // The window's cursor reaches every child at crDefault.
    Window->SetCursor(crSizeAll);
    MoveOnto(Plain);
    EXPECT_EQ(Backend->ShownCursor(), crSizeAll);
    MoveOnto(Inner);
    EXPECT_EQ(Backend->ShownCursor(), crHandPoint);
    // A window that takes no input (behind a modal one) shows the arrow.
    Window->SetEnabled(false);
    MoveOnto(Cross);
    EXPECT_EQ(Backend->ShownCursor(), crDefault);
}

TEST_F(CursorTest, TheCaptureKeepsItsControlsShapeUntilTheRelease)
{
    MoveOnto(Cross);
    Backend->PressMouse();
    MoveOnto(Plain);
    EXPECT_EQ(Backend->ShownCursor(), crCross) << "held by Cross";
    // Even outside the window, while the button is held.
    MoveTo(-50, -30);
    EXPECT_EQ(Backend->ShownCursor(), crCross);
    MoveOnto(Plain);
    Backend->ReleaseMouse();
    EXPECT_EQ(Backend->ShownCursor(), crDefault) << "Plain's, once the capture is over";
    // Off every window the pointer is the desktop's: the last shape is left alone.
    MoveOnto(Panel);
    Backend->LeaveWindow();
    EXPECT_EQ(Backend->ShownCursor(), crHandPoint);
}
