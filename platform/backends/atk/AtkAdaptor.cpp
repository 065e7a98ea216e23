// Sections: the registry of objects; events from the model; deferred actions; the toolkit's
// AtkUtil (root, names, global event listeners as signal emission hooks).
#include "AtkAdaptor.h"

#include "AtkObjects.h"
#include "AtkRoles.h"
#include "platform/controls/Control.h"
#include "platform/controls/WinControl.h"
#include "platform/controls/WindowHost.h"

#include <algorithm>
#include <map>
#include <string_view>

namespace {

// The one live adaptor, or null between adaptors. The AtkUtil functions are plain C callbacks
// without user data, so they and the objects reach the adaptor through this pointer.
TAtkAdaptor* gCurrent = nullptr;

void InstallUtil();

} // namespace

// ---------------------------------------------------------------------------------------------
// The registry of objects

TAtkAdaptor::TAtkAdaptor()
{
    // The listener is added last, once the root and the list of told windows exist, because
    // AccessibleEvent uses both.
    gCurrent = this;
    InstallUtil();
    FRoot = NewRootObject();
    FToldTop = TopLevels();
    AddAccessibleListener(this);
}

TAtkAdaptor::~TAtkAdaptor()
{
    // Teardown starts by cutting off the model's events, so none arrives while the registry is
    // being emptied.
    RemoveAccessibleListener(this);
    // Removing a source runs its destroy notify, which deletes the TDeferred; the list itself must
    // not delete it again.
    for (TDeferred* d : FDeferred)
        g_source_remove_by_user_data(d);
    for (auto& [control, object] : FObjects) {
        // Others may still hold references to the object, so it is cut from its control before the
        // registry's own reference is dropped.
        ForgetControl(object);
        g_object_unref(object);
    }
    FObjects.clear();
    g_object_unref(FRoot);
    gCurrent = nullptr;
}

TAtkAdaptor* TAtkAdaptor::Current()
{
    return gCurrent;
}

// The registry keeps the one reference made here and hands out borrowed pointers; a caller that
// must return an owned object adds its own reference. A null control gives null.
AtkObject* TAtkAdaptor::ObjectOf(TControl* control)
{
    if (!control)
        return nullptr;
    auto it = FObjects.find(control);
    if (it != FObjects.end())
        return it->second;
    AtkObject* o = NewControlObject(control);
    FObjects.emplace(control, o);
    return o;
}

// The order is that of TWindowHost::All, and a window's place in this list is its child index
// under the root, so every index told or asked for must come from here.
std::vector<TControl*> TAtkAdaptor::TopLevels() const
{
    std::vector<TControl*> out;
    for (TWindowHost* host : TWindowHost::All())
        if (host->WindowVisible() && host->Control() && host->Control()->Visible())
            out.push_back(host->Control());
    return out;
}

// ---------------------------------------------------------------------------------------------
// Events from the model

