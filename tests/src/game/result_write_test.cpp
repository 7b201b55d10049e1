// How a clear is written: one transaction on one connection, its statements in their fixed order,
// the stage select's focus set only after the commit, a write that fails taken back whole and told
// to the player, and a second game on the same file whose progress is neither lost nor doubled.

#include "data/SqliteManager.h"
#include "data/UserDefaultManager.h"
#include "engine/core/UserDefault.h"
#include "game/StageResult.h"
#include "localize/SystemTexts.h"
#include "result_test_support.h"
#include "src/data/QueryTrace.h"
#include "src/data/TestEnv.h"

#include <algorithm>
#include <barrier>
#include <chrono>
#include <iterator>
#include <thread>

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
    const auto begin = std::find(statements.begin(), statements.end(), "BEGIN IMMEDIATE;");
    const auto commit = std::find(statements.begin(), statements.end(), "COMMIT;");
    ASSERT_NE(begin, statements.end());
    ASSERT_NE(commit, statements.end());
    EXPECT_EQ(std::count(statements.begin(), statements.end(), "BEGIN IMMEDIATE;"), 1);
    EXPECT_EQ(std::count(statements.begin(), statements.end(), "COMMIT;"), 1);
    // The reads that work the rewards out run inside it too; the writes come after them.
    std::vector<std::string> writes;
    std::copy_if(begin + 1, commit, std::back_inserter(writes),
                 [](const std::string& text) { return text.rfind("select", 0) != 0; });
    const std::vector<std::string> prefixes = {
        "update stage_user set status = 3 where stage_id = " + std::to_string(played),
        "insert or ignore into stage_user (stage_id, status) values ",
        "insert or ignore into section_user (section_id, status, apple_count, flags) values (" +
            std::to_string(out.openSection),
        "update section_user set apple_count = apple_count + 2 where section_id = '1'",
        "update item_user set qty = qty + " + std::to_string(out.tickets) + " where id = 'hint_ticket'",
    };
    ASSERT_EQ(writes.size(), prefixes.size()) << ::testing::PrintToString(writes);
    for (std::size_t i = 0; i < prefixes.size(); ++i)
        EXPECT_EQ(writes[i].rfind(prefixes[i], 0), 0u) << writes[i];
    // Written after the commit: a kill in between leaves the old focus, never one not yet opened.
    EXPECT_EQ(focusAtCommit, 1001);
    EXPECT_EQ(focus(), out.focusStage);
}

// Another program holds the database's write lock: a short hold is waited out and the clear is
// saved; a long one takes nothing of the clear (no status, no apples, no tickets, no focus), gives
// the connection back, and the clear says it was not saved.
TEST_F(ResultWriteTest, AClearThatCannotBeWrittenIsTakenBackWholeAndSaysSo) {
    testenv::BusyTimeout shortWait(100);
    const std::string before = progress();
    UserDefaultManager::getInstance().setInt(UserDefaultManager::FOCUS_STAGE_ID, 1001);
    const auto input = enter(1001);
    const int perfect = input.stage.perfectCount;

    ::testing::internal::CaptureStderr();
    StageResult::Outcome out;
    {
        testenv::LockHolder lock(dir + "/corvalisse.db", "begin immediate;");
        out = clearFrom(input, perfect);
    }
    const std::string logged = ::testing::internal::GetCapturedStderr();

    EXPECT_TRUE(out.written);
    EXPECT_FALSE(out.saved);
    EXPECT_EQ(progress(), before);
    EXPECT_EQ(focus(), 1001);
    EXPECT_EQ(SqliteManager::getInstance().getConnectionCount(), 0u);
    EXPECT_EQ(out.messages, std::vector<std::string>{SystemTexts::clearNotSaved()});
    EXPECT_NE(logged.find("could not be saved"), std::string::npos) << logged;

    // A hold shorter than the wait: the clear waits for it and is written as usual.
    testenv::BusyTimeout longWait(5000);
    testenv::LockHolder shortHold(dir + "/corvalisse.db", "begin immediate;", std::chrono::milliseconds(300));
    const auto again = clearFrom(input, perfect);
    EXPECT_TRUE(again.saved);
    EXPECT_EQ(focus(), 1002);
    EXPECT_EQ(progress(), "1001:3,1002:1,1003:1,1004:1/1:2/3");
}

// Two games on one file, each in a stage of section 1, both entered with 38 apples. The first clear
// reaches 40 and opens section 2 with its ticket; the second must add its apples to the 40 the file
// holds then, and neither open the section again nor give its ticket twice.
TEST_F(ResultWriteTest, TwoGamesOnOneFileKeepEachOthersProgress) {
    exec("insert into stage_user values (1005, 1), (1006, 1);"
         "update section_user set apple_count = 38 where section_id = 1;");
    const int ticketsBefore = queryInt("select qty from item_user");
    const auto first = enter(1005);
    const auto second = enter(1006);

    const auto a = clearFrom(first, first.stage.perfectCount);
    EXPECT_EQ(a.openSection, 2);
    const auto b = clearFrom(second, second.stage.perfectCount);
    EXPECT_TRUE(a.saved && b.saved);
    EXPECT_EQ(b.newApples, 42);
    EXPECT_EQ(b.openSection, -1);
    EXPECT_EQ(b.tickets, 0);
    EXPECT_EQ(queryInt("select apple_count from section_user where section_id = 1"), 42);
    EXPECT_EQ(queryInt("select qty from item_user"), ticketsBefore + 1);
    EXPECT_EQ(queryOne("select group_concat(stage_id || ':' || status) from stage_user where stage_id in "
                       "(1005, 1006, 2001)"),
              "1005:3,1006:3,2001:1");

    // The same stage cleared by both: the second clear finds it cleared and earns nothing again.
    exec("insert into stage_user values (1007, 1);");
    const auto third = enter(1007);
    const auto c = clearFrom(third, third.stage.perfectCount);
    const auto d = clearFrom(third, third.stage.perfectCount);
    EXPECT_TRUE(c.written);
    EXPECT_FALSE(d.written);
    EXPECT_TRUE(d.saved);
    EXPECT_EQ(queryInt("select apple_count from section_user where section_id = 1"), 44);
}

// Both clears at the same moment, each on a connection of its own: the second waits for the first
// one's write lock instead of failing, and both are kept.
TEST_F(ResultWriteTest, TwoClearsAtOnceAreBothKept) {
    exec("insert into stage_user values (1005, 1), (1006, 1);"
         "update section_user set apple_count = 10 where section_id = 1;");
    const auto first = enter(1005);
    const auto second = enter(1006);
    std::barrier start(2);
    StageResult::Outcome outcomes[2];
    auto play = [&](int n, const StageResult::Input& input) {
        start.arrive_and_wait();
        outcomes[n] = clearFrom(input, input.stage.perfectCount);
    };
    std::thread a(play, 0, first);
    std::thread b(play, 1, second);
    a.join();
    b.join();
    EXPECT_TRUE(outcomes[0].saved);
    EXPECT_TRUE(outcomes[1].saved);
    EXPECT_EQ(queryInt("select apple_count from section_user where section_id = 1"), 14);
    EXPECT_EQ(queryOne("select group_concat(status) from stage_user where stage_id in (1005, 1006)"), "3,3");
}

} // namespace
