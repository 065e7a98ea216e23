// Descriptions and the application's code page: #nnn codes and UTF-8 inside quotes become text
// in the code page in force; a character it lacks is an error of the strict reading and a
// warning of the lenient one (read as '?'), never a silent loss; writing gives characters above
// 127 as codes, which read back to the same text.
#include "StreamingFixture.h"

#include "platform/core/CodePage.h"
#include "platform/forms/Form.h"
#include "platform/stdctrls/Edit.h"
#include "platform/stdctrls/StdCtrlsRegistration.h"

#include <filesystem>
#include <fstream>

namespace {

// Runs each table row through one caption and checks what is read and what is written back. TCase
// rows hold source text, code page and expected results; the first test reads a row strictly into
// one form and leniently into a second, then writes the second and reads that text into a third.
// Lacking decides the path: set, it is the exact message the strict reading must throw, and the
// lenient reading must give the same message as a warning. The code page is shared state set by
// TScopedCodePage, so it has to be in force before any reading, comparing or writing. The other
// tests check a continued string and a form with several controls.
struct TCase {
    const char* Name;
    int CodePage;
    const char* Caption; // as the description holds it, after "Caption = "
    const char* Read;    // the caption read, in the code page
    const char* Written; // the caption as written back
    const char* Lacking; // the strict reading's error; nullptr when the code page has every character
};

// The single quotes are part of the value, since it is pasted as it stands after "Caption = ".
// Three rows share it, so the same input is seen to be lacking in one code page and held by two
// others.
const char* const kCyrillicUtf8 = "'\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82'";

// A surrogate pair counts as one character: #55357#56832 is 0x10000 + (0x3D << 10) + 0x200 =
// 128512, so UTF-8 writes #128512 and Windows-1252 reads a single '?'. Written numbers are
// character numbers, so byte 0x88 in 1251 goes out as #8364, yet under 1252 byte 0x80 goes out as
// #128. The \? escapes keep question marks from forming trigraphs in compilers that have them.
// Literals are split before "e" and "d" because a hex escape swallows every hex digit that follows
// it.
const TCase Cases[] = {
    {"Cyrillic UTF-8 in Windows-1252", 1252, kCyrillicUtf8, "?\?\?\?\?\?", "'?\?\?\?\?\?'",
        "line 2: U+041F is not in code page 1252; choose a code page that has it, such as UTF-8"},
    {"Cyrillic UTF-8 in Windows-1251", 1251, kCyrillicUtf8, "\xCF\xF0\xE8\xE2\xE5\xF2", "#1055#1088#1080#1074#1077#1090", nullptr},
    {"Cyrillic UTF-8 in UTF-8", cpUtf8, kCyrillicUtf8, "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82",
        "#1055#1088#1080#1074#1077#1090", nullptr},
    {"codes in Windows-1252", 1252, "#1055'!'#8364#55357#56832#233", "?!\x80?\xE9", "'?!'#128'?'#233",
        "line 2: U+041F is not in code page 1252; choose a code page that has it, such as UTF-8"},
    {"codes in Windows-1251", 1251, "#1055'!'#8364#20013#233", "\xCF!\x88?\?", "#1055'!'#8364'?\?'",
        "line 2: U+4E2D is not in code page 1251; choose a code page that has it, such as UTF-8"},
    {"codes in UTF-8", cpUtf8, "#1055'!'#8364#55357#56832#233#128", "\xD0\x9F!\xE2\x82\xAC\xF0\x9F\x98\x80\xC3\xA9\xE2\x82\xAC",
        "#1055'!'#8364#128512#233#8364", nullptr},
    {"a lone surrogate in UTF-8", cpUtf8, "'a'#55357'b'", "a?b", "'a?b'", "line 2: U+D83D is half of a surrogate pair, no character"},
    {"Chinese and Greek UTF-8 in UTF-8", cpUtf8, "'\xE4\xB8\xAD\xE6\x96\x87 \xCE\xA9'", "\xE4\xB8\xAD\xE6\x96\x87 \xCE\xA9",
        "#20013#25991' '#937", nullptr},
    {"Greek UTF-8 in Windows-1253", 1253, "'\xCE\xA9\xCE\xBC'", "\xD9\xEC", "#937#956", nullptr},
    // An older description's raw bytes are bytes of the code page, under UTF-8 Windows-1252 ones.
    {"raw bytes in Windows-1251", 1251, "'\xCF\xF0'", "\xCF\xF0", "#1055#1088", nullptr},
    {"raw bytes in UTF-8", cpUtf8, "'Gr\xFC\xDF" "e'", "Gr\xC3\xBC\xC3\x9F" "e", "'Gr'#252#223'e'", nullptr},
    {"Polish UTF-8 in Windows-1250", 1250, "'\xC5\x81\xC3\xB3\x64\xC5\xBA'", "\xA3\xF3" "d\x9F", "#321#243'd'#378", nullptr},
};

// Adds nothing to StreamingTest; it gives these tests a suite name of their own.
class CodePageFormTest : public StreamingTest {};

}

