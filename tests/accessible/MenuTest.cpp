// Menus through the accessibility model: a form's menu bar and its items as the form's items,
// the items of an open menu (check, radio, separator, sub-menu, keys), and `click` on them
// doing what the pointer does; groups of buttons as "member of".
#include "tests/forms/FormsFixture.h"

#include "pack/WySpeedButton.h"
#include "platform/controls/Accessible.h"
#include "platform/forms/MenuBar.h"
#include "platform/stdctrls/RadioButton.h"
#include "platform/stdctrls/SpeedButton.h"
#include "platform/stdctrls/StdCtrlsRegistration.h"
#include "platform/streaming/PlatformRegistration.h"
#include "platform/streaming/Reader.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// The order of the items matters, because some tests use positions: Recent is number 3 in the File
// menu, after Open, Print and the separator. Small and Large share GroupIndex 1, and Large starts
// checked. Help is disabled and, like About, has no sub-items. Open's ShortCut is the key that
// reads as Ctrl+O in the expected text.
const char* const ViewerForm = R"(object Viewer: TForm
  Left = 40
  Top = 30
  Caption = 'Viewer'
  ClientHeight = 120
  ClientWidth = 320
  Menu = MainMenu1
  object MainMenu1: TMainMenu
    object File1: TMenuItem
      Caption = '&File'
      object Open1: TMenuItem
        Caption = '&Open...'
        Hint = 'Open|Opens a file to view'
        ShortCut = 16463
      end
      object Print1: TMenuItem
        Caption = '&Print'
        Enabled = False
      end
      object N1: TMenuItem
        Caption = '-'
      end
      object Recent1: TMenuItem
        Caption = '&Recent'
        object First1: TMenuItem
          Caption = 'first.txt'
        end
      end
    end
    object View1: TMenuItem
      Caption = '&View'
      object Wrap1: TMenuItem
        Caption = '&Wrap'
        AutoCheck = True
      end
      object Small1: TMenuItem
        Caption = '&Small'
        AutoCheck = True
        GroupIndex = 1
        RadioItem = True
      end
      object Large1: TMenuItem
        Caption = '&Large'
        AutoCheck = True
        Checked = True
        GroupIndex = 1
        RadioItem = True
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

// The items of a control, one line each: "role "name" [states] keys", indented by level.
std::string ItemsText(const TControl* c)
{
    // Without a line break find gives npos, and adding one wraps to 0, so a text of a single line
    // comes back whole.
    std::string text = AccessibleTreeText(c, true);
    // Only the item lines: those below the control's own first line that are not controls.
    return text.substr(text.find('\n') + 1);
}

} // namespace

class AccessibleMenuTest : public FormsTest {
protected:
    // The classes are registered before the form is read, because the reader creates the
    // components from their class names.
    void SetUp() override
    {
        FormsTest::SetUp();
        RegisterPlatformClasses();
        RegisterStdControls();
        Form = NewForm("Viewer");
        ReadComponent(Form, ViewerForm);
        // The menu items, nested ones included, are found among the form's components, so one flat
        // loop gives them the handler. A click is recorded by component name, such as "About1",
        // not by caption.
        for (int i = 0; i < Form->ComponentCount(); ++i)
            if (auto* item = dynamic_cast<TMenuItem*>(Form->Components(i)))
                item->OnClick = [this](TObject* sender) { Clicked.push_back(static_cast<TMenuItem*>(sender)->Name()); };
        Form->Show();
        Backend->Idle();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the bar
        // without checking it for null.
        ASSERT_NE(Form->MenuBar(), nullptr);
    }

