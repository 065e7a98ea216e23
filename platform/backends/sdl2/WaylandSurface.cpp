// Sections: the client library; buffers; frames; the outputs' scale. The library is the one
// SDL's Wayland driver uses; its functions and interfaces are looked up rather than linked, so
// the back-end links against SDL alone. Our objects have an event queue of their own, which
// SDL's dispatching fills and we empty: SDL never sees their events.
#include "WaylandSurface.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>

#if __has_include(<wayland-client.h>)

// ---------------------------------------------------------------------------------------------
// The client library: the names the protocol's inline functions call become pointers, filled
// from the library once.

#define wl_proxy_marshal_flags (*WyWlProxyMarshalFlags)
// From here on a name in a call or declaration expands to a dereferenced pointer, so these lines
// must precede the inclusion of the Wayland header, whose inline functions would otherwise refer
// to the library's symbols directly.
#define wl_proxy_add_listener (*WyWlProxyAddListener)
#define wl_proxy_destroy (*WyWlProxyDestroy)
#define wl_proxy_get_version (*WyWlProxyGetVersion)
#define wl_proxy_create_wrapper (*WyWlProxyCreateWrapper)
#define wl_proxy_wrapper_destroy (*WyWlProxyWrapperDestroy)
#define wl_proxy_set_queue (*WyWlProxySetQueue)
#define wl_display_connect (*WyWlDisplayConnect)
#define wl_display_disconnect (*WyWlDisplayDisconnect)
#define wl_display_create_queue (*WyWlDisplayCreateQueue)
#define wl_event_queue_destroy (*WyWlEventQueueDestroy)
#define wl_display_roundtrip (*WyWlDisplayRoundtrip)
#define wl_display_roundtrip_queue (*WyWlDisplayRoundtripQueue)
#define wl_display_dispatch_queue_pending (*WyWlDisplayDispatchQueuePending)
#define wl_display_flush (*WyWlDisplayFlush)
// For the data symbols, &wl_shm_interface becomes &(*WyWlShmInterface), which is the pointer's own
// value: the bind calls below thus pass the address of the library's table.
#define wl_registry_interface (*WyWlRegistryInterface)
#define wl_shm_interface (*WyWlShmInterface)
#define wl_shm_pool_interface (*WyWlShmPoolInterface)
#define wl_buffer_interface (*WyWlBufferInterface)
#define wl_output_interface (*WyWlOutputInterface)
#define wl_compositor_interface (*WyWlCompositorInterface)
#define wl_subcompositor_interface (*WyWlSubcompositorInterface)
#define wl_subsurface_interface (*WyWlSubsurfaceInterface)
#define wl_surface_interface (*WyWlSurfaceInterface)
#define wl_region_interface (*WyWlRegionInterface)

// The header then declares those pointers in parentheses.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wparentheses"
#include <wayland-client.h>
#pragma GCC diagnostic pop

extern "C" {
// The header declares the interfaces extern, so the pointers they turn into need these
// definitions. Its function declarations carry no extern and, once turned into pointers, are
// definitions already.
const wl_interface* WyWlRegistryInterface = nullptr;
const wl_interface* WyWlShmInterface = nullptr;
const wl_interface* WyWlShmPoolInterface = nullptr;
const wl_interface* WyWlBufferInterface = nullptr;
const wl_interface* WyWlOutputInterface = nullptr;
const wl_interface* WyWlCompositorInterface = nullptr;
const wl_interface* WyWlSubcompositorInterface = nullptr;
const wl_interface* WyWlSubsurfaceInterface = nullptr;
const wl_interface* WyWlSurfaceInterface = nullptr;
const wl_interface* WyWlRegionInterface = nullptr;
}

