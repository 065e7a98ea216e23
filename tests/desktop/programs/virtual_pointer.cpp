// A pointer for a headless compositor, which has no input devices: a virtual pointer device
// (the wlroots virtual-pointer protocol) on the default seat. With it the seat offers clients
// a pointer. It reads commands from standard input, one a line, and answers each with "ok"
// once the compositor has handled it:
//   move X Y W H       the pointer to (X, Y) of a layout W x H
//   button CODE 1|0    a button (Linux input code, 272 the left) pressed or released
// It ends at the end of its input.
#include <wayland-client.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

// The two interfaces of the protocol, as its description defines them (version 1).
const wl_interface* NoTypes[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};

const wl_message PointerRequests[] = {
    {"motion", "uff", NoTypes},
    {"motion_absolute", "uuuuu", NoTypes},
    {"button", "uuu", NoTypes},
    {"axis", "uuf", NoTypes},
    {"frame", "", NoTypes},
    {"axis_source", "u", NoTypes},
    {"axis_stop", "uu", NoTypes},
    {"axis_discrete", "uufi", NoTypes},
    {"destroy", "", NoTypes},
};
const wl_interface VirtualPointerInterface = {"zwlr_virtual_pointer_v1", 1, 9, PointerRequests, 0, nullptr};

const wl_interface* CreateTypes[2] = {&wl_seat_interface, &VirtualPointerInterface};
const wl_message ManagerRequests[] = {
    {"create_virtual_pointer", "?on", CreateTypes},
    {"destroy", "", NoTypes},
};
const wl_interface ManagerInterface = {"zwlr_virtual_pointer_manager_v1", 1, 2, ManagerRequests, 0, nullptr};

struct TGlobals {
    wl_seat* Seat = nullptr;
    wl_proxy* Manager = nullptr;
};

void Global(void* data, wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t)
{
    auto* g = static_cast<TGlobals*>(data);
    if (std::strcmp(interface, "wl_seat") == 0 && !g->Seat)
        g->Seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    if (std::strcmp(interface, ManagerInterface.name) == 0 && !g->Manager)
        g->Manager = static_cast<wl_proxy*>(wl_registry_bind(registry, name, &ManagerInterface, 1));
}

void GlobalRemoved(void*, wl_registry*, std::uint32_t)
{
}

const wl_registry_listener RegistryListener = {Global, GlobalRemoved};

}

int main()
{
    wl_display* display = wl_display_connect(nullptr);
    if (!display) {
        std::fprintf(stderr, "virtual_pointer: no Wayland display\n");
        return 1;
    }
    TGlobals g;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &RegistryListener, &g);
    wl_display_roundtrip(display);
    if (!g.Seat || !g.Manager) {
        std::fprintf(stderr, "virtual_pointer: the compositor has no seat or no virtual pointers\n");
        return 1;
    }
    wl_proxy* pointer = wl_proxy_marshal_flags(g.Manager, 0, &VirtualPointerInterface, 1, 0, g.Seat, nullptr);
    if (!pointer)
        return 1;
    wl_display_roundtrip(display);
    std::printf("ready\n");
    std::fflush(stdout);
    char line[256];
    std::uint32_t time = 0;
    while (std::fgets(line, sizeof line, stdin)) {
        unsigned x = 0, y = 0, w = 0, h = 0, code = 0, state = 0;
        time += 10;
        if (std::sscanf(line, "move %u %u %u %u", &x, &y, &w, &h) == 4)
            wl_proxy_marshal_flags(pointer, 1, nullptr, 1, 0, time, x, y, w, h);
        else if (std::sscanf(line, "button %u %u", &code, &state) == 2)
            wl_proxy_marshal_flags(pointer, 2, nullptr, 1, 0, time, code, state);
        else {
            std::printf("unknown command\n");
            std::fflush(stdout);
            continue;
        }
        wl_proxy_marshal_flags(pointer, 4, nullptr, 1, 0);
        if (wl_display_roundtrip(display) < 0)
            return 1;
        std::printf("ok\n");
        std::fflush(stdout);
    }
    return 0;
}
