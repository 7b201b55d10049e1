// One frame of play on the largest board (8 x 10, stones, animals, cracks, jump pads) through the
// real game scene and controller with the null renderer: the controller's tick plus the actions of
// that frame. The seal is flicked in a fixed pseudo-random order whenever the board is at rest, so
// the frames mix slides, bounces, pushes and animal walks.

#include "audio/AudioManager.h"
#include "data/AppDataMaker.h"
#include "data/SqliteManager.h"
#include "data/UserDefaultManager.h"
#include "engine/backend/null/NullBackend.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/UserDefault.h"
#include "engine/scene/Scene.h"
#include "game/GameController.h"
#include "game/SceneGameMain.h"
#include "localize/LocalizeManager.h"
#include "localize/MsgManager.h"
#include "puzzle/Character.h"
#include "puzzle/Field.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kStageId = 9001;

// A fresh install with one extra section holding the benchmark's stage.
std::string installWithLargeStage() {
    char pattern[] = "/tmp/corvalisse-bench-tick-XXXXXX";
    std::string dir = mkdtemp(pattern);
    floe::installNullBackend();
    floe::FileUtils::getInstance().setAssetRoot(CORVALISSE_ASSETS_DIR);
    floe::FileUtils::getInstance().setWritablePath(dir);
    floe::UserDefault::getInstance().setFilePath(dir + "/UserDefault.xml");
    AppDataMaker::make([](int) {}, [] {});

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
    std::string sql =
        "insert into stage values (9001, 9, 1, 8, 10, 0, 9, 9999, 9999);"
        "insert into section_user values (9, 0, 0, 0); insert into stage_user values (9001, 1);";
    for (int r = 0; r < 10; ++r) {
        const int y = 9 - r;
        for (int x = 0; x < 8; ++x) {
            const char q = squares[r][x];
            const int type = q == '#' ? 2 : q == 'c' ? 3 : q == 'g' ? 1 : q == 'J' ? 4 : q == 'G' ? 0 : -1;
            const std::string at = std::to_string(x) + ", " + std::to_string(y);
            if (type >= 0)
                sql +=
                    "insert into stage_square values (9001, " + at + ", " + std::to_string(type) + ", '');";
            const char b = barricades[r][x];
            if (b == 'o')
                sql += "insert into stage_barricade values (9001, " + at + ", 0, '');";
            else if (b >= 'a' && b <= 'd')
                sql +=
                    "insert into stage_barricade values (9001, " + at + ", 1, '" + animals[b - 'a'] + "');";
        }
    }
    SqliteManager::getInstance().create(sql);

    UserDefaultManager& settings = UserDefaultManager::getInstance();
    settings.setBool(UserDefaultManager::TUTORIAL_DONE, true);
    for (int kind = 0; kind <= 5; ++kind) {
        settings.setBool(UserDefaultManager::SQUARE_TUTORIAL_SHOWN, std::to_string(kind), true);
        settings.setBool(UserDefaultManager::BARRICADE_TUTORIAL_SHOWN, std::to_string(kind), true);
    }
    LocalizeManager::getInstance().changeType(LocalizeManager::JAPANESE);
    MsgManager::getInstance().init();
    return dir;
}

// Runs a fresh play of the stage and returns its controller once flicks are taken.
GameController* startPlay() {
    floe::Director& director = floe::Director::getInstance();
    SceneGameMain::Param param;
    param.stage = StageData::selectStage(kStageId);
    param.section.sectionId = 9;
    param.section.nameKey = "section_1";
    param.stageUser = StageUserData::selectStageUser(kStageId);
    floe::Scene* scene = SceneGameMain::createScene(param);
    director.runWithScene(scene);
    auto* layer = static_cast<SceneGameMain*>(scene->getChildren().at(0));
    while (!layer->getController()->isState(GameController::NORMAL))
        director.stepFrames(1);
    return layer->getController();
}

void BM_PlayFrameOnLargestBoard(benchmark::State& state) {
    const std::string dir = installWithLargeStage();
    floe::Director& director = floe::Director::getInstance();
    director.reset();
    director.setFrameSize(640, 1136);
    director.setDesignResolutionSize(640, 1136, floe::ResolutionPolicy::SHOW_ALL);
    GameController* controller = startPlay();

    std::mt19937 random(11);
    const float dx[] = {0, 0, 60, -60};
    const float dy[] = {60, -60, 0, 0};
    long flicks = 0;
    for (auto _ : state) {
        if (!controller->isState(GameController::NORMAL)) {
            state.PauseTiming();
            controller = startPlay();
            state.ResumeTiming();
        }
        if (controller->canFlick() && !controller->getField()->isEffect()) {
            const int d = int(random() % 4);
            director.handleTouchBegan(floe::Vec2(320, 520));
            director.handleTouchMoved(floe::Vec2(320 + dx[d], 520 + dy[d]));
            director.handleTouchEnded(floe::Vec2(320 + dx[d], 520 + dy[d]));
            ++flicks;
        }
        director.stepFrames(1);
    }
    state.counters["flicks"] = benchmark::Counter(double(flicks));
    director.reset();
    floe::AutoreleasePool::getInstance().clear();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_PlayFrameOnLargestBoard);

} // namespace

BENCHMARK_MAIN();
