// TSdl2Window: one SDL window; presents changed areas of the platform's surface through the
// window surface, updating only those rectangles.
#pragma once

#include "platform/controls/Backend.h"

#include <cstdint>

struct SDL_Window;
class TSdl2Backend;

class TSdl2Window : public TBackendWindow {
public:
    TSdl2Window(TSdl2Backend* backend, const TWindowParams& params, TWindowEvents* events);
    ~TSdl2Window() override;
    TSdl2Window(const TSdl2Window&) = delete;
    TSdl2Window& operator=(const TSdl2Window&) = delete;

    void SetCaption(const std::string& caption) override;
    void SetClientBounds(const TRect& screenRect) override;
    TRect ClientBounds() const override;
    void SetVisible(bool visible) override;
    void Present(const TSurface& surface, const std::vector<TRect>& rects) override;
    void SetCapture(bool capture) override;
    void Activate() override;

    std::uint32_t Id() const { return FId; }
    TWindowEvents* Events() const { return FEvents; }
    bool Visible() const { return FVisible; }
    bool Popup() const { return FPopup; }
    bool Hint() const { return FHint; }

private:
    friend class TSdl2Backend;
    TSdl2Backend* FBackend;
    TWindowEvents* FEvents;
    SDL_Window* FWindow = nullptr;
    std::uint32_t FId = 0;
    bool FVisible = false;
    bool FPopup = false;
    bool FHint = false;
    // The pointer was last seen inside the client area.
    bool FPointerInside = false;
};
