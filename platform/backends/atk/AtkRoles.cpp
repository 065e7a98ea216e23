// The role and state tables of the ATK adaptor.
#include "AtkRoles.h"

// Maps the model's accessible roles and states to ATK's enumerations, one switch for each. Both
// functions are pure lookups: they keep no state, can be called in any order and give the same
// answer for the same input. The switches have no default branch, so a compiler that checks enum
// switches can point out an enumerator added to the model but not here.
AtkRole AtkRoleOf(TAccessibleRole role)
{
    switch (role) {
    case arUnknown: return ATK_ROLE_UNKNOWN;
    case arFrame: return ATK_ROLE_FRAME;
    case arDialog: return ATK_ROLE_DIALOG;
    case arPushButton: return ATK_ROLE_PUSH_BUTTON;
    case arToggleButton: return ATK_ROLE_TOGGLE_BUTTON;
    case arCheckBox: return ATK_ROLE_CHECK_BOX;
    case arRadioButton: return ATK_ROLE_RADIO_BUTTON;
    case arText: return ATK_ROLE_TEXT;
    case arComboBox: return ATK_ROLE_COMBO_BOX;
    case arList: return ATK_ROLE_LIST;
    case arListItem: return ATK_ROLE_LIST_ITEM;
    case arPageTabList: return ATK_ROLE_PAGE_TAB_LIST;
    case arPageTab: return ATK_ROLE_PAGE_TAB;
    case arMenuBar: return ATK_ROLE_MENU_BAR;
    case arMenu: return ATK_ROLE_MENU;
    case arMenuItem: return ATK_ROLE_MENU_ITEM;
    case arCheckMenuItem: return ATK_ROLE_CHECK_MENU_ITEM;
    case arRadioMenuItem: return ATK_ROLE_RADIO_MENU_ITEM;
    case arLabel: return ATK_ROLE_LABEL;
    case arPanel: return ATK_ROLE_PANEL;
    case arFiller: return ATK_ROLE_FILLER;
    case arStatusBar: return ATK_ROLE_STATUSBAR;
    case arProgressBar: return ATK_ROLE_PROGRESS_BAR;
    case arSlider: return ATK_ROLE_SLIDER;
    case arSpinButton: return ATK_ROLE_SPIN_BUTTON;
    case arImage: return ATK_ROLE_IMAGE;
    case arToolTip: return ATK_ROLE_TOOL_TIP;
    case arSeparator: return ATK_ROLE_SEPARATOR;
    }
    // Reached only when the value matches no case. It gives the same answer as arUnknown, so a
    // caller can't tell the two apart.
    return ATK_ROLE_UNKNOWN;
}

// Translates one state at a time, so a caller holding a set of states has to call it once for each
// member.
AtkStateType AtkStateOf(TAccessibleState state)
{
    switch (state) {
    case asEnabled: return ATK_STATE_ENABLED;
    case asSensitive: return ATK_STATE_SENSITIVE;
    case asFocusable: return ATK_STATE_FOCUSABLE;
    case asFocused: return ATK_STATE_FOCUSED;
    case asVisible: return ATK_STATE_VISIBLE;
    case asShowing: return ATK_STATE_SHOWING;
    case asPressed: return ATK_STATE_PRESSED;
    case asCheckable: return ATK_STATE_CHECKABLE;
    case asChecked: return ATK_STATE_CHECKED;
    case asIndeterminate: return ATK_STATE_INDETERMINATE;
    case asSelectable: return ATK_STATE_SELECTABLE;
    case asSelected: return ATK_STATE_SELECTED;
    case asEditable: return ATK_STATE_EDITABLE;
    case asReadOnly: return ATK_STATE_READ_ONLY;
    case asSingleLine: return ATK_STATE_SINGLE_LINE;
    case asMultiLine: return ATK_STATE_MULTI_LINE;
    case asModal: return ATK_STATE_MODAL;
    case asActive: return ATK_STATE_ACTIVE;
    case asDefault: return ATK_STATE_DEFAULT;
    case asHorizontal: return ATK_STATE_HORIZONTAL;
    case asVertical: return ATK_STATE_VERTICAL;
    case asExpandable: return ATK_STATE_EXPANDABLE;
    case asExpanded: return ATK_STATE_EXPANDED;
    }
    // A value with no case ends here. Callers can compare with ATK_STATE_INVALID to leave such a
    // state out, since no case above returns it.
    return ATK_STATE_INVALID;
}
