// The message catalogue: the language's column, printf formatting and stored line breaks.

#include "data/UserDefaultManager.h"
#include "localize/LocalizeManager.h"
#include "localize/MsgManager.h"
#include "src/data/TestEnv.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Each test gets an install of its own through the env member. A test fills the database first and
// calls start() afterwards, and it may call start() again to switch the language on the same
// install.
class MsgManagerTest : public ::testing::Test {
protected:
    // Starts the game as it would with this stored language (0: nothing stored).
    void start(int storedLanguage) {
        if (storedLanguage != 0)
            UserDefaultManager::getInstance().setInt(UserDefaultManager::LOCALIZE_TYPE, storedLanguage);
        // The language has to be settled before the catalogue is set up, because the column the
        // messages come from depends on it.
        LocalizeManager::getInstance().initialize();
        MsgManager::getInstance().init();
    }
    testenv::FreshInstall env;
};

TEST_F(MsgManagerTest, CatalogueReadsTheColumnOfTheStoredLanguage) {
    // Each case on an install of its own: nothing stored must mean nothing stored, not the
    // language the case before left behind.
    const std::pair<int, const char*> cases[] = {{1, "jp"}, {0, "hk"}, {3, "en"}, {2, "hk"},
                                                 {1, "jp"}, {0, "hk"}, {3, "en"}};
    for (const auto& [stored, expected] : cases) {
        // Hides the fixture's env for this round and is destroyed at the end of it, so a language
        // stored by one case is gone before the next.
        testenv::FreshInstall install;
        // Every column holds a different text, so the message returned tells which column was
        // read.
        SqliteManager::getInstance().create(
            "create table msg (id text, value_jp text, value_zh_hk text, value_en text);"
            "insert into msg values ('k', 'jp', 'hk', 'en');");
        start(stored);
        EXPECT_EQ(MsgManager::getInstance().getMsg("k"), expected) << stored;
    }
}

TEST_F(MsgManagerTest, StoredLineBreaksBecomeCarriageReturnLineFeed) {
    // The doubled backslashes put the four characters \r\n into the table as text, not a real line
    // break. The expected string below holds the real control characters.
    SqliteManager::getInstance().create("create table msg (id text, value_jp text, value_zh_hk text);"
                                        "insert into msg values ('k', '', 'A\\r\\nB\\r\\n%s');");
    start(2);
    // Also in an argument: the replacement runs on the formatted text.
    EXPECT_EQ(MsgManager::getInstance().getMsg("k", "C\\r\\nD"), "A\r\nB\r\nC\r\nD");
}

TEST_F(MsgManagerTest, ShippedMessagesAreFilledWithTheirArguments) {
    env.buildShippedDatabase();
    start(2);
    auto& msg = MsgManager::getInstance();
    EXPECT_EQ(msg.getMsg("clear_progress_msg", 100, 2), "已收集100個蘋果！\r\n獲得2張提示券");
    // The format pads minutes and seconds to two digits but not the hours: 7, 5, 9 reads 7:05:09.
    EXPECT_EQ(msg.getMsg("stage_select_hint_repair_time", 7, 5, 9), "距離下一張提示券：7:05:09");
    const std::string name = msg.getMsg("section_2");
    EXPECT_EQ(msg.getMsg("clear_msg", name.c_str(), 1), "「裂冰湖」開放了！\r\n獲得1張提示券");
    start(1);
    // Texts are passed as C strings because the formatting is printf's. The temporary string
    // behind c_str() lives until the end of the whole expression, so the pointer stays valid while
    // the message is formatted.
    EXPECT_EQ(msg.getMsg("game_stage_board", msg.getMsg("section_1").c_str(), 12), "こおりの原　12");
    start(3);
    EXPECT_EQ(msg.getMsg("clear_progress_msg", 100, 2), "You have 100 apples now!\r\nHint tickets +2");
    EXPECT_EQ(msg.getMsg("stage_select_hint_repair_time", 7, 5, 9), "Next hint ticket in 7:05:09");
    EXPECT_EQ(
        msg.getMsg("not_open_section", msg.getMsg("section_2").c_str(), msg.getMsg("section_1").c_str(), 40),
        "Crackle Lake is\r\nnot open yet.\r\nIn Frost Plain, collect\r\n40 apples to open it.");
    EXPECT_EQ(msg.getMsg("hint_msg", msg.getMsg("hint_left").c_str()), "Slide left");
}

TEST_F(MsgManagerTest, UnknownKeyThrowsOutOfRange) {
    env.buildShippedDatabase();
    start(1);
    try {
        MsgManager::getInstance().getMsg("no_such_key");
        FAIL() << "an unknown key must throw";
    } catch (const std::out_of_range& e) {
        // The text is compared exactly, including the two spaces after the colon.
        EXPECT_STREQ(e.what(), "map::at:  key not found");
    }
}

} // namespace
