// Sections: text in UTF-8; the root; control objects (AtkObject); AtkComponent; AtkAction;
// AtkText; AtkEditableText; AtkValue; AtkSelection; the types by interface set; item objects;
// changes told.
#include "AtkObjects.h"

#include "AtkAdaptor.h"
#include "AtkRoles.h"
#include "platform/controls/Control.h"
#include "platform/controls/WinControl.h"
#include "platform/controls/WindowHost.h"
#include "platform/core/CodePage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

// ---------------------------------------------------------------------------------------------
// Text in UTF-8: the model's text is in the code page, its offsets are bytes of it; ATK's are
// characters of UTF-8.

std::string Utf8(const std::string& text)
{
    return CodePageToUtf8(text);
}

// Counts the characters that begin before the byte offset, clamped to the text. In "a", a two-byte
// character and "b", byte offset 3 gives 2; an offset inside the two-byte character counts it as
// passed.
int CharOffset(const std::string& text, int byteOffset)
{
    int chars = 0;
    std::size_t end = std::size_t(std::clamp(byteOffset, 0, int(text.size())));
    for (std::size_t i = 0; i < end; i = NextCharIndex(text, i))
        ++chars;
    return chars;
}

// The byte offset in the model's text of character `chars`; -1 before the start or past the end.
int ByteOffset(const std::string& text, int chars)
{
    if (chars < 0)
        return -1;
    std::size_t i = 0;
    for (int n = 0; n < chars; ++n) {
        // Checked before each step, so the end itself is a valid place: in "abc" character 3 gives
        // byte 3, while character 4 gives -1.
        if (i >= text.size())
            return -1;
        i = NextCharIndex(text, i);
    }
    return int(i);
}

int CharCount(const std::string& utf8)
{
    return int(g_utf8_strlen(utf8.c_str(), gssize(utf8.size())));
}

// Cuts by characters and returns a new string that the receiver frees with g_free. An end below 0
// or past the text means its end, and start is clamped to it, as g_utf8_substring needs offsets
// inside the text: "hello" with 7 and -1 becomes 5 to 5, an empty string.
gchar* Substring(const std::string& utf8, int start, int end)
{
    int n = CharCount(utf8);
    if (end < 0 || end > n)
        end = n;
    start = std::clamp(start, 0, end);
    return g_utf8_substring(utf8.c_str(), start, end);
}

// ---------------------------------------------------------------------------------------------
// The root: the application, whose children are its shown windows.

struct WyAtkRoot {
    // The parent instance must be the first member: GObject treats a pointer to this struct as a
    // pointer to an AtkObject.
    AtkObject Parent;
};
struct WyAtkRootClass {
    AtkObjectClass Parent;
};

// The name must not be null, so a program without a set name gets an empty string.
const gchar* RootName(AtkObject*)
{
    const gchar* name = g_get_prgname();
    return name ? name : "";
}

gint RootChildCount(AtkObject*)
{
    return gint(TAtkAdaptor::Current() ? TAtkAdaptor::Current()->TopLevels().size() : 0);
}

// ref_child hands its caller a reference to release, while ObjectOf only lends one, hence the
// g_object_ref. The list is read afresh, so an index from before a window closed may now be out of
// range and gives null.
AtkObject* RootChild(AtkObject*, gint i)
{
    TAtkAdaptor* a = TAtkAdaptor::Current();
    if (!a)
        return nullptr;
    std::vector<TControl*> top = a->TopLevels();
    if (i < 0 || std::size_t(i) >= top.size())
        return nullptr;
    return ATK_OBJECT(g_object_ref(a->ObjectOf(top[std::size_t(i)])));
}

AtkRole RootRole(AtkObject*)
{
    return ATK_ROLE_APPLICATION;
}

void RootClassInit(gpointer klass, gpointer)
{
    auto* c = ATK_OBJECT_CLASS(klass);
    c->get_name = RootName;
    c->get_n_children = RootChildCount;
    c->ref_child = RootChild;
    c->get_role = RootRole;
}

// Registered on first use and remembered, since GLib refuses a second registration of the same
// type name.
GType RootType()
{
    static GType type = 0;
    if (!type) {
        GTypeInfo info{};
        info.class_size = sizeof(WyAtkRootClass);
        info.class_init = RootClassInit;
        info.instance_size = sizeof(WyAtkRoot);
        type = g_type_register_static(ATK_TYPE_OBJECT, "WyAtkRoot", &info, GTypeFlags(0));
    }
    return type;
}

// ---------------------------------------------------------------------------------------------
// Control objects

struct TControlData {
    // Becomes null when the control is freed. The object can live on in other hands, so each use
    // must allow for null.
    TControl* Control = nullptr;
    // What get_name and its kind return stays here until the next call.
    std::string Name;
    std::string Description;
    std::vector<std::string> Actions;
    std::string KeyBinding;
    // One slot per item index, null until someone asks for that item. Each object in it is held by
    // one reference, dropped when the item or the control goes.
    std::vector<AtkObject*> Items;
    // What was told last, to tell only the difference.
    std::vector<TAccessibleStates> ItemStates;
    // The text as last told, in UTF-8; TextChanged compares the new text with it.
    std::string Text;
};

// The instance of each control type, whatever its interfaces. D is made in ControlInit and deleted
// in ControlFinalize, and is a pointer because GObject hands out zeroed memory without running C++
// constructors.
struct WyAtkControl {
    AtkObject Parent;
    TControlData* D;
};
struct WyAtkControlClass {
    AtkObjectClass Parent;
};

GType ControlBaseType();
gpointer gControlParentClass = nullptr;

// The type check lets callers pass a pointer of any kind, such as an AtkAction or an item's owner,
// and get a plain false for the root, an item or null.
bool IsControlObject(gpointer p)
{
    return p && G_TYPE_CHECK_INSTANCE_TYPE(p, ControlBaseType());
}

TControlData* Data(gpointer p)
{
    return IsControlObject(p) ? reinterpret_cast<WyAtkControl*>(p)->D : nullptr;
}

TControl* Ctl(gpointer p)
{
    TControlData* d = Data(p);
    return d ? d->Control : nullptr;
}

TAtkAdaptor* Adaptor()
{
    return TAtkAdaptor::Current();
}

// Reads the model at each call and keeps the result in D, because ATK takes a pointer it does not
// free. Once the control is gone the last name read is returned.
const gchar* ControlName(AtkObject* o)
{
    TControlData* d = Data(o);
    if (!d)
        return "";
    if (d->Control)
        d->Name = Utf8(d->Control->AccessibleName());
    return d->Name.c_str();
}

const gchar* ControlDescription(AtkObject* o)
{
    TControlData* d = Data(o);
    if (!d)
        return "";
    if (d->Control)
        d->Description = Utf8(d->Control->AccessibleDescription());
    return d->Description.c_str();
}

// A lent pointer, unlike the result of ref_child. A control without a parent is a window and lies
// under the root.
AtkObject* ControlParent(AtkObject* o)
{
    TControl* c = Ctl(o);
    TAtkAdaptor* a = Adaptor();
    if (!c || !a)
        return nullptr;
    if (TControl* p = c->Parent())
        return a->ObjectOf(p);
    return a->Root();
}

// Items lie in one another only in menus (a form's menu bar holds its items, an open menu its
// own); a list's items are all the control's own, and lists may be long, so they are not read.
bool NestsItems(TControl* c)
{
    TAccessibleRole r = c->AccessibleRole();
    return r == arFrame || r == arDialog || r == arMenu || r == arMenuBar;
}

