// Check boxes, radio buttons and radio groups in form descriptions: what other writers store
// reads (both Checked and State, ItemIndex before Items), and what is written reads back to the
// same text.
#include "StdCtrlsFixture.h"

#include "platform/stdctrls/CheckBox.h"
#include "platform/stdctrls/RadioButton.h"
#include "platform/stdctrls/RadioGroup.h"
#include "platform/stdctrls/StdCtrlsRegistration.h"
#include "platform/streaming/PlatformRegistration.h"
#include "platform/streaming/Reader.h"
#include "platform/streaming/Writer.h"

#include <string>
#include <vector>

namespace {

// Laid out exactly as the writer stores it, because the test compares the written text with this
// one character by character. Duplex gives both Checked and State, and Paper gives ItemIndex
// before Items, so the reader has to keep an index for which there are no buttons yet.
const char* const Description = R"(object Root: TWinControl
  Left = 0
  Top = 0
  Width = 400
  Height = 300
  object Duplex: TCheckBox
    Left = 8
    Top = 8
    Width = 120
    Height = 17
    Caption = '&Duplex'
    Checked = True
    State = cbChecked
    TabOrder = 0
  end
  object Collate: TCheckBox
    Left = 8
    Top = 30
    Width = 120
    Height = 17
    Alignment = taLeftJustify
    AllowGrayed = True
    Caption = 'C&ollate'
    State = cbGrayed
    TabOrder = 1
  end
  object Portrait: TRadioButton
    Left = 8
    Top = 52
    Width = 120
    Height = 17
    Caption = '&Portrait'
    TabOrder = 2
  end
  object Landscape: TRadioButton
    Left = 8
    Top = 74
    Width = 120
    Height = 17
    Caption = '&Landscape'
    Checked = True
    TabOrder = 3
    TabStop = True
  end
  object Paper: TRadioGroup
    Left = 140
    Top = 8
    Width = 200
    Height = 100
    Caption = 'Paper'
    Columns = 2
    ItemIndex = 2
    Items.Strings = (
      'A4'
      'A5'
      'Letter')
    TabOrder = 4
  end
end
)";

