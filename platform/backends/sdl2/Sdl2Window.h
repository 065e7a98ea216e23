// TSdl2Window: one SDL window; presents changed areas of the platform's surface through the
// window surface, updating only those rectangles. On Wayland a top-level window presents its
// frames through buffers of its own, and a popup or hint, which Wayland lets no client place,
// is a surface over its owner's at its place relative to it (an inset).
#pragma once

#include "platform/controls/Backend.h"

#include <cstdint>
#include <memory>

struct SDL_Window;
class TSdl2Backend;
class TWaylandSurface;

class TSdl2Window : public TBackendWindow {
public:
    TSdl2Window(TSdl2Backend* backend, const TWindowParams& params, TWindowEvents* events);
    ~TSdl2Window() override;
    TSdl2Window(const TSdl2Window&) = delete;
    TSdl2Window& operator=(const TSdl2Window&) = delete;

    void SetCaption(const std::string& caption) override;
    void SetClientBounds(const TRect& screenRect) override;
    TRect ClientBounds() const override;
    std::optional<TPoint> DesktopClientOrigin() const override;
    void SetVisible(bool visible) override;
    void Present(const TSurface& surface, const std::vector<TRect>& rects) override;
    void SetCapture(bool capture) override;
    void Activate() override;
    void SetWindowState(TWindowState state) override;
    void SetIcon(const TSurface& icon) override;

    std::uint32_t Id() const { return FId; }
    TWindowEvents* Events() const { return FEvents; }
    bool Visible() const { return FVisible; }
    bool Popup() const { return FPopup; }
    bool Hint() const { return FHint; }
    // A popup or hint shown over its owner (on Wayland).
    bool Inset() const { return FInset; }

private:
    friend class TSdl2Backend;
    // The last frame, kept in the program's pixels (on Wayland).
    struct TFrame {
        int Width = 0;
        int Height = 0;
        std::vector<std::uint32_t> Pixels;
    };
    void Keep(const TSurface& surface, const std::vector<TRect>& rects);
    // Draws those areas of the kept frame (program pixels) into the window's Wayland buffer,
    // or an inset's, and shows them.
    void Redraw(std::vector<TRect> rects);
    // An inset's place relative to its owner's client area.
    TRect PlaceInOwner() const;
    void ShowInset(bool visible);
    void PlaceInset();
    TSdl2Window* FOwner = nullptr;
    std::vector<TSdl2Window*> FInsets;
    TRect FBounds;
    TFrame FFrame;
    // A top-level window's frames, or an inset's surface over the window it was made for.
    std::unique_ptr<TWaylandSurface> FWayland;
    TSdl2Window* FSurfaceOwner = nullptr;
    bool FInset = false;
    TSdl2Backend* FBackend;
    TWindowEvents* FEvents;
    SDL_Window* FWindow = nullptr;
    std::uint32_t FId = 0;
    bool FVisible = false;
    bool FAcceptFiles = false;
    // The files of a drop from the desktop, until it is complete.
    std::vector<std::string> FDropped;
    bool FPopup = false;
    bool FHint = false;
    // The pointer was last seen inside the client area.
    bool FPointerInside = false;
};
