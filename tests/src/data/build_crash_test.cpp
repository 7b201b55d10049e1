// A build killed at any moment and then run again ends with the same database and settings as an
// uninterrupted build.

#include "TestEnv.h"
#include "data/AppDataMaker.h"
#include "data/ItemUserData.h"
#include "data/StageData.h"
#include "data/StageUserData.h"
#include "data/UserDefaultManager.h"
#include "data/UserManager.h"
#include "game/StageResult.h"
#include "localize/LocalizeManager.h"
#include "localize/MsgManager.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <random>
#include <signal.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// Every row of every table, in a stable order, plus the settings the build writes.
std::string snapshot(const testenv::FreshInstall& env) {
    std::string text;
    for (const auto& table :
         testenv::queryColumn(env.dbPath(), "select name from sqlite_master where type = 'table' "
                                            "order by name;")) {
        text += "[" + table + "]";
        for (const auto& line : testenv::tableRows(env.dbPath(), table))
            text += line + "\n";
    }
    auto& settings = UserDefaultManager::getInstance();
    for (const auto& v : AppDataMaker::getVersionList())
        text += v + "=" + (settings.getIsInitVersion(v) ? "built" : "missing") + "\n";
    text += "focus=" + std::to_string(settings.getInt(UserDefaultManager::FOCUS_STAGE_ID)) + "\n";
    text += "repair=" + settings.getString(UserDefaultManager::HINT_REPAIR_START) + "\n";
    return text;
}

// Runs the build in a child process and kills it after delay (it may finish first).
void buildAndKill(std::chrono::microseconds delay) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        AppDataMaker::make([](int) {}, [] {});
        _exit(0);
    }
    std::this_thread::sleep_for(delay);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
}

// The next start as the title scene makes it: build only when the check asks for it.
void startAgain(const testenv::FreshInstall& env) {
    env.reloadSettings();
    if (!AppDataMaker::check())
        env.buildShippedDatabase();
}

std::string uninterruptedBuild() {
    testenv::FreshInstall env;
    env.buildShippedDatabase();
    return snapshot(env);
}

