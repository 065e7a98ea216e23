// CreateDefaultBackend: reads WY_BACKEND and opens the desktop or the headless screen.
#include "DefaultBackend.h"

#include "platform/backends/headless/HeadlessBackend.h"
#if WY_HAVE_SDL2
#include "platform/backends/sdl2/Sdl2Backend.h"
#include "platform/backends/sdl2/WindowScale.h"
#endif
#if WY_HAVE_ATK
#include "platform/backends/atk/AtkBridge.h"
#endif

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

namespace {

// Returns null with the reason in `error` when the desktop does not open, so each caller decides
// how to word the failure. Only a bad scale setting leaves as an exception.
std::unique_ptr<TBackend> OpenDesktop(std::string& error)
{
#if WY_HAVE_SDL2
    try {
        std::unique_ptr<TSdl2Backend> desktop = TSdl2Backend::Open(error);
#if WY_HAVE_ATK
        // Screen readers and other assistive programs see the windows through the bridge.
        if (desktop) {
            // The pointer is taken before `desktop` is moved out by the return; the back-end
            // itself stays where it is, so the wake function keeps a valid target.
            TSdl2Backend* b = desktop.get();
            desktop->SetLoopSource(StartAtkBridge([b] { b->Wake(); }));
        }
#endif
        return desktop;
    } catch (const EScaleSetting& e) {
        // Turned into EBackendName so that both bad settings, back-end and scale, reach the caller
        // as one kind of error.
        throw EBackendName(e.Message());
    }
#else
    error = "this program was built without SDL2";
    return nullptr;
#endif
}

std::string Lower(std::string s)
{
    // The unsigned char parameter matters: std::tolower is undefined for the negative values a
    // plain char may hold.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

}

std::unique_ptr<TBackend> CreateDefaultBackend()
{
    // getenv gives null for an unset variable; it is turned into an empty string, so unset and
    // empty take the same path. `value` keeps the user's spelling for the messages, while `choice`
    // is compared: "SDL2" matches as "sdl2".
    const char* env = std::getenv("WY_BACKEND");
    const std::string value = env ? env : "";
    const std::string choice = Lower(value);
    std::string error;
    if (choice == "headless")
        return std::make_unique<THeadlessBackend>();
    if (choice == "sdl2") {
        if (auto desktop = OpenDesktop(error))
            return desktop;
        throw ENoDisplay("WY_BACKEND=" + value + ", but the desktop does not open: " + error);
    }
    if (!choice.empty())
        throw EBackendName("WY_BACKEND='" + value + "' names no back-end; use sdl2 or headless");
    if (auto desktop = OpenDesktop(error))
        return desktop;
    throw ENoDisplay("no display to open a window on (" + error +
        "); to run off-screen, set WY_BACKEND=headless or start the program under xvfb-run");
}