namespace {

// Looks up functions and data symbols alike; for a data symbol the result is its address. A
// missing name leaves the pointer null and returns false, which ends the chain of lookups in
// LoadClientLibrary.
template <class T>
bool Find(void* library, T& pointer, const char* name)
{
    pointer = reinterpret_cast<T>(SDL_LoadFunction(library, name));
    return pointer != nullptr;
}

// Must have returned true before any wl_ call is made, since the names are null pointers until
// then; Connect and OutputScale both test it first.
bool LoadClientLibrary()
{
    // A static initialiser runs once, so a failure is remembered as well and not tried again. The
    // library stays loaded for as long as the process runs.
    static const bool loaded = [] {
        void* library = SDL_LoadObject("libwayland-client.so.0");
        if (!library)
            return false;
        const void* registry = nullptr;
        const void* shm = nullptr;
        const void* pool = nullptr;
        const void* buffer = nullptr;
        const void* output = nullptr;
        const void* compositor = nullptr;
        const void* subcompositor = nullptr;
        const void* subsurface = nullptr;
        const void* surface = nullptr;
        const void* region = nullptr;
        // One missing name makes the whole load fail; a library too old to export
        // wl_proxy_marshal_flags stops at the first lookup. Function pointers are stored as they
        // are found, the interfaces wait in the locals until everything is there.
        bool all = Find(library, WyWlProxyMarshalFlags, "wl_proxy_marshal_flags") && Find(library, WyWlProxyAddListener, "wl_proxy_add_listener")
            && Find(library, WyWlProxyDestroy, "wl_proxy_destroy") && Find(library, WyWlProxyGetVersion, "wl_proxy_get_version")
            && Find(library, WyWlProxyCreateWrapper, "wl_proxy_create_wrapper") && Find(library, WyWlProxyWrapperDestroy, "wl_proxy_wrapper_destroy")
            && Find(library, WyWlProxySetQueue, "wl_proxy_set_queue") && Find(library, WyWlDisplayConnect, "wl_display_connect")
            && Find(library, WyWlDisplayDisconnect, "wl_display_disconnect") && Find(library, WyWlDisplayCreateQueue, "wl_display_create_queue")
            && Find(library, WyWlEventQueueDestroy, "wl_event_queue_destroy") && Find(library, WyWlDisplayRoundtrip, "wl_display_roundtrip")
            && Find(library, WyWlDisplayRoundtripQueue, "wl_display_roundtrip_queue")
            && Find(library, WyWlDisplayDispatchQueuePending, "wl_display_dispatch_queue_pending") && Find(library, WyWlDisplayFlush, "wl_display_flush")
            && Find(library, registry, "wl_registry_interface") && Find(library, shm, "wl_shm_interface") && Find(library, pool, "wl_shm_pool_interface")
            && Find(library, buffer, "wl_buffer_interface") && Find(library, output, "wl_output_interface")
            && Find(library, compositor, "wl_compositor_interface") && Find(library, subcompositor, "wl_subcompositor_interface")
            && Find(library, subsurface, "wl_subsurface_interface") && Find(library, surface, "wl_surface_interface")
            && Find(library, region, "wl_region_interface");
        if (!all)
            return false;
        WyWlRegistryInterface = static_cast<const wl_interface*>(registry);
        WyWlShmInterface = static_cast<const wl_interface*>(shm);
        WyWlShmPoolInterface = static_cast<const wl_interface*>(pool);
        WyWlBufferInterface = static_cast<const wl_interface*>(buffer);
        WyWlOutputInterface = static_cast<const wl_interface*>(output);
        WyWlCompositorInterface = static_cast<const wl_interface*>(compositor);
        WyWlSubcompositorInterface = static_cast<const wl_interface*>(subcompositor);
        WyWlSubsurfaceInterface = static_cast<const wl_interface*>(subsurface);
        WyWlSurfaceInterface = static_cast<const wl_interface*>(surface);
        WyWlRegionInterface = static_cast<const wl_interface*>(region);
        return true;
    }();
    return loaded;
}

// More rectangles than this left to redraw in a buffer are redrawn as the whole.
constexpr std::size_t MaxStaleRects = 16;
// Buffers the compositor may hold at once before we wait for one.
constexpr std::size_t MaxBuffers = 3;

}

// ---------------------------------------------------------------------------------------------
// Buffers

namespace {

// One frame's memory, mapped here and shared with the compositor through Buffer. Commit sets Busy
// and BufferReleased clears it. The object must not move, because its address is the listener's
// data; the list therefore holds pointers to buffers.
struct TBuffer {
    wl_buffer* Buffer = nullptr;
    std::uint32_t* Pixels = nullptr;
    std::size_t Bytes = 0;
    int Width = 0;
    int Height = 0;
    // The compositor reads it; it may be written again once released.
    bool Busy = false;
    // Of another size than the frames now: dropped when released.
    bool Obsolete = false;
    // What frames committed since it was last shown changed (buffer pixels).
    std::vector<TRect> Stale;

