// F1 asks the application's OnHelp for the help context of the focused control, or of the
// nearest parent that has one.
#include "FormsFixture.h"

#include "pack/WyButton.h"

#include <map>
#include <ostream>

namespace {

// Presses F1 on a focused control and checks which help context reaches OnHelp. A row of the table
// names the control to focus and the context expected; the test builds the same small tree for it,
// presses the key once and compares the recorded calls with the expected list. Because whole lists
// are compared, a second call would fail too. The last test calls HelpContext directly, without a
// key.
struct THelpCase {
    const char* Name;
    const char* Focused;
    THelpContext FormContext;
    bool Handler;
    // When true, the focused control's OnKeyDown sets the key to 0, and OnHelp must then stay
    // silent.
    bool KeyDownTakesF1;
    // The context OnHelp got; -1 when it was not called.
    int Context;
};
void PrintTo(const THelpCase& c, std::ostream* os) { *os << c.Name; }

const THelpCase HelpCases[] = {
    {"ItsOwnContext", "Own", 0, true, false, 5},
    {"ThePanelsContext", "Plain", 0, true, false, 20},
    {"ThePushButtonsOwnContext", "Button", 0, true, false, 7},
    {"TheFormsContext", "OnForm", 100, true, false, 100},
    {"NoContextUpTheChain", "OnForm", 0, true, false, -1},
    {"OnKeyDownTookTheKey", "Own", 0, true, true, -1},
    {"NoHandler", "Own", 0, false, false, -1},
};

class HelpTest : public FormsTest, public ::testing::WithParamInterface<THelpCase> { };

TEST_P(HelpTest, F1AsksForTheNearestHelpContext)
{
    const THelpCase& c = GetParam();
    TForm* form = NewForm("F");
    form->SetHelpContext(c.FormContext);
    // Plain sets no context, so it resolves to the panel's 20, while OnForm has the form as its
    // parent and reaches FormContext.
    auto* panel = Add<TCustomControl>(form, "Panel", 0, 0, 200, 100);
    panel->SetHelpContext(20);
    auto* plain = Add<TCustomControl>(panel, "Plain", 10, 10, 50, 20);
    auto* own = Add<TCustomControl>(panel, "Own", 10, 40, 50, 20);
    own->SetHelpContext(5);
    auto* button = new TWyButton(form);
    button->SetName("Button");
    button->SetParent(panel);
    button->SetTop(70);
    button->SetHelpContext(7);
    auto* onForm = Add<TCustomControl>(form, "OnForm", 10, 110, 50, 20);
    onForm->SetHelpContext(0);

    std::vector<std::string> calls;
    if (c.Handler)
        App->OnHelp = [&](std::uint16_t command, std::intptr_t data, bool& callHelp) {
            // The flag leaves a mark only when it arrives false, so the comparison also requires
            // callHelp to be true on entry.
            calls.push_back(std::to_string(command) + ":" + std::to_string(data) + (callHelp ? "" : " no call"));
            return true;
        };
    std::map<std::string, TWinControl*> controls{{"Plain", plain}, {"Own", own}, {"Button", button}, {"OnForm", onForm}};
    TWinControl* focused = controls.at(c.Focused);
    if (c.KeyDownTakesF1)
        focused->OnKeyDown = [](TObject*, int& key, TShiftState) {
            if (key == VK_F1)
                key = 0;
        };
    form->Show();
    focused->SetFocus();
    Backend->KeyDown(VK_F1);
    Backend->KeyUp(VK_F1);

    std::vector<std::string> expected;
    // A Context of -1 leaves the list empty, which demands that no call was made.
    if (c.Context >= 0)
        expected.push_back(std::to_string(HELP_CONTEXT) + ":" + std::to_string(c.Context));
    EXPECT_EQ(expected, calls);
}

INSTANTIATE_TEST_SUITE_P(Help, HelpTest, ::testing::ValuesIn(HelpCases), [](const auto& info) { return std::string(info.param.Name); });

TEST_F(FormsTest, HelpContextIsTheAnswerOfOnHelp)
{
    EXPECT_FALSE(App->HelpContext(3));
    App->OnHelp = [](std::uint16_t, std::intptr_t data, bool&) { return data == 3; };
    EXPECT_TRUE(App->HelpContext(3));
    EXPECT_FALSE(App->HelpContext(4));
}

}
