// The list controls through form descriptions: their properties read, the choice finds its
// item after the items, and a written description reads back to the same text.
#include "StdCtrlsFixture.h"

#include "platform/stdctrls/ComboBox.h"
#include "platform/stdctrls/ListBox.h"
#include "platform/stdctrls/StdCtrlsRegistration.h"
#include "platform/streaming/PlatformRegistration.h"
#include "platform/streaming/Reader.h"
#include "platform/streaming/Writer.h"

#include <string>
#include <vector>

namespace {

// The first test reads this description into one desk, checks the controls found by name, writes
// them out, reads that text into a second desk and writes again. The two written texts are
// compared with each other, not with this one, which need not have the writer's layout. The
// description is awkward on purpose for the reader: the list's choice comes before Sorted, and
// Paper's choice comes before its items. The second test builds its controls in code and checks
// what the writer leaves out.
const char* const Description = R"(object Root: TWinControl
  Left = 0
  Top = 0
  Width = 300
  Height = 200
  object Fruit: TListBox
    Left = 8
    Top = 8
    Width = 121
    Height = 97
    ExtendedSelect = False
    ItemHeight = 16
    Items.Strings = (
      'Cherry'
      'apple'
      'Banana')
    ItemIndex = 2
    MultiSelect = True
    Sorted = True
    Style = lbOwnerDrawFixed
    TabOrder = 0
  end
  object Paper: TComboBox
    Style = csDropDownList
    Left = 8
    Top = 112
    Width = 145
    Height = 21
    DropDownCount = 12
    ItemHeight = 13
    ItemIndex = 1
    TabOrder = 1
    Text = 'A4'
    Items.Strings = (
      'Letter'
      'A4'
      'Legal')
  end
  object Printer: TComboBox
    Left = 8
    Top = 140
    Width = 145
    Height = 21
    Sorted = True
    TabOrder = 2
    Text = 'Office laser'
    Items.Strings = (
      'Office laser'
      'Front desk')
  end
end
)";

class ListsStreamingTest : public ::testing::Test {
protected:
    ListsStreamingTest()
    {
        // The fixture is built anew for each test, so both registrations must bear being called
        // again in one process.
        RegisterPlatformClasses();
        RegisterStdControls();
    }
};

TEST_F(ListsStreamingTest, ADescriptionOfTheListControlsReadsAndWritesBackTheSame)
{
    TDesk first(10, 10);
    ReadComponent(first.Window, Description);
    auto* list = dynamic_cast<TListBox*>(first.Window->FindComponent("Fruit"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Items()->ToVector(), (std::vector<std::string>{"apple", "Banana", "Cherry"})) << "sorted on reading";
    // Index 2 counts in the stored order, Cherry, apple, Banana; after sorting, Banana stands at
    // 1.
    EXPECT_EQ(list->Items()->Strings(list->ItemIndex()), "Banana") << "the stored choice, sorted with its item";
    EXPECT_TRUE(list->MultiSelect());
    EXPECT_FALSE(list->ExtendedSelect());
    EXPECT_EQ(list->Style(), lbOwnerDrawFixed);
    EXPECT_EQ(list->ItemHeight(), 16);

    auto* paper = dynamic_cast<TComboBox*>(first.Window->FindComponent("Paper"));
    ASSERT_NE(paper, nullptr);
    EXPECT_EQ(paper->Style(), csDropDownList);
    EXPECT_EQ(paper->Text(), "A4") << "ItemIndex before the items it names";
    EXPECT_EQ(paper->DropDownCount(), 12);
    auto* printer = dynamic_cast<TComboBox*>(first.Window->FindComponent("Printer"));
    ASSERT_NE(printer, nullptr);
    // Printer's description gives no style, so this is the default.
    EXPECT_EQ(printer->Style(), csDropDown);
    EXPECT_EQ(printer->Text(), "Office laser");
    // No ItemIndex is stored for Printer. Its text alone gives the choice, and sorting puts Front
    // desk before Office laser.
    EXPECT_EQ(printer->ItemIndex(), 1) << "the text's item, sorted";

    std::string written = WriteComponent(first.Window);
    TDesk second(10, 10);
    ReadComponent(second.Window, written);
    EXPECT_EQ(WriteComponent(second.Window), written);
    // Two texts that both lost the items would still be equal, so one item is looked for by
    // itself.
    EXPECT_NE(written.find("'apple'"), std::string::npos) << written;
}

TEST_F(ListsStreamingTest, FreshListControlsStoreOnlyWhereTheyAre)
{
    TDesk desk(10, 10);
    desk.Window->SetName("Root");
    auto* list = new TListBox(desk.Window);
    list->SetName("L");
    list->SetParent(desk.Window);
    auto* combo = new TComboBox(desk.Window);
    combo->SetName("C");
    combo->SetParent(desk.Window);
    std::string written = WriteComponent(desk.Window);
    // These are parts of names, searched for in the whole text: "Item" covers Items, ItemIndex and
    // ItemHeight. A component name containing one of them would fail the check, which the short
    // names avoid.
    for (const char* line : {"Color", "Border", "Item", "Select", "Sorted", "Style", "TabStop", "Text", "DropDown"})
        EXPECT_EQ(written.find(line), std::string::npos) << line << " in\n" << written;
}

}
