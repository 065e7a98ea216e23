// The hover repaint in a real window: the pointer moves between two neighbouring flat entries of
// a 632 x 423 dialog, each move repaints both entries and presents them. With the desktop
// back-end the frames go through SDL to the X server (run under a display, e.g. Xvfb); the
// headless back-end beside it is the cost of painting alone.
#include "pack/WySpeedButton.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/controls/WinControl.h"
#include "platform/controls/IdleProcessing.h"
#include "platform/controls/WindowHost.h"
#if WY_HAVE_SDL2
#include "platform/backends/sdl2/Sdl2Backend.h"
#endif

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

void HoverBetweenEntries(benchmark::State& state, std::unique_ptr<TBackend> backend)
{
    TBackend* b = backend.get();
    SetBackend(std::move(backend));
    auto* window = new TWinControl(nullptr);
    window->SetBounds(100, 100, 632, 423);
    window->SetColor(clBtnFace);
    for (int i = 0; i < 6; ++i) {
        auto* entry = new TWySpeedButton(window);
        entry->SetParent(window);
        entry->SetBounds(0, i * 23, 116, 23);
        entry->SetCaption("Navigation entry");
        entry->SetFlat(true);
        entry->SetHotTrackColor(RGB(0xAD, 0xB2, 0xC9));
    }
    window->Show();
    ProcessIdle();
    b->ProcessEvents(false, 0);
    TWindowHost* host = window->Host();
    bool lower = true;
    for (auto _ : state) {
        host->MouseMove({50, lower ? 34 : 11}, {});
        ProcessIdle();
        // The loop's own turn: whatever the server sent back is taken in.
        b->ProcessEvents(false, 0);
        lower = !lower;
    }
    delete window;
    SetBackend(nullptr);
}

void BM_HoverRepaint_Headless(benchmark::State& state)
{
    HoverBetweenEntries(state, std::make_unique<THeadlessBackend>(1024, 768, 32));
}
BENCHMARK(BM_HoverRepaint_Headless);

#if WY_HAVE_SDL2
void BM_HoverRepaint_Sdl2(benchmark::State& state)
{
    std::string error;
    auto backend = TSdl2Backend::Open(error);
    if (!backend) {
        state.SkipWithError(("no desktop: " + error).c_str());
        return;
    }
    HoverBetweenEntries(state, std::move(backend));
}
BENCHMARK(BM_HoverRepaint_Sdl2);
#endif

}

BENCHMARK_MAIN();
