// Sections: opening and closing SDL; the screen; the event loop; mouse; keyboard and text;
// window events; virtual keys; the clipboard.
#include "Sdl2Backend.h"

#include "Sdl2Window.h"
#include "WaylandSurface.h"
#include "WindowScale.h"
#include "X11Window.h"
#include "platform/core/CodePage.h"
#include "platform/core/SysUtils.h"
#include "platform/controls/Messages.h"
#include "platform/controls/TimerQueue.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <utility>

namespace {

bool gOpen = false;

// Start-up chatter of SDL and the libraries it probes (a Wayland socket that is not there,
// an input method that does not answer) goes to a scratch file that is then dropped: the
// desktop either opens, and it changed nothing, or Open says itself why it did not.
class TQuietStderr {
public:
    TQuietStderr()
    {
        std::fflush(stderr);
        FScratch = std::tmpfile();
        FSaved = FScratch ? dup(STDERR_FILENO) : -1;
        if (FSaved >= 0)
            dup2(fileno(FScratch), STDERR_FILENO);
    }
    ~TQuietStderr()
    {
        std::fflush(stderr);
        if (FSaved >= 0) {
            dup2(FSaved, STDERR_FILENO);
            close(FSaved);
        }
        if (FScratch)
            std::fclose(FScratch);
    }
    TQuietStderr(const TQuietStderr&) = delete;
    TQuietStderr& operator=(const TQuietStderr&) = delete;

private:
    std::FILE* FScratch = nullptr;
    int FSaved = -1;
};

std::string Env(const char* name)
{
    const char* v = std::getenv(name);
    return v ? v : "";
}

// SDL's stand-ins for a screen: they open without error and show nothing.
bool ShowsWindows(const std::string& driver)
{
    return driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

// Why no display opened, for the person who started the program. `opened` is the video
// driver SDL settled on (a stand-in), or empty when SDL_Init failed with `sdlError`.
std::string NoDisplayReason(const std::string& opened, const std::string& sdlError)
{
    const std::string forced = Env("SDL_VIDEODRIVER");
    if (!forced.empty()) {
        if (!opened.empty())
            return "SDL_VIDEODRIVER='" + forced + "' shows no windows";
        return "SDL_VIDEODRIVER='" + forced + "': " + sdlError;
    }
    const std::string x11 = Env("DISPLAY"), wayland = Env("WAYLAND_DISPLAY");
    if (x11.empty() && wayland.empty())
        return "neither DISPLAY nor WAYLAND_DISPLAY is set";
    std::string named;
    if (!x11.empty())
        named = "DISPLAY='" + x11 + "'";
    if (!wayland.empty())
        named += (named.empty() ? "" : " or ") + std::string("WAYLAND_DISPLAY='") + wayland + "'";
    return "the display " + named + " does not open";
}

}

// ---------------------------------------------------------------------------------------------
// Opening and closing SDL

std::unique_ptr<TSdl2Backend> TSdl2Backend::Open(std::string& error)
{
    if (gOpen) {
        error = "the SDL2 back-end is open already";
        return nullptr;
    }
    std::optional<int> scale = ScaleFromSetting(std::getenv("WY_SCALE"));
    // Ctrl+C and kill end the program as usual; the screensaver stays allowed; a click on an
    // inactive window reaches its controls.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Frames are drawn in software and go to the screen through the window surface; left to
    // itself SDL would probe OpenGL first to choose that path, and on a machine without a GPU
    // the probe alone leaves a software renderer's threads and some 90 MB behind.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // SDL opens X11 when it may, else Wayland: the X error filter only where X11 can be it.
    const std::string forced = Env("SDL_VIDEODRIVER");
    if (!Env("DISPLAY").empty() && (forced.empty() || forced == "x11"))
        FilterX11Errors();
    TQuietStderr quiet;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        error = NoDisplayReason("", SDL_GetError());
        SDL_Quit();
        return nullptr;
    }
    // Where no real driver opens, SDL falls back to one that draws into memory: a program
    // would wait there for input from nobody.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || !ShowsWindows(driver)) {
        error = NoDisplayReason(driver ? driver : "?", "");
        SDL_Quit();
        return nullptr;
    }
    std::unique_ptr<TSdl2Backend> backend(new TSdl2Backend());
    backend->FWakeEvent = SDL_RegisterEvents(1);
    backend->FWayland = std::string(driver) == "wayland";
    if (backend->FWayland) {
        // The compositor scales a surface by a whole number per output; the buffers come at
        // that scale when the program's factor is a multiple of it, else at 1.
        int output = std::clamp(TWaylandSurface::OutputScale(), 1, MaxWindowScale);
        backend->FScale = scale ? *scale : output;
        backend->FBufferScale = backend->FScale % output == 0 ? output : 1;
    } else if (scale) {
        backend->FScale = *scale;
    } else {
        float dpi = 0;
        SDL_DisplayMode mode;
        if (SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 && SDL_GetDesktopDisplayMode(0, &mode) == 0)
            backend->FScale = ScaleForScreen(dpi, mode.w, mode.h);
    }
    SDL_StartTextInput();
    gOpen = true;
    return backend;
}