TEST_F(CodePageFormTest, TextReadsIntoTheCodePageOrIsRefusedAndWritesBack)
{
    for (const TCase& c : Cases) {
        SCOPED_TRACE(c.Name);
        // Declared ahead of the forms and readers, so it outlives them and one code page covers
        // the reading, the comparison with c.Read and the writing. Captions are plain bytes that
        // mean nothing apart from it.
        TScopedCodePage scope(c.CodePage);
        const std::string text = std::string("object F: TForm\n  Caption = ") + c.Caption + "\nend\n";
        {
            // The strict reading has a form of its own, so whatever a refused reading leaves
            // behind cannot reach the lenient checks below.
            TForm form(nullptr);
            TReader reader(&form);
            if (c.Lacking) {
                try {
                    reader.Read(text);
                    // Reached only when no exception came; without it a strict reading that
                    // accepts a lacking character would pass unnoticed.
                    ADD_FAILURE() << "read strictly";
                } catch (const EReadError& e) {
                    EXPECT_EQ(e.Message(), c.Lacking);
                }
            } else {
                reader.Read(text);
                EXPECT_EQ(form.Caption(), c.Read);
            }
        }
        TForm form(nullptr);
        // Done for the rows without an error too: there the lenient reading must give the same
        // caption as the strict one and stay silent.
        TReader reader(&form, {.Lenient = true});
        reader.Read(text);
        EXPECT_EQ(form.Caption(), c.Read);
        if (c.Lacking) {
            // One warning for the whole string, however many characters are lacking: the first row
            // loses six letters and still expects one. It names the first of them, as in the 1251
            // codes row, where #20013 and #233 both become '?' but only U+4E2D is named. The
            // assertion also guards the [0] below.
            ASSERT_EQ(reader.Warnings().size(), 1u);
            EXPECT_EQ(reader.Warnings()[0].Line, 2);
            // A warning keeps its line number in Line and out of Message, while the strict error
            // has it in the text; the prefix is put back here so that both can be held against
            // Lacking.
            EXPECT_EQ("line 2: " + reader.Warnings()[0].Message, std::string(c.Lacking) + "; read as '?'");
        } else {
            EXPECT_TRUE(reader.Warnings().empty());
        }
        const std::string written = WriteComponent(&form);
        // The indent and the line end belong to the search, so the whole caption line has to match
        // and not just its beginning.
        EXPECT_NE(written.find(std::string("  Caption = ") + c.Written + "\n"), std::string::npos) << written;
        TForm again(nullptr);
        ReadComponent(&again, written);
        EXPECT_EQ(again.Caption(), c.Read);
        // Writing must be stable: the second text equals the first, even where the source spelled
        // the caption differently, as with #128 that comes back as #8364 under UTF-8.
        EXPECT_EQ(WriteComponent(&again), written);
    }
}

// A string of a list and of a collection item is checked too, on its own line.
TEST_F(CodePageFormTest, EveryStringOfTheDescriptionIsChecked)
{
    const std::string text = "object F: TForm\n  Caption = 'ok'\n  Hint = 'a'\n    + '\xE4\xB8\xAD'\nend\n";
    TForm form(nullptr);
    try {
        TReader(&form).Read(text);
        ADD_FAILURE() << "read strictly";
    } catch (const EReadError& e) {
        EXPECT_EQ(e.Message(), "line 3: U+4E2D is not in code page 1252; choose a code page that has it, such as UTF-8");
    }
    // From here to the end of the test UTF-8 is in force, so the very text refused above must now
    // read in full, with both pieces joined.
    TScopedCodePage utf8(cpUtf8);
    TForm again(nullptr);
    TReader(&again).Read(text);
    EXPECT_EQ(again.Hint(), "a\xE4\xB8\xAD");
}

