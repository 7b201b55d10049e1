// How long a hint page takes: Simulator::simulate(perfectCount) from a fresh simulator on an 8 x 10
// board with stones and animals, reported per page (the dialog's worst case is the last page).

#include "engine/backend/null/NullBackend.h"
#include "engine/base/Ref.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "localize/LocalizeManager.h"
#include "puzzle/GameCalculator.h"
#include "puzzle/Simulator.h"

#include <benchmark/benchmark.h>
#include <random>
#include <string>
#include <vector>

namespace {

// Replays a hint from the first move to the last on a board built in memory, with no database
// behind it. Both benchmarks set up the engine, build the same stage, store its size in the static
// GameCalculator::mData, and let a trial run find how many moves the replay counts. That count
// replaces perfectCount and is what each timed run then simulates. They differ in what the clock
// sees: one pauses it around building and deleting the Simulator, the other leaves it running
// throughout.
struct Stage {
    StageData::Stage stage;
    std::vector<StageData::StageSquare> squares;
    std::vector<StageData::StageBarricade> barricades;
    std::vector<StageData::StageHint> hints;
};

Stage makeStage() {
    // Top row first. Squares: '#' rock, 'c' crack, 'g' ground, 'J' jump pad, 'G' apple. Barricades:
    // 'o' stone, 'a'-'d' animals.
    const std::vector<std::string> squares = {
        "........", "..#...c.", "......#.", ".#..J...", "....#..g",
        "..c.....", "..#.....", "......#.", ".J......", ".......G",
    };
    const std::vector<std::string> barricades = {
        "........", "....o...", ".a......", "......o.", "..b.....",
        "........", ".....o..", "c.......", "....d...", "..o.....",
    };
    const char* animals[] = {"2,3", "0,1", "2,0,3,1", "3,2"};
    Stage s;
    s.stage = {9001, 9, 1, 8, 10, 0, 9, 99, 99};
    for (int r = 0; r < 10; ++r) {
        // The rows are written top first while y grows upwards, so row 0 gets y 9 and row 9 gets y
        // 0: the apple in the last row is stored at (7, 0).
        const int y = 9 - r;
        for (int x = 0; x < 8; ++x) {
            const char q = squares[r][x];
            // A dot gives -1 and stores no row; the apple is type 0, so the test below has to let
            // zero through.
            const int type = q == '#' ? 2 : q == 'c' ? 3 : q == 'g' ? 1 : q == 'J' ? 4 : q == 'G' ? 0 : -1;
            if (type >= 0) {
                s.squares.push_back({9001, x, y, type, ""});
            }
            const char b = barricades[r][x];
            if (b == 'o') {
                s.barricades.push_back({9001, x, y, 0, ""});
            } else if (b >= 'a' && b <= 'd') {
                // The letter picks the animal's data: the 'c' in row 7 is stored at (0, 2) with
                // animals[2], "2,0,3,1".
                s.barricades.push_back({9001, x, y, 1, animals[b - 'a']});
            }
        }
    }
    // The fixed seed gives the same 40 directions, each 0 to 3, in every run, so timings of
    // different runs cover the same moves.
    std::mt19937 random(7);
    for (int m = 1; m <= 40; ++m) {
        s.hints.push_back({9001, m, static_cast<int>(random() % 4)});
    }
    return s;
}

void setUpEngine() {
    floe::Director::getInstance().reset();
    floe::installNullBackend();
    floe::FileUtils::getInstance().setAssetRoot(CORVALISSE_ASSETS_DIR);
    LocalizeManager::getInstance().changeType(LocalizeManager::JAPANESE);
}

// Counted moves in the stored rows: the pages a hint of this stage has.
int countPages(Stage& s) {
    Simulator counter(s.stage, s.squares, s.barricades, s.hints);
    // Runs with the perfectCount that makeStage put in; the callers then overwrite it with the
    // count returned here.
    counter.simulate(s.stage.perfectCount);
    return counter.getMoveCount();
}

void BM_SimulateLastPageFromFresh(benchmark::State& state) {
    setUpEngine();
    Stage s = makeStage();
    // Set before countPages, which builds the first Simulator.
    GameCalculator::mData = {s.stage.width, s.stage.height};
    s.stage.perfectCount = countPages(s);
    for (auto _ : state) {
        state.PauseTiming();
        // Built on the heap so that the delete can sit inside the paused part; a local object
        // would be destroyed while the clock runs.
        auto* simulator = new Simulator(s.stage, s.squares, s.barricades, s.hints);
        state.ResumeTiming();
        simulator->simulate(s.stage.perfectCount);
        benchmark::DoNotOptimize(simulator->getMoveCount());
        state.PauseTiming();
        delete simulator;
        floe::AutoreleasePool::getInstance().clear();
        state.ResumeTiming();
    }
    state.counters["pages"] = s.stage.perfectCount;
    // Inverting the rate gives time per page: 1000 iterations of 20 pages in 0.1 s show as 5
    // microseconds.
    state.counters["per_page"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * s.stage.perfectCount,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SimulateLastPageFromFresh)->Unit(benchmark::kMicrosecond);

// The same with building the replay board included: what opening the hint dialog costs per page.
void BM_BuildAndSimulateLastPage(benchmark::State& state) {
    setUpEngine();
    Stage s = makeStage();
    GameCalculator::mData = {s.stage.width, s.stage.height};
    s.stage.perfectCount = countPages(s);
    for (auto _ : state) {
        {
            // The inner block destroys the simulator before the pool is cleared, and both count
            // towards the time.
            Simulator simulator(s.stage, s.squares, s.barricades, s.hints);
            simulator.simulate(s.stage.perfectCount);
            benchmark::DoNotOptimize(simulator.getMoveCount());
        }
        floe::AutoreleasePool::getInstance().clear();
    }
    state.counters["pages"] = s.stage.perfectCount;
    state.counters["per_page"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * s.stage.perfectCount,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BuildAndSimulateLastPage)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