// The items lying directly in item `parent` of the control (-1: in the control itself).
std::vector<int> ItemsIn(TControl* c, int parent)
{
    std::vector<int> out;
    // Where items do not nest, all of them lie in the control, so parent -1 gives 0 to n-1 and any
    // other parent gives none.
    const int n = c->AccessibleItemCount();
    if (!NestsItems(c)) {
        if (parent == -1)
            for (int i = 0; i < n; ++i)
                out.push_back(i);
        return out;
    }
    for (int i = 0; i < n; ++i)
        if (c->AccessibleItem(i).Parent == parent)
            out.push_back(i);
    return out;
}

// The parent's item index, or -1 when the item lies directly in the control. The index must be
// below the control's item count, as it is passed on unchecked.
int ItemParentIndex(TControl* c, int index)
{
    return NestsItems(c) ? c->AccessibleItem(index).Parent : -1;
}

// Child controls come first and items after them; ControlChild and ControlIndexInParent count the
// same way and must change together with this. For items that do not nest the model's count is
// enough, without building a list.
gint ControlChildCount(AtkObject* o)
{
    TControl* c = Ctl(o);
    if (!c)
        return 0;
    int items = NestsItems(c) ? int(ItemsIn(c, -1).size()) : c->AccessibleItemCount();
    return gint(AccessibleChildren(c).size()) + items;
}

AtkObject* ControlChild(AtkObject* o, gint i)
{
    TControl* c = Ctl(o);
    TAtkAdaptor* a = Adaptor();
    if (!c || !a || i < 0)
        return nullptr;
    std::vector<TControl*> children = AccessibleChildren(c);
    if (std::size_t(i) < children.size())
        return ATK_OBJECT(g_object_ref(a->ObjectOf(children[std::size_t(i)])));
    // What is left after the child controls is a position among the items. With two child controls
    // and direct items 0 and 3, child 3 gives position 1, which `own` turns into item 3.
    int item = i - int(children.size());
    if (NestsItems(c)) {
        std::vector<int> own = ItemsIn(c, -1);
        if (std::size_t(item) >= own.size())
            return nullptr;
        item = own[std::size_t(item)];
    }
    if (item >= c->AccessibleItemCount())
        return nullptr;
    AtkObject* leaf = ItemObject(o, item);
    // ItemObject lends its object, so a reference is added for the caller here as well.
    return leaf ? ATK_OBJECT(g_object_ref(leaf)) : nullptr;
}

// Looks for the control among its parent's accessible children, or among the shown windows when it
// has no parent. A control not listed there, such as a hidden window, gives -1.
gint ControlIndexInParent(AtkObject* o)
{
    TControl* c = Ctl(o);
    TAtkAdaptor* a = Adaptor();
    if (!c || !a)
        return -1;
    std::vector<TControl*> siblings = c->Parent() ? AccessibleChildren(c->Parent()) : a->TopLevels();
    auto it = std::find(siblings.begin(), siblings.end(), c);
    return it == siblings.end() ? -1 : gint(it - siblings.begin());
}

AtkRole ControlRole(AtkObject* o)
{
    TControl* c = Ctl(o);
    return c ? AtkRoleOf(c->AccessibleRole()) : ATK_ROLE_UNKNOWN;
}

// Builds a new set that the caller releases. Model states with no ATK counterpart are left out.
AtkStateSet* StateSetOf(TAccessibleStates states)
{
    AtkStateSet* set = atk_state_set_new();
    for (int i = 0; i < AccessibleStateCount; ++i)
        if (states.Contains(TAccessibleState(i)))
            if (AtkStateType t = AtkStateOf(TAccessibleState(i)); t != ATK_STATE_INVALID)
                atk_state_set_add_state(set, t);
    return set;
}

AtkStateSet* ControlStates(AtkObject* o)
{
    TControl* c = Ctl(o);
    // An object whose control is freed reports only DEFUNCT, which tells holders to let go of it.
    if (!c) {
        AtkStateSet* set = atk_state_set_new();
        atk_state_set_add_state(set, ATK_STATE_DEFUNCT);
        return set;
    }
    return StateSetOf(c->AccessibleStates());
}

// The set belongs to the caller; an empty one is returned when the control is gone. The targets
// are found through ObjectOf, so asking for relations may create the objects of labels and group
// members.
AtkRelationSet* ControlRelations(AtkObject* o)
{
    AtkRelationSet* set = atk_relation_set_new();
    TControl* c = Ctl(o);
    TAtkAdaptor* a = Adaptor();
    if (!c || !a)
        return set;
    if (TControl* label = c->AccessibleLabelledBy())
        atk_relation_set_add_relation_by_type(set, ATK_RELATION_LABELLED_BY, a->ObjectOf(label));
    if (TControl* named = c->AccessibleLabelFor())
        atk_relation_set_add_relation_by_type(set, ATK_RELATION_LABEL_FOR, a->ObjectOf(named));
    for (TControl* member : c->AccessibleGroupMembers())
        atk_relation_set_add_relation_by_type(set, ATK_RELATION_MEMBER_OF, a->ObjectOf(member));
    return set;
}

// GObject runs this for the subtypes made by ControlType too, as they derive from the base type,
// so every control object has its D before anyone can call Data on it.
void ControlInit(GTypeInstance* instance, gpointer)
{
    reinterpret_cast<WyAtkControl*>(instance)->D = new TControlData();
}

void ControlFinalize(GObject* object)
{
    TControlData* d = reinterpret_cast<WyAtkControl*>(object)->D;
    // The registry calls ForgetControl before it drops its reference, which has already emptied
    // Items by then; the loop covers an object that ends without that call.
    for (AtkObject* item : d->Items)
        if (item)
            g_object_unref(item);
    delete d;
    // The parent's finalize must come last, since it ends the GObject part of the instance.
    G_OBJECT_CLASS(gControlParentClass)->finalize(object);
}

void ControlClassInit(gpointer klass, gpointer)
{
    // This runs for the base type only, so the parent class is AtkObject's. ControlType must not
    // give its subtypes this function: the pointer would then become the base type's own class,
    // and ControlFinalize would call itself on a D already deleted.
    gControlParentClass = g_type_class_peek_parent(klass);
    G_OBJECT_CLASS(klass)->finalize = ControlFinalize;
    auto* c = ATK_OBJECT_CLASS(klass);
    c->get_name = ControlName;
    c->get_description = ControlDescription;
    c->get_parent = ControlParent;
    c->get_n_children = ControlChildCount;
    c->ref_child = ControlChild;
    c->get_index_in_parent = ControlIndexInParent;
    c->get_role = ControlRole;
    c->ref_state_set = ControlStates;
    c->ref_relation_set = ControlRelations;
}

// ---------------------------------------------------------------------------------------------
// AtkComponent: the place on the screen, in the desktop's pixels.

TRect ScreenRect(TControl* c)
{
    return AccessibleDesktopBounds(c);
}

// `r`, a place on the screen in desktop pixels, as the coordinates ask: on the screen, in the
// window of control `c`, or in its parent (for one of c's items, in c).
void Place(TControl* c, TRect r, gint* x, gint* y, gint* w, gint* h, AtkCoordType coords, bool ofItem)
{
    // Without a control, or for screen coordinates, the rectangle passes through unchanged.
    if (c && coords != ATK_XY_SCREEN) {
        TControl* relative = c;
        // Finds the control whose corner becomes the origin: the topmost parent for window
        // coordinates, otherwise the parent, or `c` itself for its items and for a window without
        // a parent.
        if (coords == ATK_XY_WINDOW)
            while (relative->Parent())
                relative = relative->Parent();
        else if (!ofItem)
            relative = c->Parent() ? static_cast<TControl*>(c->Parent()) : c;
        TRect o = ScreenRect(relative);
        // A button at 140,90 on the screen in a window at 100,50 gives 40,40. When a control is
        // measured against itself the place is 0,0 and only its size is kept.
        if (relative != c || ofItem)
            r = Bounds(r.Left - o.Left, r.Top - o.Top, r.Width(), r.Height());
        else
            r = Bounds(0, 0, r.Width(), r.Height());
    }
    // Each output pointer is tested, so a caller interested in the size alone may pass null for
    // the rest.
    if (x)
        *x = r.Left;
    if (y)
        *y = r.Top;
    if (w)
        *w = r.Width();
    if (h)
        *h = r.Height();
}

