// TSdl2Window: creation from the window parameters, bounds, showing and presenting, and on
// Wayland the frames and insets. Bounds are the program's pixels; the SDL window measures
// Units() times as much in SDL's units.
#include "Sdl2Window.h"

#include "Sdl2Backend.h"
#include "WaylandSurface.h"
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
    const TRect& b = params.ClientBounds;
    // Wayland places no window at a given point: a popup or a hint becomes part of its
    // owner's frames instead of a window of its own.
    if (backend->FWayland && (params.Popup || params.Hint)) {
        FInset = true;
        FBounds = Bounds(b.Left, b.Top, std::max(1, b.Width()), std::max(1, b.Height()));
        backend->FWindows.push_back(this);
        return;
    }
    Uint32 flags = SDL_WINDOW_HIDDEN;
    if (params.Hint)
        flags |= SDL_WINDOW_BORDERLESS | SDL_WINDOW_TOOLTIP | SDL_WINDOW_ALWAYS_ON_TOP | SDL_WINDOW_SKIP_TASKBAR;
    else if (params.Popup)
        flags |= SDL_WINDOW_BORDERLESS | SDL_WINDOW_POPUP_MENU | SDL_WINDOW_ALWAYS_ON_TOP | SDL_WINDOW_SKIP_TASKBAR;
    else if (!params.Decorated)
        flags |= SDL_WINDOW_BORDERLESS;
    if (params.Sizeable && !params.Popup && !params.Hint)
        flags |= SDL_WINDOW_RESIZABLE;
    if (params.StayOnTop)
        flags |= SDL_WINDOW_ALWAYS_ON_TOP;
    if (params.WindowState == wsMaximized && params.Sizeable)
        flags |= SDL_WINDOW_MAXIMIZED;
    else if (params.WindowState == wsMinimized)
        flags |= SDL_WINDOW_MINIMIZED;
    const int u = backend->Units();
    int x = params.CenterOnScreen ? int(SDL_WINDOWPOS_CENTERED) : b.Left * u;
    int y = params.CenterOnScreen ? int(SDL_WINDOWPOS_CENTERED) : b.Top * u;
    // A dialog is a dialog to the X window manager from the start: the type is read when the
    // window is made, the frame hints before it is first shown.
    bool dialog = params.Dialog && params.Decorated && !params.Popup && !backend->FWayland;
    if (dialog)
        SDL_SetHint(SDL_HINT_X11_WINDOW_TYPE, "_NET_WM_WINDOW_TYPE_DIALOG");
    // SDL makes every Wayland window an OpenGL one unless the program says it keeps its own
    // context; loading OpenGL alone would cost some 50 MB. Our buffers need none.
    if (backend->FWayland)
        SDL_SetHint(SDL_HINT_VIDEO_EXTERNAL_CONTEXT, "1");
    FWindow = SDL_CreateWindow(CodePageToUtf8(params.Caption).c_str(), x, y, std::max(1, b.Width()) * u, std::max(1, b.Height()) * u, flags);
    if (backend->FWayland)
        SDL_ResetHint(SDL_HINT_VIDEO_EXTERNAL_CONTEXT);
    if (dialog)
        SDL_ResetHint(SDL_HINT_X11_WINDOW_TYPE);
    if (!FWindow)
        throw EOutOfResources("Cannot create the desktop window '" + params.Caption + "': " + SDL_GetError());
    if (dialog)
        SetDialogFrame(FWindow);
    else if (params.Decorated && !params.Popup && !params.Hint && !backend->FWayland && !(params.CloseBox && params.MinimizeBox && params.MaximizeBox))
        SetFrameFunctions(FWindow, params.CloseBox, params.MinimizeBox, params.MaximizeBox, params.Sizeable);
    const int unit = backend->Units();
    if (params.MinClientSize.cx || params.MinClientSize.cy)
        SDL_SetWindowMinimumSize(FWindow, std::max(1, params.MinClientSize.cx) * unit, std::max(1, params.MinClientSize.cy) * unit);
    if (params.MaxClientSize.cx || params.MaxClientSize.cy)
        SDL_SetWindowMaximumSize(FWindow, (params.MaxClientSize.cx ? params.MaxClientSize.cx : 16384) * unit,
            (params.MaxClientSize.cy ? params.MaxClientSize.cy : 16384) * unit);
    FAcceptFiles = params.AcceptFiles;
    if (!params.Icon.Empty())
        SetIcon(params.Icon);
    if (backend->FWayland) {
        FWayland = TWaylandSurface::For(FWindow);
        if (!FWayland) {
            SDL_DestroyWindow(FWindow);
            throw EOutOfResources("Cannot create the desktop window '" + params.Caption + "': no shared memory of the Wayland display");
        }
    }
    FId = SDL_GetWindowID(FWindow);
    backend->FWindows.push_back(this);
}

