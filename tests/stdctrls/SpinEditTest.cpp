// The spin edit and the labeled edit through real input: the arrow buttons (a step per press,
// repeating while held and over the button), Up and Down, the wheel, text taken on Enter and on
// leaving and put back in range; the labeled edit's label at each position, following the
// edit, and its accelerator. The memo's wheel and context menu are here too.
#include "StdCtrlsFixture.h"

#include "platform/controls/Clipboard.h"
#include "platform/controls/Menus.h"
#include "platform/stdctrls/LabeledEdit.h"
#include "platform/stdctrls/Memo.h"
#include "platform/stdctrls/SpinEdit.h"

#include <climits>
#include <string>
#include <vector>

namespace {

// Tests send presses, keys and wheel turns to a headless backend, then read back the control's
// value, text, bounds or rows, so the input handling is exercised along with the result. The two
// fixtures build and show their window before the test body runs, because the points to click are
// worked out from the laid-out control. Button repeats are timed by advancing the backend's clock
// by hand. The window owns the controls, so the fixtures keep plain pointers and free nothing. The
// memo fixture also clears a menu presenter shared by the whole process.
class SpinEditTest : public ::testing::Test {
public:
    SpinEditTest()
    {
        // Gives the focus somewhere to go when a test has to leave the spin edit. At x 200 it is
        // clear of the edit, which ends at 90.
        Other = Desk.Add<TCustomControl>(nullptr, 200, 10, 60, 20);
        Other->SetTabStop(true);
        Spin = Desk.Add<TSpinEdit>(nullptr, 10, 10, 80, 21);
        Desk.Show();
    }
    void Key(int key, TShiftState shift = {}) { Desk.Backend->PressKey(key, shift); }
    void Type(const std::string& text)
    {
        Desk.Backend->TypeText(text);
    }
    // The rectangle is in the edit's client coordinates and is asked for on each call; Desk.At
    // turns its middle into the screen point the backend takes.
    TPoint Up() const
    {
        TRect r = Spin->UpButtonRect();
        return Desk.At(Spin, r.Left + r.Width() / 2, r.Top + r.Height() / 2);
    }
    TPoint Down() const
    {
        TRect r = Spin->DownButtonRect();
        return Desk.At(Spin, r.Left + r.Width() / 2, r.Top + r.Height() / 2);
    }

