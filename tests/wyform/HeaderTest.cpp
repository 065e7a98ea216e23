// wyform header: the example's form class compared with the stored copy (which test_formclass
// compiles), the declarations of fields and handlers of every signature, and what it refuses.
#include "FormHeader.h"
#include "WyformFixture.h"

#include "tests/support/Golden.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

// Generates C++ form classes from descriptions with FormHeader and checks the text or the refusal.
// The example's header must equal the stored file byte for byte, while a made-up form is checked
// by fragments, so other text around them may change. The refusal cases run as one parameterized
// test: each body is loaded first, which must succeed, and only then handed to FormHeader, whose
// EReadError message is compared in full.
const std::string Example = std::string(WY_SOURCE_DIR) + "/examples/hello-dialog/HelloDialog.dfm";
const std::filesystem::path Stored = std::filesystem::path(WY_SOURCE_DIR) / "tests" / "formclass" / "HelloDialog.form.h";

// Reads in binary and through the stream buffer, so line ends and spaces arrive unchanged. A file
// that can't be opened gives an empty string, which then fails the comparison.
std::string ReadText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}

// WY_UPDATE_GOLDENS=1 rewrites the stored copy, like the golden pictures.
TEST(WyformHeader, TheExampleIsTheStoredCopy)
{
    TFormFile file(Example);
    const std::string header = FormHeader(file, "HelloDialog.form.h");
    // An update run writes the file and returns without comparing, so it proves nothing about the
    // header.
    if (Golden::UpdateRequested()) {
        std::ofstream(Stored, std::ios::binary) << header;
        return;
    }
    EXPECT_EQ(header, ReadText(Stored)) << "run with WY_UPDATE_GOLDENS=1 after a deliberate change";
}

// Every named component is a field of its class, nested ones too; an unnamed one is none. Each
// handler is declared once with its event's signature, however many events it serves.
TEST(WyformHeader, FieldsOfTheirClassesAndHandlersWithTheirEventsSignatures)
{
    TFormFile file("Settings.dfm",
        "object Settings: TSettingsDialog\n"
        "  OnClose = SettingsClose\n"
        "  OnCloseQuery = SettingsCloseQuery\n"
        "  OnKeyPress = SettingsKeyPress\n"
        "  object Frame: TPanel\n"
        "    OnMouseDown = FrameMouseDown\n"
        "    OnMouseMove = FrameMouseMove\n"
        "    object Apply: TWyButton\n"
        "      OnClick = ApplyClick\n"
        "      OnMouseEnter = ApplyClick\n"
        "    end\n"
        "    object TLabel\n"
        "    end\n"
        "  end\n"
        "  object Notes: TMemo\n"
        "    OnKeyDown = NotesKeyDown\n"
        "  end\n"
        "end\n",
        {});
    const std::string h = FormHeader(file, "Settings.form.h");
    // Fragments of several lines also fix the order and what stands between: Apply follows its
    // parent Frame, Notes comes next with no field for the unnamed label, and the class ends right
    // after NotesKeyDown. ApplyClick serves two events of the same signature.
    for (const char* line : {
             "class TSettingsDialog : public TForm {",
             "    explicit TSettingsDialog(TComponent* AOwner);",
             "    std::string ClassName() const override { return \"TSettingsDialog\"; }",
             "    TPanel* Frame = nullptr;\n    TWyButton* Apply = nullptr;\n    TMemo* Notes = nullptr;\n",
             "    void SettingsClose(TObject* Sender, TCloseAction& Action);",
             "    void SettingsCloseQuery(TObject* Sender, bool& CanClose);",
             "    void SettingsKeyPress(TObject* Sender, char& Key);",
             "    void FrameMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);",
             "    void FrameMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);",
             "    void ApplyClick(TObject* Sender);\n    void NotesKeyDown(TObject* Sender, int& Key, TShiftState Shift);\n};",
             "(resource TSETTINGSDIALOG)",
             "        RegisterClass<TSettingsDialog, TForm>(\"TSettingsDialog\")\n"
             "            .Field(\"Frame\", &TSettingsDialog::Frame)\n",
             "            .Method(\"ApplyClick\", &TSettingsDialog::ApplyClick)\n",
             "    Register();\n    ReadComponentResource(this);\n",
         })
        EXPECT_NE(h.find(line), std::string::npos) << line << "\n--- in ---\n" << h;
    EXPECT_EQ(h.find("TLabel*"), std::string::npos) << "an unnamed component has no field";
}

namespace {

struct THeaderErrorCase {
    const char* Name;
    const char* Body; // inside object Dialog: TMyDialog, from line 7
    const char* Message;
};

// googletest finds this by argument-dependent lookup and prints the case's name instead of the
// struct's raw bytes.
void PrintTo(const THeaderErrorCase& c, std::ostream* os) { *os << c.Name; }

class WyformHeaderRefuses : public ::testing::TestWithParam<THeaderErrorCase> { };

// These bodies are valid descriptions whose names don't work in C++. Forms ignore case, so GoClick
// and goclick are one handler there but two functions in C++. An underscore followed by a capital
// is reserved by the language.
const THeaderErrorCase HeaderErrorCases[] = {
    {"one_handler_two_signatures",
        "  object A: TWyButton\n    OnClick = Touched\n  end\n"
        "  object B: TPanel\n    OnMouseDown = Touched\n  end\n",
        "line 11: the handler Touched of B.OnMouseDown is also bound to A.OnClick (line 8), an event of another signature"},
    {"one_handler_two_spellings",
        "  object A: TWyButton\n    OnClick = GoClick\n  end\n"
        "  object B: TWyButton\n    OnClick = goclick\n  end\n",
        "line 11: the handler goclick is spelt GoClick on line 8; C++ tells the two apart"},
    {"a_handler_named_like_a_component",
        "  object Go: TWyButton\n    OnClick = Go\n  end\n",
        "line 8: the handler 'Go' has the name of a component or handler of line 7"},
    {"a_keyword", "  object delete: TWyButton\n  end\n", "line 7: the component 'delete' is a C++ keyword; rename it"},
    {"a_reserved_name", "  object _Wide: TWyButton\n  end\n", "line 7: the component '_Wide' is a name C++ reserves; rename it"},
};

// The names become part of the test names, where googletest accepts only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, WyformHeaderRefuses, ::testing::ValuesIn(HeaderErrorCases),
    [](const auto& info) { return std::string(info.param.Name); });

}

TEST_P(WyformHeaderRefuses, SayingWhereAndWhy)
{
    TFormFile file("case.dfm", FormText(GetParam().Body), {});
    try {
        // FAIL returns from the test rather than throwing, so the handler below can't swallow it.
        FormHeader(file, "case.form.h");
        FAIL() << "no error";
    } catch (const EReadError& e) {
        EXPECT_EQ(e.Message(), GetParam().Message);
    }
}

TEST(WyformHeader, RefusesARootClassThePlatformHas)
{
    // A generated class derives from TForm under the root's own class name, so a root of class
    // TForm would have to derive from itself.
    TFormFile file("case.dfm", "object Form1: TForm\nend\n", {});
    EXPECT_THROW(FormHeader(file, "case.form.h"), EReadError);
}
