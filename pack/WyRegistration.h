// The published interface of the pack's controls, for form descriptions.
#pragma once

#include "platform/core/TypInfo.h"

const TTypeInfo& WyColorStyleType();

// Registers once, after RegisterPlatformClasses(); later calls do nothing.
void RegisterPackClasses();
