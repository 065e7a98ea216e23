// Loading another program's form: a plain TForm with its events remembered, the reader's
// errors on the file's own lines, --set values, and bitmaps found beside the description.
#include "FormFile.h"
#include "Report.h"
#include "WyformFixture.h"

#include "pack/WySpeedButton.h"
#include "platform/stdctrls/Label.h"
#include "platform/stdctrls/ScrollBox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// Loads small form descriptions through TFormFile and checks the component tree, the remembered
// events and the line numbers kept for both. FormText puts six lines before a body, so expected
// lines count from 7, and a line added to Buttons shifts the numbers in several tests. Settings
// pass through two stages: ParsePropertySetting splits the text, then loading applies it, and
// either stage can throw. ReadError turns a failure while loading into text to compare. The report
// tests at the end check JsonString by itself and ReportJson on a loaded form.
const char* const Buttons =
    "  OnCreate = DialogCreate\n"                                          // 7
    "  object Hello: TWySpeedButton\n"                                     // 8
    "    Left = 8\n    Top = 8\n    Width = 75\n    Height = 25\n"         // 9-12
    "    Caption = 'Hello'\n"                                              // 13
    "    OnClick = HelloClick\n"                                           // 14
    "    OnMouseEnter = nil\n"                                             // 15
    "  end\n"                                                              // 16
    "  object Note: TLabel\n    Left = 8\n    Top = 40\n    Caption = 'x'\n  end\n"; // 17-21

// Gives the message of a failed load, or "no error", so a load that wrongly succeeds shows up as a
// plain mismatch. Settings are parsed by the caller, outside this try, so an exception from
// ParsePropertySetting is not caught here.
std::string ReadError(const std::string& body, const std::vector<TPropertySetting>& settings = {})
{
    try {
        TFormFile file("case.dfm", FormText(body), settings);
    } catch (const Exception& e) {
        return e.Message();
    }
    return "no error";
}

}

TEST(WyformFormFile, AFormOfAnUnknownClassLoadsWithItsEventsRemembered)
{
    TFormFile file("case.dfm", FormText(Buttons), {});
    EXPECT_EQ(file.RootClass(), "TMyDialog");
    EXPECT_EQ(file.Form()->ClassName(), "TForm");
    EXPECT_EQ(file.Form()->Name(), "Dialog");
    auto* hello = dynamic_cast<TWySpeedButton*>(file.Form()->FindComponent("Hello"));
    ASSERT_NE(hello, nullptr);
    EXPECT_EQ(hello->Caption(), "Hello");
    EXPECT_FALSE(hello->OnClick) << "nothing to bind it to";
    ASSERT_EQ(file.Events().size(), 2u) << "an event set to nil binds nothing";
    EXPECT_EQ(file.Events()[0].Component, "Dialog");
    EXPECT_EQ(file.Events()[0].Event, "OnCreate");
    EXPECT_EQ(file.Events()[0].Method, "DialogCreate");
    EXPECT_EQ(file.Events()[0].Line, 7);
    EXPECT_EQ(file.Events()[1].Component, "Hello");
    EXPECT_EQ(file.Events()[1].Method, "HelloClick");
    EXPECT_EQ(file.Events()[1].Line, 14);
    EXPECT_EQ(file.LineOf(hello), 8);
    EXPECT_EQ(file.LineOf(file.Form()->FindComponent("Note")), 17);
    EXPECT_EQ(file.LineOf(file.Form()), 1);
}