TSdl2Backend::TSdl2Backend() = default;

TSdl2Backend::~TSdl2Backend()
{
    FLoopSource.reset();
    // The buffers of Wayland windows go with their connection.
    for (TSdl2Window* w : FWindows) {
        w->FWayland.reset();
        w->FBackend = nullptr;
    }
    FWindows.clear();
    for (SDL_Cursor* c : FCursors)
        if (c)
            SDL_FreeCursor(c);
    SDL_Quit();
    gOpen = false;
}

std::unique_ptr<TBackendWindow> TSdl2Backend::CreateWindow(const TWindowParams& params, TWindowEvents* events)
{
    return std::make_unique<TSdl2Window>(this, params, events);
}

void TSdl2Backend::WindowGone(TSdl2Window* w)
{
    FWindows.erase(std::remove(FWindows.begin(), FWindows.end(), w), FWindows.end());
    if (FPressWindow == w)
        FPressWindow = nullptr;
    // Its insets' surfaces went with its own.
    for (TSdl2Window* inset : FWindows)
        if (inset->FSurfaceOwner == w) {
            inset->FWayland.reset();
            inset->FSurfaceOwner = nullptr;
            inset->FOwner = nullptr;
        }
    w->FInsets.clear();
    if (FPointerWindow == w)
        FPointerWindow = nullptr;
    if (FCaptureWindow == w) {
        FCaptureWindow = nullptr;
        UpdateSystemCapture();
    }
}

bool TSdl2Backend::Alive(const TSdl2Window* w) const
{
    return std::find(FWindows.begin(), FWindows.end(), w) != FWindows.end();
}

TSdl2Window* TSdl2Backend::WindowOf(std::uint32_t id) const
{
    for (TSdl2Window* w : FWindows)
        if (w->Id() == id && !w->FInset)
            return w;
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// The screen, in the program's pixels

TSize TSdl2Backend::ScreenSize() const
{
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0)
        return {1024, 768};
    return {mode.w / Units(), mode.h / Units()};
}

int TSdl2Backend::ScreenBitsPerPixel() const
{
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0)
        return 32;
    return int(SDL_BITSPERPIXEL(mode.format));
}

TPoint TSdl2Backend::CursorPos() const
{
    int x = 0, y = 0;
    if (FWayland) {
        // Wayland tells a client the pointer only over its own windows, in their units.
        SDL_Window* focus = SDL_GetMouseFocus();
        TSdl2Window* w = focus ? WindowOf(SDL_GetWindowID(focus)) : nullptr;
        SDL_GetMouseState(&x, &y);
        TRect origin = w ? w->ClientBounds() : TRect{};
        return {origin.Left + ToProgramPixels(x, Units()), origin.Top + ToProgramPixels(y, Units())};
    }
    SDL_GetGlobalMouseState(&x, &y);
    return {ToProgramPixels(x, Units()), ToProgramPixels(y, Units())};
}