    // Either member can still be null when NewBuffer gave up halfway.
    ~TBuffer()
    {
        if (Buffer)
            wl_buffer_destroy(Buffer);
        if (Pixels)
            munmap(Pixels, Bytes);
    }
};

// Runs while our queue is dispatched, from Dispatch or from the roundtrips in Begin. It just
// clears the flag; DropReleasedObsolete removes buffers afterwards, outside the handler.
void BufferReleased(void* data, wl_buffer*)
{
    static_cast<TBuffer*>(data)->Busy = false;
}

const wl_buffer_listener BufferListener = {BufferReleased};

}

// What one surface needs of the Wayland connection. Connect fills it, and its address is the
// registry listener's data, so it lives on the heap and stays in place when ownership passes to
// TWaylandSurface.
struct TWaylandSurface::TState {
    // SDL's connection, borrowed: it is never disconnected here.
    wl_display* Display = nullptr;
    // SDL's own surface after For, one we created after Over. Subsurface is set just in the second
    // case and so tells the destructor whether the surface is ours to destroy.
    wl_surface* Surface = nullptr;
    wl_event_queue* Queue = nullptr;
    wl_display* Wrapper = nullptr;
    wl_registry* Registry = nullptr;
    wl_shm* Shm = nullptr;
    wl_compositor* Compositor = nullptr;
    wl_subcompositor* Subcompositor = nullptr;
    // An Over surface: ours, and its place over the window's.
    wl_subsurface* Subsurface = nullptr;
    std::vector<std::unique_ptr<TBuffer>> Buffers;
    // The buffer handed out by Begin and not yet committed; it points into Buffers and is null
    // outside such a pair of calls.
    TBuffer* Current = nullptr;
    int BufferScale = 1;

    // Copes with a half-filled state, as Connect returns early when something is lacking. The
    // objects go before the queue their events arrive on, so the queue comes last.
    ~TState()
    {
        Buffers.clear();
        if (Subsurface) {
            wl_subsurface_destroy(Subsurface);
            wl_surface_destroy(Surface);
        }
        if (Compositor)
            wl_compositor_destroy(Compositor);
        if (Subcompositor)
            wl_subcompositor_destroy(Subcompositor);
        if (Shm)
            wl_shm_destroy(Shm);
        if (Registry)
            wl_registry_destroy(Registry);
        if (Wrapper)
            wl_proxy_wrapper_destroy(Wrapper);
        if (Queue)
            wl_event_queue_destroy(Queue);
    }

