// The published interface of the stock controls, for form descriptions.
#pragma once

#include "platform/core/TypInfo.h"

// Registers once, after RegisterPlatformClasses(); later calls do nothing.
void RegisterStdControls();