// The system's cursors by shape; where SDL has none of a shape, the nearest one it has.
int TSdl2Backend::SystemCursor(TCursor cursor)
{
    switch (cursor) {
    case crNone:
        return -1;
    case crCross:
        return SDL_SYSTEM_CURSOR_CROSSHAIR;
    case crIBeam:
        return SDL_SYSTEM_CURSOR_IBEAM;
    case crSizeNESW:
        return SDL_SYSTEM_CURSOR_SIZENESW;
    case crSizeNS:
    case crVSplit:
        return SDL_SYSTEM_CURSOR_SIZENS;
    case crSizeNWSE:
        return SDL_SYSTEM_CURSOR_SIZENWSE;
    case crSizeWE:
    case crHSplit:
        return SDL_SYSTEM_CURSOR_SIZEWE;
    case crSizeAll:
    case crDrag:
    case crMultiDrag:
        return SDL_SYSTEM_CURSOR_SIZEALL;
    case crHourGlass:
    case crSQLWait:
        return SDL_SYSTEM_CURSOR_WAIT;
    case crAppStart:
        return SDL_SYSTEM_CURSOR_WAITARROW;
    case crNo:
    case crNoDrop:
        return SDL_SYSTEM_CURSOR_NO;
    case crHandPoint:
        return SDL_SYSTEM_CURSOR_HAND;
    default: // crDefault, crArrow, crUpArrow, crHelp and shapes of the program's own
        return SDL_SYSTEM_CURSOR_ARROW;
    }
}

void TSdl2Backend::SetCursor(TCursor cursor)
{
    int id = SystemCursor(cursor);
    if (id < 0) {
        SDL_ShowCursor(SDL_DISABLE);
        return;
    }
    if (FCursors.size() <= std::size_t(id))
        FCursors.resize(std::size_t(id) + 1, nullptr);
    SDL_Cursor*& c = FCursors[std::size_t(id)];
    if (!c)
        c = SDL_CreateSystemCursor(SDL_SystemCursor(id));
    // Without the cursor (a display that has none) the pointer keeps its shape.
    if (c)
        SDL_SetCursor(c);
    SDL_ShowCursor(SDL_ENABLE);
}

// ---------------------------------------------------------------------------------------------
// The event loop

bool TSdl2Backend::ProcessEvents(bool wait, int timeoutMs)
{
    SDL_Event e;
    bool any = false;
    if (wait) {
        // The loop sleeps until an event comes, the next timer is due or the other source has
        // something, never spinning.
        int limit = TimerWait(TickCount(), timeoutMs);
        if (FLoopSource)
            limit = FLoopSource->BeforeWait(limit);
        bool got = SDL_WaitEventTimeout(&e, limit) != 0;
        if (FLoopSource)
            any = FLoopSource->AfterWait();
        if (!got && !any)
            return false;
        if (got)
            Handle(e);
        any = true;
    } else if (FLoopSource) {
        any = FLoopSource->Dispatch();
    }
    while (SDL_PollEvent(&e)) {
        Handle(e);
        any = true;
    }
    if (any && FWayland)
        for (TSdl2Window* w : FWindows)
            if (w->FWayland && w->FVisible)
                w->FWayland->Refresh();
    return any;
}

void TSdl2Backend::Wake()
{
    SDL_Event e{};
    e.type = FWakeEvent;
    SDL_PushEvent(&e);
}

void TSdl2Backend::Handle(const SDL_Event& e)
{
    bool madeUpPress = e.type == SDL_KEYDOWN && FFocusGainWindow != 0 && e.key.windowID == FFocusGainWindow && !e.key.repeat &&
        IsModifier(e.key.keysym.sym);
    if (madeUpPress)
        return;
    FFocusGainWindow = 0;
    switch (e.type) {
    case SDL_WINDOWEVENT:
        HandleWindowEvent(e);
        break;
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        HandleMouse(e);
        break;
    case SDL_MOUSEWHEEL:
        HandleWheel(e);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        HandleKey(e);
        break;
    case SDL_TEXTINPUT:
        HandleText(e);
        break;
    case SDL_DROPFILE:
    case SDL_DROPCOMPLETE:
        HandleDrop(e);
        break;
    default:
        // SDL_QUIT follows the close of the last window, which came as a close request.
        break;
    }
}

// ---------------------------------------------------------------------------------------------
// Mouse
//
// While a window holds the capture (a pressed control, an open menu) every mouse event goes
// to it, in its own client coordinates, wherever on the desktop it happened.

TShiftState TSdl2Backend::Shift(std::uint16_t mod) const
{
    TShiftState s;
    if (mod & KMOD_SHIFT)
        s.Include(ssShift);
    if (mod & KMOD_CTRL)
        s.Include(ssCtrl);
    if (mod & KMOD_LALT)
        s.Include(ssAlt);
    if (FButtons & SDL_BUTTON_LMASK)
        s.Include(ssLeft);
    if (FButtons & SDL_BUTTON_RMASK)
        s.Include(ssRight);
    if (FButtons & SDL_BUTTON_MMASK)
        s.Include(ssMiddle);
    return s;
}