    // Makes a buffer of width * height pixels of 4 bytes: 800 by 600 takes 1,920,000 bytes with
    // rows of 3,200. Returns nullptr when the memory cannot be had; the unique_ptr then frees what
    // was made so far.
    std::unique_ptr<TBuffer> NewBuffer(int width, int height)
    {
        auto b = std::make_unique<TBuffer>();
        b->Width = width;
        b->Height = height;
        b->Bytes = std::size_t(width) * std::size_t(height) * 4;
        // An anonymous file in memory, whose descriptor can be passed to the compositor so that
        // both sides map the same pages. It is not inherited by programs started from this one.
        int fd = memfd_create("wy-frame", MFD_CLOEXEC);
        if (fd < 0)
            return nullptr;
        void* pixels = MAP_FAILED;
        if (ftruncate(fd, off_t(b->Bytes)) == 0)
            pixels = mmap(nullptr, b->Bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        if (pixels == MAP_FAILED) {
            close(fd);
            return nullptr;
        }
        b->Pixels = static_cast<std::uint32_t*>(pixels);
        wl_shm_pool* pool = wl_shm_create_pool(Shm, fd, int(b->Bytes));
        b->Buffer = wl_shm_pool_create_buffer(pool, 0, width, height, width * 4, WL_SHM_FORMAT_XRGB8888);
        // The buffer keeps the pool's memory alive on the compositor's side, and our mapping
        // outlasts the descriptor, so both the pool and the descriptor can go at once.
        wl_shm_pool_destroy(pool);
        close(fd);
        wl_buffer_add_listener(b->Buffer, &BufferListener, b.get());
        // Nothing has been drawn in it yet, so Begin reports the whole area as needing to be
        // drawn.
        b->Stale.push_back({0, 0, width, height});
        return b;
    }

    // A buffer of the old size that is still being read stays until its release arrives. Erasing
    // destroys buffers, so a pointer to one must be fetched after this call, as Begin does.
    void DropReleasedObsolete()
    {
        Buffers.erase(std::remove_if(Buffers.begin(), Buffers.end(), [](const auto& b) { return b->Obsolete && !b->Busy; }), Buffers.end());
    }
};

namespace {

// Called for each global the compositor announces; the first of each kind is kept. The compositor
// is bound at no more than version 4, which brought damage in buffer pixels: 6 on offer gives 4, 3
// gives 3.
void Global(void* data, wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t version)
{
    auto* state = static_cast<TWaylandSurface::TState*>(data);
    if (std::strcmp(interface, "wl_shm") == 0 && !state->Shm)
        state->Shm = static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
    if (std::strcmp(interface, "wl_compositor") == 0 && !state->Compositor)
        state->Compositor = static_cast<wl_compositor*>(wl_registry_bind(registry, name, &wl_compositor_interface, std::min(version, 4u)));
    if (std::strcmp(interface, "wl_subcompositor") == 0 && !state->Subcompositor)
        state->Subcompositor = static_cast<wl_subcompositor*>(wl_registry_bind(registry, name, &wl_subcompositor_interface, 1));
}

// The listener needs a handler for this event, but nothing here depends on globals going away. The
// outputs' listener below shares it.
void GlobalRemoved(void*, wl_registry*, std::uint32_t)
{
}

const wl_registry_listener RegistryListener = {Global, GlobalRemoved};

}

// ---------------------------------------------------------------------------------------------
// Frames

namespace {

// Our objects for the display of that window, on a queue of our own.
std::unique_ptr<TWaylandSurface::TState> Connect(SDL_Window* window)
{
    SDL_SysWMinfo info;
    // SDL reads this version to know which layout of the structure the caller was built with, so
    // it must be filled in before the call.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_WAYLAND || !LoadClientLibrary())
        return nullptr;
    auto state = std::make_unique<TWaylandSurface::TState>();
    state->Display = info.info.wl.display;
    state->Surface = info.info.wl.surface;
    state->Queue = wl_display_create_queue(state->Display);
    // Objects made through the wrapper start out on its queue, and those made from them inherit
    // it: registry, shm, pool, buffer. Setting the queue on the registry after creating it would
    // leave a gap in which its events could land on SDL's queue.
    state->Wrapper = static_cast<wl_display*>(wl_proxy_create_wrapper(state->Display));
    if (!state->Queue || !state->Wrapper)
        return nullptr;
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(state->Wrapper), state->Queue);
    state->Registry = wl_display_get_registry(state->Wrapper);
    wl_registry_add_listener(state->Registry, &RegistryListener, state.get());
    // The compositor answers the roundtrip after it has announced its globals, so Global has run
    // for them when this returns and a null pointer below means the global does not exist.
    wl_display_roundtrip_queue(state->Display, state->Queue);
    if (!state->Shm || !state->Compositor || !state->Subcompositor)
        return nullptr;
    return state;
}

}

std::unique_ptr<TWaylandSurface> TWaylandSurface::For(SDL_Window* window)
{
    auto state = Connect(window);
    if (!state)
        return nullptr;
    return std::unique_ptr<TWaylandSurface>(new TWaylandSurface(std::move(state)));
}

// Connect leaves the window's surface in Surface; it becomes the parent here and a new surface
// takes its place. Without a connection the result is nullptr, and the caller's inset then draws
// nothing.
std::unique_ptr<TWaylandSurface> TWaylandSurface::Over(SDL_Window* window)
{
    auto state = Connect(window);
    if (!state)
        return nullptr;
    wl_surface* parent = state->Surface;
    state->Surface = wl_compositor_create_surface(state->Compositor);
    state->Subsurface = wl_subcompositor_get_subsurface(state->Subcompositor, state->Surface, parent);
    // Its frames show as they come, not with the window's.
    wl_subsurface_set_desync(state->Subsurface);
    // An empty input region lets the pointer through to the window below, so SDL reports the input
    // for that window and the back-end finds the inset itself. The surface copies the region,
    // which can be destroyed right away.
    wl_region* none = wl_compositor_create_region(state->Compositor);
    wl_surface_set_input_region(state->Surface, none);
    wl_region_destroy(none);
    return std::unique_ptr<TWaylandSurface>(new TWaylandSurface(std::move(state)));
}

// Takes surface units, not buffer pixels: with both scales 2, Units() is 1 and an inset 30 program
// pixels across from its owner's edge is placed at 30. The place takes effect when the parent
// surface is next committed, hence the owner's Refresh in PlaceInset.
void TWaylandSurface::SetPosition(int x, int y)
{
    if (F->Subsurface)
        wl_subsurface_set_position(F->Subsurface, x, y);
}

