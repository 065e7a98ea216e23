// Editable text through the accessibility model: inserting, deleting and selecting by offsets
// in the edit box, the memo, the combo box's edit and the spin edit, as typing would (OnChange
// fires, Undo takes the step back), refused where the user could not type.
#include "tests/stdctrls/StdCtrlsFixture.h"

#include "platform/controls/Accessible.h"
#include "platform/core/CodePage.h"
#include "platform/stdctrls/ComboBox.h"
#include "platform/stdctrls/Edit.h"
#include "platform/stdctrls/Memo.h"
#include "platform/stdctrls/SpinEdit.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// One kind of text box: made with a text, its OnChange counted, its undo.
struct TKind {
    // Goes into the failure trace together with the operation, since the same checks run over the
    // whole table.
    const char* Name;
    // The handler keeps a reference to changes, so the counter must outlive the control. The text
    // is set before the handler is attached, and callers still zero the counter before they act.
    std::function<TControl*(TDesk&, const std::string&, int& changes)> Make;
    // This and SetReadOnly cast the control down without a check, so pass only a control made by
    // the same entry's Make.
    std::function<void(TControl*)> Undo;
    std::function<void(TControl*, bool)> SetReadOnly;
};

// The spin edit is not in this table because it filters what it takes; it has its own checks
// further down.
std::vector<TKind> Kinds()
{
    return {
        {"edit",
         [](TDesk& d, const std::string& text, int& changes) {
             auto* e = d.Add<TEdit>(nullptr, 10, 10, 150, 21);
             e->SetText(text);
             e->OnChange = [&changes](TObject*) { ++changes; };
             return e;
         },
         [](TControl* c) { static_cast<TEdit*>(c)->Undo(); },
         [](TControl* c, bool on) { static_cast<TEdit*>(c)->SetReadOnly(on); }},
        {"memo",
         [](TDesk& d, const std::string& text, int& changes) {
             // The memo is filled through its Lines, and its text is then read back as one string
             // with offsets running across the line breaks.
             auto* m = d.Add<TMemo>(nullptr, 10, 10, 150, 60);
             m->Lines()->SetText(text);
             m->OnChange = [&changes](TObject*) { ++changes; };
             return m;
         },
         [](TControl* c) { static_cast<TMemo*>(c)->Undo(); },
         [](TControl* c, bool on) { static_cast<TMemo*>(c)->SetReadOnly(on); }},
        {"combo box",
         [](TDesk& d, const std::string& text, int& changes) {
             // The combo box reports OnChange itself, while undo and read-only are reached through
             // its inner edit control.
             auto* b = d.Add<TComboBox>(nullptr, 10, 10, 150, 21);
             b->SetText(text);
             b->OnChange = [&changes](TObject*) { ++changes; };
             return b;
         },
         [](TControl* c) { static_cast<TComboBox*>(c)->EditControl()->Undo(); },
         [](TControl* c, bool on) { static_cast<TComboBox*>(c)->EditControl()->SetReadOnly(on); }},
    };
}

// The check is not fatal: a control that gives no text fails the test here, and whatever the
// default structure holds is returned.
std::string TextOf(const TControl* c)
{
    TAccessibleText t;
    EXPECT_TRUE(c->AccessibleText(t));
    return t.Text;
}

// "text" with the caret shown as | and the selection's ends as [ ].
std::string Marked(const TControl* c)
{
    TAccessibleText t;
    EXPECT_TRUE(c->AccessibleText(t));
    std::string s = t.Text;
    if (t.SelLength > 0) {
        // The closing bracket goes in first. With SelStart 6 and SelLength 5 it lands at 11, and
        // the opening one at 6 then shifts nothing that is still to be placed. The other order
        // would need the end moved by one.
        s.insert(std::size_t(t.SelStart + t.SelLength), "]");
        s.insert(std::size_t(t.SelStart), "[");
        // The caret may be at either end of a selection, so it is given as a number: "[hello]
        // world caret 0" is a selection made backwards.
        return s + " caret " + std::to_string(t.Caret);
    }
    // The caret is a byte offset and may equal the length, which puts the mark after the last
    // character; beyond that, insert would throw.
    return s.insert(std::size_t(t.Caret), "|");
}