// A build that dies right after a given step (one step per version, the last being the newest
// version's marker, just before the upgrade steps) must still end complete after the next start.
TEST(BuildCrash, BuildStoppedAfterAnyStepCompletesOnTheNextStart) {
    const std::string reference = uninterruptedBuild();
    const int versions = static_cast<int>(AppDataMaker::getVersionList().size());
    for (int stopAfter = 1; stopAfter <= versions; ++stopAfter) {
        testenv::FreshInstall env;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            int steps = 0;
            AppDataMaker::make([](int) {},
                               [&] {
                                   if (++steps == stopAfter)
                                       _exit(0);
                               });
            _exit(1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "stop after " << stopAfter;
        startAgain(env);
        EXPECT_EQ(snapshot(env), reference) << "stopped after step " << stopAfter;
    }
}

TEST(BuildCrash, KilledBuildCompletesOnTheNextStart) {
    std::string reference;
    std::chrono::microseconds buildTime{};
    {
        testenv::FreshInstall env;
        const auto start = std::chrono::steady_clock::now();
        env.buildShippedDatabase();
        buildTime =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
        reference = snapshot(env);
    }
    ASSERT_NE(reference.find("1.5.0=built"), std::string::npos);

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    // Kill points spread over the whole build and a little beyond (the child also has to start).
    std::uniform_int_distribution<long> pick(0, buildTime.count() * 3 / 2 + 2000);
    for (int round = 0; round < 30; ++round) {
        testenv::FreshInstall env;
        const std::chrono::microseconds delay(pick(random));
        buildAndKill(delay);
        startAgain(env);
        ASSERT_EQ(snapshot(env), reference) << "killed after " << delay.count() << " us";
    }
}

// A player of 1.0.0 with progress (section 1 with 80 apples, section 2 with 49) updates to the
// current release; the update is killed at random moments. Every next start ends as the
// uninterrupted update does, with the tickets for the progress granted exactly once (3 + 2).
TEST(BuildCrash, KilledUpgradeFrom100WithProgressGrantsTicketsOnce) {
    auto prepare = [](const testenv::FreshInstall&) {
        AppDataMaker::make("1.0.0");
        AppDataMaker::makeLast({"1.0.0"});
        SqliteManager::getInstance().create("update section_user set apple_count = 80 where section_id = 1;"
                                            "insert into section_user values (2, 0, 49, 0);"
                                            "insert into stage_user values (1002, 3), (2001, 1);");
    };
    std::string reference;
    std::chrono::microseconds upgradeTime{};
    {
        testenv::FreshInstall env;
        prepare(env);
        const auto start = std::chrono::steady_clock::now();
        env.buildShippedDatabase();
        upgradeTime =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
        reference = snapshot(env);
        ASSERT_EQ(testenv::queryOne(env.dbPath(), "select qty from item_user;"), "5");
    }
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<long> pick(0, upgradeTime.count() * 3 / 2 + 2000);
    for (int round = 0; round < 20; ++round) {
        testenv::FreshInstall env;
        prepare(env);
        const std::chrono::microseconds delay(pick(random));
        buildAndKill(delay);
        startAgain(env);
        ASSERT_EQ(snapshot(env), reference) << "killed after " << delay.count() << " us";
    }
}

// A clear killed at random moments: the database holds all of it or none of it, and the stage
// select's focus never points past what the database holds (it is written after the commit).
TEST(BuildCrash, KilledClearIsAllOrNothingAndTheFocusFollowsTheDatabase) {
    testenv::FreshInstall built;
    built.buildShippedDatabase();
    const std::string before =
        testenv::queryOne(built.dbPath(), "select group_concat(stage_id || ':' || status) "
                                          "from stage_user;");
    auto clearInChild = [&](std::chrono::microseconds delay) {
        const pid_t child = fork();
        if (child == 0) {
            LocalizeManager::getInstance().changeType(LocalizeManager::JAPANESE);
            MsgManager::getInstance().init();
            UserManager::getInstance().init(UserManager::Data{ItemUserData::selectItemUserMap()});
            StageResult::Input input;
            input.stage = StageData::selectStage(1001);
            input.count = input.stage.perfectCount;
            input.oldApples = 0;
            input.oldStatus = StageUserData::OPEN;
            try {
                StageResult::record(input);
            } catch (...) {
                _exit(3);
            }
            _exit(0);
        }
        // Killed after delay, unless it is done by then.
        int status = 0;
        const auto end = std::chrono::steady_clock::now() + delay;
        while (waitpid(child, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() >= end) {
                kill(child, SIGKILL);
                waitpid(child, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
    };
    const std::string dbBytes = [&] {
        std::ifstream in(built.dbPath(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    const std::string settingsBytes = [&] {
        std::ifstream in(built.dir() + "/UserDefault.xml", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();

    // How long a child takes to start and record the clear: the kills are spread over that.
    const auto start = std::chrono::steady_clock::now();
    clearInChild(std::chrono::seconds(5));
    const auto clearTime =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<long> pick(clearTime.count() / 4, clearTime.count() * 5 / 4);
    int whole = 0;
    for (int round = 0; round < 30; ++round) {
        std::ofstream(built.dbPath(), std::ios::binary | std::ios::trunc) << dbBytes;
        std::ofstream(built.dir() + "/UserDefault.xml", std::ios::binary | std::ios::trunc) << settingsBytes;
        std::filesystem::remove(built.dbPath() + "-journal");
        built.reloadSettings();
        const std::chrono::microseconds delay(pick(random));
        clearInChild(delay);
        built.reloadSettings();
        // What a next start reads (a hot journal is rolled back by the first connection).
        const std::string after = testenv::queryOne(
            built.dbPath(), "select group_concat(stage_id || ':' || status) || '/' || "
                            "(select apple_count from section_user where section_id = 1) from stage_user;");
        const int focus = UserDefaultManager::getInstance().getInt(UserDefaultManager::FOCUS_STAGE_ID);
        if (after == before + "/0") {
            EXPECT_EQ(focus, 1001) << "killed after " << delay.count()
                                   << " us: the focus points past the database";
        } else {
            ++whole;
            EXPECT_EQ(after, "1001:3,1002:1,1003:1,1004:1/2") << "killed after " << delay.count() << " us";
            EXPECT_TRUE(focus == 1001 || focus == 1002) << focus;
        }
    }
    RecordProperty("clears_kept", whole);
}

} // namespace
