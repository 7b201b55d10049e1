// The stage editor's edit -> result: one change on the board (a clod painted on a plain ice square,
// as a designer's click makes it) and the whole verdict the panel shows after it (the search, the
// solution counted three ways, whether the stage can be lost). Measured on the shipped stage with
// the largest state space of each board size, 4 x 4 to 8 x 10, and on the one of median size (the
// typical board), against the 16.7 ms of one frame ("slowest/frame" above 1 is over the budget;
// the panel then shows "Solving..." for a few frames, the window itself never waits).

#include "stagekit/StageSource.h"
#include "stagekit/editor/Analysis.h"
#include "stagekit/editor/EditorModel.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <map>

namespace {

using namespace stagekit;
using namespace stagekit::editor;

constexpr double kFrameSeconds = 1.0 / 60.0;

const std::vector<StageDef>& shipped() {
    static const std::vector<StageDef> stages = loadStages(CORVALISSE_ASSETS_DIR);
    return stages;
}

// The shipped stages of the size by the number of states their search visits, fewest first.
const std::vector<const StageDef*>& bySearch(int width, int height) {
    static std::map<std::pair<int, int>, std::vector<const StageDef*>> found;
    auto& list = found[{width, height}];
    if (list.empty()) {
        std::vector<std::pair<size_t, const StageDef*>> sized;
        for (const auto& def : shipped()) {
            if (def.stage.width == width && def.stage.height == height) {
                sized.emplace_back(solve(Board(def)).states, &def);
            }
        }
        std::sort(sized.begin(), sized.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [states, def] : sized) {
            list.push_back(def);
        }
    }
    return list;
}

void BM_EditToResult(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    const bool median = state.range(2) == 1;
    const auto& stages = bySearch(width, height);
    if (stages.empty()) {
        state.SkipWithError("no shipped stage of this size");
        return;
    }
    const StageDef* def = median ? stages[stages.size() / 2] : stages.back();
    EditorModel model = EditorModel::fromStage(*def);
    // The plain ice squares a click may turn into a clod and back (the start left as it is).
    std::vector<std::pair<int, int>> spots;
    for (int y = 0; y < model.height(); ++y) {
        for (int x = 0; x < model.width(); ++x) {
            const Cell& c = model.cell(x, y);
            if (c.square == StageData::NORMAL && c.barricade == StageData::EMPTY &&
                !(x == model.startX() && y == model.startY())) {
                spots.emplace_back(x, y);
            }
        }
    }
    const SolveLimits limits{1'000'000};
    size_t k = 0;
    size_t states = 0;
    double slowest = 0;
    for (auto _ : state) {
        // Alternate: paint a clod, then take it back, so every change is a real one.
        const auto [x, y] = spots[(k / 2) % spots.size()];
        if (k++ % 2 == 0) {
            model.paint(x, y, Tool::Clod);
        } else {
            model.undo();
        }
        const auto t0 = std::chrono::steady_clock::now();
        const Analysis a = analyze(model.toStageDef(), limits, model.revision());
        slowest =
            std::max(slowest, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        states += a.states;
        benchmark::DoNotOptimize(a.optimum);
    }
    state.SetLabel(std::string(median ? "median" : "hardest") + " stage " +
                   std::to_string(def->stage.stageId));
    state.counters["states/change"] =
        benchmark::Counter(static_cast<double>(states) / static_cast<double>(k));
    state.counters["slowest/frame"] = benchmark::Counter(slowest / kFrameSeconds);
}
BENCHMARK(BM_EditToResult)
    ->ArgNames({"w", "h", "median"})
    ->ArgsProduct({{4}, {4}, {0, 1}})
    ->ArgsProduct({{6}, {6}, {0, 1}})
    ->ArgsProduct({{8}, {8, 10}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