void Extents(AtkComponent* component, gint* x, gint* y, gint* w, gint* h, AtkCoordType coords)
{
    TControl* c = Ctl(component);
    Place(c, c ? ScreenRect(c) : TRect{}, x, y, w, h, coords, false);
}

// Unlike DoAction this acts within the call and returns the model's own answer. A control that is
// gone or not focusable is refused first.
gboolean GrabFocus(AtkComponent* component)
{
    TControl* c = Ctl(component);
    if (!c || !c->AccessibleStates().Contains(asFocusable))
        return FALSE;
    return c->DoAccessibleAction(AccessibleGrabFocus);
}

// A live control without a parent is a window; all else, including an object whose control is
// gone, counts as a widget.
AtkLayer Layer(AtkComponent* component)
{
    TControl* c = Ctl(component);
    return c && !c->Parent() ? ATK_LAYER_WINDOW : ATK_LAYER_WIDGET;
}

void ComponentInit(gpointer iface, gpointer)
{
    auto* i = static_cast<AtkComponentIface*>(iface);
    i->get_extents = Extents;
    i->grab_focus = GrabFocus;
    i->get_layer = Layer;
}

// ---------------------------------------------------------------------------------------------
// AtkAction: the model's actions, done at the next turn of the loop (an action may open a
// modal window, which must not run inside the bus's call).

const std::vector<std::string>& Actions(gpointer p)
{
    // The empty static list gives a reference that stays valid when there is no object data.
    // Otherwise the reference is to D's list, which the next call replaces, so its strings must
    // not be kept across calls.
    static const std::vector<std::string> none;
    TControlData* d = Data(p);
    if (!d)
        return none;
    if (d->Control)
        d->Actions = d->Control->AccessibleActions();
    return d->Actions;
}

// TRUE means that the action was queued, not that it was done. The control may be freed before the
// loop turns, in which case RunDeferred drops it.
gboolean DoAction(AtkAction* action, gint i)
{
    TControl* c = Ctl(action);
    const std::vector<std::string>& names = Actions(action);
    if (!c || i < 0 || std::size_t(i) >= names.size() || !Adaptor())
        return FALSE;
    // Refused as the model would refuse it then; a page's tab is clicked while the page is hidden.
    TAccessibleStates s = c->AccessibleStates();
    // A disabled control is refused, and so is a hidden one, except for a page tab.
    if (!s.Contains(asEnabled) || (!s.Contains(asVisible) && c->AccessibleRole() != arPageTab))
        return FALSE;
    // The index is turned into a name now, so a list of actions that changes before the loop turns
    // cannot make it mean another action.
    Adaptor()->Defer(c, names[std::size_t(i)]);
    return TRUE;
}

gint ActionCount(AtkAction* action)
{
    return gint(Actions(action).size());
}

const gchar* ActionName(AtkAction* action, gint i)
{
    const std::vector<std::string>& names = Actions(action);
    return i >= 0 && std::size_t(i) < names.size() ? names[std::size_t(i)].c_str() : nullptr;
}

// Keys as the model writes them ("Alt+F", "Ctrl+Shift+O", "O") as ATK does ("<Alt>f",
// "<Control><Shift>o", "o").
std::string AtkKeys(const std::string& keys)
{
    std::string out;
    std::size_t start = 0;
    // A plus sign that ends the text is the key itself and not a separator. "Ctrl++" gives
    // "<Control>" from the first plus, then the loop stops and "+" is left as the key:
    // "<Control>+".
    for (std::size_t plus; (plus = keys.find('+', start)) != std::string::npos && plus + 1 < keys.size(); start = plus + 1) {
        std::string m = keys.substr(start, plus - start);
        out += m == "Ctrl" ? "<Control>" : "<" + m + ">";
    }
    std::string key = Utf8(keys.substr(start));
    // Only keys of one character are put in lower case; a named key such as "F5" keeps its
    // spelling.
    if (g_utf8_strlen(key.c_str(), -1) == 1) {
        gchar* lower = g_utf8_strdown(key.c_str(), -1);
        key = lower;
        g_free(lower);
    }
    // Modifiers without a key give nothing at all.
    return key.empty() ? "" : out + key;
}

// "mnemonic;sequence;shortcut", left empty where there is none; empty for no keys at all.
std::string AtkKeyBinding(const std::string& mnemonic, const std::string& shortcut)
{
    // The mnemonic "O" with the shortcut "Ctrl+O" gives "o;;<Control>o"; the shortcut alone gives
    // ";;<Control>o", and the mnemonic alone carries no semicolons.
    if (mnemonic.empty() && shortcut.empty())
        return "";
    std::string s = AtkKeys(mnemonic);
    if (!shortcut.empty())
        s += ";;" + AtkKeys(shortcut);
    return s;
}

// The accelerator of a caption's "&C" as ATK writes a mnemonic: "<Alt>c", for the click.
const gchar* ActionKeyBinding(AtkAction* action, gint i)
{
    TControlData* d = Data(action);
    const gchar* name = ActionName(action, i);
    // Keys belong to the click alone; any other action, an index out of range or a freed control
    // gives null.
    if (!d || !d->Control || !name || AccessibleClick != name)
        return nullptr;
    // Kept in D because the caller gets a pointer it does not free; it lasts until the next call
    // for this object.
    d->KeyBinding = AtkKeyBinding(d->Control->AccessibleKeyBinding(), "");
    return d->KeyBinding.empty() ? nullptr : d->KeyBinding.c_str();
}

void ActionInit(gpointer iface, gpointer)
{
    auto* i = static_cast<AtkActionIface*>(iface);
    i->do_action = DoAction;
    i->get_n_actions = ActionCount;
    i->get_name = ActionName;
    i->get_localized_name = ActionName;
    i->get_keybinding = ActionKeyBinding;
}

// ---------------------------------------------------------------------------------------------
// AtkText: the text, the caret and the selection.

struct TTextNow {
    // One reading of a control's text in both forms. Caret and selection in Model are byte offsets
    // into Model.Text and must go through CharOffset before they are used with Utf8.
    TAccessibleText Model;
    std::string Utf8;
};

bool TextOf(gpointer p, TTextNow& t)
{
    // Each AtkText call takes its own reading, so no stale text is ever paired with new offsets.
    // False means that the control is gone or has no text.
    TControl* c = Ctl(p);
    if (!c || !c->AccessibleText(t.Model))
        return false;
    t.Utf8 = Utf8(t.Model.Text);
    return true;
}

// The caller frees the result, so even the empty answer is an allocated string.
gchar* GetText(AtkText* text, gint start, gint end)
{
    TTextNow t;
    return TextOf(text, t) ? Substring(t.Utf8, start, end) : g_strdup("");
}

gint CharacterCount(AtkText* text)
{
    TTextNow t;
    return TextOf(text, t) ? CharCount(t.Utf8) : 0;
}

