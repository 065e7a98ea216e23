// Menus in form descriptions: items inside their menu and parent items at any depth, a
// form's Menu, shortcuts as their classic integers, radio groups, and what cannot be placed.
#include "StreamingFixture.h"

#include "platform/controls/Menus.h"
#include "platform/forms/Form.h"

namespace {

// Serves as both input and expected output: the writer must reproduce it character for character,
// so property order, indentation and the final newline matter. The literal opens right after the
// bracket to avoid a leading blank line. Shortcuts are a key code plus modifier bits: 16467 is
// 16384 (Ctrl) + 83 ('S'), and 24645 adds 8192 for Shift to 16384 + 69 ('E').
const char* const MenusForm = R"(object F: TForm
  Left = 0
  Top = 0
  Width = 300
  Height = 219
  ClientHeight = 200
  ClientWidth = 300
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Menu = MainMenu1
  PixelsPerInch = 96
  TextHeight = 13
  object MainMenu1: TMainMenu
    Left = 8
    Top = 8
    object File1: TMenuItem
      Caption = '&File'
      object Save1: TMenuItem
        Caption = '&Save'
        Default = True
        Hint = 'Save|Saves the file'
        ShortCut = 16467
      end
      object N1: TMenuItem
        Caption = '-'
      end
      object Recent1: TMenuItem
        Caption = '&Recent'
        object Deep1: TMenuItem
          Caption = '&Deep'
          object Deeper1: TMenuItem
            Caption = 'D&eeper'
            ShortCut = 24645
          end
        end
      end
    end
    object View1: TMenuItem
      Caption = '&View'
      object Small1: TMenuItem
        AutoCheck = True
        Caption = '&Small'
        GroupIndex = 1
        RadioItem = True
      end
      object Large1: TMenuItem
        Caption = '&Large'
        Checked = True
        GroupIndex = 1
        RadioItem = True
      end
      object Hidden1: TMenuItem
        Caption = 'Hidden'
        Enabled = False
        Visible = False
      end
    end
  end
  object PopupMenu1: TPopupMenu
    Left = 40
    Top = 8
    object Copy1: TMenuItem
      Caption = '&Copy'
      ShortCut = 16451
    end
  end
end
)";

}

// Checks the tree item by item, then the written text, then that a changed order survives writing
// and reading.
TEST_F(StreamingTest, MenusReadAsItemsInsideTheirMenusAndWriteBack)
{
    auto form = Read<TForm>(MenusForm);
    auto* menu = dynamic_cast<TMainMenu*>(form->FindComponent("MainMenu1"));
    ASSERT_NE(menu, nullptr);
    // The form's Menu line stands before the MainMenu1 object in the text, so the reference has to
    // be resolved after the menu exists.
    EXPECT_EQ(form->Menu(), menu);
    // Items() without an index is the item that holds the menu's top entries; Items(0) on it is
    // the first of them.
    TMenuItem* file = menu->Items()->Items(0);
    EXPECT_EQ(file->Name(), "File1");
    EXPECT_EQ(file->Count(), 3);
    EXPECT_TRUE(file->Items(1)->IsLine());
    // Recent1 is the third entry of File1, after the separator; Deep1 and Deeper1 are the first
    // entries one and two levels below it.
    TMenuItem* deeper = file->Items(2)->Items(0)->Items(0);
    EXPECT_EQ(deeper->Name(), "Deeper1");
    EXPECT_EQ(ShortCutToText(deeper->ShortCut()), "Shift+Ctrl+E");
    EXPECT_EQ(deeper->GetParentMenu(), menu);
    EXPECT_EQ(file->Items(0)->ShortCut(), 16467);
    auto* popup = dynamic_cast<TPopupMenu*>(form->FindComponent("PopupMenu1"));
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->Items()->Count(), 1);
    EXPECT_EQ(popup->Items()->Items(0)->ShortCut(), scCtrl | 'C');
    EXPECT_EQ(WriteComponent(form.get()), MenusForm);

    // Items moved in code are written in their new order.
    TMenuItem* view = menu->Items()->Items(1);
    // View1 is still in the menu at index 1, so Insert has to move it to the front rather than add
    // it a second time.
    menu->Items()->Insert(0, view);
    std::string moved = WriteComponent(form.get());
    EXPECT_LT(moved.find("object View1"), moved.find("object File1"));
    auto again = Read<TForm>(moved);
    // Writing what was just read must give the same text again, now with View1 first.
    EXPECT_EQ(WriteComponent(again.get()), moved);
}

