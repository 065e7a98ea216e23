// wyform check: each kind of finding on a small description, its line, and the cases that
// must stay quiet next to it.
#include "FormCheck.h"
#include "Report.h"
#include "WyformFixture.h"

#include "platform/core/CodePage.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>

#include <string>
#include <utility>
#include <vector>

namespace {

// Runs the form checker over a table of small form descriptions and compares what it reports with
// what each entry expects. An entry's body is wrapped into a whole form by FormText, read through
// TFormFile and passed to CheckForm, whose findings and notes are reduced to pairs and compared in
// order. The table test leaves the wording aside, so the tests after it compare the complete text
// from ReportText. Two of those pick their body out of the table by index, so the order of its
// entries matters to them.
struct TCheckCase {
    // Serves twice: printed as it stands in failure messages, and turned into the test's name with
    // other characters than letters and digits replaced by underscores. Two names that differ only
    // in such characters would collide there, and GoogleTest refuses duplicate test names.
    const char* Name;
    const char* Body;
    std::vector<std::pair<std::string, int>> Findings; // kind, line
    std::vector<std::pair<std::string, std::string>> Notes = {}; // control, state
};

// Two buttons side by side: a clean pair that cases vary.
const TCheckCase Cases[] = {
    {"clean",
        "  object B1: TWyButton\n    Left = 8\n    Top = 8\n    Width = 75\n    Height = 25\n    Caption = '&Open'\n  end\n"
        "  object B2: TWyButton\n    Left = 90\n    Top = 8\n    Width = 75\n    Height = 25\n    Caption = '&Close'\n  end\n",
        {}},
    {"shared accelerator",
        "  object B1: TWyButton\n    Left = 8\n    Top = 8\n    Width = 75\n    Height = 25\n    Caption = '&Open'\n  end\n"
        "  object B2: TWySpeedButton\n    Left = 90\n    Top = 8\n    Width = 75\n    Height = 25\n    Caption = '&other'\n  end\n",
        {{"accelerator", 14}}},
    {"shared accelerator beyond ASCII, in another case",
        "  object G1: TGroupBox\n    Left = 8\n    Top = 40\n    Width = 100\n    Height = 60\n    Caption = '&'#220'ber'\n  end\n"
        "  object B2: TWySpeedButton\n    Left = 120\n    Top = 8\n    Width = 75\n    Height = 25\n    Caption = '&'#252'bel'\n  end\n",
        {{"accelerator", 14}}},
    {"a literal && is no accelerator",
        "  object B1: TWyButton\n    Left = 8\n    Top = 8\n    Width = 75\n    Height = 25\n    Caption = 'A&&B'\n  end\n"
        "  object B2: TWyButton\n    Left = 90\n    Top = 8\n    Width = 75\n    Height = 25\n    Caption = '&B'\n  end\n",
        {}},
    {"same accelerator on two pages of a notebook",
        "  object N: TNotebook\n    Left = 0\n    Top = 0\n    Width = 240\n    Height = 120\n"
        "    object TPage\n      Caption = 'One'\n"
        "      object B1: TWyButton\n        Left = 8\n        Top = 8\n        Width = 75\n        Height = 25\n        Caption = '&Next'\n      end\n"
        "    end\n"
        "    object TPage\n      Caption = 'Two'\n"
        "      object B2: TWyButton\n        Left = 8\n        Top = 8\n        Width = 75\n        Height = 25\n        Caption = '&Next'\n      end\n"
        "      object B3: TWyButton\n        Left = 90\n        Top = 8\n        Width = 75\n        Height = 25\n        Caption = '&New'\n      end\n"
        "    end\n  end\n",
        {{"accelerator", 31}}},
    {"faint label",
        "  object L1: TLabel\n    Left = 8\n    Top = 8\n    Caption = 'Faint'\n    Font.Color = clSilver\n    Font.Height = -11\n"
        "    Font.Name = 'MS Sans Serif'\n    ParentFont = False\n  end\n",
        {{"contrast", 7}}},
    {"black caption on a transparent button over a dark panel, beside an opaque one",
        "  object P: TPanel\n    Left = 0\n    Top = 0\n    Width = 240\n    Height = 60\n    Color = clNavy\n"
        "    object B1: TWySpeedButton\n      Left = 8\n      Top = 8\n      Width = 75\n      Height = 25\n      Caption = 'Clear'\n"
        "      Transparent = True\n    end\n"
        "    object B2: TWySpeedButton\n      Left = 90\n      Top = 8\n      Width = 75\n      Height = 25\n      Caption = 'Solid'\n"
        "      Color = clBtnFace\n      ParentColor = False\n    end\n  end\n",
        {{"contrast", 13}},
        {{"B1", "hot"}, {"B1", "pressed"}}},
    {"a disabled caption is exempt",
        "  object B1: TWyButton\n    Left = 8\n    Top = 8\n    Width = 75\n    Height = 25\n    Caption = 'Later'\n"
        "    Enabled = False\n  end\n",
        {}},
    {"weak only while hot: a note",
        "  object B1: TWySpeedButton\n    Left = 8\n    Top = 8\n    Width = 75\n    Height = 25\n    Caption = 'Hover'\n"
        "    HotTrackColor = clBlack\n  end\n",
        {},
        {{"B1", "hot"}, {"B1", "pressed"}}},
    {"caption and glyph too large for the face",
        "  object B1: TWyButton\n    Left = 8\n    Top = 8\n    Width = 16\n    Height = 16\n    Kind = bkOK\n  end\n",
        {{"cut", 7}, {"cut", 7}}},
    {"a long caption centred in a narrow face",
        "  object B1: TWySpeedButton\n    Left = 8\n    Top = 8\n    Width = 30\n    Height = 25\n    Caption = 'Much too long'\n  end\n",
        {{"cut", 7}}},
    {"label narrower than its caption",
        "  object L1: TLabel\n    Left = 8\n    Top = 8\n    Width = 20\n    Height = 13\n    AutoSize = False\n    Caption = 'Truncated'\n  end\n",
        {{"cut", 7}}},
    {"label lower than its caption",
        "  object L1: TLabel\n    Left = 8\n    Top = 8\n    Width = 100\n    Height = 8\n    AutoSize = False\n    Caption = 'Low'\n  end\n",
        {{"cut", 7}}},
    {"a label that wraps is not cut",
        "  object L1: TLabel\n    Left = 8\n    Top = 8\n    Width = 20\n    Height = 60\n    AutoSize = False\n    Caption = 'Two words'\n"
        "    WordWrap = True\n  end\n",
        {}},
    {"partly and wholly outside the form",
        "  object B1: TWyButton\n    Left = 200\n    Top = 8\n    Width = 75\n    Height = 25\n    Caption = 'Edge'\n  end\n"
        "  object B2: TWyButton\n    Left = 300\n    Top = 8\n    Width = 75\n    Height = 25\n    Caption = 'Gone'\n  end\n",
        {{"outside", 7}, {"outside", 14}}},
    {"outside a panel's client area",
        "  object P: TPanel\n    Left = 8\n    Top = 8\n    Width = 100\n    Height = 50\n"
        "    object B1: TWyButton\n      Left = 60\n      Top = 30\n      Width = 75\n      Height = 25\n      Caption = 'Edge'\n    end\n  end\n",
        {{"outside", 12}}},
    {"a scroll box's children scrolled off are in its reach; past a fixed Range they are not",
        "  object S: TScrollBox\n    Left = 0\n    Top = 0\n    Width = 100\n    Height = 60\n    VertScrollBar.Position = 40\n"
        "    object B1: TWyButton\n      Left = 8\n      Top = -30\n      Width = 75\n      Height = 25\n      Caption = 'Up'\n    end\n"
        "    object B2: TWyButton\n      Left = 8\n      Top = 60\n      Width = 75\n      Height = 25\n      Caption = 'Down'\n    end\n  end\n"
        "  object T: TScrollBox\n    Left = 110\n    Top = 0\n    Width = 100\n    Height = 60\n    VertScrollBar.Range = 80\n"
        "    AutoScroll = False\n"
        "    object B3: TWyButton\n      Left = 8\n      Top = 90\n      Width = 75\n      Height = 25\n      Caption = 'Lost'\n    end\n  end\n",
        {{"outside", 35}}},
    {"opaque siblings overlap",
        "  object B1: TWyButton\n    Left = 8\n    Top = 8\n    Width = 75\n    Height = 25\n    Caption = 'One'\n  end\n"
        "  object B2: TWyButton\n    Left = 60\n    Top = 20\n    Width = 75\n    Height = 25\n    Caption = 'Two'\n  end\n",
        {{"overlap", 14}}},
    {"a transparent button over an image",
        "  object I: TImage\n    Left = 8\n    Top = 8\n    Width = 100\n    Height = 50\n    Hint = 'Picture'\n  end\n"
        "  object B1: TWySpeedButton\n    Left = 20\n    Top = 20\n    Width = 75\n    Height = 25\n    Caption = 'Over'\n"
        "    Transparent = True\n  end\n",
        {}},
    {"a transparent button made before the image it overlaps",
        "  object B1: TWySpeedButton\n    Left = 20\n    Top = 20\n    Width = 75\n    Height = 25\n    Caption = 'Over'\n"
        "    Transparent = True\n  end\n"
        "  object I: TImage\n    Left = 8\n    Top = 8\n    Width = 100\n    Height = 50\n    Hint = 'Picture'\n  end\n",
        {}},
    {"one pixel past the form's right edge, and right on it",
        "  object B1: TWyButton\n    Left = 166\n    Top = 8\n    Width = 75\n    Height = 25\n    Caption = 'Past'\n  end\n"
        "  object B2: TWyButton\n    Left = 165\n    Top = 40\n    Width = 75\n    Height = 25\n    Caption = 'On'\n  end\n",
        {{"outside", 7}}},
    {"touching edges do not overlap",
        "  object B1: TWyButton\n    Left = 8\n    Top = 8\n    Width = 75\n    Height = 25\n    Caption = 'One'\n  end\n"
        "  object B2: TWyButton\n    Left = 83\n    Top = 8\n    Width = 75\n    Height = 25\n    Caption = 'Two'\n  end\n",
        {}},
    {"two Default and two Cancel buttons",
        "  object B1: TWyButton\n    Left = 8\n    Top = 8\n    Width = 75\n    Height = 25\n    Default = True\n    Kind = bkOK\n  end\n"
        "  object B2: TWyButton\n    Left = 90\n    Top = 8\n    Width = 75\n    Height = 25\n    Cancel = True\n    Default = True\n"
        "    Kind = bkCancel\n  end\n"
        "  object B3: TWyButton\n    Left = 8\n    Top = 40\n    Width = 75\n    Height = 25\n    Cancel = True\n    Kind = bkNo\n  end\n",
        {{"default", 15}, {"cancel", 24}}},
    {"check boxes, radio buttons and a radio group side by side",
        "  object C1: TCheckBox\n    Left = 8\n    Top = 8\n    Width = 100\n    Height = 17\n    Caption = '&Duplex'\n  end\n"
        "  object R1: TRadioButton\n    Left = 8\n    Top = 30\n    Width = 100\n    Height = 17\n    Caption = '&Portrait'\n  end\n"
        "  object G1: TRadioGroup\n    Left = 120\n    Top = 8\n    Width = 110\n    Height = 70\n    Caption = '&Quality'\n"
        "    Items.Strings = (\n      '&Fine'\n      'D&raft')\n  end\n",
        {}},
    {"a group box's caption measured without the captions inside it",
        "  object G1: TGroupBox\n    Left = 8\n    Top = 8\n    Width = 200\n    Height = 60\n    Caption = 'Options'\n"
        "    object C1: TCheckBox\n      Left = 12\n      Top = 20\n      Width = 150\n      Height = 17\n      Caption = '&Duplex'\n    end\n"
        "    object C2: TCheckBox\n      Left = 12\n      Top = 38\n      Width = 150\n      Height = 17\n      Caption = '&Collate copies'\n"
        "    end\n  end\n",
        {}},
    {"a check box and a radio group's item share an accelerator",
        "  object C1: TCheckBox\n    Left = 8\n    Top = 8\n    Width = 100\n    Height = 17\n    Caption = '&Duplex'\n  end\n"
        "  object G1: TRadioGroup\n    Left = 120\n    Top = 8\n    Width = 110\n    Height = 70\n    Caption = 'Quality'\n"
        "    Items.Strings = (\n      '&Fine'\n      '&Draft')\n  end\n",
        {{"accelerator", 14}}},
    {"a check box narrower than its caption, a radio group's item too",
        "  object C1: TCheckBox\n    Left = 8\n    Top = 8\n    Width = 40\n    Height = 17\n    Caption = 'Print on both sides'\n  end\n"
        "  object G1: TRadioGroup\n    Left = 120\n    Top = 8\n    Width = 60\n    Height = 70\n    Caption = 'Quality'\n"
        "    Items.Strings = (\n      'Fine'\n      'Draft for proofreading')\n  end\n",
        {{"cut", 7}, {"cut", 14}}},
    {"a faint check box caption",
        "  object C1: TCheckBox\n    Left = 8\n    Top = 8\n    Width = 100\n    Height = 17\n    Caption = 'Faint'\n"
        "    Font.Color = clSilver\n    Font.Height = -11\n    Font.Name = 'MS Sans Serif'\n    ParentFont = False\n  end\n",
        {{"contrast", 7}}},
    {"push buttons: a bitmap OK button beside a second Default one, a caption too wide",
        "  object B1: TBitBtn\n    Left = 8\n    Top = 8\n    Width = 75\n    Height = 25\n    Kind = bkOK\n  end\n"
        "  object B2: TButton\n    Left = 90\n    Top = 8\n    Width = 40\n    Height = 25\n    Caption = 'Apply changes'\n"
        "    Default = True\n  end\n",
        {{"cut", 14}, {"default", 14}}},
    {"menus: an accelerator twice in one menu and on the bar, a shortcut twice, a letter again in another menu",
        "  object M: TMainMenu\n    object F1: TMenuItem\n      Caption = '&File'\n"
        "      object O1: TMenuItem\n        Caption = '&Open'\n        ShortCut = 16467\n      end\n"
        "      object O2: TMenuItem\n        Caption = '&Options'\n      end\n    end\n"
        "    object F2: TMenuItem\n      Caption = '&Format'\n"
        "      object O3: TMenuItem\n        Caption = '&Open too'\n        ShortCut = 16467\n      end\n    end\n  end\n",
        {{"accelerator", 14}, {"accelerator", 18}, {"shortcut", 20}}},
    {"a glyph without NumGlyphs is never drawn",
        "  object B1: TWySpeedButton\n    Left = 8\n    Top = 8\n    Width = 75\n    Height = 25\n    Glyph.Resource = 'WYOK'\n  end\n"
        "  object B2: TWyButton\n    Left = 90\n    Top = 8\n    Width = 75\n    Height = 25\n    Glyph.Resource = 'WYOK'\n  end\n"
        "  object B3: TWyButton\n    Left = 8\n    Top = 40\n    Width = 75\n    Height = 25\n    Glyph.Resource = 'WYOK'\n"
        "    NumGlyphs = 2\n  end\n"
        "  object B4: TWyButton\n    Left = 90\n    Top = 40\n    Width = 75\n    Height = 25\n    Kind = bkOK\n  end\n",
        {{"glyph", 7}, {"name", 7}, {"glyph", 14}, {"name", 14}, {"name", 21}}},
    {"a button and an image without caption or hint have no name; a hint names them",
        "  object B1: TWyButton\n    Left = 8\n    Top = 8\n    Width = 75\n    Height = 25\n  end\n"
        "  object I: TImage\n    Left = 90\n    Top = 8\n    Width = 16\n    Height = 16\n  end\n"
        "  object B2: TWySpeedButton\n    Left = 8\n    Top = 40\n    Width = 25\n    Height = 25\n    Hint = 'Save|Saves the file'\n  end\n"
        "  object B3: TSpeedButton\n    Left = 40\n    Top = 40\n    Width = 25\n    Height = 25\n    Visible = False\n  end\n",
        {{"name", 7}, {"name", 13}}},
    {"an edit and a list no label names; a label, a hint or read-only text are enough",
        "  object E1: TEdit\n    Left = 8\n    Top = 8\n    Width = 75\n    Height = 21\n  end\n"
        "  object L1: TListBox\n    Left = 8\n    Top = 40\n    Width = 75\n    Height = 40\n  end\n"
        "  object E2: TEdit\n    Left = 90\n    Top = 8\n    Width = 75\n    Height = 21\n    Hint = 'Path'\n  end\n"
        "  object N: TLabel\n    Left = 90\n    Top = 30\n    Caption = '&Items'\n    FocusControl = L2\n  end\n"
        "  object L2: TListBox\n    Left = 90\n    Top = 44\n    Width = 75\n    Height = 40\n  end\n"
        "  object M: TMemo\n    Left = 170\n    Top = 8\n    Width = 60\n    Height = 60\n    ReadOnly = True\n  end\n",
        {{"label", 7}, {"label", 13}}},
    {"the file dialogs have no place on the form: nothing of theirs is checked",
        "  object B1: TWyButton\n    Left = 8\n    Top = 8\n    Width = 75\n    Height = 25\n    Caption = '&Open'\n  end\n"
        "  object OpenDialog1: TOpenDialog\n    Filter = 'Text files|*.txt'\n    Options = [ofFileMustExist, ofEnableSizing]\n"
        "    Title = '&Open'\n    Left = 8\n    Top = 8\n  end\n"
        "  object SaveDialog1: TSaveDialog\n    Left = 20\n    Top = 10\n  end\n",
        {}},
    {"two buttons of one name side by side; the same name on two pages or in another role is told apart",
        "  object B1: TWyButton\n    Left = 8\n    Top = 8\n    Width = 75\n    Height = 25\n    Caption = 'Apply'\n  end\n"
        "  object B2: TWySpeedButton\n    Left = 90\n    Top = 8\n    Width = 75\n    Height = 25\n    Caption = '&Apply'\n  end\n"
        "  object C1: TCheckBox\n    Left = 8\n    Top = 40\n    Width = 75\n    Height = 17\n    Caption = 'Apply'\n  end\n"
        "  object N: TNotebook\n    Left = 0\n    Top = 60\n    Width = 240\n    Height = 60\n"
        "    object TPage\n      Caption = 'One'\n"
        "      object P1: TWyButton\n        Left = 8\n        Top = 8\n        Width = 75\n        Height = 25\n        Caption = 'Next'\n      end\n"
        "    end\n"
        "    object TPage\n      Caption = 'Two'\n"
        "      object P2: TWyButton\n        Left = 8\n        Top = 8\n        Width = 75\n        Height = 25\n        Caption = 'Next'\n      end\n"
        "    end\n  end\n",
        {{"samename", 14}}},
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the same
// namespace as TCheckCase. Without it a failing case would be shown as a dump of the struct's raw
// bytes.
void PrintTo(const TCheckCase& c, std::ostream* os) { *os << c.Name; }

// Needs no members or set-up, because each case builds its own form file and report inside the
// test body.
class WyformCheck : public ::testing::TestWithParam<TCheckCase> { };

// Lists are compared as vectors, so a missing, additional, repeated or reordered finding fails the
// case. That is how the cases with empty lists prove that the checker stays quiet.
TEST_P(WyformCheck, Finds)
{
    const TCheckCase& c = GetParam();
    // The file name is arbitrary here, since only kinds and lines are compared; the text tests
    // below expect it at the start of the message. Expected lines count from the top of the
    // wrapped text, so a change in the number of lines FormText puts before the body shifts every
    // line number in the table.
    TFormFile file("case.dfm", FormText(c.Body), {});
    const TCheckReport report = CheckForm(file);
    // Only kind and line are kept, so a message can be reworded without touching the table.
    std::vector<std::pair<std::string, int>> found;
    for (const TFinding& f : report.Findings)
        found.push_back({f.Kind, f.Line});
    // Notes are reduced to control and state instead, because several can come from one control
    // and would look alike by line: B1 hot and B1 pressed share the same object statement.
    std::vector<std::pair<std::string, std::string>> notes;
    for (const TFinding& n : report.Notes)
        notes.push_back({n.Control, n.State});
    // The pairs do not say which control is meant or why, so a mismatch prints the full report as
    // well. The streamed part is evaluated only on failure, and as an EXPECT it lets the notes be
    // compared even when the findings differ.
    EXPECT_EQ(found, c.Findings) << ReportText(file, report);
    EXPECT_EQ(notes, c.Notes);
}

// Gives names such as Cases/WyformCheck.Finds/clean, which can be used in a test filter to run a
// single entry.
INSTANTIATE_TEST_SUITE_P(Cases, WyformCheck, ::testing::ValuesIn(Cases), [](const ::testing::TestParamInfo<TCheckCase>& info) {
    // GoogleTest accepts only letters, digits and underscores in a parameter name, and the names
    // in the table are plain sentences. For example, "a literal && is no accelerator" becomes
    // "a_literal____is_no_accelerator", with four underscores for the two ampersands and the
    // spaces around them.
    std::string name;
    // The cast matters where char is signed: a byte above 0x7F would reach isalnum as a negative
    // value, for which its behaviour is undefined.
    for (const char* p = info.param.Name; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
});

}

// The text form names both controls and the letter, at the second one's line.
TEST(WyformCheckText, NamesBothControlsAndTheLetter)
{
    TFormFile file("case.dfm", FormText(Cases[1].Body), {});
    // Compares the whole output including the final newline, so a second warning would fail it
    // too. The letter is expected as 'O' although B2 writes it in lower case.
    EXPECT_EQ(ReportText(file, CheckForm(file)),
        "case.dfm:14: warning: B2 and B1 (line 7) are shown together with the same accelerator 'O'\n");
}

// Accelerators are whole characters: under UTF-8 two Cyrillic letters that share their first
// byte differ, and the same letter in either case is the same accelerator, in UTF-8 and 1251.
TEST(WyformCheckText, AcceleratorsAreWholeCharactersInEveryCodePage)
{
    const std::string body = "  object A: TButton\n    Left = 8\n    Top = 8\n    Width = 100\n    Height = 25\n"
                             "    Caption = '&\xD0\xA4\xD0\xB0\xD0\xB9\xD0\xBB'\n  end\n"
                             "  object B: TButton\n    Left = 120\n    Top = 8\n    Width = 100\n    Height = 25\n"
                             "    Caption = '&\xD0\x9F\xD1\x80\xD0\xB0\xD0\xB2\xD0\xBA\xD0\xB0'\n  end\n"
                             "  object C: TButton\n    Left = 8\n    Top = 40\n    Width = 100\n    Height = 25\n"
                             "    Caption = '&\xD1\x84\xD0\xBE\xD1\x82\xD0\xBE'\n  end\n";
    // The second member is C's letter as the report must spell it in that code page: two bytes in
    // UTF-8, the single byte F4 in 1251. The description itself is UTF-8 in both rounds.
    const std::pair<int, std::string> cases[] = {{cpUtf8, "\xD1\x84"}, {1251, "\xF4"}};
    for (const auto& [codePage, letter] : cases) {
        // Adds the code page number to a failure message, since both rounds run the same
        // assertion.
        SCOPED_TRACE(codePage);
        // Has to be in place before the description is read and stay until the report text is
        // made, as the expected letter is in the bytes of this code page. Being declared before
        // the file, it also outlives it.
        TScopedCodePage scope(codePage);
        TFormFile file("case.dfm", FormText(body), {});
        EXPECT_EQ(ReportText(file, CheckForm(file)),
            "case.dfm:21: warning: C and A (line 7) are shown together with the same accelerator '" + letter + "'\n");
    }
}

// Pins the numbers and colours in the message, which the table test does not look at, as it
// compares only the kind and line of a finding.
TEST(WyformCheckText, ContrastGivesTheRatioAndTheColours)
{
    // Index 5 is the "faint label" entry, a clSilver caption on a label that sets no Color of its
    // own. Like the index used above, it has to follow if entries are inserted before it.
    TFormFile file("case.dfm", FormText(Cases[5].Body), {});
    // The ratio can be checked by hand from the relative luminances, about 0.527 for #C0C0C0 and
    // 0.633 for #D4D0C8: (0.633 + 0.05) / (0.527 + 0.05) is about 1.18. The lighter colour goes on
    // top of the fraction, so the ratio does not fall below 1, whichever of the two is the text.
    EXPECT_EQ(ReportText(file, CheckForm(file)), "case.dfm:7: warning: L1: caption contrast 1.18:1 (#C0C0C0 on #D4D0C8) is below 4.5:1\n");
}