void TWaylandSurface::Hide()
{
    // Committing a null buffer takes the surface off the screen; it shows again with the next
    // Begin and Commit.
    wl_surface_attach(F->Surface, nullptr, 0, 0);
    wl_surface_commit(F->Surface);
    wl_display_flush(F->Display);
    // A buffer attached again later shows whole.
    for (auto& b : F->Buffers)
        b->Stale.assign(1, {0, 0, b->Width, b->Height});
}

TWaylandSurface::TWaylandSurface(std::unique_ptr<TState> state)
    : F(std::move(state))
{
}

TWaylandSurface::~TWaylandSurface() = default;

// Handles events already in our queue and neither reads the connection nor waits.
void TWaylandSurface::Dispatch()
{
    wl_display_dispatch_queue_pending(F->Display, F->Queue);
    F->DropReleasedObsolete();
}

// Commits again without a new buffer, which applies pending places of surfaces over this one.
// Before the first frame there is nothing to repeat, and the places go with the first Commit.
void TWaylandSurface::Refresh()
{
    if (F->Buffers.empty())
        return;
    wl_surface_commit(F->Surface);
    wl_display_flush(F->Display);
}

// Hands out pixels to draw in, with rows of exactly `width` pixels. The caller must redraw the
// areas in `stale` besides its own changes, since the buffer may hold an older frame, and then
// call Commit. Returns nullptr when no buffer can be made.
std::uint32_t* TWaylandSurface::Begin(int width, int height, int bufferScale, std::vector<TRect>& stale)
{
    Dispatch();
    F->Current = nullptr;
    for (auto& b : F->Buffers)
        if (b->Width != width || b->Height != height)
            b->Obsolete = true;
    F->DropReleasedObsolete();
    auto freeBuffer = [&]() -> TBuffer* {
        for (auto& b : F->Buffers)
            if (!b->Busy && !b->Obsolete)
                return b.get();
        return nullptr;
    };
    TBuffer* b = freeBuffer();
    // The compositor holds them all: it lets one go when it has read the next frame.
    for (int turn = 0; !b && F->Buffers.size() >= MaxBuffers && turn < 3; ++turn) {
        // Waits for the compositor's answer, which gives it the chance to send releases. At most
        // three turns are taken; if no buffer came free, the code below makes one beyond
        // MaxBuffers.
        wl_display_roundtrip_queue(F->Display, F->Queue);
        F->DropReleasedObsolete();
        b = freeBuffer();
    }
    if (!b) {
        auto created = F->NewBuffer(width, height);
        if (!created)
            return nullptr;
        b = created.get();
        F->Buffers.push_back(std::move(created));
    }
    F->Current = b;
    F->BufferScale = bufferScale;
    // A copy: the buffer's own list is cleared in Commit, so a Begin without a Commit loses
    // nothing.
    stale = b->Stale;
    return b->Pixels;
}

// Shows the buffer from the last Begin and does nothing if there is none. The damage is also noted
// in the other buffers: if A is committed with a change R, B gets R as stale and has it redrawn
// when its turn comes.
void TWaylandSurface::Commit(const std::vector<TRect>& damage)
{
    TBuffer* b = F->Current;
    if (!b)
        return;
    F->Current = nullptr;
    wl_surface_attach(F->Surface, b->Buffer, 0, 0);
    wl_surface_set_buffer_scale(F->Surface, F->BufferScale);
    // The version is asked of the surface itself because a For surface was made by SDL, with
    // whatever version SDL bound.
    bool inBufferPixels = wl_proxy_get_version(reinterpret_cast<wl_proxy*>(F->Surface)) >= WL_SURFACE_DAMAGE_BUFFER_SINCE_VERSION;
    auto all = damage;
    // The buffer's stale areas are reported too: for a new buffer, or after Hide, they are the
    // whole, however small the caller's damage was.
    all.insert(all.end(), b->Stale.begin(), b->Stale.end());
    for (const TRect& r : all) {
        if (inBufferPixels) {
            wl_surface_damage_buffer(F->Surface, r.Left, r.Top, r.Width(), r.Height());
        } else {
            // Older surfaces take damage in surface units, so the edges are rounded outwards: at
            // scale 2, buffer columns 3 to 7 become 1 to 4, which covers 2 to 8.
            const int s = F->BufferScale;
            wl_surface_damage(F->Surface, r.Left / s, r.Top / s, (r.Right + s - 1) / s - r.Left / s, (r.Bottom + s - 1) / s - r.Top / s);
        }
    }
    wl_surface_commit(F->Surface);
    b->Busy = true;
    b->Stale.clear();
    for (auto& other : F->Buffers) {
        if (other.get() == b)
            continue;
        // With 14 areas waiting and 3 new ones the sum is 17, over the limit, and one rectangle
        // for the whole buffer replaces them.
        if (other->Stale.size() + damage.size() > MaxStaleRects)
            other->Stale.assign(1, {0, 0, other->Width, other->Height});
        else
            other->Stale.insert(other->Stale.end(), damage.begin(), damage.end());
    }
    wl_display_flush(F->Display);
}

