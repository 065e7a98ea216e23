// Hovering among many windowless or windowed siblings: one enter and one leave per move, and
// only the two controls' rectangles presented. The cost should not grow with the sibling count;
// after the runs the fastest move among 200 and 2,000 siblings is printed as a ratio to the one
// among 20:
//   bench_controls --benchmark_repetitions=10 --benchmark_enable_random_interleaving=true
//                  --benchmark_report_aggregates_only=true
#include "FastestReporter.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/controls/CustomControl.h"
#include "platform/controls/GraphicControl.h"
#include "platform/controls/WinControl.h"
#include "platform/controls/WindowHost.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <optional>
#include <string>

namespace {

long long Messages = 0;

// Paints itself at once when it turns hot or cold, as the pack's buttons do.
template<typename Base>
class THoverCell : public Base {
public:
    using Base::Base;
    bool Hot = false;

    void Dispatch(TMessage& m) override
    {
        if (m.Msg == CM_MOUSEENTER || m.Msg == CM_MOUSELEAVE) {
            ++Messages;
            Hot = m.Msg == CM_MOUSEENTER;
            Paint();
            return;
        }
        Base::Dispatch(m);
    }

protected:
    void Paint() override
    {
        this->Canvas()->Brush()->SetColor(Hot ? clYellow : clBtnFace);
        this->Canvas()->FillRect(this->ClientRect());
    }
};

template<typename Cell>
void BM_HoverToNeighbour(benchmark::State& state)
{
    const int count = int(state.range(0));
    auto* backend = new THeadlessBackend(2200, 1200, 32);
    SetBackend(std::unique_ptr<TBackend>(backend));
    auto* window = new TWinControl(nullptr);
    // Twenty columns of 100 x 23 cells.
    window->SetBounds(0, 0, 2000, 23 * ((count + 19) / 20));
    for (int i = 0; i < count; ++i) {
        auto* c = new Cell(window);
        c->SetParent(window);
        c->SetBounds((i % 20) * 100, (i / 20) * 23, 100, 23);
    }
    window->Show();
    backend->Idle();
    backend->MoveMouse(50, 10);
    backend->ResetCounters();
    Messages = 0;
    bool right = true;
    for (auto _ : state) {
        backend->MoveMouse(right ? 150 : 50, 10);
        right = !right;
    }
    state.counters["messages/move"] = double(Messages) / double(state.iterations());
    state.counters["px/move"] = double(backend->PresentedPixels()) / double(state.iterations());
    state.counters["two_cells_px"] = 2 * 100 * 23;
    delete window;
    SetBackend(nullptr);
}
BENCHMARK_TEMPLATE(BM_HoverToNeighbour, THoverCell<TGraphicControl>)->Name("BM_HoverToNeighbour/windowless")->Arg(20)->Arg(200)->Arg(2000)->ComputeStatistics("min", Fastest);
BENCHMARK_TEMPLATE(BM_HoverToNeighbour, THoverCell<TCustomControl>)->Name("BM_HoverToNeighbour/windowed")->Arg(20)->Arg(200)->Arg(2000)->ComputeStatistics("min", Fastest);

}

int main(int argc, char** argv)
{
    TFastestReporter reporter;
    reporter.OnFinish = [](const TFastestReporter& r) {
        std::printf("\nsiblings      move / the same move among 20 (fastest of each)\n");
        for (const char* kind : {"windowless", "windowed"}) {
            const std::string family = std::string("BM_HoverToNeighbour/") + kind + "/";
            std::optional<double> base = r.Time(family + "20");
            for (int count : {200, 2000})
                if (std::optional<double> t = r.Time(family + std::to_string(count)); t && base && *base > 0)
                    std::printf("%-10s %5d  %6.2f\n", kind, count, *t / *base);
        }
    };
    return reporter.Main(argc, argv);
}
