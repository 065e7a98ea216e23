// Keyboard routing: tab order, dialog keys and characters, the focus-change broadcast.
#include "ControlsFixture.h"

#include "platform/core/CodePage.h"

namespace {

// Drives a small tree of logging controls through simulated key presses, then checks which control
// has the focus or what the shared log holds. SetUp builds the same tree for each keyboard test,
// and the order in which siblings are created there is the order the tests expect from Tab and
// from broadcasts. Tests that read the log set the focus first and clear the log after it, because
// a focus change writes entries of its own. The accelerator tests at the end need no window and
// call IsAccel directly.
class KeyboardTest : public ControlsTest {
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        // Window: E1, Group{G1, G2}, E2 in tab order; a windowless W inside Group.
        E1 = Windowed("E1", Window, 0);
        Group = Windowed("Group", Window, 30);
        Group->SetTabStop(false);
        G1 = Windowed("G1", Group, 0);
        G2 = Windowed("G2", Group, 30);
        E2 = Windowed("E2", Window, 150);
        // Created after E2 but parented to Group. Broadcasts follow the parent tree and not the
        // order of creation, so W comes after G2 and before E2.
        W = new TLoggingGraphic(Window, &Log, "W");
        W->SetParent(Group);
        W->SetBounds(100, 0, 40, 20);
        ShowWindow();
    }
    // Window owns the control whatever its parent is, while top counts from the parent's client
    // area. Siblings join the tab order in the order of these calls.
    TLoggingWindowed* Windowed(const char* name, TWinControl* parent, int top)
    {
        auto* c = new TLoggingWindowed(Window, &Log, name);
        c->SetParent(parent);
        c->SetBounds(0, top, 200, parent == Window ? 100 : 25);
        c->SetTabStop(true);
        return c;
    }
    // Null when no control has the focus, so check the result before using it.
    TWinControl* Focused() const { return Window->Host()->FocusedControl(); }

    TLoggingWindowed *E1, *Group, *G1, *G2, *E2;
    TLoggingGraphic* W;
};

TEST_F(KeyboardTest, TabAndArrowsMoveTheFocus)
{
    struct TStep {
        int Key;
        TShiftState Shift;
        const char* Expected;
    };
    // The first Tab starts with nothing focused. Group is no tab stop, yet Tab goes through it to
    // G1 and G2. The last two rows wrap inside Group: Up from G1 gives G2, and Right from G2 gives
    // G1, where Tab would have gone on to E2.
    const TStep steps[] = {
        {VK_TAB, {}, "E1"}, {VK_TAB, {}, "G1"}, {VK_TAB, {}, "G2"}, {VK_TAB, {}, "E2"},
        {VK_TAB, {}, "E1"}, // wraps around
        {VK_TAB, {ssShift}, "E2"}, {VK_TAB, {ssShift}, "G2"},
        {VK_UP, {}, "G1"},    // arrows stay among the siblings
        {VK_UP, {}, "G2"},
        {VK_RIGHT, {}, "G1"},
    };
    for (const TStep& s : steps) {
        Backend->PressKey(s.Key, s.Shift);
        // ASSERT leaves the test here, since the next line dereferences the focused control.
        ASSERT_NE(Focused(), nullptr);
        EXPECT_EQ(Focused()->Name(), s.Expected) << "after key " << s.Key;
    }
}

// Among three siblings: Down moves forward as Right does, Up back as Left does; Ctrl+Tab and
// Ctrl+Shift+Tab leave the focus where it is.
TEST_F(KeyboardTest, ArrowsMoveAmongSiblingsAndCtrlTabDoesNotMove)
{
    // With only two siblings, forward and back from either one land on the same control. A third
    // makes the direction visible.
    Windowed("G3", Group, 60);
    G1->SetFocus();
    struct TStep {
        int Key;
        TShiftState Shift;
        const char* Expected;
    };
    const TStep steps[] = {
        {VK_DOWN, {}, "G2"}, {VK_DOWN, {}, "G3"}, {VK_UP, {}, "G2"}, {VK_RIGHT, {}, "G3"}, {VK_LEFT, {}, "G2"},
        {VK_LEFT, {}, "G1"}, {VK_UP, {}, "G3"}, // wraps around
        {VK_TAB, {ssCtrl}, "G3"}, {VK_TAB, {ssCtrl, ssShift}, "G3"},
    };
    for (const TStep& s : steps) {
        Backend->PressKey(s.Key, s.Shift);
        ASSERT_NE(Focused(), nullptr);
        EXPECT_EQ(Focused()->Name(), s.Expected) << "after key " << s.Key << (s.Shift.Contains(ssCtrl) ? " with Ctrl" : "");
    }
}

