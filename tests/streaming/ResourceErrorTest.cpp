// A form read from its resource: a fault of the description raises EDescriptionError naming the
// class, the resource and the line; a missing resource says what to embed; OnCreate fires once
// the reading is done.
#include "StreamingFixture.h"

#include "pack/WyRegistration.h"
#include "platform/forms/Form.h"
#include "platform/graphics/Resources.h"
#include "platform/stdctrls/StdCtrlsRegistration.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

// Each test puts a form description into the main module as a resource, reads it into a fresh
// dialog and checks the outcome. The dialog records what reading did to it: the bound panel, how
// often its create handler ran and whether the panel was there by then. Registration is shared by
// the whole process and must come before any reading, while the embedded text belongs to one test
// and leaves the module with its guard object. The failing descriptions run through one
// parameterized test; a missing resource and a successful reading have their own.
class TResourceDialog : public TForm {
public:
    explicit TResourceDialog(TComponent* owner)
        : TForm(owner)
    {
    }
    std::string ClassName() const override { return "TResourceDialog"; }

    TWinControl* Panel = nullptr;
    int Created = 0;
    bool PanelWhenCreated = false;
    void DialogCreate(TObject*)
    {
        ++Created;
        PanelWhenCreated = Panel != nullptr;
    }
};

void RegisterResourceDialog()
{
    // The static initializer runs once per process however many tests call this, because
    // registering a class name a second time throws EComponentError.
    static const bool registered = [] {
        RegisterFixtureClasses();
        RegisterStdControls();
        RegisterPackClasses();
        // These strings are what descriptions refer to: an object named Panel fills the field, and
        // OnCreate = DialogCreate finds the method.
        RegisterClass<TResourceDialog, TForm>("TResourceDialog")
            .Field("Panel", &TResourceDialog::Panel)
            .Method("DialogCreate", &TResourceDialog::DialogCreate);
        return true;
    }();
    (void)registered;
}

// The description under the resource TRESOURCEDIALOG for as long as it lives.
class TEmbedded {
public:
    explicit TEmbedded(std::string text)
        : FText(std::move(text))
    {
        // The entry gets a pointer and length into FText, so the text is held as a member and
        // outlives the entry.
        MainModule().Add("TRESOURCEDIALOG", TResourceType::RCData,
            {reinterpret_cast<const std::uint8_t*>(FText.data()), FText.size()});
    }
    ~TEmbedded()
    {
        // Entries outlive a single test, so one left behind would be found by the test that
        // expects the resource to be missing.
        auto& entries = MainModule().Entries;
        entries.erase(std::remove_if(entries.begin(), entries.end(), [](const auto& e) { return e.Name == "TRESOURCEDIALOG"; }),
            entries.end());
    }

private:
    std::string FText;
};

struct DescriptionErrorCase {
    const char* Name;
    const char* Text;
    int Line;
    // Only the start of the expected message; most cases stop after the line number and leave the
    // wording of the fault open.
    const char* Message;
};

void PrintTo(const DescriptionErrorCase& c, std::ostream* os) { *os << c.Name; }

class DescriptionError : public StreamingTest, public ::testing::WithParamInterface<DescriptionErrorCase> { };

const DescriptionErrorCase DescriptionErrorCases[] = {
    {"misspelt_property",
        "object ResourceDialog: TResourceDialog\n"
        "  object Go: TWySpeedButton\n"
        "    Captoin = 'Go'\n"
        "  end\n"
        "end\n",
        3, "TResourceDialog (resource TRESOURCEDIALOG), line 3: TWySpeedButton has no property 'Captoin'"},
    {"unknown_class",
        "object ResourceDialog: TResourceDialog\n"
        "  object Panel: TNoSuchPanel\n"
        "  end\n"
        "end\n",
        2, "TResourceDialog (resource TRESOURCEDIALOG), line 2: "},
    {"syntax_error",
        "object ResourceDialog: TResourceDialog\n"
        "  Caption = 'unterminated\n"
        "end\n",
        2, "TResourceDialog (resource TRESOURCEDIALOG), line 2: "},
    {"handler_the_class_lacks",
        "object ResourceDialog: TResourceDialog\n"
        "  OnCreate = DialogCreated\n"
        "end\n",
        2, "TResourceDialog (resource TRESOURCEDIALOG), line 2: "},
    {"another_class",
        "object ResourceDialog: TSomeOtherDialog\n"
        "end\n",
        1, "TResourceDialog (resource TRESOURCEDIALOG), line 1: "},
};

INSTANTIATE_TEST_SUITE_P(Cases, DescriptionError, ::testing::ValuesIn(DescriptionErrorCases),
    [](const auto& info) { return std::string(info.param.Name); });

}

TEST_P(DescriptionError, NamesTheClassTheResourceAndTheLine)
{
    RegisterResourceDialog();
    const DescriptionErrorCase& c = GetParam();
    TEmbedded embedded(c.Text);
    TResourceDialog dialog(nullptr);
    try {
        ReadComponentResource(&dialog);
        FAIL() << "no error";
    } catch (const EDescriptionError& e) {
        // Searching backwards from position 0 can match only there, so this is a test for a
        // prefix.
        EXPECT_EQ(e.Message().rfind(c.Message, 0), 0u) << e.Message();
        EXPECT_EQ(e.Line(), c.Line);
        EXPECT_EQ(e.FormClass(), "TResourceDialog");
        EXPECT_EQ(e.ResourceName(), "TRESOURCEDIALOG");
        EXPECT_EQ(e.Message(), e.FormClass() + " (resource TRESOURCEDIALOG), line " + std::to_string(c.Line) + ": " + e.Fault());
    }
    // Nothing stays from the failed reading, and no OnCreate ran.
    EXPECT_EQ(dialog.ComponentCount(), 0);
    EXPECT_EQ(dialog.Panel, nullptr);
    EXPECT_EQ(dialog.Created, 0);
}

TEST_F(StreamingTest, AMissingResourceSaysWhatToEmbed)
{
    RegisterResourceDialog();
    TResourceDialog dialog(nullptr);
    try {
        ReadComponentResource(&dialog);
        FAIL() << "no error";
    } catch (const EResNotFound& e) {
        EXPECT_EQ(e.Message(), "TResourceDialog: Resource TRESOURCEDIALOG not found (its description is embedded as "
                               "TRESOURCEDIALOG=RCDATA=...)");
    }
}

TEST_F(StreamingTest, AFormReadFromItsResourceGetsOnCreateOnceWithItsFieldsFilled)
{
    RegisterResourceDialog();
    // OnCreate stands before Panel in the text, so the handler sees a filled field only if it
    // waits until the children are read.
    TEmbedded embedded("object ResourceDialog: TResourceDialog\n"
                       "  OnCreate = DialogCreate\n"
                       "  object Panel: TFixturePanel\n"
                       "  end\n"
                       "end\n");
    TResourceDialog dialog(nullptr);
    ReadComponentResource(&dialog);
    EXPECT_EQ(dialog.Created, 1);
    EXPECT_TRUE(dialog.PanelWhenCreated);
    // Neither a later showing nor AfterConstruction fires it again.
    dialog.Show();
    dialog.AfterConstruction();
    EXPECT_EQ(dialog.Created, 1);
}