    // Runs the first action now and each next one at an idle turn of the menu loop the one
    // before opened.
    void Drive(const std::vector<std::function<void()>>& actions)
    {
        // Shared by the loop below and the idle handler, so whichever gets a turn continues where
        // the other stopped.
        std::size_t next = 0;
        // Opening a menu runs a loop of its own inside the action, so the following action has to
        // come from an idle turn there. With three actions, the first opens File, the second runs
        // while File is open and opens Recent, and the third runs inside that.
        App->OnIdle = [&](TObject*, bool& done) {
            done = false;
            if (next < actions.size()) {
                // The index is advanced before the call. An action that opens a menu leads back
                // into this handler before it returns, and would otherwise be started again.
                actions[next++]();
                return;
            }
            // Reached when an idle turn comes with no action left. Terminating ends the waiting
            // loop, so the test fails instead of hanging.
            ADD_FAILURE() << "a menu is still open after the last action";
            App->Terminate();
        };
        // Starts the first action, and carries on here if a menu closes while actions are still
        // left.
        while (next < actions.size())
            actions[next++]();
        // The handler refers to next and actions, which end with this call, so it must not stay
        // installed.
        App->OnIdle = nullptr;
    }
    // Returns the index among the form's accessible items, where 0 is the bar itself and File is
    // 1. Names are compared without the ampersand. A missing name fails the test and gives -1.
    int BarItem(const std::string& name) const
    {
        for (int i = 0; i < Form->AccessibleItemCount(); ++i)
            if (Form->AccessibleItem(i).Name == name)
                return i;
        ADD_FAILURE() << "no bar item " << name;
        return -1;
    }
    static int MenuItem(const std::string& name)
    {
        // Searches only the menu that is current, which is the sub-menu once one is open, so call
        // it from a step of Drive. With no menu open the loop is skipped and the failure below is
        // recorded.
        TPopupMenuWindow* m = TPopupMenuWindow::Current();
        for (int i = 0; m && i < m->AccessibleItemCount(); ++i)
            if (m->AccessibleItem(i).Name == name)
                return i;
        ADD_FAILURE() << "no open menu item " << name;
        return -1;
    }

    TForm* Form = nullptr;
    std::vector<std::string> Clicked;
};

TEST_F(AccessibleMenuTest, TheMenuBarAndItsItemsAreTheFormsItemsWithKeysAndBounds)
{
    // An item with sub-items is a "menu" and expandable; one without is a "menu item". The
    // disabled Help loses enabled and sensitive but stays selectable. On the bar the keys are
    // given with Alt.
    EXPECT_EQ(ItemsText(Form), "  menu bar \"\" [enabled sensitive visible showing]\n"
                               "    menu \"File\" [enabled sensitive visible showing selectable expandable] keys=\"Alt+F\"\n"
                               "    menu \"View\" [enabled sensitive visible showing selectable expandable] keys=\"Alt+V\"\n"
                               "    menu item \"Help\" [visible showing selectable] keys=\"Alt+H\"\n"
                               "    menu item \"About\" [enabled sensitive visible showing selectable] keys=\"Alt+A\"\n");
    // The bar and its four items form one flat list. Parent holds an index into that list, so the
    // bar has -1 and its items have 0.
    ASSERT_EQ(Form->AccessibleItemCount(), 5);
    EXPECT_EQ(Form->AccessibleItem(0).Parent, -1);
    EXPECT_EQ(Form->AccessibleItem(3).Parent, 0);
    // The bar itself offers no action, while its items offer "click".
    EXPECT_EQ(Form->AccessibleItemActions(0), std::vector<std::string>{});
    EXPECT_EQ(Form->AccessibleItemActions(1), (std::vector<std::string>{"click"}));
    // The bar lies above the client area, each item where the pointer finds it.
    TMenuBar* bar = Form->MenuBar();
    TPoint o = Form->Host()->ScreenOrigin();
    // The bar counts its items from 0 without itself, so its item 1, View, is accessible item 2.
    TRect r = bar->ItemRect(1);
    EXPECT_EQ(AccessibleItemDesktopBounds(Form, 2), Bounds(o.X + r.Left, o.Y + r.Top, r.Width(), r.Height()));
    EXPECT_EQ(AccessibleItemDesktopBounds(Form, 0), Bounds(o.X, o.Y, Form->Width(), bar->Height()));
    // Desktop bounds follow the scale in position as well as size, so all four numbers double.
    Backend->SetDesktopScale(2);
    EXPECT_EQ(AccessibleItemDesktopBounds(Form, 2), Bounds(2 * (o.X + r.Left), 2 * (o.Y + r.Top), 2 * r.Width(), 2 * r.Height()));
    // A form without a menu has no items.
    TForm* plain = NewForm("Plain");
    EXPECT_EQ(plain->AccessibleItemCount(), 0);
}

