// How a clear is written: one transaction on one connection, its statements in their fixed order,
// the stage select's focus set only after the commit, and a write that fails taken back whole and
// told to the player.

#include "data/SqliteManager.h"
#include "data/UserDefaultManager.h"
#include "engine/core/UserDefault.h"
#include "game/StageResult.h"
#include "localize/SystemTexts.h"
#include "result_test_support.h"
#include "src/data/QueryTrace.h"

#include <algorithm>

namespace {

class ResultWriteTest : public gametest::StageResultTest {
protected:
    std::string progress() const {
        return queryOne("select (select group_concat(stage_id || ':' || status) from stage_user) || '/' ||"
                        " (select group_concat(section_id || ':' || apple_count) from section_user) || '/' ||"
                        " (select group_concat(qty) from item_user)");
    }
};

// A first perfect clear that opens the next stage and section 2 (with its ticket): every write of
// the transaction happens, in this order, between one BEGIN and one COMMIT.
TEST_F(ResultWriteTest, AClearIsOneTransactionInItsFixedOrderAndTheFocusComesAfterTheCommit) {
    const auto stages = StageData::selectStageList(1);
    const int played = stages[20].stageId;
    SqliteManager::getInstance().insertOrUpdate("insert or ignore into stage_user values (" +
                                                std::to_string(played) + ", 1);");
    SqliteManager::getInstance().insertOrUpdate(
        "update section_user set apple_count = 39 where section_id = 1;");
    UserDefaultManager::getInstance().setInt(UserDefaultManager::FOCUS_STAGE_ID, 1001);

    // What the settings held when the database saw its COMMIT.
    int focusAtCommit = -1;
    testenv::QueryTrace trace;
    trace.onStatement([&](const std::string& text) {
        if (text == "COMMIT;")
            focusAtCommit = floe::UserDefault::getInstance().getIntegerForKey("0");
    });
    const auto out = clear(played, StageData::selectStage(played).perfectCount, 39, StageUserData::OPEN);
    std::vector<std::string> statements = trace.take();

    ASSERT_TRUE(out.written && out.saved);
    ASSERT_GE(out.openSection, 0);
    ASSERT_GE(out.tickets, 1);
    ASSERT_GE(out.focusStage, 0);
    const auto begin = std::find(statements.begin(), statements.end(), "BEGIN;");
    const auto commit = std::find(statements.begin(), statements.end(), "COMMIT;");
    ASSERT_NE(begin, statements.end());
    ASSERT_NE(commit, statements.end());
    EXPECT_EQ(std::count(statements.begin(), statements.end(), "BEGIN;"), 1);
    EXPECT_EQ(std::count(statements.begin(), statements.end(), "COMMIT;"), 1);
    const std::vector<std::string> writes(begin + 1, commit);
    const std::vector<std::string> prefixes = {
        "update stage_user set status = 3 where stage_id = " + std::to_string(played),
        "insert or ignore into stage_user (stage_id, status) values ",
        "insert or ignore into section_user (section_id, status, apple_count, flags) values (" +
            std::to_string(out.openSection),
        "update section_user set apple_count = 41 where section_id = '1'",
        "update item_user set qty = qty + " + std::to_string(out.tickets) + " where id = 'hint_ticket'",
    };
    ASSERT_EQ(writes.size(), prefixes.size()) << ::testing::PrintToString(writes);
    for (std::size_t i = 0; i < prefixes.size(); ++i)
        EXPECT_EQ(writes[i].rfind(prefixes[i], 0), 0u) << writes[i];
    // Written after the commit: a kill in between leaves the old focus, never one not yet opened.
    EXPECT_EQ(focusAtCommit, 1001);
    EXPECT_EQ(focus(), out.focusStage);
}

// Another program holds the database's write lock: nothing of the clear is kept (no status, no
// apples, no tickets, no focus), the connection is given back, and the clear says it was not saved.
TEST_F(ResultWriteTest, AClearThatCannotBeWrittenIsTakenBackWholeAndSaysSo) {
    const std::string before = progress();
    UserDefaultManager::getInstance().setInt(UserDefaultManager::FOCUS_STAGE_ID, 1001);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((dir + "/corvalisse.db").c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "begin immediate;", nullptr, nullptr, nullptr), SQLITE_OK);

    ::testing::internal::CaptureStderr();
    const auto out = clear(1001, StageData::selectStage(1001).perfectCount, 0, StageUserData::OPEN);
    const std::string logged = ::testing::internal::GetCapturedStderr();
    sqlite3_exec(other, "rollback;", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_TRUE(out.written);
    EXPECT_FALSE(out.saved);
    EXPECT_EQ(progress(), before);
    EXPECT_EQ(focus(), 1001);
    EXPECT_EQ(SqliteManager::getInstance().getConnectionCount(), 0u);
    EXPECT_EQ(out.messages, std::vector<std::string>{SystemTexts::clearNotSaved()});
    EXPECT_NE(logged.find("could not be saved"), std::string::npos) << logged;

    // The lock gone, the same clear is written as usual.
    const auto again = clear(1001, StageData::selectStage(1001).perfectCount, 0, StageUserData::OPEN);
    EXPECT_TRUE(again.saved);
    EXPECT_EQ(focus(), 1002);
}

} // namespace