class TogglesStreamingTest : public ::testing::Test {
protected:
    // The reader makes objects from the class names in the text, so both sets of classes are
    // registered before a test reads anything. The constructor runs anew for each test, which
    // means registering has to bear repetition.
    TogglesStreamingTest()
    {
        RegisterPlatformClasses();
        RegisterStdControls();
    }
    // A missing name and a component of another class both give null and a failure that shows the
    // name. The failure does not end the test.
    template<typename T>
    T* Find(TComponent* root, const char* name)
    {
        auto* c = dynamic_cast<T*>(root->FindComponent(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
};

TEST_F(TogglesStreamingTest, ADescriptionReadsAndWritesBackTheSame)
{
    TDesk first(10, 10);
    ReadComponent(first.Window, Description);
    EXPECT_EQ(Find<TCheckBox>(first.Window, "Duplex")->State(), cbChecked);
    auto* collate = Find<TCheckBox>(first.Window, "Collate");
    EXPECT_EQ(collate->State(), cbGrayed);
    EXPECT_TRUE(collate->AllowGrayed());
    EXPECT_EQ(collate->Alignment(), taLeftJustify);
    EXPECT_FALSE(Find<TRadioButton>(first.Window, "Portrait")->Checked());
    EXPECT_TRUE(Find<TRadioButton>(first.Window, "Landscape")->Checked());
    auto* paper = Find<TRadioGroup>(first.Window, "Paper");
    // An assertion rather than an expectation, since Buttons(2) below needs the third button to
    // exist.
    ASSERT_EQ(paper->ButtonCount(), 3);
    EXPECT_EQ(paper->ItemIndex(), 2) << "read before its items";
    EXPECT_TRUE(paper->Buttons(2)->Checked());
    EXPECT_EQ(paper->Columns(), 2);

    std::string written = WriteComponent(first.Window);
    // Two different promises: the first comparison pins the exact text the writer produces, the
    // second shows that reading this text again loses nothing.
    EXPECT_EQ(written, Description);
    TDesk second(10, 10);
    ReadComponent(second.Window, written);
    EXPECT_EQ(WriteComponent(second.Window), written);
}

// Fresh controls store only where they are and their tab order.
TEST_F(TogglesStreamingTest, FreshControlsStoreNothingElse)
{
    TDesk desk(10, 10);
    desk.Window->SetName("Root");
    int n = 0;
    // The controls are owned by the window from the start, then named C0, C1 and C2 and given
    // their parent. Nothing else is set, so a further property in the text would be a default
    // value stored without need.
    for (TControl* c : std::initializer_list<TControl*>{new TCheckBox(desk.Window), new TRadioButton(desk.Window), new TRadioGroup(desk.Window)}) {
        c->SetName("C" + std::to_string(n++));
        c->SetParent(desk.Window);
    }
    std::string written = WriteComponent(desk.Window);
    // These are plain substring searches over the whole text, class names included. They work
    // because "TCheckBox" contains neither "Checked" nor "State"; a word added here must not be
    // part of a class or component name.
    for (const char* word : {"Checked", "State", "Alignment", "AllowGrayed", "Columns", "ItemIndex", "Items", "TabStop", "Color"})
        EXPECT_EQ(written.find(word), std::string::npos) << word << " in\n" << written;
}

// A state name that is none of the three is refused with its line.
TEST_F(TogglesStreamingTest, AnUnknownStateIsRefused)
{
    TDesk desk(10, 10);
    // The faulty value stands on the third line of this text, which is why the message is searched
    // for "3" as well as for the value itself.
    const char* text = "object Root: TWinControl\n  object B: TCheckBox\n    State = cbHalf\n  end\nend\n";
    try {
        ReadComponent(desk.Window, text);
        // Reached only when the reading did not throw. FAIL records the failure and leaves the
        // test.
        FAIL() << "read";
    } catch (const EReadError& e) {
        EXPECT_NE(e.Message().find("3"), std::string::npos) << e.Message();
        EXPECT_NE(e.Message().find("cbHalf"), std::string::npos) << e.Message();
    }
}

}

// A checked button whose description turns its tab stop off keeps it off when written and read
// again; two checked buttons of one parent read as the last one checked.
TEST_F(TogglesStreamingTest, RadioTabStopsAndCheckedButtonsSurviveARoundTrip)
{
    // A, C and D are each checked in turn under one parent, and each takes the mark from the one
    // before, so only D ends checked. D also turns its tab stop off, which must win over whatever
    // checking a button does to it, in whichever order the two are applied.
    TDesk first(10, 10);
    ReadComponent(first.Window, "object Root: TWinControl\n"
                                "  object A: TRadioButton\n    Checked = True\n    TabStop = False\n  end\n"
                                "  object B: TRadioButton\n  end\n"
                                "  object C: TRadioButton\n    Checked = True\n  end\n"
                                "  object D: TRadioButton\n    Checked = True\n    TabStop = False\n  end\n"
                                "end\n");
    auto* a = Find<TRadioButton>(first.Window, "A");
    auto* d = Find<TRadioButton>(first.Window, "D");
    EXPECT_FALSE(a->Checked());
    EXPECT_FALSE(Find<TRadioButton>(first.Window, "C")->Checked());
    EXPECT_TRUE(d->Checked());
    EXPECT_FALSE(d->TabStop());
    std::string written = WriteComponent(first.Window);
    TDesk second(10, 10);
    ReadComponent(second.Window, written);
    // The written text is not compared with the input, which leaves out the bounds that the writer
    // adds. What counts is that the second writing equals the first.
    EXPECT_EQ(WriteComponent(second.Window), written);
    EXPECT_FALSE(Find<TRadioButton>(second.Window, "D")->TabStop());
}