// Offsets run from 0 to the count less one; elsewhere the answer is 0. The check is needed because
// g_utf8_offset_to_pointer does not look for the text's end.
gunichar CharacterAt(AtkText* text, gint offset)
{
    TTextNow t;
    if (!TextOf(text, t) || offset < 0 || offset >= CharCount(t.Utf8))
        return 0;
    return g_utf8_get_char(g_utf8_offset_to_pointer(t.Utf8.c_str(), offset));
}

gint CaretOffset(AtkText* text)
{
    TTextNow t;
    return TextOf(text, t) ? CharOffset(t.Model.Text, t.Model.Caret) : 0;
}

// There is one selection or none: a selection of length 0 is just the caret and counts as none.
gint SelectionCount(AtkText* text)
{
    TTextNow t;
    return TextOf(text, t) && t.Model.SelLength > 0 ? 1 : 0;
}

gchar* Selection(AtkText* text, gint n, gint* start, gint* end)
{
    TTextNow t;
    // Without a selection both offsets are still set, to 0, so that the caller never reads an
    // unset value.
    if (!TextOf(text, t) || n != 0 || t.Model.SelLength <= 0) {
        if (start)
            *start = 0;
        if (end)
            *end = 0;
        return nullptr;
    }
    int s = CharOffset(t.Model.Text, t.Model.SelStart);
    // Start and end are converted separately, since a length in bytes is not a length in
    // characters. In "hello world" a selection at 6 of length 5 gives 6 and 11, and the text
    // "world".
    int e = CharOffset(t.Model.Text, t.Model.SelStart + t.Model.SelLength);
    if (start)
        *start = s;
    if (end)
        *end = e;
    return Substring(t.Utf8, s, e);
}

// The piece of text around `offset` of a granularity: a character, a word (letters and digits,
// with what follows up to the next word), or a line with its line break.
gchar* StringAt(AtkText* text, gint offset, AtkTextGranularity granularity, gint* start, gint* end)
{
    TTextNow t;
    int s = 0, e = 0;
    gchar* out = nullptr;
    // Outside the text there is nothing at the offset.
    if (TextOf(text, t) && offset >= 0 && offset <= CharCount(t.Utf8)) {
        // The text is spread into one entry per character, so the scans below step in ATK's units
        // and s and e can be returned as they are.
        std::vector<gunichar> chars;
        for (const gchar* p = t.Utf8.c_str(); *p; p = g_utf8_next_char(p))
            chars.push_back(g_utf8_get_char(p));
        const int n = int(chars.size());
        // May equal n, the place after the last character, so the scans test e < n before they
        // read and look back at s - 1 only when s is above 0.
        const int o = std::clamp(int(offset), 0, n);
        auto isBreak = [&](int i) { return chars[std::size_t(i)] == '\n' || chars[std::size_t(i)] == '\r'; };
        auto isWord = [&](int i) { return g_unichar_isalnum(chars[std::size_t(i)]) != 0; };
        switch (granularity) {
        case ATK_TEXT_GRANULARITY_CHAR:
            s = o;
            e = std::min(n, o + 1);
            break;
        case ATK_TEXT_GRANULARITY_WORD:
            // In "one two" offset 1 goes back to 0 and on past the space to 4, giving "one ".
            // Offset 3, the space itself, gives the same piece, and offset 4 gives "two" from 4 to
            // 7.
            s = o;
            while (s > 0 && isWord(s - 1))
                --s;
            e = o;
            while (e < n && isWord(e))
                ++e;
            while (e < n && !isWord(e))
                ++e;
            break;
        default: // lines, sentences and paragraphs: the line
            // In "ab" CR LF "cd" offset 1 gives the range 0 to 4: the line and both characters of
            // its break.
            s = o;
            while (s > 0 && !isBreak(s - 1))
                --s;
            e = o;
            while (e < n && !isBreak(e))
                ++e;
            // CR followed by LF is taken as one break; either of them alone also ends the line.
            if (e < n && chars[std::size_t(e)] == '\r')
                ++e;
            if (e < n && chars[std::size_t(e)] == '\n')
                ++e;
            break;
        }
        out = Substring(t.Utf8, s, e);
    }
    if (start)
        *start = s;
    if (end)
        *end = e;
    // The caller frees the answer, so an offset outside the text gives an allocated empty string,
    // with start and end both 0.
    return out ? out : g_strdup("");
}

gchar* TextAt(AtkText* text, gint offset, AtkTextBoundary boundary, gint* start, gint* end)
{
    // Serves the older boundary call through StringAt. Both word boundaries give the same piece,
    // and boundaries other than character and word fall back to the line.
    AtkTextGranularity g = ATK_TEXT_GRANULARITY_LINE;
    if (boundary == ATK_TEXT_BOUNDARY_CHAR)
        g = ATK_TEXT_GRANULARITY_CHAR;
    else if (boundary == ATK_TEXT_BOUNDARY_WORD_START || boundary == ATK_TEXT_BOUNDARY_WORD_END)
        g = ATK_TEXT_GRANULARITY_WORD;
    return StringAt(text, offset, g, start, end);
}

gboolean SetSelectionChars(AtkText* text, int start, int end)
{
    TControl* c = Ctl(text);
    TTextNow t;
    if (!c || !TextOf(text, t))
        return FALSE;
    int from = ByteOffset(t.Model.Text, start);
    // An end below 0 stands for the end of the text. Any other offset outside the text comes back
    // as -1 and the request is refused, not clamped.
    int to = ByteOffset(t.Model.Text, end < 0 ? CharCount(t.Utf8) : end);
    return from >= 0 && to >= 0 && c->AccessibleSetSelection(from, to);
}

// A caret is a selection whose ends are equal. A negative offset is refused, as the start has no
// special meaning below 0.
gboolean SetCaretOffset(AtkText* text, gint offset)
{
    return SetSelectionChars(text, offset, offset);
}

gboolean SetSelection(AtkText* text, gint n, gint start, gint end)
{
    return n == 0 && SetSelectionChars(text, start, end);
}

// One selection at most: adding one replaces it.
gboolean AddSelection(AtkText* text, gint start, gint end)
{
    return SetSelectionChars(text, start, end);
}

gboolean RemoveSelection(AtkText* text, gint n)
{
    // Setting both ends to the caret leaves it in place and drops the selection. Only selection 0
    // can exist.
    return n == 0 && SetSelectionChars(text, CaretOffset(text), CaretOffset(text));
}

void TextInit(gpointer iface, gpointer)
{
    auto* i = static_cast<AtkTextIface*>(iface);
    i->set_caret_offset = SetCaretOffset;
    i->set_selection = SetSelection;
    i->add_selection = AddSelection;
    i->remove_selection = RemoveSelection;
    i->get_text = GetText;
    i->get_character_count = CharacterCount;
    i->get_character_at_offset = CharacterAt;
    i->get_caret_offset = CaretOffset;
    i->get_n_selections = SelectionCount;
    i->get_selection = Selection;
    i->get_string_at_offset = StringAt;
    i->get_text_at_offset = TextAt;
}

// ---------------------------------------------------------------------------------------------
// AtkEditableText: inserting and deleting as typing would (a read-only control refuses).

void InsertText(AtkEditableText* text, const gchar* utf8, gint length, gint* position)
{
    TControl* c = Ctl(text);
    TTextNow t;
    if (!c || !utf8 || !position || !TextOf(text, t))
        return;
    // The length counts bytes, and below 0 the text runs to its terminating zero.
    std::string piece = length < 0 ? std::string(utf8) : std::string(utf8, std::size_t(length));
    // A length that cuts a character in half makes the piece invalid UTF-8; nothing is inserted
    // then.
    if (!g_utf8_validate(piece.c_str(), gssize(piece.size()), nullptr))
        return;
    int at = ByteOffset(t.Model.Text, *position);
    // Characters that the code page cannot hold are replaced by a question mark.
    std::string converted = Utf8ToCodePage(piece, '?');
    // The caller's position moves past the new text only when the control accepted it, and by
    // characters, not bytes.
    if (at >= 0 && c->AccessibleInsertText(at, converted))
        *position += CharCount(piece);
}

