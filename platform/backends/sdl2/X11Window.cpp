// Sections: the X library; the dialog's frame; a button release. The X library is the one
// SDL's X11 driver has loaded already; its functions are looked up rather than linked, so the
// back-end links against SDL alone.
#include "X11Window.h"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

// ---------------------------------------------------------------------------------------------
// The X library

struct TXlib {
    void* Library = nullptr;
    decltype(&XInternAtom) InternAtom = nullptr;
    decltype(&XChangeProperty) ChangeProperty = nullptr;
    decltype(&XSendEvent) SendEvent = nullptr;
    decltype(&XFlush) Flush = nullptr;
    Display* Dpy = nullptr;
    Window Win = 0;

    explicit TXlib(SDL_Window* window)
    {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
            return;
        Library = SDL_LoadObject("libX11.so.6");
        if (!Library)
            return;
        InternAtom = reinterpret_cast<decltype(InternAtom)>(SDL_LoadFunction(Library, "XInternAtom"));
        ChangeProperty = reinterpret_cast<decltype(ChangeProperty)>(SDL_LoadFunction(Library, "XChangeProperty"));
        SendEvent = reinterpret_cast<decltype(SendEvent)>(SDL_LoadFunction(Library, "XSendEvent"));
        Flush = reinterpret_cast<decltype(Flush)>(SDL_LoadFunction(Library, "XFlush"));
        Dpy = info.info.x11.display;
        Win = info.info.x11.window;
    }
    ~TXlib()
    {
        if (Library)
            SDL_UnloadObject(Library);
    }
    TXlib(const TXlib&) = delete;
    TXlib& operator=(const TXlib&) = delete;

    bool Ready() const { return InternAtom && ChangeProperty && SendEvent && Flush; }
};

// The Motif hints: flags, functions, decorations, input mode, status.
constexpr long MwmHintsFunctions = 1L << 0;
constexpr long MwmHintsDecorations = 1L << 1;
constexpr long MwmFuncMove = 1L << 2;
constexpr long MwmFuncClose = 1L << 5;
constexpr long MwmDecorBorder = 1L << 1;
constexpr long MwmDecorTitle = 1L << 3;
constexpr long MwmDecorMenu = 1L << 4;

}

// ---------------------------------------------------------------------------------------------
// The dialog's frame

void SetDialogFrame(SDL_Window* window)
{
    TXlib x(window);
    if (!x.Ready())
        return;
    Atom hints = x.InternAtom(x.Dpy, "_MOTIF_WM_HINTS", False);
    long value[5] = {MwmHintsFunctions | MwmHintsDecorations, MwmFuncMove | MwmFuncClose, MwmDecorBorder | MwmDecorTitle | MwmDecorMenu, 0, 0};
    x.ChangeProperty(x.Dpy, x.Win, hints, hints, 32, PropModeReplace, reinterpret_cast<unsigned char*>(value), 5);
    x.Flush(x.Dpy);
}

// ---------------------------------------------------------------------------------------------
// A button release
//
// SDL reads it from the X queue like any other; SDL's left, middle and right buttons are the X
// buttons 1, 2 and 3.

void SendButtonRelease(SDL_Window* window, int button)
{
    if (button < SDL_BUTTON_LEFT || button > SDL_BUTTON_RIGHT)
        return;
    TXlib x(window);
    if (!x.Ready())
        return;
    XEvent e{};
    e.xbutton.type = ButtonRelease;
    e.xbutton.display = x.Dpy;
    e.xbutton.window = x.Win;
    e.xbutton.time = CurrentTime;
    SDL_GetMouseState(&e.xbutton.x, &e.xbutton.y);
    e.xbutton.button = unsigned(button);
    e.xbutton.state = Button1Mask << (button - 1);
    e.xbutton.same_screen = True;
    x.SendEvent(x.Dpy, x.Win, False, ButtonReleaseMask, &e);
    x.Flush(x.Dpy);
}

#else

void SetDialogFrame(SDL_Window*)
{
}

void SendButtonRelease(SDL_Window*, int)
{
}

#endif
