// The edit box through real key and pointer input: the keys as a table of cases (moves, words,
// selection, deleting, the clipboard, the limits of MaxLength, ReadOnly, CharCase and the
// password), the pointer (press, drag, double click, a drag beyond the end that scrolls),
// AutoSelect, OnChange and Text set by code, sideways scrolling, and the context menu.
#include "StdCtrlsFixture.h"

#include "platform/controls/Clipboard.h"
#include "platform/controls/Menus.h"
#include "platform/core/CodePage.h"
#include "platform/stdctrls/Edit.h"
#include "platform/stdctrls/Label.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// The members are public because the key cases hold functions that take an EditTest&. Code in a
// test body belongs to a derived class, and it could not reach protected members through a
// reference to the base.
class EditTest : public ::testing::Test {
public:
    EditTest()
    {
        // Other gives the focus somewhere else to be. It accepts Tab and is added before Edit, and
        // the AutoSelect test relies on one Tab from it reaching Edit.
        Other = Desk.Add<TCustomControl>(nullptr, 200, 10, 60, 20);
        Other->SetTabStop(true);
        Edit = Desk.Add<TEdit>(nullptr, 10, 10, 121, 21);
        Desk.Show();
    }
    // The presenter is shared by all popup menus, and the one set by the menu test refers to that
    // test's local variables. Clearing it here keeps it from being called after they are gone,
    // even when a test ends early.
    ~EditTest() override { TPopupMenu::SetPresenter(nullptr); }
    void Key(int key, TShiftState shift = {}) { Desk.Backend->PressKey(key, shift); }
    void Type(const std::string& text)
    {
        Desk.Backend->TypeText(text);
    }
    // The x in the edit's client where the character after `prefix` starts, one pixel in.
    int XAfter(const std::string& prefix) const
    {
        // Measuring with the edit's own font keeps the pointer tests independent of fixed
        // character widths. ScrollX is not subtracted, so the result holds only while the text is
        // not scrolled.
        TCanvas measure;
        measure.Font()->Assign(Edit->Font());
        return 1 + measure.TextWidth(prefix) + 1;
    }
    TPoint At(const std::string& prefix) const { return Desk.At(Edit, XAfter(prefix), 8); }
    // Makes one full click, then sends the second press of a double click straight to the window's
    // events, with the point taken relative to the window's client corner. The button stays down
    // so that the caller can drag on by words; each caller has to end with Desk.Release.
    void PressDouble(TPoint p)
    {
        Desk.Click(p);
        THeadlessWindow* w = Desk.Backend->TopWindow();
        TRect b = w->ClientBounds();
        w->Events()->MouseButton(mbLeft, true, true, {p.X - b.Left, p.Y - b.Top}, {ssLeft});
        Desk.Backend->Idle();
    }

    TDesk Desk{300, 200};
    TCustomControl* Other;
    TEdit* Edit;
};

