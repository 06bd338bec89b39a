#pragma once

// Benchmarks measure against a reference run in the same process and print
// the ratios; these keep the times and print them.

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>

// Keeps the least time of each benchmark's runs (repetitions included),
// named by the function and its arguments ("BM_Paint/3"). Processor time
// suits drawing on a shared machine; wall time is needed where the work
// runs in other processes (tar, children).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    enum class Clock { Wall, Processor };
    explicit RatioReporter(Clock clock) : clock(clock) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration) continue;
            const std::string& args = run.run_name.args;
            const std::string name = run.run_name.function_name + (args.empty() ? "" : "/" + args);
            const double t =
                clock == Clock::Wall ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime();
            if (!times.count(name) || t < times[name]) times[name] = t;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, double> times;

private:
    Clock clock;
};

// One line of the summary; nothing when a filter left a benchmark out.
inline void PrintRatio(const char* what, double value, double target) {
    if (!(value > 0)) return;
    std::printf("%-48s %6.3f  (target at most %.2f)%s\n", what, value, target,
                value <= target ? "" : "  MISSED");
}