    TDesk Desk{300, 200};
    TCustomControl* Other;
    TSpinEdit* Spin;
};

TEST_F(SpinEditTest, TheButtonsHalveTheRightOfTheClientAndTheTextStopsBeforeThem)
{
    EXPECT_EQ(Spin->Text(), "0");
    // Inside its border the 80 x 21 edit has a 76 x 17 client. Half of 17 rounds down to 8, so the
    // upper button gets rows 0 to 7 and the lower one gets the odd row too, 8 to 16.
    EXPECT_EQ(Spin->UpButtonRect(), (TRect{76 - TSpinEdit::ButtonWidth, 0, 76, 8}));
    EXPECT_EQ(Spin->DownButtonRect(), (TRect{76 - TSpinEdit::ButtonWidth, 8, 76, 17}));
    EXPECT_EQ(Spin->CursorAt({70, 4}), crArrow);
    EXPECT_EQ(Spin->CursorAt({10, 4}), crIBeam);
}

TEST_F(SpinEditTest, ButtonsKeysAndTheWheelStepWithinTheRange)
{
    Spin->SetMinValue(-2);
    Spin->SetMaxValue(10);
    Spin->SetIncrement(3);
    Spin->SetValue(4);
    std::vector<std::string> changes;
    // Hooked up after the setters, so the list holds only the changes made by input.
    Spin->OnChange = [&](TObject*) { changes.push_back(Spin->Text()); };
    Desk.Click(Up());
    EXPECT_TRUE(Spin->Focused()) << "a press on a button focuses the edit";
    EXPECT_EQ(Spin->Value(), 7);
    Desk.Click(Up());
    EXPECT_EQ(Spin->Value(), 10) << "the maximum stops it";
    // One click and three keys walk down from 10 through 7, 4 and 1 to -2.
    Desk.Click(Down());
    Key(VK_DOWN);
    Key(VK_DOWN);
    Key(VK_DOWN);
    EXPECT_EQ(Spin->Value(), -2) << "the minimum stops it";
    Key(VK_UP);
    EXPECT_EQ(Spin->Value(), 1);
    // The wheel call carries no position, so the pointer is put over the edit's text first.
    Desk.MoveTo(Desk.At(Spin, 10, 8));
    Desk.Backend->Wheel(WHEEL_DELTA);
    EXPECT_EQ(Spin->Value(), 4);
    // Two notches in one event make two steps, 4 to 1 to -2, and OnChange reports both; that is
    // why the expected list ends in "1", "-2".
    Desk.Backend->Wheel(-2 * WHEEL_DELTA);
    EXPECT_EQ(Spin->Value(), -2);
    EXPECT_EQ(changes, (std::vector<std::string>{"7", "10", "7", "4", "1", "-2", "1", "4", "1", "-2"}));
    EXPECT_EQ(Spin->SelText(), "-2") << "a step selects the new value";

    Spin->SetReadOnly(true);
    Key(VK_UP);
    Desk.Click(Up());
    EXPECT_EQ(Spin->Value(), -2) << "read-only text does not step";
}

TEST_F(SpinEditTest, AHeldButtonRepeatsWhileThePointerIsOnIt)
{
    // The button stays down until the Release near the end. The press itself makes the first step,
    // 0 to 1, without waiting for the clock.
    Desk.Press(Up());
    EXPECT_EQ(Spin->Value(), 1);
    // One tick short of the delay the value stays 1 and the next tick makes it 2. Three intervals
    // then add three steps, giving 5.
    Desk.Backend->AdvanceTime(TSpinEdit::RepeatDelay - 1);
    EXPECT_EQ(Spin->Value(), 1);
    Desk.Backend->AdvanceTime(1);
    EXPECT_EQ(Spin->Value(), 2);
    Desk.Backend->AdvanceTime(TSpinEdit::RepeatInterval * 3);
    EXPECT_EQ(Spin->Value(), 5);
    Desk.MoveTo(Desk.At(Spin, 10, 8));
    Desk.Backend->AdvanceTime(TSpinEdit::RepeatInterval * 3);
    EXPECT_EQ(Spin->Value(), 5) << "off the button it waits";
    // Coming back needs no new press. Returning makes no step by itself; the one interval that
    // follows takes 5 to 6.
    Desk.MoveTo(Up());
    Desk.Backend->AdvanceTime(TSpinEdit::RepeatInterval);
    EXPECT_EQ(Spin->Value(), 6);
    Desk.Release(Up());
    Desk.Backend->AdvanceTime(TSpinEdit::RepeatInterval * 3);
    EXPECT_EQ(Spin->Value(), 6) << "the release ends it";
}

TEST_F(SpinEditTest, TypedTextIsTakenOnEnterAndOnLeavingAndPutBackInRange)
{
    Spin->SetMinValue(1);
    Spin->SetMaxValue(100);
    EXPECT_EQ(Spin->Value(), 1) << "a new range takes the value in";
    struct TCase {
        const char* Typed;
        bool ByEnter;
        int Value;
        const char* Text;
    };
    // The rows build on each other: the overflowing number leaves 100, and the two rows after it
    // expect that 100 back because their text gives no value. Moving or adding rows can change
    // what they should expect.
    const TCase cases[] = {
        {"42", true, 42, "42"},
        {" +7 ", false, 7, "7"},
        {"007", true, 7, "7"},
        {"250", true, 100, "100"},
        {"-5", false, 1, "1"},
        {"99999999999999999999", true, 100, "100"},
        {"", false, 100, "100"},        // nothing: the last value comes back
        {"--3", true, 100, "100"},      // no number
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Typed);
        Spin->SetFocus();
        Spin->SelectAll();
        Key(VK_DELETE);
        // Puts the text in as a whole instead of key by key, so characters the typing filter would
        // drop, such as the spaces in " +7 ", still reach the parser.
        Spin->SetSelText(c.Typed);
        if (c.ByEnter)
            Key(VK_RETURN);
        else
            Other->SetFocus();
        EXPECT_EQ(Spin->Value(), c.Value);
        EXPECT_EQ(Spin->Text(), c.Text);
    }
    Spin->SetFocus();
    Spin->SelectAll();
    Type("1a2");
    EXPECT_EQ(Spin->Text(), "12") << "only digits and signs are typed";
    // Turns off typing only: the "3" is dropped, while the Up key below still steps. It takes the
    // pending 12 first, then adds 1.
    Spin->SetEditorEnabled(false);
    Type("3");
    EXPECT_EQ(Spin->Text(), "12");
    Key(VK_UP);
    EXPECT_EQ(Spin->Value(), 13) << "the typed text is taken before a step";
}

