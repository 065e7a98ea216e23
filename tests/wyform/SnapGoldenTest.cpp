// wyform snap of the example dialog, as the README shows it and test.sh compares it.
#include "FormFile.h"
#include "FormScreen.h"
#include "Placeholders.h"
#include "Report.h"
#include "WyformFixture.h"

#include "pack/WyButtonKinds.h"
#include "tests/support/Golden.h"

#include <gtest/gtest.h>

namespace {

const std::string Example = std::string(WY_SOURCE_DIR) + "/examples/hello-dialog/HelloDialog.dfm";

}

TEST(WyformSnap, ExampleDialog)
{
    TFormFile file(Example);
    TFormScreen screen(file.Form());
    EXPECT_TRUE(Golden::MatchesGolden("hello_dialog", screen.Capture()));
}

// The states come from real input: the pressed button is down and its group follows it.
TEST(WyformSnap, InputStates)
{
    TFormFile file(Example, {ParsePropertySetting("Greeting.Caption='Hallo, Welt!'")});
    TFormScreen screen(file.Form());
    screen.Focus("CancelButton");
    screen.Press("GermanButton");
    const TBitmap picture = screen.Capture();
    EXPECT_TRUE(Golden::MatchesGolden("hello_dialog_pressed", ScaledBitmap(picture, 2)));
    EXPECT_THROW(screen.Hover("MoreMenu"), Exception) << "not a control";
    EXPECT_THROW(screen.Focus("Greeting"), Exception) << "a label takes no focus";
    EXPECT_THROW(screen.Press("Nobody"), Exception);
}

// The design view shows hidden controls, and of a notebook only the active page.
TEST(WyformSnap, DesignView)
{
    const std::string body = "  object Hidden: TPanel\n    Left = 8\n    Top = 8\n    Width = 40\n    Height = 20\n    Color = clBlue\n"
                             "    Visible = False\n  end\n"
                             "  object N: TNotebook\n    Left = 60\n    Top = 8\n    Width = 100\n    Height = 60\n"
                             "    object TPage\n      Caption = 'One'\n    end\n"
                             "    object TPage\n      Caption = 'Two'\n"
                             "      object Red: TPanel\n        Left = 0\n        Top = 0\n        Width = 100\n        Height = 60\n"
                             "        Color = clRed\n      end\n    end\n  end\n";
    const auto count = [](const TBitmap& b, TColor color) {
        int n = 0;
        for (int y = 0; y < b.Height(); ++y)
            for (int x = 0; x < b.Width(); ++x)
                n += PixelToColor(b.Surface().At(x, y)) == color;
        return n;
    };
    for (bool design : {false, true}) {
        SCOPED_TRACE(design ? "design" : "running");
        TFormFile file("case.dfm", FormText(body), {});
        TFormScreen screen(file.Form(), design);
        const TBitmap picture = screen.Capture();
        EXPECT_EQ(count(picture, clBlue) > 0, design);
        EXPECT_EQ(count(picture, clRed), 0);
    }
}

// With a menu bar the picture is the whole window: the bar above and all of the client area
// below it, down to a panel aligned to its bottom.
TEST(WyformSnap, AFormWithAMenuBarShowsTheBarAndTheWholeClientArea)
{
    const std::string body = "  Menu = MainMenu1\n"
                             "  object Bottom: TPanel\n    Left = 0\n    Top = 100\n    Width = 240\n    Height = 20\n"
                             "    Align = alBottom\n    BevelOuter = bvNone\n    Color = clRed\n  end\n"
                             "  object MainMenu1: TMainMenu\n    object File1: TMenuItem\n      Caption = '&File'\n"
                             "      object Exit1: TMenuItem\n        Caption = 'E&xit'\n      end\n    end\n  end\n";
    TFormFile file("case.dfm", FormText(body), {});
    TFormScreen screen(file.Form());
    const TBitmap picture = screen.Capture();
    const int bar = file.Form()->WindowBorder().Top;
    ASSERT_GT(bar, 0);
    EXPECT_EQ(picture.Width(), 240);
    EXPECT_EQ(picture.Height(), bar + 120);
    EXPECT_EQ(PixelToColor(picture.Surface().At(120, picture.Height() - 1)), clRed);
    EXPECT_EQ(PixelToColor(picture.Surface().At(120, bar + 99)), ColorToRGB(clBtnFace));
}

// The file dialogs are components without a place: the form draws as it would without them.
TEST(WyformSnap, FileDialogsAreNotDrawn)
{
    const std::string button = "  object B1: TButton\n    Left = 8\n    Top = 8\n    Width = 75\n    Height = 25\n    Caption = '&Open'\n  end\n";
    const std::string dialogs = "  object OpenDialog1: TOpenDialog\n    Options = [ofFileMustExist, ofEnableSizing]\n    Left = 8\n    Top = 8\n  end\n"
                                "  object SaveDialog1: TSaveDialog\n    Left = 20\n    Top = 10\n  end\n";
    TFormFile plain("plain.dfm", FormText(button), {});
    TFormFile withDialogs("dialogs.dfm", FormText(button + dialogs), {});
    const TBitmap expected = TFormScreen(plain.Form()).Capture();
    const TBitmap actual = TFormScreen(withDialogs.Form()).Capture();
    ASSERT_EQ(actual.Width(), expected.Width());
    ASSERT_EQ(actual.Height(), expected.Height());
    int differing = 0;
    Golden::DiffImage(actual.Surface(), expected.Surface(), differing);
    EXPECT_EQ(differing, 0);
}

