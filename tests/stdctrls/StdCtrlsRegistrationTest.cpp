// Reading and writing the stock controls through form descriptions: the demonstration's frame
// and page shapes load to the right controls, bounds and values, and a written description
// reads back to the same text.
#include "StdCtrlsFixture.h"

#include "platform/core/TypInfo.h"
#include "platform/stdctrls/GroupBox.h"
#include "platform/stdctrls/Image.h"
#include "platform/stdctrls/Label.h"
#include "platform/stdctrls/Memo.h"
#include "platform/stdctrls/Notebook.h"
#include "platform/stdctrls/Panel.h"
#include "platform/stdctrls/SpeedButton.h"
#include "platform/stdctrls/StdCtrlsRegistration.h"
#include "platform/streaming/PlatformRegistration.h"
#include "platform/streaming/Reader.h"
#include "platform/streaming/Writer.h"

#include <string>
#include <vector>

namespace {

// Holds one form description and checks that reading it builds the right control tree and that
// writing a tree gives text which loads to the same state. The fixture registers the classes
// first, since both the reader and the class lookup go by name. Two tests read this text into a
// desk's window, which takes on the root's 512 x 423 size; one then inspects the controls, and the
// other writes them, reads the result into a second window and compares the two written texts. The
// remaining tests need no description: they check which properties fresh controls leave out and
// the order in which properties are registered.
const char* const Description = R"(object Root: TWinControl
  Left = 0
  Top = 0
  Width = 512
  Height = 423
  object Title: TPanel
    Left = 0
    Top = 0
    Width = 512
    Height = 30
    Align = alTop
    Alignment = taLeftJustify
    BevelOuter = bvNone
    Caption = '  WySpeedButton - Why I made it'
    Color = $00DED3D6
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clBlack
    Font.Height = -16
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
    ParentFont = False
    TabOrder = 0
  end
  object Notebook1: TNotebook
    Left = 0
    Top = 30
    Width = 512
    Height = 393
    Align = alClient
    Color = $00E3E3E3
    TabOrder = 1
    object TPage
      Left = 0
      Top = 0
      Width = 512
      Height = 393
      Caption = 'Whymade'
      object Panel4: TPanel
        Left = 272
        Top = 0
        Width = 120
        Height = 393
        Align = alRight
        BevelOuter = bvNone
        BorderWidth = 6
        ParentColor = True
        TabOrder = 0
        object Panel5: TPanel
          Left = 6
          Top = 6
          Width = 108
          Height = 381
          Align = alClient
          BevelOuter = bvNone
          BorderStyle = bsSingle
          Color = clGray
          TabOrder = 0
          object SpeedButton1: TSpeedButton
            Left = 0
            Top = 24
            Width = 104
            Height = 24
            GroupIndex = 2
            Caption = 'Button 1'
            Flat = True
          end
        end
      end
      object Memo1: TMemo
        Left = 6
        Top = 6
        Width = 260
        Height = 381
        BorderStyle = bsNone
        Lines.Strings = (
          'Why the button was written.'
          ''
          'A second paragraph.')
        ParentColor = True
        ReadOnly = True
        TabOrder = 1
      end
    end
    object TPage
      Left = 0
      Top = 0
      Width = 512
      Height = 393
      Caption = 'Stanfeat'
      object GroupBox6: TGroupBox
        Left = 320
        Top = 128
        Width = 129
        Height = 93
        Caption = 'Transparency'
        TabOrder = 0
        object Image2: TImage
          Left = 2
          Top = 15
          Width = 125
          Height = 76
          Align = alClient
          Stretch = True
        end
      end
      object GroupBox7: TGroupBox
        Left = 20
        Top = 256
        Width = 280
        Height = 93
        Caption = 'Glyphs...'
        TabOrder = 1
        object Label1: TLabel
          Left = 84
          Top = 16
          Width = 94
          Height = 13
          Caption = '1st Bitmap  - Normal'
        end
      end
    end
    object TPage
      Left = 0
      Top = 0
      Width = 512
      Height = 393
      Caption = 'Colgam'
    end
    object TPage
      Left = 0
      Top = 0
      Width = 512
      Height = 393
      Caption = 'Intro'
    end
  end
end
)";

