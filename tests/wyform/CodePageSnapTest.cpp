// Captions in Cyrillic, Greek, Polish and Chinese on both pack buttons and on the stock controls,
// read from UTF-8 descriptions in each code page that has the script: every code page draws the
// same picture, and a character the chosen face lacks comes from a face that has it.
#include "FormFile.h"
#include "FormScreen.h"
#include "WyformFixture.h"

#include "platform/core/CodePage.h"
#include "tests/support/Golden.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct TScript {
    const char* Name;
    std::vector<int> CodePages;
    const char* Speed;  // on the speed button
    const char* Button; // on the push button
    const char* Stock;  // on the stock button, check box, label and edit box
};

const TScript Scripts[] = {
    {"cyrillic", {1251, cpUtf8}, "&\xD0\x9F\xD1\x83\xD1\x81\xD0\xBA", "&\xD0\x9E\xD1\x82\xD0\xBA\xD1\x80\xD1\x8B\xD1\x82\xD1\x8C",
        "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82, \xD0\xBC\xD0\xB8\xD1\x80 \xD0\x81\xD0\xB6"},
    {"greek", {1253, cpUtf8}, "&\xCE\xA9\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1", "\xCE\x86\xCE\xBD\xCE\xBF\xCE\xB9&\xCE\xBE\xCE\xB5",
        "\xCE\x93\xCE\xB5\xCE\xB9\xCE\xAC \xCF\x83\xCE\xBF\xCF\x85 \xCE\xBA\xCF\x8C\xCF\x83\xCE\xBC\xCE\xB5"},
    {"polish", {1250, cpUtf8}, "&\xC5\x81\xC3\xB3\x64\xC5\xBA", "&Zapisz \xC5\xBC\xC3\xB3\xC5\x82w",
        "Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87 g\xC4\x99\xC5\x9Bl\xC4\x85 ja\xC5\xBA\xC5\x84"},
    {"chinese", {cpUtf8}, "\xE6\x89\x93\xE5\xBC\x80(&O)", "\xE4\xBF\x9D\xE5\xAD\x98(&S)",
        "\xE4\xBD\xA0\xE5\xA5\xBD\xEF\xBC\x8C\xE4\xB8\x96\xE7\x95\x8C \xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E"},
};

std::string Description(const TScript& s)
{
    const std::string caption = std::string("'") + s.Stock + "'";
    return FormText("  object Speed: TWySpeedButton\n    Left = 8\n    Top = 8\n    Width = 106\n    Height = 26\n"
                    "    Caption = '" + std::string(s.Speed) + "'\n  end\n"
                    "  object Push: TWyButton\n    Left = 122\n    Top = 8\n    Width = 110\n    Height = 26\n"
                    "    Caption = '" + std::string(s.Button) + "'\n  end\n"
                    "  object Stock: TButton\n    Left = 8\n    Top = 40\n    Width = 224\n    Height = 25\n    Caption = " + caption + "\n  end\n"
                    "  object Check: TCheckBox\n    Left = 8\n    Top = 70\n    Width = 224\n    Height = 17\n    Caption = " + caption + "\n  end\n"
                    "  object Edit: TEdit\n    Left = 8\n    Top = 92\n    Width = 150\n    Height = 21\n    Text = " + caption + "\n  end\n"
                    "  object Note: TLabel\n    Left = 164\n    Top = 96\n    Width = 70\n    Height = 13\n    Caption = " + caption + "\n  end\n");
}

}

TEST(WyformSnap, CaptionsOfEveryScriptInEachCodePageThatHasIt)
{
    for (const TScript& s : Scripts)
        for (int codePage : s.CodePages) {
            SCOPED_TRACE(std::string(s.Name) + " in " + CodePageTitle(codePage));
            TScopedCodePage scope(codePage);
            TFormFile file("script.dfm", Description(s), {});
            TFormScreen screen(file.Form());
            EXPECT_TRUE(Golden::MatchesGolden(std::string("codepage_") + s.Name, screen.Capture()));
        }
}