TSdl2Window::~TSdl2Window()
{
    // After the back-end has gone, SDL_Quit has already destroyed the window.
    if (!FBackend)
        return;
    if (FInset && FOwner)
        ShowInset(false);
    FBackend->WindowGone(this);
    FWayland.reset();
    if (FWindow)
        SDL_DestroyWindow(FWindow);
}

void TSdl2Window::SetWindowState(TWindowState state)
{
    if (!FBackend || !FWindow)
        return;
    switch (state) {
    case wsMaximized:
        SDL_MaximizeWindow(FWindow);
        break;
    case wsMinimized:
        SDL_MinimizeWindow(FWindow);
        break;
    default:
        SDL_RestoreWindow(FWindow);
        break;
    }
}

void TSdl2Window::SetIcon(const TSurface& icon)
{
    if (!FBackend || !FWindow || icon.Empty())
        return;
    // SDL copies the pixels.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(icon.Data()), icon.Width(), icon.Height(), 32,
        icon.Width() * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!s)
        return;
    SDL_SetWindowIcon(FWindow, s);
    SDL_FreeSurface(s);
}

void TSdl2Window::SetCaption(const std::string& caption)
{
    if (FBackend && FWindow)
        SDL_SetWindowTitle(FWindow, CodePageToUtf8(caption).c_str());
}

void TSdl2Window::SetClientBounds(const TRect& r)
{
    if (!FBackend)
        return;
    if (FInset) {
        FBounds = Bounds(r.Left, r.Top, std::max(1, r.Width()), std::max(1, r.Height()));
        if (FOwner)
            PlaceInset();
        return;
    }
    const int u = FBackend->Units();
    SDL_SetWindowPosition(FWindow, r.Left * u, r.Top * u);
    SDL_SetWindowSize(FWindow, std::max(1, r.Width()) * u, std::max(1, r.Height()) * u);
}

TRect TSdl2Window::ClientBounds() const
{
    if (!FBackend)
        return {};
    if (FInset)
        return FBounds;
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(FWindow, &x, &y);
    SDL_GetWindowSize(FWindow, &w, &h);
    const int u = FBackend->Units();
    return Bounds(ToProgramPixels(x, u), ToProgramPixels(y, u), ToProgramLength(w, u), ToProgramLength(h, u));
}

std::optional<TPoint> TSdl2Window::DesktopClientOrigin() const
{
    if (!FBackend || FInset)
        return std::nullopt;
    int x = 0, y = 0;
    SDL_GetWindowPosition(FWindow, &x, &y);
    const int b = FBackend->BufferScale();
    return TPoint{x * b, y * b};
}

void TSdl2Window::SetVisible(bool visible)
{
    if (!FBackend || visible == FVisible)
        return;
    FVisible = visible;
    if (FInset) {
        ShowInset(visible);
    } else if (visible && FHint) {
        // A hint shows without taking the focus from the window under the pointer.
        const char* old = SDL_GetHint(SDL_HINT_WINDOW_NO_ACTIVATION_WHEN_SHOWN);
        std::string saved = old ? old : "0";
        SDL_SetHint(SDL_HINT_WINDOW_NO_ACTIVATION_WHEN_SHOWN, "1");
        SDL_ShowWindow(FWindow);
        SDL_SetHint(SDL_HINT_WINDOW_NO_ACTIVATION_WHEN_SHOWN, saved.c_str());
    } else if (visible) {
        SDL_ShowWindow(FWindow);
        // Wayland makes the window anew on every show, and SDL tells the compositor its
        // limits only when they change: a window of fixed size says so again (minimum =
        // maximum), before its first frame, so that a tiling compositor floats it.
        if (FWayland && !(SDL_GetWindowFlags(FWindow) & SDL_WINDOW_RESIZABLE)) {
            int w = 0, h = 0;
            SDL_GetWindowSize(FWindow, &w, &h);
            SDL_SetWindowMinimumSize(FWindow, w, h);
            SDL_SetWindowMaximumSize(FWindow, w, h);
        }
        Activate();
        // A Wayland window maps with its first frame; the last one kept, if any, until the
        // program presents the next.
        if (FWayland && FFrame.Width > 0)
            Redraw({{0, 0, FFrame.Width, FFrame.Height}});
    } else {
        SDL_HideWindow(FWindow);
    }
}

