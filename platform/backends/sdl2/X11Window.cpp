// Sections: the X library; errors; the dialog's frame; a button release. The X library is the
// one SDL's X11 driver uses; its functions are looked up rather than linked, so the back-end
// links against SDL alone.
#include "X11Window.h"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

// ---------------------------------------------------------------------------------------------
// The X library: loaded once and kept, as the error handler lives as long as the process.

void* XlibFunction(const char* name)
{
    static void* library = SDL_LoadObject("libX11.so.6");
    return library ? SDL_LoadFunction(library, name) : nullptr;
}

// The function of that name, typed as the header declares it.
#define XLIB(function) reinterpret_cast<decltype(&function)>(XlibFunction(#function))

// The X display and window of an SDL window; false with another video driver.
bool X11Of(SDL_Window* window, Display*& display, Window& xwindow)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return false;
    display = info.info.x11.display;
    xwindow = info.info.x11.window;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Errors

constexpr unsigned char SendEventRequest = 25; // X_SendEvent

XErrorHandler gPreviousHandler = nullptr;

int FilteredError(Display* display, XErrorEvent* error)
{
    if (error->error_code == BadWindow && error->request_code == SendEventRequest)
        return 0;
    return gPreviousHandler ? gPreviousHandler(display, error) : 0;
}

// The Motif hints: flags, functions, decorations, input mode, status.
constexpr long MwmHintsFunctions = 1L << 0;
constexpr long MwmHintsDecorations = 1L << 1;
constexpr long MwmFuncResize = 1L << 1;
constexpr long MwmFuncMove = 1L << 2;
constexpr long MwmFuncMinimize = 1L << 3;
constexpr long MwmFuncMaximize = 1L << 4;
constexpr long MwmFuncClose = 1L << 5;
constexpr long MwmDecorBorder = 1L << 1;
constexpr long MwmDecorResizeH = 1L << 2;
constexpr long MwmDecorTitle = 1L << 3;
constexpr long MwmDecorMenu = 1L << 4;
constexpr long MwmDecorMinimize = 1L << 5;
constexpr long MwmDecorMaximize = 1L << 6;

}

void FilterX11Errors()
{
    static bool installed = false;
    auto setHandler = XLIB(XSetErrorHandler);
    if (installed || !setHandler)
        return;
    installed = true;
    gPreviousHandler = setHandler(FilteredError);
}

// ---------------------------------------------------------------------------------------------
// The dialog's frame

void SetDialogFrame(SDL_Window* window)
{
    Display* display = nullptr;
    Window xwindow = 0;
    auto internAtom = XLIB(XInternAtom);
    auto changeProperty = XLIB(XChangeProperty);
    auto flush = XLIB(XFlush);
    if (!X11Of(window, display, xwindow) || !internAtom || !changeProperty || !flush)
        return;
    Atom hints = internAtom(display, "_MOTIF_WM_HINTS", False);
    long value[5] = {MwmHintsFunctions | MwmHintsDecorations, MwmFuncMove | MwmFuncClose, MwmDecorBorder | MwmDecorTitle | MwmDecorMenu, 0, 0};
    changeProperty(display, xwindow, hints, hints, 32, PropModeReplace, reinterpret_cast<unsigned char*>(value), 5);
    flush(display);
}

void SetFrameFunctions(SDL_Window* window, bool close, bool minimize, bool maximize, bool resize)
{
    Display* display = nullptr;
    Window xwindow = 0;
    auto internAtom = XLIB(XInternAtom);
    auto changeProperty = XLIB(XChangeProperty);
    auto flush = XLIB(XFlush);
    if (!X11Of(window, display, xwindow) || !internAtom || !changeProperty || !flush)
        return;
    long functions = MwmFuncMove | (close ? MwmFuncClose : 0) | (minimize ? MwmFuncMinimize : 0) | (maximize ? MwmFuncMaximize : 0)
        | (resize ? MwmFuncResize : 0);
    long decorations = MwmDecorBorder | MwmDecorTitle | MwmDecorMenu | (minimize ? MwmDecorMinimize : 0) | (maximize ? MwmDecorMaximize : 0)
        | (resize ? MwmDecorResizeH : 0);
    Atom hints = internAtom(display, "_MOTIF_WM_HINTS", False);
    long value[5] = {MwmHintsFunctions | MwmHintsDecorations, functions, decorations, 0, 0};
    changeProperty(display, xwindow, hints, hints, 32, PropModeReplace, reinterpret_cast<unsigned char*>(value), 5);
    flush(display);
}

// ---------------------------------------------------------------------------------------------
// A button release
//
// SDL reads it from the X queue like any other; SDL's left, middle and right buttons are the X
// buttons 1, 2 and 3.

void SendButtonRelease(SDL_Window* window, int button)
{
    Display* display = nullptr;
    Window xwindow = 0;
    auto sendEvent = XLIB(XSendEvent);
    auto flush = XLIB(XFlush);
    if (button < SDL_BUTTON_LEFT || button > SDL_BUTTON_RIGHT || !X11Of(window, display, xwindow) || !sendEvent || !flush)
        return;
    XEvent e{};
    e.xbutton.type = ButtonRelease;
    e.xbutton.display = display;
    e.xbutton.window = xwindow;
    e.xbutton.time = CurrentTime;
    SDL_GetMouseState(&e.xbutton.x, &e.xbutton.y);
    e.xbutton.button = unsigned(button);
    e.xbutton.state = Button1Mask << (button - 1);
    e.xbutton.same_screen = True;
    sendEvent(display, xwindow, False, ButtonReleaseMask, &e);
    flush(display);
}

#else

void FilterX11Errors()
{
}

void SetDialogFrame(SDL_Window*)
{
}

void SetFrameFunctions(SDL_Window*, bool, bool, bool, bool)
{
}

void SendButtonRelease(SDL_Window*, int)
{
}

#endif