TEST_F(SpinEditTest, WithoutARangeAnyIntIsTakenAndAStepStopsAtItsEnds)
{
    // One more than INT_MAX would overflow, so the step has to stop there instead of wrapping to a
    // negative number.
    Spin->SetValue(INT_MAX);
    Spin->SetFocus();
    Key(VK_UP);
    EXPECT_EQ(Spin->Value(), INT_MAX);
    Spin->SetValue(-5);
    Key(VK_DOWN);
    EXPECT_EQ(Spin->Value(), -6);
}

// A range given upside down holds the values between its ends, and a value once in it stays
// (a description written from it reads back to the same value).
TEST_F(SpinEditTest, AnUpsideDownRangeHoldsTheValuesBetweenItsEnds)
{
    Spin->SetMinValue(50);
    Spin->SetMaxValue(0);
    struct TCase {
        int Set;
        int Value;
    };
    for (const TCase& c : {TCase{INT_MAX, 50}, TCase{-3, 0}, TCase{20, 20}, TCase{50, 50}, TCase{0, 0}}) {
        SCOPED_TRACE(c.Set);
        Spin->SetValue(c.Set);
        EXPECT_EQ(Spin->Value(), c.Value);
        // Setting a value the range has already accepted must not move it, for instance to the
        // other end.
        Spin->SetValue(Spin->Value());
        EXPECT_EQ(Spin->Value(), c.Value);
    }
}

TEST(LabeledEditTest, TheLabelStandsWhereItsPositionSaysAndFollowsTheEdit)
{
    TDesk desk(300, 200);
    auto* edit = desk.Add<TLabeledEdit>(nullptr, 100, 60, 121, 21);
    TBoundLabel* label = edit->EditLabel();
    label->SetCaption("&Copies");
    desk.Show();
    // The label is a sibling of the edit, not its child, so the bounds below are all in the
    // parent's coordinates.
    ASSERT_EQ(label->Parent(), edit->Parent());
    // The label's size depends on the font, so the expected bounds are built from the measured
    // width and height.
    int w = label->Width(), h = label->Height();
    struct TCase {
        TLabelPosition Position;
        int Spacing;
        TRect Bounds;
    };
    // The edit spans 100 to 221 across and 60 to 81 down. Spacing is counted from the nearest
    // edge: 81 + 2 = 83 below, 100 - 5 = 95 on the left, 221 + 3 = 224 on the right. The side
    // positions centre the label on the edit's height of 21.
    const TCase cases[] = {
        {lpAbove, 3, {100, 60 - 3 - h, 100 + w, 57}},
        {lpBelow, 2, {100, 83, 100 + w, 83 + h}},
        {lpLeft, 5, {95 - w, 60 + (21 - h) / 2, 95, 60 + (21 - h) / 2 + h}},
        {lpRight, 3, {224, 60 + (21 - h) / 2, 224 + w, 60 + (21 - h) / 2 + h}},
    };
    for (const TCase& c : cases) {
        edit->SetLabelPosition(c.Position);
        edit->SetLabelSpacing(c.Spacing);
        EXPECT_EQ(label->BoundsRect(), c.Bounds) << int(c.Position);
    }
    edit->SetLabelPosition(lpAbove);
    edit->SetLabelSpacing(3);
    edit->SetBounds(20, 100, 121, 21);
    EXPECT_EQ(label->BoundsRect(), (TRect{20, 97 - h, 20 + w, 97})) << "it moves with the edit";
    label->SetCaption("A longer caption");
    EXPECT_EQ(label->Left(), 20);
    edit->SetLabelPosition(lpLeft);
    // On the left it is the label's right edge that stays put, at 20 - 3 = 17, and the new width
    // grows away from the edit. This caption also brings back the accelerator that the longer one
    // lacked, which the Alt+C below needs.
    label->SetCaption("&Copies:");
    EXPECT_EQ(label->BoundsRect().Right, 17) << "a new caption keeps the distance";

    edit->SetEnabled(false);
    EXPECT_FALSE(label->Enabled());
    edit->SetEnabled(true);
    edit->SetVisible(false);
    EXPECT_FALSE(label->Visible());
    edit->SetVisible(true);

    edit->SetText("2");
    desk.Backend->TypeAltChar('c');
    EXPECT_TRUE(edit->Focused()) << "the label's accelerator focuses the edit";
    // Deleted by hand although the window owns it; the window's empty control list then shows that
    // the label went too.
    delete edit;
    EXPECT_EQ(desk.Window->ControlCount(), 0) << "the label goes with it";
}