// SDL counts notches up positive unless the desktop flips them (natural scrolling); a fine
// wheel or a touchpad sends parts of a notch.
void TSdl2Backend::HandleWheel(const SDL_Event& e)
{
    TSdl2Window* w = WindowOf(e.wheel.windowID);
    if (!w)
        return;
#if SDL_VERSION_ATLEAST(2, 26, 0)
    TPoint p{ToProgramPixels(e.wheel.mouseX, Units()), ToProgramPixels(e.wheel.mouseY, Units())};
#else
    int mx = 0, my = 0;
    SDL_GetMouseState(&mx, &my);
    TPoint p{ToProgramPixels(mx, Units()), ToProgramPixels(my, Units())};
#endif
#if SDL_VERSION_ATLEAST(2, 0, 18)
    int delta = int(std::lround(double(e.wheel.preciseY) * WHEEL_DELTA));
    int across = int(std::lround(double(e.wheel.preciseX) * WHEEL_DELTA));
#else
    int delta = e.wheel.y * WHEEL_DELTA;
    int across = e.wheel.x * WHEEL_DELTA;
#endif
    if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
        delta = -delta;
        across = -across;
    }
    // SDL counts sideways motion positive to the right, as the horizontal wheel message does.
    // The window is found again for the second: the first may have closed it.
    const TPoint at = p;
    for (bool sideways : {false, true}) {
        const int turn = sideways ? across : delta;
        if (turn == 0)
            continue;
        p = at;
        w = WindowOf(e.wheel.windowID);
        w = w ? ThroughHint(w, p) : nullptr;
        if (!w)
            return;
        w = IntoInset(w, p);
        TSdl2Window* target = MouseTarget(w, p);
        const TShiftState shift = Shift(std::uint16_t(SDL_GetModState()));
        if (sideways)
            target->FEvents->MouseHWheel(turn, p, shift);
        else
            target->FEvents->MouseWheel(turn, p, shift);
    }
}

TSdl2Window* TSdl2Backend::MouseTarget(TSdl2Window* w, TPoint& p) const
{
    if (!FCaptureWindow || FCaptureWindow == w)
        return w;
    TRect from = w->ClientBounds();
    TRect to = FCaptureWindow->ClientBounds();
    p = {p.X + from.Left - to.Left, p.Y + from.Top - to.Top};
    return FCaptureWindow;
}

void TSdl2Backend::SetCaptureWindow(TSdl2Window* w, bool capture)
{
    if (capture)
        FCaptureWindow = w;
    else if (FCaptureWindow == w)
        FCaptureWindow = nullptr;
    UpdateSystemCapture();
}

void TSdl2Backend::UpdateSystemCapture()
{
    bool want = FCaptureWindow != nullptr || FButtons != 0;
    if (want == FSystemCapture)
        return;
    FSystemCapture = want;
    SDL_CaptureMouse(want ? SDL_TRUE : SDL_FALSE);
}

// A hint lets the pointer through: what happens over it goes to the window below.
TSdl2Window* TSdl2Backend::ThroughHint(TSdl2Window* w, TPoint& p) const
{
    if (!w->FHint)
        return w;
    TRect from = w->ClientBounds();
    TPoint screen{from.Left + p.X, from.Top + p.Y};
    for (auto it = FWindows.rbegin(); it != FWindows.rend(); ++it) {
        TSdl2Window* below = *it;
        if (below->FHint || !below->FVisible || !below->ClientBounds().Contains(screen))
            continue;
        TRect to = below->ClientBounds();
        p = {screen.X - to.Left, screen.Y - to.Top};
        return below;
    }
    return nullptr;
}

bool TSdl2Backend::PointerOverHint() const
{
    TPoint screen = CursorPos();
    for (TSdl2Window* w : FWindows)
        if (w->FHint && !w->FInset && w->FVisible && w->ClientBounds().Contains(screen))
            return true;
    return false;
}

TSdl2Window* TSdl2Backend::IntoInset(TSdl2Window* w, TPoint& p) const
{
    for (auto it = w->FInsets.rbegin(); it != w->FInsets.rend(); ++it) {
        TSdl2Window* inset = *it;
        TRect place = inset->PlaceInOwner();
        if (inset->FHint || !place.Contains(p))
            continue;
        p = {p.X - place.Left, p.Y - place.Top};
        return inset;
    }
    return w;
}

