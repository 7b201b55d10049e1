// A damaged game database: found at start, kept aside, rebuilt from the scripts with every player
// row that could still be read, and told to the player once.

#include "TestEnv.h"
#include "data/AppDataMaker.h"
#include "data/DatabaseRepair.h"
#include "data/SectionUserData.h"
#include "data/StageUserData.h"
#include "data/UserDefaultManager.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>

namespace {

namespace fs = std::filesystem;

std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

class DatabaseRepairTest : public ::testing::Test {
protected:
    // A player who cleared stage 1, opened a second section with 60 apples and holds 5 tickets.
    void SetUp() override {
        env.buildShippedDatabase();
        SqliteManager::getInstance().create(
            "update stage_user set status = 3 where stage_id = 1001;"
            "insert into stage_user values (1002, 1), (1003, 1), (1004, 1);"
            "update section_user set apple_count = 2 where section_id = 1;"
            "insert into section_user values (2, 0, 60, 1); update item_user set qty = 5;");
        progress = dumpProgress();
    }
    std::string dumpProgress() const {
        return testenv::queryOne(
            env.dbPath(), "select (select group_concat(stage_id || ':' || status) from stage_user) || '/' ||"
                          " (select group_concat(section_id || ':' || apple_count || ':' || flags) from "
                          "section_user) || '/' || (select group_concat(id || ':' || qty) from item_user);");
    }
    // The next start as the title makes it: examine, then build when the check asks for it.
    DatabaseRepair::Examination start() {
        env.reloadSettings();
        const auto exam = DatabaseRepair::examine();
        if (!AppDataMaker::check())
            env.buildShippedDatabase();
        return exam;
    }
    std::string aside() const { return env.dbPath() + ".damaged"; }

    testenv::FreshInstall env;
    std::string progress;
};

TEST_F(DatabaseRepairTest, DamagedFilesAreKeptAsideAndRebuiltWithThePlayersRows) {
    struct Case {
        const char* name;
        std::function<std::string(std::string)> damage;
        bool progressKept;
    };
    const Case cases[] = {
        {"junk", [](std::string bytes) { return std::string(bytes.size(), '\x5a'); }, false},
        {"zero length", [](std::string) { return std::string(); }, false},
        {"damaged header",
         [](std::string bytes) {
             bytes.replace(0, 16, "Not a database!!");
             return bytes;
         },
         true},
        {"one page of the stages overwritten",
         [](std::string bytes) {
             const std::size_t page = 4096;
             const std::size_t middle = bytes.size() / page / 2;
             bytes.replace(middle * page, page, std::string(page, '\xee'));
             return bytes;
         },
         true},
    };
    const std::string healthy = readBytes(env.dbPath());
    const std::string settings = readBytes(env.dir() + "/UserDefault.xml");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& entry : fs::directory_iterator(env.dir()))
            if (entry.path().filename() != "UserDefault.xml")
                fs::remove_all(entry.path());
        writeBytes(env.dir() + "/UserDefault.xml", settings);
        const std::string damaged = c.damage(healthy);
        writeBytes(env.dbPath(), damaged);

        const auto exam = start();
        EXPECT_EQ(exam.state, DatabaseRepair::SET_ASIDE);
        EXPECT_EQ(exam.asidePath, aside());
        EXPECT_EQ(readBytes(aside()), damaged); // kept byte for byte
        EXPECT_TRUE(AppDataMaker::check());
        EXPECT_EQ(testenv::queryOne(env.dbPath(), "select count(*) >= 300 from stage;"), "1");
        if (c.progressKept)
            EXPECT_EQ(dumpProgress(), progress);
        else
            EXPECT_EQ(dumpProgress(), "1001:1/1:0:0/hint_ticket:3"); // a fresh start, nothing granted

        const auto notice = DatabaseRepair::takeNotice();
        ASSERT_TRUE(notice.has_value());
        EXPECT_EQ(notice->asidePath, aside());
        EXPECT_EQ(notice->keptRows > 0, c.progressKept);
        EXPECT_FALSE(DatabaseRepair::takeNotice().has_value()); // told once

        // The rebuilt file is healthy: the next start changes nothing.
        EXPECT_EQ(start().state, DatabaseRepair::HEALTHY);
        EXPECT_FALSE(fs::exists(aside() + ".1"));
    }
}

TEST_F(DatabaseRepairTest, HealthyFilesAreLeftAlone) {
    EXPECT_EQ(start().state, DatabaseRepair::HEALTHY);
    EXPECT_FALSE(fs::exists(aside()));
    EXPECT_EQ(dumpProgress(), progress);

    // A fresh install killed right after making its empty file: nothing was built, nothing to tell.
    fs::remove(env.dbPath());
    fs::remove(env.dir() + "/UserDefault.xml");
    writeBytes(env.dbPath(), "");
    EXPECT_EQ(start().state, DatabaseRepair::HEALTHY);
    EXPECT_FALSE(DatabaseRepair::takeNotice().has_value());

    // A file another program holds locked is busy, not damaged.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(env.dbPath().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "begin exclusive;", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_FALSE(DatabaseRepair::findDamage(env.dbPath()).has_value());
    sqlite3_exec(other, "rollback;", nullptr, nullptr, nullptr);
    sqlite3_close(other);
}

// Killed between the new file taking the damaged one's place and the end of the rebuild: the next
// start finds the repair in the new file and still brings the rows back.
TEST_F(DatabaseRepairTest, ARepairInterruptedBeforeTheRebuildEndsOnTheNextStart) {
    std::string bytes = readBytes(env.dbPath());
    bytes.replace(0, 16, "Not a database!!");
    writeBytes(env.dbPath(), bytes);
    env.reloadSettings();
    ASSERT_EQ(DatabaseRepair::examine().state, DatabaseRepair::SET_ASIDE);

    EXPECT_EQ(start().state, DatabaseRepair::HEALTHY);
    EXPECT_EQ(dumpProgress(), progress);
    EXPECT_FALSE(fs::exists(aside() + ".1"));
    EXPECT_TRUE(DatabaseRepair::takeNotice().has_value());
}

} // namespace
