// Reading form descriptions: the time per component must not grow with the number of
// components (names are looked up by hash, nothing already made is scanned again). One form of
// N push buttons, each with its name, bounds, caption and tab order; and a description of about
// 10 MB refused at its last line, which frees everything made before.
#include "pack/WyRegistration.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/forms/Form.h"
#include "platform/streaming/PlatformRegistration.h"
#include "platform/streaming/Reader.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

class TBenchForm : public TForm {
public:
    using TForm::TForm;
    std::string ClassName() const override { return "TBenchForm"; }
};

void Setup()
{
    static const bool done = [] {
        SetBackend(std::make_unique<THeadlessBackend>(1024, 768, 32));
        RegisterPlatformClasses();
        RegisterPackClasses();
        RegisterClass<TBenchForm, TForm>("TBenchForm");
        return true;
    }();
    (void)done;
}

// A form of `count` buttons in rows of 20, at the metrics the font measures now.
std::string Buttons(int count, int textHeight)
{
    std::string text = "object BenchForm: TBenchForm\n  ClientHeight = 600\n  ClientWidth = 800\n  TextHeight = " + std::to_string(textHeight) + "\n";
    for (int i = 0; i < count; ++i) {
        std::string n = std::to_string(i + 1);
        text += "  object Button" + n + ": TWyButton\n    Left = " + std::to_string(i % 20 * 40) + "\n    Top = " + std::to_string(i / 20 % 1000 * 30)
            + "\n    Width = 40\n    Height = 25\n    Caption = 'Button " + n + "'\n    TabOrder = " + std::to_string(i) + "\n  end\n";
    }
    return text + "end\n";
}

int TextHeightNow()
{
    return TBenchForm(nullptr).MeasuredTextHeight();
}

void BM_ReadButtons(benchmark::State& state)
{
    Setup();
    const int count = int(state.range(0));
    const std::string text = Buttons(count, TextHeightNow());
    for (auto _ : state) {
        auto form = std::make_unique<TBenchForm>(nullptr);
        ReadComponent(form.get(), text);
        benchmark::DoNotOptimize(form->ComponentCount());
        // Freeing the form is not reading.
        state.PauseTiming();
        form.reset();
        state.ResumeTiming();
    }
    state.counters["per_component"] = benchmark::Counter(double(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ReadButtons)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

// About 10 MB: every button is made before the last line names a property no button has.
void BM_RefuseTenMegabytes(benchmark::State& state)
{
    Setup();
    std::string text = Buttons(67000, TextHeightNow());
    text.insert(text.size() - 10, "    Colour = clRed\n");
    state.counters["MB"] = double(text.size()) / 1e6;
    for (auto _ : state) {
        TBenchForm form(nullptr);
        try {
            ReadComponent(&form, text);
        } catch (const EReadError&) {
        }
        benchmark::DoNotOptimize(form.ComponentCount());
    }
}
BENCHMARK(BM_RefuseTenMegabytes)->Unit(benchmark::kMillisecond)->Iterations(1);

}

BENCHMARK_MAIN();
