// The example's form class as wyform header declares it (the stored copy test_wyform compares
// with the generator's output), compiled here with handlers of the test's own: the class reads
// its description from the resource, fills every field, binds the handlers and fires OnCreate.
#include "HelloDialog.form.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Calls;

// The description under THELLODIALOG, as wy_add_form embeds it.
const std::string& Description()
{
    static const std::string text = [] {
        std::ifstream in(std::string(WY_SOURCE_DIR) + "/examples/hello-dialog/HelloDialog.dfm", std::ios::binary);
        std::string t{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        MainModule().Add("THELLODIALOG", TResourceType::RCData, {reinterpret_cast<const std::uint8_t*>(t.data()), t.size()});
        return t;
    }();
    return text;
}

}

void THelloDialog::FormCreate(TObject*)
{
    Calls.push_back("create:" + std::string(Greeting ? Greeting->Caption() : "no greeting yet"));
}

void THelloDialog::LanguageClick(TObject* Sender)
{
    Calls.push_back("language:" + CheckedCast<TComponent>(Sender)->Name());
}

TEST(GeneratedForm, ReadsItsDescriptionFillsEveryFieldAndBindsTheHandlers)
{
    ASSERT_FALSE(Description().empty());
    SetBackend(std::make_unique<THeadlessBackend>(800, 600, 32));
    Calls.clear();
    {
        THelloDialog dialog(nullptr);
        EXPECT_EQ(Calls, std::vector<std::string>{"create:Hello, world!"}) << "OnCreate once, after the fields";
        const std::vector<std::pair<TComponent*, const char*>> fields = {{dialog.Greeting, "Greeting"},
            {dialog.EnglishButton, "EnglishButton"}, {dialog.GermanButton, "GermanButton"}, {dialog.FrenchButton, "FrenchButton"},
            {dialog.MoreButton, "MoreButton"}, {dialog.OkButton, "OkButton"}, {dialog.CancelButton, "CancelButton"},
            {dialog.MoreMenu, "MoreMenu"}};
        for (const auto& [component, name] : fields) {
            ASSERT_NE(component, nullptr) << name;
            EXPECT_EQ(component->Name(), name);
        }
        dialog.GermanButton->Click();
        dialog.FrenchButton->Click();
        EXPECT_EQ(Calls.back(), "language:FrenchButton");
        EXPECT_EQ(dialog.EnglishButton->OnClick.MethodName(), "LanguageClick");
        EXPECT_EQ(dialog.OkButton->ModalResult(), mrOk);
    }
    SetBackend(nullptr);
}
