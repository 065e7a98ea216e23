// The check box: every way its state changes (and the ways it does not), through the headless
// screen's pointer and keys, and the OnClick each change fires.
#include "StdCtrlsFixture.h"

#include "platform/stdctrls/CheckBox.h"
#include "platform/stdctrls/Memo.h"

#include <functional>

namespace {

// The memo gives the focus somewhere else to be, and Clicks counts the OnClick calls. The handler
// keeps a pointer to this object, so the object must stay where it was built and not be copied or
// moved.
struct TCheckBoxDesk {
    TCheckBoxDesk()
        : Desk(300, 100)
    {
        Other = Desk.Add<TMemo>(nullptr, 150, 10, 100, 40);
        Box = Desk.Add<TCheckBox>(nullptr, 10, 10, 120, 17);
        Box->SetCaption("&Duplex");
        Box->OnClick = [this](TObject*) { ++Clicks; };
        Desk.Show();
    }
    TDesk Desk;
    TMemo* Other;
    TCheckBox* Box;
    int Clicks = 0;
};

}

// Every row gets a desk of its own, so no state, focus or held key carries over from the row
// before.
TEST(CheckBoxTest, WaysToChangeItsState)
{
    struct TCase {
        const char* Name;
        TCheckBoxState From;
        bool AllowGrayed;
        std::function<void(TCheckBoxDesk&)> Act;
        TCheckBoxState To;
        bool FocusedAfter;
    };
    // Makes an action that clicks at a point of the check box. The coordinates are captured by
    // value because the action runs after this lambda has returned.
    auto click = [](int x, int y) { return [x, y](TCheckBoxDesk& d) { d.Desk.Click(d.Desk.At(d.Box, x, y)); }; };
    // Wraps a key action so that the box has the focus first; otherwise the keys would go to the
    // memo.
    auto key = [](std::function<void(THeadlessBackend&)> act) {
        return [act](TCheckBoxDesk& d) {
            d.Box->SetFocus();
            act(*d.Desk.Backend);
        };
    };
    // The box is 120 by 17, so x 5 is on the mark, x 40 on the caption and y 40 below the control.
    // With AllowGrayed the cycle is unchecked, grayed, checked, unchecked; without it grayed can
    // only be left, towards checked. A right click or a disabled box leaves the focus with the
    // memo.
    const TCase cases[] = {
        {"click on the box", cbUnchecked, false, click(5, 8), cbChecked, true},
        {"click on the caption", cbChecked, false, click(40, 8), cbUnchecked, true},
        {"click cycles through grayed with AllowGrayed", cbUnchecked, true, click(5, 8), cbGrayed, true},
        {"grayed goes to checked", cbGrayed, true, click(5, 8), cbChecked, true},
        {"checked goes to unchecked with AllowGrayed", cbChecked, true, click(5, 8), cbUnchecked, true},
        {"grayed set by code, no AllowGrayed: to checked", cbGrayed, false, click(5, 8), cbChecked, true},
        {"double click toggles twice", cbUnchecked, false, [](TCheckBoxDesk& d) { TPoint p = d.Desk.At(d.Box, 5, 8); d.Desk.Backend->DoubleClick(p.X, p.Y); }, cbUnchecked, true},
        {"press, out, release", cbUnchecked, false, [](TCheckBoxDesk& d) { d.Desk.Press(d.Desk.At(d.Box, 5, 8)); d.Desk.Release(d.Desk.At(d.Box, 5, 40)); }, cbUnchecked, true},
        {"press, out, back, release", cbUnchecked, false, [](TCheckBoxDesk& d) { d.Desk.Press(d.Desk.At(d.Box, 5, 8)); d.Desk.MoveTo(d.Desk.At(d.Box, 5, 40)); d.Desk.Release(d.Desk.At(d.Box, 6, 8)); }, cbChecked, true},
        {"right button", cbUnchecked, false, [](TCheckBoxDesk& d) { TPoint p = d.Desk.At(d.Box, 5, 8); d.Desk.Backend->Click(p.X, p.Y, mbRight); }, cbUnchecked, false},
        {"Space", cbUnchecked, false, key([](THeadlessBackend& b) { b.PressKey(VK_SPACE); }), cbChecked, true},
        {"Space with AllowGrayed", cbUnchecked, true, key([](THeadlessBackend& b) { b.PressKey(VK_SPACE); }), cbGrayed, true},
        {"Space held and auto-repeating toggles once", cbUnchecked, false, key([](THeadlessBackend& b) { b.KeyDown(VK_SPACE); b.RepeatKey(VK_SPACE); b.RepeatKey(VK_SPACE); b.KeyUp(VK_SPACE); }), cbChecked, true},
        {"Space cancelled by another key", cbUnchecked, false, key([](THeadlessBackend& b) { b.KeyDown(VK_SPACE); b.KeyDown(VK_SHIFT, {ssShift}); b.KeyUp(VK_SHIFT); b.KeyUp(VK_SPACE); }), cbUnchecked, true},
        {"Enter does not toggle", cbUnchecked, false, key([](THeadlessBackend& b) { b.PressKey(VK_RETURN); }), cbUnchecked, true},
        {"accelerator toggles and focuses", cbUnchecked, false, [](TCheckBoxDesk& d) { d.Other->SetFocus(); d.Desk.Backend->TypeAltChar('D'); }, cbChecked, true},
        {"accelerator without Alt from a button-like focus", cbChecked, false, [](TCheckBoxDesk& d) { d.Box->SetFocus(); d.Desk.Backend->TypeChar('d'); }, cbUnchecked, true},
        {"disabled: click", cbUnchecked, false, [](TCheckBoxDesk& d) { d.Box->SetEnabled(false); d.Desk.Click(d.Desk.At(d.Box, 5, 8)); }, cbUnchecked, false},
        {"disabled: accelerator", cbUnchecked, false, [](TCheckBoxDesk& d) { d.Box->SetEnabled(false); d.Other->SetFocus(); d.Desk.Backend->TypeAltChar('D'); }, cbUnchecked, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TCheckBoxDesk d;
        // The focus starts on the memo, so finding it on the box afterwards shows that the action
        // moved it.
        d.Other->SetFocus();
        // The state is set while AllowGrayed is still at its default, and one row sets grayed and
        // keeps AllowGrayed off: the property limits the user's clicks, not the code.
        d.Box->SetState(c.From);
        d.Box->SetAllowGrayed(c.AllowGrayed);
        // Anything counted during the setup is dropped here, so only the action's own clicks are
        // compared.
        d.Clicks = 0;
        c.Act(d);
        d.Desk.Backend->Idle();
        EXPECT_EQ(d.Box->State(), c.To);
        // Grayed counts as not checked, so Checked is true for one state of the three.
        EXPECT_EQ(d.Box->Checked(), c.To == cbChecked);
        EXPECT_EQ(d.Box->Focused(), c.FocusedAfter);
        EXPECT_FALSE(d.Box->Pressed());
        // One OnClick per change of state.
        int changes = c.From == c.To ? (std::string(c.Name).find("twice") != std::string::npos ? 2 : 0) : 1;
        // The same state before and after means no click, except in the row with "twice" in its
        // name: unchecked to checked and back makes 2. That word decides the expected count, so
        // renaming the row changes what is expected of it.
        EXPECT_EQ(d.Clicks, changes);
    }
}

// A check box shows its press while the pointer or Space holds it.
TEST(CheckBoxTest, PressedWhileHeld)
{
    TCheckBoxDesk d;
    TPoint inside = d.Desk.At(d.Box, 5, 8);
    d.Desk.Press(inside);
    EXPECT_TRUE(d.Box->Pressed());
    // The point lies below the 17-pixel-high box. The button is still down, so the press is only
    // suspended and comes back when the pointer does.
    d.Desk.MoveTo(d.Desk.At(d.Box, 5, 40));
    EXPECT_FALSE(d.Box->Pressed());
    d.Desk.MoveTo(inside);
    EXPECT_TRUE(d.Box->Pressed());
    // Letting go inside completes the click and checks the box; the last line of the test relies
    // on this.
    d.Desk.Release(inside);
    EXPECT_FALSE(d.Box->Pressed());

    d.Desk.Backend->KeyDown(VK_SPACE);
    EXPECT_TRUE(d.Box->Pressed());
    d.Other->SetFocus(); // losing the focus lets go of it
    EXPECT_FALSE(d.Box->Pressed());
    // The key comes up while the memo has the focus. Had the box still counted it, it would have
    // toggled back to unchecked.
    d.Desk.Backend->KeyUp(VK_SPACE);
    EXPECT_TRUE(d.Box->Checked()); // the click before, not the Space
}

TEST(CheckBoxTest, StateOutsideTheThreeIsRefused)
{
    TCheckBoxDesk d;
    // The name is set because the expected message quotes it.
    d.Box->SetName("Duplex");
    try {
        d.Box->SetState(TCheckBoxState(3));
        // FAIL returns from the test at once, so the check after the handler is reached only when
        // the exception was thrown.
        FAIL() << "no exception";
    } catch (const EInvalidOperation& e) {
        EXPECT_EQ(e.Message(), "TCheckBox 'Duplex': State 3 is none of cbUnchecked, cbChecked, cbGrayed");
    }
    // The refusal comes before any change: the box keeps the state it had.
    EXPECT_EQ(d.Box->State(), cbUnchecked);
}

// The box stands left of the caption, or at the right edge with the caption at the left.
TEST(CheckBoxTest, AlignmentPlacesTheBox)
{
    TCheckBoxDesk d;
    // The mark is 13 pixels square and centred in the height of 17: (17 - 13) / 2 = 2. The caption
    // starts 4 pixels after it, at 17.
    EXPECT_EQ(d.Box->MarkRect(), (TRect{0, 2, 13, 15}));
    EXPECT_EQ(d.Box->CaptionRect().Left, 17);
    d.Box->SetAlignment(taLeftJustify);
    // The mark ends at the control's right edge, 120 - 13 = 107, and the caption moves to the
    // left.
    EXPECT_EQ(d.Box->MarkRect(), (TRect{107, 2, 120, 15}));
    EXPECT_EQ(d.Box->CaptionRect().Left, 1);
    // The point is on the mark's new place, between 107 and 120.
    d.Desk.Click(d.Desk.At(d.Box, 112, 8));
    EXPECT_TRUE(d.Box->Checked());
}
