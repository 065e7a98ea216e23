// The memo's selection through real key and pointer input: Shift with the movement keys,
// Ctrl+A, pressing and dragging, double clicks for words; its picture in the highlight colours;
// editing over it; the clipboard through the headless back-end (CR LF between lines, UTF-8 on
// the clipboard, '?' for what the code page lacks).
#include "StdCtrlsFixture.h"

#include "platform/controls/Clipboard.h"
#include "platform/controls/CustomControl.h"
#include "platform/controls/TimerQueue.h"
#include "platform/core/CodePage.h"
#include "platform/stdctrls/Memo.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// Offsets in the text with CR LF breaks: line 1 starts at 12, line 2 (empty) at 20, line 3 at
// 22, the end is 38.
const std::vector<std::string> Text = {"First line", "Second", "", "First line again"};

class MemoSelectionTest : public ::testing::Test {
protected:
    MemoSelectionTest()
    {
        Other = Desk.Add<TCustomControl>(nullptr, 220, 10, 60, 20);
        Other->SetTabStop(true);
        Memo = Desk.Add<TMemo>(nullptr, 10, 10, 200, 60);
        Memo->Lines()->SetVector(Text);
        Desk.Show();
    }
    void Key(int key, TShiftState shift = {}) { Desk.Backend->PressKey(key, shift); }
    TPoint Caret() const { return Memo->CaretPos(); }
    std::vector<std::string> Lines() const { return Memo->Lines()->ToVector(); }
    void Select(int start, int length)
    {
        Memo->SetSelStart(start);
        Memo->SetSelLength(length);
    }
    // The x in the memo's client where the character after `prefix` starts (one pixel of
    // margin lies left of the text), and one pixel inside it.
    int XOf(const std::string& prefix) const
    {
        TCanvas measure;
        measure.Font()->Assign(Memo->Font());
        return 1 + measure.TextWidth(prefix);
    }
    int XAfter(const std::string& prefix) const { return XOf(prefix) + 1; }
    // A point in row `row` of the text after `prefix`.
    TPoint At(int row, const std::string& prefix) const { return Desk.At(Memo, XAfter(prefix), row * 13 + 6); }
    // The second press of a double click, held for a drag.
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
    TMemo* Memo;
};

TEST_F(MemoSelectionTest, ShiftWithTheMovementKeysSelectsAndPlainKeysLetGo)
{
    Memo->SetFocus();
    struct TStep {
        int Key;
        TShiftState Shift;
        TPoint Caret;
        int SelStart;
        std::string SelText;
    };
    const TShiftState sh{ssShift}, csh{ssCtrl, ssShift};
    const TStep steps[] = {
        {VK_RIGHT, sh, {1, 0}, 0, "F"},
        {VK_END, sh, {10, 0}, 0, "First line"},
        {VK_RIGHT, sh, {0, 1}, 0, "First line\r\n"}, // the line break, CR LF
        {VK_DOWN, sh, {0, 2}, 0, "First line\r\nSecond\r\n"},
        {VK_UP, sh, {0, 1}, 0, "First line\r\n"},
        {VK_LEFT, {}, {0, 0}, 0, ""},                 // to the selection's start, no further
        {VK_RIGHT, csh, {6, 0}, 0, "First "},         // a word and the spaces after it
        {VK_RIGHT, csh, {10, 0}, 0, "First line"},
        {VK_LEFT, csh, {6, 0}, 0, "First "},
        {VK_RIGHT, {}, {6, 0}, 6, ""},                // to the selection's end
        {VK_END, csh, {16, 3}, 6, "line\r\nSecond\r\n\r\nFirst line again"},
        {VK_HOME, sh, {0, 3}, 6, "line\r\nSecond\r\n\r\n"},
        {VK_HOME, csh, {0, 0}, 0, "First "},          // past the fixed end: backwards
        {VK_RIGHT, {}, {6, 0}, 6, ""},
        {'A', {ssCtrl}, {16, 3}, 0, "First line\r\nSecond\r\n\r\nFirst line again"},
        {VK_DOWN, {}, {16, 3}, 38, ""},               // from the caret, nothing selected
        {VK_PRIOR, sh, {10, 0}, 10, "\r\nSecond\r\n\r\nFirst line again"},
        {VK_NEXT, sh, {16, 3}, 38, ""},               // back at the column it came from
        {VK_HOME, {}, {0, 3}, 22, ""},
        {VK_RIGHT, csh, {6, 3}, 22, "First "},
        {VK_RIGHT, csh, {11, 3}, 22, "First line "},
        {VK_LEFT, {ssCtrl}, {6, 3}, 28, ""},          // a word back from the caret, not to the start
        {VK_END, {}, {16, 3}, 38, ""},
        {VK_LEFT, csh, {11, 3}, 33, "again"},
        {VK_LEFT, csh, {6, 3}, 28, "line again"},
        {VK_RIGHT, {ssCtrl}, {11, 3}, 33, ""},        // a word on from the caret, not to the end
    };
    for (const TStep& s : steps) {
        Key(s.Key, s.Shift);
        SCOPED_TRACE("after key " + std::to_string(s.Key));
        EXPECT_EQ(Caret(), s.Caret);
        EXPECT_EQ(Memo->SelStart(), s.SelStart);
        EXPECT_EQ(Memo->SelText(), s.SelText);
        EXPECT_EQ(Memo->SelLength(), int(s.SelText.size()));
    }
    EXPECT_EQ(Lines(), Text) << "selecting changes nothing";
}