void TAtkAdaptor::AccessibleEvent(const TAccessibleEvent& e)
{
    AtkObject* o = ObjectOf(e.Control);
    if (!o)
        return;
    switch (e.Kind) {
    case TAccessibleEventKind::Focus:
        G_GNUC_BEGIN_IGNORE_DEPRECATIONS
        atk_focus_tracker_notify(o);
        G_GNUC_END_IGNORE_DEPRECATIONS
        break;
    case TAccessibleEventKind::StateChanged:
        // Model states without an ATK counterpart map to ATK_STATE_INVALID and are not told.
        if (AtkStateType t = AtkStateOf(e.State); t != ATK_STATE_INVALID)
            atk_object_notify_state_change(o, t, e.Value);
        // A page tab chosen: its list's selection changed (told once, by the one selected).
        if (e.State == asSelected && e.Value && e.Control->Parent())
            if (AtkObject* list = ObjectOf(e.Control->Parent()); ATK_IS_SELECTION(list))
                g_signal_emit_by_name(list, "selection-changed");
        break;
    case TAccessibleEventKind::NameChanged:
        g_object_notify(G_OBJECT(o), "accessible-name");
        break;
    case TAccessibleEventKind::Shown:
        // A window shown or hidden is a child of the application added or removed.
        if (!e.Control->Parent()) {
            // Shown: its index now; hidden: the index it had when last told.
            const std::vector<TControl*>& list = e.Value ? TopLevels() : FToldTop;
            // The index must be found before FToldTop is refreshed below. With windows A, B, C
            // told and B hidden, the old list gives 1, while the new list A, C no longer has B. A
            // window not in the list is told with -1.
            auto it = std::find(list.begin(), list.end(), e.Control);
            int index = it == list.end() ? -1 : int(it - list.begin());
            FToldTop = TopLevels();
            g_signal_emit_by_name(FRoot, e.Value ? "children-changed::add" : "children-changed::remove", index, o);
            if (ATK_IS_WINDOW(o))
                g_signal_emit_by_name(o, e.Value ? "create" : "destroy");
        }
        break;
    case TAccessibleEventKind::WindowActivated:
        if (ATK_IS_WINDOW(o))
            g_signal_emit_by_name(o, e.Value ? "activate" : "deactivate");
        break;
    case TAccessibleEventKind::TextChanged:
        TextChanged(o);
        break;
    case TAccessibleEventKind::CaretMoved:
        // The offset is read back through AtkText, which turns the model's byte position into
        // characters.
        if (ATK_IS_TEXT(o))
            g_signal_emit_by_name(o, "text-caret-moved", atk_text_get_caret_offset(ATK_TEXT(o)));
        break;
    case TAccessibleEventKind::ItemsChanged:
        ItemsChanged(o);
        break;
    case TAccessibleEventKind::ValueChanged:
        // The change is told twice, as the property notification and as the value-changed signal
        // with its text, so listeners to either form hear it.
        g_object_notify(G_OBJECT(o), "accessible-value");
        if (ATK_IS_VALUE(o)) {
            gdouble value = 0;
            gchar* text = nullptr;
            atk_value_get_value_and_text(ATK_VALUE(o), &value, &text);
            g_signal_emit_by_name(o, "value-changed", value, text ? text : "");
            g_free(text);
        }
        break;
    }
}

void TAtkAdaptor::AccessibleControlFreed(TControl* control)
{
    // The entry leaves the registry before ForgetControl tells the object's end: RunDeferred looks
    // there to learn whether a control still exists. An object nobody asked for has no entry and
    // needs nothing more.
    std::erase(FToldTop, control);
    auto it = FObjects.find(control);
    if (it == FObjects.end())
        return;
    AtkObject* o = it->second;
    FObjects.erase(it);
    ForgetControl(o);
    g_object_unref(o);
}

// ---------------------------------------------------------------------------------------------
// Deferred actions

struct TAtkAdaptor::TDeferred {
    // One queued action. GLib's source owns it and deletes it through the destroy notify;
    // FDeferred only lists those still waiting. Control may point to a freed control, so it must
    // not be used before it is found in the registry. An Item below 0 means the control itself.
    TAtkAdaptor* Adaptor;
    TControl* Control;
    std::string Action;
    int Item;
};

// Copies the action's name, since the caller's string belongs to an object that may rewrite or
// lose it before the loop turns.
void TAtkAdaptor::Defer(TControl* control, const std::string& action, int item)
{
    auto* d = new TDeferred{this, control, action, item};
    FDeferred.push_back(d);
    g_idle_add_full(G_PRIORITY_DEFAULT_IDLE, RunDeferred, d, [](gpointer p) { delete static_cast<TDeferred*>(p); });
}

gboolean TAtkAdaptor::RunDeferred(gpointer data)
{
    auto* d = static_cast<TDeferred*>(data);
    TAtkAdaptor* a = d->Adaptor;
    // Taken off the list before the action runs: should the action end the adaptor, the destructor
    // then leaves this running source alone. The record itself lives until GLib's destroy notify,
    // after the return.
    std::erase(a->FDeferred, d);
    // Freed meanwhile, the control is no longer in the registry.
    if (a->FObjects.contains(d->Control)) {
        if (d->Item >= 0)
            d->Control->DoAccessibleItemAction(d->Item, d->Action);
        else
            d->Control->DoAccessibleAction(d->Action);
    }
    return G_SOURCE_REMOVE;
}