TEST_F(EditTest, KeysMoveSelectAndEdit)
{
    struct TCase {
        const char* Name;
        std::function<void(TEdit*)> Setup;
        std::function<void(EditTest&)> Keys;
        std::string Text;
        int SelStart;
        int SelLength;
    };
    const TShiftState ctrl{ssCtrl}, shift{ssShift}, cs{ssCtrl, ssShift};
    auto none = [](TEdit*) { };
    // Two of the limits traced. With MaxLength 9, "xyz" puts in only x and y before the 7
    // characters; Backspace takes y, leaving 8, so one character of "123" still fits: "x1one two".
    // With MaxLength 7 the first x is refused, but y may replace the selected "o" because the
    // length stays 7. For the cut case, Ctrl+Shift+Right takes "one " with its space, which gives
    // "twoone " after the paste at the end.
    const TCase cases[] = {
        {"End, then Shift+Home selects all", none, [&](EditTest& t) { t.Key(VK_END); t.Key(VK_HOME, shift); }, "one two", 0, 7},
        {"Up and Down step as Left and Right", none, [&](EditTest& t) { t.Key(VK_DOWN); t.Key(VK_DOWN); t.Key(VK_UP); }, "one two", 1, 0},
        {"Ctrl+Right to the next word", none, [&](EditTest& t) { t.Key(VK_RIGHT, ctrl); }, "one two", 4, 0},
        {"Ctrl+Shift+Left selects the word before", none, [&](EditTest& t) { t.Key(VK_END); t.Key(VK_LEFT, cs); }, "one two", 4, 3},
        {"Left collapses a selection to its start", none, [&](EditTest& t) { t.Key('A', ctrl); t.Key(VK_LEFT); }, "one two", 0, 0},
        {"Backspace and Delete", none, [&](EditTest& t) { t.Key(VK_RIGHT); t.Key(VK_BACK); t.Key(VK_DELETE); }, "e two", 0, 0},
        {"Ctrl+Backspace deletes the word before", none, [&](EditTest& t) { t.Key(VK_END); t.Key(VK_BACK, ctrl); }, "one ", 4, 0},
        {"typing replaces the selection", none, [&](EditTest& t) { t.Key(VK_END); t.Key(VK_LEFT, cs); t.Type("three"); },
         "one three", 9, 0},
        {"Enter and Escape are not text", none, [&](EditTest& t) { t.Key(VK_RETURN); t.Key(VK_ESCAPE); }, "one two", 0, 0},
        {"cut and paste", none, [&](EditTest& t) { t.Key(VK_RIGHT, cs); t.Key('X', ctrl); t.Key(VK_END); t.Key('V', ctrl); },
         "twoone ", 7, 0},
        {"paste takes the first line only", none, [&](EditTest& t) { Clipboard()->SetAsText("ab\r\ncd"); t.Key(VK_INSERT, shift); },
         "abone two", 2, 0},
        {"MaxLength stops typing and cuts a paste", [](TEdit* e) { e->SetMaxLength(9); },
         [&](EditTest& t) { t.Type("xyz"); t.Key(VK_BACK); Clipboard()->SetAsText("123"); t.Key('V', ctrl); }, "x1one two", 2, 0},
        {"MaxLength counts what a typed character replaces", [](TEdit* e) { e->SetMaxLength(7); },
         [&](EditTest& t) { t.Type("x"); t.Key(VK_RIGHT, shift); t.Type("y"); }, "yne two", 1, 0},
        {"ReadOnly moves and selects, nothing more", [](TEdit* e) { e->SetReadOnly(true); },
         [&](EditTest& t) { t.Type("x"); t.Key(VK_DELETE); t.Key(VK_RIGHT, shift); t.Key('X', ctrl); t.Key('V', ctrl); }, "one two", 0, 1},
        {"CharCase upper", [](TEdit* e) { e->SetCharCase(ecUpperCase); }, [&](EditTest& t) { t.Type("a\xE9"); }, "A\xC9ONE TWO", 2, 0},
        {"CharCase lower", [](TEdit* e) { e->SetCharCase(ecLowerCase); }, [&](EditTest& t) { t.Type("B"); }, "bone two", 1, 0},
        {"a password's words are hidden", [](TEdit* e) { e->SetPasswordChar('*'); },
         [&](EditTest& t) { t.Key(VK_RIGHT, cs); }, "one two", 0, 7},
        {"undo of typing in the edit", none, [&](EditTest& t) { t.Type("ab"); t.Key('Z', ctrl); }, "one two", 0, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // One edit serves all the cases, so each property that a Setup may change is put back
        // before the text is set and the case's own Setup runs.
        Edit->SetReadOnly(false);
        Edit->SetMaxLength(0);
        Edit->SetCharCase(ecNormal);
        Edit->SetPasswordChar(0);
        Edit->SetText("one two");
        c.Setup(Edit);
        Edit->SetFocus();
        // The caret is placed after the focus has been given, so that every case starts at 0 with
        // nothing selected, whatever getting the focus did to the selection.
        Edit->SetSelStart(0);
        Clipboard()->SetAsText("");
        c.Keys(*this);
        EXPECT_EQ(Edit->Text(), c.Text);
        EXPECT_EQ(Edit->SelStart(), c.SelStart);
        EXPECT_EQ(Edit->SelLength(), c.SelLength);
    }
}

TEST_F(EditTest, APasswordIsNeitherCopiedNorCut)
{
    Edit->SetText("secret");
    Edit->SetPasswordChar('*');
    Edit->SetFocus();
    // A known text on the clipboard shows that copy and cut left it alone altogether, not just
    // that they kept the password out. Everything is selected first, so both keys have something
    // they could take.
    Clipboard()->SetAsText("before");
    Key('A', {ssCtrl});
    Key('C', {ssCtrl});
    Key('X', {ssCtrl});
    EXPECT_EQ(Clipboard()->AsText(), "before");
    EXPECT_EQ(Edit->Text(), "secret");
}

TEST_F(EditTest, ThePointerPlacesTheCaretSelectsAndTakesWords)
{
    Edit->SetText("one two three");
    struct TCase {
        const char* Name;
        bool Double;
        std::string PressAfter;
        std::string DragAfter;
        int SelStart;
        int SelLength;
    };
    // SelStart is the lower end whichever way the drag goes: from 6 back to 1 gives 1 and 5. The
    // double click takes "two" from 4 to 7 without the space after it. Dragging on into "three"
    // extends to that word's end at 13, hence a length of 9.
    const TCase cases[] = {
        {"a click", false, "on", "on", 2, 0},
        {"a drag", false, "on", "one tw", 2, 4},
        {"a drag backwards", false, "one tw", "o", 1, 5},
        {"a double click takes the word", true, "one t", "one t", 4, 3},
        {"and goes on by words", true, "one t", "one two th", 4, 9},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.Double)
            PressDouble(At(c.PressAfter));
        else
            Desk.Press(At(c.PressAfter));
        Desk.MoveTo(At(c.DragAfter));
        Desk.Release(At(c.DragAfter));
        EXPECT_TRUE(Edit->Focused());
        EXPECT_EQ(Edit->SelStart(), c.SelStart);
        EXPECT_EQ(Edit->SelLength(), c.SelLength);
    }
    // Shift with a click extends from the fixed end.
    Desk.Click(At("o"));
    // PressMouse takes neither a position nor a shift state here, so Shift is held as a key and
    // the pointer is moved first. The click before left the fixed end at 1, and the new end is 5.
    Desk.Backend->KeyDown(VK_SHIFT, {ssShift});
    Desk.Backend->MoveMouse(At("one t").X, At("one t").Y);
    Desk.Backend->PressMouse();
    Desk.Backend->ReleaseMouse();
    Desk.Backend->KeyUp(VK_SHIFT);
    EXPECT_EQ(Edit->SelText(), "ne t");
}

