// Building and upgrading the database from the versioned scripts.

#include "TestEnv.h"
#include "data/AppDataMaker.h"
#include "data/DataError.h"
#include "data/ItemUserData.h"
#include "data/SectionUserData.h"
#include "data/StageUserData.h"
#include "data/UserDefaultManager.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

const std::vector<std::string> kShippedVersions = {"1.0.0", "1.2.0", "1.4.0", "1.4.3", "1.5.0", "1.6.0"};

struct BuildRecord {
    std::vector<int> prepared;
    int steps = 0;
};

BuildRecord runBuild() {
    BuildRecord record;
    AppDataMaker::make([&](int total) { record.prepared.push_back(total); }, [&] { ++record.steps; });
    return record;
}

UserDefaultManager& settings() {
    return UserDefaultManager::getInstance();
}

class AppDataMakerTest : public ::testing::Test {
protected:
    std::string one(const std::string& sql) { return testenv::queryOne(env.dbPath(), sql); }
    // Points the asset root at fixture scripts written below the test directory.
    void useFixtureAssets(const std::vector<std::pair<std::string, std::string>>& files) {
        for (const auto& [path, text] : files)
            env.writeFile("assets/" + path, text);
        floe::FileUtils::getInstance().setAssetRoot(env.dir() + "/assets");
    }
    testenv::FreshInstall env;
};

TEST_F(AppDataMakerTest, FreshInstallBuildsEveryVersionAndTheUpgradePass) {
    EXPECT_FALSE(AppDataMaker::check());
    EXPECT_EQ(AppDataMaker::getVersionList(), kShippedVersions);
    EXPECT_EQ(settings().getInt(UserDefaultManager::FOCUS_STAGE_ID), 0);

    auto record = runBuild();
    EXPECT_EQ(record.prepared, std::vector<int>{7});
    EXPECT_EQ(record.steps, 7);
    EXPECT_TRUE(AppDataMaker::check());
    for (const auto& v : kShippedVersions)
        EXPECT_TRUE(settings().getIsInitVersion(v)) << v;

    EXPECT_EQ(settings().getInt(UserDefaultManager::FOCUS_STAGE_ID), 1001);
    EXPECT_EQ(settings().getString(UserDefaultManager::HINT_REPAIR_START), "-1");
    EXPECT_EQ(one("select group_concat(stage_id || ':' || status) from stage_user;"), "1001:1");
    EXPECT_EQ(one("select group_concat(section_id || ':' || apple_count || ':' || flags) from section_user;"),
              "1:0:0");
    EXPECT_EQ(ItemUserData::selectItemUser("hint_ticket").qty, 3);
    EXPECT_EQ(SqliteManager::getInstance().getConnectionCount(), 0u);
}

// A page without threads steps the build between frames: each step does its share and no more, and
// a first build's versions are recorded only once the last one has committed.
TEST_F(AppDataMakerTest, ABuildSteppedOneAtATimeDoesOneVersionAStep) {
    BuildRecord record;
    AppDataMaker::Build build([&](int total) { record.prepared.push_back(total); }, [&] { ++record.steps; });
    EXPECT_TRUE(record.prepared.empty()) << "nothing runs before the first step";
    ASSERT_TRUE(build.next());
    EXPECT_EQ(record.prepared, std::vector<int>{7});
    EXPECT_EQ(record.steps, 0);
    for (std::size_t i = 0; i < kShippedVersions.size(); ++i) {
        SCOPED_TRACE(kShippedVersions[i]);
        ASSERT_TRUE(build.next());
        EXPECT_EQ(record.steps, int(i) + 1);
        EXPECT_EQ(one("select count(*) from data_version;"), "0")
            << "a first build's ledger rows come after all its versions";
    }
    EXPECT_FALSE(AppDataMaker::check());
    EXPECT_FALSE(build.next());
    EXPECT_EQ(record.steps, 7);
    EXPECT_TRUE(AppDataMaker::check());
    EXPECT_EQ(settings().getInt(UserDefaultManager::FOCUS_STAGE_ID), 1001);
    EXPECT_FALSE(build.next()) << "an ended build stays ended";
    EXPECT_EQ(record.steps, 7);
}

