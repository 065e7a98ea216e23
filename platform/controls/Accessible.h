// What a control tells assistive technology: its role, name, states, actions, text and items,
// and the events a desktop bridge listens to. Each control class answers for itself (the
// Accessible* methods of TControl); this unit holds the vocabulary and the change tracking.
#pragma once

#include "platform/core/Set.h"
#include "platform/core/Types.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TControl;

enum TAccessibleRole : std::uint8_t {
    arUnknown,
    arFrame,
    arDialog,
    arPushButton,
    arToggleButton,
    arCheckBox,
    arRadioButton,
    arText,
    arComboBox,
    arList,
    arListItem,
    arPageTabList,
    arPageTab,
    arMenuBar,
    arMenu,
    arMenuItem,
    arCheckMenuItem,
    arRadioMenuItem,
    arLabel,
    arPanel,
    arFiller,
    arStatusBar,
    arProgressBar,
    arSlider,
    arSpinButton,
    arImage,
    arToolTip,
    arSeparator,
};
// The role as assistive technology spells it ("push button", "check box").
std::string_view AccessibleRoleName(TAccessibleRole role);

enum TAccessibleState : std::uint8_t {
    asEnabled,
    asSensitive,
    asFocusable,
    asFocused,
    asVisible,
    asShowing,
    asPressed,
    asCheckable,
    asChecked,
    asIndeterminate,
    asSelectable,
    asSelected,
    asEditable,
    asReadOnly,
    asSingleLine,
    asMultiLine,
    asModal,
    asActive,
    asDefault,
    asHorizontal, // a separator's, slider's or bar's orientation
    asVertical,
    asExpandable, // opens a list or menu (a combo box, a menu item with sub-items)
    asExpanded,   // which is open now
};
using TAccessibleStates = TSet<TAccessibleState>;
inline constexpr int AccessibleStateCount = int(asExpanded) + 1;
std::string_view AccessibleStateName(TAccessibleState state);
// The states in declaration order, separated by spaces ("enabled sensitive visible").
std::string AccessibleStatesText(TAccessibleStates states);

// The text of an edit, memo or label: offsets are characters of Text (bytes of the code page).
struct TAccessibleText {
    std::string Text;
    int Caret = 0;
    int SelStart = 0;
    int SelLength = 0;
};

// The value of a progress bar, track bar or spin edit, within its range.
struct TAccessibleValue {
    int Min = 0;
    int Max = 0;
    int Current = 0;
};

// A part of a control that is no control of its own (a list's item, a status bar's panel, a
// form's menu bar and the bar's items).
struct TAccessibleItem {
    TAccessibleRole Role = arListItem;
    std::string Name;
    TAccessibleStates States;
    // A menu item's keys: its accelerator ("Alt+F" on a menu bar, "O" in an open menu, where
    // the letter alone chooses it) and its shortcut ("Ctrl+O"); empty for none.
    std::string KeyBinding{};
    std::string Shortcut{};
    // A menu item's hint's long part, when it says more than the name.
    std::string Description{};
    // The item (an index among the same control's items) this one lies in; -1: directly in the
    // control. A form's menu bar is item 0, its menu items lie in it.
    int Parent = -1;
};

inline constexpr std::string_view AccessibleClick = "click";
inline constexpr std::string_view AccessibleGrabFocus = "grab focus";

enum class TAccessibleEventKind : std::uint8_t {
    Focus,           // Control took the focus
    StateChanged,    // State of Control turned Value
    NameChanged,     // Control's accessible name changed
    Shown,           // Control became visible (Value true) or hidden (false) within its parent
    WindowActivated, // Control (a top-level window) became active (Value true) or inactive
    TextChanged,     // Control's text changed
    CaretMoved,      // Control's caret moved
    ItemsChanged,    // Control's items (their number, names or states) changed
    ValueChanged,    // Control's value (AccessibleValue: current, min or max) changed
};
std::string_view AccessibleEventKindName(TAccessibleEventKind kind);

struct TAccessibleEvent {
    TAccessibleEventKind Kind;
    TControl* Control = nullptr;
    TAccessibleState State = asEnabled;
    bool Value = true;
};

class TAccessibleListener {
public:
    virtual ~TAccessibleListener() = default;
    virtual void AccessibleEvent(const TAccessibleEvent& event) = 0;
    // The control is being destroyed: what the listener keeps of it goes now. Only the
    // pointer may be used; the control's own methods are no longer safe to call.
    virtual void AccessibleControlFreed(TControl* control) { (void)control; }
};

// Listeners hear of changes found at each pass of the message loop's idle work: every control
// of every window is compared with what it showed at the pass before. Without a listener
// nothing is compared. The first listener takes what every control shows now as the start.
void AddAccessibleListener(TAccessibleListener* listener);
void RemoveAccessibleListener(TAccessibleListener* listener);
// Compares and tells the listeners (called by ProcessIdle).
void ProcessAccessibleChanges();
// Called as a control is destroyed.
void AccessibleControlRemoved(TControl* control);

// The accessible children of a control: its child controls in z-order.
std::vector<TControl*> AccessibleChildren(const TControl* control);
// The control's place on the screen, in the program's pixels.
TRect AccessibleScreenBounds(const TControl* control);
// The same in the desktop's pixels: scaled by the back-end's DesktopScale (WY_SCALE on the
// desktop), as a magnifier or a screen reader's review cursor wants it.
TRect AccessibleDesktopBounds(const TControl* control);
// Where item `index` of the control lies in the desktop's pixels; empty when it is not drawn.
TRect AccessibleItemDesktopBounds(const TControl* control, int index);
// The tree under `control` as lines "role "name" [states]" indented two spaces a level, with
// items below their control and a text's first line after it; hidden controls (not visible)
// are left out when `showingOnly`.
std::string AccessibleTreeText(const TControl* control, bool showingOnly);