void DeleteText(AtkEditableText* text, gint start, gint end)
{
    TControl* c = Ctl(text);
    TTextNow t;
    if (!c || !TextOf(text, t))
        return;
    int from = ByteOffset(t.Model.Text, start);
    // An end below 0 is passed to the control as -1. An end past the text also converts to -1, but
    // the test below then rejects it, so nothing is deleted.
    int to = end < 0 ? -1 : ByteOffset(t.Model.Text, end);
    if (from >= 0 && (end < 0 || to >= from))
        c->AccessibleDeleteText(from, to);
}

void SetTextContents(AtkEditableText* text, const gchar* utf8)
{
    // Two separate edits, a deletion of everything and an insertion at 0, so the control may
    // report two changes. A null text just empties the control.
    DeleteText(text, 0, -1);
    gint position = 0;
    InsertText(text, utf8 ? utf8 : "", -1, &position);
}

void EditableInit(gpointer iface, gpointer)
{
    auto* i = static_cast<AtkEditableTextIface*>(iface);
    i->insert_text = InsertText;
    i->delete_text = DeleteText;
    i->set_text_contents = SetTextContents;
}

// ---------------------------------------------------------------------------------------------
// AtkValue: a progress bar's, a spin edit's value within its range.

bool ValueOf(gpointer p, TAccessibleValue& v)
{
    TControl* c = Ctl(p);
    return c && c->AccessibleValue(v);
}

void SetDouble(GValue* value, double d)
{
    // g_value_init needs a GValue that holds no type yet; callers hand in an empty one.
    g_value_init(value, G_TYPE_DOUBLE);
    g_value_set_double(value, d);
}

// A control that is gone or has no value answers 0, as do the maximum and minimum below.
void CurrentValue(AtkValue* obj, GValue* value)
{
    TAccessibleValue v;
    SetDouble(value, ValueOf(obj, v) ? v.Current : 0);
}

void MaximumValue(AtkValue* obj, GValue* value)
{
    TAccessibleValue v;
    SetDouble(value, ValueOf(obj, v) ? v.Max : 0);
}

void MinimumValue(AtkValue* obj, GValue* value)
{
    TAccessibleValue v;
    SetDouble(value, ValueOf(obj, v) ? v.Min : 0);
}

// Values in the model are whole numbers, so the smallest step is 1 for every control.
void MinimumIncrement(AtkValue*, GValue* value)
{
    SetDouble(value, 1);
}

void ValueAndText(AtkValue* obj, gdouble* value, gchar** text)
{
    TAccessibleValue v;
    bool ok = ValueOf(obj, v);
    if (value)
        *value = ok ? v.Current : 0;
    // The text is allocated for the caller to free, as AccessibleEvent does; without a value it is
    // null.
    if (text)
        *text = ok ? g_strdup_printf("%d", v.Current) : nullptr;
}

// The caller owns the new range; null stands for no value.
AtkRange* Range(AtkValue* obj)
{
    TAccessibleValue v;
    return ValueOf(obj, v) ? atk_range_new(v.Min, v.Max, nullptr) : nullptr;
}

gdouble Increment(AtkValue*)
{
    return 1;
}

// Rounds to the nearest whole number, halves away from zero: 2.5 sets 3. The range is not checked
// here.
void SetValue(AtkValue* obj, gdouble value)
{
    if (TControl* c = Ctl(obj))
        c->SetAccessibleValue(int(std::lround(value)));
}

gboolean SetCurrentValue(AtkValue* obj, const GValue* value)
{
    TControl* c = Ctl(obj);
    if (!c || !value)
        return FALSE;
    GValue d = G_VALUE_INIT;
    g_value_init(&d, G_TYPE_DOUBLE);
    // The caller's value may be of another numeric type, so it is first converted to double. If it
    // cannot be converted, the control is not touched and the answer is FALSE.
    bool ok = g_value_transform(value, &d) && c->SetAccessibleValue(int(std::lround(g_value_get_double(&d))));
    g_value_unset(&d);
    return ok;
}

void ValueInit(gpointer iface, gpointer)
{
    auto* i = static_cast<AtkValueIface*>(iface);
    // Both the older GValue functions and the newer double ones are filled in, so clients of
    // either are served; the macros silence the warnings for the older ones.
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    i->get_current_value = CurrentValue;
    i->get_maximum_value = MaximumValue;
    i->get_minimum_value = MinimumValue;
    i->get_minimum_increment = MinimumIncrement;
    i->set_current_value = SetCurrentValue;
    G_GNUC_END_IGNORE_DEPRECATIONS
    i->set_value = SetValue;
    i->get_value_and_text = ValueAndText;
    i->get_range = Range;
    i->get_increment = Increment;
}

// ---------------------------------------------------------------------------------------------
// AtkSelection: a page tab list's shown page, a list's selected items, as their states say.

bool ChildSelected(AtkObject* o, int i)
{
    // Asks through ATK's own calls, so that a page tab, which is a control, and a list item, which
    // is not, are treated alike. Both the child and its state set are references to release.
    AtkObject* child = atk_object_ref_accessible_child(o, i);
    if (!child)
        return false;
    AtkStateSet* set = atk_object_ref_state_set(child);
    bool selected = atk_state_set_contains_state(set, ATK_STATE_SELECTED);
    g_object_unref(set);
    g_object_unref(child);
    return selected;
}

// Every child is asked for its states, which creates the objects not yet made; the cost grows with
// the length of the list.
gint SelectionCount(AtkSelection* selection)
{
    auto* o = ATK_OBJECT(selection);
    int n = 0;
    for (int i = 0; i < atk_object_get_n_accessible_children(o); ++i)
        n += ChildSelected(o, i);
    return n;
}

AtkObject* RefSelection(AtkSelection* selection, gint which)
{
    auto* o = ATK_OBJECT(selection);
    for (int i = 0; i < atk_object_get_n_accessible_children(o); ++i)
        if (ChildSelected(o, i) && which-- == 0)
            return atk_object_ref_accessible_child(o, i);
    return nullptr;
}

gboolean IsChildSelected(AtkSelection* selection, gint i)
{
    return ChildSelected(ATK_OBJECT(selection), i);
}

// A page or an item is chosen as a click on its tab or on it would.
gboolean AddSelection(AtkSelection* selection, gint i)
{
    AtkObject* child = atk_object_ref_accessible_child(ATK_OBJECT(selection), i);
    if (!child)
        return FALSE;
    // The click goes through the child's own action, which is queued, so TRUE does not yet mean
    // selected. A child without a click action gives FALSE.
    gboolean done = FALSE;
    if (ATK_IS_ACTION(child)) {
        AtkAction* a = ATK_ACTION(child);
        for (int k = 0; k < atk_action_get_n_actions(a) && !done; ++k)
            if (AccessibleClick == atk_action_get_name(a, k))
                done = atk_action_do_action(a, k);
    }
    g_object_unref(child);
    return done;
}

void SelectionInit(gpointer iface, gpointer)
{
    auto* i = static_cast<AtkSelectionIface*>(iface);
    i->get_selection_count = SelectionCount;
    i->ref_selection = RefSelection;
    i->is_child_selected = IsChildSelected;
    i->add_selection = AddSelection;
}

// ---------------------------------------------------------------------------------------------
// The types by interface set: a control object has the interfaces its control has.