TEST_F(MemoSelectionTest, PressingAndDraggingSelectsAndADoubleClickTakesWholeWords)
{
    struct TCase {
        const char* Name;
        bool Double;
        TPoint Press;
        TPoint DragTo;
        std::string SelText;
        TPoint Caret;
    };
    const TCase cases[] = {
        {"across a line break", false, At(0, "Fir"), At(1, "Sec"), "st line\r\nSec", {3, 1}},
        {"backwards", false, At(1, "Sec"), At(0, "Fir"), "st line\r\nSec", {3, 0}},
        {"below the text: the last row", false, At(3, "First li"), Desk.At(Memo, XAfter("First"), 120), " li", {5, 3}},
        {"above the text: the first row", false, At(1, "S"), Desk.At(Memo, 1, -5), "First line\r\nS", {0, 0}},
        {"no drag: nothing", false, At(0, "Fir"), At(0, "Fir"), "", {3, 0}},
        {"a word", true, At(0, "First l"), At(0, "First l"), "line", {10, 0}},
        {"the space between words", true, At(0, "First"), At(0, "First"), " ", {6, 0}},
        {"past the line's end: its last word", true, Desk.At(Memo, 150, 6), Desk.At(Memo, 150, 6), "line", {10, 0}},
        {"an empty line: nothing", true, At(2, ""), At(2, ""), "", {0, 2}},
        {"then by words forwards", true, At(0, "First l"), At(3, "First line ag"), "line\r\nSecond\r\n\r\nFirst line again", {16, 3}},
        {"then by words backwards", true, At(3, "First l"), At(1, "Sec"), "Second\r\n\r\nFirst line", {0, 1}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Desk.Click(Desk.At(Memo, 1, 6));
        ASSERT_EQ(Memo->SelLength(), 0);
        if (c.Double) {
            PressDouble(c.Press);
        } else {
            Desk.Press(c.Press);
        }
        Desk.MoveTo(c.DragTo);
        Desk.Release(c.DragTo);
        EXPECT_EQ(Memo->SelText(), c.SelText);
        EXPECT_EQ(Caret(), c.Caret);
        Desk.MoveTo(At(0, ""));
        EXPECT_EQ(Memo->SelText(), c.SelText) << "released: moving changes nothing";
    }

    // Shift with a press moves the caret and keeps the other end.
    Desk.Click(At(0, "Fir"));
    Desk.Backend->KeyDown(VK_SHIFT, {ssShift});
    Desk.Click(At(1, "Sec"));
    Desk.Backend->KeyUp(VK_SHIFT, {});
    EXPECT_EQ(Memo->SelText(), "st line\r\nSec");

    // A right-button press leaves the selection alone.
    Desk.Backend->Click(At(3, "F").X, At(3, "F").Y, mbRight);
    EXPECT_EQ(Memo->SelText(), "st line\r\nSec");
}

// Held below the text, a selecting drag goes on a row every 50 ms and the text scrolls after
// it; back inside it stops.
TEST_F(MemoSelectionTest, ASelectingDragOutsideTheTextGoesOnWhileHeld)
{
    std::vector<std::string> many;
    for (int i = 0; i < 10; ++i)
        many.push_back("Line " + std::to_string(i));
    Memo->Lines()->SetVector(many);
    Memo->SetHeight(3 * 13 + 4);
    Desk.Press(Desk.At(Memo, 1, 6));
    Desk.MoveTo(Desk.At(Memo, 1, 41)); // two pixels below the client
    EXPECT_EQ(Caret(), (TPoint{0, 3}));
    EXPECT_EQ(Memo->TopRow(), 1);
    struct TStep {
        int Advance;
        int Top;
    };
    for (TStep s : {TStep{49, 1}, TStep{1, 2}, TStep{100, 4}, TStep{1000, 7}}) {
        Desk.Backend->AdvanceTime(s.Advance);
        EXPECT_EQ(Memo->TopRow(), s.Top) << "after " << s.Advance << " ms more";
    }
    EXPECT_EQ(Caret(), (TPoint{0, 9})) << "at the last row it stays";
    EXPECT_EQ(Memo->SelText().substr(0, 8), "Line 0\r\n");

    Memo->SetCaretPos({0, 0});
    Desk.Press(Desk.At(Memo, 1, 6));
    Desk.MoveTo(Desk.At(Memo, 1, 45));
    Desk.Backend->AdvanceTime(100);
    Desk.MoveTo(Desk.At(Memo, 1, 20));
    int top = Memo->TopRow();
    Desk.Backend->AdvanceTime(500);
    EXPECT_EQ(Memo->TopRow(), top) << "back inside: no more";
    Desk.Release(Desk.At(Memo, 1, 20));
    Desk.MoveTo(Desk.At(Memo, 1, 45));
    Desk.Backend->AdvanceTime(500);
    EXPECT_EQ(Memo->TopRow(), top) << "released: no more";
}

// The caret and selection through code: offsets with CR LF, an offset inside a line break
// means its line's end, beyond the text its end.
TEST_F(MemoSelectionTest, SelStartAndSelLengthCountTheLineBreaksAsTwo)
{
    struct TCase {
        int Start;
        int Length;
        TPoint Caret;
        std::string SelText;
    };
    const TCase cases[] = {
        {0, 5, {5, 0}, "First"},
        {11, 3, {1, 1}, "\r\nS"}, // between CR and LF: the line's end
        {12, 8, {0, 2}, "Second\r\n"},
        {20, 2, {0, 3}, "\r\n"},
        {30, 100, {16, 3}, "ne again"},
        {-5, 0, {0, 0}, ""},
        {500, 3, {16, 3}, ""},
        {15, -3, {3, 1}, ""}, // a negative length selects nothing
    };
    for (const TCase& c : cases) {
        Select(c.Start, c.Length);
        EXPECT_EQ(Caret(), c.Caret) << c.Start;
        EXPECT_EQ(Memo->SelText(), c.SelText) << c.Start;
    }
    Memo->SetCaretPos({3, 1});
    EXPECT_EQ(Memo->SelLength(), 0) << "setting the caret leaves nothing selected";
    EXPECT_EQ(Memo->SelStart(), 15);

    // Lines changed by code keep the selection inside the text.
    Select(22, 16);
    Memo->Lines()->SetVector({"ab", "cd"});
    EXPECT_EQ(Caret(), (TPoint{2, 1}));
    EXPECT_EQ(Memo->SelText(), "cd");
}

TEST_F(MemoSelectionTest, TheSelectionShowsInTheHighlightColoursWhileFocused)
{
    const TColor highlight = ColorToRGB(clHighlight), highlightText = ColorToRGB(clHighlightText);
    const TColor window = ColorToRGB(clWindow), text = ColorToRGB(clWindowText);
    int left = XOf("First "), right = XOf("First line"); // "line": [left, right)
    TBitmap plain(300, 200), unfocused(300, 200);
    Other->SetFocus();
    Desk.Snapshot(plain);

    // Selected backwards, the caret stands at the highlight's left edge, in the text's colour.
    Memo->SetFocus();
    Memo->SetSelStart(10);
    Desk.Backend->PressKey(VK_LEFT, {ssCtrl, ssShift});
    ASSERT_EQ(Memo->SelText(), "line");
    Desk.Backend->Idle();
    bool lightInk = false, darkInk = false;
    for (int y = 0; y < 13; ++y) {
        for (int x = left; x < right; ++x) {
            TColor c = Desk.Pixel(Memo, x, y);
            lightInk |= c == highlightText && x > left;
            darkInk |= c == text;
        }
        EXPECT_EQ(Desk.Pixel(Memo, left, y), highlightText) << "the caret, row " << y;
    }
    EXPECT_TRUE(lightInk) << "the text in the highlight text colour";
    EXPECT_FALSE(darkInk) << "no text in the window text colour under the highlight";
    for (int x = left + 1; x < right; ++x) {
        EXPECT_EQ(Desk.Pixel(Memo, x, 0), highlight) << "the highlight's top row, x " << x;
        EXPECT_EQ(Desk.Pixel(Memo, x, 12), highlight) << "the highlight's bottom row, x " << x;
    }
    EXPECT_EQ(Desk.Pixel(Memo, right, 0), window) << "the highlight ends after the selection";
    EXPECT_EQ(Desk.Pixel(Memo, left - 1, 0), window);
    EXPECT_EQ(Desk.Pixel(Memo, left, 13), window) << "one row high";

    // Across lines: each selected row's text highlighted, the empty line's break shows nothing.
    Select(6, 20);
    Desk.Backend->Idle();
    EXPECT_EQ(Desk.Pixel(Memo, XAfter("Secon"), 13), highlight) << "a whole row";
    EXPECT_EQ(Desk.Pixel(Memo, XAfter("Second"), 13), window) << "not past its text";
    EXPECT_EQ(Desk.Pixel(Memo, 2, 26), window) << "the empty line";
    EXPECT_EQ(Desk.Pixel(Memo, 2, 39), highlight) << "the last line's start";
    EXPECT_EQ(Desk.Pixel(Memo, XOf("Firs") - 1, 39), highlight) << "up to the caret";
    EXPECT_EQ(Desk.Pixel(Memo, XOf("Firs") + 1, 39), window);

    // Without the focus the selection hides, unless HideSelection is off.
    Other->SetFocus();
    Desk.Snapshot(unfocused);
    EXPECT_TRUE(unfocused.Surface() == plain.Surface()) << "unfocused, it looks as with nothing selected";
    Memo->SetHideSelection(false);
    Desk.Backend->Idle();
    EXPECT_EQ(Desk.Pixel(Memo, XAfter("Secon"), 13), highlight);
}

// Each action on the same selection, "line\r\nSec" (offset 6, length 9), in an editable memo:
// the text after it, where the caret ends, and the one change it fires.
TEST_F(MemoSelectionTest, EditingReplacesTheSelection)
{
    struct TCase {
        const char* Name;
        std::function<void()> Act;
        std::vector<std::string> Lines;
        TPoint Caret;
    };
    const std::vector<std::string> joined = {"First ond", "", "First line again"};
    const TCase cases[] = {
        {"typing", [this] { Desk.Backend->TypeChar('x'); }, {"First xond", "", "First line again"}, {7, 0}},
        {"Backspace", [this] { Key(VK_BACK); }, joined, {6, 0}},
        {"Delete", [this] { Key(VK_DELETE); }, joined, {6, 0}},
        {"Enter", [this] { Key(VK_RETURN); }, {"First ", "ond", "", "First line again"}, {0, 1}},
        {"Ctrl+X", [this] { Key('X', {ssCtrl}); }, joined, {6, 0}},
        {"Shift+Delete", [this] { Key(VK_DELETE, {ssShift}); }, joined, {6, 0}},
        {"Ctrl+V", [this] { Key('V', {ssCtrl}); }, {"First one", "two", "three", "ond", "", "First line again"}, {0, 3}},
        {"Shift+Insert", [this] { Key(VK_INSERT, {ssShift}); }, {"First one", "two", "three", "ond", "", "First line again"}, {0, 3}},
        {"SelText by code", [this] { Memo->SetSelText("A\r\nB"); }, {"First A", "Bond", "", "First line again"}, {1, 1}},
        {"ClearSelection", [this] { Memo->ClearSelection(); }, joined, {6, 0}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Memo->Lines()->SetVector(Text);
        Desk.Backend->SetClipboardText("one\ntwo\r\nthree\r");
        Memo->SetFocus();
        Select(6, 9);
        int changes = 0;
        Memo->OnChange = [&](TObject*) { ++changes; };
        c.Act();
        Memo->OnChange = nullptr;
        EXPECT_EQ(Lines(), c.Lines);
        EXPECT_EQ(Caret(), c.Caret);
        EXPECT_EQ(Memo->SelLength(), 0);
        EXPECT_EQ(changes, 1);
    }
}

TEST_F(MemoSelectionTest, ReadOnlyTextIsSelectedAndCopiedButNeverChanged)
{
    Memo->SetReadOnly(true);
    Memo->SetFocus();
    Desk.Backend->SetClipboardText("kept");
    Select(6, 9);
    for (auto [key, shift] : std::initializer_list<std::pair<int, TShiftState>>{
             {'X', {ssCtrl}}, {'V', {ssCtrl}}, {VK_DELETE, {ssShift}}, {VK_INSERT, {ssShift}}, {VK_BACK, {}}, {VK_DELETE, {}}})
        Key(key, shift);
    Desk.Backend->TypeChar('x');
    Memo->ClearSelection();
    EXPECT_EQ(Lines(), Text);
    EXPECT_EQ(Desk.Backend->ClipboardText(), "kept") << "a cut in read-only text copies nothing";
    EXPECT_EQ(Memo->SelText(), "line\r\nSec");
    Key(VK_INSERT, {ssCtrl});
    EXPECT_EQ(Desk.Backend->ClipboardText(), "line\r\nSec");
    Memo->SetSelText("code may");
    EXPECT_EQ(Memo->Lines()->Strings(0), "First code mayond");
}

TEST_F(MemoSelectionTest, TheClipboardTakesUtf8AndTheMemoKeepsTheCodePage)
{
    Memo->Lines()->SetVector({"caf\xE9 \x80" "5", "\x93quoted\x94"}); // café €5, “quoted”
    Memo->SetFocus();

    // Nothing selected: the clipboard stays as it was.
    Desk.Backend->SetClipboardText("before");
    Key('C', {ssCtrl});
    EXPECT_EQ(Desk.Backend->ClipboardText(), "before");

    Key('A', {ssCtrl});
    Key('C', {ssCtrl});
    const std::string utf8 = "caf\xC3\xA9 \xE2\x82\xAC" "5\r\n\xE2\x80\x9Cquoted\xE2\x80\x9D";
    EXPECT_EQ(Desk.Backend->ClipboardText(), utf8);
    EXPECT_EQ(Clipboard()->AsText(), Memo->SelText()) << "and back to the code page";

    // Paste over everything what was copied: the same lines. Cut then paste: the same again.
    Key('V', {ssCtrl});
    EXPECT_EQ(Memo->Lines()->ToVector(), (std::vector<std::string>{"caf\xE9 \x80" "5", "\x93quoted\x94"}));
    Key('A', {ssCtrl});
    Key('X', {ssCtrl});
    EXPECT_EQ(Memo->Lines()->ToVector(), std::vector<std::string>{""});
    EXPECT_EQ(Desk.Backend->ClipboardText(), utf8);
    Key('V', {ssCtrl});
    EXPECT_EQ(Memo->Lines()->ToVector(), (std::vector<std::string>{"caf\xE9 \x80" "5", "\x93quoted\x94"}));

    // What the code page lacks comes in as '?', one for each character; each kind of line
    // break makes one.
    Key('A', {ssCtrl});
    Desk.Backend->SetClipboardText("\xE6\x97\xA5\xE6\x9C\xAC \xC3\xBC\xF0\x9F\x98\x80\nb\rc\r\n"); // 日本 ü😀
    Key('V', {ssCtrl});
    EXPECT_EQ(Memo->Lines()->ToVector(), (std::vector<std::string>{"?? \xFC?", "b", "c", ""}));
    EXPECT_EQ(Caret(), (TPoint{0, 3}));

    // An empty clipboard pastes nothing and keeps the selection.
    Select(0, 2);
    Desk.Backend->SetClipboardText("");
    Key('V', {ssCtrl});
    EXPECT_EQ(Memo->SelText(), "??");
}

TEST(MemoClipboardTest, WithoutABackEndTheClipboardKeepsItsOwnText)
{
    SetBackend(nullptr);
    Clipboard()->SetAsText("x\x80y");
    EXPECT_EQ(Clipboard()->AsText(), "x\x80y");
    EXPECT_TRUE(Clipboard()->HasText());
    Clipboard()->SetAsText("");
    EXPECT_FALSE(Clipboard()->HasText());
}

// An OnChange that frees the memo while a paste or a typed key is still on its way.
TEST_F(MemoSelectionTest, AnOnChangeThatFreesTheMemoEndsTheEdit)
{
    for (int action = 0; action < 3; ++action) {
        SCOPED_TRACE(action);
        auto* memo = Desk.Add<TMemo>(nullptr, 10, 80, 200, 60);
        memo->Lines()->SetVector(Text);
        memo->SetFocus();
        memo->SelectAll();
        memo->OnChange = [memo](TObject*) { delete memo; };
        Desk.Backend->SetClipboardText("pasted");
        switch (action) {
        case 0: Key('V', {ssCtrl}); break;
        case 1: Desk.Backend->TypeChar('x'); break;
        default: Key(VK_DELETE); break;
        }
        Desk.Backend->Idle();
    }
}

}

// In every code page the caret, deletion, word moves, a double click and the clipboard take
// whole characters (one to four bytes in UTF-8); SelStart and SelLength stay byte counts.
TEST_F(MemoSelectionTest, EditingStepsOverWholeCharactersInEveryCodePage)
{
    struct TCase {
        int CodePage;
        std::string Text;                // two words
        std::vector<int> Stops;          // the caret's places, in bytes
        std::size_t SecondWord;          // where the second word starts
        std::string Utf8;                // the text on the desktop's clipboard
    };
    const TCase cases[] = {
        {1252, "caf\xE9 na\xEFve", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 5, "caf\xC3\xA9 na\xC3\xAFve"},
        {1251, "\xCF\xF0\xE8 \xEC\xE8\xF0", {0, 1, 2, 3, 4, 5, 6, 7}, 4, "\xD0\x9F\xD1\x80\xD0\xB8 \xD0\xBC\xD0\xB8\xD1\x80"},
        {cpUtf8, "\xD0\x9F\xE4\xB8\xAD\xF0\x9F\x98\x80 \xCE\xA9\xCE\xBC", {0, 2, 5, 9, 10, 12, 14}, 10,
            "\xD0\x9F\xE4\xB8\xAD\xF0\x9F\x98\x80 \xCE\xA9\xCE\xBC"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(CodePageTitle(c.CodePage));
        TScopedCodePage scope(c.CodePage);
        Memo->Lines()->SetVector({c.Text});
        Memo->SetFocus();
        Key(VK_END);
        std::vector<int> stops{Memo->SelStart()};
        while (Memo->SelStart() > 0 && stops.size() < 20) {
            Key(VK_LEFT);
            stops.insert(stops.begin(), Memo->SelStart());
        }
        EXPECT_EQ(stops, c.Stops);
        std::vector<int> forward{Memo->SelStart()};
        while (Memo->SelStart() < int(c.Text.size()) && forward.size() < 20) {
            Key(VK_RIGHT);
            forward.push_back(Memo->SelStart());
        }
        EXPECT_EQ(forward, c.Stops);
        Key(VK_LEFT, {ssShift});
        EXPECT_EQ(Memo->SelLength(), int(c.Text.size()) - c.Stops[c.Stops.size() - 2]);

        Key(VK_END);
        Key(VK_LEFT, {ssCtrl});
        EXPECT_EQ(Memo->SelStart(), int(c.SecondWord));
        Memo->SetSelStart(c.Stops[1]);
        Key(VK_DELETE);
        Key(VK_BACK);
        EXPECT_EQ(Memo->Lines()->Strings(0), c.Text.substr(std::size_t(c.Stops[2]))) << "the first two characters deleted";

        Memo->Lines()->SetVector({c.Text});
        PressDouble(At(0, ""));
        Desk.Release(At(0, ""));
        EXPECT_EQ(Memo->SelText(), c.Text.substr(0, c.SecondWord - 1)) << "the first word";

        Key('A', {ssCtrl});
        Key('C', {ssCtrl});
        EXPECT_EQ(Desk.Backend->ClipboardText(), c.Utf8);
        Key('V', {ssCtrl});
        EXPECT_EQ(Lines(), std::vector<std::string>{c.Text});
    }
}