TEST_F(EditTest, ALongTextScrollsSidewaysWithTheCaretAndADragBeyondTheEnd)
{
    Edit->SetText("A text that is a good deal longer than the edit box can show at once");
    Edit->SetFocus();
    Edit->SetSelStart(0);
    EXPECT_EQ(Edit->ScrollX(), 0);
    Key(VK_END);
    EXPECT_GT(Edit->ScrollX(), 0);
    EXPECT_FALSE(Edit->CaretRect().IsEmpty()) << "the caret stays in view";
    EXPECT_LT(Edit->CaretRect().Left, Edit->ClientWidth());
    Key(VK_HOME);
    EXPECT_EQ(Edit->ScrollX(), 0);

    // Held beyond the right end, the selection grows a character each interval.
    Desk.Press(At("A t"));
    Desk.MoveTo(Desk.At(Edit, Edit->ClientWidth() + 20, 8));
    // How much the move itself selects depends on the font, so that length is only the base for
    // counting. The text has 68 characters and the press is at 3, so the 35 steps that follow need
    // a base of at most 30 to stay clear of the end.
    int length = Edit->SelLength();
    Desk.Backend->AdvanceTime(TEdit::DragScrollInterval * 5);
    EXPECT_EQ(Edit->SelLength(), length + 5);
    Desk.Backend->AdvanceTime(TEdit::DragScrollInterval * 30);
    length += 35;
    EXPECT_EQ(Edit->SelLength(), length);
    EXPECT_GT(Edit->ScrollX(), 0);
    Desk.Release(Desk.At(Edit, Edit->ClientWidth() + 20, 8));
    // Time has to pass after the release, since a drag timer still running would show only then.
    Desk.Backend->AdvanceTime(TEdit::DragScrollInterval * 5);
    EXPECT_EQ(Edit->SelLength(), length) << "the release ends it";
}