enum : unsigned {
    // Bits that add up to an index into ControlType's table. A new bit must double InterfaceSets,
    // which is the number of possible combinations.
    HasAction = 1,
    HasText = 2,
    HasValue = 4,
    IsWindow = 8,
    HasEditable = 16,
    HasSelection = 32,
    InterfaceSets = 64,
};

GType ControlBaseType()
{
    static GType type = 0;
    if (!type) {
        GTypeInfo info{};
        info.class_size = sizeof(WyAtkControlClass);
        info.class_init = ControlClassInit;
        info.instance_size = sizeof(WyAtkControl);
        info.instance_init = ControlInit;
        type = g_type_register_static(ATK_TYPE_OBJECT, "WyAtkControl", &info, GTypeFlags(0));
        // Added to the base type so that every control object has a place on the screen, whatever
        // other interfaces it gets.
        const GInterfaceInfo component{ComponentInit, nullptr, nullptr};
        g_type_add_interface_static(type, ATK_TYPE_COMPONENT, &component);
    }
    return type;
}

// GObject fixes interfaces per type, not per object, so each combination in use becomes a type of
// its own, made on first need. Action and text, 1 + 2, give entry 3 and the name "WyAtkControlAT".
// `set` must be below InterfaceSets.
GType ControlType(unsigned set)
{
    static std::array<GType, InterfaceSets> types{};
    if (!types[set]) {
        if (set == 0)
            return types[set] = ControlBaseType();
        std::string name = "WyAtkControl";
        name += set & HasAction ? "A" : "";
        name += set & HasText ? "T" : "";
        name += set & HasValue ? "V" : "";
        name += set & IsWindow ? "W" : "";
        name += set & HasEditable ? "E" : "";
        name += set & HasSelection ? "S" : "";
        GTypeInfo info{};
        info.class_size = sizeof(WyAtkControlClass);
        info.instance_size = sizeof(WyAtkControl);
        // The sizes are those of the base, as a subtype adds no data; class and instance set-up
        // are inherited from it.
        GType type = g_type_register_static(ControlBaseType(), name.c_str(), &info, GTypeFlags(0));
        if (set & HasAction) {
            const GInterfaceInfo i{ActionInit, nullptr, nullptr};
            g_type_add_interface_static(type, ATK_TYPE_ACTION, &i);
        }
        if (set & HasText) {
            const GInterfaceInfo i{TextInit, nullptr, nullptr};
            g_type_add_interface_static(type, ATK_TYPE_TEXT, &i);
        }
        if (set & HasValue) {
            const GInterfaceInfo i{ValueInit, nullptr, nullptr};
            g_type_add_interface_static(type, ATK_TYPE_VALUE, &i);
        }
        if (set & HasEditable) {
            const GInterfaceInfo i{EditableInit, nullptr, nullptr};
            g_type_add_interface_static(type, ATK_TYPE_EDITABLE_TEXT, &i);
        }
        if (set & HasSelection) {
            const GInterfaceInfo i{SelectionInit, nullptr, nullptr};
            g_type_add_interface_static(type, ATK_TYPE_SELECTION, &i);
        }
        if (set & IsWindow) {
            // AtkWindow is used here for its signals alone, which the adaptor emits, so there are
            // no functions to fill in.
            const GInterfaceInfo i{nullptr, nullptr, nullptr};
            g_type_add_interface_static(type, ATK_TYPE_WINDOW, &i);
        }
        // Stored only after the interfaces are added, so a type is complete before an object of it
        // can be made.
        types[set] = type;
    }
    return types[set];
}

// ---------------------------------------------------------------------------------------------
// Item objects: leaves for a list's or menu's items, read from their control each time.

struct TItemData {
    // Holds the strings whose pointers are returned to ATK, which does not free them; each is
    // replaced by the next call of its kind.
    std::string Name;
    std::vector<std::string> Actions;
    std::string KeyBinding;
};

struct WyAtkItem {
    AtkObject Parent;
    AtkObject* Owner; // not held: the owner holds its items and forgets them first
    // The position in the control's item list, fixed when the object is made. The object stands
    // for whatever item is at that place now.
    int Index;
    TItemData* D;
};
struct WyAtkItemClass {
    AtkObjectClass Parent;
};

GType ItemType();
gpointer gItemParentClass = nullptr;

WyAtkItem* Item(gpointer p)
{
    // Null for null and for objects of another type, so the callers below need only one test.
    return p && G_TYPE_CHECK_INSTANCE_TYPE(p, ItemType()) ? reinterpret_cast<WyAtkItem*>(p) : nullptr;
}

// The item's control while it still has the item.
TControl* ItemControl(WyAtkItem* item, TAccessibleItem& out)
{
    TControl* c = item ? Ctl(item->Owner) : nullptr;
    // The control's list may already be shorter than when the object was made, so the index is
    // checked before the item is read.
    if (!c || item->Index >= c->AccessibleItemCount())
        return nullptr;
    out = c->AccessibleItem(item->Index);
    return c;
}

// While the item exists its name is read afresh; afterwards the last name read is returned.
const gchar* ItemName(AtkObject* o)
{
    WyAtkItem* item = Item(o);
    TAccessibleItem it;
    if (!item)
        return "";
    if (ItemControl(item, it))
        item->D->Name = Utf8(it.Name);
    return item->D->Name.c_str();
}

AtkObject* ItemParent(AtkObject* o)
{
    WyAtkItem* item = Item(o);
    TAccessibleItem it;
    TControl* c = ItemControl(item, it);
    if (!c)
        return item ? item->Owner : nullptr;
    // In a menu the parent may be another item: item 3 with parent 1 gives the object of item 1.
    // Otherwise it is the control's object. An item without an owner has no parent.
    int parent = ItemParentIndex(c, item->Index);
    return parent >= 0 ? ItemObject(item->Owner, parent) : item->Owner;
}

gint ItemIndexInParent(AtkObject* o)
{
    WyAtkItem* item = Item(o);
    TAccessibleItem it;
    TControl* c = ItemControl(item, it);
    if (!c)
        return -1;
    // Items follow the child controls, as in ControlChild: with two child controls, item 3 of a
    // list has index 5.
    if (!NestsItems(c))
        return gint(AccessibleChildren(c).size()) + item->Index;
    int parent = it.Parent;
    std::vector<int> siblings = ItemsIn(c, parent);
    auto at = std::find(siblings.begin(), siblings.end(), item->Index);
    // Only items directly in the control come after its child controls; within another item the
    // count starts at 0. In a submenu that holds items 3 and 4, item 4 has index 1.
    int before = parent < 0 ? int(AccessibleChildren(c).size()) : 0;
    return at == siblings.end() ? -1 : gint(before + (at - siblings.begin()));
}

// Only menus nest items, so an item of a list has no children and the list is not read to find
// that out.
gint ItemChildCount(AtkObject* o)
{
    WyAtkItem* item = Item(o);
    TAccessibleItem it;
    TControl* c = ItemControl(item, it);
    return c && NestsItems(c) ? gint(ItemsIn(c, item->Index).size()) : 0;
}

AtkObject* ItemChild(AtkObject* o, gint i)
{
    WyAtkItem* item = Item(o);
    TAccessibleItem it;
    TControl* c = ItemControl(item, it);
    if (!c || i < 0 || !NestsItems(c))
        return nullptr;
    std::vector<int> own = ItemsIn(c, item->Index);
    if (std::size_t(i) >= own.size())
        return nullptr;
    // Submenu items belong to the same owner as their parent item; the nesting is only in the
    // answers, not in who holds the objects.
    AtkObject* leaf = ItemObject(item->Owner, own[std::size_t(i)]);
    return leaf ? ATK_OBJECT(g_object_ref(leaf)) : nullptr;
}

