// Version 1.5.0 brings new boards for every stage id the versions before it hold. A player who built
// those versions (the newest was 1.4.3) gets exactly the boards a first start gets, and keeps every
// row and setting of their own: a cleared stage stays cleared, apples and tickets stay.

#include "TestEnv.h"
#include "data/AppDataMaker.h"
#include "data/SectionUserData.h"
#include "data/StageUserData.h"
#include "data/UserDefaultManager.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <sstream>

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kMasterTables = {"stage", "stage_square", "stage_barricade", "stage_hint"};
const std::vector<std::string> kPlayerTables = {"stage_user", "section_user", "item_user"};

using Tables = std::map<std::string, std::vector<std::string>>;

// Every row of the tables, each as its quoted values, ordered by its columns.
Tables readTables(const std::string& dbPath, const std::vector<std::string>& tables) {
    Tables out;
    for (const auto& table : tables) {
        std::string row = "''";
        std::string order;
        for (const auto& column :
             testenv::queryColumn(dbPath, "select name from pragma_table_info('" + table + "');")) {
            row += " || quote(" + column + ") || '|'";
            order += (order.empty() ? "" : ", ") + column;
        }
        EXPECT_FALSE(order.empty()) << "no table " << table << " in " << dbPath;
        out[table] =
            testenv::queryColumn(dbPath, "select " + row + " from " + table + " order by " + order + ";");
    }
    return out;
}

// The master rows of each stage id (every master table starts with stage_id).
std::map<std::string, std::string> rowsByStage(const Tables& tables) {
    std::map<std::string, std::string> stages;
    for (const auto& [table, rows] : tables)
        for (const auto& row : rows)
            stages[row.substr(0, row.find('|'))] += table + ":" + row + "\n";
    return stages;
}

// The settings file's entries, but for the marker and the upgrade list a build of 1.5.0 writes.
std::vector<std::string> playerSettings(const testenv::FreshInstall& env) {
    std::ifstream in(env.dir() + "/UserDefault.xml");
    std::vector<std::string> entries;
    for (std::string line; std::getline(in, line);)
        if (line.find("<entry") != std::string::npos &&
            line.find("key=\"IsInitVersion_1.5.0\"") == std::string::npos &&
            line.find("key=\"PendingUpgradeVersions\"") == std::string::npos)
            entries.push_back(line);
    return entries;
}

std::string readAsset(const std::string& path) {
    std::ifstream in(fs::path(CORVALISSE_ASSETS_DIR) / path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The master rows 1.5.0's scripts hold on their own, run on empty tables.
Tables rowsOf150Alone(const testenv::FreshInstall& env) {
    const std::string path = env.dir() + "/alone.db";
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    for (const char* script : {"init/1.0.0/ddl_0.sql", "init/1.5.0/dml_0.sql"})
        EXPECT_EQ(sqlite3_exec(db, readAsset(script).c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
            << script << ": " << sqlite3_errmsg(db);
    sqlite3_close(db);
    return readTables(path, kMasterTables);
}

TEST(StageUpgrade, PlayersOf143GetTheNewBoardsAndKeepEverythingOfTheirOwn) {
    Tables fresh;
    {
        testenv::FreshInstall first;
        first.buildShippedDatabase();
        fresh = readTables(first.dbPath(), kMasterTables);
    }

    // The shipped scripts with the version file of 1.4.3.
    testenv::FreshInstall env;
    const fs::path assets = fs::path(env.dir()) / "assets";
    fs::create_directories(assets);
    fs::copy(fs::path(CORVALISSE_ASSETS_DIR) / "init", assets / "init", fs::copy_options::recursive);
    const std::string upTo143 = "1.0.0;1.2.0;1.4.0;1.4.3";
    env.writeFile("assets/init/version.txt", upTo143);
    floe::FileUtils::getInstance().setAssetRoot(assets.string());
    env.buildShippedDatabase();

    // A player well into two sections.
    SqliteManager::getInstance().create(
        "update stage_user set status = 3 where stage_id = 1001;"
        "insert into stage_user values (1002, 2), (1003, 3), (1004, 2), (1005, 1),"
        " (2001, 3), (2002, 2), (2003, 1);"
        "update section_user set apple_count = 95, flags = 7 where section_id = 1;"
        "insert into section_user values (2, 0, 12, 1);"
        "update item_user set qty = 7 where id = 'hint_ticket';");
    auto& settings = UserDefaultManager::getInstance();
    settings.setInt(UserDefaultManager::FOCUS_STAGE_ID, 2003);
    settings.setString(UserDefaultManager::HINT_REPAIR_START, "1718000000");
    settings.setBool(UserDefaultManager::TUTORIAL_DONE, true);
    settings.setBool(UserDefaultManager::SQUARE_TUTORIAL_SHOWN, "3", true);
    settings.setInt(UserDefaultManager::LOCALIZE_TYPE, 1);

    const Tables player = readTables(env.dbPath(), kPlayerTables);
    const Tables before = readTables(env.dbPath(), kMasterTables);
    const auto settingsBefore = playerSettings(env);
    ASSERT_EQ(player.at("stage_user").size(), 8u);
    ASSERT_GE(settingsBefore.size(), 5u); // one entry a line, as the settings file is written

    // Up to the stage set's own version: later versions change other tables.
    env.writeFile("assets/init/version.txt", upTo143 + ";1.5.0");
    ASSERT_FALSE(AppDataMaker::check());
    std::vector<int> prepared;
    AppDataMaker::make([&](int total) { prepared.push_back(total); }, [] {});
    EXPECT_EQ(prepared, std::vector<int>{2}); // one version and the upgrade pass
    EXPECT_EQ(testenv::queryOne(env.dbPath(), "select group_concat(version, ';') from "
                                              "(select version from data_version order by version);"),
              upTo143 + ";1.5.0");
    EXPECT_TRUE(AppDataMaker::check());

    EXPECT_EQ(readTables(env.dbPath(), kPlayerTables), player);
    EXPECT_EQ(playerSettings(env), settingsBefore);
    const Tables after = readTables(env.dbPath(), kMasterTables);
    for (const auto& table : kMasterTables)
        EXPECT_TRUE(after.at(table) == fresh.at(table)) << table << " differs from a first start's";
    // Not a row of the old boards is left: the stages are exactly what 1.5.0 holds.
    const Tables alone = rowsOf150Alone(env);
    for (const auto& table : kMasterTables)
        EXPECT_TRUE(after.at(table) == alone.at(table)) << table << " differs from 1.5.0's own rows";

    const auto oldStages = rowsByStage(before);
    const auto newStages = rowsByStage(after);
    EXPECT_EQ(newStages.size(), oldStages.size());
    int changed = 0;
    for (const auto& [id, rows] : newStages)
        changed += oldStages.count(id) == 0 || oldStages.at(id) != rows;
    // 1.5.0 regenerated the whole set: a stage whose rows did not change kept its old board.
    EXPECT_EQ(changed, static_cast<int>(newStages.size()));

    // Built again, as after a build killed between its commit and its marker: nothing changes.
    AppDataMaker::make("1.5.0");
    EXPECT_TRUE(readTables(env.dbPath(), kMasterTables) == after);
    EXPECT_EQ(readTables(env.dbPath(), kPlayerTables), player);
}

} // namespace
