// The edit boxes through form descriptions: a description holding each with its published
// properties reads to those values, writes back to the same text, and fresh ones store only
// their place.
#include "StdCtrlsFixture.h"

#include "platform/core/TypInfo.h"
#include "platform/stdctrls/Edit.h"
#include "platform/stdctrls/LabeledEdit.h"
#include "platform/stdctrls/SpinEdit.h"
#include "platform/stdctrls/StdCtrlsRegistration.h"
#include "platform/streaming/PlatformRegistration.h"
#include "platform/streaming/Reader.h"
#include "platform/streaming/Writer.h"

#include <string>

namespace {

// The text is both input and expected output: the test reads it, writes the window back and
// compares byte for byte. Indentation, property order and left-out defaults therefore have to
// match what the writer produces. The numbers agree with each other as well. The label of Copies
// starts at 20, is 39 wide and keeps a spacing of 21, which adds up to the edit's Left of 80; its
// Top of 74 centres 13 pixels on the 21 of the edit at 70.
const char* const Description = R"(object Root: TWinControl
  Left = 0
  Top = 0
  Width = 300
  Height = 200
  object Name: TEdit
    Left = 8
    Top = 8
    Width = 121
    Height = 21
    Alignment = taRightJustify
    AutoSelect = False
    CharCase = ecUpperCase
    HideSelection = False
    MaxLength = 20
    PasswordChar = '*'
    ReadOnly = True
    TabOrder = 0
    Text = 'SECRET'
    TextHint = 'Your name'
    OnChange = NameChange
  end
  object Plain: TEdit
    Left = 8
    Top = 40
    Width = 80
    Height = 17
    AutoSize = False
    BorderStyle = bsNone
    Color = clBtnFace
    TabOrder = 1
  end
  object Copies: TLabeledEdit
    Left = 80
    Top = 70
    Width = 60
    Height = 21
    TabOrder = 2
    Text = '2'
    EditLabel.Left = 20
    EditLabel.Top = 74
    EditLabel.Width = 39
    EditLabel.Height = 13
    EditLabel.Caption = 'C&opies:'
    LabelPosition = lpLeft
    LabelSpacing = 21
  end
  object Count: TSpinEdit
    Left = 8
    Top = 100
    Width = 60
    Height = 21
    EditorEnabled = False
    Increment = 5
    MaxValue = 50
    MinValue = 10
    TabOrder = 3
    Value = 25
  end
end
)";

class EditStreamingTest : public ::testing::Test {
protected:
    // The reader has to turn class names such as TLabeledEdit into objects, so registration comes
    // before anything is read. The constructor runs once per test, which means both calls are
    // repeated within one run of the program.
    EditStreamingTest()
    {
        RegisterPlatformClasses();
        RegisterStdControls();
    }
    template<typename T>
    T* Find(TComponent* root, const char* name)
    {
        // A missing name and a component of another class both end as null here. The check is an
        // EXPECT because an ASSERT cannot be used in a function that returns a value.
        auto* c = dynamic_cast<T*>(root->FindComponent(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
};

TEST_F(EditStreamingTest, ADescriptionReadsToItsValuesAndWritesBackTheSame)
{
    TDesk first(10, 10);
    // Events bind by name to the methods of the form class, which a bare window lacks.
    std::string text = Description;
    // The whole line goes, with its indent and its newline, so that what remains is still exactly
    // the text the writer should give back.
    text.erase(text.find("    OnChange = NameChange\n"), std::string("    OnChange = NameChange\n").size());
    ReadComponent(first.Window, text);
    auto* name = Find<TEdit>(first.Window, "Name");
    EXPECT_EQ(name->Alignment(), taRightJustify);
    EXPECT_FALSE(name->AutoSelect());
    EXPECT_EQ(name->CharCase(), ecUpperCase);
    EXPECT_FALSE(name->HideSelection());
    EXPECT_EQ(name->MaxLength(), 20);
    EXPECT_EQ(name->PasswordChar(), '*');
    EXPECT_TRUE(name->ReadOnly());
    EXPECT_EQ(name->Text(), "SECRET");
    EXPECT_EQ(name->TextHint(), "Your name");
    auto* plain = Find<TEdit>(first.Window, "Plain");
    EXPECT_FALSE(plain->AutoSize());
    // Height comes before AutoSize in the description, so this also shows that 17 survives the
    // reading although auto sizing is turned off only afterwards.
    EXPECT_EQ(plain->Height(), 17);
    EXPECT_EQ(plain->BorderStyle(), bsNone);
    EXPECT_EQ(plain->Color(), clBtnFace);
    auto* copies = Find<TLabeledEdit>(first.Window, "Copies");
    EXPECT_EQ(copies->EditLabel()->Caption(), "C&opies:");
    EXPECT_EQ(copies->LabelPosition(), lpLeft);
    // Right is 20 + 39 = 59 and bottom is 74 + 13 = 87, the stored rectangle unchanged after
    // LabelPosition and LabelSpacing were read behind it.
    EXPECT_EQ(copies->EditLabel()->BoundsRect(), (TRect{20, 74, 59, 87}));
    EXPECT_EQ(copies->EditLabel()->Parent(), first.Window);
    auto* count = Find<TSpinEdit>(first.Window, "Count");
    EXPECT_EQ(count->Value(), 25);
    // The description gives Count no Text; the digits have to follow from Value.
    EXPECT_EQ(count->Text(), "25");
    EXPECT_EQ(count->MinValue(), 10);
    EXPECT_EQ(count->MaxValue(), 50);
    EXPECT_EQ(count->Increment(), 5);
    EXPECT_FALSE(count->EditorEnabled());

    std::string written = WriteComponent(first.Window);
    EXPECT_EQ(written, text);
    // A second window reads what the first one wrote, which shows that the written form is stable
    // and can itself be read.
    TDesk second(10, 10);
    ReadComponent(second.Window, written);
    EXPECT_EQ(WriteComponent(second.Window), written);
}

TEST_F(EditStreamingTest, FreshEditsStoreOnlyWhereTheyAre)
{
    TDesk desk(10, 10);
    desk.Window->SetName("Root");
    // The window given to the constructor is not yet the parent; SetParent makes it so. The order
    // of these calls decides the TabOrder values 0, 1 and 2 expected below.
    auto add = [&](TControl* c, const char* name) {
        c->SetName(name);
        c->SetParent(desk.Window);
    };
    add(new TEdit(desk.Window), "E");
    add(new TSpinEdit(desk.Window), "S");
    add(new TLabeledEdit(desk.Window), "L");
    // The label's bounds are written even for a fresh labeled edit. Its Top of -16 is the edit's 0
    // less the label's height of 13 and a gap of 3.
    EXPECT_EQ(WriteComponent(desk.Window), "object Root: TWinControl\n  Left = 40\n  Top = 30\n  Width = 10\n  Height = 10\n"
                                           "  object E: TEdit\n    Left = 0\n    Top = 0\n    Width = 121\n    Height = 21\n"
                                           "    TabOrder = 0\n  end\n"
                                           "  object S: TSpinEdit\n    Left = 0\n    Top = 0\n    Width = 121\n    Height = 21\n"
                                           "    TabOrder = 1\n  end\n"
                                           "  object L: TLabeledEdit\n    Left = 0\n    Top = 0\n    Width = 121\n    Height = 21\n"
                                           "    TabOrder = 2\n    EditLabel.Left = 0\n    EditLabel.Top = -16\n"
                                           "    EditLabel.Width = 3\n    EditLabel.Height = 13\n  end\nend\n");
}

}