class MemoWheelMenuTest : public ::testing::Test {
public:
    MemoWheelMenuTest()
    {
        Memo = Desk.Add<TMemo>(nullptr, 10, 10, 150, 60);
        Memo->SetScrollBars(ssVertical);
        std::vector<std::string> lines;
        for (int i = 0; i < 20; ++i)
            lines.push_back("Line " + std::to_string(i));
        Memo->Lines()->SetVector(lines);
        Desk.Show();
    }
    // The presenter is static and the one set below captures locals of its test by reference, so
    // it must not stay in place after that test.
    ~MemoWheelMenuTest() override { TPopupMenu::SetPresenter(nullptr); }

    TDesk Desk{300, 200};
    TMemo* Memo;
};

TEST_F(MemoWheelMenuTest, TheWheelScrollsThreeRowsANotchAndLeavesTheCaret)
{
    Desk.MoveTo(Desk.At(Memo, 20, 20));
    Desk.Backend->Wheel(-WHEEL_DELTA);
    EXPECT_EQ(Memo->TopRow(), TMemo::WheelRows);
    EXPECT_EQ(Memo->CaretPos(), (TPoint{0, 0}));
    // Asks for far more rows than the 20 lines have. The surplus is not remembered: the full
    // upward notch below moves the text at once.
    Desk.Backend->Wheel(-10 * WHEEL_DELTA);
    EXPECT_EQ(Memo->TopRow(), 20 - Memo->VisibleRows()) << "no further than the last row";
    Desk.Backend->Wheel(WHEEL_DELTA / 2);
    EXPECT_EQ(Memo->TopRow(), 20 - Memo->VisibleRows()) << "half a notch waits for the other half";
    Desk.Backend->Wheel(WHEEL_DELTA / 2);
    EXPECT_EQ(Memo->TopRow(), 20 - Memo->VisibleRows() - TMemo::WheelRows);
}

TEST_F(MemoWheelMenuTest, ARightClickOnTheTextOffersTheEditCommands)
{
    std::vector<std::string> shown;
    std::string choose;
    // Stands in for showing the menu: it records each item except separators, with + for enabled
    // and - for disabled, and returns the one whose caption equals `choose`, which the memo then
    // carries out.
    TPopupMenu::SetPresenter([&](TPopupMenu* menu, int, int) -> TMenuItem* {
        shown.clear();
        TMenuItem* chosen = nullptr;
        for (int i = 0; i < menu->Items()->Count(); ++i) {
            TMenuItem* item = menu->Items()->Items(i);
            if (!item->IsLine())
                shown.push_back(std::string(item->Enabled() ? "+" : "-") + item->Caption());
            if (item->Caption() == choose)
                chosen = item;
        }
        return chosen;
    });
    auto rightClick = [&](int x, const std::string& item) {
        choose = item;
        // Cleared before the click, so an empty list afterwards means that no menu was opened.
        shown.clear();
        Desk.MoveTo(Desk.At(Memo, x, 6));
        Desk.Backend->PressMouse(mbRight);
        Desk.Backend->ReleaseMouse(mbRight);
    };
    using V = std::vector<std::string>;
    Clipboard()->SetAsText("pasted ");
    rightClick(20, "");
    EXPECT_TRUE(Memo->Focused());
    EXPECT_EQ(shown, (V{"-&Undo", "-Cu&t", "-&Copy", "+&Paste", "-&Delete", "+Select &All"}));
    // The text lands at the start of the line, so the right click at x 20 has not moved the caret.
    rightClick(20, "&Paste");
    EXPECT_EQ(Memo->Lines()->Strings(0), "pasted Line 0");
    Memo->SetSelStart(0);
    // Selects the seven characters of "pasted ". The right click has to keep this selection, or
    // Delete would have nothing to remove.
    Memo->SetSelLength(7);
    rightClick(20, "&Delete");
    EXPECT_EQ(Memo->Lines()->Strings(0), "Line 0");
    rightClick(20, "&Undo");
    EXPECT_EQ(Memo->Lines()->Strings(0), "pasted Line 0");
    rightClick(Memo->VertScrollBarRect().Left + 4, "");
    EXPECT_TRUE(shown.empty()) << "not over the bar";
    Desk.Backend->PressKey(VK_F10, {ssShift});
    EXPECT_FALSE(shown.empty()) << "Shift+F10 opens it at the caret";
}

}