TEST(WyformFormFile, ReaderErrorsNameTheLinesOfTheFile)
{
    // Values over several lines come before the faults, so every line must keep its place.
    std::string hex;
    // Writes each byte as two hex digits, high half first: 0x4D becomes "4D".
    for (std::uint8_t b : TBitmap(2, 2).SaveToBytes()) {
        static const char digits[] = "0123456789ABCDEF";
        hex += digits[b >> 4];
        hex += digits[b & 15];
    }
    const std::string before = "  object M: TMemo\n    Lines.Strings = (\n      'one'\n      'two')\n  end\n"         // 7-11
                               "  object I: TImage\n    Picture.Data = {\n      " + hex.substr(0, 20) + "\n      "
        + hex.substr(20) + "}\n  end\n";                                                                             // 12-16
    struct TCase {
        const char* Name;
        std::string Body;
        const char* Message;
    };
    const TCase cases[] = {
        {"unknown class", before + "  object X: TFancy\n  end\n", "line 17: unknown class 'TFancy'"},
        {"unknown property", before + "  object L: TLabel\n    Colour = clRed\n  end\n", "line 18: TLabel has no property 'Colour'"},
        {"event value that is no name", before + "  object L: TLabel\n    OnClick = 3\n  end\n", "line 18: OnClick expects a method name, not 3"},
        {"syntax", before + "  object L: TLabel\n    Caption = \n  end\n", "line 19: expected a value, found 'end'"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(ReadError(c.Body), c.Message);
    }
}

TEST(WyformFormFile, SettingsWriteProperties)
{
    // Covers a character code (#33 is '!', giving "Hi!"), a nested property, the root form
    // addressed by its name, and properties the description doesn't have.
    TFormFile file("case.dfm", FormText(Buttons),
        {ParsePropertySetting("Hello.Caption='Hi'#33"), ParsePropertySetting("Note.Font.Color=clRed"),
            ParsePropertySetting("Dialog.Caption='Greeting'"), ParsePropertySetting("Hello.Down=True")});
    auto* hello = dynamic_cast<TWySpeedButton*>(file.Form()->FindComponent("Hello"));
    ASSERT_NE(hello, nullptr);
    EXPECT_EQ(hello->Caption(), "Hi!");
    EXPECT_TRUE(hello->Down());
    EXPECT_EQ(dynamic_cast<TLabel*>(file.Form()->FindComponent("Note"))->Font()->Color(), clRed);
    EXPECT_EQ(file.Form()->Caption(), "Greeting");
    EXPECT_EQ(file.LineOf(file.Form()->FindComponent("Note")), 17) << "an added property keeps the lines";
}

// A scroll box's position is set as a user scrolls: its children move with it.
TEST(WyformFormFile, ASettingScrollsAScrollBox)
{
    // The panel's Top of -10 already includes the scroll position of 10, so at position 0 it
    // stands at 0, and in general at minus the position.
    const std::string box = "  object S: TScrollBox\n    Left = 0\n    Top = 0\n    Width = 100\n    Height = 60\n"
                            "    VertScrollBar.Position = 10\n"
                            "    object P: TPanel\n      Left = 0\n      Top = -10\n      Width = 50\n      Height = 200\n    end\n  end\n";
    // The panel is 200 high and the view 56, four less than the box's 60, so the position ends at
    // 200 - 56 = 144. Larger values stop there and negative ones at 0, even those too big for a
    // 32-bit int. The lower-case setting shows that names match in any case.
    struct TCase {
        const char* Setting;
        int Position, Top;
    } cases[] = {{"S.VertScrollBar.Position=40", 40, -40}, {"s.vertscrollbar.position=0", 0, 0}, {"S.VertScrollBar.Position=1000", 200 - 56, -144},
        {"S.VertScrollBar.Position=99999999999", 200 - 56, -144}, {"S.VertScrollBar.Position=-99999999999", 0, 0}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Setting);
        TFormFile file("case.dfm", FormText(box), {ParsePropertySetting(c.Setting)});
        auto* s = dynamic_cast<TScrollBox*>(file.Form()->FindComponent("S"));
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->VertScrollBar()->Position(), c.Position);
        EXPECT_EQ(static_cast<TControl*>(file.Form()->FindComponent("P"))->Top(), c.Top);
    }
    EXPECT_THROW(TFormFile("case.dfm", FormText(box), {ParsePropertySetting("S.VertScrollBar.Position=down")}), Exception);
}

