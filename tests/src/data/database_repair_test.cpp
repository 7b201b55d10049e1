// A damaged game database: found at start, kept aside, rebuilt from the scripts with every player
// row that could still be read, and told to the player once.

#include "TestEnv.h"
#include "data/AppDataMaker.h"
#include "data/DataError.h"
#include "data/DatabaseRepair.h"
#include "data/SectionUserData.h"
#include "data/StageUserData.h"
#include "data/UserDefaultManager.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/wait.h>
#include <unistd.h>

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
    // A player who cleared stage 1, opened a second section (and its first stage) with 60 apples
    // and holds 7 tickets. Had the tickets been lost, the rules would give 3 + 2 (section 2 open,
    // its first 50 apples).
    void SetUp() override {
        env.buildShippedDatabase();
        SqliteManager::getInstance().create(
            "update stage_user set status = 3 where stage_id = 1001;"
            "insert into stage_user values (1002, 1), (1003, 1), (1004, 1), (2001, 1);"
            "update section_user set apple_count = 2 where section_id = 1;"
            "insert into section_user values (2, 0, 60, 1); update item_user set qty = 7;");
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
}

// A database of an earlier release holds what the versions it built make, not what the newest
// scripts make: it is compared with those versions only, and the update builds the rest.
TEST_F(DatabaseRepairTest, ADatabaseOfAnEarlierReleaseIsNotDamage) {
    fs::remove(env.dbPath());
    fs::remove(env.dir() + "/UserDefault.xml");
    env.reloadSettings();
    const fs::path assets = fs::path(env.dir()) / "earlier";
    fs::create_directories(assets);
    for (const auto& entry : fs::directory_iterator(CORVALISSE_ASSETS_DIR))
        fs::create_symlink(entry.path(), assets / entry.path().filename());
    fs::remove(assets / "init");
    fs::copy(fs::path(CORVALISSE_ASSETS_DIR) / "init", assets / "init", fs::copy_options::recursive);
    writeBytes((assets / "init/version.txt").string(), "1.0.0;1.2.0;1.4.0;1.4.3");
    floe::FileUtils::getInstance().setAssetRoot(assets.string());
    env.buildShippedDatabase();

    floe::FileUtils::getInstance().setAssetRoot(CORVALISSE_ASSETS_DIR);
    EXPECT_EQ(start().state, DatabaseRepair::HEALTHY);
    EXPECT_TRUE(AppDataMaker::check());
    EXPECT_EQ(start().state, DatabaseRepair::HEALTHY);
    EXPECT_FALSE(fs::exists(aside()));
}

// A file that passes SQLite's integrity check but lacks what the game needs is damage too: kept
// aside, rebuilt, every player row that can be read brought back. A player table that cannot be
// read comes back with a new player's rows and is named in the notice.
TEST_F(DatabaseRepairTest, AWholeDatabaseThatIsNotWhatTheScriptsBuildIsRepaired) {
    const std::string lostStages = "1001:1,2001:1/1:2:0,2:60:1/hint_ticket:7";
    struct Case {
        const char* name;
        const char* damage;
        const char* reasonNames; // part of the reason given for the log
        std::string progress;    // what the repair ends with
        std::vector<std::string> lost;
    };
    const Case cases[] = {
        {"no stages", "delete from stage;", "stage", progress, {}},
        {"one section's stages", "delete from stage where section_id = 2;", "stage", progress, {}},
        {"a changed board",
         "update stage_square set type = 1 where stage_id = 1001;",
         "stage_square",
         progress,
         {}},
        {"no sections", "delete from section;", "section", progress, {}},
        {"no messages", "delete from msg;", "msg", progress, {}},
        {"the stages' progress dropped", "drop table stage_user;", "stage_user", lostStages, {"stage_user"}},
        {"the stages' progress without its status",
         "create table s (stage_id integer not null primary key); insert into s select stage_id from "
         "stage_user; drop table stage_user; alter table s rename to stage_user;",
         "stage_user",
         lostStages,
         {"stage_user"}},
        {"the stages' progress emptied", "delete from stage_user;", "stage_user", lostStages, {}},
        {"the sections' progress dropped",
         "drop table section_user;",
         "section_user",
         "1001:3,1002:1,1003:1,1004:1,2001:1/1:0:0/hint_ticket:7",
         {"section_user"}},
        // The tickets are what the rules give for the progress that came back: 3 + 2.
        {"the tickets dropped",
         "drop table item_user;",
         "item_user",
         "1001:3,1002:1,1003:1,1004:1,2001:1/1:2:0,2:60:1/hint_ticket:5",
         {"item_user"}},
    };
    const std::string healthy = readBytes(env.dbPath());
    const std::string settings = readBytes(env.dir() + "/UserDefault.xml");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& entry : fs::directory_iterator(env.dir()))
            fs::remove_all(entry.path());
        writeBytes(env.dbPath(), healthy);
        writeBytes(env.dir() + "/UserDefault.xml", settings);
        SqliteManager::getInstance().create(c.damage);
        ASSERT_EQ(testenv::queryOne(env.dbPath(), "pragma integrity_check;"), "ok");
        const std::string damaged = readBytes(env.dbPath());

        const auto exam = start();
        EXPECT_EQ(exam.state, DatabaseRepair::SET_ASIDE);
        EXPECT_NE(exam.reason.find(c.reasonNames), std::string::npos) << exam.reason;
        EXPECT_EQ(readBytes(aside()), damaged);
        EXPECT_TRUE(AppDataMaker::check());
        EXPECT_EQ(dumpProgress(), c.progress);
        const auto notice = DatabaseRepair::takeNotice();
        ASSERT_TRUE(notice.has_value());
        EXPECT_GT(notice->keptRows, 0);
        EXPECT_EQ(notice->lostTables, c.lost);

        EXPECT_EQ(start().state, DatabaseRepair::HEALTHY);
        EXPECT_FALSE(DatabaseRepair::takeNotice().has_value());
    }
}