TEST_F(EditTest, AutoSelectTakesAllOnTheKeyboardsFocusOnly)
{
    Edit->SetText("all of it");
    Other->SetFocus();
    Key(VK_TAB);
    ASSERT_TRUE(Edit->Focused());
    EXPECT_EQ(Edit->SelLength(), 9) << "Tab selects all";
    // The focus goes back to Other so that the click is what brings it to the edit, instead of
    // landing in an edit that already has it.
    Other->SetFocus();
    Desk.Click(At("all"));
    EXPECT_EQ(Edit->SelLength(), 0) << "a click places the caret";
    EXPECT_EQ(Edit->SelStart(), 3);

    Edit->SetAutoSelect(false);
    Other->SetFocus();
    Key(VK_TAB);
    EXPECT_EQ(Edit->SelLength(), 0);
}

TEST_F(EditTest, OnChangeFollowsEveryChangeOfTheText)
{
    std::vector<std::string> seen;
    // The handler records the text at the moment of the call, which shows that the new text is
    // already in place and that each typed character is told of separately.
    Edit->OnChange = [&](TObject*) { seen.push_back(Edit->Text()); };
    Edit->SetFocus();
    Type("ab");
    Key(VK_BACK);
    Edit->SetText("code");
    Edit->SetText("code");
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "ab", "a", "code"})) << "setting the same text changes nothing";
    EXPECT_EQ(Edit->SelStart(), 0) << "text set by code puts the caret at the start";
    EXPECT_FALSE(Edit->CanUndo()) << "and forgets the undo step";

    // A handler may free the edit.
    Edit->OnChange = [this](TObject*) { delete Edit; };
    // Once the handler returns, the typing code must not touch the edit again. Edit dangles from
    // here on, so neither the rest of the test nor the fixture's destructor may use it.
    Type("x");
    SUCCEED();
}

TEST_F(EditTest, ALabelsAcceleratorFocusesItsFocusControl)
{
    auto* label = Desk.Add<TLabel>(nullptr, 10, 40, 40, 13);
    label->SetCaption("&Name");
    Edit->SetText("typed");
    Other->SetFocus();
    Desk.Backend->TypeAltChar('n');
    EXPECT_FALSE(Edit->Focused()) << "no FocusControl, no focus";
    label->SetFocusControl(Edit);
    Desk.Backend->TypeAltChar('n');
    EXPECT_TRUE(Edit->Focused());
    EXPECT_EQ(Edit->SelLength(), 5) << "a focus from the keyboard: AutoSelect";
    Other->SetFocus();
    delete Edit;
    // The pointer is cleared for the fixture's sake; the label has to drop its own when the edit
    // is destroyed. The last Alt+N then runs the accelerator with no control to focus.
    Edit = nullptr;
    EXPECT_EQ(label->FocusControl(), nullptr) << "a freed FocusControl is let go";
    Desk.Backend->TypeAltChar('n');
}

