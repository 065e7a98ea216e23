// A form's menu bar read from a description: the keys and the pointer along the bar and its
// menus, shortcuts from anywhere in the form, hints, and a picture of a menu open on the bar.
#include "FormsFixture.h"

#include "platform/core/CodePage.h"
#include "platform/forms/MenuBar.h"
#include "platform/stdctrls/Memo.h"
#include "platform/streaming/PlatformRegistration.h"
#include "platform/streaming/Reader.h"
#include "platform/streaming/Writer.h"
#include "platform/stdctrls/StdCtrlsRegistration.h"
#include "tests/support/Golden.h"

namespace {

// Works a form's menu bar with simulated keys and pointer, then checks which items were chosen,
// what stays open or highlighted, and that the memo got no stray key. SetUp reads this description
// into a form, has the menu items log their names in Clicked and gives the memo the focus. An open
// menu runs its own loop inside the call that opened it, so tests list their steps as closures and
// Drive feeds them in from that loop's idle turns. Rows of a table share one form, so each has to
// leave the bar as the next one needs it.
const char* const EditorForm = R"(object Editor: TForm
  Left = 40
  Top = 30
  Caption = 'Editor'
  ClientHeight = 140
  ClientWidth = 320
  Menu = MainMenu1
  object Memo1: TMemo
    Left = 0
    Top = 0
    Width = 320
    Height = 140
    Align = alClient
  end
  object MainMenu1: TMainMenu
    object File1: TMenuItem
      Caption = '&File'
      object Open1: TMenuItem
        Caption = '&Open...'
        Hint = 'Open|Opens a file'
        ShortCut = 16463
      end
      object Save1: TMenuItem
        Caption = '&Save'
        Default = True
        ShortCut = 16467
      end
      object Print1: TMenuItem
        Caption = '&Print'
        Enabled = False
        ShortCut = 16464
      end
      object N1: TMenuItem
        Caption = '-'
      end
      object Exit1: TMenuItem
        Caption = 'E&xit'
      end
    end
    object Edit1: TMenuItem
      Caption = '&Edit'
      object Wrap1: TMenuItem
        Caption = '&Word wrap'
        Checked = True
        ShortCut = 16471
      end
      object SelectAll1: TMenuItem
        Caption = 'Select &all'
        ShortCut = 16449
      end
    end
    object Help1: TMenuItem
      Caption = '&Help'
      Enabled = False
    end
    object About1: TMenuItem
      Caption = '&About'
    end
  end
end
)";

}

