// The accessibility vocabulary's names and the tracking of changes for listeners.
#include "Accessible.h"

#include "Backend.h"
#include "Control.h"
#include "WinControl.h"
#include "WindowHost.h"
#include "platform/core/ScopedChange.h"

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>

namespace {

// Gives the fixed words for roles, states and event kinds, and turns differences between two looks
// at the control trees into events for listeners. One shared hub holds the listeners and the last
// snapshot taken of each known control. ProcessAccessibleChanges walks the windows' trees,
// compares fresh snapshots with the stored ones, and hands out the events after the walk. Nothing
// is tracked without a listener; the first one added sets the baseline. A control being freed has
// to be reported through AccessibleControlRemoved, as the snapshots are keyed by its address. The
// rest writes a tree as text and works out bounds in screen and desktop pixels.
constexpr std::array<std::string_view, std::size_t(arSeparator) + 1> RoleNames = {
    "unknown", "frame", "dialog", "push button", "toggle button", "check box", "radio button", "text", "combo box",
    "list", "list item", "page tab list", "page tab", "menu bar", "menu", "menu item", "check menu item",
    "radio menu item", "label", "panel", "filler", "status bar", "progress bar", "slider", "spin button", "image",
    "tool tip", "separator",
};

// Indexed by TAccessibleState, as RoleNames is by TAccessibleRole, so the order must follow the
// enum. A missing string still compiles and leaves an empty name at the end.
constexpr std::array<std::string_view, AccessibleStateCount> StateNames = {
    "enabled", "sensitive", "focusable", "focused", "visible", "showing", "pressed", "checkable", "checked",
    "indeterminate", "selectable", "selected", "editable", "read-only", "single-line", "multi-line", "modal",
    "active", "default", "horizontal", "vertical", "expandable", "expanded",
};

// What a control showed at the last comparison.
struct TShown {
    TAccessibleStates States;
    std::string Name;
    bool HasText = false;
    TAccessibleText Text;
    std::vector<TAccessibleItem> Items;
    bool HasValue = false;
    TAccessibleValue Value;
};

struct THub {
    // Plain pointers, not owned: a listener has to be removed before it is destroyed.
    std::vector<TAccessibleListener*> Listeners;
    std::unordered_map<const TControl*, TShown> Shown;
    // True while Shown holds a baseline, from the first listener added until the last one is
    // removed.
    bool Started = false;
    bool Processing = false;
};

THub& Hub()
{
    // Built on the first call, so it is ready however early a listener is added.
    static THub hub;
    return hub;
}

TShown Snapshot(const TControl* c)
{
    TShown s;
    s.States = c->AccessibleStates();
    s.Name = c->AccessibleName();
    s.HasText = c->AccessibleText(s.Text);
    int n = c->AccessibleItemCount();
    for (int i = 0; i < n; ++i)
        s.Items.push_back(c->AccessibleItem(i));
    s.HasValue = c->AccessibleValue(s.Value);
    return s;
}

// The four-iterator form of std::equal also compares lengths, so an added or removed item counts
// as a difference, and so does a changed order.
bool SameItems(const std::vector<TAccessibleItem>& a, const std::vector<TAccessibleItem>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const TAccessibleItem& x, const TAccessibleItem& y) {
        return x.Role == y.Role && x.Name == y.Name && x.States == y.States && x.KeyBinding == y.KeyBinding &&
            x.Shortcut == y.Shortcut && x.Description == y.Description && x.Parent == y.Parent;
    });
}

void Tell(const TAccessibleEvent& e)
{
    // Goes through a copy, since a listener may add or remove listeners while it is told. The
    // search in the live list keeps a listener removed meanwhile from being called; one added
    // meanwhile first hears the next event.
    std::vector<TAccessibleListener*> listeners = Hub().Listeners;
    for (TAccessibleListener* l : listeners)
        if (std::find(Hub().Listeners.begin(), Hub().Listeners.end(), l) != Hub().Listeners.end())
            l->AccessibleEvent(e);
}

