// The ATK objects over the model, asked through ATK's own calls as the bridge asks them, on the
// headless screen: roles, interfaces, names, states and actions of each kind of control; the
// tree's parents and indices; places at a scale; text in UTF-8 with offsets in characters;
// deferred actions; and the model's changes as ATK signals.
#include "tests/stdctrls/StdCtrlsFixture.h"

#include "pack/WyButton.h"
#include "pack/WySpeedButton.h"
#include "platform/backends/atk/AtkAdaptor.h"
#include "platform/backends/atk/AtkObjects.h"
#include "platform/stdctrls/CheckBox.h"
#include "platform/stdctrls/Edit.h"
#include "platform/stdctrls/Label.h"
#include "platform/stdctrls/ListBox.h"
#include "platform/stdctrls/Memo.h"
#include "platform/stdctrls/PageControl.h"
#include "platform/stdctrls/ProgressBar.h"
#include "platform/stdctrls/TrackBar.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// ATK keeps ownership of the returned name, so it is copied and not freed. A null name becomes
// "(null)", which tells it apart from an empty one.
std::string Name(AtkObject* o)
{
    const gchar* n = atk_object_get_name(o);
    return n ? n : "(null)";
}

// ATK hands out the state set with a reference for the caller, which is dropped once the answer is
// taken.
bool HasState(AtkObject* o, AtkStateType state)
{
    AtkStateSet* set = atk_object_ref_state_set(o);
    bool has = atk_state_set_contains_state(set, state);
    g_object_unref(set);
    return has;
}

// For ATK calls that return a newly allocated string: copies it and frees the original. Using it
// on a borrowed string, such as a name, would free memory the object still holds.
std::string Take(gchar* s)
{
    std::string out = s ? s : "(null)";
    g_free(s);
    return out;
}

// Runs what GLib has ready, as the back-end's loop does.
void RunGlib()
{
    // With FALSE the iteration does not wait. It returns FALSE as soon as no source was ready, and
    // that ends the loop.
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
}

// The signals an object gives, as "signal detail args".
struct TSignals {
    // Lines in order of arrival, so a test can compare the whole vector and thereby also notice a
    // signal too many or out of order.
    std::vector<std::string> Heard;
    // The handlers are static because GLib calls plain C functions; the object comes back as the
    // last argument, the user data given when connecting. The parameters must match the signal's,
    // as G_CALLBACK casts away their types and the compiler checks nothing.
    static void State(AtkObject*, gchar* name, gboolean on, gpointer self)
    {
        static_cast<TSignals*>(self)->Heard.push_back(std::string("state ") + name + " " + (on ? "1" : "0"));
    }
    // The signal is connected without a detail and so reports other properties too; those are
    // dropped. The name is read from the object at this moment, so the line shows what a client
    // asking now would get.
    static void Property(AtkObject* o, AtkPropertyValues* v, gpointer self)
    {
        if (std::string(v->property_name) == "accessible-name")
            static_cast<TSignals*>(self)->Heard.push_back("name " + Name(o));
    }
    // Position and length are in characters, not bytes, and come before the text: "insert 5 7 au
    // lait".
    static void Inserted(AtkObject*, gint at, gint length, gchar* text, gpointer self)
    {
        static_cast<TSignals*>(self)->Heard.push_back("insert " + std::to_string(at) + " " + std::to_string(length) + " " + text);
    }
    static void Removed(AtkObject*, gint at, gint length, gchar* text, gpointer self)
    {
        static_cast<TSignals*>(self)->Heard.push_back("remove " + std::to_string(at) + " " + std::to_string(length) + " " + text);
    }
    static void Caret(AtkObject*, gint at, gpointer self)
    {
        static_cast<TSignals*>(self)->Heard.push_back("caret " + std::to_string(at));
    }
    // The number is cut to a whole one to keep the lines short. The text after it is the one sent
    // along with the signal, so 120 is recorded as "value 120 120".
    static void Value(AtkObject*, gdouble value, gchar* text, gpointer self)
    {
        static_cast<TSignals*>(self)->Heard.push_back("value " + std::to_string(int(value)) + " " + text);
    }
    static void SelectionChanged(AtkObject*, gpointer self)
    {
        static_cast<TSignals*>(self)->Heard.push_back("selection");
    }
    // The child arrives as an untyped pointer and is cast to an ATK object to read its name.
    static void Children(AtkObject*, guint at, gpointer child, gpointer self)
    {
        static_cast<TSignals*>(self)->Heard.push_back("child " + std::to_string(at) + " " + Name(ATK_OBJECT(child)));
    }
    // The name is asked of the child that has just left, so the object must still answer for it
    // while the signal is being given.
    static void ChildGone(AtkObject*, guint at, gpointer child, gpointer self)
    {
        static_cast<TSignals*>(self)->Heard.push_back("gone " + std::to_string(at) + " " + Name(ATK_OBJECT(child)));
    }
    // A handler id means something only together with its object, hence the pairs. No reference is
    // taken, so the objects must outlive this recorder.
    std::vector<std::pair<AtkObject*, gulong>> Handlers;
    // The handlers hold this recorder's address as user data. Disconnecting them keeps a later
    // signal from writing to a recorder that is gone.
    ~TSignals()
    {
        for (auto [o, id] : Handlers)
            g_signal_handler_disconnect(o, id);
    }
    void Listen(AtkObject* o)
    {
        for (gulong id : Connect(o))
            Handlers.emplace_back(o, id);
    }
    // Connects the signals that belong to AtkObject itself, then those of the interfaces the
    // object has. GLib refuses to connect a signal that the object's type does not have, so
    // selection, value and text are asked for first. The ids go back to Listen, which stores them
    // for the destructor.
    std::vector<gulong> Connect(AtkObject* o)
    {
        std::vector<gulong> ids = {
            g_signal_connect(o, "state-change", G_CALLBACK(State), this),
            g_signal_connect(o, "property-change", G_CALLBACK(Property), this),
            g_signal_connect(o, "children-changed::add", G_CALLBACK(Children), this),
            g_signal_connect(o, "children-changed::remove", G_CALLBACK(ChildGone), this),
        };
        if (ATK_IS_SELECTION(o))
            ids.push_back(g_signal_connect(o, "selection-changed", G_CALLBACK(SelectionChanged), this));
        if (ATK_IS_VALUE(o))
            ids.push_back(g_signal_connect(o, "value-changed", G_CALLBACK(Value), this));
        if (ATK_IS_TEXT(o)) {
            ids.push_back(g_signal_connect(o, "text-insert", G_CALLBACK(Inserted), this));
            ids.push_back(g_signal_connect(o, "text-remove", G_CALLBACK(Removed), this));
            ids.push_back(g_signal_connect(o, "text-caret-moved", G_CALLBACK(Caret), this));
        }
        return ids;
    }
};