// A form of our own in Cyrillic, Greek, Polish, Chinese and Japanese, in UTF-8 as an editor
// saves it: read, written and read again under UTF-8 with nothing lost (the written text is
// left in the test output as utf8-form-written.dfm).
TEST_F(CodePageFormTest, AFormInEveryScriptReadsWritesAndReadsAgainUnderUtf8)
{
    // The description names labels, buttons, an edit box and a check box, so their classes are
    // registered before it is read.
    RegisterStdControls();
    const std::string text =
    "object UnicodeForm: TForm\n"
    "  Left = 0\n"
    "  Top = 0\n"
    "  Caption = '\xD0\xA2\xD0\xB5\xD0\xBA\xD1\x81\xD1\x82 \xCE\x95\xCE\xBB\xCE\xBB\xCE\xB7\xCE\xBD\xCE\xB9\xCE\xBA\xCE\xAC \xE4\xB8\xAD\xE6\x96\x87'\n"
    "  ClientHeight = 150\n"
    "  ClientWidth = 360\n"
    "  object Label1: TLabel\n"
    "    Left = 8\n"
    "    Top = 8\n"
    "    Width = 340\n"
    "    Height = 15\n"
    "    Caption = '\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82, \xD0\xBC\xD0\xB8\xD1\x80 \xE2\x80\x94 \xCE\x93\xCE\xB5\xCE\xB9\xCE\xAC \xCF\x83\xCE\xBF\xCF\x85 \xCE\xBA\xCF\x8C\xCF\x83\xCE\xBC\xCE\xB5 \xE2\x80\x94 \xE4\xBD\xA0\xE5\xA5\xBD\xEF\xBC\x8C\xE4\xB8\x96\xE7\x95\x8C'\n"
    "  end\n"
    "  object Button1: TButton\n"
    "    Left = 8\n"
    "    Top = 36\n"
    "    Width = 110\n"
    "    Height = 25\n"
    "    Caption = '&\xD0\x9E\xD1\x82\xD0\xBA\xD1\x80\xD1\x8B\xD1\x82\xD1\x8C'\n"
    "    TabOrder = 0\n"
    "  end\n"
    "  object Button2: TButton\n"
    "    Left = 126\n"
    "    Top = 36\n"
    "    Width = 110\n"
    "    Height = 25\n"
    "    Caption = '&\xCE\xA9\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1'\n"
    "    TabOrder = 1\n"
    "  end\n"
    "  object Button3: TButton\n"
    "    Left = 244\n"
    "    Top = 36\n"
    "    Width = 110\n"
    "    Height = 25\n"
    "    Caption = '\xE6\x89\x93\xE5\xBC\x80(&O)'\n"
    "    TabOrder = 2\n"
    "  end\n"
    "  object Edit1: TEdit\n"
    "    Left = 8\n"
    "    Top = 72\n"
    "    Width = 346\n"
    "    Height = 21\n"
    "    TabOrder = 3\n"
    "    Text = 'Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87 g\xC4\x99\xC5\x9Bl\xC4\x85 ja\xC5\xBA\xC5\x84 \xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E'\n"
    "  end\n"
    "  object CheckBox1: TCheckBox\n"
    "    Left = 8\n"
    "    Top = 104\n"
    "    Width = 200\n"
    "    Height = 17\n"
    "    Caption = '\xD0\xA1\xD0\xBE\xD1\x85\xD1\x80\xD0\xB0\xD0\xBD\xD0\xB8\xD1\x82\xD1\x8C \xE4\xBF\x9D\xE5\xAD\x98'\n"
    "    TabOrder = 4\n"
    "  end\n"
    "end\n"
        ;
    TScopedCodePage utf8(cpUtf8);
    TForm form(nullptr);
    ReadComponent(&form, text);
    const std::string written = WriteComponent(&form);
    std::filesystem::create_directories(WY_TEST_OUTPUT_DIR);
    // The stream is a temporary, closed at the end of this statement, so the file is complete even
    // if a later check fails. The directory is made first because a stream does not create one.
    std::ofstream(std::string(WY_TEST_OUTPUT_DIR) + "/utf8-form-written.dfm") << written;
    TForm again(nullptr);
    ReadComponent(&again, written);
    EXPECT_EQ(WriteComponent(&again), written);
    // Spelled out apart from the description: comparing the two written texts alone would miss a
    // character lost in the first reading, since both would lack it.
    const std::pair<const char*, const char*> captions[] = {
        {"Label1", "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82, \xD0\xBC\xD0\xB8\xD1\x80 \xE2\x80\x94 "
                   "\xCE\x93\xCE\xB5\xCE\xB9\xCE\xAC \xCF\x83\xCE\xBF\xCF\x85 \xCE\xBA\xCF\x8C\xCF\x83\xCE\xBC\xCE\xB5 \xE2\x80\x94 "
                   "\xE4\xBD\xA0\xE5\xA5\xBD\xEF\xBC\x8C\xE4\xB8\x96\xE7\x95\x8C"},
        {"Button3", "\xE6\x89\x93\xE5\xBC\x80(&O)"},
        {"CheckBox1", "\xD0\xA1\xD0\xBE\xD1\x85\xD1\x80\xD0\xB0\xD0\xBD\xD0\xB8\xD1\x82\xD1\x8C \xE4\xBF\x9D\xE5\xAD\x98"},
    };
    // The same captions are expected of the form read from the source and of the one read from the
    // written codes.
    for (TForm* f : {&form, &again}) {
        EXPECT_EQ(f->Caption(), "\xD0\xA2\xD0\xB5\xD0\xBA\xD1\x81\xD1\x82 \xCE\x95\xCE\xBB\xCE\xBB\xCE\xB7\xCE\xBD\xCE\xB9\xCE\xBA\xCE\xAC \xE4\xB8\xAD\xE6\x96\x87");
        for (auto [name, caption] : captions) {
            auto* control = dynamic_cast<TControl*>(f->FindComponent(name));
            // Leaves the test at once, since the next line goes through the pointer; a control of
            // another name or type gives nullptr here.
            ASSERT_NE(control, nullptr) << name;
            EXPECT_EQ(control->Caption(), caption) << name;
        }
        auto* edit = dynamic_cast<TEdit*>(f->FindComponent("Edit1"));
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->Text(), "Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87 g\xC4\x99\xC5\x9Bl\xC4\x85 ja\xC5\xBA\xC5\x84 \xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E");
    }
    EXPECT_EQ(written.find_first_of("\x80\xC0\xE0\xF0"), std::string::npos) << "written in ASCII with codes";
}