TEST(WyformFormFile, BadSettingsSayWhich)
{
    struct TCase {
        const char* Setting;
        const char* Message;
    };
    // The first four settings split well but fail on loading, and the message quotes the setting
    // because the fault has no line in the description. The last is a well-formed value of the
    // wrong type for a property that exists, so it is reported at that property's line, 9.
    const TCase cases[] = {
        {"Nobody.Caption='x'", "--set Nobody.Caption='x': the description has no component named 'Nobody'"},
        {"Hello.Colour=clRed", "--set Hello.Colour=clRed: TWySpeedButton has no property 'Colour'"},
        {"Hello.Caption='open", "--set Hello.Caption='open: unterminated string"},
        {"Hello.Left=1 Top = 2", "--set Hello.Left=1 Top = 2: '1 Top = 2' is not one value"},
        {"Hello.Left='x'", "line 9: Left expects an integer, not a string"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Setting);
        EXPECT_EQ(ReadError(Buttons, {ParsePropertySetting(c.Setting)}), c.Message);
    }
    // These fail in the parser, before there is a form: no dot or value, no dot, no component
    // name, no property name.
    for (const char* malformed : {"Hello", "Hello=1", ".Caption=1", "Hello.=1"}) {
        SCOPED_TRACE(malformed);
        EXPECT_THROW(ParsePropertySetting(malformed), Exception);
    }
}

TEST(WyformFormFile, BitmapsOfTheProgramComeFromFilesBesideTheDescription)
{
    const auto dir = std::filesystem::path(WY_TEST_OUTPUT_DIR) / "wyform-pictures";
    std::filesystem::create_directories(dir / "pictures");
    TBitmap picture(4, 3);
    {
        // The inner block closes the stream, so the bytes are on disk before the form is read. The
        // name differs in case from 'SMILE' to show that the lookup ignores case.
        std::ofstream out(dir / "pictures" / "Smile.BMP", std::ios::binary);
        const auto bytes = picture.SaveToBytes();
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    const std::string body = "  object B: TWySpeedButton\n    Left = 8\n    Top = 8\n    Width = 75\n    Height = 25\n"
                             "    Glyph.Resource = 'SMILE'\n  end\n";
    {
        std::ofstream out(dir / "form.dfm");
        out << FormText(body);
    }
    // Loads from a real path, since the bitmap is looked for relative to the description's folder.
    TFormFile file((dir / "form.dfm").string());
    auto* b = dynamic_cast<TWySpeedButton*>(file.Form()->FindComponent("B"));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Glyph()->Width(), 4);
    EXPECT_EQ(b->Glyph()->Height(), 3);

    const std::string missing = "  object B: TWySpeedButton\n    Glyph.Resource = 'NOWHERE'\n  end\n";
    // rfind from position 0 can match only at the start, so this checks the line prefix and leaves
    // the rest of the message open.
    EXPECT_EQ(ReadError(missing).rfind("line 8: ", 0), 0u) << ReadError(missing);
}

TEST(WyformReport, JsonStringsAreUnicode)
{
    // Input bytes are Windows-1252 and the output is UTF-8: 0x80 is the euro sign, and 0x81, which
    // has no character, becomes U+FFFD. The literals are split before "en" because a hex escape
    // would take the 'e' as another digit.
    const std::pair<std::string, std::string> cases[] = {
        {"plain", "\"plain\""},
        {"say \"hi\"\\", "\"say \\\"hi\\\"\\\\\""},
        {"tab\there", "\"tab\\u0009here\""},
        {"Schlie\xDF" "en", "\"Schlie\xC3\x9F" "en\""},
        {"\x80 5", "\"\xE2\x82\xAC 5\""},
        {"\x81", "\"\xEF\xBF\xBD\""},
    };
    for (const auto& [text, json] : cases)
        EXPECT_EQ(JsonString(text), json);
}

TEST(WyformReport, JsonListsFindingsNotesAndEvents)
{
    TFormFile file("case.dfm", FormText(std::string(Buttons) + "  object Twin: TWySpeedButton\n    Left = 40\n    Top = 8\n"
                                                                   "    Width = 75\n    Height = 25\n    Caption = 'Twin'\n  end\n"),
        {});
    const std::string json = ReportJson(file, CheckForm(file));
    EXPECT_NE(json.find("\"class\": \"TMyDialog\""), std::string::npos) << json;
    EXPECT_NE(json.find("{\"file\": \"case.dfm\", \"line\": 22, \"control\": \"Twin\", \"kind\": \"overlap\", \"message\": "), std::string::npos)
        << json;
    EXPECT_NE(json.find("\"notes\": []"), std::string::npos) << json;
    EXPECT_NE(json.find("{\"component\": \"Hello\", \"event\": \"OnClick\", \"method\": \"HelloClick\", \"line\": 14}"), std::string::npos)
        << json;
}