// A dialog of another program's controls, read leniently: the stock and the pack's controls
// paint, each skipped one with a place is a frame with its class and name, and every line
// that was not used has its warning.
TEST(WyformSnap, LenientDialogOfUnknownControls)
{
    const std::string path = std::string(WY_SOURCE_DIR) + "/tests/wyform/forms/foreign-dialog.dfm";
    try {
        TFormFile strict(path);
        ADD_FAILURE() << "the strict reading took a form of unknown properties";
    } catch (const EReadError& e) {
        EXPECT_EQ(e.Message(), "line 154: unknown class 'TImageList'");
    }
    TFormFile file(path, {}, true);
    std::string expected;
    for (const char* w : {"16: warning: event OnCreate not bound (FormCreate)",
             "132: warning: event OnClick not bound (OkButtonClick)",
             "154: warning: unknown class TImageList, skipped"})
        expected += path + ":" + w + "\n";
    EXPECT_EQ(ReadingWarningsText(file), expected);
    EXPECT_EQ(file.Skipped().size(), 0u) << "only the image list, which has no size";
    EXPECT_EQ(file.LineOf(file.Form()->FindComponent("OkButton")), 123);
    TFormScreen screen(file.Form());
    TBitmap picture = screen.Capture();
    DrawPlaceholders(picture, file);
    EXPECT_TRUE(Golden::MatchesGolden("lenient_foreign_dialog", picture));
}

// A placeholder stands out from what it is drawn on, on a grey form too; events of controls
// that were skipped are not reported as unbound.
TEST(WyformSnap, PlaceholdersStandOutOnAnyColour)
{
    for (const char* color : {"clBtnFace", "clGray", "clBlack", "clWhite"}) {
        SCOPED_TRACE(color);
        const std::string text = std::string("object F: TForm\n  Color = ") + color
            + "\n  ClientWidth = 100\n  ClientHeight = 60\n"
              "  object E: TNoSuchEdit\n    Left = 10\n    Top = 10\n    Width = 80\n    Height = 30\n  end\n"
              "  object P: TPanel\n    Top = 50\n    Height = 5\n  end\n  object P: TPanel\n    OnClick = PClick\n  end\nend\n";
        TFormFile file("case.dfm", text, {}, true);
        TFormScreen screen(file.Form());
        const TBitmap before = screen.Capture();
        TBitmap picture = screen.Capture();
        DrawPlaceholders(picture, file);
        int standingOut = 0;
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x)
                standingOut += ContrastRatio(PixelToColor(picture.Surface().At(x, y)), PixelToColor(before.Surface().At(x, y))) >= 3;
        EXPECT_GE(standingOut, 2 * (80 + 30) - 4) << "the frame at least";
        for (const TReadWarning& w : file.Warnings())
            EXPECT_EQ(w.Message.find("not bound"), std::string::npos) << w.Message;
    }
}

namespace {

// The pack's German captions again when the test ends.
struct TKindCaptionsRestored {
    ~TKindCaptionsRestored() { SetKindCaptions(GermanKindCaptions); }
};

}

// An English program: the kinds a description sets give the program's captions.
TEST(WyformSnap, EnglishKindCaptions)
{
    TKindCaptionsRestored restored;
    SetKindCaptions(EnglishKindCaptions);
    TFormFile file("english-kinds.dfm",
        "object Kinds: TKindsDialog\n"
        "  BorderStyle = bsDialog\n"
        "  ClientHeight = 163\n"
        "  ClientWidth = 208\n"
        "  object Button1: TWyButton\n    Left = 8\n    Top = 8\n    Width = 92\n    Height = 25\n    Kind = bkOK\n  end\n"
        "  object Button2: TWyButton\n    Left = 8\n    Top = 39\n    Width = 92\n    Height = 25\n    Kind = bkCancel\n  end\n"
        "  object Button3: TWyButton\n    Left = 8\n    Top = 70\n    Width = 92\n    Height = 25\n    Kind = bkHelp\n  end\n"
        "  object Button4: TWyButton\n    Left = 8\n    Top = 101\n    Width = 92\n    Height = 25\n    Kind = bkYes\n  end\n"
        "  object Button5: TWyButton\n    Left = 8\n    Top = 132\n    Width = 92\n    Height = 25\n    Kind = bkNo\n  end\n"
        "  object Button6: TWyButton\n    Left = 108\n    Top = 8\n    Width = 92\n    Height = 25\n    Kind = bkClose\n  end\n"
        "  object Button7: TWyButton\n    Left = 108\n    Top = 39\n    Width = 92\n    Height = 25\n    Kind = bkAbort\n  end\n"
        "  object Button8: TWyButton\n    Left = 108\n    Top = 70\n    Width = 92\n    Height = 25\n    Kind = bkRetry\n  end\n"
        "  object Button9: TWyButton\n    Left = 108\n    Top = 101\n    Width = 92\n    Height = 25\n    Kind = bkIgnore\n  end\n"
        "  object Button10: TWyButton\n    Left = 108\n    Top = 132\n    Width = 92\n    Height = 25\n    Kind = bkAll\n  end\n"
        "end\n",
        {});
    TFormScreen screen(file.Form());
    EXPECT_TRUE(Golden::MatchesGolden("english_kinds", screen.Capture()));
}
