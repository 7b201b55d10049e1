/*
 * Gives each test a private copy of the game's saved state and a deterministic world around it. A
 * template directory is filled once, SetUp copies its database and settings into a new directory,
 * and only then are the file paths, engine and managers pointed at that copy. Tests then open the
 * scene, send touches and step frames by hand, so time moves only when they ask. TearDown takes
 * the scene apart before it removes the audio engine, the clock and the directory.
 */
#pragma once
// A fresh install for stage-select tests: the shipped database (built once per run, copied for each
// test), the null backend on a 640 x 1136 screen, Japanese texts, a recording audio engine, a clock
// the test sets and a seeded random generator.

#include "app/RandomUtil.h"
#include "audio/AudioManager.h"
#include "data/AppDataMaker.h"
#include "data/ItemUserData.h"
#include "data/SectionUserData.h"
#include "data/StageUserData.h"
#include "data/UserDefaultManager.h"
#include "data/UserManager.h"
#include "engine/backend/null/NullBackend.h"
#include "engine/base/Ref.h"
#include "engine/core/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/UserDefault.h"
#include "engine/scene/Scene.h"
#include "localize/LocalizeManager.h"
#include "localize/MsgManager.h"
#include "src/audio/RecordingAudioEngine.h"
#include "stage_select/SceneStageSelect.h"
#include "stage_select/WallClock.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <string>
#include <unistd.h>

