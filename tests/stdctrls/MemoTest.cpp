// The memo through real key and pointer input: focus by click and by Tab, caret movement and
// the scrolling that follows it, word wrap, editing, and read-only text that cannot change and
// lets Enter go on to the form.
#include "StdCtrlsFixture.h"

#include "platform/controls/CustomControl.h"
#include "platform/stdctrls/Memo.h"

#include <string>
#include <vector>

namespace {

// A focusable neighbour that reports the dialog keys the form hands round.
class TKeyWatcher : public TCustomControl {
public:
    using TCustomControl::TCustomControl;
    std::vector<int> DialogKeys;
    void Dispatch(TMessage& m) override
    {
        if (m.Msg == CM_DIALOGKEY)
            DialogKeys.push_back(int(m.WParam));
        TCustomControl::Dispatch(m);
    }
};

const std::vector<std::string> Text = {"First line", "Second", "", "First line again"};

class MemoTest : public ::testing::Test {
protected:
    MemoTest()
    {
        Other = Desk.Add<TKeyWatcher>(nullptr, 220, 10, 60, 20);
        Other->SetTabStop(true);
        Memo = Desk.Add<TMemo>(nullptr, 10, 10, 200, 60);
        Memo->Lines()->SetVector(Text);
        Desk.Show();
    }
    void Keys(std::initializer_list<int> keys, TShiftState shift = {})
    {
        for (int k : keys)
            Desk.Backend->PressKey(k, shift);
    }
    void Type(const std::string& s)
    {
        for (char c : s)
            Desk.Backend->TypeChar(c);
    }
    TPoint Caret() const { return Memo->CaretPos(); }

