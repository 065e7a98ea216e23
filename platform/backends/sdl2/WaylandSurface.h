// Frames of an SDL window on Wayland, where SDL's window surface needs a 3D renderer: shared-
// memory buffers of our own, attached to the window's Wayland surface. With another video
// driver, or without the Wayland client library, there is none.
#pragma once

#include "platform/core/Types.h"

#include <cstdint>
#include <memory>
#include <vector>

struct SDL_Window;

class TWaylandSurface {
public:
    // The frames of that window; nullptr when it is no Wayland window.
    static std::unique_ptr<TWaylandSurface> For(SDL_Window* window);
    // A surface of our own over that window (a subsurface), which may reach past the window's
    // edges, at a place given relative to it; it takes no input: the pointer acts on what is
    // below it. Hidden until its first Commit; nullptr when it is no Wayland window.
    static std::unique_ptr<TWaylandSurface> Over(SDL_Window* window);
    // An Over surface's place in the window's surface, in the compositor's units; it takes
    // effect with the window's next commit (Refresh of the window's frames).
    void SetPosition(int x, int y);
    // Unmaps an Over surface until its next Commit.
    void Hide();
    ~TWaylandSurface();
    TWaylandSurface(const TWaylandSurface&) = delete;
    TWaylandSurface& operator=(const TWaylandSurface&) = delete;

    // The next frame's pixels (XRGB, `width` to a row) in buffer pixels, `bufferScale` of
    // them to a unit of the compositor's. The buffer may lag behind the last frame: `stale`
    // gets the areas (as Commit was given them) that the caller must draw again besides its
    // own. nullptr when no memory is to be had.
    std::uint32_t* Begin(int width, int height, int bufferScale, std::vector<TRect>& stale);
    // Shows the frame Begin gave, `damage` in buffer pixels having changed.
    void Commit(const std::vector<TRect>& damage);
    // Takes the buffers back that the compositor is done with.
    void Dispatch();
    // Commits the surface as it is: SDL answers the compositor's configure events (a new
    // place, the focus) without committing, and the compositor holds the change until the
    // client commits.
    void Refresh();

    // The largest scale factor of the outputs, 1 without Wayland.
    static int OutputScale();

    struct TState;

private:
    explicit TWaylandSurface(std::unique_ptr<TState> state);
    std::unique_ptr<TState> F;
};