TEST_F(EditTest, AutoSizeFollowsTheFontAndTheFrame)
{
    EXPECT_EQ(Edit->Height(), 21);
    Edit->Font()->SetHeight(-16);
    TCanvas measure;
    measure.Font()->Assign(Edit->Font());
    // The height is the text's height plus 8 with the frame and plus 2 without it, so the frame
    // takes 6 of the pixels. Measuring the text keeps the test free of a fixed height for the
    // larger font.
    EXPECT_EQ(Edit->Height(), measure.TextHeight("0") + 8);
    Edit->SetBorderStyle(bsNone);
    EXPECT_EQ(Edit->Height(), measure.TextHeight("0") + 2);
    EXPECT_EQ(Edit->ClientWidth(), 121);
    Edit->SetAutoSize(false);
    Edit->SetHeight(40);
    Edit->Font()->SetHeight(-11);
    EXPECT_EQ(Edit->Height(), 40);
}

TEST_F(EditTest, TheContextMenuOffersWhatApplies)
{
    std::vector<std::string> shown;
    std::string choose;
    // The presenter takes the place of a menu on the screen. It notes each item that is not a
    // line, with + for enabled and - for disabled, and returns the item to carry out, or null when
    // no caption matches.
    TPopupMenu::SetPresenter([&](TPopupMenu* menu, int, int) -> TMenuItem* {
        shown.clear();
        TMenuItem* chosen = nullptr;
        for (int i = 0; i < menu->Items()->Count(); ++i) {
            TMenuItem* item = menu->Items()->Items(i);
            if (item->IsLine())
                continue;
            shown.push_back(std::string(item->Enabled() ? "+" : "-") + item->Caption());
            if (item->Caption() == choose)
                chosen = item;
        }
        return chosen;
    });
    // The list in `shown` dates from the opening of the menu, before the choice takes effect.
    // After "Cu&t" it still has Cut enabled, while the edit is already empty.
    auto rightClick = [&](const std::string& item) {
        choose = item;
        TPoint p = At("o");
        Desk.MoveTo(p);
        Desk.Backend->PressMouse(mbRight);
        Desk.Backend->ReleaseMouse(mbRight);
    };
    using V = std::vector<std::string>;
    Edit->SetText("one two");
    Clipboard()->SetAsText("");
    rightClick("");
    EXPECT_TRUE(Edit->Focused()) << "the right button focuses";
    EXPECT_EQ(shown, (V{"-&Undo", "-Cu&t", "-&Copy", "-&Paste", "-&Delete", "+Select &All"}));

    rightClick("Select &All");
    EXPECT_EQ(Edit->SelLength(), 7);
    rightClick("Cu&t");
    EXPECT_EQ(shown, (V{"-&Undo", "+Cu&t", "+&Copy", "-&Paste", "+&Delete", "-Select &All"}));
    EXPECT_EQ(Edit->Text(), "");
    rightClick("&Paste");
    // Cutting left an undo step and text on the clipboard, so Undo and Paste are now enabled.
    // Select All is off because there is no text to select, while before the cut it was off
    // because all was selected.
    EXPECT_EQ(shown, (V{"+&Undo", "-Cu&t", "-&Copy", "+&Paste", "-&Delete", "-Select &All"}));
    EXPECT_EQ(Edit->Text(), "one two");
    rightClick("&Undo");
    EXPECT_EQ(Edit->Text(), "");

    Edit->SetText("one two");
    Edit->SetReadOnly(true);
    Edit->SelectAll();
    rightClick("");
    EXPECT_EQ(shown, (V{"-&Undo", "-Cu&t", "+&Copy", "-&Paste", "-&Delete", "-Select &All"}));
    Edit->SetReadOnly(false);
    Edit->SetPasswordChar('*');
    rightClick("");
    // The clipboard still holds the text cut above, so Paste is offered for a password; Cut and
    // Copy stay off even though everything is selected.
    EXPECT_EQ(shown, (V{"-&Undo", "-Cu&t", "-&Copy", "+&Paste", "+&Delete", "-Select &All"}));

    // The edit's own PopupMenu replaces the standard one.
    TPopupMenu own(nullptr);
    Edit->SetPopupMenu(&own);
    shown.clear();
    rightClick("");
    EXPECT_TRUE(shown.empty());
    // `own` is a local and is destroyed before the fixture's edit, so the edit has to let go of it
    // here.
    Edit->SetPopupMenu(nullptr);
}

}

