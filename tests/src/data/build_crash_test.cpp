// A build killed at any moment and then run again ends with the same database and settings as an
// uninterrupted build.

#include "TestEnv.h"
#include "data/AppDataMaker.h"
#include "data/UserDefaultManager.h"

#include <chrono>
#include <gtest/gtest.h>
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
        const auto columns =
            testenv::queryColumn(env.dbPath(), "select name from pragma_table_info('" + table + "');");
        std::string row = "''";
        for (const auto& c : columns)
            row += " || '|' || quote(" + c + ")";
        for (const auto& line :
             testenv::queryColumn(env.dbPath(), "select " + row + " from " + table + " order by 1;"))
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

// A build that dies right after a given step (4 is the newest version's marker, just before the
// upgrade steps) must still end complete after the next start.
TEST(BuildCrash, BuildStoppedAfterAnyStepCompletesOnTheNextStart) {
    const std::string reference = uninterruptedBuild();
    for (int stopAfter = 1; stopAfter <= 4; ++stopAfter) {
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
    ASSERT_NE(reference.find("1.4.3=built"), std::string::npos);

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

} // namespace