// An item that is gone can no longer tell its role and answers as a list item.
AtkRole ItemRole(AtkObject* o)
{
    TAccessibleItem it;
    return ItemControl(Item(o), it) ? AtkRoleOf(it.Role) : ATK_ROLE_LIST_ITEM;
}

AtkStateSet* ItemStates(AtkObject* o)
{
    TAccessibleItem it;
    // Reached when the owner is forgotten or its list has become shorter than this index.
    if (!ItemControl(Item(o), it)) {
        AtkStateSet* set = atk_state_set_new();
        atk_state_set_add_state(set, ATK_STATE_DEFUNCT);
        return set;
    }
    return StateSetOf(it.States);
}

void ItemInit(GTypeInstance* instance, gpointer)
{
    auto* item = reinterpret_cast<WyAtkItem*>(instance);
    item->Owner = nullptr;
    item->Index = 0;
    // The owner and index are filled in by ItemObject after creation; until then Owner is null and
    // the item counts as gone.
    item->D = new TItemData();
}

void ItemFinalize(GObject* object)
{
    // The owner is not released, as the item never held a reference to it.
    delete reinterpret_cast<WyAtkItem*>(object)->D;
    G_OBJECT_CLASS(gItemParentClass)->finalize(object);
}

void ItemClassInit(gpointer klass, gpointer)
{
    // WyAtkItem has no subtypes here, so this runs once and the parent is AtkObject's class.
    gItemParentClass = g_type_class_peek_parent(klass);
    G_OBJECT_CLASS(klass)->finalize = ItemFinalize;
    auto* c = ATK_OBJECT_CLASS(klass);
    c->get_name = ItemName;
    c->get_parent = ItemParent;
    c->get_index_in_parent = ItemIndexInParent;
    c->get_n_children = ItemChildCount;
    c->ref_child = ItemChild;
    c->get_role = ItemRole;
    c->ref_state_set = ItemStates;
}

// An item's place: where its control draws it; nothing where it is not drawn now.
void ItemExtents(AtkComponent* component, gint* x, gint* y, gint* w, gint* h, AtkCoordType coords)
{
    WyAtkItem* item = Item(component);
    TAccessibleItem it;
    TControl* c = ItemControl(item, it);
    TRect r = c ? AccessibleItemDesktopBounds(c, item->Index) : TRect{};
    // An empty rectangle is passed without a control, so Place leaves it alone; subtracting the
    // window's corner would turn it into a place that means nothing.
    Place(r.IsEmpty() ? nullptr : c, r, x, y, w, h, coords, true);
}

AtkLayer ItemLayer(AtkComponent*)
{
    return ATK_LAYER_WIDGET;
}

// AtkAction of an item: its control's actions for it ("click" on a menu item, a list item),
// done at the next turn of the loop as the control's own are.
const std::vector<std::string>& ItemActions(gpointer p)
{
    static const std::vector<std::string> none;
    WyAtkItem* item = Item(p);
    TAccessibleItem it;
    TControl* c = ItemControl(item, it);
    if (!item)
        return none;
    // Unlike a control's list, that of an item which is gone is emptied, so its action count drops
    // to 0.
    if (c)
        item->D->Actions = c->AccessibleItemActions(item->Index);
    else
        item->D->Actions.clear();
    return item->D->Actions;
}

gboolean ItemDoAction(AtkAction* action, gint i)
{
    WyAtkItem* item = Item(action);
    TAccessibleItem it;
    TControl* c = ItemControl(item, it);
    const std::vector<std::string>& names = ItemActions(action);
    // Only the enabled state is asked for here; visibility is not, unlike in DoAction. `it` was
    // filled in by ItemControl above and is meaningful only when `c` is not null, which is why `c`
    // is tested first.
    if (!c || i < 0 || std::size_t(i) >= names.size() || !Adaptor() || !it.States.Contains(asEnabled))
        return FALSE;
    // The item's index goes with the name, so RunDeferred calls the item's action and not the
    // control's.
    Adaptor()->Defer(c, names[std::size_t(i)], item->Index);
    return TRUE;
}

gint ItemActionCount(AtkAction* action)
{
    return gint(ItemActions(action).size());
}

const gchar* ItemActionName(AtkAction* action, gint i)
{
    const std::vector<std::string>& names = ItemActions(action);
    return i >= 0 && std::size_t(i) < names.size() ? names[std::size_t(i)].c_str() : nullptr;
}

const gchar* ItemActionKeyBinding(AtkAction* action, gint i)
{
    WyAtkItem* item = Item(action);
    TAccessibleItem it;
    const gchar* name = ItemActionName(action, i);
    if (!ItemControl(item, it) || !name || AccessibleClick != name)
        return nullptr;
    // Items may have a shortcut beside the mnemonic, so both are passed; a control passes only its
    // mnemonic.
    item->D->KeyBinding = AtkKeyBinding(it.KeyBinding, it.Shortcut);
    return item->D->KeyBinding.empty() ? nullptr : item->D->KeyBinding.c_str();
}

void ItemActionInit(gpointer iface, gpointer)
{
    auto* i = static_cast<AtkActionIface*>(iface);
    i->do_action = ItemDoAction;
    i->get_n_actions = ItemActionCount;
    i->get_name = ItemActionName;
    i->get_localized_name = ItemActionName;
    i->get_keybinding = ItemActionKeyBinding;
}

void ItemComponentInit(gpointer iface, gpointer)
{
    auto* i = static_cast<AtkComponentIface*>(iface);
    i->get_extents = ItemExtents;
    i->get_layer = ItemLayer;
}

// One type serves every item, with place and action always present; an item that can do nothing
// just reports no actions.
GType ItemType()
{
    static GType type = 0;
    if (!type) {
        GTypeInfo info{};
        info.class_size = sizeof(WyAtkItemClass);
        info.class_init = ItemClassInit;
        info.instance_size = sizeof(WyAtkItem);
        info.instance_init = ItemInit;
        type = g_type_register_static(ATK_TYPE_OBJECT, "WyAtkItem", &info, GTypeFlags(0));
        const GInterfaceInfo component{ItemComponentInit, nullptr, nullptr};
        g_type_add_interface_static(type, ATK_TYPE_COMPONENT, &component);
        const GInterfaceInfo action{ItemActionInit, nullptr, nullptr};
        g_type_add_interface_static(type, ATK_TYPE_ACTION, &action);
    }
    return type;
}

TAccessibleStates ItemStatesNow(TControl* c, int i)
{
    return c->AccessibleItem(i).States;
}

} // namespace

// Returns the only reference, which the adaptor drops in its destructor.
AtkObject* NewRootObject()
{
    auto* o = ATK_OBJECT(g_object_new(RootType(), nullptr));
    atk_object_initialize(o, nullptr);
    return o;
}

AtkObject* NewControlObject(TControl* control)
{
    // The interfaces are chosen once, from what the control offers now. A control that gains an
    // action or a value later keeps the type it was given here.
    unsigned set = 0;
    TAccessibleText text;
    TAccessibleValue value;
    if (!control->AccessibleActions().empty())
        set |= HasAction;
    TAccessibleStates states = control->AccessibleStates();
    if (control->AccessibleText(text))
        set |= HasText;
    // Text one may edit, or might once it is no longer read-only.
    if ((set & HasText) && (states.Contains(asEditable) || states.Contains(asReadOnly)))
        set |= HasEditable;
    if (control->AccessibleValue(value))
        set |= HasValue;
    // Window signals are emitted only for objects with this interface, so it depends on the
    // control having no parent when its object is first asked for.
    if (!control->Parent())
        set |= IsWindow;
    TAccessibleRole role = control->AccessibleRole();
    if (role == arPageTabList || role == arList || role == arComboBox)
        set |= HasSelection;
    auto* o = ATK_OBJECT(g_object_new(ControlType(set), nullptr));
    TControlData* d = Data(o);
    d->Control = control;
    // The first state of text and items is recorded here, so that later changes are told as
    // differences from it and not as if all were new.
    if (set & HasText)
        d->Text = Utf8(text.Text);
    for (int i = 0; i < control->AccessibleItemCount(); ++i)
        d->ItemStates.push_back(ItemStatesNow(control, i));
    atk_object_initialize(o, control);
    return o;
}