// The tickets' row that came back holds what the 1.2.0 grant gave, unless the copy's ledger says
// the grant had not run; a lost row gets what the rules give for the restored progress, which
// needs the rows back before the upgrade steps run.
TEST_F(DatabaseRepairTest, TheTicketsAfterARepairAreGrantedOnceByTheRules) {
    struct Case {
        const char* name;
        const char* before; // done to the healthy file before its header is damaged
        bool damageHeader;
        int tickets;
    };
    const Case cases[] = {
        {"tickets and ledger read", "", true, 7},
        {"tickets read, the ledger lost", "drop table data_version;", true, 7},
        {"tickets read, the grant not yet run",
         "update data_version set upgraded = 0 where version = '1.2.0';", true, 7 + 2},
        {"tickets lost", "drop table item_user;", false, 3 + 2},
    };
    const std::string healthy = readBytes(env.dbPath());
    const std::string settings = readBytes(env.dir() + "/UserDefault.xml");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& entry : fs::directory_iterator(env.dir()))
            fs::remove_all(entry.path());
        writeBytes(env.dbPath(), healthy);
        writeBytes(env.dir() + "/UserDefault.xml", settings);
        SqliteManager::getInstance().create(c.before);
        if (c.damageHeader) {
            std::string bytes = readBytes(env.dbPath());
            bytes.replace(0, 16, "Not a database!!");
            writeBytes(env.dbPath(), bytes);
        }
        ASSERT_EQ(start().state, DatabaseRepair::SET_ASIDE);
        EXPECT_EQ(testenv::queryOne(env.dbPath(), "select qty from item_user;"), std::to_string(c.tickets));
        EXPECT_EQ(
            testenv::queryOne(env.dbPath(), "select upgraded from data_version where version = '1.2.0';"),
            "1");
        // Given once: later starts add nothing.
        env.reloadSettings();
        fs::remove(env.dir() + "/UserDefault.xml");
        EXPECT_EQ(start().state, DatabaseRepair::HEALTHY);
        EXPECT_EQ(testenv::queryOne(env.dbPath(), "select qty from item_user;"), std::to_string(c.tickets));
    }
}

// Once the rows are back, the player goes on playing in the new file; a later build (a new data
// version, or settings that were lost) must not lay the old rows over the newer progress.
TEST_F(DatabaseRepairTest, ACompletedRepairIsNeverRestoredAgain) {
    std::string bytes = readBytes(env.dbPath());
    bytes.replace(0, 16, "Not a database!!");
    const std::string damaged = bytes;
    const std::string settings = readBytes(env.dir() + "/UserDefault.xml");

    const fs::path later = fs::path(env.dir()) / "later-assets";
    const std::vector<std::pair<const char*, std::function<void()>>> laterBuilds = {
        {"a new data version",
         [&] {
             fs::create_directories(later);
             for (const auto& entry : fs::directory_iterator(CORVALISSE_ASSETS_DIR))
                 if (entry.path().filename() != "init")
                     fs::create_symlink(entry.path(), later / entry.path().filename());
             fs::copy(fs::path(CORVALISSE_ASSETS_DIR) / "init", later / "init", fs::copy_options::recursive);
             writeBytes((later / "init/version.txt").string(),
                        readBytes(std::string(CORVALISSE_ASSETS_DIR) + "/init/version.txt") + ";9.9.9");
             fs::create_directories(later / "init/9.9.9");
             writeBytes((later / "init/9.9.9/dml_0.sql").string(),
                        "insert or ignore into msg (id, value_jp, value_zh_hk) values ('later', 'a', 'b');");
             floe::FileUtils::getInstance().setAssetRoot(later.string());
         }},
        {"lost settings", [&] { fs::remove(env.dir() + "/UserDefault.xml"); }},
    };
    for (const auto& [name, laterBuild] : laterBuilds) {
        SCOPED_TRACE(name);
        floe::FileUtils::getInstance().setAssetRoot(CORVALISSE_ASSETS_DIR);
        for (const auto& entry : fs::directory_iterator(env.dir()))
            fs::remove_all(entry.path());
        writeBytes(env.dbPath(), damaged);
        writeBytes(env.dir() + "/UserDefault.xml", settings);
        ASSERT_EQ(start().state, DatabaseRepair::SET_ASIDE);
        ASSERT_EQ(dumpProgress(), progress);

        SqliteManager::getInstance().create("update stage_user set status = 3 where stage_id = 1002;"
                                            "update section_user set apple_count = 4 where section_id = 1;"
                                            "update item_user set qty = 6;");
        const std::string newer = dumpProgress();
        laterBuild();
        env.reloadSettings();
        ASSERT_FALSE(AppDataMaker::check());
        EXPECT_EQ(start().state, DatabaseRepair::HEALTHY);
        EXPECT_TRUE(AppDataMaker::check());
        EXPECT_EQ(dumpProgress(), newer);
    }
    floe::FileUtils::getInstance().setAssetRoot(CORVALISSE_ASSETS_DIR);
}

