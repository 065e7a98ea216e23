// SetDialogFrame: the _MOTIF_WM_HINTS property through Xlib, looked up in the X library SDL's
// X11 driver has loaded already, so that the back-end links against SDL alone.
#include "X11Frame.h"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

// The Motif hints: flags, functions, decorations, input mode, status.
constexpr long MwmHintsFunctions = 1L << 0;
constexpr long MwmHintsDecorations = 1L << 1;
constexpr long MwmFuncMove = 1L << 2;
constexpr long MwmFuncClose = 1L << 5;
constexpr long MwmDecorBorder = 1L << 1;
constexpr long MwmDecorTitle = 1L << 3;
constexpr long MwmDecorMenu = 1L << 4;

}

void SetDialogFrame(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return;
    void* xlib = SDL_LoadObject("libX11.so.6");
    if (!xlib)
        return;
    auto internAtom = reinterpret_cast<decltype(&XInternAtom)>(SDL_LoadFunction(xlib, "XInternAtom"));
    auto changeProperty = reinterpret_cast<decltype(&XChangeProperty)>(SDL_LoadFunction(xlib, "XChangeProperty"));
    auto flush = reinterpret_cast<decltype(&XFlush)>(SDL_LoadFunction(xlib, "XFlush"));
    if (internAtom && changeProperty && flush) {
        Display* display = info.info.x11.display;
        Atom hints = internAtom(display, "_MOTIF_WM_HINTS", False);
        long value[5] = {MwmHintsFunctions | MwmHintsDecorations, MwmFuncMove | MwmFuncClose, MwmDecorBorder | MwmDecorTitle | MwmDecorMenu, 0, 0};
        changeProperty(display, info.info.x11.window, hints, hints, 32, PropModeReplace, reinterpret_cast<unsigned char*>(value), 5);
        flush(display);
    }
    SDL_UnloadObject(xlib);
}

#else

void SetDialogFrame(SDL_Window*)
{
}

#endif
