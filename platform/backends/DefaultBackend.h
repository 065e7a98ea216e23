// The choice of back-end for a program: the SDL2 desktop where a display opens, else the
// headless one. WY_BACKEND=headless or WY_BACKEND=sdl2 forces one.
#pragma once

#include "platform/controls/Backend.h"

#include <memory>

// Raises Exception for an unknown WY_BACKEND value, and when sdl2 is forced but no display
// opens (or the program was built without SDL2).
std::unique_ptr<TBackend> CreateDefaultBackend();
