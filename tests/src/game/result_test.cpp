// What a clear earns and writes: statuses, apples, opened stages and sections, hint tickets, the
// stage the stage select shows next, the next stage and the congratulation messages, on the shipped
// database.
#include "data/UserDefaultManager.h"
#include "firebase/Analytics.h"
#include "game/StageResult.h"
#include "jni/JniHelper.h"
#include "localize/SystemTexts.h"
#include "result_test_support.h"
#include "src/data/TestEnv.h"
#include "src/platform/PlatformEnv.h"

#include <algorithm>
#include <fstream>

namespace {

// Plays clears against the shipped database and compares the returned outcome with the rows and
// settings it leaves behind. A test first shapes the user's rows with SQL, then calls clear() with
// the stage, the moves used, and the section's apples and the stage's status from before the
// clear. Those old values are arguments, so a test that checks the stored apples sets the row to
// the same number beforehand. In the SQL, status 1 is open, 2 cleared and 3 perfect. Stage ids,
// perfect counts and most thresholds are read from the shipped data instead of being written out.
class ResultTest : public gametest::StageResultTest {
protected:
    int status(int stageId) const {
        const std::string value =
            queryOne("select status from stage_user where stage_id = " + std::to_string(stageId));
        // A stage without a row counts as 0, which the tests compare with NONE; std::stoi would
        // throw on the "<no row>" text.
        return value == "<no row>" ? 0 : std::stoi(value);
    }
    int apples(int sectionId) const {
        return queryInt("select apple_count from section_user where section_id = " +
                        std::to_string(sectionId));
    }
    int tickets() const { return queryInt("select qty from item_user where id = 'hint_ticket'"); }
    static int perfectCount(int stageId) { return StageData::selectStage(stageId).perfectCount; }
    std::string msg(const char* key) { return MsgManager::getInstance().getMsg(key); }
    // The stages of section 1 in order, read from the shipped data.
    static std::vector<int> sectionStages(int sectionId) {
        // Callers take the front and back of this list as the section's first and last stage, so
        // they rely on the order selectStageList() returns.
        std::vector<int> ids;
        for (const StageData::Stage& s : StageData::selectStageList(sectionId))
            ids.push_back(s.stageId);
        return ids;
    }
};

TEST_F(ResultTest, FirstPerfectClearOfTheFirstStageOpensTheNextThree) {
    const int startTickets = tickets();
    const auto out = clear(1001, perfectCount(1001), 0, StageUserData::OPEN);

    EXPECT_TRUE(out.written);
    EXPECT_EQ(status(1001), StageUserData::PERFECT);
    EXPECT_EQ(apples(1), 2);
    for (int id : {1002, 1003, 1004})
        EXPECT_EQ(status(id), StageUserData::OPEN) << id;
    // Three stages open at once, and the stage select moves to the first of them.
    EXPECT_EQ(focus(), 1002);
    EXPECT_EQ(tickets(), startTickets);
    EXPECT_TRUE(out.messages.empty());
    EXPECT_FALSE(out.sectionAllClear);

    // The next stage is read after the writes, so it shows as opened.
    ASSERT_TRUE(out.hasNext);
    EXPECT_EQ(out.nextStage.stageId, 1002);
    EXPECT_EQ(out.nextStageUser.status, StageUserData::OPEN);
    EXPECT_EQ(out.nextSectionUser.appleCount, 2);
}

TEST_F(ResultTest, ClearOverThePerfectCountThenAPerfectReplayGiveOneAppleEach) {
    // One move over the perfect count earns CLEAR and one apple. The perfect replay then starts
    // from 1 apple and adds only the missing one, giving the same total of 2 as a perfect first
    // clear.
    const int over = perfectCount(1001) + 1;
    auto first = clear(1001, over, 0, StageUserData::OPEN);
    EXPECT_EQ(status(1001), StageUserData::CLEAR);
    EXPECT_EQ(apples(1), 1);
    EXPECT_EQ(focus(), 1002);

    // The focus moves on elsewhere; the perfect replay must leave it alone and open nothing.
    UserDefaultManager::getInstance().setInt(UserDefaultManager::FOCUS_STAGE_ID, 1003);
    // Without its row, stage 1004 looks unopened again, so a replay that wrongly opened stages
    // would leave a visible trace.
    exec("delete from stage_user where stage_id = 1004");
    auto replay = clear(1001, perfectCount(1001), 1, StageUserData::CLEAR);
    EXPECT_TRUE(replay.written);
    EXPECT_EQ(status(1001), StageUserData::PERFECT);
    EXPECT_EQ(apples(1), 2);
    EXPECT_TRUE(replay.toOpen.empty());
    EXPECT_EQ(status(1004), StageUserData::NONE);
    EXPECT_EQ(focus(), 1003);
}

struct NoGainCase {
    const char* name;
    int oldStatus;
    int extraMoves; // over the perfect count
};

class ResultNoGainTest : public ResultTest, public ::testing::WithParamInterface<NoGainCase> {};

// Covers a perfect stage replayed perfectly, a perfect stage replayed two moves over, which must
// not fall back to CLEAR, and a cleared stage again one move over.
TEST_P(ResultNoGainTest, ReplayThatImprovesNothingWritesNothing) {
    const NoGainCase c = GetParam();
    // Section 1 stands one apple short of opening section 2: a gain here would open it.
    exec("update stage_user set status = " + std::to_string(c.oldStatus) +
         " where stage_id = 1001;"
         "update section_user set apple_count = 39 where section_id = 1;");
    const int startTickets = tickets();
    const auto out = clear(1001, perfectCount(1001) + c.extraMoves, 39, c.oldStatus);

    EXPECT_FALSE(out.written);
    EXPECT_EQ(status(1001), c.oldStatus);
    EXPECT_EQ(apples(1), 39);
    EXPECT_EQ(tickets(), startTickets);
    EXPECT_EQ(out.openSection, -1);
    // The outcome's -1 says that no section opened; the missing row shows that nothing was written
    // behind it either.
    EXPECT_EQ(queryOne("select count(*) from section_user where section_id = 2"), "0");
    // Still worked out for the clear effect.
    EXPECT_TRUE(out.hasNext);
    EXPECT_EQ(out.nextStage.stageId, 1002);
}

// The last argument takes each test's suffix from the case's name, so the names must stay unique
// and free of spaces.
INSTANTIATE_TEST_SUITE_P(Replays, ResultNoGainTest,
                         ::testing::Values(NoGainCase{"PerfectAgain", StageUserData::PERFECT, 0},
                                           NoGainCase{"PerfectOverCount", StageUserData::PERFECT, 2},
                                           NoGainCase{"ClearOverCountAgain", StageUserData::CLEAR, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

struct MilestoneCase {
    int oldApples;
    int milestones;
};

class ResultMilestoneTest : public ResultTest, public ::testing::WithParamInterface<MilestoneCase> {};

// A perfect first clear adds 2 apples, and the ticket comes when the total reaches or crosses a
// multiple of fifty: 48 becomes 50 and 49 becomes 51, both giving one, while 50 becomes 52 and
// gives none.
TEST_P(ResultMilestoneTest, EveryFiftyApplesGiveOneTicket) {
    const MilestoneCase c = GetParam();
    // Section 2 gets its row in advance, since at 48 apples section 1 is already past the 40 that
    // open it. The only ticket and message left to expect are those of the fifty mark.
    exec("insert or ignore into stage_user values (1002, 1); insert or ignore into section_user values (2, "
         "0, 0, 0);"
         "update section_user set apple_count = " +
         std::to_string(c.oldApples) + " where section_id = 1;");
    const int startTickets = tickets();
    const auto out = clear(1002, perfectCount(1002), c.oldApples, StageUserData::OPEN);

    EXPECT_EQ(out.newApples, c.oldApples + 2);
    EXPECT_EQ(apples(1), c.oldApples + 2);
    EXPECT_EQ(out.milestones, c.milestones);
    EXPECT_EQ(out.tickets, c.milestones);
    EXPECT_EQ(tickets(), startTickets + c.milestones);
    // The ticket is checked in the database row and again through UserManager, so the two cannot
    // drift apart.
    EXPECT_EQ(UserManager::getInstance().getItem("hint_ticket").qty, startTickets + c.milestones);
    if (c.milestones == 1) {
        ASSERT_EQ(out.messages.size(), 1u);
        // The message names the mark, not the total: starting from 49 the section has 51 apples,
        // but the text still says 50.
        EXPECT_EQ(out.messages[0], MsgManager::getInstance().getMsg("clear_progress_msg", 50, 1));
    } else {
        EXPECT_TRUE(out.messages.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Marks, ResultMilestoneTest,
                         ::testing::Values(MilestoneCase{48, 1}, MilestoneCase{49, 1}, MilestoneCase{50, 0}));

TEST_F(ResultTest, ReachingTheRequiredApplesOpensTheNextSectionOnce) {
    const int required = SectionData::selectSectionOpen(1).requiredApples;
    const int opened = SectionData::selectSectionOpen(1).openSectionId;
    exec("insert or ignore into stage_user values (1002, 1), (1003, 1)");
    const int startTickets = tickets();

    // The perfect clear adds 2 and lands exactly on the required number, 38 + 2 = 40, so reaching
    // it is enough and it need not be exceeded.
    const auto out = clear(1002, perfectCount(1002), required - 2, StageUserData::OPEN);
    EXPECT_EQ(out.openSection, opened);
    EXPECT_EQ(queryOne("select apple_count from section_user where section_id = " + std::to_string(opened)),
              "0");
    for (const SectionData::SectionOpenStage& row : SectionData::selectSectionOpenStage(opened))
        EXPECT_EQ(status(row.stageId), StageUserData::OPEN) << row.stageId;
    // The one ticket is for the opening; 40 apples are still short of the fifty mark, which would
    // give another.
    EXPECT_EQ(tickets(), startTickets + 1);
    const std::string name = MsgManager::getInstance().getMsg(("section_" + std::to_string(opened)).c_str());
    ASSERT_FALSE(out.messages.empty());
    EXPECT_EQ(out.messages[0], MsgManager::getInstance().getMsg("clear_msg", name.c_str(), 1));

    // Starting at the threshold opens nothing again.
    const auto later = clear(1003, perfectCount(1003), required, StageUserData::OPEN);
    EXPECT_EQ(later.openSection, -1);
    EXPECT_EQ(tickets(), startTickets + 1);
}

TEST_F(ResultTest, OpeningASectionAndPassingFiftyGiveTwoTicketsAndTwoMessages) {
    // Section 2 opens section 3 at 50 apples.
    const int required = SectionData::selectSectionOpen(2).requiredApples;
    // The case needs the section's threshold and the fifty mark to coincide, so that 49 + 2 = 51
    // passes both in one clear. If the shipped data changes, the test stops here.
    ASSERT_EQ(required, 50);
    const int first = sectionStages(2).front();
    exec(
        "insert or ignore into section_user values (2, 0, 49, 0); insert or ignore into stage_user values (" +
        std::to_string(first) + ", 1)");
    const int startTickets = tickets();
    const auto out = clear(first, perfectCount(first), 49, StageUserData::OPEN);

    EXPECT_EQ(out.openSection, 3);
    EXPECT_EQ(out.tickets, 2);
    EXPECT_EQ(tickets(), startTickets + 2);
    ASSERT_EQ(out.messages.size(), 2u);
    const std::string name = MsgManager::getInstance().getMsg("section_3");
    // The order is fixed: the opening is announced before the apple mark, each with its own
    // ticket.
    EXPECT_EQ(out.messages[0], MsgManager::getInstance().getMsg("clear_msg", name.c_str(), 1));
    EXPECT_EQ(out.messages[1], MsgManager::getInstance().getMsg("clear_progress_msg", 50, 1));
}

TEST_F(ResultTest, FirstClearOfTheLastUnclearedStageCompletesTheSection) {
    const std::vector<int> ids = sectionStages(1);
    const int last = ids.back();
    std::string sql;
    for (int id : ids)
        sql += "insert or replace into stage_user values (" + std::to_string(id) + ", " +
               std::to_string(id == last ? 1 : 2) + ");";
    exec(sql);

    // One move over the perfect count is deliberate: the section counts as complete once its
    // stages are cleared, perfect or not.
    const auto out = clear(last, perfectCount(last) + 1, 10, StageUserData::OPEN);
    EXPECT_TRUE(out.sectionAllClear);
    EXPECT_TRUE(out.toOpen.empty());
    // No stage opens and none in the section is left uncleared, so there is nowhere to move the
    // focus.
    EXPECT_EQ(out.focusStage, -1);
    // The last stage of a section has no next one, even though another section follows.
    EXPECT_FALSE(out.hasNext);

    // A later perfect replay of a stage of that section reports nothing more.
    const auto replay = clear(last, perfectCount(last), 11, StageUserData::CLEAR);
    EXPECT_FALSE(replay.sectionAllClear);
}

TEST_F(ResultTest, UnclearedOtherStageKeepsTheSectionIncompleteAndTakesTheFocus) {
    const std::vector<int> ids = sectionStages(1);
    // The test uses the second and third stage of the section, so a shorter list must end it
    // before they are indexed.
    ASSERT_GE(ids.size(), 3u);
    std::string sql;
    for (int id : ids)
        sql += "insert or replace into stage_user values (" + std::to_string(id) + ", 2);";
    sql += "update stage_user set status = 1 where stage_id in (" + std::to_string(ids[1]) + ", " +
           std::to_string(ids[2]) + ");";
    exec(sql);

    const auto out = clear(ids[1], perfectCount(ids[1]), 10, StageUserData::OPEN);
    EXPECT_FALSE(out.sectionAllClear);
    EXPECT_TRUE(out.toOpen.empty());
    // Nothing was opened that could take the focus, so it goes to the stage still uncleared, the
    // only one left in this section.
    EXPECT_EQ(out.focusStage, ids[2]);
    EXPECT_EQ(focus(), ids[2]);
}

TEST_F(ResultTest, AllClearCongratulationComesOnceAndNeverWithAnOpening) {
    // Every stage cleared but one, which is open.
    exec("insert or replace into stage_user select stage_id, 2 from stage; update stage_user set status = 1 "
         "where "
         "stage_id = 1002; insert or ignore into section_user select section_id, 0, 0, 0 from section;");
    // Its first clear opens nothing (every stage has a row) and completes the game.
    auto out = clear(1002, perfectCount(1002) + 1, 10, StageUserData::OPEN);
    // An opening would hold the congratulation back, so the counts below mean something only if
    // this clear opened nothing.
    ASSERT_TRUE(out.toOpen.empty());
    // Counted rather than compared with the whole list, because the clear may bring other messages
    // along.
    EXPECT_EQ(std::count(out.messages.begin(), out.messages.end(), msg("game_clear_all_clear")), 1);
    EXPECT_TRUE(UserDefaultManager::getInstance().getBool(UserDefaultManager::ALL_CLEAR_SHOWN));

    out = clear(1002, perfectCount(1002), 11, StageUserData::CLEAR);
    EXPECT_EQ(std::count(out.messages.begin(), out.messages.end(), msg("game_clear_all_clear")), 0);
}

TEST_F(ResultTest, CongratulationsWaitWhileAClearOpensAStage) {
    // This clear fills the last section (every other one is full) but also opens stage 1004.
    exec("insert or replace into stage_user select stage_id, 3 from stage; delete from stage_user where "
         "stage_id = "
         "1004; update stage_user set status = 1 where stage_id = 1003;"
         "insert or replace into section_user select section_id, 0, 120, 0 from section;"
         "update section_user set apple_count = 118 where section_id = 1;");
    const auto out = clear(1003, perfectCount(1003), 118, StageUserData::OPEN);
    ASSERT_EQ(out.toOpen, std::vector<int>{1004});
    EXPECT_EQ(apples(1), 120);
    EXPECT_TRUE(out.messages.empty());
    // The flag stays unset while the message is held back, although the section is now full at 118
    // + 2 = 120 apples; setting it here would mark as shown a text the player never saw.
    EXPECT_FALSE(UserDefaultManager::getInstance().getBool(UserDefaultManager::ALL_PERFECT_SHOWN));
}

TEST_F(ResultTest, AllPerfectCongratulationReplacesTheAllClearOne) {
    exec("insert or replace into stage_user select stage_id, 3 from stage; update stage_user set status = 2 "
         "where "
         "stage_id = 1002; insert or replace into section_user select section_id, 0, 120, 0 from section;"
         "update section_user set apple_count = 119 where section_id = 1;");
    // The stage was already cleared, so the perfect replay adds one apple, 119 + 1 = 120, and
    // fills the last section that was not full.
    const auto out = clear(1002, perfectCount(1002), 119, StageUserData::CLEAR);
    EXPECT_TRUE(out.reachedFullSection(119));
    // Comparing the whole list shows that the all-clear text is absent, though every stage is
    // cleared as well; its flag stays unset too.
    EXPECT_EQ(out.messages, std::vector<std::string>{msg("game_clear_all_perfect")});
    EXPECT_TRUE(UserDefaultManager::getInstance().getBool(UserDefaultManager::ALL_PERFECT_SHOWN));
    EXPECT_FALSE(UserDefaultManager::getInstance().getBool(UserDefaultManager::ALL_CLEAR_SHOWN));
}

TEST_F(ResultTest, ReportsGoOutOnTheClearThatOpensCompletesOrFillsASection) {
    // The recorder stands ready before the first clear, since the reports are sent from worker
    // threads and could otherwise be missed.
    platformtest::ActivityRecorder activity(floe::JniHelper::SEND_ANALYTICS_METHOD,
                                            floe::JniHelper::SEND_ANALYTICS_SIGNATURE);
    // Firebase needs its App instance before Analytics can be initialized on it.
    firebase::App::Create(firebase::AppOptions(), floe::JniHelper::getEnv(), floe::JniHelper::getActivity());
    firebase::analytics::Initialize(*firebase::App::GetInstance());
    const std::vector<int> ids = sectionStages(1);
    const int last = ids.back();
    std::string sql;
    for (int id : ids)
        sql += "insert or replace into stage_user values (" + std::to_string(id) + ", " +
               std::to_string(id == last ? 1 : 3) + ");";
    exec(sql);

    // A replay that improves nothing reports nothing.
    clear(ids.front(), perfectCount(ids.front()), 118, StageUserData::PERFECT);
    // The first perfect clear of the last stage completes the section and fills it.
    clear(last, perfectCount(last), 118, StageUserData::OPEN);
    // Each clear sends its reports from a worker of its own: wait for this one's before the next
    // clear, so the two workers cannot interleave.
    EXPECT_TRUE(platformtest::waitUntil([&] { return activity.calls().size() >= 2; }));
    // A first clear that reaches the required apples opens the next section.
    const SectionData::SectionOpen rule = SectionData::selectSectionOpen(2);
    const int first = sectionStages(2).front();
    exec("insert or ignore into section_user values (2, 0, 0, 0); insert or ignore into stage_user values (" +
         std::to_string(first) + ", 1)");
    // Starting one apple short, the perfect clear adds 2 and crosses the threshold, 49 + 2 = 51
    // against 50, so section 3 opens without landing exactly on the number.
    clear(first, perfectCount(first), rule.requiredApples - 1, StageUserData::OPEN);

    // One inner list per call, holding its arguments. The unimproved replay must leave no entry,
    // so the first one already belongs to the clear of the last stage, which completes the section
    // before it is reported as filled.
    const std::vector<std::vector<std::string>> expected = {
        {"section_1_all_clear"},
        {"section_1_all_perfect"},
        {"section_" + std::to_string(rule.openSectionId) + "_open"}};
    // Waiting for at least this many calls lets a surplus one that has already arrived show up in
    // the comparison instead of ending in a timeout.
    EXPECT_TRUE(platformtest::waitUntil([&] { return activity.calls().size() >= expected.size(); }));
    EXPECT_EQ(activity.calls(), expected);

    std::vector<std::string> lines;
    std::ifstream in(dir + "/" + firebase::analytics::kEventLogFileName);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    firebase::analytics::Terminate();
    const std::vector<std::string> expectedLines = {
        R"({"event":"SectionAllClear","parameters":{"SecionaId":1}})",
        R"({"event":"SectionAllPerfect","parameters":{"SecionaId":1}})",
        R"({"event":"SectionUnlock","parameters":{"openSectionId":)" + std::to_string(rule.openSectionId) +
            "}}"};
    // The log is compared line by line as plain text, so event names, parameter keys and the order
    // of the events all count.
    EXPECT_EQ(lines, expectedLines);
}

// Another program keeps the file from being read while the last stage of section 1 is cleared:
// nothing is worked out from a stage list that could not be read (read as empty, it would make
// every stage look cleared), so no report goes out and the clear says it was not saved. Once the
// file can be read, the same clear completes the section and reports it once.
TEST_F(ResultTest, AClearThatCannotReadTheFileSendsNoReport) {
    platformtest::ActivityRecorder activity(floe::JniHelper::SEND_ANALYTICS_METHOD,
                                            floe::JniHelper::SEND_ANALYTICS_SIGNATURE);
    firebase::App::Create(firebase::AppOptions(), floe::JniHelper::getEnv(), floe::JniHelper::getActivity());
    firebase::analytics::Initialize(*firebase::App::GetInstance());
    const std::vector<int> ids = sectionStages(1);
    const int last = ids.back();
    // Every stage cleared but the last, and one other not even opened yet.
    std::string sql;
    for (int id : ids)
        sql += "insert or replace into stage_user values (" + std::to_string(id) + ", " +
               std::to_string(id == last ? 1 : 2) + ");";
    exec(sql + "delete from stage_user where stage_id = " + std::to_string(ids[1]) + ";");
    const StageResult::Input input = enter(last);
    const int moves = perfectCount(last);
    auto eventLines = [&] {
        std::vector<std::string> lines;
        std::ifstream in(dir + "/" + firebase::analytics::kEventLogFileName);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    };

    StageResult::Outcome out;
    {
        testenv::BusyTimeout shortWait(50);
        testenv::LockHolder lock(dir + "/corvalisse.db", "begin exclusive;");
        out = clearFrom(input, moves);
    }
    EXPECT_FALSE(out.saved);
    EXPECT_FALSE(out.sectionAllClear);
    EXPECT_EQ(out.messages, std::vector<std::string>{SystemTexts::clearNotSaved()});
    EXPECT_EQ(status(last), StageUserData::OPEN);
    EXPECT_TRUE(eventLines().empty());

    // Readable again: the stage that was never opened opens now, so the section is not complete.
    out = clearFrom(input, moves);
    EXPECT_TRUE(out.saved);
    EXPECT_FALSE(out.sectionAllClear);
    EXPECT_EQ(out.toOpen, std::vector<int>{ids[1]});
    firebase::analytics::Terminate();
    EXPECT_TRUE(eventLines().empty());
    EXPECT_TRUE(activity.calls().empty());
}

} // namespace
