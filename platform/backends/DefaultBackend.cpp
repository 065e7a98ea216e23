// CreateDefaultBackend: reads WY_BACKEND and opens the desktop or the headless screen.
#include "DefaultBackend.h"

#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/core/SysUtils.h"
#if WY_HAVE_SDL2
#include "platform/backends/sdl2/Sdl2Backend.h"
#endif

#include <cstdlib>
#include <string>

namespace {

std::unique_ptr<TBackend> OpenDesktop(std::string& error)
{
#if WY_HAVE_SDL2
    return TSdl2Backend::Open(error);
#else
    error = "this program was built without SDL2";
    return nullptr;
#endif
}

}

std::unique_ptr<TBackend> CreateDefaultBackend()
{
    const char* env = std::getenv("WY_BACKEND");
    std::string choice = env ? env : "";
    std::string error;
    if (choice == "headless")
        return std::make_unique<THeadlessBackend>();
    if (choice == "sdl2") {
        if (auto desktop = OpenDesktop(error))
            return desktop;
        throw Exception("WY_BACKEND=sdl2: cannot open the desktop: " + error);
    }
    if (!choice.empty())
        throw Exception("WY_BACKEND='" + choice + "' is not a back-end; use sdl2 or headless");
    if (auto desktop = OpenDesktop(error))
        return desktop;
    return std::make_unique<THeadlessBackend>();
}