    TDesk Desk{300, 200};
    TKeyWatcher* Other;
    TMemo* Memo;
};

TEST_F(MemoTest, ClickAndTabFocusTheMemoAndTheCaretShowsOnlyWhileFocused)
{
    // The third line is empty: where the caret would stand on it there is no ink but the caret.
    Other->SetFocus();
    Desk.Backend->Idle();
    EXPECT_EQ(Desk.Pixel(Memo, 1, 26 + 5), RGB(255, 255, 255)) << "no caret without the focus";
    Keys({VK_TAB});
    EXPECT_TRUE(Memo->Focused());
    Keys({VK_TAB});
    EXPECT_TRUE(Other->Focused()) << "Tab leaves the memo";

    // A click focuses and puts the caret at the nearest character boundary of the row hit.
    Desk.Click(Desk.At(Memo, 1, 26 + 6));
    EXPECT_TRUE(Memo->Focused());
    EXPECT_EQ(Caret(), (TPoint{0, 2}));
    for (int y = 26; y < 39; ++y)
        EXPECT_EQ(Desk.Pixel(Memo, 1, y), RGB(0, 0, 0)) << "the caret: a line at the caret's x, row " << y;
    EXPECT_EQ(Desk.Pixel(Memo, 2, 26 + 5), RGB(255, 255, 255)) << "one pixel wide";
    Desk.Click(Desk.At(Memo, 190, 39 + 6));
    EXPECT_EQ(Caret(), (TPoint{16, 3})) << "past the end of a row: its end";
    EXPECT_EQ(Desk.Pixel(Memo, 1, 26 + 5), RGB(255, 255, 255)) << "the caret moved away";
}

TEST_F(MemoTest, ArrowsHomeAndEndMoveTheCaretThroughTheText)
{
    Memo->SetFocus();
    struct TStep {
        int Key;
        TShiftState Shift;
        TPoint Caret;
    };
    const TStep steps[] = {
        {VK_RIGHT, {}, {1, 0}},
        {VK_END, {}, {10, 0}},
        {VK_RIGHT, {}, {0, 1}},   // across the line end
        {VK_LEFT, {}, {10, 0}},
        {VK_DOWN, {}, {6, 1}},    // the shorter line's end
        {VK_DOWN, {}, {0, 2}},
        {VK_DOWN, {}, {10, 3}},   // back at the column the caret came from
        {VK_HOME, {}, {0, 3}},
        {VK_END, {ssCtrl}, {16, 3}},
        {VK_HOME, {ssCtrl}, {0, 0}},
        {VK_UP, {}, {0, 0}},      // nothing above the first row
    };
    for (const TStep& s : steps) {
        Keys({s.Key}, s.Shift);
        EXPECT_EQ(Caret(), s.Caret) << "after key " << s.Key;
    }
}

TEST_F(MemoTest, TheTextScrollsSoThatTheCaretStaysVisible)
{
    std::vector<std::string> many;
    for (int i = 0; i < 10; ++i)
        many.push_back("Line " + std::to_string(i));
    Memo->Lines()->SetVector(many);
    Memo->SetHeight(3 * 13 + 4);
    Memo->SetFocus();
    ASSERT_EQ(Memo->VisibleRows(), 3);

    Keys({VK_DOWN, VK_DOWN});
    EXPECT_EQ(Memo->TopRow(), 0);
    Keys({VK_DOWN});
    EXPECT_EQ(Memo->TopRow(), 1);
    Keys({VK_NEXT});
    EXPECT_EQ(Caret().Y, 6);
    EXPECT_EQ(Memo->TopRow(), 4);
    Keys({VK_END}, {ssCtrl});
    EXPECT_EQ(Memo->TopRow(), 7);
    Keys({VK_PRIOR});
    EXPECT_EQ(Caret().Y, 6);
    EXPECT_EQ(Memo->TopRow(), 4);
    Keys({VK_HOME}, {ssCtrl});
    EXPECT_EQ(Memo->TopRow(), 0);

    // What shows is the rows from the top row on.
    Keys({VK_END}, {ssCtrl});
    Desk.Backend->Idle();
    bool ink = false;
    for (int x = 1; x < 60 && !ink; ++x)
        for (int y = 2; y < 11 && !ink; ++y)
            ink = Desk.Pixel(Memo, x, y) == RGB(0, 0, 0);
    EXPECT_TRUE(ink);
}

TEST_F(MemoTest, LongLinesWrapIntoRowsThatTheCaretWalks)
{
    Memo->Lines()->SetVector({"one two three four five six seven eight nine ten eleven twelve"});
    Memo->SetFocus();
    int rows = Memo->RowCount();
    EXPECT_GT(rows, 1);
    Keys({VK_DOWN});
    EXPECT_EQ(Caret().Y, 0) << "a wrapped line's rows are one line";
    EXPECT_GT(Caret().X, 0);
    Keys({VK_HOME});
    int rowStart = Caret().X;
    EXPECT_GT(rowStart, 0);
    EXPECT_EQ(Memo->Lines()->Strings(0)[std::size_t(rowStart - 1)], ' ') << "rows break after a space";

    Memo->SetWordWrap(false);
    EXPECT_EQ(Memo->RowCount(), 1);
    Memo->SetWordWrap(true);
    Memo->SetWidth(400);
    EXPECT_LT(Memo->RowCount(), rows);
}

TEST_F(MemoTest, AnEditableMemoTakesCharactersBackspaceDeleteAndEnter)
{
    int changes = 0;
    Memo->OnChange = [&](TObject*) { ++changes; };
    Memo->SetFocus();
    Type("Hi ");
    EXPECT_EQ(Memo->Lines()->Strings(0), "Hi First line");
    Keys({VK_RIGHT, VK_RIGHT, VK_RIGHT, VK_RIGHT, VK_RIGHT});
    Keys({VK_RETURN});
    EXPECT_EQ(Memo->Lines()->ToVector(), (std::vector<std::string>{"Hi First", " line", "Second", "", "First line again"}));
    EXPECT_EQ(Caret(), (TPoint{0, 1}));
    Keys({VK_BACK});
    EXPECT_EQ(Memo->Lines()->Strings(0), "Hi First line") << "Backspace at a line start joins the lines";
    EXPECT_EQ(Caret(), (TPoint{8, 0}));
    Keys({VK_END, VK_DELETE});
    EXPECT_EQ(Memo->Lines()->Strings(0), "Hi First lineSecond");
    Keys({VK_BACK, VK_DELETE});
    EXPECT_EQ(Memo->Lines()->Strings(0), "Hi First linecond");
    EXPECT_EQ(Memo->Lines()->Count(), 3);
    EXPECT_EQ(changes, 8);
    EXPECT_TRUE(Other->DialogKeys.empty()) << "Enter stayed in the memo";

    // Escape is the form's.
    Keys({VK_ESCAPE});
    EXPECT_EQ(Other->DialogKeys, std::vector<int>{VK_ESCAPE});
}

TEST_F(MemoTest, AReadOnlyMemoMovesItsCaretButDoesNotChange)
{
    Memo->SetReadOnly(true);
    Desk.Click(Desk.At(Memo, 1, 2));
    ASSERT_TRUE(Memo->Focused());
    Keys({VK_RIGHT, VK_RIGHT});
    Type("xy");
    Keys({VK_BACK, VK_DELETE, VK_RETURN});
    EXPECT_EQ(Memo->Lines()->ToVector(), Text);
    EXPECT_EQ(Caret(), (TPoint{2, 0}));
    EXPECT_EQ(Other->DialogKeys, std::vector<int>{VK_RETURN}) << "Enter goes on to the form";
    Keys({VK_DOWN, VK_END});
    EXPECT_EQ(Caret(), (TPoint{6, 1}));
}

TEST(MemoBorderTest, TheSunkenEdgeTakesTwoPixelsOnEachSide)
{
    TDesk desk(200, 100);
    auto* memo = desk.Add<TMemo>(nullptr, 0, 0, 120, 50);
    EXPECT_EQ(memo->ClientWidth(), 116);
    memo->SetBorderStyle(bsNone);
    EXPECT_EQ(memo->ClientWidth(), 120);
    EXPECT_EQ(memo->ClientOriginInWindow(), (TPoint{0, 0}));
    EXPECT_FALSE(memo->ParentColor());
    EXPECT_EQ(memo->Color(), clWindow);
}

}