// Puts a control before its children. ProcessAccessibleChanges relies on this order: a parent's
// change of showing must be known when its children are compared.
void Collect(TControl* c, std::vector<TControl*>& out)
{
    out.push_back(c);
    for (TControl* child : AccessibleChildren(c))
        Collect(child, out);
}

// The events that take `c` from `was` to `now`, in the order a reader wants them: shown or
// hidden, then name, states (focus after its state), text and caret, items, value.
// Showing is told for the control whose showing changed, not for each control inside it.
void Compare(TControl* c, const TShown& was, const TShown& now, bool parentShowingChanged, std::vector<TAccessibleEvent>& out)
{
    // A change of visibility gives two events: this one, and a StateChanged for asVisible from the
    // loop below.
    if (was.States.Contains(asVisible) != now.States.Contains(asVisible))
        out.push_back({TAccessibleEventKind::Shown, c, asVisible, now.States.Contains(asVisible)});
    if (was.Name != now.Name)
        out.push_back({TAccessibleEventKind::NameChanged, c});
    for (int i = 0; i < AccessibleStateCount; ++i) {
        auto st = TAccessibleState(i);
        bool on = now.States.Contains(st);
        if (was.States.Contains(st) == on || (st == asShowing && parentShowingChanged))
            continue;
        out.push_back({TAccessibleEventKind::StateChanged, c, st, on});
        // Focus is told on gaining it only; losing it is just the state change. Activation below
        // is told both ways, with `on` telling which.
        if (st == asFocused && on)
            out.push_back({TAccessibleEventKind::Focus, c});
        if (st == asActive)
            out.push_back({TAccessibleEventKind::WindowActivated, c, asActive, on});
    }
    if (was.HasText != now.HasText || was.Text.Text != now.Text.Text)
        out.push_back({TAccessibleEventKind::TextChanged, c});
    if (was.Text.Caret != now.Text.Caret)
        out.push_back({TAccessibleEventKind::CaretMoved, c});
    if (!SameItems(was.Items, now.Items))
        out.push_back({TAccessibleEventKind::ItemsChanged, c});
    if (was.HasValue != now.HasValue || was.Value.Current != now.Value.Current || was.Value.Min != now.Value.Min ||
        was.Value.Max != now.Value.Max)
        out.push_back({TAccessibleEventKind::ValueChanged, c});
}

void Line(const TControl* c, int depth, bool showingOnly, std::string& out)
{
    // Returning here leaves out the whole subtree, not just this control.
    if (showingOnly && !c->Visible())
        return;
    out.append(std::size_t(depth) * 2, ' ');
    out += std::string(AccessibleRoleName(c->AccessibleRole())) + " \"" + c->AccessibleName() + "\" [" +
        AccessibleStatesText(c->AccessibleStates()) + "]";
    TAccessibleText t;
    if (c->AccessibleText(t) && t.Text != c->AccessibleName()) {
        // The first line of a long text is enough to tell which it is.
        std::size_t end = t.Text.find_first_of("\r\n");
        // With "ab\ncd" this gives text="ab"... and with "ab" it gives text="ab": when no line
        // break is found, end is npos and substr takes the whole string.
        out += " text=\"" + t.Text.substr(0, end) + (end == std::string::npos ? "\"" : "\"...");
    }
    out += '\n';
    // An item lies one level below its control, or below the item holding it.
    std::vector<int> levels;
    for (int i = 0; i < c->AccessibleItemCount(); ++i) {
        TAccessibleItem item = c->AccessibleItem(i);
        // Only an earlier item counts as parent, since levels holds just the items already
        // written; any other index puts the item directly below the control. At depth 1, an item
        // with parent -1 gets level 2, and a following item with parent 0 gets level 3, six spaces
        // in.
        int level = item.Parent >= 0 && item.Parent < i ? levels[std::size_t(item.Parent)] + 1 : depth + 1;
        levels.push_back(level);
        out.append(std::size_t(level) * 2, ' ');
        out += std::string(AccessibleRoleName(item.Role)) + " \"" + item.Name + "\" [" + AccessibleStatesText(item.States) + "]";
        // The shortcut always follows a semicolon: binding "O" with shortcut "Ctrl+O" gives
        // keys="O;Ctrl+O", and a shortcut alone gives keys=";Ctrl+O".
        if (!item.KeyBinding.empty() || !item.Shortcut.empty())
            out += " keys=\"" + item.KeyBinding + (item.Shortcut.empty() ? "" : ";" + item.Shortcut) + "\"";
        out += '\n';
    }
    for (TControl* child : AccessibleChildren(c))
        Line(child, depth + 1, showingOnly, out);
}

} // namespace