class StdCtrlsStreamingTest : public ::testing::Test {
protected:
    // A new fixture is built for each test, so both registrations are repeated within one run and
    // have to allow that.
    StdCtrlsStreamingTest()
    {
        RegisterPlatformClasses();
        RegisterStdControls();
    }
    // The cast gives null for a missing name as well as for a control of another class, so one
    // check covers both. It is an EXPECT because a gtest ASSERT cannot be used in a function that
    // returns a value.
    template<typename T>
    T* Find(TComponent* root, const char* name)
    {
        auto* c = dynamic_cast<T*>(root->FindComponent(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
};

TEST_F(StdCtrlsStreamingTest, TheDemonstrationsShapesLoad)
{
    TDesk desk(10, 10);
    ReadComponent(desk.Window, Description);

    auto* notebook = Find<TNotebook>(desk.Window, "Notebook1");
    // The description has no list of pages: the names come from the captions of the nested TPage
    // objects, in the order they are read.
    EXPECT_EQ(notebook->Pages()->ToVector(), (std::vector<std::string>{"Whymade", "Stanfeat", "Colgam", "Intro"}));
    EXPECT_EQ(notebook->PageIndex(), 0);
    EXPECT_TRUE(notebook->Page(0)->Visible());
    EXPECT_FALSE(notebook->Page(1)->Visible());
    // The page gives no color of its own in the text, so this is the notebook's, and the hidden
    // page has it too.
    EXPECT_EQ(notebook->Page(1)->Color(), TColor(0x00E3E3E3));

    auto* title = Find<TPanel>(desk.Window, "Title");
    EXPECT_EQ(title->Caption(), "  WySpeedButton - Why I made it");
    EXPECT_EQ(title->Alignment(), taLeftJustify);
    EXPECT_TRUE(title->Font()->Style().Contains(fsBold));
    EXPECT_FALSE(title->ParentFont());

    auto* panel4 = Find<TPanel>(desk.Window, "Panel4");
    auto* panel5 = Find<TPanel>(desk.Window, "Panel5");
    // The text says Left = 272, but right alignment in a 512-wide page puts a 120-wide panel at
    // 512 - 120 = 392. Alignment wins over the stored position.
    EXPECT_EQ(panel4->BoundsRect(), Bounds(392, 0, 120, 393)) << "alone at the right edge of its page";
    EXPECT_EQ(panel4->Color(), TColor(0x00E3E3E3));
    // The outer panel's BorderWidth of 6 is taken off each side: 120 - 12 = 108 wide and 393 - 12
    // = 381 high.
    EXPECT_EQ(panel5->BoundsRect(), Bounds(6, 6, 108, 381));
    EXPECT_EQ(panel5->BorderStyle(), bsSingle);
    // The single border takes 2 from each side, 108 - 4 = 104, which is the width of the button
    // inside.
    EXPECT_EQ(panel5->ClientWidth(), 104);

    auto* button = Find<TSpeedButton>(desk.Window, "SpeedButton1");
    EXPECT_EQ(button->Caption(), "Button 1");
    EXPECT_TRUE(button->Flat());
    EXPECT_EQ(button->GroupIndex(), 2);
    EXPECT_EQ(button->Parent(), panel5);

    auto* memo = Find<TMemo>(desk.Window, "Memo1");
    // The empty string between the two paragraphs must survive as a line of its own.
    EXPECT_EQ(memo->Lines()->ToVector(), (std::vector<std::string>{"Why the button was written.", "", "A second paragraph."}));
    EXPECT_TRUE(memo->ReadOnly());
    EXPECT_EQ(memo->BorderStyle(), bsNone);
    EXPECT_EQ(memo->Color(), TColor(0x00E3E3E3));

    EXPECT_EQ(Find<TImage>(desk.Window, "Image2")->BoundsRect(), Bounds(2, 15, 125, 76));
    auto* label = Find<TLabel>(desk.Window, "Label1");
    // The stored width of 94 may not suit the font in use here, so the expected width is measured
    // with the label's own font.
    TCanvas measure;
    measure.Font()->Assign(label->Font());
    EXPECT_EQ(label->Width(), measure.TextWidth("1st Bitmap  - Normal")) << "the label sized itself once loaded";
}

TEST_F(StdCtrlsStreamingTest, AWrittenFormReadsBackToTheSameText)
{
    TDesk first(10, 10);
    ReadComponent(first.Window, Description);
    // Moves off the first page so that the index has to be written. In the text a control's
    // properties stand before its children, so the index is read before the pages it refers to.
    Find<TNotebook>(first.Window, "Notebook1")->SetPageIndex(1);
    std::string written = WriteComponent(first.Window);
    EXPECT_NE(written.find("object TPage"), std::string::npos);
    // Searches the whole text for the word; "TPage" and "PageIndex" do not contain it, so only a
    // written list would match.
    EXPECT_EQ(written.find("Pages"), std::string::npos) << "pages are children, not a list";

    TDesk second(10, 10);
    ReadComponent(second.Window, written);
    EXPECT_EQ(Find<TNotebook>(second.Window, "Notebook1")->PageIndex(), 1);
    // Compared with the first written text and not with the description, whose stored bounds can
    // differ from the aligned ones, as with Panel4's Left.
    EXPECT_EQ(WriteComponent(second.Window), written);
}

// The registered defaults are the constructors' defaults: fresh controls store only their
// bounds (and, windowed, their tab order).
TEST_F(StdCtrlsStreamingTest, FreshControlsStoreNothingButWhereTheyAre)
{
    TDesk desk(10, 10);
    desk.Window->SetName("Root");
    // The names are single letters because the check below searches the whole text, where a longer
    // name could contain one of the words looked for. The window owns the controls and frees them.
    auto add = [&](TControl* c, const char* name) {
        c->SetName(name);
        c->SetParent(desk.Window);
        c->SetCaption("");
    };
    add(new TPanel(desk.Window), "P");
    add(new TGroupBox(desk.Window), "G");
    add(new TMemo(desk.Window), "M");
    add(new TNotebook(desk.Window), "N");
    add(new TSpeedButton(desk.Window), "S");
    add(new TImage(desk.Window), "I");
    std::string written = WriteComponent(desk.Window);
    // These are matched as parts of words, so one entry covers a family: "Bevel" stands for
    // BevelInner, BevelOuter and BevelWidth, "Parent" for ParentColor and ParentFont, and "Align"
    // for Alignment too.
    for (const char* line : {"Color", "Parent", "Bevel", "Border", "Align", "Layout", "Margin", "Spacing", "NumGlyphs", "WordWrap",
             "TabStop", "Transparent", "PageIndex", "Cursor"})
        EXPECT_EQ(written.find(line), std::string::npos) << line << " in\n" << written;
}

TEST_F(StdCtrlsStreamingTest, PublishedPropertiesComeInDeclarationOrderAfterTheCommonOnes)
{
    struct TCase {
        const char* Class;
        std::vector<std::string> Leading;
    };
    // The first nine names, Tag to Constraints, are the same for all three classes; the class's
    // own list starts at Align. Inserting a property among those listed changes the expected order
    // here.
    const TCase cases[] = {
        {"TPanel", {"Tag", "Left", "Top", "Width", "Height", "Cursor", "Hint", "Anchors", "Constraints", "Align", "Alignment", "BevelInner", "BevelOuter",
                       "BevelWidth", "BorderWidth", "BorderStyle", "Caption", "ClientHeight", "ClientWidth", "Color"}},
        {"TSpeedButton", {"Tag", "Left", "Top", "Width", "Height", "Cursor", "Hint", "Anchors", "Constraints", "Align", "AllowAllUp", "GroupIndex", "Down",
                             "Caption", "Enabled", "Flat", "Font", "Glyph", "Layout", "Margin", "NumGlyphs"}},
        {"TMemo", {"Tag", "Left", "Top", "Width", "Height", "Cursor", "Hint", "Anchors", "Constraints", "Align", "Alignment", "BorderStyle", "Color", "Enabled",
                      "Font", "HideSelection", "Lines"}},
    };
    for (const TCase& c : cases) {
        const TClassInfo* cls = FindClass(c.Class);
        ASSERT_NE(cls, nullptr) << c.Class;
        std::vector<std::string> names;
        // Takes only as many names as the row lists, so properties after them are not checked. A
        // class with fewer properties gives a shorter list and fails the comparison.
        for (const TPropInfo* p : cls->Properties())
            if (names.size() < c.Leading.size())
                names.push_back(p->Name);
        EXPECT_EQ(names, c.Leading) << c.Class;
    }
}

}