// A journal left beside the damaged file belongs to it: it goes aside with it, so it can never be
// played back into the new file, and the pair is kept as it was found.
TEST_F(DatabaseRepairTest, AJournalBesideTheDamagedFileGoesAsideWithIt) {
    // A real hot journal: a writer killed in the middle of a transaction big enough to spill.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        sqlite3* db = nullptr;
        sqlite3_open(env.dbPath().c_str(), &db);
        sqlite3_exec(db, "pragma cache_size = 2; begin; delete from stage_square; delete from stage_hint;",
                     nullptr, nullptr, nullptr);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    const std::string journal = readBytes(env.dbPath() + "-journal");
    ASSERT_GT(journal.size(), 4096u);
    // The file lost its content as well (the settings say it was built).
    writeBytes(env.dbPath(), "");

    ASSERT_EQ(start().state, DatabaseRepair::SET_ASIDE);
    EXPECT_EQ(readBytes(aside()), "");
    EXPECT_EQ(readBytes(aside() + "-journal"), journal);
    EXPECT_FALSE(fs::exists(env.dbPath() + "-journal"));
    EXPECT_EQ(testenv::queryOne(env.dbPath(), "pragma integrity_check;"), "ok");
    EXPECT_TRUE(AppDataMaker::check());
    EXPECT_EQ(start().state, DatabaseRepair::HEALTHY);
    EXPECT_EQ(testenv::queryOne(env.dbPath(), "select count(*) >= 300 from stage;"), "1");
}

// Every damage keeps its own copy: a second one while the first copy is still there takes the
// next number, and the notice names the copy of this repair.
TEST_F(DatabaseRepairTest, ASecondDamageIsKeptUnderTheNextNumber) {
    auto damageHeader = [&](const char* junk) {
        std::string bytes = readBytes(env.dbPath());
        bytes.replace(0, 16, junk);
        writeBytes(env.dbPath(), bytes);
        return bytes;
    };
    const std::string first = damageHeader("Not a database!!");
    ASSERT_EQ(start().state, DatabaseRepair::SET_ASIDE);
    ASSERT_TRUE(DatabaseRepair::takeNotice().has_value());

    const std::string second = damageHeader("Damaged again!!!");
    const auto exam = start();
    EXPECT_EQ(exam.state, DatabaseRepair::SET_ASIDE);
    EXPECT_EQ(exam.asidePath, aside() + ".1");
    EXPECT_EQ(readBytes(aside()), first);
    EXPECT_EQ(readBytes(aside() + ".1"), second);
    const auto notice = DatabaseRepair::takeNotice();
    ASSERT_TRUE(notice.has_value());
    EXPECT_EQ(notice->asidePath, aside() + ".1");
    EXPECT_EQ(dumpProgress(), progress);
}

// Another program holding the file is neither damage nor a database still to build: the start says
// so (its own cause, never "reinstall"), runs no script into the lock and changes nothing.
TEST_F(DatabaseRepairTest, ALockedDatabaseIsNeitherDamagedNorUnbuilt) {
    const std::string bytes = readBytes(env.dbPath());
    {
        testenv::BusyTimeout shortWait(50);
        testenv::LockHolder lock(env.dbPath(), "begin exclusive;");
        env.reloadSettings();
        const std::vector<std::pair<const char*, std::function<void()>>> steps = {
            {"examine", [] { DatabaseRepair::examine(); }},
            {"check", [] { AppDataMaker::check(); }},
            {"build", [&] { env.buildShippedDatabase(); }},
        };
        for (const auto& [name, step] : steps) {
            SCOPED_TRACE(name);
            try {
                step();
                ADD_FAILURE() << "the lock went unnoticed";
            } catch (const DataError& e) {
                EXPECT_EQ(e.kind(), DataError::LOCKED);
                EXPECT_EQ(e.file(), env.dbPath());
            }
        }
        EXPECT_FALSE(fs::exists(aside()));
        EXPECT_EQ(SqliteManager::getInstance().getConnectionCount(), 0u);
    }
    EXPECT_EQ(readBytes(env.dbPath()), bytes);
    EXPECT_EQ(start().state, DatabaseRepair::HEALTHY);
    EXPECT_EQ(dumpProgress(), progress);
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
