// The time `stagekit check` takes over every shipped stage: the data sanity checks, the solver, the
// hint played tick by tick on the real board and replayed page by page by the hint simulator. The
// database build from the scripts is measured separately (database_build).

#include "stagekit/Checker.h"
#include "stagekit/Headless.h"
#include "stagekit/StageSource.h"

#include <benchmark/benchmark.h>

namespace {

void checkAll(benchmark::State& state, bool realBoard) {
    const std::vector<stagekit::StageDef> stages = stagekit::loadStages(CORVALISSE_ASSETS_DIR);
    stagekit::HeadlessEngine engine(CORVALISSE_ASSETS_DIR);
    stagekit::CheckOptions options;
    options.realBoard = realBoard;
    size_t problems = 0;
    for (auto _ : state) {
        for (const auto& def : stages) {
            problems += stagekit::checkStage(def, engine.scene(), options).problems.size();
        }
        problems += stagekit::duplicateProblems(stages).size();
    }
    if (problems != 0) {
        state.SkipWithError("the shipped stages have problems: run stagekit check");
    }
    state.SetLabel(std::to_string(stages.size()) + " stages");
}

void BM_CheckAllStages(benchmark::State& state) {
    checkAll(state, true);
}
void BM_CheckAllStagesModelOnly(benchmark::State& state) {
    checkAll(state, false);
}
BENCHMARK(BM_CheckAllStages)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CheckAllStagesModelOnly)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
