// Choosing the back-end: WY_BACKEND in any case; a value that names none (or a WY_CODEPAGE
// that names no code page) is refused with code 2; without a display the desktop programs end at once with code 1 instead of waiting where
// nobody sees them. Each says why in one line on stderr, and nothing else reaches it.
#include "ProgramRun.h"

#include "platform/backends/DefaultBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Sets WY_BACKEND for one scope and puts the old value back.
class TBackendVariable {
public:
    explicit TBackendVariable(const char* value)
    {
        const char* old = std::getenv("WY_BACKEND");
        if (old)
            FOld = old;
        setenv("WY_BACKEND", value, 1);
    }
    ~TBackendVariable()
    {
        if (FOld)
            setenv("WY_BACKEND", FOld->c_str(), 1);
        else
            unsetenv("WY_BACKEND");
    }
    TBackendVariable(const TBackendVariable&) = delete;
    TBackendVariable& operator=(const TBackendVariable&) = delete;

private:
    std::optional<std::string> FOld;
};

}

TEST(DefaultBackend, WyBackendNamesTheBackEndInAnyCaseOrIsRefusedWithTheAcceptedNames)
{
    for (const char* name : {"headless", "HEADLESS", "Headless"}) {
        SCOPED_TRACE(name);
        TBackendVariable variable(name);
        EXPECT_EQ(CreateDefaultBackend()->Name(), "headless");
    }
    for (const char* value : {"vga", " headless", "headless2"}) {
        SCOPED_TRACE(value);
        TBackendVariable variable(value);
        try {
            CreateDefaultBackend();
            ADD_FAILURE() << "no exception";
        } catch (const EBackendName& e) {
            EXPECT_EQ(e.Message(), "WY_BACKEND='" + std::string(value) + "' names no back-end; use sdl2 or headless");
        }
    }
}

namespace {

struct TStartCase {
    const char* Name;
    TEnvChanges Env;
    int Code;
    const char* Message; // after "program: "
    bool NeedsSdl2;
};

// No display of any kind: no X or Wayland display, no runtime folder (which makes Wayland's
// library complain on stderr), SDL free to choose its driver.
TEnvChanges NoDisplay(TEnvChanges extra = {})
{
    TEnvChanges env{{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}, {"XDG_RUNTIME_DIR", std::nullopt},
        {"SDL_VIDEODRIVER", std::nullopt}, {"WY_BACKEND", std::nullopt}};
    for (auto& [k, v] : extra)
        env[k] = v;
    return env;
}

const TStartCase StartCases[] = {
    {"UnknownBackEnd", NoDisplay({{"WY_BACKEND", "vga"}}), 2, "WY_BACKEND='vga' names no back-end; use sdl2 or headless", false},
    {"UnknownCodePage", NoDisplay({{"WY_BACKEND", "headless"}, {"WY_CODEPAGE", "1249"}}), 2,
        "WY_CODEPAGE='1249' names no code page; use 1250 to 1258, 874 or 65001 (UTF-8)", false},
    {"NoDisplay", NoDisplay(), 1,
        "no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set); to run off-screen, set "
        "WY_BACKEND=headless or start the program under xvfb-run",
        true},
    {"OffScreenDriverIsNoDisplay", NoDisplay({{"SDL_VIDEODRIVER", "offscreen"}}), 1,
        "no display to open a window on (SDL_VIDEODRIVER='offscreen' shows no windows); to run off-screen, set "
        "WY_BACKEND=headless or start the program under xvfb-run",
        true},
    {"DesktopForcedWithoutDisplay", NoDisplay({{"WY_BACKEND", "SDL2"}}), 1,
        "WY_BACKEND=SDL2, but the desktop does not open: neither DISPLAY nor WAYLAND_DISPLAY is set", true},
};

struct TStartRun {
    std::string Program;
    std::string Path;
    TStartCase Case;
};

void PrintTo(const TStartRun& r, std::ostream* os) { *os << r.Program << ", " << r.Case.Name; }

std::vector<TStartRun> StartRuns()
{
    std::vector<TStartRun> runs;
    for (auto [program, path] : {std::pair{"wydemo", WYDEMO_PATH}, std::pair{"sample_window", SAMPLE_WINDOW_PATH}})
        for (const TStartCase& c : StartCases)
            runs.push_back({program, path, c});
    return runs;
}

class Start : public ::testing::TestWithParam<TStartRun> {};

}

TEST_P(Start, EndsAtOnceWithOneLineSayingWhy)
{
    const TStartRun& r = GetParam();
    if (r.Case.NeedsSdl2 && !WY_HAVE_SDL2)
        GTEST_SKIP() << "built without SDL2";
    TProgramRun run = RunProgram({r.Path}, r.Case.Env);
    ASSERT_TRUE(run.Code) << "still running after 30 s";
    EXPECT_EQ(*run.Code, r.Case.Code);
    EXPECT_EQ(run.Err, r.Program + ": " + r.Case.Message + "\n");
    EXPECT_EQ(run.Out, "");
}

INSTANTIATE_TEST_SUITE_P(Programs, Start, ::testing::ValuesIn(StartRuns()),
    [](const ::testing::TestParamInfo<TStartRun>& info) { return info.param.Program + "_" + info.param.Case.Name; });
