// Popup menus: where the window opens, choosing by mouse, keys and accelerators, what
// dismisses it, and that the chosen item's OnClick runs after it has closed.
#include "FormsFixture.h"

#include "platform/forms/PopupMenuWindow.h"

// Pops up a five-item menu over a form and works it by mouse and keyboard while it is open. With a
// presenter set, Popup returns only after the menu has closed, so PopupWith hands the test's
// actions to Script first and then checks that they ran and that no menu is left. Those actions
// must therefore end by closing the menu. Choices arrive through OnClick, which adds the caption
// to Clicked; an empty Clicked means that nothing was chosen.
class PopupMenuTest : public FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        Main = NewForm("Main", 400, 300);
        Main->SetBounds(0, 0, 400, 300);
        Main->Show();
        Menu = new TPopupMenu(Main);
        for (const char* caption : {"&Open", "-", "&Save", "Save &as", "E&xit"}) {
            auto* item = new TMenuItem(Main);
            item->SetCaption(caption);
            item->OnClick = [this, item](TObject* sender) {
                EXPECT_EQ(sender, item);
                EXPECT_EQ(TPopupMenuWindow::Current(), nullptr) << "OnClick runs once the menu has closed";
                // The caption is recorded with its ampersand, so expected values are written like
                // "E&xit".
                Clicked.push_back(item->Caption());
            };
            Menu->Items()->Add(item);
        }
        Item(2)->SetEnabled(false); // &Save
        // A check mark does not keep an item from being chosen, as several tests choose this one.
        Item(4)->SetChecked(true);  // E&xit
    }
    TMenuItem* Item(int i) const { return Menu->Items()->Items(i); }
    static TPopupMenuWindow* Open() { return TPopupMenuWindow::Current(); }
    // The middle of a shown item on the screen.
    TPoint ItemPoint(int i) const
    {
        // Needs an open menu, since Current is null otherwise; call it from inside PopupWith.
        TRect r = Open()->ItemRect(i);
        return Open()->ClientToScreen({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
    }
    // Pops the menu up at (x, y); `inMenu` runs while it is open.
    void PopupWith(int x, int y, std::function<void()> inMenu)
    {
        Script({[&] {
            ASSERT_NE(Open(), nullptr);
            inMenu();
        }});
        Menu->Popup(x, y);
        EXPECT_EQ(Open(), nullptr);
        // Without this count, a menu that closed before the step ran would skip the checks in
        // inMenu unnoticed.
        EXPECT_EQ(StepsRun(), 1u);
    }

    TForm* Main = nullptr;
    TPopupMenu* Menu = nullptr;
    std::vector<std::string> Clicked;
};

TEST_F(PopupMenuTest, OpensAtThePointHighlightsUnderThePointerAndAClickChooses)
{
    PopupWith(100, 80, [&] {
        THeadlessWindow* w = Backend->TopWindow();
        EXPECT_EQ(w->ClientBounds().Left, 100);
        EXPECT_EQ(w->ClientBounds().Top, 80);
        EXPECT_TRUE(w->Params().Popup);
        EXPECT_EQ(Open()->Highlight(), -1);
        TPoint open = ItemPoint(0);
        Backend->MoveMouse(open.X, open.Y);
        EXPECT_EQ(Open()->Highlight(), 0);
        // This check and the one after the move read the same pixel, 30 left of the first item's
        // middle. Its change from clHighlight to clMenu shows that the row is repainted when the
        // bar moves on.
        EXPECT_EQ(ScreenColor(open.X - 30, open.Y), ColorToRGB(clHighlight));
        TPoint exit = ItemPoint(4);
        Backend->MoveMouse(exit.X, exit.Y);
        EXPECT_EQ(Open()->Highlight(), 4);
        EXPECT_EQ(ScreenColor(open.X - 30, open.Y), ColorToRGB(clMenu)) << "the old bar is gone";
        SaveScreen("popup_menu");
        Backend->Click(exit.X, exit.Y);
    });
    EXPECT_EQ(Clicked, std::vector<std::string>{"E&xit"});
}

TEST_F(PopupMenuTest, SeparatorsAndDisabledItemsAreNotChosenAndAClickOutsideDismisses)
{
    PopupWith(100, 80, [&] {
        // The separator and the disabled &Save: a click on either leaves the menu open and no bar
        // behind.
        for (int i : {1, 2}) {
            TPoint p = ItemPoint(i);
            Backend->Click(p.X, p.Y);
            ASSERT_FALSE(Open()->Closed()) << "item " << i;
            EXPECT_EQ(Open()->Highlight(), -1);
        }
        // Left of and above the menu's corner at (100, 80), so outside it.
        Backend->Click(20, 20); // on the main form
    });
    EXPECT_TRUE(Clicked.empty());
}

TEST_F(PopupMenuTest, KeysMoveTheBarPastSeparatorsAndDisabledItems)
{
    struct TCase {
        const char* Name;
        std::vector<int> Keys;
        std::vector<std::string> Chosen;
    };
    // Down from no bar takes item 0, and a second Down passes 1 and 2 to land on 3. Up from no bar
    // takes item 4, from which Down wraps round to 0.
    const TCase cases[] = {
        {"Down chooses the first", {VK_DOWN, VK_RETURN}, {"&Open"}},
        {"Down skips separator and disabled item", {VK_DOWN, VK_DOWN, VK_RETURN}, {"Save &as"}},
        {"Up from nothing takes the last", {VK_UP, VK_RETURN}, {"E&xit"}},
        {"Down wraps round", {VK_UP, VK_DOWN, VK_RETURN}, {"&Open"}},
        {"End, Up", {VK_END, VK_UP, VK_RETURN}, {"Save &as"}},
        {"Enter without a bar keeps it open, Escape dismisses", {VK_RETURN, VK_ESCAPE}, {}},
        {"Alt dismisses", {VK_DOWN, VK_MENU}, {}},
        {"accelerator", {'X'}, {"E&xit"}},
        {"accelerator of a disabled item does nothing", {'S', VK_ESCAPE}, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The rows share one menu and one list, so the choice of the row before must go first.
        Clicked.clear();
        PopupWith(100, 80, [&] {
            for (int key : c.Keys) {
                // Tested before each key, so a menu that closes too early is reported at the
                // following key. The last key of a row is the one that closes it.
                ASSERT_FALSE(Open()->Closed()) << "closed before key " << key;
                Backend->PressKey(key);
            }
        });
        EXPECT_EQ(Clicked, c.Chosen);
    }
}

TEST_F(PopupMenuTest, AltCharacterChoosesAndSeveralMatchesCycle)
{
    // Items 0 and 3 now share the letter a, so typing it moves the bar from one to the other
    // without choosing. The x belongs to item 4 alone and chooses it at once.
    Item(0)->SetCaption("&Aa");
    Item(3)->SetCaption("&Ab");
    PopupWith(100, 80, [&] {
        Backend->TypeAltChar('a');
        EXPECT_EQ(Open()->Highlight(), 0);
        Backend->TypeAltChar('a');
        EXPECT_EQ(Open()->Highlight(), 3);
        Backend->TypeAltChar('x');
    });
    EXPECT_EQ(Clicked, std::vector<std::string>{"E&xit"});
}

TEST_F(PopupMenuTest, StaysOnTheScreenNearItsEdges)
{
    // Only 5 pixels remain to the right and below, so the window is moved back until its far edges
    // meet the screen's.
    PopupWith(795, 595, [&] {
        TRect b = Backend->TopWindow()->ClientBounds();
        EXPECT_EQ(b.Right, 800);
        EXPECT_EQ(b.Bottom, 600);
        Backend->PressKey(VK_ESCAPE);
    });
}

TEST_F(PopupMenuTest, LosingTheFocusDismisses)
{
    PopupWith(100, 80, [&] { Backend->Deactivate(); });
    EXPECT_TRUE(Clicked.empty());
}

// The menu takes the keyboard focus for its window, which stays the active one: its focused
// control keeps showing the focus, until another window takes it from the menu.
TEST_F(PopupMenuTest, TheWindowBehindAnOpenMenuStillShowsItsFocus)
{
    TButton* button = AddButton(Main, "Button", 10, 10);
    button->SetFocus();
    PopupWith(100, 80, [&] {
        EXPECT_FALSE(Main->Host()->Active());
        EXPECT_TRUE(button->Focused());
        Backend->Deactivate();
        EXPECT_FALSE(button->Focused());
    });
    // Activating the window is enough to bring the focus back to the button; it is not set again.
    Main->Host()->Window()->Activate();
    EXPECT_TRUE(button->Focused());
}

TEST_F(PopupMenuTest, WithoutAPresenterPopupOnlyRecordsThePoint)
{
    // The presenter belongs to the class and not to Menu. Without one, Popup stores the point,
    // fires OnPopup and returns, with no window to wait for.
    TPopupMenu::SetPresenter(nullptr);
    int popups = 0;
    Menu->OnPopup = [&](TObject*) { ++popups; };
    Script({});
    Menu->Popup(12, 34);
    EXPECT_EQ(Menu->PopupPoint(), (TPoint{12, 34}));
    EXPECT_EQ(popups, 1);
    EXPECT_EQ(StepsRun(), 0u);
}
