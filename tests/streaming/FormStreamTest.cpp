// A form class read from its description: the form's own properties, its published fields and
// handlers, and the scaling its Loaded does when the font measures otherwise than stored.
#include "StreamingFixture.h"

#include "pack/WySpeedButton.h"
#include "platform/forms/Form.h"

namespace {

// The first construction registers the class together with its two published fields and its
// handler, so that the reader can match 'object Form2: TSampleForm' and bind Panel1, Entry1 and
// BtnClick by name. The tests read SampleText into such a form, write it back and compare the
// texts.
class TSampleForm : public TForm {
public:
    explicit TSampleForm(TComponent* owner)
        : TForm(owner)
    {
        // The initialiser of a function-local static runs once, on the first construction, so
        // later forms do not register the class again.
        static const bool registered = [] {
            RegisterClass<TSampleForm, TForm>("TSampleForm")
                .Field("Panel1", &TSampleForm::Panel1)
                .Field("Entry1", &TSampleForm::Entry1)
                .Method("BtnClick", &TSampleForm::BtnClick);
            return true;
        }();
        (void)registered;
    }
    std::string ClassName() const override { return "TSampleForm"; }

    // Null until a read fills it with the component of the same name; the name must match both the
    // registration above and the text.
    TFixturePanel* Panel1 = nullptr;
    TWySpeedButton* Entry1 = nullptr;
    int Clicks = 0;
    void BtnClick(TObject*) { ++Clicks; }
};

// The layout must be exactly what the writer produces, because the first test compares its output
// with this string whole: property order, indentation and the digits of $00DED3D6 all count.
std::string SampleText(int textHeight)
{
    return "object Form2: TSampleForm\n"
           "  Left = 0\n"
           "  Top = 0\n"
           "  Width = 632\n"
           "  Height = 423\n"
           "  BorderStyle = bsDialog\n"
           "  Caption = 'Form2'\n"
           "  ClientHeight = 423\n"
           "  ClientWidth = 632\n"
           "  Color = clBtnFace\n"
           "  Font.Charset = DEFAULT_CHARSET\n"
           "  Font.Color = clWindowText\n"
           "  Font.Height = -11\n"
           "  Font.Name = 'MS Sans Serif'\n"
           "  Font.Style = []\n"
           "  Position = poScreenCenter\n"
           "  PixelsPerInch = 96\n"
           "  TextHeight = "
        + std::to_string(textHeight)
        + "\n"
          "  object Panel1: TFixturePanel\n"
          "    Left = 0\n"
          "    Top = 0\n"
          "    Width = 120\n"
          "    Height = 423\n"
          "    Align = alLeft\n"
          "    Color = $00DED3D6\n"
          "    ParentColor = False\n"
          "    TabOrder = 0\n"
          "    object Entry1: TWySpeedButton\n"
          "      Left = 0\n"
          "      Top = 0\n"
          "      Width = 120\n"
          "      Height = 23\n"
          "      Align = alTop\n"
          "      Caption = 'Why I made it'\n"
          "      OnClick = BtnClick\n"
          "    end\n"
          "  end\n"
          "end\n";
}

}

TEST_F(StreamingTest, AFormReadsItsOwnPropertiesFieldsAndHandlers)
{
    // Stored at the metrics the font measures now, so Loaded does not scale.
    const int textHeight = TSampleForm(nullptr).MeasuredTextHeight();
    const std::string text = SampleText(textHeight);
    TSampleForm form(nullptr);
    ReadComponent(&form, text);
    // Any difference in order, spacing or omitted defaults fails here, not only a lost value.
    EXPECT_EQ(WriteComponent(&form), text);

    EXPECT_EQ(form.BorderStyle(), bsDialog);
    EXPECT_EQ(form.Position(), poScreenCenter);
    EXPECT_EQ(form.Caption(), "Form2");
    EXPECT_EQ(form.ClientWidth(), 632);
    EXPECT_EQ(form.ClientHeight(), 423);
    ASSERT_NE(form.Panel1, nullptr);
    ASSERT_NE(form.Entry1, nullptr);
    EXPECT_EQ(form.Entry1->Parent(), form.Panel1);
    // Entry1 has no Color line in the text, so the value can only come from Panel1's $00DED3D6.
    EXPECT_EQ(form.Entry1->Color(), TColor(0x00DED3D6)) << "the entry follows its panel's colour";
    form.Entry1->OnClick(form.Entry1);
    EXPECT_EQ(form.Clicks, 1);
}

TEST_F(StreamingTest, AFormStoredAtOtherMetricsIsScaledOnceAndThenWritesStably)
{
    const int now = TSampleForm(nullptr).MeasuredTextHeight();
    TSampleForm form(nullptr);
    // Twice the measured height makes the scale one half: the client width 632 becomes 316 and the
    // panel's width 120 becomes 60.
    ReadComponent(&form, SampleText(now * 2));
    // The form must take over the measured height as it scales. If it kept the stored one, the
    // written text would carry it too, and the second read would halve 316 again to 158.
    EXPECT_EQ(form.TextHeight(), now);
    EXPECT_EQ(form.ClientWidth(), 316);
    EXPECT_EQ(form.Panel1->Width(), 60);

    const std::string written = WriteComponent(&form);
    TSampleForm again(nullptr);
    ReadComponent(&again, written);
    EXPECT_EQ(WriteComponent(&again), written);
}
