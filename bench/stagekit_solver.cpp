// The stage toolkit's solver: distinct states searched per second on the shipped stage with the
// largest state space (the whole space is searched, as `stagekit solve` and `check` do).

#include "stagekit/Solver.h"
#include "stagekit/StageSource.h"

#include <benchmark/benchmark.h>

namespace {

void BM_SolveHardestShippedStage(benchmark::State& state) {
    const std::vector<stagekit::StageDef> stages = stagekit::loadStages(CORVALISSE_ASSETS_DIR);
    size_t most = 0;
    const stagekit::StageDef* hardest = nullptr;
    for (const auto& def : stages) {
        const size_t states = stagekit::solve(stagekit::Board(def)).states;
        if (states > most) {
            most = states;
            hardest = &def;
        }
    }
    if (hardest == nullptr) {
        state.SkipWithError("no shipped stages");
        return;
    }
    const stagekit::Board board(*hardest);
    size_t searched = 0;
    for (auto _ : state) {
        const auto r = stagekit::solve(board);
        searched += r.states;
        benchmark::DoNotOptimize(r.optimum);
    }
    state.SetLabel("stage " + std::to_string(hardest->stage.stageId) + ", " + std::to_string(most) +
                   " states");
    state.counters["states/s"] =
        benchmark::Counter(static_cast<double>(searched), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SolveHardestShippedStage)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