class AccessibleEditableTextTest : public ::testing::Test {
protected:
    TDesk Desk{400, 300};
};

} // namespace

TEST_F(AccessibleEditableTextTest, InsertDeleteAndSelectByOffsetsAsTheUserWould)
{
    // One call on the text "hello world", with what it returns, the text and caret it leaves, and
    // how often OnChange fires.
    struct Op {
        const char* What;
        std::function<bool(TControl*)> Do;
        bool Result;
        const char* After; // Marked()
        int Changes;
    };
    // The text is 11 bytes long, so 11 is a valid offset and 12 is not. Ranges leave out their
    // end: deleting 0 to 6 removes "hello " and leaves "world". An end of -1 stands for the end of
    // the text. Inserting nothing returns false but still moves the caret to 3. In a selection the
    // second offset is where the caret goes, so 5 to 0 leaves it at 0.
    const std::vector<Op> ops = {
        {"insert inside", [](TControl* c) { return c->AccessibleInsertText(6, "big "); }, true, "hello big |world", 1},
        {"insert at the end", [](TControl* c) { return c->AccessibleInsertText(11, "!"); }, true, "hello world!|", 1},
        {"insert past the end", [](TControl* c) { return c->AccessibleInsertText(12, "!"); }, false, "|hello world", 0},
        {"insert before the start", [](TControl* c) { return c->AccessibleInsertText(-1, "!"); }, false, "|hello world", 0},
        {"insert nothing", [](TControl* c) { return c->AccessibleInsertText(3, ""); }, false, "hel|lo world", 0},
        {"delete a range", [](TControl* c) { return c->AccessibleDeleteText(0, 6); }, true, "|world", 1},
        {"delete to the end (-1)", [](TControl* c) { return c->AccessibleDeleteText(5, -1); }, true, "hello|", 1},
        {"delete reversed", [](TControl* c) { return c->AccessibleDeleteText(6, 2); }, false, "|hello world", 0},
        {"delete past the end", [](TControl* c) { return c->AccessibleDeleteText(6, 20); }, false, "|hello world", 0},
        {"select a word", [](TControl* c) { return c->AccessibleSetSelection(6, 11); }, true, "hello [world] caret 11", 0},
        {"select backwards", [](TControl* c) { return c->AccessibleSetSelection(5, 0); }, true, "[hello] world caret 0", 0},
        {"select past the end", [](TControl* c) { return c->AccessibleSetSelection(0, 12); }, false, "|hello world", 0},
        {"set the caret", [](TControl* c) { return c->AccessibleSetCaret(4); }, true, "hell|o world", 0},
    };
    Desk.Show();
    for (const TKind& kind : Kinds())
        for (const Op& op : ops) {
            SCOPED_TRACE(std::string(kind.Name) + ": " + op.What);
            // Declared anew for each pair of kind and operation, so that no count carries over.
            int changes = 0;
            TControl* c = kind.Make(Desk, "hello world", changes);
            changes = 0;
            EXPECT_EQ(op.Do(c), op.Result);
            EXPECT_EQ(Marked(c), op.After);
            EXPECT_EQ(changes, op.Changes);
            // An edit is undone as typing is.
            if (op.Changes > 0) {
                // One undo must bring back the whole text, so an insertion of several characters
                // such as "big " counts as a single step.
                kind.Undo(c);
                EXPECT_EQ(TextOf(c), "hello world");
            }
            // The control goes before the counter its handler refers to, and the next pass starts
            // with a new one that has no undo history or selection.
            delete c;
        }
}

