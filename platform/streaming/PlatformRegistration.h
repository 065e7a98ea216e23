// The published interface of the platform's classes: components, the control bases, fonts,
// bitmaps, pictures and string lists. Other units register their classes after these.
#pragma once

#include "platform/controls/PublishedTypes.h"

// Registers once; later calls do nothing.
void RegisterPlatformClasses();
