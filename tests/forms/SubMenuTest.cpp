// Sub-menus: where they open, opening and closing them with the mouse and the keys, that
// choosing in one closes the whole chain before OnClick runs, and what dismisses them all.
#include "FormsFixture.h"

#include "platform/forms/PopupMenuWindow.h"

// Builds a form with a popup menu two sub-menus deep and checks how the open menus form a chain.
// Current() gives the innermost open menu, ParentMenu() leads outwards and SubMenu() inwards. A
// test hands its mouse moves, clicks and key presses to PopupWith, which runs them as a script
// step while Popup is still busy and checks afterwards that no menu is left. What was chosen
// collects in Clicked through the handlers NewItem installs, so a test that pops up several times
// has to clear it in between.
class SubMenuTest : public FormsTest {
protected:
    // &Open, &Recent > (&One, &Two, &More > (&Deep)), -, E&xit
    void SetUp() override
    {
        FormsTest::SetUp();
        Main = NewForm("Main", 400, 300);
        Main->SetBounds(0, 0, 400, 300);
        Main->Show();
        Menu = new TPopupMenu(Main);
        TMenuItem* root = Menu->Items();
        NewItem(root, "&Open");
        Recent = NewItem(root, "&Recent");
        // The separator takes up an index of its own, so in the tests E&xit is item 3 of the top
        // menu, not 2.
        NewItem(root, "-");
        NewItem(root, "E&xit");
        NewItem(Recent, "&One");
        NewItem(Recent, "&Two");
        // The inner call returns the new &More item, which becomes the parent of &Deep and so
        // gives the third level.
        NewItem(NewItem(Recent, "&More"), "&Deep");
    }
    TMenuItem* NewItem(TMenuItem* parent, const char* caption)
    {
        auto* item = new TMenuItem(Main);
        item->SetCaption(caption);
        // Items with a sub-menu get this handler too. If clicking or entering &Recent counted as
        // choosing it, its caption would turn up in Clicked and fail the comparison.
        item->OnClick = [this, item](TObject* sender) {
            EXPECT_EQ(sender, item);
            EXPECT_EQ(TPopupMenuWindow::Current(), nullptr) << "OnClick runs once every menu has closed";
            EXPECT_FALSE(Backend->TopWindow()->Params().Popup) << "no menu window is left on the screen";
            Clicked.push_back(item->Caption());
        };
        parent->Add(item);
        return item;
    }
    static TPopupMenuWindow* Open() { return TPopupMenuWindow::Current(); }
    // How many menus are open, the top one included.
    static int Depth()
    {
        int n = 0;
        // Walks from the innermost menu outwards: with &Deep showing it passes the menus of &More
        // and &Recent and then the top one, giving 3. With nothing open it gives 0.
        for (TPopupMenuWindow* m = Open(); m; m = m->ParentMenu())
            ++n;
        return n;
    }
    static TRect ScreenRect(const TPopupMenuWindow* m) { return m->BoundsRect(); }
    // The middle of item i of menu m on the screen.
    static TPoint ItemPoint(const TPopupMenuWindow* m, int i)
    {
        TRect r = m->ItemRect(i);
        return m->ClientToScreen({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
    }
    void Hover(const TPopupMenuWindow* m, int i)
    {
        TPoint p = ItemPoint(m, i);
        Backend->MoveMouse(p.X, p.Y);
    }
    void PopupWith(int x, int y, std::function<void()> inMenu)
    {
        // The step captures by reference, which holds because it runs before Popup returns. An
        // ASSERT inside inMenu leaves just that lambda; the checks after Popup still run.
        Script({[&] {
            ASSERT_NE(Open(), nullptr);
            inMenu();
        }});
        Menu->Popup(x, y);
        EXPECT_EQ(Open(), nullptr);
        // Tests call this in a loop and expect 1 each time, so the count has to start afresh with
        // every Script call. It also shows that the step really ran.
        EXPECT_EQ(StepsRun(), 1u);
    }

    TForm* Main = nullptr;
    TPopupMenu* Menu = nullptr;
    TMenuItem* Recent = nullptr;
    std::vector<std::string> Clicked;
};

TEST_F(SubMenuTest, HoverOpensBesideTheItemOtherItemsCloseItAndAClickInsideChoosesThroughTheChain)
{
    PopupWith(100, 80, [&] {
        TPopupMenuWindow* top = Open();
        Hover(top, 0);
        EXPECT_EQ(top->SubMenu(), nullptr) << "a plain item opens nothing";
        Hover(top, 1);
        TPopupMenuWindow* sub = top->SubMenu();
        ASSERT_NE(sub, nullptr);
        EXPECT_EQ(Open(), sub);
        EXPECT_EQ(sub->ParentMenu(), top);
        ASSERT_EQ(sub->ShownItems().size(), 3u);
        EXPECT_EQ(sub->ShownItems()[1]->Caption(), "&Two");
        // Opening by hovering highlights nothing in the sub-menu, whereas the Right key lands on
        // its first item.
        EXPECT_EQ(sub->Highlight(), -1);
        // Beside the parent, its first item level with the parent item.
        EXPECT_EQ(ScreenRect(sub).Left, ScreenRect(top).Right);
        // ItemRect is relative to its own window, so both tops are converted to the screen before
        // they are compared.
        EXPECT_EQ(sub->ClientToScreen({0, sub->ItemRect(0).Top}).Y, top->ClientToScreen({0, top->ItemRect(1).Top}).Y);
        EXPECT_EQ(Backend->TopWindow()->ClientBounds(), ScreenRect(sub));

        // In the sub-menu the parent item stays highlighted.
        Hover(sub, 1);
        EXPECT_EQ(sub->Highlight(), 1);
        EXPECT_EQ(top->Highlight(), 1);
        // Both points are taken while the sub-menu is open, because they are used again after it
        // has closed: one to see that its pixels are gone, the other to click the parent item.
        TPoint two = ItemPoint(sub, 1);
        TPoint recent = ItemPoint(top, 1);
        EXPECT_EQ(ScreenColor(two.X - 30, two.Y), ColorToRGB(clHighlight));
        EXPECT_EQ(ScreenColor(recent.X - 30, recent.Y), ColorToRGB(clHighlight));
        SaveScreen("sub_menu");

        // A third level, closed again from its parent, then the whole sub-menu from the top.
        Hover(sub, 2);
        ASSERT_NE(sub->SubMenu(), nullptr);
        EXPECT_EQ(Depth(), 3);
        Hover(sub, 0);
        EXPECT_EQ(sub->SubMenu(), nullptr);
        EXPECT_EQ(Depth(), 2);
        Hover(top, 3);
        EXPECT_EQ(top->SubMenu(), nullptr);
        EXPECT_EQ(Open(), top);
        EXPECT_EQ(top->Highlight(), 3);
        EXPECT_NE(ScreenColor(two.X - 30, two.Y), ColorToRGB(clHighlight)) << "the sub-menu has left the screen";

        // Clicking the parent item keeps the menus open; clicking a sub-item chooses it.
        Hover(top, 1);
        // Reopening has to give the same window object as before, since the steps below go on
        // using the earlier pointer.
        ASSERT_EQ(top->SubMenu(), sub);
        Backend->Click(recent.X, recent.Y);
        ASSERT_FALSE(top->Closed());
        EXPECT_EQ(Depth(), 2);
        Hover(sub, 2);
        TPoint deep = ItemPoint(sub->SubMenu(), 0);
        Backend->Click(deep.X, deep.Y);
    });
    EXPECT_EQ(Clicked, std::vector<std::string>{"&Deep"});
}

TEST_F(SubMenuTest, KeysOpenCloseAndChooseInTheInnermostMenu)
{
    struct TCase {
        const char* Name;
        std::vector<int> Keys;
        // Taken before the last key because that key closes whatever is still open.
        int Depth; // menus open before the last key
        std::vector<std::string> Chosen;
    };
    // For example, Down, Down, Right, Left, Down, Enter: the first two reach &Recent, Right opens
    // it, Left closes it again, and the next Down steps over the separator to E&xit. After R, M,
    // Left the innermost menu is that of &Recent, so O means &One there and not &Open at the top.
    const TCase cases[] = {
        {"Right opens on the first item", {VK_DOWN, VK_DOWN, VK_RIGHT, VK_RETURN}, 2, {"&One"}},
        {"Enter opens, Down moves inside", {VK_DOWN, VK_DOWN, VK_RETURN, VK_DOWN, VK_RETURN}, 2, {"&Two"}},
        {"Left closes only the sub-menu", {VK_DOWN, VK_DOWN, VK_RIGHT, VK_LEFT, VK_DOWN, VK_RETURN}, 1, {"E&xit"}},
        {"Escape closes only the sub-menu", {VK_DOWN, VK_DOWN, VK_RIGHT, VK_ESCAPE, VK_ESCAPE}, 1, {}},
        {"Alt closes them all", {VK_DOWN, VK_DOWN, VK_RIGHT, VK_MENU}, 2, {}},
        {"Right on a plain item and Left at the top do nothing", {VK_LEFT, VK_DOWN, VK_RIGHT, VK_RETURN}, 1, {"&Open"}},
        {"accelerators open and choose", {'R', 'T'}, 2, {"&Two"}},
        {"three levels", {'R', 'M', 'D'}, 3, {"&Deep"}},
        {"accelerators after Left belong to the sub-menu", {'R', 'M', VK_LEFT, 'O'}, 2, {"&One"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Clicked.clear();
        PopupWith(100, 80, [&] {
            for (std::size_t k = 0; k < c.Keys.size(); ++k) {
                ASSERT_FALSE(Open()->Closed()) << "closed before key " << k;
                if (k + 1 == c.Keys.size()) {
                    EXPECT_EQ(Depth(), c.Depth);
                }
                Backend->PressKey(c.Keys[k]);
            }
        });
        EXPECT_EQ(Clicked, c.Chosen);
    }
}

TEST_F(SubMenuTest, AClickOutsideEveryMenuClosesThemAllAndOneInTheParentChooses)
{
    struct TCase {
        const char* Name;
        // A function rather than a fixed point, because the place of a menu item is known only
        // once the menu is open.
        std::function<TPoint(TPopupMenuWindow* top)> Where;
        std::vector<std::string> Chosen;
    };
    // The form covers 400 x 300 and the menu opens at (100, 80), so (20, 20) hits the form beside
    // the menu and (600, 500) hits neither.
    const TCase cases[] = {
        {"on the form below", [](TPopupMenuWindow*) { return TPoint{20, 20}; }, {}},
        {"on the bare desktop", [](TPopupMenuWindow*) { return TPoint{600, 500}; }, {}},
        {"on a plain item of the parent", [](TPopupMenuWindow* top) { return ItemPoint(top, 3); }, {"E&xit"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Clicked.clear();
        PopupWith(100, 80, [&] {
            TPopupMenuWindow* top = Open();
            Hover(top, 1);
            Hover(top->SubMenu(), 0);
            // A release inside gave up the capture; the menus must still see the next click.
            Backend->Click(ItemPoint(top, 1).X, ItemPoint(top, 1).Y);
            ASSERT_FALSE(top->Closed()) << "a click on the item with the sub-menu";
            ASSERT_EQ(Depth(), 2);
            TPoint p = c.Where(top);
            Backend->Click(p.X, p.Y);
            EXPECT_TRUE(top->Closed());
        });
        EXPECT_EQ(Clicked, c.Chosen);
    }
}

TEST_F(SubMenuTest, FlipsToTheLeftAtTheRightEdgeKeepsThatWayAndStaysOnTheScreen)
{
    // On the 800 x 600 screen a menu opened here has no room to the right or below, so it is
    // shifted until its edges touch 800 and 600.
    PopupWith(795, 595, [&] {
        TPopupMenuWindow* top = Open();
        EXPECT_EQ(ScreenRect(top).Right, 800);
        EXPECT_EQ(ScreenRect(top).Bottom, 600);
        Backend->PressKey('R');
        TPopupMenuWindow* sub = top->SubMenu();
        ASSERT_NE(sub, nullptr);
        EXPECT_EQ(ScreenRect(sub).Right, ScreenRect(top).Left);
        EXPECT_EQ(ScreenRect(sub).Bottom, 600) << "moved up to stay on the screen";
        SaveScreen("sub_menu_flipped");
        Backend->PressKey('M');
        TPopupMenuWindow* deep = sub->SubMenu();
        ASSERT_NE(deep, nullptr);
        EXPECT_EQ(ScreenRect(deep).Right, ScreenRect(sub).Left) << "goes on the way its parent went";
        // Escape closes one level at a time, so three are needed to leave the third level, the
        // sub-menu and the top menu.
        Backend->PressKey(VK_ESCAPE);
        Backend->PressKey(VK_ESCAPE);
        Backend->PressKey(VK_ESCAPE);
    });
    EXPECT_TRUE(Clicked.empty());
}
