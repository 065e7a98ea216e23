// Before Application->Initialize() nothing can be shown: each way of showing says so instead
// of waiting for a window that never comes. OnCreate fires once for every form, however made,
// before it is first shown.
#include "FormsFixture.h"

#include <functional>
#include <string>

namespace {

// Two parameterised suites check the life of a form around its first showing. In the first, each
// case runs its Action on an application that was never initialised, and the raised message must
// match while form and application stay unchanged. In the second, Make creates and shows a form on
// the fixture's application, and the form's own log tells in which order its events fired. The
// first suite swaps the global Application for its own and puts the old one back after each test.
struct UninitialisedCase {
    const char* Name;
    std::function<void(TApplication&, TForm&)> Action;
    const char* Message;
};

// googletest finds this by argument-dependent lookup and prints the case's name in place of its
// raw bytes.
void PrintTo(const UninitialisedCase& c, std::ostream* os) { *os << c.Name; }

// An application that was never initialised, and no back-end.
class BeforeInitialize : public ::testing::TestWithParam<UninitialisedCase> {
protected:
    void SetUp() override
    {
        SetBackend(nullptr);
        App = std::make_unique<TApplication>();
        FSaved = std::exchange(Application, App.get());
    }
    void TearDown() override
    {
        // The application goes while the global still points to it; only then does the global get
        // its earlier value back.
        App.reset();
        Application = FSaved;
    }
    std::unique_ptr<TApplication> App;

private:
    TApplication* FSaved = nullptr;
};

const UninitialisedCase UninitialisedCases[] = {
    {"Show", [](TApplication&, TForm& f) { f.Show(); },
        "Show of form 'Dialog' (TForm) before Application->Initialize(): there is no back-end to show it on"},
    {"ShowModal", [](TApplication&, TForm& f) { f.ShowModal(); },
        "ShowModal of form 'Dialog' (TForm) before Application->Initialize(): there is no back-end to show it on"},
    {"Run", [](TApplication& a, TForm&) { a.Run(); },
        "Application->Run before Application->Initialize(): there is no back-end to show forms on"},
    {"CreateForm", [](TApplication& a, TForm&) {
         TForm* made = nullptr;
         a.CreateForm(made);
     },
        "Application->CreateForm before Application->Initialize(): there is no back-end to show forms on"},
};

// The name becomes part of the test's name, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, BeforeInitialize, ::testing::ValuesIn(UninitialisedCases),
    [](const auto& info) { return std::string(info.param.Name); });

}

TEST_P(BeforeInitialize, RaisesSayingSo)
{
    // Without an owner the form does not count among App's components, so the count of 0 below
    // speaks for CreateForm alone.
    TForm form(nullptr);
    form.SetName("Dialog");
    try {
        GetParam().Action(*App, form);
        FAIL() << "no error";
    } catch (const EInvalidOperation& e) {
        EXPECT_EQ(e.Message(), GetParam().Message);
    }
    EXPECT_FALSE(form.Visible());
    EXPECT_FALSE(form.Modal());
    EXPECT_EQ(App->ComponentCount(), 0);
    EXPECT_EQ(App->MainForm(), nullptr);
}

namespace {

// A form of a program: its constructor binds OnCreate and OnShow, and each logs.
class TLoggingForm : public TForm {
public:
    explicit TLoggingForm(TComponent* owner)
        : TForm(owner)
    {
        // Bound after the base constructor has run: an OnCreate fired from within TForm's
        // constructor would find no handler and leave no "create " in the log.
        OnCreate = [this](TObject*) { Log += "create "; };
        OnShow = [this](TObject*) { Log += "show "; };
    }
    std::string Log;
};

struct MadeCase {
    const char* Name;
    // Makes the form, shows it and hides it again; the fixture frees it.
    std::function<TLoggingForm*(FormsTest&, TApplication&)> Make;
};

void PrintTo(const MadeCase& c, std::ostream* os) { *os << c.Name; }

class OnCreateOnce : public FormsTest, public ::testing::WithParamInterface<MadeCase> {
public:
    using FormsTest::Script;
};

const MadeCase MadeCases[] = {
    {"by_CreateForm_then_shown", [](FormsTest&, TApplication& app) {
         TLoggingForm* form = nullptr;
         app.CreateForm(form);
         form->Show();
         form->Hide();
         return form;
     }},
    {"in_code_then_shown", [](FormsTest&, TApplication&) {
         auto* form = new TLoggingForm(nullptr);
         form->Show();
         form->Hide();
         form->Show();
         return form;
     }},
    {"in_code_made_visible", [](FormsTest&, TApplication&) {
         auto* form = new TLoggingForm(nullptr);
         form->SetVisible(true);
         return form;
     }},
    {"in_code_then_shown_modally", [](FormsTest& test, TApplication&) {
         auto* form = new TLoggingForm(nullptr);
         // One step for each of the two ShowModal calls. The cast holds because the test body
         // passes itself, an OnCreateOnce, as the fixture.
         static_cast<OnCreateOnce&>(test).Script({[form] { form->SetModalResult(mrOk); }, [form] { form->SetModalResult(mrOk); }});
         form->ShowModal();
         form->ShowModal();
         return form;
     }},
};

INSTANTIATE_TEST_SUITE_P(Cases, OnCreateOnce, ::testing::ValuesIn(MadeCases), [](const auto& info) { return std::string(info.param.Name); });

}

TEST_P(OnCreateOnce, BeforeTheFirstShowing)
{
    TLoggingForm* form = GetParam().Make(*this, *App);
    // "create " is 7 characters and "show " is 5, hence 12. Showing twice gives "create show show
    // ", which passes; the search from 1 skips the "create" at 0.
    EXPECT_EQ(form->Log.substr(0, 12), "create show ") << form->Log;
    EXPECT_EQ(form->Log.find("create", 1), std::string::npos) << form->Log;
    // A form owned by App is freed with it, so deleting is left to forms made without an owner.
    if (form->Owner() != App.get())
        delete form;
}
