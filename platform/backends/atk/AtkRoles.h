// The model's roles and states as ATK names them.
#pragma once

#include "platform/controls/Accessible.h"

#include <atk/atk.h>

AtkRole AtkRoleOf(TAccessibleRole role);
// ATK_STATE_INVALID for a state ATK has no name for.
AtkStateType AtkStateOf(TAccessibleState state);
