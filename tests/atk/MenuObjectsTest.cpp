// A form's menu bar through ATK: the bar as the form's child, its items in it with their roles,
// states and keys as ATK writes them, and `click` on an item done at the loop's next turn;
// grouped buttons as members of their group.
#include "tests/forms/FormsFixture.h"

#include "pack/WySpeedButton.h"
#include "platform/backends/atk/AtkAdaptor.h"
#include "platform/forms/MenuBar.h"
#include "platform/stdctrls/StdCtrlsRegistration.h"
#include "platform/streaming/PlatformRegistration.h"
#include "platform/streaming/Reader.h"

#include <memory>
#include <string>
#include <vector>

namespace {

const char* const EditorForm = R"(object Editor: TForm
  Left = 40
  Top = 30
  Caption = 'Editor'
  ClientHeight = 120
  ClientWidth = 320
  Menu = MainMenu1
  object MainMenu1: TMainMenu
    object File1: TMenuItem
      Caption = '&File'
      object Open1: TMenuItem
        Caption = '&Open...'
        ShortCut = 16463
      end
    end
    object Help1: TMenuItem
      Caption = '&Help'
      Enabled = False
    end
    object About1: TMenuItem
      Caption = '&About'
    end
  end
end
)";

// Builds one line of the expected listings: role, quoted name, enabled or disabled, then the key
// binding, as in `menu item "Help" disabled <Alt>h`. An object with no action ends after its
// state, as the frame does; one whose action has no key shows "-".
std::string Line(AtkObject* o)
{
    std::string keys;
    if (ATK_IS_ACTION(o) && atk_action_get_n_actions(ATK_ACTION(o)) > 0) {
        const gchar* k = atk_action_get_keybinding(ATK_ACTION(o), 0);
        keys = std::string(" ") + (k ? k : "-");
    }
    // The state set comes with a reference of its own, so it is given back once the answer is in a
    // string.
    AtkStateSet* set = atk_object_ref_state_set(o);
    std::string states = atk_state_set_contains_state(set, ATK_STATE_ENABLED) ? "enabled" : "disabled";
    g_object_unref(set);
    return std::string(atk_role_get_name(atk_object_get_role(o))) + " \"" + atk_object_get_name(o) + "\" " + states + keys;
}

// The tree under `o` (items only below the form), with each child's parent and index checked.
void Lines(AtkObject* o, int depth, std::vector<std::string>& out)
{
    // Two spaces per level: the bar at depth 1 gets two, its items at depth 2 get four.
    out.push_back(std::string(std::size_t(depth) * 2, ' ') + Line(o));
    for (int i = 0; i < atk_object_get_n_accessible_children(o); ++i) {
        // This call hands over a reference, held until the recursion below the child is done; the
        // parent asked for next is only borrowed.
        AtkObject* child = atk_object_ref_accessible_child(o, i);
        EXPECT_EQ(atk_object_get_parent(child), o) << Line(child);
        EXPECT_EQ(atk_object_get_index_in_parent(child), i) << Line(child);
        Lines(child, depth + 1, out);
        g_object_unref(child);
    }
}

} // namespace

class AtkMenuObjectsTest : public FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        // Both registrations come before ReadComponent, which has to make objects from the class
        // names in the form text.
        RegisterPlatformClasses();
        RegisterStdControls();
        Form = NewForm("Editor");
        ReadComponent(Form, EditorForm);
        // Each item logs its component name, not its caption, so a click on "About" is recorded as
        // "About1".
        for (int i = 0; i < Form->ComponentCount(); ++i)
            if (auto* item = dynamic_cast<TMenuItem*>(Form->Components(i)))
                item->OnClick = [this](TObject* sender) { Clicked.push_back(static_cast<TMenuItem*>(sender)->Name()); };
        Form->Show();
        Backend->Idle();
        Adaptor = std::make_unique<TAtkAdaptor>();
    }
    void TearDown() override
    {
        // The adaptor goes first, while what the base fixture tears down still exists.
        Adaptor.reset();
        FormsTest::TearDown();
    }

    TForm* Form = nullptr;
    std::unique_ptr<TAtkAdaptor> Adaptor;
    std::vector<std::string> Clicked;
};

TEST_F(AtkMenuObjectsTest, TheMenuBarHoldsItsItemsWithTheirKeysAndClickChoosesOne)
{
    std::vector<std::string> lines;
    Lines(Adaptor->ObjectOf(Form), 0, lines);
    // The ampersand is gone from each name and its letter becomes the Alt key: '&File' gives
    // "File" and <Alt>f. Open1 is not listed, since File reports no children here.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "frame \"Editor\" enabled",
                         "  menu bar \"\" enabled",
                         "    menu \"File\" enabled <Alt>f",
                         "    menu item \"Help\" disabled <Alt>h",
                         "    menu item \"About\" enabled <Alt>a",
                     }));

    AtkObject* bar = atk_object_ref_accessible_child(Adaptor->ObjectOf(Form), 0);
    AtkObject* help = atk_object_ref_accessible_child(bar, 1);
    AtkObject* about = atk_object_ref_accessible_child(bar, 2);
    EXPECT_FALSE(atk_action_do_action(ATK_ACTION(help), 0)) << "a disabled item refuses";
    EXPECT_TRUE(atk_action_do_action(ATK_ACTION(about), 0));
    EXPECT_TRUE(Clicked.empty()) << "not before the loop's turn";
    // Runs whatever is ready without blocking, and ends when an iteration finds nothing to
    // dispatch.
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
    // A single entry also shows that the refused click on Help left nothing queued.
    EXPECT_EQ(Clicked, std::vector<std::string>{"About1"});
    for (AtkObject* o : {bar, help, about})
        g_object_unref(o);
}

TEST_F(AtkMenuObjectsTest, GroupedButtonsAreMembersOfTheirGroup)
{
    std::vector<TWySpeedButton*> buttons;
    for (int i = 0; i < 3; ++i) {
        auto* b = new TWySpeedButton(Form);
        b->SetParent(Form);
        b->SetBounds(10 + 40 * i, 10, 30, 25);
        // The first two buttons share group 1; the third has index 0, which means no group.
        b->SetGroupIndex(i < 2 ? 1 : 0);
        buttons.push_back(b);
    }
    AtkRelationSet* set = atk_object_ref_relation_set(Adaptor->ObjectOf(buttons[0]));
    AtkRelation* member = atk_relation_set_get_relation_by_type(set, ATK_RELATION_MEMBER_OF);
    // Stops the test here, because the next line reads through this pointer.
    ASSERT_NE(member, nullptr);
    GPtrArray* targets = atk_relation_get_target(member);
    ASSERT_EQ(targets->len, 2u);
    // The group's targets include the button that was asked, in the order the buttons were made.
    EXPECT_EQ(g_ptr_array_index(targets, 0), Adaptor->ObjectOf(buttons[0]));
    EXPECT_EQ(g_ptr_array_index(targets, 1), Adaptor->ObjectOf(buttons[1]));
    // The relation and its target array belong to the set, so it is released only after the last
    // look at them.
    g_object_unref(set);
    set = atk_object_ref_relation_set(Adaptor->ObjectOf(buttons[2]));
    EXPECT_EQ(atk_relation_set_get_relation_by_type(set, ATK_RELATION_MEMBER_OF), nullptr) << "a momentary button is in no group";
    g_object_unref(set);
}