TControl* ControlOfObject(AtkObject* object)
{
    return Ctl(object);
}

// Cuts the object from its control when the control is freed or the adaptor ends. A second call
// finds no control and does nothing.
void ForgetControl(AtkObject* object)
{
    TControlData* d = Data(object);
    if (!d || !d->Control)
        return;
    // Cleared before the signal at the end, so a listener that asks for the states during it
    // already gets DEFUNCT.
    d->Control = nullptr;
    for (AtkObject* item : d->Items)
        if (item) {
            // Someone else may still hold the item; without an owner it answers as gone instead of
            // following a pointer to a freed object.
            Item(item)->Owner = nullptr;
            g_object_unref(item);
        }
    d->Items.clear();
    atk_object_notify_state_change(object, ATK_STATE_DEFUNCT, TRUE);
}

// Lends the item's object, made on first ask and kept in its slot, so the same item index keeps
// the same object. An index outside the control's present list gives null.
AtkObject* ItemObject(AtkObject* object, int index)
{
    TControlData* d = Data(object);
    if (!d || !d->Control || index < 0 || index >= d->Control->AccessibleItemCount())
        return nullptr;
    // The slots grow only as far as the highest index asked for; those between stay null.
    if (d->Items.size() <= std::size_t(index))
        d->Items.resize(std::size_t(index) + 1, nullptr);
    AtkObject*& leaf = d->Items[std::size_t(index)];
    if (!leaf) {
        leaf = ATK_OBJECT(g_object_new(ItemType(), nullptr));
        Item(leaf)->Owner = object;
        Item(leaf)->Index = index;
        atk_object_initialize(leaf, nullptr);
    }
    return leaf;
}

// ---------------------------------------------------------------------------------------------
// Changes told

void ItemsChanged(AtkObject* object)
{
    // Compares the model's items with the states last told, by position and not by identity, then
    // tells the changes, the additions and the removals, and at most one change of selection at
    // the end.
    TControlData* d = Data(object);
    if (!d || !d->Control)
        return;
    TControl* c = d->Control;
    const int before = int(d->ItemStates.size());
    const int now = c->AccessibleItemCount();
    // Items come after the child controls, so this is the child index of item 0.
    const int first = int(AccessibleChildren(c).size());
    bool selection = false;
    for (int i = 0; i < std::min(before, now); ++i) {
        TAccessibleStates was = d->ItemStates[std::size_t(i)];
        TAccessibleStates is = ItemStatesNow(c, i);
        if (was == is)
            continue;
        d->ItemStates[std::size_t(i)] = is;
        // Collected over all items, so moving the selection from one item to another, two changed
        // states, is told as a single selection change.
        selection = selection || was.Contains(asSelected) != is.Contains(asSelected);
        // Only objects someone asked for are told of; the others are read fresh when asked.
        AtkObject* leaf = std::size_t(i) < d->Items.size() ? d->Items[std::size_t(i)] : nullptr;
        if (!leaf)
            continue;
        for (int s = 0; s < AccessibleStateCount; ++s) {
            auto st = TAccessibleState(s);
            AtkStateType t = AtkStateOf(st);
            if (was.Contains(st) != is.Contains(st) && t != ATK_STATE_INVALID)
                atk_object_notify_state_change(leaf, t, is.Contains(st));
        }
    }
    // From 3 items to 5, items 3 and 4 are added. Their objects are made even if nobody asked for
    // them, as the signal carries the child.
    for (int i = before; i < now; ++i) {
        d->ItemStates.push_back(ItemStatesNow(c, i));
        AtkObject* leaf = ItemObject(object, i);
        // In a menu the new item may lie in another item, so the signal comes from its own parent,
        // with the index it has there.
        g_signal_emit_by_name(atk_object_get_parent(leaf), "children-changed::add", atk_object_get_index_in_parent(leaf), leaf);
    }
    // Items gone are no longer there to ask where they lay in a menu.
    for (int i = before - 1; i >= now; --i) {
        AtkObject* leaf = std::size_t(i) < d->Items.size() ? d->Items[std::size_t(i)] : nullptr;
        g_signal_emit_by_name(object, "children-changed::remove", NestsItems(c) ? -1 : first + i, leaf);
        if (leaf) {
            // Done after the signal, so listeners still get a live object, which then answers as
            // gone for those who keep it.
            Item(leaf)->Owner = nullptr;
            g_object_unref(leaf);
        }
    }
    d->ItemStates.resize(std::size_t(now));
    // Drops the slots whose objects were released above. Fewer slots than items is normal, so the
    // list is never grown here.
    if (d->Items.size() > std::size_t(now))
        d->Items.resize(std::size_t(now));
    if (selection && ATK_IS_SELECTION(object))
        g_signal_emit_by_name(object, "selection-changed");
}

void TextChanged(AtkObject* object)
{
    // Tells a change as one removal and one insertion at the same place. From "cat" to "cut" the
    // common start and end are one character each: "a" is removed at 1, then "u" inserted at 1.
    // Equal texts tell nothing.
    TControlData* d = Data(object);
    TTextNow t;
    if (!d || !TextOf(object, t))
        return;
    const std::string& was = d->Text;
    const std::string& now = t.Utf8;
    // The common start and end, in whole characters, leave the part that changed.
    std::size_t head = 0;
    while (head < was.size() && head < now.size() && was[head] == now[head])
        ++head;
    // Bytes may agree within a character: é is C3 A9 and è is C3 A8, so the comparison stops after
    // C3. Stepping back over continuation bytes, 80 to BF, returns to the character's start.
    while (head > 0 && (static_cast<unsigned char>(now[head]) & 0xC0) == 0x80)
        --head;
    std::size_t tail = 0;
    // The end may not overlap the start already matched. From "aa" to "aaa" the start takes 2
    // bytes, none of the old text is left for the end, and one "a" is inserted at 2.
    while (tail < was.size() - head && tail < now.size() - head &&
           was[was.size() - 1 - tail] == now[now.size() - 1 - tail])
        ++tail;
    // The same care at the other side: é, C3 A9, and ©, C2 A9, share their last byte, which is not
    // a character, so the end shrinks until it begins on a whole one.
    while (tail > 0 && (static_cast<unsigned char>(now[now.size() - tail]) & 0xC0) == 0x80)
        --tail;
    // The signals count in characters, so the byte position is converted.
    const int at = CharCount(now.substr(0, head));
    std::string removed = was.substr(head, was.size() - head - tail);
    std::string inserted = now.substr(head, now.size() - head - tail);
    // The removal is told first, so that the insertion's position fits the text as it stands after
    // it.
    if (!removed.empty())
        g_signal_emit_by_name(object, "text-remove", at, CharCount(removed), removed.c_str());
    if (!inserted.empty())
        g_signal_emit_by_name(object, "text-insert", at, CharCount(inserted), inserted.c_str());
    // Set last, because `was` refers to this string and is needed until both parts are cut out.
    d->Text = now;
}