TEST_F(AppDataMakerTest, CompleteDatabaseNeedsOnlyTheUpgradeStep) {
    runBuild();
    const std::string counts =
        one("select (select count(*) from stage) || '/' || (select count(*) from msg) || '/' ||"
            " (select count(*) from stage_hint) || '/' || (select qty from item_user);");
    settings().setInt(UserDefaultManager::FOCUS_STAGE_ID, 1003);

    auto record = runBuild();
    EXPECT_EQ(record.prepared, std::vector<int>{1});
    EXPECT_EQ(record.steps, 1);
    EXPECT_EQ(settings().getInt(UserDefaultManager::FOCUS_STAGE_ID), 1003); // no upgrade step ran again
    EXPECT_EQ(one("select (select count(*) from stage) || '/' || (select count(*) from msg) || '/' ||"
                  " (select count(*) from stage_hint) || '/' || (select qty from item_user);"),
              counts);
}

TEST_F(AppDataMakerTest, TheVersionFileIsReadThroughItsParser) {
    useFixtureAssets(
        {{"init/version.txt", "\xEF\xBB\xBF 9.0.0 ;\r\n"}, {"init/9.0.0/dml_0.sql", "select 1;"}});
    EXPECT_EQ(AppDataMaker::getVersionList(), std::vector<std::string>{"9.0.0"});

    useFixtureAssets({{"init/version.txt", "9.0.0;../x"}});
    try {
        AppDataMaker::getVersionList();
        FAIL() << "a junk name was accepted";
    } catch (const DataError& e) {
        EXPECT_EQ(e.kind(), DataError::VERSION_FILE);
        EXPECT_EQ(e.file(), "init/version.txt");
        EXPECT_NE(e.detail().find("../x"), std::string::npos) << e.detail();
    }
    EXPECT_THROW(AppDataMaker::check(), DataError);
    EXPECT_THROW(runBuild(), DataError);
    EXPECT_FALSE(settings().getIsInitVersion("9.0.0"));
}

