// The bitmap push button: what each kind brings, when it stops being that kind, what Close and
// Help do, how the push buttons are stored in descriptions, and its face in each state.
#include "FormsFixture.h"

#include "tests/stdctrls/StdCtrlsFixture.h"
#include "tests/support/Golden.h"

#include "pack/WyRegistration.h"
#include "platform/forms/BitBtn.h"
#include "platform/stdctrls/StdCtrlsRegistration.h"
#include "platform/streaming/PlatformRegistration.h"
#include "platform/streaming/Reader.h"
#include "platform/streaming/Writer.h"

#include <functional>

// Sets up two forms and puts the button on the second, so that closing the button's form leaves
// the first one showing. Each test starts with a plain button and gives it the kind it needs.
class BitBtnTest : public FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        RegisterPlatformClasses();
        RegisterStdControls();
        RegisterPackClasses();
        NewForm("Main", 300, 100)->Show();
        Form = NewForm("Dialog", 300, 100);
        Button = Add<TBitBtn>(Form, "Button", 10, 10, 75, 25);
        Form->Show();
    }
    TForm* Form = nullptr;
    TBitBtn* Button = nullptr;
};

TEST_F(BitBtnTest, EachKindBringsCaptionModalResultKeysAndGlyph)
{
    struct TCase {
        TBitBtnKind Kind;
        const char* Caption;
        TModalResult Result;
        bool Default, Cancel;
    };
    // Default and Cancel go to different kinds here: OK and Yes answer Enter, Cancel and No answer
    // Escape, and the other kinds have neither. Help and Close carry mrNone, because they act
    // through their kind instead of through a modal result.
    const TCase cases[] = {
        {TBitBtnKind::bkOK, "OK", mrOk, true, false}, {TBitBtnKind::bkCancel, "Cancel", mrCancel, false, true},
        {TBitBtnKind::bkHelp, "&Help", mrNone, false, false}, {TBitBtnKind::bkYes, "&Yes", mrYes, true, false},
        {TBitBtnKind::bkNo, "&No", mrNo, false, true}, {TBitBtnKind::bkClose, "&Close", mrNone, false, false},
        {TBitBtnKind::bkAbort, "&Abort", mrAbort, false, false}, {TBitBtnKind::bkRetry, "&Retry", mrRetry, false, false},
        {TBitBtnKind::bkIgnore, "&Ignore", mrIgnore, false, false}, {TBitBtnKind::bkAll, "&All", mrAll, false, false},
    };
    // One button goes through all the kinds in turn, so each row also checks that the kind before
    // it leaves nothing behind. Default is on after bkOK, for instance, and has to be off again
    // after bkCancel.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Caption);
        Button->SetKind(c.Kind);
        EXPECT_EQ(Button->Kind(), c.Kind);
        EXPECT_EQ(Button->Caption(), c.Caption);
        EXPECT_EQ(Button->ModalResult(), c.Result);
        EXPECT_EQ(Button->Default(), c.Default);
        EXPECT_EQ(Button->Cancel(), c.Cancel);
        EXPECT_EQ(Button->NumGlyphs(), 2);
        EXPECT_FALSE(Button->Glyph()->Empty());
    }
    // bkCustom keeps what is there.
    Button->SetKind(TBitBtnKind::bkCustom);
    // The loop ended with bkAll, so its caption and glyph are what bkCustom finds and has to leave
    // alone.
    EXPECT_EQ(Button->Caption(), "&All");
    EXPECT_FALSE(Button->Glyph()->Empty());
}

