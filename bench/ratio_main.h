#pragma once
// A benchmark main for programs that compare the game against a peer in the same run: the usual
// table, then one line with the first benchmark's real time over the second's.

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>

namespace bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter(std::string numerator, std::string denominator, std::string label)
        : mNumerator(std::move(numerator)), mDenominator(std::move(denominator)), mLabel(std::move(label)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                mTimes[run.run_name.function_name] = run.GetAdjustedRealTime();
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        if (mTimes.count(mNumerator) && mTimes.count(mDenominator))
            std::printf("%s: %.2f\n", mLabel.c_str(), mTimes[mNumerator] / mTimes[mDenominator]);
    }

private:
    std::string mNumerator, mDenominator, mLabel;
    std::map<std::string, double> mTimes;
};

inline int runWithRatio(int argc, char** argv, const char* numerator, const char* denominator,
                        const char* label) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter(numerator, denominator, label);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

} // namespace bench