TEST_F(AccessibleMenuTest, ClickOnABarItemChoosesItOrOpensItsMenuAsThePointerDoes)
{
    // An item without sub-items is chosen at once; a disabled one is refused.
    EXPECT_TRUE(Form->DoAccessibleItemAction(BarItem("About"), AccessibleClick));
    // The click on About fires at once and opens no menu, so it needs no Drive.
    EXPECT_EQ(Clicked, (std::vector<std::string>{"About1"}));
    // Three refusals, each for its own reason: the item is disabled, index 0 is the bar and has no
    // action, and "press" is not an action of the item. The count below shows that none of them
    // fired a click.
    EXPECT_FALSE(Form->DoAccessibleItemAction(BarItem("Help"), AccessibleClick));
    EXPECT_FALSE(Form->DoAccessibleItemAction(0, AccessibleClick));
    EXPECT_FALSE(Form->DoAccessibleItemAction(BarItem("About"), "press"));
    EXPECT_EQ(Clicked.size(), 1u);

    // These are filled while the menus are open and compared after Drive returns, when the menus
    // are gone.
    std::string menu;
    bool fileSelected = false;
    bool fileExpanded = false;
    bool recentExpanded = false;
    Drive({
        [&] { EXPECT_TRUE(Form->DoAccessibleItemAction(BarItem("File"), AccessibleClick)); },
        [&] {
            TPopupMenuWindow* m = TPopupMenuWindow::Current();
            // A fatal check inside a lambda leaves only that lambda, so Drive goes on with the
            // next action.
            ASSERT_NE(m, nullptr);
            menu = AccessibleTreeText(m, true);
            fileSelected = Form->AccessibleItem(BarItem("File")).States.Contains(asSelected);
            fileExpanded = Form->AccessibleItem(BarItem("File")).States.Contains(asExpanded);
            // The description is the part of the hint after the bar character; an item without a
            // hint has an empty one.
            EXPECT_EQ(m->AccessibleItem(MenuItem("Open...")).Description, "Opens a file to view");
            EXPECT_EQ(m->AccessibleItem(MenuItem("Recent")).Description, "");
            EXPECT_EQ(m->AccessibleItemActions(MenuItem("Print")), std::vector<std::string>{});
            EXPECT_FALSE(m->DoAccessibleItemAction(MenuItem("Print"), AccessibleClick));
            // Recent opens its sub-menu, whose item is then chosen.
            EXPECT_TRUE(m->DoAccessibleItemAction(MenuItem("Recent"), AccessibleClick));
        },
        [&] {
            // The current menu is now the sub-menu, so the File menu, where Recent shows as
            // expanded, is reached as its parent.
            TPopupMenuWindow* sub = TPopupMenuWindow::Current();
            ASSERT_NE(sub, nullptr);
            ASSERT_NE(sub->ParentMenu(), nullptr) << "the sub-menu is open";
            TAccessibleItem recent = sub->ParentMenu()->AccessibleItem(3);
            EXPECT_EQ(recent.Name, "Recent");
            recentExpanded = recent.States.Contains(asExpanded);
            EXPECT_TRUE(sub->DoAccessibleItemAction(MenuItem("first.txt"), AccessibleClick));
        },
    });
    // Inside a menu the mnemonic stands without Alt, and a shortcut follows it after a semicolon.
    // The separator is neither enabled nor selectable.
    EXPECT_EQ(menu, "menu \"\" [enabled sensitive visible showing]\n"
                    "  menu item \"Open...\" [enabled sensitive visible showing selectable] keys=\"O;Ctrl+O\"\n"
                    "  menu item \"Print\" [visible showing selectable] keys=\"P\"\n"
                    "  separator \"\" [visible showing horizontal]\n"
                    "  menu \"Recent\" [enabled sensitive visible showing selectable expandable] keys=\"R\"\n");
    EXPECT_TRUE(fileSelected) << "the bar item whose menu is open";
    EXPECT_TRUE(fileExpanded);
    EXPECT_TRUE(recentExpanded) << "the item whose sub-menu is open";
    // Choosing first.txt closed the whole chain, so File is no longer expanded and no menu is
    // current.
    EXPECT_FALSE(Form->AccessibleItem(BarItem("File")).States.Contains(asExpanded)) << "closed again";
    // File1 and Recent1 have the same handler but are not recorded: opening a sub-menu does not
    // count as a click.
    EXPECT_EQ(Clicked, (std::vector<std::string>{"About1", "First1"}));
    EXPECT_EQ(TPopupMenuWindow::Current(), nullptr);
}

