// A full repaint of each of the demonstration's four pages, beside one plain fill of the same
// window surface in the same run, by std::fill and by the platform's wide stores. After the
// runs it prints each page's cost in fills of the window, from the fastest repetition of each:
//   bench_pages --benchmark_repetitions=10 --benchmark_enable_random_interleaving=true
//               --benchmark_report_aggregates_only=true
#include "FastestReporter.h"
#include "demo/Sample.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/controls/WindowHost.h"
#include "platform/forms/Application.h"
#include "platform/graphics/Surface.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace {

// The demonstration's form on a headless screen, shown on one page with the pointer off it,
// as a user leaves it after clicking the page's entry.
class TDemo {
public:
    explicit TDemo(int page)
    {
        FBackend = new THeadlessBackend(1024, 768, 32);
        SetBackend(std::unique_ptr<TBackend>(FBackend));
        FApp = std::make_unique<TApplication>();
        FSaved = std::exchange(Application, FApp.get());
        FApp->Initialize();
        FApp->CreateForm(Form2);
        Form2->Show();
        FBackend->Idle();
        TWySpeedButton* entries[] = {Form2->WySpeedButton2, Form2->WySpeedButton3, Form2->WySpeedButton4, Form2->WySpeedButton6};
        TPoint p = entries[page]->ClientToScreen({entries[page]->Width() / 2, entries[page]->Height() / 2});
        FBackend->Click(p.X, p.Y);
        FBackend->MoveMouse(2, 2);
    }
    ~TDemo()
    {
        FApp.reset();
        Form2 = nullptr;
        Application = FSaved;
        SetBackend(nullptr);
    }
    TDemo(const TDemo&) = delete;
    TDemo& operator=(const TDemo&) = delete;

    TWindowHost* Host() const { return Form2->Host(); }

private:
    THeadlessBackend* FBackend;
    std::unique_ptr<TApplication> FApp;
    TApplication* FSaved;
};

void BM_RepaintPage(benchmark::State& state)
{
    TDemo demo(int(state.range(0)));
    TWindowHost* host = demo.Host();
    for (auto _ : state) {
        host->InvalidateAll();
        host->PaintPending();
        benchmark::DoNotOptimize(host->Surface().Data());
        benchmark::ClobberMemory();
    }
    state.counters["px"] = double(host->Surface().Width()) * double(host->Surface().Height());
}

// One plain fill of the same window's surface: the floor a repaint is measured against.
void BM_FillWindow(benchmark::State& state)
{
    TDemo demo(0);
    TSurface& surface = demo.Host()->Surface();
    std::uint32_t pixel = 0xFFD6D3DEu;
    for (auto _ : state) {
        std::fill(surface.Data(), surface.Data() + std::size_t(surface.Width()) * std::size_t(surface.Height()), pixel);
        benchmark::DoNotOptimize(surface.Data());
        benchmark::ClobberMemory();
        pixel ^= 1; // a different value each time, so no fill is skipped
    }
    state.counters["px"] = double(surface.Width()) * double(surface.Height());
}

// The same fill in the platform's wide stores, the fastest plain fill at hand.
void BM_FillWindowWide(benchmark::State& state)
{
    TDemo demo(0);
    TSurface& surface = demo.Host()->Surface();
    std::uint32_t pixel = 0xFFD6D3DEu;
    for (auto _ : state) {
        FillPixels(surface.Data(), std::size_t(surface.Width()) * std::size_t(surface.Height()), pixel);
        benchmark::DoNotOptimize(surface.Data());
        benchmark::ClobberMemory();
        pixel ^= 1;
    }
    state.counters["px"] = double(surface.Width()) * double(surface.Height());
}

BENCHMARK(BM_FillWindow)->ComputeStatistics("min", Fastest);
BENCHMARK(BM_FillWindowWide)->ComputeStatistics("min", Fastest);
BENCHMARK(BM_RepaintPage)->DenseRange(0, 3)->ComputeStatistics("min", Fastest);

}

int main(int argc, char** argv)
{
    TFastestReporter reporter;
    reporter.OnFinish = [](const TFastestReporter& r) {
        std::optional<double> fill = r.Time("BM_FillWindow"), wide = r.Time("BM_FillWindowWide");
        if (!fill || !wide || *fill <= 0 || *wide <= 0)
            return;
        std::printf("\npage  repaint / one fill of the window (fastest of each)\n");
        std::printf("      %10s  %10s\n", "std::fill", "wide fill");
        for (int page = 0; page < 4; ++page)
            if (std::optional<double> t = r.Time("BM_RepaintPage/" + std::to_string(page)))
                std::printf("%4d  %10.2f  %10.2f\n", page, *t / *fill, *t / *wide);
    };
    return reporter.Main(argc, argv);
}