TEST_F(KeyboardTest, TabSkipsDisabledInvisibleAndNonTabStopControls)
{
    // Each line takes one candidate out for a different reason, and SetUp has already excluded
    // Group. E1 is the only stop left, so Tab comes back to it.
    G1->SetEnabled(false);
    G2->SetVisible(false);
    E2->SetTabStop(false);
    E1->SetFocus();
    Backend->PressKey(VK_TAB);
    EXPECT_EQ(Focused(), E1);
}

TEST_F(KeyboardTest, DialogKeysAreBroadcastUntilOneIsTaken)
{
    E1->SetFocus();
    Log.clear();
    // A nonzero result makes G2 the control that takes the key. W and E2 come later in the tree
    // and must not appear in the log.
    G2->DialogResult = 1;
    Backend->PressKey(VK_RETURN);
    TLog keys;
    // Keeps the broadcast entries only, so other entries that the key press may log do not matter.
    // The 13 in them is VK_RETURN.
    for (auto& e : Log)
        if (e.find("dialogkey") != std::string::npos)
            keys.push_back(e);
    // The broadcast goes through children in order, into the group, and stops at G2.
    EXPECT_EQ(Joined(keys), "E1.dialogkey:13 Group.dialogkey:13 G1.dialogkey:13 G2.dialogkey:13");
}

TEST_F(KeyboardTest, AltCharacterReachesWindowlessControls)
{
    E1->SetFocus();
    Log.clear();
    W->DialogResult = 1;
    Backend->TypeAltChar('x');
    // The whole log is compared, so the character must cause no other entry. E2 is missing because
    // W took the character first.
    EXPECT_EQ(Joined(Log), "E1.dialogchar:x Group.dialogchar:x G1.dialogchar:x G2.dialogchar:x W.dialogchar:x");
}

TEST_F(KeyboardTest, PlainCharactersBecomeDialogCharsUnlessTheControlWantsThem)
{
    struct TWantsChars : TLoggingWindowed {
        using TLoggingWindowed::TLoggingWindowed;
        // Claims characters for this control while it has the focus, which is what keeps them from
        // being broadcast.
        int DialogCode() const override { return DLGC_WANTCHARS; }
        void KeyPress(char& c) override { Typed += c; }
        std::string Typed;
    };
    auto* edit = new TWantsChars(Window, &Log, "Edit");
    edit->SetParent(Window);
    edit->SetBounds(0, 260, 10, 10);
    E1->SetFocus();
    Log.clear();
    Backend->TypeChar('q');
    // E1 makes no such claim, so the plain character travels as far as the windowless W.
    EXPECT_NE(Joined(Log).find("W.dialogchar:q"), std::string::npos);
    edit->SetFocus();
    Log.clear();
    Backend->TypeChar('q');
    EXPECT_EQ(Joined(Log).find("dialogchar"), std::string::npos);
    EXPECT_EQ(edit->Typed, "q");
}

TEST_F(KeyboardTest, FocusChangeIsBroadcastToEveryControl)
{
    int exits = 0, enters = 0;
    E1->OnExit = [&](TObject*) { ++exits; };
    G1->OnEnter = [&](TObject*) { ++enters; };
    E1->SetFocus();
    // Drops the entries written when E1 took the focus, so that what remains belongs to the move
    // from E1 to G1 alone.
    Log.clear();
    G1->SetFocus();
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(Joined(Log), "E1.focuschanged Group.focuschanged G1.focuschanged G2.focuschanged W.focuschanged E2.focuschanged");
    EXPECT_TRUE(G1->Focused());
    EXPECT_FALSE(E1->Focused());
}

TEST_F(KeyboardTest, FreeingTheFocusedControlClearsTheFocus)
{
    G1->SetFocus();
    // The focus lies in a child of the freed control, not in the control itself, and must be
    // cleared all the same. The next Tab then starts from nothing, as in a new window.
    delete Group;
    EXPECT_EQ(Focused(), nullptr);
    Backend->PressKey(VK_TAB);
    EXPECT_EQ(Focused(), E1);
}