TEST_F(AccessibleMenuTest, CheckAndRadioItemsTellTheirCheckAndClickTurnsItAsTheirRules)
{
    std::vector<std::string> before;
    std::vector<std::string> after;
    // Writes one line for each item of the open menu, so it has to run before the click that
    // closes it.
    auto marks = [](std::vector<std::string>& out) {
        TPopupMenuWindow* m = TPopupMenuWindow::Current();
        ASSERT_NE(m, nullptr);
        for (int i = 0; i < m->AccessibleItemCount(); ++i) {
            TAccessibleItem item = m->AccessibleItem(i);
            out.push_back(std::string(AccessibleRoleName(item.Role)) + " " + item.Name + (item.States.Contains(asCheckable) ? " checkable" : "") +
                (item.States.Contains(asChecked) ? " checked" : ""));
        }
    };
    // Choosing Small closes the menu, so a second Drive opens it again to see what the click
    // changed.
    Drive({
        [&] { EXPECT_TRUE(Form->DoAccessibleItemAction(BarItem("View"), AccessibleClick)); },
        [&] {
            marks(before);
            EXPECT_TRUE(TPopupMenuWindow::Current()->DoAccessibleItemAction(MenuItem("Small"), AccessibleClick));
        },
    });
    EXPECT_EQ(before, (std::vector<std::string>{"check menu item Wrap checkable", "radio menu item Small checkable",
                                                "radio menu item Large checkable checked"}));
    Drive({
        [&] { EXPECT_TRUE(Form->DoAccessibleItemAction(BarItem("View"), AccessibleClick)); },
        [&] {
            marks(after);
            EXPECT_TRUE(TPopupMenuWindow::Current()->DoAccessibleItemAction(MenuItem("Wrap"), AccessibleClick));
        },
    });
    // The check moved from Large to Small, as the two are in one group. Wrap is still unchecked
    // because the marks are taken before it is clicked.
    EXPECT_EQ(after, (std::vector<std::string>{"check menu item Wrap checkable", "radio menu item Small checkable checked",
                                               "radio menu item Large checkable"}));
    // The menu is closed by now, so the check of Wrap is read from the component itself.
    EXPECT_TRUE(static_cast<TMenuItem*>(Form->FindComponent("Wrap1"))->Checked());
    // The items turn their own check and still call their click handler.
    EXPECT_EQ(Clicked, (std::vector<std::string>{"Small1", "Wrap1"}));
}

// A grouped speed button's group, a radio button's siblings; none for a lone button.
TEST_F(AccessibleMenuTest, GroupedButtonsTellTheMembersOfTheirGroup)
{
    // Gives the names in the order the control reports its members, so the comparisons below fix
    // that order too.
    auto names = [](const TControl* c) {
        std::vector<std::string> out;
        for (TControl* m : c->AccessibleGroupMembers())
            out.push_back(m->Name());
        return out;
    };
    // A and B get the same group index as S1 and S2, but the two button classes do not mix: B
    // reports only A and B. Lone keeps the index it was made with.
    auto* a = Add<TWySpeedButton>(Form, "A", 0, 0, 30, 25);
    auto* b = Add<TWySpeedButton>(Form, "B", 30, 0, 30, 25);
    auto* other = Add<TWySpeedButton>(Form, "Other", 60, 0, 30, 25);
    auto* lone = Add<TWySpeedButton>(Form, "Lone", 90, 0, 30, 25);
    auto* s1 = Add<TSpeedButton>(Form, "S1", 0, 30, 30, 25);
    auto* s2 = Add<TSpeedButton>(Form, "S2", 30, 30, 30, 25);
    for (TWySpeedButton* w : {a, b})
        w->SetGroupIndex(1);
    other->SetGroupIndex(2);
    for (TSpeedButton* s : {s1, s2})
        s->SetGroupIndex(1);
    auto* r1 = Add<TRadioButton>(Form, "R1", 0, 60, 80, 20);
    auto* r2 = Add<TRadioButton>(Form, "R2", 0, 80, 80, 20);
    EXPECT_EQ(names(b), (std::vector<std::string>{"A", "B"}));
    // A group of one still lists its own button, unlike Lone, which has no group and gives an
    // empty list.
    EXPECT_EQ(names(other), (std::vector<std::string>{"Other"}));
    EXPECT_EQ(names(lone), std::vector<std::string>{});
    EXPECT_EQ(names(s1), (std::vector<std::string>{"S1", "S2"}));
    // Radio buttons need no index: the two on the form make a group, and the one asked is
    // included.
    EXPECT_EQ(names(r2), (std::vector<std::string>{"R1", "R2"}));
    (void)r1;
}
