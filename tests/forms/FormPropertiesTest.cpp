// A form's own behaviour beyond its frame: keys it previews, files dropped on it, help by
// keyword, and a form a description made visible.
#include "FormsFixture.h"

#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/core/CodePage.h"
#include "platform/streaming/PlatformRegistration.h"
#include "platform/streaming/Reader.h"

namespace {

// Made from a description that stores Visible = True.
class TShownForm : public TForm {
public:
    // The class has to be registered before its description is read, so both happen here and
    // CreateForm needs no preparation by the test. The name "TShownForm" stands in the
    // registration, in the description and in ClassName; a change to one goes into the others too.
    explicit TShownForm(TComponent* owner)
        : TForm(owner)
    {
        // A static local is initialised once, so a second form of this class would not register it
        // again.
        static const bool registered = [] {
            RegisterPlatformClasses();
            RegisterClass<TShownForm, TForm>("TShownForm");
            return true;
        }();
        (void)registered;
        // The base is complete by now and the object already counts as a TShownForm, so virtual
        // calls made while reading reach the ClassName below.
        ReadComponent(this, "object ShownForm: TShownForm\n  Visible = True\nend\n");
    }
    std::string ClassName() const override { return "TShownForm"; }
};

}

TEST_F(FormsTest, KeyPreviewLetsTheFormSeeKeysFirst)
{
    struct TCase {
        const char* Name;
        bool Preview;
        bool FormSwallows;
        std::vector<std::string> Expected;
    };
    // One key press gives three events: down, press, up. With the preview on, the form gets each
    // one before the button. A form that takes the key down still gets the press and the up, so it
    // has to take each of them for the button to see nothing.
    const TCase cases[] = {
        {"off", false, false, {"button down", "button press", "button up"}},
        {"on", true, false, {"form down", "button down", "form press", "button press", "form up", "button up"}},
        {"on, the form takes the key", true, true, {"form down", "form press", "form up"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TForm* form = NewForm("Preview");
        TButton* button = AddButton(form, "Button", 10, 10);
        std::vector<std::string> log;
        form->SetKeyPreview(c.Preview);
        form->OnKeyDown = [&](TObject*, int& key, TShiftState) {
            log.push_back("form down");
            // The key comes by reference; setting it to 0 is how a handler takes it and keeps it
            // from the button.
            if (c.FormSwallows)
                key = 0;
        };
        form->OnKeyPress = [&](TObject*, char& key) {
            log.push_back("form press");
            if (c.FormSwallows)
                key = 0;
        };
        form->OnKeyUp = [&](TObject*, int& key, TShiftState) {
            log.push_back("form up");
            if (c.FormSwallows)
                key = 0;
        };
        button->OnKeyDown = [&](TObject*, int&, TShiftState) { log.push_back("button down"); };
        button->OnKeyPress = [&](TObject*, char&) { log.push_back("button press"); };
        button->OnKeyUp = [&](TObject*, int&, TShiftState) { log.push_back("button up"); };
        form->Show();
        button->SetFocus();
        Backend->PressKey('K');
        EXPECT_EQ(log, c.Expected);
        // The handlers refer to this turn's log, so the form goes before the log does.
        delete form;
    }
}

TEST_F(FormsTest, FilesDroppedOnTheWindowReachOnDropFilesWhileAllowed)
{
    for (bool allowed : {true, false}) {
        SCOPED_TRACE(allowed ? "allowed" : "not allowed");
        TForm* form = NewForm("Drop");
        form->SetAllowDropFiles(allowed);
        std::vector<std::string> dropped;
        form->OnDropFiles = [&](TObject*, const std::vector<std::string>& files) { dropped = files; };
        form->Show();
        auto* window = dynamic_cast<THeadlessWindow*>(form->OwnHost()->Window());
        ASSERT_NE(window, nullptr);
        // The second name holds a blank and still has to arrive as one entry.
        window->DropFiles({"/home/user/a.txt", "/home/user/b c.txt"});
        const std::vector<std::string> expected = {"/home/user/a.txt", "/home/user/b c.txt"};
        // When drops are not allowed the handler is not to run, so the list stays as empty as it
        // was made.
        EXPECT_EQ(dropped, allowed ? expected : std::vector<std::string>());
        delete form;
    }
}

// Dropped names come as the file system holds them and reach the program as text in the code
// page; a name the code page cannot hold is left out rather than turned into another file.
TEST_F(FormsTest, DroppedFileNamesArriveAsTextInTheCodePage)
{
    struct TCase {
        int CodePage;
        std::vector<std::string> Dropped, Received;
        // Tells a handler called with an empty list from one not called: when no name is left, as
        // in the last row, there is no call.
        bool Called;
    };
    // In code page 1252 the two bytes \xc3\xa9 arrive as the single byte \xe9. Under cpUtf8 the
    // names pass unchanged, but one with a lone \xe9, which is not valid UTF-8, is left out.
    const TCase cases[] = {
        {1252, {"/d/\xc3\xa9t\xc3\xa9.txt", "/d/\xe4\xb8\xad.txt", "/d/a.txt"}, {"/d/\xe9t\xe9.txt", "/d/a.txt"}, true},
        {1251, {"/d/\xd0\xb6.txt", "/d/\xc3\xa9.txt"}, {"/d/\xe6.txt"}, true},
        {cpUtf8, {"/d/\xe4\xb8\xad.txt", "/d/caf\xe9.txt"}, {"/d/\xe4\xb8\xad.txt"}, true},
        {1252, {"/d/\xe4\xb8\xad.txt"}, {}, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Dropped.front());
        // Stays in force until the end of this turn, so the drop and the handler run under the
        // row's code page.
        TScopedCodePage page(c.CodePage);
        TForm* form = NewForm("Drop");
        form->SetAllowDropFiles(true);
        std::vector<std::string> dropped;
        bool called = false;
        form->OnDropFiles = [&](TObject*, const std::vector<std::string>& files) {
            dropped = files;
            called = true;
        };
        form->Show();
        auto* window = dynamic_cast<THeadlessWindow*>(form->OwnHost()->Window());
        ASSERT_NE(window, nullptr);
        window->DropFiles(c.Dropped);
        EXPECT_EQ(dropped, c.Received);
        EXPECT_EQ(called, c.Called);
        delete form;
    }
}

TEST_F(FormsTest, F1AsksForTheKeywordOfAControlWithHelpByKeyword)
{
    TForm* form = NewForm("Help");
    form->SetHelpType(htKeyword);
    form->SetHelpKeyword("settings");
    // Keyword and context are both set, so that the help type alone decides which one F1 asks for.
    // The button has no help of its own; the answers expected are the form's.
    form->SetHelpContext(12);
    TButton* button = AddButton(form, "Button", 10, 10);
    std::vector<std::string> asked;
    App->OnHelp = [&](std::uint16_t command, std::intptr_t data, bool&) {
        // For HELP_COMMAND the data is a pointer to the keyword's text, otherwise it is the
        // context number. The text is copied into a string while the call still runs.
        asked.push_back(command == HELP_COMMAND ? std::string("keyword ") + reinterpret_cast<const char*>(data) : "context " + std::to_string(data));
        return true;
    };
    form->Show();
    button->SetFocus();
    Backend->PressKey(VK_F1);
    form->SetHelpType(htContext);
    Backend->PressKey(VK_F1);
    EXPECT_EQ(asked, (std::vector<std::string>{"keyword settings", "context 12"}));
}

TEST_F(FormsTest, AFormDescribedAsVisibleShowsOnceMade)
{
    TShownForm* form = nullptr;
    // Made without NewForm and without a Show(): the visibility can come only from the description
    // read in the constructor.
    App->CreateForm(form);
    EXPECT_TRUE(form->Visible());
    EXPECT_TRUE(form->Showing());
}