TSdl2Window* TSdl2Backend::InsetOwner() const
{
    TSdl2Window* last = nullptr;
    for (SDL_Window* focus : {SDL_GetKeyboardFocus(), SDL_GetMouseFocus()})
        if (TSdl2Window* w = focus ? WindowOf(SDL_GetWindowID(focus)) : nullptr; w && w->FVisible && w->FWayland)
            return w;
    for (TSdl2Window* w : FWindows)
        if (w->FVisible && w->FWayland)
            last = w;
    return last;
}

void TSdl2Backend::PointerNowIn(TSdl2Window* w)
{
    TSdl2Window* before = FPointerWindow;
    FPointerWindow = w && (w->FInset || !w->FInsets.empty()) ? w : nullptr;
    if (!before || before == w || !Alive(before) || !before->FPointerInside || !(before->FInset || w->FInset))
        return;
    before->FPointerInside = false;
    before->FEvents->MouseLeftWindow();
}

void TSdl2Backend::HandleMouse(const SDL_Event& e)
{
    if (e.type == SDL_MOUSEMOTION) {
        TSdl2Window* w = WindowOf(e.motion.windowID);
        TPoint p{ToProgramPixels(e.motion.x, Units()), ToProgramPixels(e.motion.y, Units())};
        if (w)
            w = ThroughHint(w, p);
        if (!w)
            return;
        w = IntoInset(w, p);
        TSdl2Window* target = MouseTarget(w, p);
        if (!FCaptureWindow) {
            PointerNowIn(target);
            if (!Alive(target))
                return;
        }
        // Under the capture SDL keeps reporting moves outside and may hold back its leave
        // event until the release: the move that goes off the client area is the leave.
        TRect c = target->ClientBounds();
        bool inside = Bounds(0, 0, c.Width(), c.Height()).Contains(p);
        if (!inside && target->FPointerInside) {
            target->FPointerInside = false;
            target->FEvents->MouseLeftWindow();
            if (!Alive(target))
                return;
        }
        if (inside)
            target->FPointerInside = true;
        target->FEvents->MouseMove(p, Shift(std::uint16_t(SDL_GetModState())));
        return;
    }
    TMouseButton button;
    switch (e.button.button) {
    case SDL_BUTTON_LEFT:
        button = mbLeft;
        break;
    case SDL_BUTTON_RIGHT:
        button = mbRight;
        break;
    case SDL_BUTTON_MIDDLE:
        button = mbMiddle;
        break;
    default:
        return;
    }
    bool down = e.type == SDL_MOUSEBUTTONDOWN;
    TSdl2Window* w = WindowOf(e.button.windowID);
    TPoint p{ToProgramPixels(e.button.x, Units()), ToProgramPixels(e.button.y, Units())};
    // Once the pointer has left the window with nothing grabbing it but the X server's own grab
    // of the press, SDL names no window for the release; the X server still sent it to the
    // pressed window, in its coordinates: it ends that press.
    if (!w && !down && (FButtons & SDL_BUTTON(e.button.button)) && FPressWindow)
        w = FPressWindow;
    else if (w && (w = ThroughHint(w, p)))
        w = IntoInset(w, p);
    if (!w)
        return;
    // A release whose press ended when the window lost the focus (or was never seen here).
    if (!down && !(FButtons & SDL_BUTTON(e.button.button)))
        return;
    if (down)
        FButtons |= SDL_BUTTON(e.button.button);
    else
        FButtons &= ~SDL_BUTTON(e.button.button);
    UpdateSystemCapture();
    // SDL counts clicks by the system's double-click time; every second one is a double click.
    bool doubleClick = down && e.button.clicks >= 2 && e.button.clicks % 2 == 0;
    TSdl2Window* target = MouseTarget(w, p);
    if (down)
        FPressWindow = target;
    else if (FButtons == 0)
        FPressWindow = nullptr;
    target->FEvents->MouseButton(button, down, doubleClick, p, Shift(std::uint16_t(SDL_GetModState())));
    // A release outside the window, with nothing holding the mouse any more, leaves it.
    if (!down && Alive(target) && !FCaptureWindow && FButtons == 0) {
        TRect c = target->ClientBounds();
        if (!Bounds(0, 0, c.Width(), c.Height()).Contains(p)) {
            target->FPointerInside = false;
            target->FEvents->MouseLeftWindow();
        }
    }
}

