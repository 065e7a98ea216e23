// A list box scrolled one row down or up and painted, with 100, 10,000 and 100,000 items: the
// step should cost what the rows in view cost, whatever the length of the list. After the runs
// the fastest step at each length is printed as a ratio to the one at 100:
//   bench_lists --benchmark_repetitions=10 --benchmark_enable_random_interleaving=true
//               --benchmark_report_aggregates_only=true
#include "FastestReporter.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/controls/WinControl.h"
#include "platform/controls/WindowHost.h"
#include "platform/stdctrls/ListBox.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <optional>
#include <string>

namespace {

void BM_ListScrollStep(benchmark::State& state)
{
    const int count = int(state.range(0));
    auto* backend = new THeadlessBackend(400, 400, 32);
    SetBackend(std::unique_ptr<TBackend>(backend));
    auto* window = new TWinControl(nullptr);
    window->SetBounds(0, 0, 300, 300);
    auto* list = new TListBox(window);
    list->SetParent(window);
    list->SetBounds(10, 10, 200, 260);
    list->Items()->BeginUpdate();
    for (int i = 0; i < count; ++i)
        list->Items()->Add("Item number " + std::to_string(i));
    list->Items()->EndUpdate();
    list->SetItemIndex(count / 2);
    window->Show();
    backend->Idle();
    // Down and up in the middle of the list (where a short list can still scroll a row).
    const int middle = list->Model()->MaxTopIndex() / 2;
    list->SetTopIndex(middle);
    backend->Idle();
    bool down = true;
    for (auto _ : state) {
        list->SetTopIndex(down ? middle + 1 : middle);
        backend->Idle();
        down = !down;
    }
    state.counters["rows"] = list->VisibleRows();
    delete window;
    SetBackend(nullptr);
}
BENCHMARK(BM_ListScrollStep)->Arg(100)->Arg(10000)->Arg(100000)->ComputeStatistics("min", Fastest);

}

int main(int argc, char** argv)
{
    TFastestReporter reporter;
    reporter.OnFinish = [](const TFastestReporter& r) {
        std::printf("\nitems       scroll step / the same step at 100 items (fastest of each)\n");
        std::optional<double> base = r.Time("BM_ListScrollStep/100");
        for (int count : {10000, 100000})
            if (std::optional<double> t = r.Time("BM_ListScrollStep/" + std::to_string(count)); t && base && *base > 0)
                std::printf("%7d     %6.2f\n", count, *t / *base);
    };
    return reporter.Main(argc, argv);
}