// ---------------------------------------------------------------------------------------------
// The outputs' scale, read over a connection of its own before any window is made

namespace {

struct TOutputs {
    std::vector<wl_output*> Outputs;
    int Scale = 1;
};

void OutputGeometry(void*, wl_output*, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, const char*, const char*, std::int32_t)
{
}
void OutputMode(void*, wl_output*, std::uint32_t, std::int32_t, std::int32_t, std::int32_t)
{
}
void OutputDone(void*, wl_output*)
{
}
// Keeps the largest factor: outputs of 1 and 2 give 2. Starting from 1, the result is never below
// 1.
void OutputScaleEvent(void* data, wl_output*, std::int32_t factor)
{
    auto* outputs = static_cast<TOutputs*>(data);
    outputs->Scale = std::max(outputs->Scale, int(factor));
}

// The last two events belong to a later version than the 2 bound below, so the compositor does not
// send them and their handlers can be null.
const wl_output_listener OutputListener = {OutputGeometry, OutputMode, OutputDone, OutputScaleEvent, nullptr, nullptr};

void OutputGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t version)
{
    auto* outputs = static_cast<TOutputs*>(data);
    // The scale came with version 2.
    if (std::strcmp(interface, "wl_output") != 0 || version < 2)
        return;
    auto* output = static_cast<wl_output*>(wl_registry_bind(registry, name, &wl_output_interface, 2));
    wl_output_add_listener(output, &OutputListener, outputs);
    outputs->Outputs.push_back(output);
}

const wl_registry_listener OutputRegistryListener = {OutputGlobal, GlobalRemoved};

}

// Having its own connection, it needs no window and can dispatch the default queue without
// touching SDL's events. Any failure gives 1, the unscaled size.
int TWaylandSurface::OutputScale()
{
    if (!LoadClientLibrary())
        return 1;
    wl_display* display = wl_display_connect(nullptr);
    if (!display)
        return 1;
    TOutputs outputs;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &OutputRegistryListener, &outputs);
    // The first roundtrip brings the globals, and OutputGlobal binds the outputs during it; the
    // second brings the scale events those bindings cause. With one alone the scale could still be
    // 1.
    wl_display_roundtrip(display);
    wl_display_roundtrip(display);
    for (wl_output* o : outputs.Outputs)
        wl_output_destroy(o);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return outputs.Scale;
}

#else

// Built without the Wayland header, the class keeps its interface but does nothing. The type must
// still be complete here, as the destructor below deletes it through the unique_ptr.
struct TWaylandSurface::TState {
};

// The window's constructor takes nullptr as failure and throws EOutOfResources.
std::unique_ptr<TWaylandSurface> TWaylandSurface::For(SDL_Window*)
{
    return nullptr;
}

TWaylandSurface::TWaylandSurface(std::unique_ptr<TState> state)
    : F(std::move(state))
{
}

TWaylandSurface::~TWaylandSurface() = default;

// Redraw stops at a null pointer, so nothing is drawn and Commit is not reached.
std::uint32_t* TWaylandSurface::Begin(int, int, int, std::vector<TRect>&)
{
    return nullptr;
}

void TWaylandSurface::Commit(const std::vector<TRect>&)
{
}

void TWaylandSurface::Dispatch()
{
}

void TWaylandSurface::Refresh()
{
}

std::unique_ptr<TWaylandSurface> TWaylandSurface::Over(SDL_Window*)
{
    return nullptr;
}

void TWaylandSurface::SetPosition(int, int)
{
}

void TWaylandSurface::Hide()
{
}

int TWaylandSurface::OutputScale()
{
    return 1;
}

#endif
