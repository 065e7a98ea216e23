// The memo through real key and pointer input: focus by click and by Tab, caret movement and
// the scrolling that follows it, the caret's blink on the virtual clock, word wrap, editing,
// read-only text that cannot change and lets Enter go on to the form, and the scroll bars
// (geometry, arrows, track, thumb, their look, their repeat while held).
#include "StdCtrlsFixture.h"

#include "tests/support/Golden.h"

#include "platform/controls/CustomControl.h"
#include "platform/controls/TimerQueue.h"
#include "platform/stdctrls/Memo.h"

#include <functional>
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
        Desk.Backend->TypeText(s);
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

TEST_F(MemoTest, TheCaretBlinksWhileFocusedAndStaysOnWhileTypedOrMoved)
{
    // On the empty third line the caret is the only ink at x 1.
    auto caretOn = [&] {
        Desk.Backend->Idle();
        return Desk.Pixel(Memo, 1, 26 + 5) == RGB(0, 0, 0);
    };
    Desk.Click(Desk.At(Memo, 1, 26 + 6));
    ASSERT_TRUE(caretOn());
    struct TStep {
        const char* What;
        int Advance;
        std::function<void()> Act;
        bool On;
    };
    const TStep steps[] = {
        {"still on", 529, nullptr, true},
        {"off after the blink time", 1, nullptr, false},
        {"on again", 530, nullptr, true},
        {"off", 530, nullptr, false},
        {"a key that moves it: on at once", 0, [&] { Keys({VK_HOME}); }, true},
        {"and for a whole blink time", 529, nullptr, true},
        {"then blinking again", 1, nullptr, false},
        {"off", 300, nullptr, false},
        {"typing: on", 0, [&] { Type("x"); Keys({VK_BACK}); }, true},
        {"for a whole blink time", 529, nullptr, true},
        {"then off", 1, nullptr, false},
    };
    for (const TStep& s : steps) {
        Desk.Backend->AdvanceTime(s.Advance);
        if (s.Act)
            s.Act();
        EXPECT_EQ(caretOn(), s.On) << s.What;
    }

    // A blink paints the caret's pixels again, not the memo.
    Desk.Backend->ResetCounters();
    Desk.Backend->AdvanceTime(530);
    EXPECT_TRUE(caretOn());
    EXPECT_GT(Desk.Backend->PresentedPixels(), 0);
    EXPECT_LE(Desk.Backend->PresentedPixels(), 13);

    // Without the focus there is no caret and no timer; back, it shows at once.
    Keys({VK_TAB});
    EXPECT_FALSE(caretOn());
    EXPECT_FALSE(NextTimerDue().has_value());
    Desk.Backend->AdvanceTime(265);
    Keys({VK_TAB}, {ssShift});
    ASSERT_TRUE(Memo->Focused());
    EXPECT_TRUE(caretOn());
    Desk.Backend->AdvanceTime(530);
    EXPECT_FALSE(caretOn());

    // A freed memo leaves no timer behind.
    delete Memo;
    EXPECT_FALSE(NextTimerDue().has_value());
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

// A row exactly as wide as the text area: the caret at its end stands on the area's last
// column, not on the margin right of it (nor on a scroll bar there).
TEST_F(MemoTest, TheCaretAfterARowThatFillsTheWidthStaysInsideTheTextArea)
{
    for (TScrollStyle bars : {ssNone, ssVertical}) {
        SCOPED_TRACE(bars == ssNone ? "no bars" : "a vertical bar");
        TCanvas measure;
        measure.Font()->Assign(Memo->Font());
        const int textWidth = measure.TextWidth("First line");
        Memo->SetWordWrap(true);
        Memo->SetScrollBars(bars);
        // The sunken edge takes 2 pixels a side, the margin 1 pixel a side.
        Memo->SetWidth(textWidth + 2 + 4 + (bars == ssVertical ? 16 : 0));
        Memo->Lines()->SetVector({"First line", "Second"});
        Memo->SetFocus();
        Keys({VK_HOME, VK_END});
        ASSERT_EQ(Caret(), (TPoint{10, 0}));
        Desk.Backend->Idle();
        const int last = textWidth; // the area's last column, in the client
        for (int y = 0; y < 13; ++y) {
            EXPECT_EQ(Desk.Pixel(Memo, last, y), clBlack) << "the caret, row " << y;
            EXPECT_NE(Desk.Pixel(Memo, last + 1, y), clBlack) << "right of the area, row " << y;
        }
        EXPECT_EQ(Memo->Lines()->Count(), 2);
    }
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


// ---------------------------------------------------------------------------------------------
// Scroll bars

std::vector<std::string> Numbered(int count, const std::string& tail = "")
{
    std::vector<std::string> v;
    for (int i = 0; i < count; ++i)
        v.push_back("Line " + std::to_string(i) + tail);
    return v;
}

TColor Sys(TColor c) { return ColorToRGB(c); }

// The end of the thumb along a bar's middle line: the first pixel after its dark bottom or
// right edge, searched on the track only; -1 when there is no thumb.
int ThumbEnd(TDesk& desk, const TMemo* memo, bool vertical, int trackStart, int trackEnd)
{
    TRect bar = vertical ? memo->VertScrollBarRect() : memo->HorzScrollBarRect();
    for (int a = trackStart; a < trackEnd; ++a) {
        TColor c = vertical ? desk.Pixel(memo, bar.Left + 4, a) : desk.Pixel(memo, a, bar.Top + 4);
        if (c == Sys(cl3DDkShadow))
            return a + 1;
    }
    return -1;
}

TEST(MemoScrollBarTest, TheBarsTakeSixteenPixelsInsideTheBorderAndTheTextAreaShrinks)
{
    // 200 x 60 with the sunken edge: a 196 x 56 client, four rows of 13 pixels.
    struct TCase {
        TScrollStyle Style;
        TRect Vert;
        TRect Horz;
        int VisibleRows;
    };
    const TCase cases[] = {
        {ssNone, {}, {}, 4},
        {ssVertical, {180, 0, 196, 56}, {}, 4},
        {ssHorizontal, {}, {0, 40, 196, 56}, 3},
        {ssBoth, {180, 0, 196, 40}, {0, 40, 180, 56}, 3},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(int(c.Style));
        TDesk desk(300, 100);
        auto* memo = desk.Add<TMemo>(nullptr, 10, 10, 200, 60);
        // Lines far wider than the memo, unwrapped: the text would run under a bar if not cut.
        memo->SetWordWrap(false);
        memo->Lines()->SetVector(Numbered(2, " WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"));
        memo->SetScrollBars(c.Style);
        desk.Show();
        EXPECT_EQ(memo->VertScrollBarRect(), c.Vert);
        EXPECT_EQ(memo->HorzScrollBarRect(), c.Horz);
        EXPECT_EQ(memo->VisibleRows(), c.VisibleRows);
        EXPECT_EQ(memo->ClientWidth(), 196) << "the bars lie inside the client, the edge outside";

        if (!c.Vert.IsEmpty()) {
            // Raised arrow buttons at both ends, then a checkered track with no thumb (two
            // lines fit) and no ink of the text running under it.
            EXPECT_EQ(desk.Pixel(memo, c.Vert.Left, c.Vert.Top), Sys(clBtnHighlight));
            EXPECT_EQ(desk.Pixel(memo, c.Vert.Right - 1, c.Vert.Top + 15), Sys(cl3DDkShadow));
            EXPECT_EQ(desk.Pixel(memo, c.Vert.Left, c.Vert.Bottom - 16), Sys(clBtnHighlight));
            for (int y = c.Vert.Top + 16; y < c.Vert.Bottom - 16; ++y)
                for (int x = c.Vert.Left; x < c.Vert.Right; ++x)
                    ASSERT_EQ(desk.Pixel(memo, x, y), ((x + y) & 1) ? Sys(clBtnFace) : Sys(clBtnHighlight)) << x << "," << y;
        }
        if (!c.Horz.IsEmpty()) {
            // Lines wider than the memo: a thumb at the left end of the track.
            EXPECT_EQ(desk.Pixel(memo, c.Horz.Left + 16, c.Horz.Top), Sys(clBtnHighlight)) << "the thumb's edge";
            EXPECT_EQ(desk.Pixel(memo, c.Horz.Left + 8, c.Horz.Top + 8), Sys(clBtnText)) << "the left arrow's glyph";
        }
        if (c.Style == ssBoth) {
            EXPECT_EQ(desk.Pixel(memo, 188, 48), Sys(clBtnFace)) << "the size box";
        }
    }

    // Words wrap beside the vertical bar: some line fits the full width but not the narrower.
    TDesk desk(300, 100);
    auto* plain = desk.Add<TMemo>(nullptr, 0, 0, 200, 60);
    auto* barred = desk.Add<TMemo>(nullptr, 0, 0, 200, 60);
    barred->SetScrollBars(ssVertical);
    std::string line;
    bool wrapsOnlyBesideTheBar = false;
    while (plain->RowCount() == 1 && !wrapsOnlyBesideTheBar) {
        line += "ab ";
        plain->Lines()->SetVector({line});
        barred->Lines()->SetVector({line});
        wrapsOnlyBesideTheBar = plain->RowCount() == 1 && barred->RowCount() == 2;
    }
    EXPECT_TRUE(wrapsOnlyBesideTheBar);
}

// 20 lines in a 196 x 96 client: 7 rows show, the top row runs 0..13; the track is 16..80,
// the thumb 64 * 7 / 20 = 22 pixels long with 42 pixels of room.
class MemoVertBarTest : public ::testing::Test {
protected:
    MemoVertBarTest()
    {
        Memo = Desk.Add<TMemo>(nullptr, 10, 10, 200, 100);
        Memo->Lines()->SetVector(Numbered(20));
        Memo->SetScrollBars(ssVertical);
        Desk.Show();
    }
    TPoint Bar(int y) const { return Desk.At(Memo, 188, y); }
    int ThumbEnd() { return ::ThumbEnd(Desk, Memo, true, 16, 80); }
    // Where the thumb ends for a top row.
    static int ThumbEndAt(int top) { return 16 + 22 + (42 * top + 13 / 2) / 13; }

    TDesk Desk{300, 200};
    TMemo* Memo;
};

TEST_F(MemoVertBarTest, ArrowsScrollALineAndTheTrackAPage)
{
    ASSERT_EQ(Memo->VisibleRows(), 7);
    EXPECT_EQ(ThumbEnd(), ThumbEndAt(0));
    struct TStep {
        int Y;
        int Top;
    };
    const TStep steps[] = {
        {88, 1},  // down arrow
        {88, 2},
        {8, 1},   // up arrow
        {8, 0},
        {8, 0},   // nothing above the first row
        {70, 7},  // the track below the thumb: a page
        {75, 13}, // then the rest, not beyond
        {75, 13},
        {20, 6},  // the track above the thumb
        {80, 7},  // the down arrow's first pixel: a line, not a page
        {16, 0},  // the track's first pixel: a page
        {70, 7},
        {15, 6},  // the up arrow's last pixel: a line
    };
    for (const TStep& s : steps) {
        Desk.Click(Bar(s.Y));
        EXPECT_EQ(Memo->TopRow(), s.Top) << "click at y " << s.Y;
        Desk.Backend->Idle();
        EXPECT_EQ(ThumbEnd(), ThumbEndAt(s.Top)) << "the thumb follows, click at y " << s.Y;
    }
    EXPECT_TRUE(Memo->Focused());
    EXPECT_EQ(Memo->CaretPos(), (TPoint{0, 0})) << "the bar scrolls the text, not the caret";

    // A held arrow shows pressed (a flat shadow frame) only while the pointer stays on it.
    EXPECT_EQ(Desk.Pixel(Memo, 180, 80), Sys(clBtnHighlight));
    Desk.Press(Bar(88));
    EXPECT_EQ(Memo->TopRow(), 7);
    Desk.Backend->Idle();
    EXPECT_EQ(Desk.Pixel(Memo, 180, 80), Sys(clBtnShadow));
    EXPECT_EQ(Desk.Pixel(Memo, 195, 95), Sys(clBtnShadow));
    Desk.MoveTo(Desk.At(Memo, 100, 88));
    Desk.Backend->Idle();
    EXPECT_EQ(Desk.Pixel(Memo, 180, 80), Sys(clBtnHighlight)) << "off the arrow: raised";
    Desk.Release(Desk.At(Memo, 100, 88));
    EXPECT_EQ(Memo->TopRow(), 7) << "releasing does not scroll";
}

TEST_F(MemoVertBarTest, AHeldArrowRepeatsAfterADelayWhileThePointerIsOnIt)
{
    auto after = [&](int ms) {
        Desk.Backend->AdvanceTime(ms);
        return Memo->TopRow();
    };
    Desk.Press(Bar(88));
    EXPECT_EQ(Memo->TopRow(), 1);
    EXPECT_EQ(after(399), 1) << "the first delay";
    EXPECT_EQ(after(1), 2);
    EXPECT_EQ(after(49), 2);
    EXPECT_EQ(after(1), 3) << "then every 50 ms";
    EXPECT_EQ(after(100), 5);
    Desk.MoveTo(Desk.At(Memo, 100, 88));
    EXPECT_EQ(after(200), 5) << "off the arrow: no repeat";
    Desk.MoveTo(Bar(88));
    EXPECT_EQ(after(50), 6) << "back on it: on again";
    Desk.Release(Bar(88));
    EXPECT_EQ(after(1000), 6) << "released: the repeat stops";
    Desk.Press(Bar(88));
    EXPECT_EQ(after(2000), 13) << "up to the end";
    Desk.Release(Bar(88));

    // The up arrow the same way back.
    Desk.Press(Bar(8));
    EXPECT_EQ(after(400 + 50 * 3), 8);
    Desk.Release(Bar(8));
    EXPECT_EQ(after(1000), 8);
}

TEST_F(MemoVertBarTest, AHeldTrackPagesUntilTheThumbReachesThePointer)
{
    struct TCase {
        const char* Name;
        int Top;
        int Y;
        int AfterPress;
        int AfterRepeat;
    };
    const TCase cases[] = {
        {"the first page brings the thumb under the pointer", 0, 60, 7, 7},
        {"pages down to the end", 0, 75, 7, 13},
        {"pages up to the start", 13, 20, 6, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Memo->SetCaretPos({0, c.Top == 0 ? 0 : 19});
        ASSERT_EQ(Memo->TopRow(), c.Top);
        Desk.Press(Bar(c.Y));
        EXPECT_EQ(Memo->TopRow(), c.AfterPress);
        Desk.Backend->AdvanceTime(399);
        EXPECT_EQ(Memo->TopRow(), c.AfterPress);
        Desk.Backend->AdvanceTime(1000);
        EXPECT_EQ(Memo->TopRow(), c.AfterRepeat);
        Desk.Release(Bar(c.Y));
    }
}

TEST_F(MemoVertBarTest, DraggingTheThumbScrollsInProportionAndKeysMoveTheThumb)
{
    // Take hold 11 pixels into the thumb; every pixel of the 42 of room is 13/42 of a row.
    Desk.Press(Bar(27));
    struct TStep {
        int Y;
        int Top;
    };
    const TStep steps[] = {
        {27 + 21, 7}, // half way: 6.5 rounds up
        {27 + 3, 1},
        {27 + 42, 13},
        {190, 13},    // beyond the end of the track, below the memo
        {27 + 10, 3},
        {-50, 0},     // above the memo
    };
    for (const TStep& s : steps) {
        Desk.MoveTo(Bar(s.Y));
        EXPECT_EQ(Memo->TopRow(), s.Top) << "pointer at y " << s.Y;
    }
    Desk.MoveTo(Bar(27 + 42));
    Desk.Release(Bar(27 + 42));
    EXPECT_EQ(Memo->TopRow(), 13);
    Desk.MoveTo(Bar(27));
    EXPECT_EQ(Memo->TopRow(), 13) << "released: moving no longer drags";
    Desk.Backend->Idle();
    EXPECT_EQ(ThumbEnd(), 80);

    // Keyboard scrolling keeps the bar in step.
    Memo->SetFocus();
    struct TKey {
        int Key;
        TShiftState Shift;
        int Top;
    };
    const TKey keys[] = {
        {VK_HOME, {ssCtrl}, 0},
        {VK_NEXT, {}, 7},
        {VK_DOWN, {}, 7},
        {VK_END, {ssCtrl}, 13},
        {VK_PRIOR, {}, 6},
    };
    for (const TKey& k : keys) {
        Desk.Backend->PressKey(k.Key, k.Shift);
        EXPECT_EQ(Memo->TopRow(), k.Top) << "key " << k.Key;
        Desk.Backend->Idle();
        EXPECT_EQ(ThumbEnd(), ThumbEndAt(k.Top)) << "key " << k.Key;
    }
}

TEST(MemoScrollBarTest, TheHorizontalBarScrollsSidewaysUnlessWordsWrap)
{
    TDesk desk(300, 100);
    auto* memo = desk.Add<TMemo>(nullptr, 10, 10, 200, 60);
    memo->SetWordWrap(false);
    memo->Lines()->SetVector(Numbered(3, " with words enough to run far past the right edge of the memo, and then as far again"));
    memo->SetScrollBars(ssHorizontal);
    desk.Show();
    auto bar = [&](int x) { return desk.At(memo, x, 48); };

    // Bar 0..196: arrows of 16, track 16..180, text area 194 wide.
    desk.Click(bar(188));
    int line = memo->ScrollX();
    EXPECT_GT(line, 0) << "the right arrow: a character's width";
    desk.Click(bar(188));
    EXPECT_EQ(memo->ScrollX(), 2 * line);
    desk.Click(bar(8));
    EXPECT_EQ(memo->ScrollX(), line);
    desk.Click(bar(170));
    EXPECT_EQ(memo->ScrollX(), line + 194) << "the track: a text area's width";
    desk.Backend->Idle();
    int end = ThumbEnd(desk, memo, false, 16, 180);
    desk.Press(bar(end - 2));
    desk.MoveTo(bar(300));
    int max = memo->ScrollX();
    desk.Release(bar(300));
    desk.Backend->Idle();
    EXPECT_EQ(ThumbEnd(desk, memo, false, 16, 180), 180) << "dragged to the end";
    desk.Click(bar(188));
    EXPECT_EQ(memo->ScrollX(), max) << "nothing beyond the end";

    // The caret goes back into view with the next key.
    memo->SetFocus();
    desk.Backend->PressKey(VK_HOME, {ssCtrl});
    EXPECT_EQ(memo->ScrollX(), 0);

    // Wrapped words have nothing to scroll sideways: grey arrows, no thumb, clicks do nothing.
    memo->SetWordWrap(true);
    desk.Backend->Idle();
    EXPECT_EQ(desk.Pixel(memo, 187, 48), Sys(clBtnShadow)) << "the right arrow's glyph, greyed";
    EXPECT_EQ(desk.Pixel(memo, 190, 49), Sys(clBtnHighlight)) << "with its white shadow at the tip";
    EXPECT_EQ(ThumbEnd(desk, memo, false, 16, 180), -1);
    desk.Click(bar(188));
    desk.Click(bar(100));
    EXPECT_EQ(memo->ScrollX(), 0);
    desk.Backend->Idle();
    EXPECT_EQ(desk.Pixel(memo, 180, 40), Sys(clBtnHighlight)) << "a disabled arrow does not press";
}

// Both bars with the text scrolled both ways, the size box, and a memo whose few lines leave
// its vertical bar with nothing to scroll.
const TGoldenCase Cases[] = {
    {"memo_scrollbars", 330, 100, [](TBitmap& b) {
         TDesk desk(b.Width(), b.Height(), 0x00E3E3E3);
         auto* both = desk.Add<TMemo>(nullptr, 5, 5, 180, 90);
         both->SetWordWrap(false);
         both->Lines()->SetVector(Numbered(12, ": some text that is wider than the memo"));
         both->SetScrollBars(ssBoth);
         auto* few = desk.Add<TMemo>(nullptr, 195, 5, 130, 90);
         few->Lines()->SetVector({"Few lines:", "nothing to scroll."});
         few->SetScrollBars(ssVertical);
         desk.Show();
         both->SetFocus();
         both->SetCaretPos({12, 7});
         for (int i = 0; i < 3; ++i)
             desk.Click(desk.At(both, 152, 78)); // the right arrow
         desk.Snapshot(b);
     }},
};

WY_GOLDEN_TESTS(MemoGolden, Cases);

}

// The I-beam over the text, the arrow over the bars and the size box; a cursor the program
// chose shows everywhere.
TEST_F(MemoTest, TheTextShowsTheIBeamAndTheBarsTheArrow)
{
    Memo->SetScrollBars(ssBoth);
    TRect v = Memo->VertScrollBarRect(), h = Memo->HorzScrollBarRect();
    struct {
        const char* Name;
        TPoint Where; // in the memo's client coordinates
        TCursor Expected;
    } cases[] = {
        {"text", {20, 10}, crIBeam},
        {"the text's last pixel before the bar", {v.Left - 1, 10}, crIBeam},
        {"vertical bar", {v.Left + 3, 20}, crArrow},
        {"horizontal bar", {30, h.Top + 3}, crArrow},
        {"size box", {v.Left + 3, h.Top + 3}, crArrow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Desk.MoveTo(Desk.At(Memo, c.Where.X, c.Where.Y));
        EXPECT_EQ(Desk.Backend->ShownCursor(), c.Expected);
    }
    Memo->SetCursor(crHandPoint);
    Desk.MoveTo(Desk.At(Memo, v.Left + 3, 20));
    EXPECT_EQ(Desk.Backend->ShownCursor(), crHandPoint);
    Desk.MoveTo(Desk.At(Memo, 20, 10));
    EXPECT_EQ(Desk.Backend->ShownCursor(), crHandPoint);
}