std::string_view AccessibleRoleName(TAccessibleRole role)
{
    // The cast to an unsigned type makes a negative value large, so one test catches both ends;
    // such a role reads as "unknown".
    return std::size_t(role) < RoleNames.size() ? RoleNames[role] : RoleNames[0];
}

std::string_view AccessibleStateName(TAccessibleState state)
{
    return std::size_t(state) < StateNames.size() ? StateNames[state] : std::string_view("?");
}

std::string AccessibleStatesText(TAccessibleStates states)
{
    std::string s;
    for (int i = 0; i < AccessibleStateCount; ++i)
        if (states.Contains(TAccessibleState(i))) {
            if (!s.empty())
                s += ' ';
            s += StateNames[std::size_t(i)];
        }
    return s;
}

std::string_view AccessibleEventKindName(TAccessibleEventKind kind)
{
    switch (kind) {
    case TAccessibleEventKind::Focus: return "focus";
    case TAccessibleEventKind::StateChanged: return "state";
    case TAccessibleEventKind::NameChanged: return "name";
    case TAccessibleEventKind::Shown: return "shown";
    case TAccessibleEventKind::WindowActivated: return "window";
    case TAccessibleEventKind::TextChanged: return "text";
    case TAccessibleEventKind::CaretMoved: return "caret";
    case TAccessibleEventKind::ItemsChanged: return "items";
    case TAccessibleEventKind::ValueChanged: return "value";
    }
    // Reached only by a value outside the enumerators above.
    return "?";
}

void AddAccessibleListener(TAccessibleListener* listener)
{
    // Adding a listener twice has no further effect, so it hears an event once.
    THub& h = Hub();
    if (std::find(h.Listeners.begin(), h.Listeners.end(), listener) == h.Listeners.end())
        h.Listeners.push_back(listener);
    if (!h.Started) {
        h.Started = true;
        h.Shown.clear();
        // Records what is there already, so that the first comparison reports changes since now
        // and not every existing control as new.
        for (TWindowHost* host : TWindowHost::All()) {
            std::vector<TControl*> all;
            Collect(host->Control(), all);
            for (TControl* c : all)
                h.Shown[c] = Snapshot(c);
        }
    }
}

void RemoveAccessibleListener(TAccessibleListener* listener)
{
    THub& h = Hub();
    std::erase(h.Listeners, listener);
    // Without listeners the snapshots would go stale, so they are dropped; the next listener added
    // takes a new baseline.
    if (h.Listeners.empty()) {
        h.Started = false;
        h.Shown.clear();
    }
}

void ProcessAccessibleChanges()
{
    THub& h = Hub();
    // A listener that causes another call while events are being given out comes back from here at
    // once; what it changed is found by the next call.
    if (h.Listeners.empty() || h.Processing)
        return;
    TScopedChange<bool> busy(h.Processing, true);
    std::vector<TControl*> all;
    for (TWindowHost* host : TWindowHost::All())
        Collect(host->Control(), all);
    // Gathered first and told after the loop, because a listener that freed a control during the
    // walk would leave dangling pointers in `all`.
    std::vector<TAccessibleEvent> events;
    std::vector<const TControl*> showingChanged;
    for (TControl* c : all) {
        TShown now = Snapshot(c);
        auto it = h.Shown.find(c);
        if (it == h.Shown.end()) {
            // New to the tree: its coming is the change.
            if (now.States.Contains(asVisible))
                events.push_back({TAccessibleEventKind::Shown, c, asVisible, true});
            // A control new to the tree but not visible is recorded without an event; its later
            // appearance is then an ordinary change.
            h.Shown.emplace(c, std::move(now));
            continue;
        }
        bool parentChanged = std::find(showingChanged.begin(), showingChanged.end(), c->Parent()) != showingChanged.end();
        // Recorded even when the event itself is held back because of the parent. If a panel
        // starts showing, its child gets no event but is listed here, which silences the
        // grandchild as well.
        if (it->second.States.Contains(asShowing) != now.States.Contains(asShowing))
            showingChanged.push_back(c);
        Compare(c, it->second, now, parentChanged, events);
        it->second = std::move(now);
    }
    // A listener may free controls: each event is given only while its control is known.
    for (const TAccessibleEvent& e : events)
        if (h.Shown.contains(e.Control))
            Tell(e);
}