TEST_F(AccessibleEditableTextTest, ReadOnlyOrDisabledTextIsNotEditedButReadOnlyTextIsSelected)
{
    // The window is shown first, so a refusal below cannot come from the control being hidden.
    Desk.Show();
    for (const TKind& kind : Kinds()) {
        SCOPED_TRACE(kind.Name);
        int changes = 0;
        TControl* c = kind.Make(Desk, "fixed", changes);
        changes = 0;
        kind.SetReadOnly(c, true);
        EXPECT_FALSE(c->AccessibleInsertText(0, "x"));
        EXPECT_FALSE(c->AccessibleDeleteText(0, 2));
        // Selecting changes no text, so it is allowed where the two edits above were refused. The
        // caret ends at 2, the second offset.
        EXPECT_TRUE(c->AccessibleSetSelection(0, 2));
        EXPECT_EQ(Marked(c), "[fi]xed caret 2");
        // Read-only is taken off before disabling, so the next two refusals can only come from the
        // disabled state.
        kind.SetReadOnly(c, false);
        c->SetEnabled(false);
        EXPECT_FALSE(c->AccessibleInsertText(0, "x"));
        EXPECT_FALSE(c->AccessibleDeleteText(0, 2));
        // Checked once at the end: the four refused edits together left the text as it was and
        // never fired OnChange.
        EXPECT_EQ(TextOf(c), "fixed");
        EXPECT_EQ(changes, 0);
        delete c;
    }
}

// What typing would do to the text: one line in an edit, lines in a memo, digits in a spin
// edit, MaxLength; a list-only combo box has no text to edit.
TEST_F(AccessibleEditableTextTest, InsertedTextIsTakenAsTypedTextIs)
{
    auto* edit = Desk.Add<TEdit>(nullptr, 10, 10, 150, 21);
    auto* memo = Desk.Add<TMemo>(nullptr, 10, 40, 150, 60);
    auto* spin = Desk.Add<TSpinEdit>(nullptr, 10, 110, 60, 21);
    auto* limited = Desk.Add<TEdit>(nullptr, 10, 140, 150, 21);
    // The limit counts the whole text: "abcdef" is cut to "abcd", and once those four are in, even
    // one more character is refused.
    limited->SetMaxLength(4);
    auto* list = Desk.Add<TComboBox>(nullptr, 10, 170, 150, 21);
    list->SetStyle(csDropDownList);
    list->Items()->Add("one");
    Desk.Show();

    // The single-line edit keeps what comes before the line break and drops the rest. The call
    // still returns true, because part of the text went in.
    EXPECT_TRUE(edit->AccessibleInsertText(0, "first\r\nsecond"));
    EXPECT_EQ(edit->Text(), "first");
    // The lone LF is stored as CR and LF, so the text is 5 + 2 + 6 = 13 bytes and the caret ends
    // at 13, not 12. Deleting 5 to 7 then takes out just the pair and joins the lines.
    EXPECT_TRUE(memo->AccessibleInsertText(0, "first\nsecond"));
    EXPECT_EQ(memo->Lines()->Count(), 2);
    EXPECT_EQ(Marked(memo), "first\r\nsecond|");
    EXPECT_TRUE(memo->AccessibleDeleteText(5, 7));
    EXPECT_EQ(TextOf(memo), "firstsecond");
    // Emptied first so that the result holds only what is inserted: the letter in "1a2" is dropped
    // and the digits around it are kept.
    spin->SetText("");
    EXPECT_TRUE(spin->AccessibleInsertText(0, "1a2"));
    EXPECT_EQ(spin->Text(), "12");
    // With the editor off, even a digit is refused.
    spin->SetEditorEnabled(false);
    EXPECT_FALSE(spin->AccessibleInsertText(0, "3"));
    EXPECT_TRUE(limited->AccessibleInsertText(0, "abcdef"));
    EXPECT_EQ(limited->Text(), "abcd");
    EXPECT_FALSE(limited->AccessibleInsertText(2, "x"));
    // Choosing the item gives the list-only combo box a text that can be read, yet neither an
    // insertion nor a caret position is accepted.
    list->SetItemIndex(0);
    EXPECT_FALSE(list->AccessibleInsertText(0, "x"));
    EXPECT_FALSE(list->AccessibleSetCaret(0));
    EXPECT_EQ(TextOf(list), "one");
}