// ---------------------------------------------------------------------------------------------
// The toolkit's AtkUtil

namespace {

struct THook {
    guint Signal;
    gulong Hook;
};

// Maps the ids given to listeners to their signal and hook, as GLib needs both to remove a hook.
// It is static and not part of an adaptor, so ids stay valid from one adaptor to the next.
std::map<guint, THook>& Hooks()
{
    static std::map<guint, THook> hooks;
    return hooks;
}

// "toolkit:Type:signal" (a signal of an ATK type) or "window:signal" (of AtkWindow) becomes an
// emission hook on that signal.
guint AddGlobalListener(GSignalEmissionHook listener, const gchar* eventType)
{
    // At most three parts are split: "window:activate" gives two and looks up "activate" on
    // AtkWindow, while "x:AtkObject:children-changed" gives three and takes the type from the
    // second. Anything else leaves `type` 0 and returns 0, the id for no listener.
    gchar** parts = g_strsplit(eventType ? eventType : "", ":", 3);
    GType type = 0;
    const gchar* signal = nullptr;
    guint n = g_strv_length(parts);
    if (n == 3) {
        type = g_type_from_name(parts[1]);
        signal = parts[2];
    } else if (n == 2 && std::string_view(parts[0]) == "window") {
        type = ATK_TYPE_WINDOW;
        signal = parts[1];
    }
    guint id = 0;
    if (type) {
        // The type's class or interface is referenced first because its signals are registered
        // only when it is initialised; without this the lookup could find nothing.
        gpointer ref = G_TYPE_IS_INTERFACE(type) ? g_type_default_interface_ref(type) : g_type_class_ref(type);
        guint signalId = g_signal_lookup(signal, type);
        if (signalId) {
            static guint next = 0;
            id = ++next;
            Hooks()[id] = {signalId, g_signal_add_emission_hook(signalId, 0, listener, g_strdup(eventType), g_free)};
        }
        (void)ref; // kept for the program's life, as the hook is
    }
    g_strfreev(parts);
    return id;
}

// An id that is unknown or already removed is ignored. Removing the hook also frees the copied
// event name.
void RemoveGlobalListener(guint id)
{
    auto it = Hooks().find(id);
    if (it == Hooks().end())
        return;
    g_signal_remove_emission_hook(it->second.Signal, it->second.Hook);
    Hooks().erase(it);
}

AtkObject* UtilRoot()
{
    return gCurrent ? gCurrent->Root() : nullptr;
}

const gchar* ToolkitName()
{
    return "WyButtons";
}

const gchar* ToolkitVersion()
{
    return "0.1";
}

void InstallUtil()
{
    // The class is patched once per process. The functions read gCurrent at each call, so a later
    // adaptor is served without patching again.
    static bool done = false;
    if (done)
        return;
    done = true;
    // Listeners name types by name: every type they may name is registered first.
    for (GType t : {ATK_TYPE_OBJECT, ATK_TYPE_COMPONENT, ATK_TYPE_ACTION, ATK_TYPE_TEXT, ATK_TYPE_EDITABLE_TEXT,
             ATK_TYPE_VALUE, ATK_TYPE_SELECTION, ATK_TYPE_WINDOW, ATK_TYPE_DOCUMENT, ATK_TYPE_TABLE,
             ATK_TYPE_HYPERTEXT, ATK_TYPE_IMAGE})
        (void)t;
    auto* util = ATK_UTIL_CLASS(g_type_class_ref(ATK_TYPE_UTIL));
    util->add_global_event_listener = AddGlobalListener;
    util->remove_global_event_listener = RemoveGlobalListener;
    util->get_root = UtilRoot;
    util->get_toolkit_name = ToolkitName;
    util->get_toolkit_version = ToolkitVersion;
}

} // namespace