void TSdl2Window::Activate()
{
    if (!FBackend || !FVisible || FHint || FInset)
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
    if (FInset || FWayland) {
        bool resized = surface.Width() != FFrame.Width || surface.Height() != FFrame.Height;
        Keep(surface, rects);
        std::vector<TRect> changed = resized ? std::vector<TRect>{{0, 0, FFrame.Width, FFrame.Height}} : rects;
        Redraw(std::move(changed));
        return;
    }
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

// ---------------------------------------------------------------------------------------------
// Wayland: the kept frame, the buffers and the insets

void TSdl2Window::Keep(const TSurface& surface, const std::vector<TRect>& rects)
{
    std::vector<TRect> copied = rects;
    if (surface.Width() != FFrame.Width || surface.Height() != FFrame.Height) {
        FFrame.Width = surface.Width();
        FFrame.Height = surface.Height();
        FFrame.Pixels.assign(std::size_t(FFrame.Width) * std::size_t(FFrame.Height), 0);
        copied = {{0, 0, FFrame.Width, FFrame.Height}};
    }
    for (const TRect& r0 : copied) {
        TRect r = r0.Intersect({0, 0, FFrame.Width, FFrame.Height});
        for (int y = r.Top; y < r.Bottom; ++y)
            std::memcpy(FFrame.Pixels.data() + std::size_t(y) * std::size_t(FFrame.Width) + std::size_t(r.Left), surface.Row(y) + r.Left,
                std::size_t(r.Width()) * 4);
    }
}

TRect TSdl2Window::PlaceInOwner() const
{
    if (!FOwner)
        return {};
    TRect o = FOwner->ClientBounds();
    return FBounds.Offset(-o.Left, -o.Top);
}

// The surface is made over the owner the first time and again when the owner is another.
void TSdl2Window::ShowInset(bool visible)
{
    if (visible) {
        FOwner = FBackend->InsetOwner();
        if (!FOwner)
            return;
        FOwner->FInsets.push_back(this);
        if (FSurfaceOwner != FOwner) {
            FWayland = TWaylandSurface::Over(FOwner->FWindow);
            FSurfaceOwner = FOwner;
        }
        PlaceInset();
        Redraw({{0, 0, FFrame.Width, FFrame.Height}});
        return;
    }
    if (!FOwner)
        return;
    FOwner->FInsets.erase(std::remove(FOwner->FInsets.begin(), FOwner->FInsets.end(), this), FOwner->FInsets.end());
    FOwner = nullptr;
    FPointerInside = false;
    if (FWayland)
        FWayland->Hide();
}

void TSdl2Window::PlaceInset()
{
    if (!FWayland || !FOwner || !FOwner->FWayland)
        return;
    const TRect place = PlaceInOwner();
    const int u = FBackend->Units();
    FWayland->SetPosition(place.Left * u, place.Top * u);
    FOwner->FWayland->Refresh();
}

// Each pixel becomes a square of Scale() buffer pixels.
void TSdl2Window::Redraw(std::vector<TRect> rects)
{
    if (!FWayland || !FVisible || FFrame.Width <= 0 || (FInset && !FOwner))
        return;
    const int s = FBackend->FScale;
    const int pitch = FFrame.Width * s;
    std::vector<TRect> stale;
    std::uint32_t* pixels = FWayland->Begin(pitch, FFrame.Height * s, FBackend->FBufferScale, stale);
    if (!pixels)
        return;
    for (const TRect& b : stale)
        rects.push_back({b.Left / s, b.Top / s, (b.Right + s - 1) / s, (b.Bottom + s - 1) / s});
    std::vector<TRect> damage;
    const TRect limit{0, 0, FFrame.Width, FFrame.Height};
    for (const TRect& r0 : rects) {
        TRect r = r0.Intersect(limit);
        if (r.IsEmpty())
            continue;
        for (int y = r.Top; y < r.Bottom; ++y) {
            const std::uint32_t* src = FFrame.Pixels.data() + std::size_t(y) * std::size_t(FFrame.Width) + std::size_t(r.Left);
            std::uint32_t* dst = pixels + std::size_t(y) * std::size_t(s) * std::size_t(pitch) + std::size_t(r.Left) * std::size_t(s);
            if (s == 1) {
                std::memcpy(dst, src, std::size_t(r.Width()) * 4);
                continue;
            }
            for (int x = 0; x < r.Width(); ++x)
                std::fill_n(dst + x * s, s, src[x]);
            for (int k = 1; k < s; ++k)
                std::memcpy(dst + k * pitch, dst, std::size_t(r.Width()) * std::size_t(s) * 4);
        }
        damage.push_back({r.Left * s, r.Top * s, r.Right * s, r.Bottom * s});
    }
    FWayland->Commit(damage);
}