void AccessibleControlRemoved(TControl* control)
{
    // Erased before the listeners are told, so that events still waiting in
    // ProcessAccessibleChanges for this control are skipped, and a later control at the same
    // address isn't compared with the old snapshot.
    Hub().Shown.erase(control);
    std::vector<TAccessibleListener*> listeners = Hub().Listeners;
    for (TAccessibleListener* l : listeners)
        l->AccessibleControlFreed(control);
}

std::vector<TControl*> AccessibleChildren(const TControl* control)
{
    std::vector<TControl*> out;
    // The test for a windowed control is what makes the cast below valid; null and other controls
    // have no children.
    if (!control || !control->IsWindowed())
        return out;
    auto* w = static_cast<const TWinControl*>(control);
    for (int i = 0; i < w->ControlCount(); ++i)
        out.push_back(w->Controls(i));
    return out;
}

TRect AccessibleScreenBounds(const TControl* control)
{
    // A control with a parent is placed through the parent's client area; one without takes its
    // host's origin, and its own Left and Top aren't used.
    TPoint p;
    if (TWinControl* parent = control->Parent())
        p = parent->ClientToScreen({control->Left(), control->Top()});
    else if (TWindowHost* host = control->Host())
        p = host->ScreenOrigin();
    return Bounds(p.X, p.Y, control->Width(), control->Height());
}

namespace {

// A place on the screen of the control's window, in the desktop's pixels: scaled, then moved by
// what the window's desktop place has beyond its place in the program's pixels.
TRect ToDesktop(const TControl* control, TRect r)
{
    // Without a back-end, or with a scale below 1, program pixels count as desktop pixels.
    int scale = CurrentBackend() ? std::max(1, CurrentBackend()->DesktopScale()) : 1;
    TRect d{r.Left * scale, r.Top * scale, r.Right * scale, r.Bottom * scale};
    TWindowHost* host = control->Host();
    if (host && host->Window())
        if (std::optional<TPoint> origin = host->Window()->DesktopClientOrigin()) {
            TPoint o = host->ScreenOrigin();
            // With scale 2, a screen origin of 100 and a desktop origin of 230, dx is 230 - 200 =
            // 30. A left edge of 110 becomes 220 + 30 = 250, which is 10 program pixels, or 20
            // desktop pixels, inside the window.
            int dx = origin->X - o.X * scale, dy = origin->Y - o.Y * scale;
            d = {d.Left + dx, d.Top + dy, d.Right + dx, d.Bottom + dy};
        }
    return d;
}

} // namespace

TRect AccessibleDesktopBounds(const TControl* control)
{
    return ToDesktop(control, AccessibleScreenBounds(control));
}

TRect AccessibleItemDesktopBounds(const TControl* control, int index)
{
    TRect r = control->AccessibleItemBounds(index);
    // An empty rectangle is returned as an empty one before any mapping, so that it doesn't turn
    // into a place on the desktop.
    if (r.IsEmpty())
        return {};
    TPoint p = control->ClientToScreen({r.Left, r.Top});
    return ToDesktop(control, Bounds(p.X, p.Y, r.Width(), r.Height()));
}

std::string AccessibleTreeText(const TControl* control, bool showingOnly)
{
    std::string out;
    Line(control, 0, showingOnly, out);
    return out;
}