// SDL lets go of the pointer when a window loses the focus: a button held then may come up over
// another window, and SDL, still counting it held, would drop the next press. On the focus
// loss the press ends for the controls (they get cancel mode) and SDL is told that the button
// came up; when the focus or the pointer comes back, buttons no longer really held are let go
// the same way. The pointer's state is read from the X server as it is now, ahead of the
// events still to be handled: a button whose release is among them is let go by that release,
// which ends the press for the controls too.
void TSdl2Backend::ReleaseButtons(TSdl2Window* w, bool all)
{
    Uint32 held = all ? 0 : SDL_GetGlobalMouseState(nullptr, nullptr) | QueuedReleases();
    Uint32 stale = SDL_GetMouseState(nullptr, nullptr) & ~held;
    for (int b : {SDL_BUTTON_LEFT, SDL_BUTTON_MIDDLE, SDL_BUTTON_RIGHT})
        if ((stale & SDL_BUTTON(b)) && !FWayland)
            SendButtonRelease(w->FWindow, b);
    FButtons &= held;
    if (FButtons == 0)
        FPressWindow = nullptr;
    UpdateSystemCapture();
}

// The buttons whose release is among the events not handled yet. The query of the pointer's
// state came back after every event the X server sent before it, so pumping now brings in the
// releases it already counts.
std::uint32_t TSdl2Backend::QueuedReleases()
{
    SDL_PumpEvents();
    std::uint32_t buttons = 0;
    SDL_Event queued[64];
    int n = SDL_PeepEvents(queued, 64, SDL_PEEKEVENT, SDL_MOUSEBUTTONUP, SDL_MOUSEBUTTONUP);
    for (int i = 0; i < n; ++i)
        buttons |= SDL_BUTTON(queued[i].button.button);
    return buttons;
}

// ---------------------------------------------------------------------------------------------
// Keyboard and text
//
// Left Alt is Alt: held with a printable key it makes an Alt+character (and the text SDL
// types for it is dropped). Right Alt stays AltGr, which types characters on many layouts.
//
// As a window gets the focus, SDL makes up a press of each modifier held at that moment, right
// after the focus event. No key went down there: a menu opened by Alt and a letter, which takes
// the focus while Alt is still held, would take the made-up Alt for the user's and close. Those
// presses are dropped; the modifier state they bring stays.

TSdl2Window* TSdl2Backend::KeyTarget(std::uint32_t id) const
{
    if (FCaptureWindow)
        return FCaptureWindow;
    return WindowOf(id);
}

bool TSdl2Backend::IsModifier(std::int32_t sdlKey)
{
    switch (sdlKey) {
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
    case SDLK_LCTRL:
    case SDLK_RCTRL:
    case SDLK_LALT:
    case SDLK_RALT:
    case SDLK_LGUI:
    case SDLK_RGUI:
        return true;
    default:
        return false;
    }
}

void TSdl2Backend::HandleKey(const SDL_Event& e)
{
    TSdl2Window* w = KeyTarget(e.key.windowID);
    if (!w)
        return;
    bool down = e.type == SDL_KEYDOWN;
    std::uint16_t mod = e.key.keysym.mod;
    bool alt = (mod & KMOD_LALT) != 0;
    int vk = VirtualKey(e.key.keysym.sym);
    std::intptr_t keyData = 1 | (std::intptr_t(e.key.keysym.scancode & 0xFF) << 16);
    if (alt)
        keyData |= KF_ALTDOWN_BIT;
    if (e.key.repeat || !down)
        keyData |= KF_REPEAT_BIT;
    if (!down)
        keyData |= KF_UP_BIT;
    if (down && !IsModifier(e.key.keysym.sym))
        FAltKeyGaveChar = false;
    if (vk)
        w->FEvents->Key(down, vk, keyData, Shift(mod));
    SDL_Keycode sym = e.key.keysym.sym;
    // A printable key's symbol is the character of the layout (U+0439 on a Russian one): Alt
    // with it is an accelerator when the code page has that character.
    if (down && alt && !(mod & KMOD_CTRL) && sym >= 32 && sym != 127 && !(sym & SDLK_SCANCODE_MASK) && Alive(w)) {
        if (const auto text = EncodeChar(char32_t(sym))) {
            FAltKeyGaveChar = true;
            w->FEvents->Char(*text, true);
        }
    }
}

