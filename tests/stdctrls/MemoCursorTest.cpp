// The pointer's shape over a memo while a button is held: the shape the press came with stays
// wherever the pointer goes (the I-beam of a selecting drag out over the form, the arrow of a
// held scroll-bar arrow moved over the text) and the place's own shape comes with the release,
// already for what the release opens (the context menu).
#include "StdCtrlsFixture.h"

#include "platform/controls/Menus.h"
#include "platform/stdctrls/ControlScrollBar.h"
#include "platform/stdctrls/Memo.h"

#include <optional>
#include <string>
#include <vector>

namespace {

class MemoCursorTest : public ::testing::Test {
protected:
    MemoCursorTest()
    {
        Memo = Desk.Add<TMemo>(nullptr, 10, 10, 200, 60);
        Memo->SetScrollBars(ssVertical);
        Memo->Lines()->SetVector(std::vector<std::string>(20, "A line of the memo"));
        Desk.Show();
    }
    ~MemoCursorTest() override { TPopupMenu::SetPresenter(nullptr); }

    TDesk Desk{300, 200};
    TMemo* Memo;
};

}

TEST_F(MemoCursorTest, TheShapeThePressChoseStaysWhileTheButtonIsHeld)
{
    struct TCase {
        const char* Name;
        TPoint Press, HeldOver;
        TCursor Held, Released;
    };
    const TPoint text = Desk.At(Memo, 40, 20);
    const TPoint form = Desk.At(250, 150);
    // The lower arrow of the vertical scroll bar.
    const TPoint arrow = Desk.At(Memo, Memo->ClientWidth() - ScrollBarSize / 2, Memo->ClientHeight() - ScrollBarSize / 2);
    const TCase cases[] = {
        {"a selecting drag from the text out over the form", text, form, crIBeam, crDefault},
        {"a scroll-bar arrow held, moved over the text", arrow, text, crArrow, crIBeam},
        {"a press in the text, moved onto the scroll bar", text, arrow, crIBeam, crArrow},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Desk.MoveTo(c.Press);
        Desk.Backend->Idle();
        ASSERT_EQ(Desk.Backend->ShownCursor(), c.Held) << "before the press";
        Desk.Backend->PressMouse();
        Desk.MoveTo(c.HeldOver);
        Desk.Backend->Idle();
        EXPECT_EQ(Desk.Backend->ShownCursor(), c.Held);
        Desk.Backend->ReleaseMouse();
        EXPECT_EQ(Desk.Backend->ShownCursor(), c.Released) << "after the release";
    }
}

// The right button's release opens the context menu: while it is open the pointer is no longer
// held to the I-beam of the press.
TEST_F(MemoCursorTest, TheContextMenuOpenedByTheReleaseHasThePlacesShape)
{
    std::optional<TCursor> inMenu;
    TPopupMenu::SetPresenter([&](TPopupMenu*, int, int) -> TMenuItem* {
        Desk.MoveTo(Desk.At(250, 150));
        Desk.Backend->Idle();
        inMenu = Desk.Backend->ShownCursor();
        return nullptr;
    });
    Desk.MoveTo(Desk.At(Memo, 40, 20));
    Desk.Backend->PressMouse(mbRight);
    Desk.Backend->ReleaseMouse(mbRight);
    ASSERT_TRUE(inMenu) << "no context menu";
    EXPECT_EQ(*inMenu, crDefault);
}

// The shape of a press goes with the control pressed: freed while the button is held (a handler
// closed it), the place the pointer is over shows its own shape at once.
TEST_F(MemoCursorTest, AMemoFreedWhileItsPressIsHeldLeavesThePlacesShape)
{
    Desk.MoveTo(Desk.At(Memo, 40, 20));
    Desk.Backend->PressMouse();
    ASSERT_EQ(Desk.Backend->ShownCursor(), crIBeam);
    delete Memo;
    Memo = nullptr;
    Desk.MoveTo(Desk.At(250, 150));
    Desk.Backend->Idle();
    EXPECT_EQ(Desk.Backend->ShownCursor(), crDefault);
    Desk.Backend->ReleaseMouse();
}