namespace stageselecttest {

// Seconds since the epoch the fake clock starts at.
constexpr int64_t kNow = 1'700'000'000;

class StageSelectTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // This runs once for each derived suite in the program. The first one fills the path, and
        // later ones see it set and reuse the template.
        if (!templateDir().empty())
            return;
        // mkdtemp overwrites the X characters in place, so the pattern has to be a writable array
        // and not a string literal.
        char pattern[] = "/tmp/corvalisse-select-template-XXXXXX";
        templateDir() = mkdtemp(pattern);
        // The paths come first, so that the maker writes its files into the template directory.
        pointAt(templateDir());
        AppDataMaker::make([](int) {}, [] {});
        // Full sections of 60 stages, whatever the scripts hold today.
        for (int section = 1; section <= 5; ++section)
            fillSection(templateDir(), section, 60);
    }

    void SetUp() override {
        char pattern[] = "/tmp/corvalisse-select-XXXXXX";
        dir = mkdtemp(pattern);
        // Tests change both files freely; copying them keeps those changes out of the template and
        // out of the next test.
        for (const char* file : {"corvalisse.db", "UserDefault.xml"})
            std::filesystem::copy_file(templateDir() + "/" + file, dir + "/" + file);
        floe::installNullBackend();
        pointAt(dir);
        auto recording = std::make_unique<RecordingAudioEngine>();
        // The raw pointer is taken before the move empties the unique_ptr. The test only looks
        // through it, as ownership goes to the engine.
        audio = recording.get();
        floe::AudioEngine::install(std::move(recording));
        AudioManager::getInstance().stopAll();

        director().reset();
        // Frame and design size are equal, so touch coordinates in the tests are design points
        // without scaling.
        director().setFrameSize(640, 1136);
        director().setDesignResolutionSize(640, 1136, floe::ResolutionPolicy::SHOW_ALL);
        LocalizeManager::getInstance().changeType(LocalizeManager::JAPANESE);
        MsgManager::getInstance().init();
        // Reads the items from the database, so the paths must already point at this test's copy.
        UserManager::getInstance().init(UserManager::Data{ItemUserData::selectItemUserMap()});

        nowSeconds = kNow;
        // Converts to microseconds, a quarter of a second past the whole second: kNow becomes
        // 1'700'000'000'250'000. The lambda holds this, so TearDown has to clear it before the
        // fixture goes away.
        WallClock::setSource([this] { return nowSeconds * 1'000'000 + 250'000; });
        RandomUtil::mt.seed(12345);
    }

    void TearDown() override {
        // The scene is released and the pool drained first, while the audio engine and clock that
        // its nodes may use are still installed.
        director().reset();
        floe::AutoreleasePool::getInstance().clear();
        floe::AudioEngine::install(nullptr);
        WallClock::setSource(nullptr);
        std::error_code ec;
        // The error_code form reports a failed removal without throwing.
        std::filesystem::remove_all(dir, ec);
    }

    static floe::Director& director() { return floe::Director::getInstance(); }
    static void frames(int n) { director().stepFrames(n); }
    // Adding half a frame rounds to the nearest one: 0.35 s is 21 frames even if the float product
    // falls just below 21.
    static void seconds(float s) { frames(int(s * 60.0f + 0.5f)); }
    static void touchDown(float x, float y) { director().handleTouchBegan(floe::Vec2(x, y)); }
    static void touchMove(float x, float y) { director().handleTouchMoved(floe::Vec2(x, y)); }
    static void touchUp(float x, float y) { director().handleTouchEnded(floe::Vec2(x, y)); }
    static void tap(float x, float y) {
        touchDown(x, y);
        touchUp(x, y);
    }
    static void tap(const floe::Node* node) {
        // A node's position is in its parent's space, so the parent does the conversion. The tap
        // goes to that point on the screen, and whatever lies on top there may take it.
        const floe::Vec2 at = node->getParent()->convertToWorldSpace(node->getPosition());
        tap(at.x, at.y);
    }

    static UserDefaultManager& settings() { return UserDefaultManager::getInstance(); }
    // Settings that would otherwise greet on entry: the first visit and every open section announced.
    static void markGreetingsSaid() {
        settings().setBool(UserDefaultManager::CHARACTER_FIRST_MSG_SHOWN, true);
        for (int section = 1; section <= 5; ++section)
            SectionUserData::updateSectionFlagOn(section, SectionUserData::FLAG_OPEN_MSG);
    }

    // Runs the stage select as the first scene and lets it settle for a frame.
    SceneStageSelect* openScene() {
        floe::Scene* scene = SceneStageSelect::createScene();
        director().runWithScene(scene);
        frames(1);
        return layerOf(director().getRunningScene());
    }
    // Null if no direct child of the scene is the stage select, which callers can meet while a
    // transition is running.
    static SceneStageSelect* layerOf(floe::Scene* scene) {
        for (floe::Node* child : scene->getChildren()) {
            if (auto* layer = dynamic_cast<SceneStageSelect*>(child))
                return layer;
        }
        return nullptr;
    }

    // Section sectionId holds exactly stages 1 to count (stage rows only; boards are not needed here).
    static void fillSection(const std::string& where, int sectionId, int count) {
        const std::string id = std::to_string(sectionId);
        // First drops the stages above count, then adds those missing from 1 to count and leaves
        // existing rows alone. Ids are section * 1000 + number, so stage 30 of section 2 is 2030.
        // The recursion starts by emitting 1, so count must be at least 1.
        execSqlIn(where,
                  "delete from stage where section_id = " + id + " and stage_no > " + std::to_string(count));
        execSqlIn(
            where,
            "with recursive n(i) as (select 1 union all select i + 1 from n where i < " +
                std::to_string(count) +
                ") insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, "
                "start_y, move_limit, perfect_count) select " +
                id + " * 1000 + i, " + id + ", i, 4, 4, 0, 0, 5, 2 from n");
    }
    void fillSection(int sectionId, int count) const { fillSection(dir, sectionId, count); }

    // One statement on the test's database (fixture edits the data API has no writer for).
    void execSql(const std::string& sql) const { execSqlIn(dir, sql); }
    static void execSqlIn(const std::string& where, const std::string& sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((where + "/corvalisse.db").c_str(), &db), SQLITE_OK);
        char* error = nullptr;
        const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
        // The message is copied before sqlite frees it, and the database is closed before the
        // assert can return, so a failing statement leaves no open connection.
        const std::string message = error ? error : "";
        sqlite3_free(error);
        sqlite3_close(db);
        ASSERT_EQ(rc, SQLITE_OK) << message;
    }

    int playCount(const std::string& path) const {
        return int(std::count_if(audio->calls.begin(), audio->calls.end(), [&](const std::string& call) {
            // Matches only at the start of the call, so whatever is recorded after the path does
            // not matter.
            return call.rfind("play " + path, 0) == 0;
        }));
    }

    std::string dir;
    RecordingAudioEngine* audio = nullptr;
    // Read at each clock call, so assigning to it moves the time at once.
    int64_t nowSeconds = kNow;

private:
    // Built once per run and removed when the run ends.
    struct TemplateDir {
        std::string path;
        // Belongs to a function-local static, so it runs at normal program exit, after the last
        // suite.
        ~TemplateDir() {
            std::error_code ec;
            if (!path.empty())
                std::filesystem::remove_all(path, ec);
        }
    };
    // Returns a reference so that SetUpTestSuite can assign the path through it; an empty path
    // means not built yet.
    static std::string& templateDir() {
        static TemplateDir dir;
        return dir.path;
    }
    static void pointAt(const std::string& where) {
        floe::FileUtils::getInstance().setAssetRoot(CORVALISSE_ASSETS_DIR);
        floe::FileUtils::getInstance().setWritablePath(where);
        floe::UserDefault::getInstance().setFilePath(where + "/UserDefault.xml");
    }
};

} // namespace stageselecttest