// Text typed with Alt held is an accelerator. Its key's own event gave it already, unless SDL
// knows no key for it (a key the keyboard map gained for one character, as input tools do).
void TSdl2Backend::HandleText(const SDL_Event& e)
{
    const bool alt = (SDL_GetModState() & KMOD_LALT) != 0;
    if (alt && std::exchange(FAltKeyGaveChar, false))
        return;
    TSdl2Window* w = KeyTarget(e.text.windowID);
    // In the code page, without the characters it lacks, each character whole.
    const std::string text = Utf8ToCodePage(e.text.text);
    for (std::size_t i = 0, next; i < text.size(); i = next) {
        next = NextCharIndex(text, i);
        if (!w || !Alive(w))
            return;
        w->FEvents->Char(std::string_view(text).substr(i, next - i), alt);
    }
}

// ---------------------------------------------------------------------------------------------
// Window events: the hot state never sticks, so leaving, losing the focus and losing the
// capture are passed on at once.

void TSdl2Backend::HandleWindowEvent(const SDL_Event& e)
{
    TSdl2Window* w = WindowOf(e.window.windowID);
    if (!w)
        return;
    TWindowEvents* events = w->FEvents;
    // A hint is no stop of the pointer or the focus: the pointer going onto it stays in the
    // window below, and where the system hands it the focus (no window manager), the focus
    // goes back.
    switch (e.window.event) {
    case SDL_WINDOWEVENT_LEAVE:
        if (w->FHint) {
            for (TSdl2Window* below : FWindows)
                if (!below->FHint && below->FPointerInside && !below->ClientBounds().Contains(CursorPos())) {
                    below->FPointerInside = false;
                    below->FEvents->MouseLeftWindow();
                    break;
                }
            break;
        }
        if (PointerOverHint())
            break;
        for (TSdl2Window* inset : std::vector<TSdl2Window*>(w->FInsets))
            if (Alive(inset) && inset->FPointerInside) {
                inset->FPointerInside = false;
                inset->FEvents->MouseLeftWindow();
            }
        if (!Alive(w))
            break;
        w->FPointerInside = false;
        events->MouseLeftWindow();
        break;
    case SDL_WINDOWEVENT_ENTER:
        if (!w->FHint)
            ReleaseButtons(w, false);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        FFocusGainWindow = e.window.windowID;
        if (!w->FHint) {
            ReleaseButtons(w, false);
            events->FocusChanged(true);
        }
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        if (SDL_Window* now = SDL_GetKeyboardFocus(); now && !w->FHint) {
            TSdl2Window* to = WindowOf(SDL_GetWindowID(now));
            if (to && to->FHint) {
                SDL_SetWindowInputFocus(w->FWindow);
                break;
            }
        }
        if (w->FHint)
            break;
        ReleaseButtons(w, true);
        events->FocusChanged(false);
        if (Alive(w) && FCaptureWindow == w) {
            FCaptureWindow = nullptr;
            UpdateSystemCapture();
            events->CaptureLost();
        }
        break;
    case SDL_WINDOWEVENT_CLOSE:
        events->CloseRequested();
        break;
    case SDL_WINDOWEVENT_EXPOSED: {
        int cw = 0, ch = 0;
        SDL_GetWindowSize(w->FWindow, &cw, &ch);
        events->Exposed({0, 0, ToProgramLength(cw, Units()), ToProgramLength(ch, Units())});
        break;
    }
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        events->Resized(ToProgramLength(e.window.data1, Units()), ToProgramLength(e.window.data2, Units()));
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------------------------
// Virtual keys

int TSdl2Backend::VirtualKey(std::int32_t sdlKey)
{
    if (sdlKey >= SDLK_a && sdlKey <= SDLK_z)
        return 'A' + (sdlKey - SDLK_a);
    if (sdlKey >= SDLK_0 && sdlKey <= SDLK_9)
        return '0' + (sdlKey - SDLK_0);
    if (sdlKey >= SDLK_F1 && sdlKey <= SDLK_F12)
        return VK_F1 + (sdlKey - SDLK_F1);
    if (sdlKey >= SDLK_KP_1 && sdlKey <= SDLK_KP_9)
        return 0x61 + (sdlKey - SDLK_KP_1); // VK_NUMPAD1..9
    switch (sdlKey) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return VK_RETURN;
    case SDLK_ESCAPE:
        return VK_ESCAPE;
    case SDLK_SPACE:
        return VK_SPACE;
    case SDLK_TAB:
        return VK_TAB;
    case SDLK_BACKSPACE:
        return VK_BACK;
    case SDLK_LEFT:
        return VK_LEFT;
    case SDLK_RIGHT:
        return VK_RIGHT;
    case SDLK_UP:
        return VK_UP;
    case SDLK_DOWN:
        return VK_DOWN;
    case SDLK_HOME:
        return VK_HOME;
    case SDLK_END:
        return VK_END;
    case SDLK_PAGEUP:
        return VK_PRIOR;
    case SDLK_PAGEDOWN:
        return VK_NEXT;
    case SDLK_INSERT:
        return VK_INSERT;
    case SDLK_DELETE:
        return VK_DELETE;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
        return VK_SHIFT;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
        return VK_CONTROL;
    case SDLK_LALT:
    case SDLK_RALT:
        return VK_MENU;
    case SDLK_PAUSE:
        return 0x13;
    case SDLK_CAPSLOCK:
        return 0x14;
    case SDLK_PRINTSCREEN:
        return 0x2C;
    case SDLK_LGUI:
        return 0x5B;
    case SDLK_RGUI:
        return 0x5C;
    case SDLK_APPLICATION:
        return 0x5D;
    case SDLK_KP_0:
        return 0x60;
    case SDLK_KP_MULTIPLY:
        return 0x6A;
    case SDLK_KP_PLUS:
        return 0x6B;
    case SDLK_KP_MINUS:
        return 0x6D;
    case SDLK_KP_PERIOD:
        return 0x6E;
    case SDLK_KP_DIVIDE:
        return 0x6F;
    case SDLK_NUMLOCKCLEAR:
        return 0x90;
    case SDLK_SCROLLLOCK:
        return 0x91;
    case SDLK_SEMICOLON:
        return 0xBA;
    case SDLK_EQUALS:
        return 0xBB;
    case SDLK_COMMA:
        return 0xBC;
    case SDLK_MINUS:
        return 0xBD;
    case SDLK_PERIOD:
        return 0xBE;
    case SDLK_SLASH:
        return 0xBF;
    case SDLK_BACKQUOTE:
        return 0xC0;
    case SDLK_LEFTBRACKET:
        return 0xDB;
    case SDLK_BACKSLASH:
        return 0xDC;
    case SDLK_RIGHTBRACKET:
        return 0xDD;
    case SDLK_QUOTE:
        return 0xDE;
    default:
        return 0;
    }
}

// ---------------------------------------------------------------------------------------------
// The clipboard

//
// Text on the desktop's clipboards breaks lines with LF; the platform's text with CR LF.

std::string TSdl2Backend::DesktopLineBreaks(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
            out += text[i];
    return out;
}

std::string TSdl2Backend::PlatformLineBreaks(const std::string& text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c != '\r' && c != '\n') {
            out += c;
            continue;
        }
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        out += "\r\n";
    }
    return out;
}

std::string TSdl2Backend::ClipboardText() const
{
    char* text = SDL_GetClipboardText();
    if (!text)
        return {};
    std::string result = PlatformLineBreaks(text);
    SDL_free(text);
    return result;
}

void TSdl2Backend::SetClipboardText(const std::string& utf8)
{
    if (SDL_SetClipboardText(DesktopLineBreaks(utf8).c_str()) != 0)
        throw EInvalidOperation(std::string("Cannot put the text on the clipboard: ") + SDL_GetError());
}

// A drop brings its files one by one and then says it is complete; the window hears them all
// at once, if it accepts files.
void TSdl2Backend::HandleDrop(const SDL_Event& e)
{
    TSdl2Window* w = WindowOf(e.drop.windowID);
    if (e.type == SDL_DROPFILE) {
        if (w && w->FAcceptFiles && e.drop.file)
            w->FDropped.emplace_back(e.drop.file);
        SDL_free(e.drop.file);
        return;
    }
    if (!w || w->FDropped.empty())
        return;
    std::vector<std::string> files = std::move(w->FDropped);
    w->FDropped.clear();
    if (w->FEvents)
        w->FEvents->FilesDropped(files);
}