// Typed (a character of several bytes comes as its bytes in a row), stepped over, deleted, taken
// by words and through the clipboard: whole characters in every code page; SelStart and
// SelLength count bytes.
TEST_F(EditTest, EditingStepsOverWholeCharactersInEveryCodePage)
{
    struct TCase {
        int CodePage;
        std::string Text;       // two words
        std::vector<int> Stops; // the caret's places, in bytes
        int SecondWord;
        std::string Utf8;
    };
    // In the UTF-8 case the characters take 2, 3, 1, 4 and 1 bytes, which puts the stops at 0, 2,
    // 5, 6, 10 and 11 and the second word at 6.
    const TCase cases[] = {
        {1252, "\xE9t\xE9 \x80", {0, 1, 2, 3, 4, 5}, 4, "\xC3\xA9t\xC3\xA9 \xE2\x82\xAC"},
        {1251, "\xC4\xE0 \xCD\xE5\xF2", {0, 1, 2, 3, 4, 5, 6}, 3, "\xD0\x94\xD0\xB0 \xD0\x9D\xD0\xB5\xD1\x82"},
        {cpUtf8, "\xCE\xA9\xE4\xB8\xAD \xF0\x9F\x98\x80z", {0, 2, 5, 6, 10, 11}, 6, "\xCE\xA9\xE4\xB8\xAD \xF0\x9F\x98\x80z"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(CodePageTitle(c.CodePage));
        TScopedCodePage scope(c.CodePage);
        Edit->SetText("");
        Edit->SetFocus();
        Type(c.Text);
        EXPECT_EQ(Edit->Text(), c.Text);
        std::vector<int> stops{Edit->SelStart()};
        // The stops are gathered from the end backwards and inserted in front, so they come out
        // ascending. The limit of 20 ends the loop if Left should fail to move the caret.
        while (Edit->SelStart() > 0 && stops.size() < 20) {
            Key(VK_LEFT);
            stops.insert(stops.begin(), Edit->SelStart());
        }
        EXPECT_EQ(stops, c.Stops);
        Key(VK_RIGHT, {ssShift});
        // The loop left the caret at 0, so the length of the first character in bytes is the
        // second stop.
        EXPECT_EQ(Edit->SelLength(), c.Stops[1]);
        Key(VK_END);
        Key(VK_LEFT, {ssCtrl});
        EXPECT_EQ(Edit->SelStart(), c.SecondWord);
        Key(VK_END);
        Key(VK_BACK);
        // Backspace removes the last character whole, leaving the text up to the last stop but
        // one: 10 of 11 bytes in the UTF-8 case.
        EXPECT_EQ(Edit->Text(), c.Text.substr(0, std::size_t(c.Stops[c.Stops.size() - 2])));
        Edit->SetText(c.Text);
        PressDouble(At(""));
        Desk.Release(At(""));
        // The double click takes the first word without the space, which is why one byte is taken
        // off SecondWord.
        EXPECT_EQ(Edit->SelText(), c.Text.substr(0, std::size_t(c.SecondWord - 1)));
        Key('A', {ssCtrl});
        Key('C', {ssCtrl});
        // The backend's clipboard holds UTF-8 whatever the code page: byte 80 in 1252 arrives as
        // the three bytes E2 82 AC. The paste below has to convert it back to the original bytes.
        EXPECT_EQ(Desk.Backend->ClipboardText(), c.Utf8);
        Key(VK_DELETE);
        Key('V', {ssCtrl});
        EXPECT_EQ(Edit->Text(), c.Text);
    }
}
