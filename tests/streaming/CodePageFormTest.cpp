// Descriptions and the application's code page: #nnn codes and UTF-8 inside quotes become text
// in the code page in force; a character it lacks is an error of the strict reading and a
// warning of the lenient one (read as '?'), never a silent loss; writing gives characters above
// 127 as codes, which read back to the same text.
#include "StreamingFixture.h"

#include "platform/core/CodePage.h"
#include "platform/forms/Form.h"

namespace {

struct TCase {
    const char* Name;
    int CodePage;
    const char* Caption; // as the description holds it, after "Caption = "
    const char* Read;    // the caption read, in the code page
    const char* Written; // the caption as written back
    const char* Lacking; // the strict reading's error; nullptr when the code page has every character
};

const char* const kCyrillicUtf8 = "'\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82'";

const TCase Cases[] = {
    {"Cyrillic UTF-8 in Windows-1252", 1252, kCyrillicUtf8, "?\?\?\?\?\?", "'?\?\?\?\?\?'",
        "line 2: U+041F is not in code page 1252; choose a code page that has it, such as UTF-8"},
    {"Cyrillic UTF-8 in Windows-1251", 1251, kCyrillicUtf8, "\xCF\xF0\xE8\xE2\xE5\xF2", "#1055#1088#1080#1074#1077#1090", nullptr},
    {"Cyrillic UTF-8 in UTF-8", cpUtf8, kCyrillicUtf8, "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82",
        "#1055#1088#1080#1074#1077#1090", nullptr},
    {"codes in Windows-1252", 1252, "#1055'!'#8364#55357#56832#233", "?!\x80?\xE9", "'?!'#128'?'#233",
        "line 2: U+041F is not in code page 1252; choose a code page that has it, such as UTF-8"},
    {"codes in Windows-1251", 1251, "#1055'!'#8364#20013#233", "\xCF!\x88?\?", "#1055'!'#128'?\?'",
        "line 2: U+4E2D is not in code page 1251; choose a code page that has it, such as UTF-8"},
    {"codes in UTF-8", cpUtf8, "#1055'!'#8364#55357#56832#233#128", "\xD0\x9F!\xE2\x82\xAC\xF0\x9F\x98\x80\xC3\xA9\xE2\x82\xAC",
        "#1055'!'#128#128512#233#128", nullptr},
    {"a lone surrogate in UTF-8", cpUtf8, "'a'#55357'b'", "a?b", "'a?b'", "line 2: U+D83D is half of a surrogate pair, no character"},
    {"Chinese and Greek UTF-8 in UTF-8", cpUtf8, "'\xE4\xB8\xAD\xE6\x96\x87 \xCE\xA9'", "\xE4\xB8\xAD\xE6\x96\x87 \xCE\xA9",
        "#20013#25991' '#937", nullptr},
    {"Greek UTF-8 in Windows-1253", 1253, "'\xCE\xA9\xCE\xBC'", "\xD9\xEC", "#937#956", nullptr},
    // An older description's raw bytes are bytes of the code page, under UTF-8 Windows-1252 ones.
    {"raw bytes in Windows-1251", 1251, "'\xCF\xF0'", "\xCF\xF0", "#1055#1088", nullptr},
    {"raw bytes in UTF-8", cpUtf8, "'Gr\xFC\xDF" "e'", "Gr\xC3\xBC\xC3\x9F" "e", "'Gr'#252#223'e'", nullptr},
    {"Polish UTF-8 in Windows-1250", 1250, "'\xC5\x81\xC3\xB3\x64\xC5\xBA'", "\xA3\xF3" "d\x9F", "#321#243'd'#378", nullptr},
};

class CodePageFormTest : public StreamingTest {};

}

TEST_F(CodePageFormTest, TextReadsIntoTheCodePageOrIsRefusedAndWritesBack)
{
    for (const TCase& c : Cases) {
        SCOPED_TRACE(c.Name);
        TScopedCodePage scope(c.CodePage);
        const std::string text = std::string("object F: TForm\n  Caption = ") + c.Caption + "\nend\n";
        {
            TForm form(nullptr);
            TReader reader(&form);
            if (c.Lacking) {
                try {
                    reader.Read(text);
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
        TReader reader(&form, {.Lenient = true});
        reader.Read(text);
        EXPECT_EQ(form.Caption(), c.Read);
        if (c.Lacking) {
            ASSERT_EQ(reader.Warnings().size(), 1u);
            EXPECT_EQ(reader.Warnings()[0].Line, 2);
            EXPECT_EQ("line 2: " + reader.Warnings()[0].Message, std::string(c.Lacking) + "; read as '?'");
        } else {
            EXPECT_TRUE(reader.Warnings().empty());
        }
        const std::string written = WriteComponent(&form);
        EXPECT_NE(written.find(std::string("  Caption = ") + c.Written + "\n"), std::string::npos) << written;
        TForm again(nullptr);
        ReadComponent(&again, written);
        EXPECT_EQ(again.Caption(), c.Read);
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
    TScopedCodePage utf8(cpUtf8);
    TForm again(nullptr);
    TReader(&again).Read(text);
    EXPECT_EQ(again.Hint(), "a\xE4\xB8\xAD");
}