// A listed version whose scripts are missing is a damaged install, never a version to mark built:
// nothing of the build runs, the next start says the same until the install is mended.
TEST_F(AppDataMakerTest, AListedVersionWithoutScriptsIsAnErrorNamingIt) {
    useFixtureAssets(
        {{"init/version.txt", "9.0.0;9.1.0"}, {"init/9.0.0/ddl_0.sql", "create table log (n integer);"}});
    try {
        runBuild();
        FAIL() << "built without scripts";
    } catch (const DataError& e) {
        EXPECT_EQ(e.kind(), DataError::MISSING_SCRIPTS);
        EXPECT_NE(e.what(), std::string()) << e.what();
        EXPECT_NE(std::string(e.what()).find("9.1.0"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(settings().getIsInitVersion("9.0.0"));
    EXPECT_FALSE(settings().getIsInitVersion("9.1.0"));
    EXPECT_FALSE(AppDataMaker::check());

    env.writeFile("assets/init/9.1.0/dml_0.sql", "insert into log values (1);");
    runBuild();
    EXPECT_TRUE(AppDataMaker::check());
    EXPECT_EQ(one("select group_concat(n) from log;"), "1");
}

TEST_F(AppDataMakerTest, ScriptsRunInOrderUpToTheFirstMissingNumber) {
    useFixtureAssets({
        {"init/version.txt", "9.0.0;9.1.0"},
        {"init/9.0.0/ddl_0.sql", "create table log (n integer);"},
        {"init/9.0.0/ddl_1.sql", "insert into log values (1);\r\ninsert into log\nvalues (2);"},
        {"init/9.0.0/ddl_3.sql", "insert into log values (3);"},
        {"init/9.0.0/dml_0.sql", "insert into log values (10);"},
        {"init/9.0.0/dml_1.sql", "insert into log values (11); /* a comment at the end */"},
        {"init/9.0.0/dml_2.sql", "insert into log values (12);"},
        {"init/9.1.0/dml_0.sql", "insert into log values (20);"},
    });
    auto record = runBuild();
    EXPECT_EQ(record.prepared, std::vector<int>{3});
    EXPECT_EQ(record.steps, 3);
    EXPECT_EQ(one("select group_concat(n) from log;"), "1,2,10,11,12,20");
    EXPECT_TRUE(settings().getIsInitVersion("9.1.0"));
}

// One failing statement fails its whole version: rolled back, not marked, named with its file and
// its number and text; the next start tries again and builds it once the script is mended.
TEST_F(AppDataMakerTest, AFailingStatementFailsTheWholeVersion) {
    useFixtureAssets({
        {"init/version.txt", "9.0.0;9.1.0"},
        {"init/9.0.0/ddl_0.sql", "create table log (n integer);"},
        {"init/9.1.0/ddl_0.sql", "create table later (n integer);"},
        {"init/9.1.0/dml_0.sql", "insert into log values (20);"},
        {"init/9.1.0/dml_1.sql", "insert into log values (21);\n  insert into nowhere values (0);\n"
                                 "insert into log values (99);"},
    });
    try {
        runBuild();
        FAIL() << "the failing statement went unnoticed";
    } catch (const DataError& e) {
        EXPECT_EQ(e.kind(), DataError::SCRIPT_FAILED);
        EXPECT_EQ(e.file(), "init/9.1.0/dml_1.sql");
        EXPECT_NE(e.detail().find("statement 2"), std::string::npos) << e.detail();
        EXPECT_NE(e.detail().find("insert into nowhere values (0);"), std::string::npos) << e.detail();
        EXPECT_NE(e.detail().find("no such table"), std::string::npos) << e.detail();
    }
    EXPECT_EQ(SqliteManager::getInstance().getConnectionCount(), 0u);
    EXPECT_TRUE(settings().getIsInitVersion("9.0.0"));  // committed before
    EXPECT_FALSE(settings().getIsInitVersion("9.1.0")); // nothing of it stays
    EXPECT_EQ(one("select count(*) from sqlite_master where name = 'later';"), "0");
    EXPECT_EQ(one("select count(*) from log;"), "0");
    EXPECT_FALSE(AppDataMaker::check());

    env.writeFile("assets/init/9.1.0/dml_1.sql", "insert into log values (21);");
    auto record = runBuild();
    EXPECT_EQ(record.prepared, std::vector<int>{2});
    EXPECT_TRUE(AppDataMaker::check());
    EXPECT_EQ(one("select group_concat(n) from log;"), "20,21");
}

// A player who started on 1.0.0 gets the tickets that opened sections and every 50 apples of a
// section would have earned: section 1 (80 apples) 1, section 2 (49 apples) 1 for being open.
TEST_F(AppDataMakerTest, UpgradeTo120GrantsTicketsForProgressSoFar) {
    AppDataMaker::make("1.0.0");
    settings().setInt(UserDefaultManager::FOCUS_STAGE_ID, 1004);
    SectionUserData::updateSectionAppleCount(1, 80);
    SectionUserData::insertIgnore(2, SectionUserData::OPEN, 49);

    auto record = runBuild();
    EXPECT_EQ(record.prepared, std::vector<int>{6});
    EXPECT_EQ(record.steps, 6);
    EXPECT_EQ(ItemUserData::selectItemUser("hint_ticket").qty, 3 + 2);
    EXPECT_EQ(settings().getInt(UserDefaultManager::FOCUS_STAGE_ID), 1004); // 1.0.0 was not built now
    EXPECT_EQ(settings().getString(UserDefaultManager::HINT_REPAIR_START), "-1");
}

TEST_F(AppDataMakerTest, UpgradeTo120OpensASectionWhoseApplesWereAlreadyThere) {
    AppDataMaker::make("1.0.0");
    SectionUserData::insertIgnore(3, SectionUserData::OPEN, 60);
    runBuild();
    EXPECT_EQ(StageUserData::selectStageUser(4001).status, StageUserData::OPEN);
    // On top of the starting three: section 3 open, its first 50 apples, section 4 open.
    EXPECT_EQ(ItemUserData::selectItemUser("hint_ticket").qty, 3 + 3);
}

// Kinds a player has met are not explained again. Sections are scanned from the last; in section 1
// the scan stops once clods and ice blocks have been seen, so the crack of stage 1003 stays new.
TEST_F(AppDataMakerTest, UpgradeTo143MarksTheKindsAlreadyMet) {
    SqliteManager::getInstance().create(
        floe::FileUtils::getInstance().getStringFromFile("init/1.0.0/ddl_0.sql") +
        "insert into section values (1, 1, 'section_1'), (2, 2, 'section_2'), (3, 3, 'section_3');"
        "insert into stage values (1001, 1, 1, 4, 4, 0, 0, 5, 2), (1002, 1, 2, 4, 4, 0, 0, 5, 2),"
        " (1003, 1, 3, 4, 4, 0, 0, 5, 2), (2001, 2, 1, 4, 4, 0, 0, 5, 2), (2002, 2, 2, 4, 4, 0, 0, 5, 2),"
        " (3001, 3, 1, 4, 4, 0, 0, 5, 2);"
        "insert into stage_square values (1001, 0, 1, 0, ''), (1001, 1, 1, 1, ''), (1002, 1, 1, 2, ''),"
        " (1003, 1, 1, 3, ''), (2001, 2, 2, 4, ''), (2002, 2, 2, 3, ''), (3001, 1, 1, 3, '');"
        "insert into stage_barricade values (2001, 3, 3, 1, '0,1'), (2002, 0, 3, 0, ''), (3001, 0, 3, 0, '');"
        "insert into section_user values (1, 0, 10, 0), (2, 0, 2, 0);"
        "insert into stage_user values (1001, 3), (1002, 2), (1003, 1), (2001, 1), (3001, 1);");

    AppDataMaker::makeLast({"1.4.3"});

    const std::vector<std::pair<std::string, bool>> squares = {
        {"0", false}, {"1", true}, {"2", true}, {"3", false}, {"4", true}};
    for (const auto& [kind, shown] : squares)
        EXPECT_EQ(settings().getBool(UserDefaultManager::SQUARE_TUTORIAL_SHOWN, kind), shown)
            << "square " << kind;
    EXPECT_TRUE(settings().getBool(UserDefaultManager::BARRICADE_TUTORIAL_SHOWN, "1"));
    EXPECT_FALSE(settings().getBool(UserDefaultManager::BARRICADE_TUTORIAL_SHOWN, "0")); // 2002, 3001 unmet
    EXPECT_EQ(settings().getInt(UserDefaultManager::FOCUS_STAGE_ID), 0); // other steps did not run
}

// The settings file lost (or moved aside) after a full build: the database says what it holds, so no
// script runs again and no ticket is granted twice; the settings-side steps run again.
TEST_F(AppDataMakerTest, LosingTheSettingsNeverGrantsTicketsTwice) {
    runBuild();
    SectionUserData::insertIgnore(2, SectionUserData::OPEN, 60); // owed 2 tickets, had it been 1.0.0
    settings().setInt(UserDefaultManager::FOCUS_STAGE_ID, 1003);
    std::filesystem::remove(env.dir() + "/UserDefault.xml");
    env.reloadSettings();

    EXPECT_FALSE(AppDataMaker::check());
    auto record = runBuild();
    EXPECT_EQ(record.prepared, std::vector<int>{1});
    EXPECT_EQ(ItemUserData::selectItemUser("hint_ticket").qty, 3);
    EXPECT_EQ(settings().getInt(UserDefaultManager::FOCUS_STAGE_ID), 1001);
    EXPECT_EQ(settings().getString(UserDefaultManager::HINT_REPAIR_START), "-1");
    EXPECT_TRUE(AppDataMaker::check());
}

// The ledger says a version's scripts committed but its grant did not run (a build that died in
// between), while the settings, written by a complete build before, say everything is done: the
// database decides, and the grant runs, once.
TEST_F(AppDataMakerTest, ALedgerThatSaysTheGrantIsStillToRunIsBelievedOverTheSettings) {
    runBuild();
    SectionUserData::insertIgnore(2, SectionUserData::OPEN, 60); // 2 tickets by the rules
    SqliteManager::getInstance().create("update data_version set upgraded = 0 where version = '1.2.0';");
    ASSERT_TRUE(settings().getIsInitVersion("1.2.0"));
    ASSERT_EQ(settings().getPendingUpgradeVersions(), "");

    EXPECT_FALSE(AppDataMaker::check());
    runBuild();
    EXPECT_EQ(ItemUserData::selectItemUser("hint_ticket").qty, 3 + 2);
    EXPECT_EQ(one("select upgraded from data_version where version = '1.2.0';"), "1");
    EXPECT_TRUE(AppDataMaker::check());
    runBuild();
    EXPECT_EQ(ItemUserData::selectItemUser("hint_ticket").qty, 3 + 2);
}

// A database of an earlier release (no ledger of its own) keeps working: with its settings, they
// say what was built; without them, its scripts run again (they are written to be run twice) but
// its tickets, already there, are not granted again.
TEST_F(AppDataMakerTest, ADatabaseWithoutItsOwnLedgerIsAdopted) {
    runBuild();
    SectionUserData::insertIgnore(2, SectionUserData::OPEN, 60);
    const std::string dump =
        one("select (select count(*) from stage) || '/' || (select count(*) from msg) || '/' ||"
            " (select group_concat(qty) from item_user) || '/' || (select count(*) from "
            "stage_user);");
    SqliteManager::getInstance().create("drop table data_version;");

    EXPECT_FALSE(AppDataMaker::check());
    auto withSettings = runBuild();
    EXPECT_EQ(withSettings.prepared, std::vector<int>{1});
    EXPECT_EQ(one("select count(*) from data_version where upgraded = 1;"), "6");

    SqliteManager::getInstance().create("drop table data_version;");
    for (const auto& v : kShippedVersions)
        floe::UserDefault::getInstance().setBoolForKey("IsInitVersion_" + v, false);
    auto withoutSettings = runBuild();
    EXPECT_EQ(withoutSettings.prepared, std::vector<int>{6}); // all but 1.2.0, whose table is there
    EXPECT_EQ(one("select (select count(*) from stage) || '/' || (select count(*) from msg) || '/' ||"
                  " (select group_concat(qty) from item_user) || '/' || (select count(*) from stage_user);"),
              dump);
    EXPECT_TRUE(AppDataMaker::check());
}

// A pending upgrade name the version file does not list can never run: it is dropped instead of
// asking for a build on every start.
TEST_F(AppDataMakerTest, APendingUpgradeNotInTheVersionFileIsDropped) {
    runBuild();
    settings().setPendingUpgradeVersions("0.9.0;");
    EXPECT_TRUE(AppDataMaker::check());
    runBuild();
    EXPECT_EQ(settings().getPendingUpgradeVersions(), "");
}

// A commit that cannot take the write lock ends the build of that version without leaving the
// database locked by a forgotten connection.
TEST_F(AppDataMakerTest, FailedCommitLeavesNoConnectionAndNoMarker) {
    AppDataMaker::make("1.0.0");
    testenv::BusyTimeout shortWait(50);
    sqlite3* reader = nullptr;
    ASSERT_EQ(sqlite3_open(env.dbPath().c_str(), &reader), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(reader, "begin; select count(*) from stage;", nullptr, nullptr, nullptr),
              SQLITE_OK);

    EXPECT_ANY_THROW(AppDataMaker::make("1.2.0"));
    EXPECT_EQ(SqliteManager::getInstance().getConnectionCount(), 0u);
    EXPECT_FALSE(settings().getIsInitVersion("1.2.0"));

    sqlite3_exec(reader, "commit;", nullptr, nullptr, nullptr);
    sqlite3_close(reader);
    // The lock is gone: the game can write again and the version builds at the next attempt.
    StageUserData::insertIgnore(1002, StageUserData::OPEN);
    EXPECT_EQ(StageUserData::selectStageUser(1002).status, StageUserData::OPEN);
    AppDataMaker::make("1.2.0");
    EXPECT_TRUE(settings().getIsInitVersion("1.2.0"));
    EXPECT_EQ(ItemUserData::selectItemUser("hint_ticket").qty, 3);
}

} // namespace