class AtkAdaptorTest : public ::testing::Test {
protected:
    TDesk Desk{400, 300};
    // Declared after the desk, so it is built later and destroyed earlier: the adaptor goes while
    // the desk still stands.
    std::unique_ptr<TAtkAdaptor> Adaptor = std::make_unique<TAtkAdaptor>();

    // The tests treat this pointer as borrowed and do not unref it. A test that needs the object
    // after its control is gone takes a reference of its own.
    AtkObject* Object(TControl* c) { return Adaptor->ObjectOf(c); }
};

} // namespace

// Each kind of control: its ATK role, the interfaces it has, its name and actions.
TEST_F(AtkAdaptorTest, EachKindHasItsRoleInterfacesNameAndActions)
{
    // One row: the control to build and what ATK should say of it. Actions are the action names in
    // index order, joined by commas.
    struct Case {
        const char* What;
        std::function<TControl*(TDesk&)> Make;
        AtkRole Role;
        const char* Interfaces; // a: action, t: text, v: value
        const char* Name;
        const char* Actions;
    };
    // The interfaces follow the kind of control: a label is text without actions, a progress bar
    // only a value, an edit both action and text. A row whose object has no action interface has
    // an empty list of actions.
    const std::vector<Case> cases = {
        {"push button", [](TDesk& d) { auto* b = d.Add<TWyButton>(nullptr, 0, 0, 80, 25); b->SetCaption("&Close"); return b; },
         ATK_ROLE_PUSH_BUTTON, "a", "Close", "click,grab focus"},
        {"grouped speed button", [](TDesk& d) { auto* b = d.Add<TWySpeedButton>(nullptr, 0, 0, 30, 25); b->SetCaption("Bold"); b->SetGroupIndex(1); return b; },
         ATK_ROLE_TOGGLE_BUTTON, "a", "Bold", "click"},
        {"check box", [](TDesk& d) { auto* b = d.Add<TCheckBox>(nullptr, 0, 0, 80, 20); b->SetCaption("Wrap"); return b; },
         ATK_ROLE_CHECK_BOX, "a", "Wrap", "click,grab focus"},
        {"edit", [](TDesk& d) { auto* e = d.Add<TEdit>(nullptr, 0, 0, 80, 21); e->SetHint("Path"); return e; },
         ATK_ROLE_TEXT, "at", "Path", "grab focus"},
        {"label", [](TDesk& d) { auto* l = d.Add<TLabel>(nullptr, 0, 0, 80, 13); l->SetCaption("Hello"); return l; },
         ATK_ROLE_LABEL, "t", "Hello", ""},
        {"progress bar", [](TDesk& d) { return d.Add<TProgressBar>(nullptr, 0, 0, 100, 16); },
         ATK_ROLE_PROGRESS_BAR, "v", "", ""},
        {"list box", [](TDesk& d) { return d.Add<TListBox>(nullptr, 0, 0, 80, 60); },
         ATK_ROLE_LIST, "a", "", "grab focus"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        TControl* control = c.Make(Desk);
        AtkObject* o = Object(control);
        EXPECT_EQ(atk_object_get_role(o), c.Role) << atk_role_get_name(atk_object_get_role(o));
        // The letters are always put together in the order a, t, v, so a row has to write "at" and
        // not "ta".
        std::string interfaces = std::string(ATK_IS_ACTION(o) ? "a" : "") + (ATK_IS_TEXT(o) ? "t" : "") + (ATK_IS_VALUE(o) ? "v" : "");
        EXPECT_EQ(interfaces, c.Interfaces);
        // Having a place on the screen is common to the kinds in the table, while the window
        // interface is for top-level windows, as the next test shows.
        EXPECT_TRUE(ATK_IS_COMPONENT(o));
        EXPECT_FALSE(ATK_IS_WINDOW(o));
        EXPECT_EQ(Name(o), c.Name);
        std::string actions;
        // The interface is asked for before the count, in the loop's own condition. An object
        // without actions skips the loop and leaves the text empty, with no invalid cast to
        // AtkAction.
        for (int i = 0; ATK_IS_ACTION(o) && i < atk_action_get_n_actions(ATK_ACTION(o)); ++i)
            actions += std::string(i ? "," : "") + atk_action_get_name(ATK_ACTION(o), i);
        EXPECT_EQ(actions, c.Actions);
        // The controls of the rows share one place in the window, so each is removed before the
        // next is built.
        delete control;
    }
}

// The window is a child of the application; every object's parent and index agree with its
// parent's list of children, list items included.
TEST_F(AtkAdaptorTest, ParentsAndIndicesAgreeWithTheChildren)
{
    auto* panel = Desk.Add<TWinControl>(nullptr, 0, 0, 200, 100);
    Desk.Add<TWyButton>(panel, 5, 5, 80, 25);
    Desk.Add<TCheckBox>(panel, 5, 40, 80, 20);
    auto* list = Desk.Add<TListBox>(nullptr, 0, 120, 80, 60);
    list->Items()->Add("alpha");
    list->Items()->Add("beta");
    AtkObject* root = atk_get_root();
    // The adaptor's root is the one ATK itself hands out, which is where a client starts its walk.
    ASSERT_EQ(root, Adaptor->Root());
    // A window counts as a child of the application only while shown. The controls in it already
    // exist here, but the root has no children yet.
    EXPECT_EQ(atk_object_get_n_accessible_children(root), 0) << "no window shown yet";
    Desk.Show();
    ASSERT_EQ(atk_object_get_n_accessible_children(root), 1);
    EXPECT_TRUE(ATK_IS_WINDOW(Object(Desk.Window)));

    int visited = 0;
    // A std::function, because the lambda calls itself by name to go down the tree.
    std::function<void(AtkObject*)> walk = [&](AtkObject* parent) {
        for (int i = 0; i < atk_object_get_n_accessible_children(parent); ++i) {
            // ATK returns the child with a reference for the caller. It is held during the walk
            // below the child and dropped after it.
            AtkObject* child = atk_object_ref_accessible_child(parent, i);
            // A failed ASSERT returns from the lambda only and not from the test; the count of
            // visited objects below then also comes out wrong.
            ASSERT_NE(child, nullptr);
            EXPECT_EQ(atk_object_get_parent(child), parent) << Name(child);
            EXPECT_EQ(atk_object_get_index_in_parent(child), i) << Name(child);
            ++visited;
            walk(child);
            g_object_unref(child);
        }
    };
    walk(root);
    EXPECT_EQ(visited, 7); // the window, the panel and its two, the list and its two items
    // List items have no control of their own, yet they appear as children of the list's object,
    // at the index of the item.
    AtkObject* item = atk_object_ref_accessible_child(Object(list), 1);
    EXPECT_EQ(atk_object_get_role(item), ATK_ROLE_LIST_ITEM);
    EXPECT_EQ(Name(item), "beta");
    g_object_unref(item);
}

// Places in desktop pixels: the program's pixels times the scale, on the screen, in the window
// and in the parent.
TEST_F(AtkAdaptorTest, PlacesAreScaledToTheDesktop)
{
    auto* panel = Desk.Add<TWinControl>(nullptr, 10, 20, 200, 100);
    auto* button = Desk.Add<TWyButton>(panel, 5, 6, 80, 25);
    Desk.Backend->SetDesktopScale(2);
    Desk.Show();
    // The origin is in the program's pixels, like the bounds, so the expected screen place doubles
    // the origin as well as the offset.
    TPoint origin = Desk.Window->Host()->ScreenOrigin();
    struct Case {
        AtkCoordType Coords;
        int X, Y;
    };
    // The button lies at 10 + 5 = 15 and 20 + 6 = 26 in the window, which doubled gives 30 and 52.
    // In its parent it lies at 5 and 6, giving 10 and 12. The size 80 by 25 becomes 160 by 50 in
    // all three systems.
    const Case cases[] = {
        {ATK_XY_SCREEN, 2 * (origin.X + 15), 2 * (origin.Y + 26)},
        {ATK_XY_WINDOW, 30, 52},
        {ATK_XY_PARENT, 10, 12},
    };
    for (const Case& c : cases) {
        // Starting at -1 makes an output that the call left untouched show up as a wrong number.
        int x = -1, y = -1, w = -1, h = -1;
        atk_component_get_extents(ATK_COMPONENT(Object(button)), &x, &y, &w, &h, c.Coords);
        EXPECT_EQ(std::vector<int>({x, y, w, h}), std::vector<int>({c.X, c.Y, 160, 50})) << "coordinates " << c.Coords;
    }
}

// States and relations: checked, indeterminate, disabled, focused, default; a label names its
// edit both ways.
TEST_F(AtkAdaptorTest, StatesAndTheLabelRelation)
{
    auto* check = Desk.Add<TCheckBox>(nullptr, 0, 0, 80, 20);
    check->SetAllowGrayed(true);
    check->SetState(cbGrayed);
    auto* button = Desk.Add<TWyButton>(nullptr, 0, 30, 80, 25);
    // The button is both default and disabled, to show that being disabled takes away enabled and
    // sensitive but leaves default.
    button->SetDefault(true);
    button->SetEnabled(false);
    auto* edit = Desk.Add<TEdit>(nullptr, 60, 60, 80, 21);
    auto* label = Desk.Add<TLabel>(nullptr, 0, 60, 50, 13);
    label->SetCaption("&Name:");
    label->SetFocusControl(edit);
    Desk.Show();
    // The focus is set after the window is shown, and the focused state is read from it below.
    edit->SetFocus();

    EXPECT_TRUE(HasState(Object(check), ATK_STATE_INDETERMINATE));
    // Grayed is a state of its own, so the box must not count as checked at the same time.
    EXPECT_FALSE(HasState(Object(check), ATK_STATE_CHECKED));
    EXPECT_TRUE(HasState(Object(button), ATK_STATE_DEFAULT));
    EXPECT_FALSE(HasState(Object(button), ATK_STATE_ENABLED));
    EXPECT_FALSE(HasState(Object(button), ATK_STATE_SENSITIVE));
    EXPECT_TRUE(HasState(Object(edit), ATK_STATE_FOCUSED));
    EXPECT_TRUE(HasState(Object(edit), ATK_STATE_SINGLE_LINE));
    EXPECT_EQ(Name(Object(edit)), "Name:");

    // The set comes with a reference for the caller. The relation and its targets belong to it, so
    // they are used before the unref and not freed themselves.
    AtkRelationSet* relations = atk_object_ref_relation_set(Object(edit));
    AtkRelation* by = atk_relation_set_get_relation_by_type(relations, ATK_RELATION_LABELLED_BY);
    ASSERT_NE(by, nullptr);
    GPtrArray* targets = atk_relation_get_target(by);
    ASSERT_EQ(targets->len, 1u);
    // The target is the very object the adaptor gives for the label, not another one standing for
    // the same control.
    EXPECT_EQ(g_ptr_array_index(targets, 0), Object(label));
    g_object_unref(relations);
    // The same link from the label's side, which has to be kept in step with the first: LABEL_FOR
    // leads to the edit as LABELLED_BY led to the label.
    relations = atk_object_ref_relation_set(Object(label));
    EXPECT_TRUE(atk_relation_set_contains_target(relations, ATK_RELATION_LABEL_FOR, Object(edit)));
    g_object_unref(relations);
}

// Text in UTF-8, offsets in characters: "é" is one character of two bytes.
TEST_F(AtkAdaptorTest, TextIsUtf8WithOffsetsInCharacters)
{
    auto* memo = Desk.Add<TMemo>(nullptr, 0, 0, 200, 100);
    // The control holds one byte per character in its code page, here 0xE9 for "é". Through ATK
    // the same character takes two bytes, so an offset mistaken for a byte count would be wrong
    // from character 4 on.
    memo->Lines()->SetText("Caf\xE9 au lait\r\nsecond line");
    Desk.Show();
    memo->SetFocus();
    memo->SetSelStart(2);
    memo->SetSelLength(3);
    AtkText* t = ATK_TEXT(Object(memo));
    // An end of -1 means up to the end of the text.
    EXPECT_EQ(Take(atk_text_get_text(t, 0, -1)), "Caf\u00e9 au lait\r\nsecond line");
    EXPECT_EQ(Take(atk_text_get_text(t, 3, 6)), "\u00e9 a");
    // The first line has 12 characters, the line break counts as two and the second line has 11:
    // 25 in all.
    EXPECT_EQ(atk_text_get_character_count(t), 25);
    EXPECT_EQ(atk_text_get_character_at_offset(t, 3), gunichar(0xE9));
    EXPECT_EQ(atk_text_get_n_selections(t), 1);
    int start = -1, end = -1;
    // A start of 2 and a length of 3 become the half-open range 2 to 5, which holds "f", "é" and
    // the space.
    EXPECT_EQ(Take(atk_text_get_selection(t, 0, &start, &end)), "f\u00e9 ");
    EXPECT_EQ(std::vector<int>({start, end}), std::vector<int>({2, 5}));

    struct Case {
        int Offset;
        AtkTextGranularity Granularity;
        const char* Text;
        int Start, End;
    };
    // Start is the first character and End the one after the last. A word takes the blanks after
    // it along, up to the next word: "lait" with its line break runs from 8 to 14. A line includes
    // its break, and the last line, having none, ends at the text's end, 25.
    const Case cases[] = {
        {3, ATK_TEXT_GRANULARITY_CHAR, "\u00e9", 3, 4},
        {1, ATK_TEXT_GRANULARITY_WORD, "Caf\u00e9 ", 0, 5},
        {9, ATK_TEXT_GRANULARITY_WORD, "lait\r\n", 8, 14},
        {4, ATK_TEXT_GRANULARITY_LINE, "Caf\u00e9 au lait\r\n", 0, 14},
        {20, ATK_TEXT_GRANULARITY_LINE, "second line", 14, 25},
    };
    for (const Case& c : cases) {
        int s = -1, e = -1;
        EXPECT_EQ(Take(atk_text_get_string_at_offset(t, c.Offset, c.Granularity, &s, &e)), c.Text) << c.Offset;
        EXPECT_EQ(std::vector<int>({s, e}), std::vector<int>({c.Start, c.End})) << c.Offset;
    }
}

// Actions run at the next turn of the loop, as a click would; refused while disabled; a
// control freed before its turn is left alone.
TEST_F(AtkAdaptorTest, ActionsRunAtTheNextTurnAndNotForAFreedControl)
{
    auto* first = Desk.Add<TWySpeedButton>(nullptr, 0, 0, 30, 25);
    first->SetGroupIndex(1);
    first->SetDown(true);
    auto* second = Desk.Add<TWySpeedButton>(nullptr, 40, 0, 30, 25);
    second->SetGroupIndex(1);
    auto* gone = Desk.Add<TWySpeedButton>(nullptr, 80, 0, 30, 25);
    // The other two buttons have groups of their own, so that clicking one leaves the first pair
    // alone.
    gone->SetGroupIndex(2);
    auto* off = Desk.Add<TWySpeedButton>(nullptr, 120, 0, 30, 25);
    off->SetGroupIndex(3);
    off->SetEnabled(false);
    Desk.Show();

    // TRUE means the action was accepted, not that it has run. Index 0 is the click, the one
    // action of a speed button.
    EXPECT_TRUE(atk_action_do_action(ATK_ACTION(Object(second)), 0));
    EXPECT_FALSE(second->Down()) << "not before the loop's turn";
    RunGlib();
    EXPECT_TRUE(second->Down());
    EXPECT_FALSE(first->Down());

    // Refusals come at once, with nothing left for the loop: a disabled control, then an action
    // index that does not exist.
    EXPECT_FALSE(atk_action_do_action(ATK_ACTION(Object(off)), 0));
    EXPECT_FALSE(atk_action_do_action(ATK_ACTION(Object(second)), 5));

    // The test's own reference keeps the ATK object alive after its control is deleted, as a
    // client holding on to it would.
    AtkObject* kept = ATK_OBJECT(g_object_ref(Object(gone)));
    EXPECT_TRUE(atk_action_do_action(ATK_ACTION(kept), 0));
    // The click is already waiting when the control is freed. When its turn comes, it must find
    // that the control is gone and not reach through an old pointer.
    delete gone;
    RunGlib();
    // The object outlives its control as an empty shell: defunct, without parent or children, and
    // refusing actions.
    EXPECT_TRUE(HasState(kept, ATK_STATE_DEFUNCT));
    EXPECT_EQ(atk_object_get_parent(kept), nullptr);
    EXPECT_EQ(atk_object_get_n_accessible_children(kept), 0);
    EXPECT_FALSE(atk_action_do_action(ATK_ACTION(kept), 0));
    // Gives back the reference taken above.
    g_object_unref(kept);
}

// The model's changes, found at the idle pass, arrive as ATK's signals.
TEST_F(AtkAdaptorTest, ChangesArriveAsSignals)
{
    auto* speed = Desk.Add<TWySpeedButton>(nullptr, 0, 0, 30, 25);
    speed->SetGroupIndex(1);
    speed->SetCaption("One");
    auto* edit = Desk.Add<TEdit>(nullptr, 0, 40, 120, 21);
    edit->SetText("Caf\xE9 noir");
    auto* list = Desk.Add<TListBox>(nullptr, 0, 70, 80, 60);
    Desk.Show();
    // Listening begins after the window is shown, so only the changes made below are expected. As
    // locals, the recorders disconnect before the fixture takes down the adaptor.
    TSignals speedSignals, editSignals, listSignals;
    speedSignals.Listen(Object(speed));
    editSignals.Listen(Object(edit));
    listSignals.Listen(Object(list));

    speed->SetDown(true);
    speed->SetCaption("Two");
    // Old and new text share "Café ", five characters with "é" counted once, and no ending. So
    // only the 4 characters of "noir" are told as removed and the 7 of "au lait" as inserted, not
    // the whole text.
    edit->SetText("Caf\xE9 au lait");
    list->Items()->Add("alpha");
    // One idle pass gathers the changes of the three controls; until then none of them is told.
    Desk.Backend->Idle();

    // The name is told before the state, whichever was set first.
    EXPECT_EQ(speedSignals.Heard, (std::vector<std::string>{"name Two", "state checked 1"}));
    // "noir" became "au lait": the changed middle, at character 5.
    EXPECT_EQ(editSignals.Heard, (std::vector<std::string>{"remove 5 4 noir", "insert 5 7 au lait"}));
    EXPECT_EQ(listSignals.Heard, (std::vector<std::string>{"child 0 alpha"}));
}

// Editing through ATK goes through the control as typing would; offsets are characters, the
// text UTF-8 turned into the code page; a read-only edit refuses.
TEST_F(AtkAdaptorTest, EditingTextAndTheCaretThroughAtk)
{
    auto* edit = Desk.Add<TEdit>(nullptr, 0, 0, 160, 21);
    edit->SetText("Caf\xE9 noir");
    auto* fixed = Desk.Add<TEdit>(nullptr, 0, 30, 160, 21);
    fixed->SetText("fixed");
    fixed->SetReadOnly(true);
    auto* label = Desk.Add<TLabel>(nullptr, 0, 60, 80, 13);
    label->SetCaption("Hello");
    Desk.Show();
    ASSERT_TRUE(ATK_IS_EDITABLE_TEXT(Object(edit)));
    // A read-only edit still has the editable interface. Its refusal shows only when an edit is
    // tried, at the end of this test.
    ASSERT_TRUE(ATK_IS_EDITABLE_TEXT(Object(fixed)));
    EXPECT_FALSE(ATK_IS_EDITABLE_TEXT(Object(label)));
    AtkEditableText* e = ATK_EDITABLE_TEXT(Object(edit));
    AtkText* t = ATK_TEXT(Object(edit));

    gint at = 5;
    // The length -1 means the text runs to its terminating zero. The offset is both input and
    // output: "très " has five characters, six bytes, so it moves from 5 to 10, just after the
    // inserted text.
    atk_editable_text_insert_text(e, "tr\u00e8s ", -1, &at);
    EXPECT_EQ(edit->Text(), "Caf\xE9 tr\xE8s noir");
    EXPECT_EQ(at, 10);
    // The end is not included: characters 0 to 4, "Café ", go.
    atk_editable_text_delete_text(e, 0, 5);
    EXPECT_EQ(edit->Text(), "tr\xE8s noir");
    atk_editable_text_set_text_contents(e, "th\u00e9");
    EXPECT_EQ(Take(atk_text_get_text(t, 0, -1)), "th\u00e9");

    // The text "thé" has three characters, so 3 is the place after the last one and still valid,
    // while 9 is refused further down.
    EXPECT_TRUE(atk_text_set_caret_offset(t, 3));
    EXPECT_EQ(atk_text_get_caret_offset(t), 3);
    // The selection numbered 0 is the only one an edit has. The range 1 to 3 covers "h" turned to
    // its neighbour: the two characters "hé".
    EXPECT_TRUE(atk_text_set_selection(t, 0, 1, 3));
    int start = -1, end = -1;
    EXPECT_EQ(Take(atk_text_get_selection(t, 0, &start, &end)), "h\u00e9");
    EXPECT_EQ(std::vector<int>({start, end}), std::vector<int>({1, 3}));
    EXPECT_FALSE(atk_text_set_caret_offset(t, 9)) << "past the end";

    // Offsets from outside, out of range: read clamped, edits refused.
    atk_editable_text_set_text_contents(e, "abc");
    // Reading is lenient: the end of 100 is brought back to 3, which leaves "bc".
    EXPECT_EQ(Take(atk_text_get_text(t, 1, 100)), "bc");
    int s = -1, f = -1;
    EXPECT_EQ(Take(atk_text_get_string_at_offset(t, 1000, ATK_TEXT_GRANULARITY_WORD, &s, &f)), "");
    EXPECT_EQ(atk_text_get_character_at_offset(t, -1), gunichar(0));
    // In "abc" the places 0 to 3 are valid, so 4 is the first one past the end. Edits there are
    // refused and not moved to the nearest valid place.
    for (gint bad : {-1, 4, 1000}) {
        // A copy, because the insertion may write to its offset. A refused insertion has to leave
        // it unchanged.
        gint p = bad;
        atk_editable_text_insert_text(e, "x", -1, &p);
        EXPECT_EQ(p, bad);
        atk_editable_text_delete_text(e, bad, bad + 1);
        EXPECT_FALSE(atk_text_set_caret_offset(t, bad));
    }
    // Here both offsets are within the text but in the wrong order, which deletes nothing.
    atk_editable_text_delete_text(e, 2, 1);
    gint mid = 1;
    // The bytes FF and FE never occur in UTF-8, so the text cannot be turned into the code page
    // and none of it is inserted, though the offset is valid.
    atk_editable_text_insert_text(e, "\xff\xfe", -1, &mid);
    EXPECT_EQ(edit->Text(), "abc") << "nothing done for offsets out of range, an end before the start, bad UTF-8";

    // The offsets and the text are valid here, so what stops both edits is the read-only setting
    // alone.
    gint fixedAt = 0;
    atk_editable_text_insert_text(ATK_EDITABLE_TEXT(Object(fixed)), "not ", -1, &fixedAt);
    atk_editable_text_delete_text(ATK_EDITABLE_TEXT(Object(fixed)), 0, 2);
    EXPECT_EQ(fixed->Text(), "fixed");
    EXPECT_EQ(fixedAt, 0);
}

// Values: read, set as the user would (within the range), and told when they change.
TEST_F(AtkAdaptorTest, ValuesAreReadSetAndTold)
{
    auto* bar = Desk.Add<TProgressBar>(nullptr, 0, 0, 100, 16);
    bar->SetMax(200);
    bar->SetPosition(50);
    auto* track = Desk.Add<TTrackBar>(nullptr, 0, 30, 150, 30);
    track->SetMax(10);
    track->SetPosition(3);
    Desk.Show();
    TSignals barSignals;
    barSignals.Listen(Object(bar));

    AtkValue* v = ATK_VALUE(Object(track));
    // ATK returns a range that belongs to the caller, hence the atk_range_free below.
    AtkRange* range = atk_value_get_range(v);
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(std::vector<double>({atk_range_get_lower_limit(range), atk_range_get_upper_limit(range)}), std::vector<double>({0, 10}));
    atk_range_free(range);
    // The control holds whole numbers: 7.4 becomes 7. A value beyond the range is brought to its
    // limit, so 99 gives 10.
    atk_value_set_value(v, 7.4);
    EXPECT_EQ(track->Position(), 7);
    atk_value_set_value(v, 99);
    EXPECT_EQ(track->Position(), 10);

    // The bar can be read as a value but not moved from outside, and the call changes nothing.
    atk_value_set_value(ATK_VALUE(Object(bar)), 80);
    EXPECT_EQ(bar->Position(), 50) << "a progress bar is set by its program only";
    bar->SetPosition(120);
    Desk.Backend->Idle();
    // A single line: the refused 80 left no trace, and only the program's own change to 120 is
    // told.
    EXPECT_EQ(barSignals.Heard, (std::vector<std::string>{"value 120 120"}));
}

// A page control's selection is its shown page, a list's its selected items; choosing a page
// through the selection clicks its tab at the next turn; each change is told.
TEST_F(AtkAdaptorTest, SelectionOfPagesAndListItems)
{
    auto* pages = Desk.Add<TPageControl>(nullptr, 10, 10, 260, 140);
    std::vector<TTabSheet*> sheets;
    // The sheets are kept in order, so that the page at index 1 can be compared with the control's
    // active page and with the object the selection returns.
    for (const char* caption : {"&General", "&Advanced"}) {
        auto* sheet = new TTabSheet(Desk.Window);
        sheet->SetCaption(caption);
        sheet->SetPageControl(pages);
        sheets.push_back(sheet);
    }
    auto* list = Desk.Add<TListBox>(nullptr, 10, 160, 120, 60);
    list->Items()->Add("alpha");
    list->Items()->Add("beta");
    Desk.Show();
    AtkSelection* tabs = ATK_SELECTION(Object(pages));
    AtkSelection* items = ATK_SELECTION(Object(list));
    TSignals tabSignals, itemSignals;
    tabSignals.Listen(Object(pages));
    itemSignals.Listen(Object(list));

    // A page is already shown without being chosen: the first one added.
    EXPECT_EQ(atk_selection_get_selection_count(tabs), 1);
    EXPECT_TRUE(atk_selection_is_child_selected(tabs, 0));
    EXPECT_TRUE(atk_selection_add_selection(tabs, 1));
    // Two steps are needed. GLib's turn carries out the waiting click on the tab, and the idle
    // pass then finds the changed page and gives the signal.
    RunGlib();
    Desk.Backend->Idle();
    EXPECT_EQ(pages->ActivePage(), sheets[1]);
    // The selection's index 0 means the first selected child, not child 0; here it is the second
    // page. It comes with a reference for the caller.
    AtkObject* shown = atk_selection_ref_selection(tabs, 0);
    EXPECT_EQ(shown, Object(sheets[1]));
    g_object_unref(shown);
    // Only the "selection" lines are counted, since a change of page may give other signals too.
    // It must be told once, not once for the page left and once for the page shown.
    EXPECT_EQ(std::count(tabSignals.Heard.begin(), tabSignals.Heard.end(), "selection"), 1);

    // Unlike the pages, a list begins with nothing selected.
    EXPECT_EQ(atk_selection_get_selection_count(items), 0);
    // Twenty pixels down is the second row, "beta".
    Desk.Click(Desk.At(list, 5, 20));
    Desk.Backend->Idle();
    EXPECT_EQ(atk_selection_get_selection_count(items), 1);
    AtkObject* chosen = atk_selection_ref_selection(items, 0);
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(Name(chosen), "beta");
    g_object_unref(chosen);
    EXPECT_EQ(std::count(itemSignals.Heard.begin(), itemSignals.Heard.end(), "selection"), 1);
    // An item chosen through the selection is clicked at the next turn.
    EXPECT_TRUE(atk_selection_add_selection(items, 0));
    RunGlib();
    Desk.Backend->Idle();
    EXPECT_EQ(list->ItemIndex(), 0);
    EXPECT_TRUE(atk_selection_is_child_selected(items, 0));
    // Choosing "alpha" replaces the earlier choice of "beta" and does not add to it.
    EXPECT_FALSE(atk_selection_is_child_selected(items, 1));
    // There is no item 7, so the call is refused at once.
    EXPECT_FALSE(atk_selection_add_selection(items, 7));
}

// Windows shown and hidden come and go as the application's children, each told at its index.
TEST_F(AtkAdaptorTest, WindowsShownAndHiddenComeAndGoAsTheApplicationsChildren)
{
    Desk.Window->SetCaption("First");
    Desk.Show();
    TSignals rootSignals;
    rootSignals.Listen(Adaptor->Root());
    // Built without a parent, so it is a second top-level window beside the desk's own.
    auto second = std::make_unique<TWinControl>(nullptr);
    second->SetCaption("Second");
    second->SetBounds(300, 300, 100, 80);
    second->Show();
    // An idle pass follows each change, so that the changes are found and told one at a time, with
    // the index that was right at that moment.
    Desk.Backend->Idle();
    EXPECT_EQ(atk_object_get_n_accessible_children(Adaptor->Root()), 2);
    Desk.Window->Hide();
    Desk.Backend->Idle();
    second->Hide();
    Desk.Backend->Idle();
    // The second window came at index 1. After the first had gone it moved up to 0, and that is
    // the index it leaves from.
    EXPECT_EQ(rootSignals.Heard, (std::vector<std::string>{"child 1 Second", "gone 0 First", "gone 0 Second"}));
    EXPECT_EQ(atk_object_get_n_accessible_children(Adaptor->Root()), 0);
}