// Small1 and Large1 start in group 1 with Large1 checked. Small1 alone has AutoCheck, so a click
// is enough to check it.
TEST_F(StreamingTest, RadioItemsOfAGroupCheckOneAtATime)
{
    auto form = Read<TForm>(MenusForm);
    auto* small = static_cast<TMenuItem*>(form->FindComponent("Small1"));
    auto* large = static_cast<TMenuItem*>(form->FindComponent("Large1"));
    EXPECT_TRUE(large->Checked());
    small->Click(); // AutoCheck
    EXPECT_TRUE(small->Checked());
    EXPECT_FALSE(large->Checked());
    small->Click();
    EXPECT_TRUE(small->Checked()) << "a radio item stays checked";
    // Another group index is another group.
    large->SetGroupIndex(2);
    // The group must change before this call: while both items were in group 1, checking Large1
    // would uncheck Small1.
    large->SetChecked(true);
    EXPECT_TRUE(small->Checked());
    // A hidden item's shortcut and a disabled one's fire nothing.
    auto* hidden = static_cast<TMenuItem*>(form->FindComponent("Hidden1"));
    // Ctrl+H is used by no other item in MenusForm, so only Hidden1 can answer for it below.
    hidden->SetShortCut(ShortCut('H', {ssCtrl}));
    int clicks = 0;
    hidden->OnClick = [&](TObject*) { ++clicks; };
    // IsShortCut also clicks the item it finds. Hidden1 starts both invisible and disabled, and
    // the two are lifted one at a time to show that either alone blocks the shortcut.
    EXPECT_FALSE(form->Menu()->IsShortCut(hidden->ShortCut()));
    hidden->SetVisible(true);
    EXPECT_FALSE(form->Menu()->IsShortCut(hidden->ShortCut()));
    hidden->SetEnabled(true);
    EXPECT_TRUE(form->Menu()->IsShortCut(hidden->ShortCut()));
    // One click from three attempts: the two refused ones must not have reached the handler.
    EXPECT_EQ(clicks, 1);
}

TEST_F(StreamingTest, MenuItemsAndMenusOutOfPlaceSayWhere)
{
    struct {
        const char* Name;
        const char* Body;
        const char* Error;
    } cases[] = {
        {"item in the root", "  object I: TMenuItem\n  end\n", ""},
        {"item in a control", "  object P: TFixturePanel\n    object I: TMenuItem\n    end\n  end\n",
            "line 3: TMenuItem 'I' belongs in a menu or another menu item, not in TFixturePanel"},
        {"control in a menu", "  object M: TPopupMenu\n    object S: TFixtureControl\n    end\n  end\n",
            "line 3: TFixtureControl 'S' needs a windowed control to hold it, and TPopupMenu is none"},
        {"menu in a menu", "  object M: TPopupMenu\n    object N: TMainMenu\n    end\n  end\n",
            "line 3: TMainMenu 'N' is not a control; it belongs directly in the root object"},
        {"the shared base", "  object M: TMenu\n  end\n", "line 2: TMenu is not a component that a description can create"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(ReadError(std::string("object F: TPlainForm\n") + c.Body + "end\n"), c.Error);
    }
}

// The rows are checked in both directions, so each text must be exactly the one ShortCutToText
// produces.
TEST(ShortCutTest, TextsAndClassicValuesMatch)
{
    struct {
        TShortCut Value;
        const char* Text;
    } cases[] = {
        {16467, "Ctrl+S"},
        {TShortCut(scShift | (VK_F1 + 4)), "Shift+F5"},
        {TShortCut(scCtrl | scAlt | VK_DELETE), "Ctrl+Alt+Del"},
        {VK_RETURN, "Enter"},
        {TShortCut(scCtrl | VK_PRIOR), "Ctrl+PgUp"},
        {TShortCut(scCtrl | 0xBB), "Ctrl+="},
        {TShortCut(scCtrl | 0xBD), "Ctrl+-"},
        {TShortCut(scAlt | '1'), "Alt+1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(ShortCutToText(c.Value), c.Text);
        EXPECT_EQ(TextToShortCut(c.Text), c.Value);
    }
    // Zero means no shortcut and has no text; in the other direction, text that cannot be parsed
    // gives zero as well.
    EXPECT_EQ(ShortCutToText(0), "");
    EXPECT_EQ(ShortCutToText(0x07), "") << "a key without a name";
    // Parsing ignores case, although the text produced for this value is "Ctrl+S".
    EXPECT_EQ(TextToShortCut("ctrl+s"), 16467);
    // In turn: no text, a modifier without a key, an unknown modifier, a key name that does not
    // exist, and a key placed before its modifier.
    for (const char* bad : {"", "Ctrl+", "Hyper+S", "Ctrl+SS", "S+Ctrl"})
        EXPECT_EQ(TextToShortCut(bad), 0) << bad;
    EXPECT_EQ(ShortCut('S', {ssCtrl}), 16467);
    int key = 0;
    TShiftState shift;
    // Splits 24645 into the key, 69 or 'E', and the modifiers Shift (8192) and Ctrl (16384).
    ShortCutToKey(24645, key, shift);
    EXPECT_EQ(key, 'E');
    // The extra parentheses keep the preprocessor from splitting the macro argument at the comma
    // inside the braces.
    EXPECT_EQ(shift, (TShiftState{ssShift, ssCtrl}));
}
