// Version 1.6.0 gives every message an English text in a column of its own after the two it had.
// A player who built up to 1.5.0 gets the same catalogue a first start gets, with the Japanese and
// Chinese texts where the readers by position find them, and keeps every row of their own.

#include "TestEnv.h"
#include "data/AppDataMaker.h"
#include "data/ShippedDataCheck.h"
#include "data/UserDefaultManager.h"
#include "ui/StringUtil.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>

namespace {

namespace fs = std::filesystem;

std::string readAsset(const std::string& path) {
    std::ifstream in(fs::path(CORVALISSE_ASSETS_DIR) / path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(EnglishMessages, PlayersOf150GetTheEnglishColumnAndKeepEverythingElse) {
    std::vector<std::string> freshMessages;
    {
        testenv::FreshInstall first;
        first.buildShippedDatabase();
        freshMessages = testenv::tableRows(first.dbPath(), "msg", "id");
    }

    // The shipped scripts with the version file of 1.5.0.
    testenv::FreshInstall env;
    const fs::path assets = fs::path(env.dir()) / "assets";
    fs::create_directories(assets);
    fs::copy(fs::path(CORVALISSE_ASSETS_DIR) / "init", assets / "init", fs::copy_options::recursive);
    const std::string upTo150 = "1.0.0;1.2.0;1.4.0;1.4.3;1.5.0";
    env.writeFile("assets/init/version.txt", upTo150);
    floe::FileUtils::getInstance().setAssetRoot(assets.string());
    env.buildShippedDatabase();
    SqliteManager::getInstance().create(
        "update stage_user set status = 3 where stage_id = 1001;"
        "insert into stage_user values (1002, 2), (2001, 1);"
        "update section_user set apple_count = 45, flags = 3 where section_id = 1;"
        "insert into section_user values (2, 0, 2, 1);"
        "update item_user set qty = 5 where id = 'hint_ticket';");
    UserDefaultManager::getInstance().setInt(UserDefaultManager::LOCALIZE_TYPE, 1);

    const auto oldMessages = testenv::tableRows(env.dbPath(), "msg", "id");
    std::map<std::string, std::vector<std::string>> player;
    for (const char* table : {"stage_user", "section_user", "item_user"})
        player[table] = testenv::tableRows(env.dbPath(), table, "1");
    ASSERT_EQ(testenv::queryColumn(env.dbPath(), "select name from pragma_table_info('msg');"),
              (std::vector<std::string>{"id", "value_jp", "value_zh_hk"}));

    env.writeFile("assets/init/version.txt", readAsset("init/version.txt"));
    ASSERT_FALSE(AppDataMaker::check());
    AppDataMaker::make([](int) {}, [] {});
    EXPECT_TRUE(AppDataMaker::check());
    EXPECT_EQ(testenv::queryOne(env.dbPath(), "select count(*) from data_version where version = '1.6.0';"),
              "1");

    // The old columns where they were, the new one last; the same catalogue as a first start's.
    EXPECT_EQ(testenv::queryColumn(env.dbPath(), "select name from pragma_table_info('msg') order by cid;"),
              (std::vector<std::string>{"id", "value_jp", "value_zh_hk", "value_en"}));
    const auto upgraded = testenv::tableRows(env.dbPath(), "msg", "id");
    EXPECT_EQ(upgraded, freshMessages);
    ASSERT_EQ(upgraded.size(), oldMessages.size());
    for (std::size_t i = 0; i < upgraded.size(); ++i)
        EXPECT_EQ(upgraded[i].rfind(oldMessages[i], 0), 0u)
            << "the texts before English changed: " << upgraded[i];
    for (const auto& [table, rows] : player)
        EXPECT_EQ(testenv::tableRows(env.dbPath(), table, "1"), rows) << table;
    EXPECT_EQ(UserDefaultManager::getInstance().getInt(UserDefaultManager::LOCALIZE_TYPE), 1);
    EXPECT_EQ(ShippedDataCheck::findMismatch(env.dbPath()), std::nullopt);

    // Built again, as after a build killed between its commit and its marker: nothing changes.
    AppDataMaker::make("1.6.0");
    EXPECT_EQ(testenv::tableRows(env.dbPath(), "msg", "id"), upgraded);
    for (const auto& [table, rows] : player)
        EXPECT_EQ(testenv::tableRows(env.dbPath(), table, "1"), rows) << table;
}

// The Japanese texts are checked against what their callers pass; the English ones must take the
// same arguments in the same order, or a %s would read an int.
TEST(EnglishMessages, EveryMessageHasAnAsciiEnglishTextWithTheSameArguments) {
    testenv::FreshInstall env;
    env.buildShippedDatabase();
    const auto ids = testenv::queryColumn(env.dbPath(), "select id from msg order by id;");
    ASSERT_GE(ids.size(), 30u);
    for (const auto& id : ids) {
        const std::string where = " from msg where id = '" + id + "';";
        const std::string english = testenv::queryOne(env.dbPath(), "select value_en" + where);
        const std::string japanese = testenv::queryOne(env.dbPath(), "select value_jp" + where);
        EXPECT_FALSE(english.empty()) << id;
        EXPECT_EQ(testenv::conversions(english), testenv::conversions(japanese)) << id << ": " << english;
        std::string rest = english;
        StringUtil::replace(rest, "\\r\\n", "");
        EXPECT_EQ(rest.find_first_of("\\\r\n"), std::string::npos) << id << ": a stray line break";
        // ASCII only: no Japanese or Chinese left over from a half-done line, and no curly quotes or
        // apostrophes, which the bold font draws full width as Chinese sets them.
        for (unsigned char c : english)
            if (c >= 0x80) {
                ADD_FAILURE() << id << " holds a character beyond ASCII: " << english;
                break;
            }
    }
}

} // namespace
