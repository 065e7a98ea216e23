// The console report, and each benchmark's fastest time kept for a closing table of ratios: its
// "min" aggregate (ComputeStatistics("min", Fastest)) with repetitions, its only run without.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The fastest of several repetitions is the figure least disturbed by other work on the machine.
inline double Fastest(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

class TFastestReporter : public benchmark::ConsoleReporter {
public:
    // Called once all benchmarks ran, to print the ratios.
    std::function<void(const TFastestReporter&)> OnFinish;

    // The fastest real time of a benchmark by its name ("BM_Name/arg"), if it ran.
    std::optional<double> Time(const std::string& name) const
    {
        auto it = FFastest.find(name);
        return it == FFastest.end() ? std::nullopt : std::optional<double>(it->second);
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            const bool single = r.run_type == Run::RT_Iteration && r.repetitions <= 1;
            if (single || (r.run_type == Run::RT_Aggregate && r.aggregate_name == "min"))
                FFastest[r.run_name.str()] = r.GetAdjustedRealTime();
        }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        if (OnFinish)
            OnFinish(*this);
    }

    // Runs the benchmarks the command line selects with this reporter.
    int Main(int argc, char** argv)
    {
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv))
            return 1;
        benchmark::RunSpecifiedBenchmarks(this);
        benchmark::Shutdown();
        return 0;
    }

private:
    std::map<std::string, double> FFastest;
};
