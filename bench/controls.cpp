// Hovering among many windowless siblings: one enter and one leave per move, and only the two
// controls' rectangles presented; the routing cost should not grow with the sibling count
// beyond the hit test.
#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/controls/GraphicControl.h"
#include "platform/controls/WinControl.h"
#include "platform/controls/WindowHost.h"

#include <benchmark/benchmark.h>

namespace {

// Paints itself at once when it turns hot or cold, as the pack's buttons do.
class THoverCell : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;
    bool Hot = false;
    static inline long long Messages = 0;

    void Dispatch(TMessage& m) override
    {
        if (m.Msg == CM_MOUSEENTER || m.Msg == CM_MOUSELEAVE) {
            ++Messages;
            Hot = m.Msg == CM_MOUSEENTER;
            Paint();
            return;
        }
        TGraphicControl::Dispatch(m);
    }

protected:
    void Paint() override
    {
        Canvas()->Brush()->SetColor(Hot ? clYellow : clBtnFace);
        Canvas()->FillRect(ClientRect());
    }
};

void BM_HoverToNeighbour(benchmark::State& state)
{
    const int count = int(state.range(0));
    auto* backend = new THeadlessBackend(2200, 1200, 32);
    SetBackend(std::unique_ptr<TBackend>(backend));
    auto* window = new TWinControl(nullptr);
    // Twenty columns of 100 x 23 cells.
    window->SetBounds(0, 0, 2000, 23 * ((count + 19) / 20));
    for (int i = 0; i < count; ++i) {
        auto* c = new THoverCell(window);
        c->SetParent(window);
        c->SetBounds((i % 20) * 100, (i / 20) * 23, 100, 23);
    }
    window->Show();
    backend->Idle();
    backend->MoveMouse(50, 10);
    backend->ResetCounters();
    THoverCell::Messages = 0;
    bool right = true;
    for (auto _ : state) {
        backend->MoveMouse(right ? 150 : 50, 10);
        right = !right;
    }
    state.counters["messages/move"] = double(THoverCell::Messages) / double(state.iterations());
    state.counters["px/move"] = double(backend->PresentedPixels()) / double(state.iterations());
    state.counters["two_cells_px"] = 2 * 100 * 23;
    delete window;
    SetBackend(nullptr);
}
BENCHMARK(BM_HoverToNeighbour)->Arg(20)->Arg(200)->Arg(2000);

}

BENCHMARK_MAIN();
