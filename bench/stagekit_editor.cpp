// The stage editor's edit -> result: one change on the board (a clod painted on a plain ice square,
// as a designer's click makes it) and the whole verdict the panel shows after it (the search, the
// solution counted three ways, whether the stage has a trap), from the board handed to the
// editor's live solver to its result taken back, as the editor's window does it. Measured on the shipped
// stage with the largest state space of each board size, 4 x 4 to 8 x 10, and on the one of median size (the
// typical board), against the 16.7 ms of one frame ("mean/frame" and "slowest/frame" above 1 are
// over the budget; the panel then shows "Solving..." for a few frames, the window itself never
// waits). The time column is that of a whole round of changes; "ms/change" is the figure to read.
// BM_EditToSolve times the same changes with the solver alone (the model built from the board and
// searched), so what the rest of the analysis adds is the difference of the two. The live solver
// hands the verdict out first and the difficulty model's rating (a solve per piece, the simulated
// players) after it: BM_EditToVerdict times a change to its verdict, BM_EditToResult to the whole
// analysis, the rating included.

#include "stagekit/StageSource.h"
#include "stagekit/editor/Analysis.h"
#include "stagekit/editor/EditorModel.h"
#include "stagekit/editor/LiveSolver.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <map>
#include <optional>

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

// The stage a run measures and the plain ice squares a click may turn into a clod and back (the
// start left as it is); null when no shipped stage has the size.
struct Subject {
    const StageDef* def = nullptr;
    std::vector<std::pair<int, int>> spots;
};

Subject subjectOf(const benchmark::State& state) {
    const auto& stages = bySearch(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    Subject subject;
    if (stages.empty()) {
        return subject;
    }
    subject.def = state.range(2) == 1 ? stages[stages.size() / 2] : stages.back();
    const EditorModel model = EditorModel::fromStage(*subject.def);
    for (int y = 0; y < model.height(); ++y) {
        for (int x = 0; x < model.width(); ++x) {
            const Cell& c = model.cell(x, y);
            if (c.square == StageData::NORMAL && c.barricade == StageData::EMPTY &&
                !(x == model.startX() && y == model.startY())) {
                subject.spots.emplace_back(x, y);
            }
        }
    }
    // At most kSpots of them, spread over the board: a round of changes stays short.
    constexpr size_t kSpots = 12;
    if (subject.spots.size() > kSpots) {
        std::vector<std::pair<int, int>> spread;
        for (size_t k = 0; k < kSpots; ++k) {
            spread.push_back(subject.spots[k * subject.spots.size() / kSpots]);
        }
        subject.spots = std::move(spread);
    }
    return subject;
}

// One round of changes on the subject: a clod painted on each spot and taken back (so every change
// is a real one), each measured by `work`, which returns the states it searched. Every iteration is
// the same round, so two runs (or the two benchmarks) time the very same boards; the counters are
// per change.
template <typename Work> void measureChanges(benchmark::State& state, Work work) {
    const Subject subject = subjectOf(state);
    if (subject.def == nullptr) {
        state.SkipWithError("no shipped stage of this size");
        return;
    }
    EditorModel model = EditorModel::fromStage(*subject.def);
    size_t changes = 0;
    size_t states = 0;
    double seconds = 0;
    double slowest = 0;
    const auto change = [&] {
        const StageDef def = model.toStageDef();
        const auto t0 = std::chrono::steady_clock::now();
        states += work(def, model.revision());
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        seconds += took;
        slowest = std::max(slowest, took);
        ++changes;
    };
    for (auto _ : state) {
        for (const auto& [x, y] : subject.spots) {
            model.paint(x, y, Tool::Clod);
            change();
            model.undo();
            change();
        }
    }
    state.SetLabel(std::string(state.range(2) == 1 ? "median" : "hardest") + " stage " +
                   std::to_string(subject.def->stage.stageId));
    const auto perChange = [&](double total) {
        return benchmark::Counter(total / static_cast<double>(changes));
    };
    state.counters["ms/change"] = perChange(seconds * 1e3);
    state.counters["states/change"] = perChange(static_cast<double>(states));
    state.counters["mean/frame"] = perChange(seconds / kFrameSeconds);
    state.counters["slowest/frame"] = benchmark::Counter(slowest / kFrameSeconds);
}

// As the editor's window sets them: the helper threads this machine can spare.
const SolveLimits kLimits{1'000'000, stagekit::helperThreadsToSpare()};

void BM_EditToResult(benchmark::State& state) {
    LiveSolver solver(kLimits);
    int revision = 0;
    measureChanges(state, [&](const StageDef& def, int) {
        solver.submit(++revision, def);
        solver.wait();
        const std::optional<Analysis> a = solver.take();
        return a ? a->states : 0;
    });
}

void BM_EditToVerdict(benchmark::State& state) {
    LiveSolver solver(kLimits);
    int revision = 0;
    measureChanges(state, [&](const StageDef& def, int) {
        solver.submit(++revision, def);
        solver.waitVerdict();
        const std::optional<Analysis> a = solver.take();
        return a ? a->states : 0;
    });
}

void BM_EditToSolve(benchmark::State& state) {
    measureChanges(state, [](const StageDef& def, int) {
        const SolveResult r = solve(Board(def), kLimits);
        benchmark::DoNotOptimize(r.optimum);
        return r.states;
    });
}

void sizes(benchmark::internal::Benchmark* b) {
    b->ArgNames({"w", "h", "median"})
        ->ArgsProduct({{4}, {4}, {0, 1}})
        ->ArgsProduct({{6}, {6}, {0, 1}})
        ->ArgsProduct({{8}, {8, 10}, {0, 1}})
        ->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_EditToVerdict)->Apply(sizes);
BENCHMARK(BM_EditToResult)->Apply(sizes);
BENCHMARK(BM_EditToSolve)->Apply(sizes);

} // namespace

BENCHMARK_MAIN();
