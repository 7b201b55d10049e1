#pragma once
// A benchmark main for programs that compare the game against a peer in the same run: the usual
// table, then a line for each pair with the first benchmark's real time over the second's.

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench {

struct Ratio {
    std::string numerator, denominator, label;
};

class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(std::vector<Ratio> ratios) : mRatios(std::move(ratios)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                mTimes[run.run_name.function_name] = run.GetAdjustedRealTime();
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const Ratio& r : mRatios)
            if (mTimes.count(r.numerator) && mTimes.count(r.denominator))
                std::printf("%s: %.2f\n", r.label.c_str(), mTimes[r.numerator] / mTimes[r.denominator]);
    }

private:
    std::vector<Ratio> mRatios;
    std::map<std::string, double> mTimes;
};

inline int runWithRatios(int argc, char** argv, std::vector<Ratio> ratios) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter(std::move(ratios));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

inline int runWithRatio(int argc, char** argv, const char* numerator, const char* denominator,
                        const char* label) {
    return runWithRatios(argc, argv, {Ratio{numerator, denominator, label}});
}

} // namespace bench