TEST_F(BitBtnTest, AKindTurnsCustomOnceWhatItSetDiffers)
{
    // Each change departs in one respect from what bkOK brings: mrOk, Default on, Cancel off and
    // the stock glyph.
    const struct {
        const char* Name;
        std::function<void(TBitBtn*)> Change;
    } cases[] = {
        {"modal result", [](TBitBtn* b) { b->SetModalResult(mrRetry); }},
        {"Default off", [](TBitBtn* b) { b->SetDefault(false); }},
        {"Cancel on", [](TBitBtn* b) { b->SetCancel(true); }},
        {"another glyph", [](TBitBtn* b) { TBitmap g(16, 16); b->SetGlyph(&g); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The kind is set afresh in each round, since the change of the round before has left the
        // button at bkCustom.
        Button->SetKind(TBitBtnKind::bkOK);
        c.Change(Button);
        EXPECT_EQ(Button->Kind(), TBitBtnKind::bkCustom);
    }
    Button->SetKind(TBitBtnKind::bkOK);
    Button->SetCaption("&Print");
    EXPECT_EQ(Button->Kind(), TBitBtnKind::bkOK) << "a caption of its own keeps the kind";
}

TEST_F(BitBtnTest, CloseClosesTheFormAndOkEndsItModally)
{
    int clicks = 0;
    Button->OnClick = [&](TObject*) { ++clicks; };
    Button->SetKind(TBitBtnKind::bkClose);
    ClickMiddle(Button);
    // The count shows that a Close button still runs its OnClick handler besides closing the form.
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(Form->Visible());

    // The Close button has hidden the form, so it must be shown again before the next click can
    // reach the button.
    Form->Show();
    Button->SetKind(TBitBtnKind::bkOK);
    ClickMiddle(Button);
    // The form was shown with Show, not modally, so the result stays in the form and can be read
    // here. In a modal loop the same value is what ends it.
    EXPECT_EQ(Form->ModalResult(), mrOk);
}

// A description of both push buttons as other writers store them reads, and writes back the
// same: what a kind sets is not stored beside it.
TEST_F(BitBtnTest, ButtonsInADescriptionRoundTrip)
{
    // Ok has neither a Caption nor a ModalResult, since both follow from bkOK, while Default and
    // Cancel are stored even where the kind sets them too. Print keeps its caption because it is
    // not the one bkNo brings.
    const std::string text = R"(object Root: TWinControl
  Left = 0
  Top = 0
  Width = 300
  Height = 100
  object Apply: TButton
    Left = 8
    Top = 8
    Width = 75
    Height = 25
    Caption = '&Apply'
    Default = True
    ModalResult = 6
    TabOrder = 0
  end
  object Ok: TBitBtn
    Left = 90
    Top = 8
    Width = 75
    Height = 25
    Default = True
    Kind = bkOK
    TabOrder = 1
  end
  object Print: TBitBtn
    Left = 170
    Top = 8
    Width = 90
    Height = 25
    Caption = '&Print'
    Cancel = True
    Kind = bkNo
    Layout = blGlyphRight
    Margin = 4
    Spacing = 2
    TabOrder = 2
  end
end
)";
    TDesk first(10, 10);
    ReadComponent(first.Window, text);
    auto* ok = dynamic_cast<TBitBtn*>(first.Window->FindComponent("Ok"));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->Caption(), "OK") << "the kind's caption where none was read";
    EXPECT_EQ(ok->ModalResult(), mrOk);
    auto* print = dynamic_cast<TBitBtn*>(first.Window->FindComponent("Print"));
    ASSERT_NE(print, nullptr);
    EXPECT_EQ(print->Caption(), "&Print") << "a caption read stays";
    EXPECT_EQ(print->Kind(), TBitBtnKind::bkNo);
    auto* apply = dynamic_cast<TButton*>(first.Window->FindComponent("Apply"));
    ASSERT_NE(apply, nullptr);
    EXPECT_EQ(apply->ModalResult(), mrYes);

    std::string written = WriteComponent(first.Window);
    // The writer puts Cancel first, in published order.
    std::string expected = text;
    // The count 41 is the length of the two lines being swapped: 23 characters for the caption
    // line and 18 for the Cancel line, line ends included. It must change with the text.
    expected.replace(expected.find("    Caption = '&Print'\n    Cancel = True\n"), 41, "    Cancel = True\n    Caption = '&Print'\n");
    EXPECT_EQ(written, expected);
    // Reading the written text into a fresh desk and writing it once more must change nothing, so
    // a single pass already gives the final form.
    TDesk second(10, 10);
    ReadComponent(second.Window, written);
    EXPECT_EQ(WriteComponent(second.Window), written);
}

namespace {

// Wraps a scene into a painter for the golden tests. The classes are registered inside it because
// these tests do not go through the SetUp of BitBtnTest, and the desk takes its size from the
// bitmap it is to fill.
std::function<void(TBitmap&)> BitBtnDesk(std::function<void(TDesk&)> build)
{
    return [build](TBitmap& b) {
        RegisterPlatformClasses();
        RegisterPackClasses();
        TDesk desk(b.Width(), b.Height());
        build(desk);
        desk.Show();
        desk.Snapshot(b);
    };
}

// Stock kinds idle, focused, pressed and disabled, and the four layouts of one glyph.
void BitBtnStates(TDesk& d)
{
    const TBitBtnKind kinds[] = {TBitBtnKind::bkOK, TBitBtnKind::bkCancel, TBitBtnKind::bkHelp, TBitBtnKind::bkClose};
    std::vector<TBitBtn*> buttons;
    for (int i = 0; i < 4; ++i) {
        auto* b = d.Add<TBitBtn>(nullptr, 4 + 80 * i, 4, 75, 25);
        b->SetKind(kinds[i]);
        buttons.push_back(b);
    }
    const TButtonLayout layouts[] = {TButtonLayout::blGlyphLeft, TButtonLayout::blGlyphRight, TButtonLayout::blGlyphTop,
        TButtonLayout::blGlyphBottom};
    for (int i = 0; i < 4; ++i) {
        auto* b = d.Add<TBitBtn>(nullptr, 4 + 80 * i, 34, 75, 44);
        b->SetKind(TBitBtnKind::bkYes);
        b->SetLayout(layouts[i]);
        // bkYes turns Default on, which would give all four buttons of this row the default frame.
        // Turning it off makes the kind custom but leaves the glyph that the layouts are to show.
        b->SetDefault(false);
    }
    d.Show();
    buttons[3]->SetEnabled(false);
    // The press is not followed by a release, so Help stays down in the picture. The focus is set
    // after it, so that Cancel ends up focused whatever the press did to the focus.
    d.Press(d.At(buttons[2], 10, 10));
    buttons[1]->SetFocus();
}

// The width and height hold both rows: the last button ends at 4 + 240 + 75 = 319 across, and the
// lower row at 34 + 44 = 78 down.
const TGoldenCase Cases[] = {
    {"bitbtn_states", 328, 82, BitBtnDesk(BitBtnStates)},
};

WY_GOLDEN_TESTS(BitBtnGolden, Cases);

}