class MenuBarTest : public FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        // Both registrations come before ReadComponent, which has to make the memo and the menu
        // items from their class names.
        RegisterPlatformClasses();
        RegisterStdControls();
        Form = NewForm("Editor");
        ReadComponent(Form, EditorForm);
        // The form owns the items of the submenus too, so one flat loop reaches them. File1 and
        // Edit1 also get the handler, yet no test expects their names: opening a menu is not a
        // click.
        for (int i = 0; i < Form->ComponentCount(); ++i)
            if (auto* item = dynamic_cast<TMenuItem*>(Form->Components(i)))
                item->OnClick = [this](TObject* sender) {
                    EXPECT_EQ(TPopupMenuWindow::Current(), nullptr) << "OnClick runs once every menu has closed";
                    Clicked.push_back(static_cast<TMenuItem*>(sender)->Name());
                };
        Form->Show();
        Memo = static_cast<TMemo*>(Form->FindComponent("Memo1"));
        Memo->SetFocus();
        Bar = Form->MenuBar();
        // A fatal failure in SetUp keeps the test body from running, so the tests use Bar without
        // checking it.
        ASSERT_NE(Bar, nullptr);
    }

    // Runs the actions in turn: each one that opens a menu leaves the next ones to the idle
    // turns of that menu's loop.
    void Drive(const std::vector<std::function<void()>>& actions)
    {
        // Shared by the loop below and the idle handler; whichever is running takes the next
        // action. It moves on before the action is called, so an action that opens a menu is not
        // run a second time from inside that menu's loop.
        std::size_t next = 0;
        App->OnIdle = [&](TObject*, bool& done) {
            // Asks for another idle turn, since no real input would come to wake the menu's loop.
            done = false;
            if (next < actions.size()) {
                actions[next++]();
                return;
            }
            // Reached when the actions have run out but a menu's loop still turns. Terminating
            // ends that loop, so the test fails instead of hanging.
            ADD_FAILURE() << "a menu is still open after the last action";
            App->Terminate();
        };
        // For {AltChar('f'), Key(VK_ESCAPE)} this loop makes just the first call. It returns once
        // the menu has closed, by which time the idle handler has pressed Escape and next is 2.
        while (next < actions.size())
            actions[next++]();
        // The handler refers to next and actions, which end with this call.
        App->OnIdle = nullptr;
    }
    // Presses nothing yet: it returns a step for Drive. Being static, it finds the backend when
    // the step runs instead of through the fixture.
    static std::function<void()> Key(int key, TShiftState shift = {})
    {
        return [key, shift] { static_cast<THeadlessBackend*>(CurrentBackend())->PressKey(key, shift); };
    }
    static std::function<void()> AltChar(char c)
    {
        return [c] { static_cast<THeadlessBackend*>(CurrentBackend())->TypeAltChar(c); };
    }
    // The bar starts at the window's top-left corner, so its item rectangles need only the host's
    // screen origin added, not ClientToScreen, which starts below the bar.
    TPoint BarPoint(int index) const
    {
        TRect r = Bar->ItemRect(index);
        TPoint o = Form->Host()->ScreenOrigin();
        return {o.X + (r.Left + r.Right) / 2, o.Y + (r.Top + r.Bottom) / 2};
    }
    std::function<void()> ClickBar(int index)
    {
        // The point is worked out when the step runs, so it follows a bar that was laid out anew
        // after the step was made.
        return [this, index] {
            TPoint p = BarPoint(index);
            Backend->Click(p.X, p.Y);
        };
    }
    std::function<void()> HoverBar(int index)
    {
        return [this, index] {
            TPoint p = BarPoint(index);
            Backend->MoveMouse(p.X, p.Y);
        };
    }
    // Needs an open menu; ClickItem checks for one first. The index counts disabled items as well:
    // 2 is Print1.
    static TPoint MenuItemPoint(int index)
    {
        TPopupMenuWindow* m = TPopupMenuWindow::Current();
        TRect r = m->ItemRect(index);
        return m->ClientToScreen({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
    }
    std::function<void()> ClickItem(int index)
    {
        return [this, index] {
            // Inside a closure this ends just the step; the steps after it still run.
            ASSERT_NE(TPopupMenuWindow::Current(), nullptr);
            TPoint p = MenuItemPoint(index);
            Backend->Click(p.X, p.Y);
        };
    }
    // The first item of the open menu, by its caption.
    static std::function<void()> ExpectOpen(const std::string& firstCaption)
    {
        return [firstCaption] {
            TPopupMenuWindow* m = TPopupMenuWindow::Current();
            ASSERT_NE(m, nullptr);
            EXPECT_EQ(m->ShownItems().front()->Caption(), firstCaption);
        };
    }

    // Joins the memo's lines with line breaks. Empty lines at the start leave no trace, because
    // the break is added only once there is some text.
    std::string MemoText() const
    {
        std::string text;
        for (const std::string& line : Memo->Lines()->ToVector())
            text += (text.empty() ? "" : "\n") + line;
        return text;
    }

    TForm* Form = nullptr;
    TMemo* Memo = nullptr;
    TMenuBar* Bar = nullptr;
    std::vector<std::string> Clicked;
};

TEST_F(MenuBarTest, TheBarLiesAboveTheClientAreaOfTheStoredSize)
{
    EXPECT_EQ(Form->ClientWidth(), 320);
    EXPECT_EQ(Form->ClientHeight(), 140);
    // The description stores the client size, so the window has to grow by the bar's height
    // instead of the client area giving way.
    EXPECT_EQ(Form->Height(), 140 + Bar->Height());
    EXPECT_GT(Bar->Height(), 10);
    EXPECT_EQ(Form->ClientToScreen({0, 0}).Y, Form->Host()->ScreenOrigin().Y + Bar->Height());
    // Client coordinates begin under the bar, so the memo still starts at 0, 0.
    EXPECT_EQ(Memo->BoundsRect(), (TRect{0, 0, 320, 140}));
    ASSERT_EQ(Bar->ShownItems().size(), 4u);
    EXPECT_EQ(Bar->ItemRect(0).Left, 0);
    EXPECT_EQ(Bar->ItemRect(1).Left, Bar->ItemRect(0).Right);
    // A click on the memo reaches the memo, one on the bar does not.
    ClickAt(Memo, 10, 5);
    EXPECT_TRUE(Memo->Focused());
}

TEST_F(MenuBarTest, KeysMoveAlongTheBarAndItsMenusAndChoose)
{
    struct TCase {
        const char* Name;
        std::vector<std::function<void()>> Actions;
        std::vector<std::string> Chosen;
    };
    // Traced for the row that wraps: Left from File goes to About, which has no menu to open; Left
    // again passes the disabled Help and lands on Edit; Down opens it on Word wrap, and another
    // Down reaches Select all. In the File menu, two Downs from Open go to Save and then, past the
    // disabled Print and the separator, to Exit.
    const TCase cases[] = {
        {"Alt enters, Down opens on the first item", {Key(VK_MENU), Key(VK_DOWN), ExpectOpen("&Open..."), Key(VK_DOWN), Key(VK_RETURN)}, {"Save1"}},
        {"F10 enters, Right moves, Enter opens", {Key(VK_F10), Key(VK_RIGHT), Key(VK_RETURN), ExpectOpen("&Word wrap"), Key(VK_RETURN)}, {"Wrap1"}},
        {"Alt+letter opens, a letter chooses", {AltChar('f'), ExpectOpen("&Open..."), Key('X')}, {"Exit1"}},
        {"a letter on the bar opens its menu", {Key(VK_MENU), Key('E'), ExpectOpen("&Word wrap"), Key('A')}, {"SelectAll1"}},
        {"Right in a menu opens the next one", {AltChar('f'), Key(VK_RIGHT), ExpectOpen("&Word wrap"), Key(VK_RETURN)}, {"Wrap1"}},
        {"Left wraps round onto an item without a menu, then past the disabled one",
            {AltChar('f'), Key(VK_LEFT), Key(VK_LEFT), Key(VK_DOWN), ExpectOpen("&Word wrap"), Key(VK_DOWN), Key(VK_RETURN)}, {"SelectAll1"}},
        {"the disabled item is passed over by the arrows", {AltChar('f'), Key(VK_DOWN), Key(VK_DOWN), Key(VK_RETURN)}, {"Exit1"}},
        {"a top item without a menu is chosen at once", {Key(VK_MENU), Key(VK_LEFT), Key(VK_RETURN)}, {"About1"}},
        {"Escape backs out to the bar, then off it", {AltChar('f'), Key(VK_ESCAPE), Key(VK_ESCAPE)}, {}},
        {"Alt leaves the open menu", {AltChar('e'), Key(VK_MENU)}, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Clicked.clear();
        Drive(c.Actions);
        EXPECT_EQ(TPopupMenuWindow::Current(), nullptr);
        EXPECT_EQ(Clicked, c.Chosen);
        // An active bar or an open item left behind would take the keys of the next row.
        EXPECT_FALSE(Bar->Active());
        EXPECT_EQ(Bar->OpenBarItem(), -1);
        EXPECT_EQ(MemoText(), "") << "no key reached the memo";
        EXPECT_TRUE(Memo->Focused()) << "the focus stays with the control";
    }
}

TEST_F(MenuBarTest, TheBarLetsGoOfTheKeysAgain)
{
    // Escape after Escape, and Alt twice, leave the bar: the next letters are the memo's.
    Drive({AltChar('f'), Key(VK_ESCAPE)});
    // The first Escape closed just the menu; the bar still holds the keys, with File highlighted.
    EXPECT_TRUE(Bar->Active());
    EXPECT_EQ(Bar->Highlight(), 0);
    Backend->PressKey(VK_ESCAPE);
    EXPECT_FALSE(Bar->Active());
    Backend->PressKey(VK_MENU);
    EXPECT_TRUE(Bar->Active());
    Backend->PressKey(VK_MENU);
    EXPECT_FALSE(Bar->Active());
    Backend->PressKey('Q');
    EXPECT_EQ(MemoText(), "q");
    // Alt held for a shortcut of another key does not enter the bar.
    Backend->KeyDown(VK_MENU);
    Backend->PressKey(VK_F1 + 3, {ssAlt});
    // The same press and release of Alt entered the bar above; another key in between makes the
    // release count for nothing.
    Backend->KeyUp(VK_MENU);
    EXPECT_FALSE(Bar->Active());
    EXPECT_TRUE(Clicked.empty());
}

TEST_F(MenuBarTest, ThePointerOpensMenusAndMovesBetweenThem)
{
    struct TCase {
        const char* Name;
        std::vector<std::function<void()>> Actions;
        std::vector<std::string> Chosen;
    };
    // Bar items 0 to 3 are File, Edit, Help and About. In the row with the disabled menu item, the
    // click on Print1 must leave the menu open, or the ClickItem(0) after it would find none.
    const TCase cases[] = {
        {"a click opens, a click on an item chooses", {ClickBar(0), ExpectOpen("&Open..."), ClickItem(1)}, {"Save1"}},
        {"hovering onto the next item opens its menu", {ClickBar(0), HoverBar(1), ExpectOpen("&Word wrap"), ClickItem(1)}, {"SelectAll1"}},
        {"a second click on the item closes it", {ClickBar(1), ClickBar(1)}, {}},
        {"a click on the disabled item does nothing", {ClickBar(2)}, {}},
        {"a click on a disabled menu item keeps the menu", {ClickBar(0), ClickItem(2), ClickItem(0)}, {"Open1"}},
        {"a click on a top item without a menu chooses it", {ClickBar(3)}, {"About1"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Clicked.clear();
        Drive(c.Actions);
        EXPECT_EQ(TPopupMenuWindow::Current(), nullptr);
        EXPECT_EQ(Clicked, c.Chosen);
        EXPECT_FALSE(Bar->Active());
    }
}

TEST_F(MenuBarTest, WhileTheBarHoldsTheKeysThePointerMovesTheHighlight)
{
    const TPoint client = Form->ClientToScreen({100, 60});
    auto intoClient = [&] { Backend->MoveMouse(client.X, client.Y); };
    // Makes a step that checks the bar between two inputs, while the values in the table are
    // checked after the last one.
    auto expectHighlight = [this](int index) {
        return [this, index] {
            EXPECT_TRUE(Bar->Active());
            EXPECT_EQ(Bar->Highlight(), index);
        };
    };
    struct TCase {
        const char* Name;
        std::vector<std::function<void()>> Actions;
        std::vector<std::string> Chosen;
        // Whether the bar still holds the keys after the last step; where it does not, the
        // highlight is -1.
        bool StillActive;
        int Highlight;
    };
    // The pointer and the arrows move one shared highlight: after hovering over Edit, Right goes
    // past the disabled Help to About, item 3, and Enter chooses that.
    const TCase cases[] = {
        {"Alt, over Edit: Edit is highlighted", {Key(VK_MENU), HoverBar(1), expectHighlight(1)}, {}, true, 1},
        {"F10, over About, then off the bar: the highlight stays", {Key(VK_F10), HoverBar(3), intoClient}, {}, true, 3},
        {"over the disabled item the highlight stays", {Key(VK_MENU), HoverBar(1), HoverBar(2)}, {}, true, 1},
        {"Enter opens the item the pointer moved to", {Key(VK_MENU), HoverBar(1), Key(VK_RETURN), ExpectOpen("&Word wrap"), Key(VK_DOWN), Key(VK_RETURN)}, {"SelectAll1"}, false, -1},
        {"the arrows go on from there", {Key(VK_MENU), HoverBar(1), Key(VK_RIGHT), expectHighlight(3), Key(VK_RETURN)}, {"About1"}, false, -1},
        {"a click on the highlighted item opens it", {Key(VK_F10), HoverBar(1), ClickBar(1), ExpectOpen("&Word wrap"), ClickItem(0)}, {"Wrap1"}, false, -1},
        {"a click on a top item without a menu chooses it", {Key(VK_MENU), HoverBar(3), ClickBar(3)}, {"About1"}, false, -1},
        {"Escape after a menu opened from the pointer keeps the bar there", {Key(VK_MENU), HoverBar(1), Key(VK_DOWN), Key(VK_ESCAPE)}, {}, true, 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Clicked.clear();
        Drive(c.Actions);
        EXPECT_EQ(TPopupMenuWindow::Current(), nullptr);
        EXPECT_EQ(Clicked, c.Chosen);
        EXPECT_EQ(Bar->Active(), c.StillActive);
        EXPECT_EQ(Bar->Highlight(), c.Highlight);
        EXPECT_EQ(MemoText(), "") << "no key reached the memo";
        // Some rows end with the bar still active, and this Escape takes it off. The pointer then
        // goes back into the client area, so that the next row's hover enters the bar afresh.
        Backend->PressKey(VK_ESCAPE);
        intoClient();
        EXPECT_FALSE(Bar->Active());
    }
}

TEST_F(MenuBarTest, ShortcutsFireBeforeTheFocusedControlUnlessDisabled)
{
    struct TCase {
        const char* Name;
        int Key;
        TShiftState Shift;
        std::vector<std::string> Chosen;
        std::string MemoText; // after "ab" was typed and the key pressed
    };
    // The description stores a shortcut as 16384 for Ctrl plus the key's code: Save1 has 16467 =
    // 16384 + 83, and 83 is 'S'. Ctrl+P belongs to the disabled Print1 and must not type anything
    // into the memo either.
    const TCase cases[] = {
        {"Ctrl+S", 'S', {ssCtrl}, {"Save1"}, "ab"},
        {"Ctrl+A goes to the menu, not the memo's select-all", 'A', {ssCtrl}, {"SelectAll1"}, "ab"},
        {"a disabled item's shortcut does nothing", 'P', {ssCtrl}, {}, "ab"},
        {"Shift+S is no shortcut here", 'S', {ssShift}, {}, "abS"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Clicked.clear();
        Memo->Lines()->Clear();
        Backend->TypeChar('a');
        Backend->TypeChar('b');
        Backend->PressKey(c.Key, c.Shift);
        EXPECT_EQ(Clicked, c.Chosen);
        EXPECT_EQ(MemoText(), c.MemoText);
        // A Ctrl+A that reached the memo would leave "ab" selected.
        EXPECT_EQ(Memo->SelLength(), 0);
    }
    // Hidden, then disabled menus take their items' shortcuts with them.
    static_cast<TMenuItem*>(Form->FindComponent("Edit1"))->SetVisible(false);
    Clicked.clear();
    // Ctrl+W is Wrap1's, and Wrap1 itself is still visible and enabled; hiding its parent Edit1 is
    // enough to silence it.
    Backend->PressKey('W', {ssCtrl});
    EXPECT_TRUE(Clicked.empty());
}

TEST_F(MenuBarTest, AHighlightedItemsHintReachesOnHint)
{
    std::vector<std::string> hints;
    App->OnHint = [&](TObject*) { hints.push_back(App->Hint()); };
    // The next item has none; closing the menu takes the hint away.
    Drive({AltChar('f'), Key(VK_DOWN), Key(VK_ESCAPE), Key(VK_ESCAPE)});
    // Opening the menu highlights Open1 at once, which gives the long part of its hint. In the
    // first run Down had already emptied the hint, so closing added no entry; here the closing
    // itself empties it. That makes two entries for each run.
    Drive({AltChar('f'), Key(VK_ESCAPE), Key(VK_ESCAPE)});
    EXPECT_EQ(hints, (std::vector<std::string>{"Opens a file", "", "Opens a file", ""}));
}

TEST_F(MenuBarTest, AMenuOpenOnTheBarLooksClassic)
{
    // The picture has to be taken by a step, since the menu is open only while Drive's actions run
    // from its loop.
    Drive({AltChar('f'), Key(VK_DOWN), [&] {
        TPopupMenuWindow* m = TPopupMenuWindow::Current();
        ASSERT_NE(m, nullptr);
        TPoint o = Form->Host()->ScreenOrigin();
        TRect r = Form->BoundsRect();
        // The menu may reach below the form, so the picture is as tall as the lower of the two
        // ends, with four more rows under the menu.
        int w = r.Width(), h = std::max(r.Height(), m->BoundsRect().Bottom - o.Y + 4);
        TBitmap shot(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                shot.Surface().At(x, y) = Backend->ScreenPixel(o.X + x, o.Y + y);
        EXPECT_TRUE(Golden::MatchesGolden("menu_bar_open", shot));
    },
        Key(VK_ESCAPE), Key(VK_ESCAPE)});
}

// A description's client size holds with a bar of any number of rows, also when the rows are
// taller than the stored window (a narrow form: its bar's height came to be more than Height
// less ClientHeight while it was read); written and read again, it stays the same.
TEST_F(MenuBarTest, AReadFormKeepsItsClientSizeUnderABarOfManyRows)
{
    // The narrow rows make the bar taller than the client area, down to a client height of 2 under
    // four rows of items.
    struct {
        int ClientWidth, ClientHeight;
        int Rows;
    } cases[] = {{320, 140, 1}, {120, 20, 2}, {30, 20, 4}, {30, 2, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.ClientWidth) + " x " + std::to_string(c.ClientHeight));
        std::string text = EditorForm;
        // Each text is replaced where it first occurs and has to be there: if find came back
        // empty-handed, replace would throw. Whoever edits these three places in EditorForm
        // changes them here too.
        for (auto [from, to] : {std::pair<std::string, std::string>{"ClientHeight = 140", "ClientHeight = " + std::to_string(c.ClientHeight)},
                 {"ClientWidth = 320", "ClientWidth = " + std::to_string(c.ClientWidth)}, {"object Editor:", "object Narrow:"}})
            text.replace(text.find(from), from.size(), to);
        std::string written;
        // The first pass reads the edited description and the second reads what the first one
        // wrote. A height that crept up by the bar on each reading would show in the second.
        for (int pass = 0; pass < 2; ++pass) {
            TForm* form = NewForm("Narrow");
            ReadComponent(form, text);
            EXPECT_EQ(form->ClientWidth(), c.ClientWidth);
            EXPECT_EQ(form->ClientHeight(), c.ClientHeight);
            EXPECT_EQ(form->MenuBar()->Height(), c.Rows * TMenuBar::RowHeight());
            EXPECT_EQ(form->Height(), c.ClientHeight + c.Rows * TMenuBar::RowHeight());
            if (pass == 1) {
                EXPECT_EQ(WriteComponent(form), written) << "read again, it writes the same";
            }
            written = WriteComponent(form);
            text = written;
            // The next pass makes another form named Narrow, so this one goes first.
            delete form;
        }
    }
}

// Narrowed, the bar puts what does not fit on further rows; the window keeps its height, so the
// client area below is lower by those rows and the memo aligned to it follows.
TEST_F(MenuBarTest, ANarrowFormWrapsTheBarAndItsClientAreaShrinks)
{
    const int row = TMenuBar::RowHeight();
    const int height = Form->Height();
    std::vector<int> widths;
    // The item widths depend on the font, so they are measured here, while the four items still
    // share one row, and the form widths below are built from them.
    for (int i = 0; i < 4; ++i)
        widths.push_back(Bar->ItemRect(i).Width());
    const int all = widths[0] + widths[1] + widths[2] + widths[3];
    // At the sum of the widths everything fits. One pixel less sends About to the start of a
    // second row. At 10 pixels no item fits, but each still gets its row and none is dropped.
    struct {
        const char* Name;
        int Width;
        int Rows;
        int AboutLeft; // where the last item starts
    } cases[] = {
        {"every item fits", all, 1, all - widths[3]},
        {"a pixel less: the last item goes on", all - 1, 2, 0},
        {"room for the first only: a row each", widths[0], 4, 0},
        {"narrower than any item: still a row each", 10, 4, 0},
        {"wide again: one row", 320, 1, all - widths[3]},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Form->SetWidth(c.Width);
        Backend->Idle();
        EXPECT_EQ(Bar->Height(), c.Rows * row);
        EXPECT_EQ(Form->Height(), height) << "the window keeps its size";
        // The window is one row taller than the stored 140, so with four rows the client area
        // comes to 140 - 3 * row.
        EXPECT_EQ(Form->ClientHeight(), height - c.Rows * row);
        EXPECT_EQ(Memo->Height(), Form->ClientHeight());
        EXPECT_EQ(Form->ClientToScreen({0, 0}).Y, Form->Host()->ScreenOrigin().Y + c.Rows * row);
        EXPECT_EQ(Bar->ItemRect(3).Left, c.AboutLeft);
        // About is the last item, so it lies on the last row in each case, also when that is the
        // first.
        EXPECT_EQ(Bar->ItemRect(3).Top, (c.Rows - 1) * row);
    }
    // An item on a later row opens its menu under it.
    Form->SetWidth(widths[0]);
    Drive({ClickBar(1), [&] {
        ASSERT_NE(TPopupMenuWindow::Current(), nullptr);
        // At this width each item has its own row. Edit is on the second, which ends at 2 * row,
        // and its menu starts there.
        EXPECT_EQ(TPopupMenuWindow::Current()->Top(), Form->Host()->ScreenOrigin().Y + 2 * row);
    }, ExpectOpen("&Word wrap"), Key(VK_ESCAPE), Key(VK_ESCAPE)});
    // A caption grown in code takes the bar onto a second row at once.
    Form->SetWidth(320);
    auto* about = static_cast<TMenuItem*>(Form->FindComponent("About1"));
    about->SetCaption("&About this editor and the people who made it");
    Backend->Idle();
    EXPECT_EQ(Bar->Height(), 2 * row);
    EXPECT_EQ(Memo->Height(), height - 2 * row);
}

// The item under the pointer looks raised (white above and left, shadow below and right) while
// no menu is open; a disabled item does not.
TEST_F(MenuBarTest, TheItemUnderThePointerLooksRaised)
{
    // Idle lets the bar paint before its pixels are read from the host's surface. One pixel of the
    // top edge and one of the right edge are enough; the offsets of 2 keep clear of the corners,
    // where the two colours meet.
    auto raisedAt = [&](int index) {
        Backend->Idle();
        TRect r = Bar->ItemRect(index);
        const TSurface& s = Form->Host()->Surface();
        return PixelToColor(s.At(r.Left + 2, r.Top)) == ColorToRGB(clBtnHighlight)
            && PixelToColor(s.At(r.Right - 1, r.Top + 2)) == ColorToRGB(clBtnShadow);
    };
    // Lists the raised items instead of asking about one, so an old item that stayed raised after
    // the pointer moved on would show up as well.
    auto raised = [&] {
        std::vector<int> shown;
        for (int i = 0; i < 4; ++i)
            if (raisedAt(i))
                shown.push_back(i);
        return shown;
    };
    const TPoint client = Form->ClientToScreen({100, 60});
    // The rows follow one pointer on its way, each starting where the one before left it, so their
    // order matters.
    struct {
        const char* Name;
        std::function<void()> Act;
        std::vector<int> Raised;
    } cases[] = {
        {"over the first item", [&] { HoverBar(0)(); }, {0}},
        {"on to the last", [&] { HoverBar(3)(); }, {3}},
        {"over the disabled item", [&] { HoverBar(2)(); }, {}},
        {"down into the client area", [&] { Backend->MoveMouse(client.X, client.Y); }, {}},
        {"back, then out of the window", [&] {
             HoverBar(1)();
             EXPECT_EQ(raised(), std::vector<int>{1});
             Backend->LeaveWindow();
         }, {}},
        {"while its menu is open it looks pressed instead", [&] {
             // After the menu has closed the pointer still rests on File, but nothing is raised
             // until it moves again, as the next row does.
             Drive({ClickBar(0), [&] { EXPECT_EQ(raised(), std::vector<int>{}); }, Key(VK_ESCAPE), Key(VK_ESCAPE)});
         }, {}},
        {"after the menu closed, a move tracks again", [&] { HoverBar(1)(); }, {1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Act();
        EXPECT_EQ(raised(), c.Raised);
    }
}

TEST_F(MenuBarTest, AWrappedBarWithAnItemHotLooksClassic)
{
    // Wide enough for File and Edit with four pixels over, so Help starts a second row. The widths
    // are read before the form gets narrower.
    Form->SetWidth(Bar->ItemRect(0).Width() + Bar->ItemRect(1).Width() + 4);
    HoverBar(1)();
    Backend->Idle();
    TPoint o = Form->Host()->ScreenOrigin();
    // Takes in the whole bar, however many rows it has, and 20 rows of the client area under it.
    TBitmap shot(Form->Width(), Bar->Height() + 20);
    for (int y = 0; y < shot.Height(); ++y)
        for (int x = 0; x < shot.Width(); ++x)
            shot.Surface().At(x, y) = Backend->ScreenPixel(o.X + x, o.Y + y);
    EXPECT_TRUE(Golden::MatchesGolden("menu_bar_wrapped_hot", shot));
}

// Alt with a letter of the code page opens its menu, and a letter of the code page chooses in
// the open menu or on the bar, in either case.
TEST_F(MenuBarTest, LettersOfTheCodePageOpenAndChooseInEitherCase)
{
    struct TCase {
        int CodePage;
        // Captions of File1, Exit1, Edit1 and SelectAll1, and what is typed, in UTF-8.
        const char* Captions[4];
        const char* AltTyped;
        const char* ExitTyped;
        const char* BarTyped;
        const char* SelectTyped;
    };
    // The letter after '&' is the one to type. In the first row three of the four are typed in the
    // other case: the caption has \xC3\x96, the key is \xC3\xB6. The literal before "ber" is split
    // because a hex escape runs on over any hex digits, and 'b' and 'e' would be taken into it.
    const TCase cases[] = {
        {1252, {"&\xC3\x96l", "&\xC3\x84nde", "&\xC3\x9C" "ber", "&\xC3\x89t\xC3\xA9"}, "\xC3\xB6", "\xC3\xA4", "\xC3\x9C", "\xC3\xA9"},
        {1251, {"&\xD0\xA4\xD0\xB0\xD0\xB9\xD0\xBB", "\xD0\x92&\xD1\x8B\xD1\x85\xD0\xBE\xD0\xB4", "&\xD0\x9F\xD1\x80\xD0\xB0\xD0\xB2\xD0\xBA\xD0\xB0", "\xD0\x92\xD1\x8B\xD0\xB4\xD0\xB5\xD0\xBB\xD0\xB8\xD1\x82\xD1\x8C &\xD0\xB2\xD1\x81\xD1\x91"},
            "\xD1\x84", "\xD0\xAB", "\xD0\xBF", "\xD0\x92"},
        {cpUtf8, {"&\xD0\xA4\xD0\xB0\xD0\xB9\xD0\xBB", "\xD0\x92&\xD1\x8B\xD1\x85\xD0\xBE\xD0\xB4", "&\xD0\x9F\xD1\x80\xD0\xB0\xD0\xB2\xD0\xBA\xD0\xB0", "\xD0\x92\xD1\x8B\xD0\xB4\xD0\xB5\xD0\xBB\xD0\xB8\xD1\x82\xD1\x8C &\xD0\xB2\xD1\x81\xD1\x91"},
            "\xD1\x84", "\xD0\xAB", "\xD0\xBF", "\xD0\x92"},
        {cpUtf8, {"&\xE6\x96\x87\xE4\xBB\xB6", "&\xE9\x80\x80\xE5\x87\xBA", "&\xE7\xBC\x96\xE8\xBE\x91", "&\xE5\x85\xA8\xE9\x80\x89"},
            "\xE6\x96\x87", "\xE9\x80\x80", "\xE7\xBC\x96", "\xE5\x85\xA8"},
    };
    // Makes a step that types a text, with Alt or without. It keeps its own copy and converts it
    // when the step runs, which is while the row's code page is in force.
    auto text = [](const char* utf8, bool alt) {
        return [s = std::string(utf8), alt] {
            auto* backend = static_cast<THeadlessBackend*>(CurrentBackend());
            alt ? backend->TypeAltText(Utf8ToCodePage(s)) : backend->TypeText(Utf8ToCodePage(s));
        };
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(CodePageTitle(c.CodePage) + ": " + c.Captions[0]);
        TScopedCodePage scope(c.CodePage);
        const char* names[] = {"File1", "Exit1", "Edit1", "SelectAll1"};
        // Open1 and Wrap1 are not renamed, so the steps below can still tell the two menus by
        // their first captions. The conversion needs the row's code page, set just above.
        for (int i = 0; i < 4; ++i)
            static_cast<TMenuItem*>(Form->FindComponent(names[i]))->SetCaption(Utf8ToCodePage(c.Captions[i]));
        Clicked.clear();
        // The two runs cover both ways in: here Alt with the letter opens File directly, while the
        // next one enters the bar with Alt alone and then types a plain letter for Edit.
        Drive({text(c.AltTyped, true), ExpectOpen("&Open..."), text(c.ExitTyped, false)});
        Drive({Key(VK_MENU), text(c.BarTyped, false), ExpectOpen("&Word wrap"), text(c.SelectTyped, false)});
        EXPECT_EQ(Clicked, (std::vector<std::string>{"Exit1", "SelectAll1"}));
        EXPECT_EQ(TPopupMenuWindow::Current(), nullptr);
        EXPECT_EQ(MemoText(), "") << "no letter reached the memo";
    }
}