// An edit through the model is a change like any other: the listener hears of text and caret.
TEST_F(AccessibleEditableTextTest, EditsAreToldAsTextAndCaretChanges)
{
    // Keeps only the kind of each event, in order of arrival, which is enough to compare
    // sequences.
    struct TRecorder : TAccessibleListener {
        std::vector<std::string> Lines;
        void AccessibleEvent(const TAccessibleEvent& e) override { Lines.push_back(std::string(AccessibleEventKindName(e.Kind))); }
    } rec;
    auto* edit = Desk.Add<TEdit>(nullptr, 10, 10, 150, 21);
    // The text is set and the window shown before the listener is added, so these do not appear in
    // its record.
    edit->SetText("abc");
    Desk.Show();
    AddAccessibleListener(&rec);
    EXPECT_TRUE(edit->AccessibleInsertText(3, "d"));
    // The record is read only after an idle turn, so events held back until then are included.
    Desk.Backend->Idle();
    // One insertion gives exactly one text event followed by one caret event, while moving the
    // caret alone, below, gives no text event.
    EXPECT_EQ(rec.Lines, (std::vector<std::string>{"text", "caret"}));
    rec.Lines.clear();
    EXPECT_TRUE(edit->AccessibleSetCaret(1));
    Desk.Backend->Idle();
    EXPECT_EQ(rec.Lines, (std::vector<std::string>{"caret"}));
    // The recorder is a local object and must be taken off the list before it goes out of scope.
    // The checks above are not fatal, so this line is reached even when they fail.
    RemoveAccessibleListener(&rec);
}

// Offsets are bytes of the text: one inside a character of several bytes (UTF-8) or between
// the CR and LF of a line break would cut it, and is refused.
TEST_F(AccessibleEditableTextTest, OffsetsInsideACharacterOrALineBreakAreRefused)
{
    // Must be in force before the offsets are judged: only under UTF-8 do the two bytes below form
    // one character.
    TScopedCodePage utf8(cpUtf8);
    auto* edit = Desk.Add<TEdit>(nullptr, 10, 10, 150, 21);
    auto* memo = Desk.Add<TMemo>(nullptr, 10, 40, 150, 60);
    Desk.Show();
    // With "z" after it the text is 3 bytes long: 0, 2 and 3 are valid offsets, and 1 falls inside
    // the character.
    const std::string omega = "\xCE\xA9"; // two bytes
    struct Case {
        const char* What;
        TControl* Control;
        std::string Text;
        std::function<bool(TControl*)> Do;
        bool Result;
        std::string After;
    };
    // In "ab\r\ncd" the CR is at 2 and the LF at 3, so 2 and 4 are valid and 3 is not. Both ends
    // of a range count: selecting 3 to 1 is refused for its second offset although the first is
    // valid, and so is deleting 2 to 3.
    const std::vector<Case> cases = {
        {"insert inside a character", edit, omega + "z", [](TControl* c) { return c->AccessibleInsertText(1, "x"); }, false, omega + "z"},
        {"insert after it", edit, omega + "z", [](TControl* c) { return c->AccessibleInsertText(2, "x"); }, true, omega + "xz"},
        {"delete half of it", edit, omega + "z", [](TControl* c) { return c->AccessibleDeleteText(0, 1); }, false, omega + "z"},
        {"delete all of it", edit, omega + "z", [](TControl* c) { return c->AccessibleDeleteText(0, 2); }, true, "z"},
        {"select into it", edit, omega + "z", [](TControl* c) { return c->AccessibleSetSelection(3, 1); }, false, omega + "z"},
        {"insert between CR and LF", memo, "ab\r\ncd", [](TControl* c) { return c->AccessibleInsertText(3, "x"); }, false, "ab\r\ncd"},
        {"insert after the break", memo, "ab\r\ncd", [](TControl* c) { return c->AccessibleInsertText(4, "x"); }, true, "ab\r\nxcd"},
        {"delete half the break", memo, "ab\r\ncd", [](TControl* c) { return c->AccessibleDeleteText(2, 3); }, false, "ab\r\ncd"},
        {"delete the break", memo, "ab\r\ncd", [](TControl* c) { return c->AccessibleDeleteText(2, 4); }, true, "abcd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // The two controls are shared by the cases, so the text is set afresh each time; otherwise
        // an accepted edit would shift the offsets of the next case.
        if (c.Control == memo)
            memo->Lines()->SetText(c.Text);
        else
            edit->SetText(c.Text);
        EXPECT_EQ(c.Do(c.Control), c.Result);
        // A refused call must leave the text whole, not move the offset to the nearest valid
        // place.
        EXPECT_EQ(TextOf(c.Control), c.After);
    }
}