TEST_F(KeyboardTest, FocusingAHiddenControlRaises)
{
    G2->SetVisible(false);
    EXPECT_THROW(G2->SetFocus(), EInvalidOperation);
}

TEST(Accelerators, IsAccelMatchesTheCharacterAfterASingleAmpersand)
{
    struct TCase {
        int Key;
        const char* Caption;
        bool Expected;
    };
    // A doubled ampersand is a literal one and marks nothing, so "A&&B&V" has its mark at V. The
    // bytes above 0x7F are Windows-1252: 0xE4 and 0xC4 are one letter in two cases, and so are
    // 0xFF and 0x9F, although these lie 0x60 apart. 0xF7 and 0xD7 lie 0x20 apart like many letter
    // pairs but are the division and multiplication signs, so they must not match.
    const TCase cases[] = {
        {'S', "&Save", true}, {'s', "&Save", true}, {'A', "S&ave", true}, {'S', "Save", false},
        {'S', "&&Save", false}, {'&', "&&Save", false}, {'V', "A&&B&V", true}, {'X', "Trailing&", false},
        {0xE4, "&\xC4rger", true}, {0xC4, "&\xE4rger", true}, {0xF7, "&\xD7", false}, {0xFF, "&\x9F", true},
        {'A', "&a&b", true}, {'B', "&a&b", false}, // the first of two marks
    };
    for (const TCase& c : cases)
        EXPECT_EQ(IsAccel(c.Key, c.Caption), c.Expected) << c.Caption << " / " << char(c.Key);
}

// The accelerator is a whole character in every code page; a key is a byte of a single-byte code
// page, or under UTF-8 a code point; case is ignored in Cyrillic and Greek as in Latin.
TEST(Accelerators, AWholeCharacterOfEveryCodePageMatchesInEitherCase)
{
    struct TCase {
        int CodePage;
        int Key;
        const char* Caption;
        bool Expected;
    };
    // Literals such as "&\xDC" "ber" are split because a hex escape takes in every hex digit that
    // follows, and b and e are hex digits. Under UTF-8 the bytes D0 A4 are the capital U+0424,
    // which keys 0x424 and 0x444 both match, while 0x430 is the second letter of the caption and
    // does not.
    const TCase cases[] = {
        {1252, 0xFC, "&\xDC" "ber", true},
        {1252, 0x9A, "&\x8A" "koda", true}, // s and S with caron
        {1251, 0xF4, "&\xD4\xE0\xE9\xEB", true}, // Cyrillic ef
        {1251, 0xD4, "&\xF4\xE0\xE9\xEB", true},
        {1251, 0xE0, "&\xD4\xE0\xE9\xEB", false},
        {1253, 0xF9, "&\xD9\xEC\xDD\xE3\xE1", true}, // omega
        {cpUtf8, 0x444, "&\xD0\xA4\xD0\xB0\xD0\xB9\xD0\xBB", true},
        {cpUtf8, 0x424, "&\xD0\xA4\xD0\xB0\xD0\xB9\xD0\xBB", true},
        {cpUtf8, 0x430, "&\xD0\xA4\xD0\xB0\xD0\xB9\xD0\xBB", false},
        {cpUtf8, 0x3C9, "&\xCE\xA9\xCE\xBC", true},
        {cpUtf8, 0x4E2D, "&\xE4\xB8\xAD\xE6\x96\x87", true}, // a character of three bytes
        {cpUtf8, 0xE4, "&\xE4\xB8\xAD\xE6\x96\x87", false},  // not its first byte
        {cpUtf8, 'z', "\xE4\xB8\xAD\xE6\x96\x87(&Z)", true},
        {cpUtf8, 0xFC, "&\xC3\x9C" "ber", true},
    };
    for (const TCase& c : cases) {
        // IsAccel takes no code page argument, so the one in force has to be set before the call.
        // The object lives for one pass of the loop.
        TScopedCodePage scope(c.CodePage);
        EXPECT_EQ(IsAccel(c.Key, c.Caption), c.Expected) << c.CodePage << ": " << c.Caption << " / " << std::hex << c.Key;
    }
}

}
