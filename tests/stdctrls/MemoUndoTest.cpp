// The memo's single-step undo through real keys: what one step holds (a run of typing, a run of
// Backspace or Delete, a paste, a cut, a deletion of a selection), undoing twice redoes, and what
// forgets the step (a change of Lines by code) or refuses it (read-only).
#include "StdCtrlsFixture.h"

#include "platform/controls/Clipboard.h"
#include "platform/stdctrls/Memo.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// The members are public because the cases' lambdas reach them through a MemoUndoTest&. TEST_F
// bodies belong to a derived class, which could not use protected members through a base
// reference.
class MemoUndoTest : public ::testing::Test {
public:
    MemoUndoTest()
    {
        Memo = Desk.Add<TMemo>(nullptr, 10, 10, 200, 60);
        Desk.Show();
    }
    // Setting Lines from code drops any undo step, so each case starts with none. The focus lets
    // the key input reach the memo, and the caret at 0 makes typing go before the text: "xyz" into
    // "ab" gives "xyzab".
    void Reset(const std::vector<std::string>& lines)
    {
        Memo->Lines()->SetVector(lines);
        Memo->SetFocus();
        Memo->SetSelStart(0);
    }
    void Key(int key, TShiftState shift = {}) { Desk.Backend->PressKey(key, shift); }
    void Type(const std::string& text)
    {
        Desk.Backend->TypeText(text);
    }
    // Goes through the key, so the memo's own key handling is tested along with the undo.
    void Undo() { Key('Z', {ssCtrl}); }
    std::vector<std::string> Lines() const { return Memo->Lines()->ToVector(); }

    TDesk Desk{300, 200};
    TMemo* Memo;
};

TEST_F(MemoUndoTest, OneStepHoldsTheLastEditAndUndoingAgainRedoesIt)
{
    struct TCase {
        const char* Name;
        std::vector<std::string> Start;
        std::function<void(MemoUndoTest&)> Edit;
        std::vector<std::string> Edited;
        // After one undo: the text, and what comes back selected.
        std::vector<std::string> Undone;
        std::string SelText;
    };
    // Offsets run through the whole text and count a line break as two characters: in "ab", "cd",
    // start 1 and length 4 take b, CR, LF and c, leaving "ad".
    auto sel = [](MemoUndoTest& t, int start, int length) {
        t.Memo->SetSelStart(start);
        t.Memo->SetSelLength(length);
    };
    // Removed text comes back selected in text order, whichever way it was deleted: End and three
    // Backspaces take d, c, b from "abcd", and the undo selects "bcd". Undoing plain typing or a
    // paste puts nothing back, so SelText is empty there.
    const TCase cases[] = {
        {"a run of typing", {"ab"}, [](MemoUndoTest& t) { t.Type("xyz"); }, {"xyzab"}, {"ab"}, ""},
        {"typing with Enter in it", {"ab"}, [](MemoUndoTest& t) { t.Type("x"); t.Key(VK_RETURN); t.Type("y"); },
         {"x", "yab"}, {"ab"}, ""},
        {"a move ends the run", {"ab"}, [](MemoUndoTest& t) { t.Type("x"); t.Key(VK_RIGHT); t.Type("y"); },
         {"xayb"}, {"xab"}, ""},
        {"Backspace over the run's own typing", {"ab"}, [](MemoUndoTest& t) { t.Type("xyz"); t.Key(VK_BACK); t.Key(VK_BACK); },
         {"xab"}, {"ab"}, ""},
        {"a run of Backspace", {"abcd"}, [](MemoUndoTest& t) { t.Key(VK_END); t.Key(VK_BACK); t.Key(VK_BACK); t.Key(VK_BACK); },
         {"a"}, {"abcd"}, "bcd"},
        {"a run of Delete", {"abcd"}, [](MemoUndoTest& t) { t.Key(VK_DELETE); t.Key(VK_DELETE); }, {"cd"}, {"abcd"}, "ab"},
        {"Backspace across a line break", {"ab", "cd"}, [](MemoUndoTest& t) { t.Key(VK_DOWN); t.Key(VK_BACK); t.Key(VK_BACK); },
         {"acd"}, {"ab", "cd"}, "b\r\n"},
        {"typing over a selection", {"abcd"}, [&](MemoUndoTest& t) { sel(t, 1, 2); t.Type("XY"); }, {"aXYd"}, {"abcd"}, "bc"},
        {"deleting a selection", {"ab", "cd"}, [&](MemoUndoTest& t) { sel(t, 1, 4); t.Key(VK_DELETE); }, {"ad"}, {"ab", "cd"}, "b\r\nc"},
        {"a cut", {"abcd"}, [&](MemoUndoTest& t) { sel(t, 0, 2); t.Key('X', {ssCtrl}); }, {"cd"}, {"abcd"}, "ab"},
        {"a paste over typing is a step of its own", {"ab"},
         [](MemoUndoTest& t) { t.Type("x"); Clipboard()->SetAsText("P\r\nQ"); t.Key('V', {ssCtrl}); },
         {"xP", "Qab"}, {"xab"}, ""},
        {"code's SelText", {"ab"}, [&](MemoUndoTest& t) { sel(t, 0, 1); t.Memo->SetSelText("new"); }, {"newb"}, {"ab"}, "a"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Reset(c.Start);
        EXPECT_FALSE(Memo->CanUndo()) << "new text has nothing to undo";
        c.Edit(*this);
        // An assertion that stops the test, since the undo checks below mean nothing if the edit
        // went wrong.
        ASSERT_EQ(Lines(), c.Edited);
        EXPECT_TRUE(Memo->CanUndo());
        Undo();
        EXPECT_EQ(Lines(), c.Undone);
        EXPECT_EQ(Memo->SelText(), c.SelText);
        Undo();
        EXPECT_EQ(Lines(), c.Edited) << "undoing the undo redoes";
        // The third undo in a row: the second brought the edit back, so this one takes it away
        // again.
        Key(VK_BACK, {ssAlt});
        EXPECT_EQ(Lines(), c.Undone) << "Alt+Backspace undoes as Ctrl+Z does";
    }
}

TEST_F(MemoUndoTest, CodeForgetsTheStepAndReadOnlyRefusesIt)
{
    Reset({"ab"});
    Type("x");
    Memo->Lines()->Add("by code");
    EXPECT_FALSE(Memo->CanUndo());
    Undo();
    EXPECT_EQ(Lines(), (std::vector<std::string>{"xab", "by code"}));

    Reset({"ab"});
    Type("x");
    Memo->ClearUndo();
    EXPECT_FALSE(Memo->CanUndo());
    Undo();
    EXPECT_EQ(Lines(), std::vector<std::string>{"xab"});

    // The caret still stands after the x, so the text becomes "xyab". The step holds only the y,
    // as ClearUndo dropped the x.
    Type("y");
    Memo->SetReadOnly(true);
    Undo();
    EXPECT_EQ(Lines(), std::vector<std::string>{"xyab"});
    // Read-only refused the undo but kept the step, so it works once editing is allowed again.
    Memo->SetReadOnly(false);
    Memo->Undo();
    EXPECT_EQ(Lines(), std::vector<std::string>{"xab"});
}

TEST_F(MemoUndoTest, AnUndoThatFreesTheMemoInOnChangeIsSafe)
{
    Reset({"ab"});
    Type("x");
    // Set after the typing, whose own change would otherwise free the memo before the undo. Memo
    // dangles from then on, so nothing below may touch it.
    Memo->OnChange = [this](TObject*) { delete Memo; };
    Undo();
    SUCCEED();
}

}
