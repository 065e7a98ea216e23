// TSdl2Window: creation from the window parameters, bounds, showing and presenting. Bounds are
// the program's pixels; the SDL window measures scale times as much in screen pixels.
#include "Sdl2Window.h"

#include "Sdl2Backend.h"
#include "WindowScale.h"
#include "X11Window.h"
#include "platform/core/CodePage.h"
#include "platform/core/SysUtils.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

TSdl2Window::TSdl2Window(TSdl2Backend* backend, const TWindowParams& params, TWindowEvents* events)
    : FBackend(backend)
    , FEvents(events)
    , FPopup(params.Popup)
    , FHint(params.Hint)
{
    Uint32 flags = SDL_WINDOW_HIDDEN;
    if (params.Hint)
        flags |= SDL_WINDOW_BORDERLESS | SDL_WINDOW_TOOLTIP | SDL_WINDOW_ALWAYS_ON_TOP | SDL_WINDOW_SKIP_TASKBAR;
    else if (params.Popup)
        flags |= SDL_WINDOW_BORDERLESS | SDL_WINDOW_POPUP_MENU | SDL_WINDOW_ALWAYS_ON_TOP | SDL_WINDOW_SKIP_TASKBAR;
    else if (!params.Decorated)
        flags |= SDL_WINDOW_BORDERLESS;
    if (params.Sizeable && !params.Popup && !params.Hint)
        flags |= SDL_WINDOW_RESIZABLE;
    const TRect& b = params.ClientBounds;
    const int s = backend->FScale;
    int x = params.CenterOnScreen ? int(SDL_WINDOWPOS_CENTERED) : b.Left * s;
    int y = params.CenterOnScreen ? int(SDL_WINDOWPOS_CENTERED) : b.Top * s;
    // A dialog is a dialog to the window manager from the start: the type is read when the
    // window is made, the frame hints before it is first shown.
    bool dialog = params.Dialog && params.Decorated && !params.Popup;
    if (dialog)
        SDL_SetHint(SDL_HINT_X11_WINDOW_TYPE, "_NET_WM_WINDOW_TYPE_DIALOG");
    FWindow = SDL_CreateWindow(Cp1252ToUtf8(params.Caption).c_str(), x, y, std::max(1, b.Width()) * s, std::max(1, b.Height()) * s, flags);
    if (dialog)
        SDL_ResetHint(SDL_HINT_X11_WINDOW_TYPE);
    if (!FWindow)
        throw EOutOfResources("Cannot create the desktop window '" + params.Caption + "': " + SDL_GetError());
    if (dialog)
        SetDialogFrame(FWindow);
    FId = SDL_GetWindowID(FWindow);
    backend->FWindows.push_back(this);
}

TSdl2Window::~TSdl2Window()
{
    // After the back-end has gone, SDL_Quit has already destroyed the window.
    if (!FBackend)
        return;
    FBackend->WindowGone(this);
    SDL_DestroyWindow(FWindow);
}

void TSdl2Window::SetCaption(const std::string& caption)
{
    if (FBackend)
        SDL_SetWindowTitle(FWindow, Cp1252ToUtf8(caption).c_str());
}

void TSdl2Window::SetClientBounds(const TRect& r)
{
    if (!FBackend)
        return;
    const int s = FBackend->FScale;
    SDL_SetWindowPosition(FWindow, r.Left * s, r.Top * s);
    SDL_SetWindowSize(FWindow, std::max(1, r.Width()) * s, std::max(1, r.Height()) * s);
}

TRect TSdl2Window::ClientBounds() const
{
    if (!FBackend)
        return {};
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(FWindow, &x, &y);
    SDL_GetWindowSize(FWindow, &w, &h);
    const int s = FBackend->FScale;
    return Bounds(ToProgramPixels(x, s), ToProgramPixels(y, s), ToProgramLength(w, s), ToProgramLength(h, s));
}

void TSdl2Window::SetVisible(bool visible)
{
    if (!FBackend || visible == FVisible)
        return;
    FVisible = visible;
    if (visible && FHint) {
        // A hint shows without taking the focus from the window under the pointer.
        const char* old = SDL_GetHint(SDL_HINT_WINDOW_NO_ACTIVATION_WHEN_SHOWN);
        std::string saved = old ? old : "0";
        SDL_SetHint(SDL_HINT_WINDOW_NO_ACTIVATION_WHEN_SHOWN, "1");
        SDL_ShowWindow(FWindow);
        SDL_SetHint(SDL_HINT_WINDOW_NO_ACTIVATION_WHEN_SHOWN, saved.c_str());
    } else if (visible) {
        SDL_ShowWindow(FWindow);
        Activate();
    } else {
        SDL_HideWindow(FWindow);
    }
}

void TSdl2Window::Activate()
{
    if (!FBackend || !FVisible || FHint)
        return;
    SDL_RaiseWindow(FWindow);
    // Not every window manager hands the focus over; the window works without it.
    SDL_SetWindowInputFocus(FWindow);
}

void TSdl2Window::SetCapture(bool capture)
{
    if (FBackend)
        FBackend->SetCaptureWindow(this, capture);
}

// Only the given rectangles are converted into the window surface and sent to the screen. At a
// scale above 1 each pixel becomes a square of screen pixels (nearest neighbour): a row is
// widened, converted once and repeated down.
void TSdl2Window::Present(const TSurface& surface, const std::vector<TRect>& rects)
{
    if (!FBackend)
        return;
    SDL_Surface* target = SDL_GetWindowSurface(FWindow);
    if (!target)
        return;
    const int s = FBackend->FScale;
    bool locked = SDL_MUSTLOCK(target) && SDL_LockSurface(target) == 0;
    TRect limit{0, 0, std::min(surface.Width(), target->w / s), std::min(surface.Height(), target->h / s)};
    const int bytesPerPixel = target->format->BytesPerPixel;
    std::vector<SDL_Rect> update;
    std::vector<std::uint32_t> wide;
    for (const TRect& r0 : rects) {
        TRect r = r0.Intersect(limit);
        if (r.IsEmpty())
            continue;
        auto* dst = static_cast<Uint8*>(target->pixels) + r.Top * s * target->pitch + r.Left * s * bytesPerPixel;
        if (s == 1) {
            SDL_ConvertPixels(r.Width(), r.Height(), SDL_PIXELFORMAT_ARGB8888, surface.Row(r.Top) + r.Left, surface.Width() * 4,
                target->format->format, dst, target->pitch);
        } else {
            wide.resize(std::size_t(r.Width() * s));
            for (int y = r.Top; y < r.Bottom; ++y) {
                const std::uint32_t* src = surface.Row(y) + r.Left;
                for (int x = 0; x < r.Width(); ++x)
                    std::fill_n(wide.begin() + x * s, s, src[x]);
                SDL_ConvertPixels(r.Width() * s, 1, SDL_PIXELFORMAT_ARGB8888, wide.data(), r.Width() * s * 4, target->format->format, dst, target->pitch);
                for (int k = 1; k < s; ++k)
                    std::memcpy(dst + k * target->pitch, dst, std::size_t(r.Width() * s * bytesPerPixel));
                dst += s * target->pitch;
            }
        }
        update.push_back({r.Left * s, r.Top * s, r.Width() * s, r.Height() * s});
    }
    if (locked)
        SDL_UnlockSurface(target);
    if (!update.empty())
        SDL_UpdateWindowSurfaceRects(FWindow, update.data(), int(update.size()));
}
