// The player's progress tables and the cached item quantities, on the shipped schema.

#include "TestEnv.h"
#include "data/ItemUserData.h"
#include "data/SectionUserData.h"
#include "data/StageUserData.h"
#include "data/UserManager.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Runs the writers of stage, section and item progress on the shipped schema and reads the result
// back through the matching readers or with plain SQL. The tests build on rows the new database
// already holds: stage 1001 open, a row for section 1 and one for hint_ticket. The update writers
// change existing rows only, so other stages need an insert first. The cached quantities in
// UserManager are a separate copy that the item writers do not touch.
class ProgressStoreTest : public ::testing::Test {
protected:
    void SetUp() override { env.buildShippedDatabase(); }
    // Puts ';' after every value, so a single zero reads "0;" and a result without rows is an
    // empty string.
    std::string rows(const std::string& sql) {
        std::string joined;
        for (const auto& v : testenv::queryColumn(env.dbPath(), sql))
            joined += v + ";";
        return joined;
    }
    testenv::FreshInstall env;
};

TEST_F(ProgressStoreTest, UsingMoreTicketsThanHeldChangesNothing) {
    // Fixes the starting quantity, so the numbers below do not depend on how many tickets a new
    // player gets.
    SqliteManager::getInstance().insertOrUpdate("update item_user set qty = 0 where id = 'hint_ticket';");
    // The update carries the condition 1 <= qty, which no row meets at 0, so the quantity stays 0
    // instead of dropping to -1.
    ItemUserData::updateUseItem("hint_ticket", 1);
    EXPECT_EQ(ItemUserData::selectItemUser("hint_ticket").qty, 0);
    ItemUserData::updateGetItem("hint_ticket", 2);
    ItemUserData::updateUseItem("hint_ticket", 1);
    EXPECT_EQ(ItemUserData::selectItemUser("hint_ticket").qty, 1);
}

TEST_F(ProgressStoreTest, OpeningStagesKeepsStatusesAlreadyReached) {
    StageUserData::updateStageClaer(1001, StageUserData::PERFECT);
    // Insert or ignore skips stage 1001, whose row exists with status 3, and adds 1002 and 1003
    // with status 1.
    StageUserData::insertIgnoreList({1001, 1002, 1003}, StageUserData::OPEN);
    EXPECT_EQ(rows("select stage_id || ':' || status from stage_user order by stage_id;"),
              "1001:3;1002:1;1003:1;");
}

TEST_F(ProgressStoreTest, StageWithoutARowReadsAsNotOpenAndStaysWithoutOne) {
    auto user = StageUserData::selectStageUser(1004);
    EXPECT_EQ(user.stageId, 0);
    EXPECT_EQ(user.status, StageUserData::NONE);
    // Reading must not create the row as a side effect; the record above is just a default one
    // with id 0.
    EXPECT_EQ(rows("select count(*) from stage_user where stage_id = 1004;"), "0;");
    EXPECT_EQ(StageUserData::selectStageUser(1001).status, StageUserData::OPEN);
}

TEST_F(ProgressStoreTest, StatusUpperCountCountsClearedAndPerfectTogether) {
    StageUserData::insertIgnoreList({1002, 1003, 1004}, StageUserData::OPEN);
    StageUserData::updateStageClaer(1002, StageUserData::CLEAR);
    StageUserData::updateStageClaer(1003, StageUserData::PERFECT);
    // Statuses are ordered numbers: 2 and 3 pass the limit CLEAR. With the limit OPEN, stages 1001
    // and 1004 join them, which makes 4.
    EXPECT_EQ(StageUserData::selectStageUserStatusUpperCount(StageUserData::CLEAR), 2);
    EXPECT_EQ(StageUserData::selectStageUserStatusUpperCount(StageUserData::OPEN), 4);
}

TEST_F(ProgressStoreTest, SectionRowsFlagsAndApples) {
    EXPECT_TRUE(SectionUserData::selectSectionUserMap({}).empty());
    SectionUserData::SectionUser out;
    out.sectionId = -5;
    EXPECT_FALSE(SectionUserData::selectSectionUser(out, 2));
    EXPECT_EQ(out.sectionId, -5);

    SectionUserData::updateSectionFlagOn(1, SectionUserData::FLAG_OPEN_MSG);
    SectionUserData::updateSectionFlagOn(1, SectionUserData::FLAG_APPLE_50);
    // Setting the same flag again must change nothing. Flags are combined with a bitwise or;
    // adding 4 twice would give 8, a different bit.
    SectionUserData::updateSectionFlagOn(1, SectionUserData::FLAG_APPLE_50);
    SectionUserData::updateSectionAppleCount(1, 57);
    SectionUserData::insertIgnore(1, SectionUserData::OPEN, 0); // an open section keeps its row
    ASSERT_TRUE(SectionUserData::selectSectionUser(out, 1));
    EXPECT_EQ(out.flags, SectionUserData::FLAG_OPEN_MSG | SectionUserData::FLAG_APPLE_50);
    EXPECT_EQ(out.appleCount, 57);
}

TEST_F(ProgressStoreTest, CachedTicketsFollowTheWriters) {
    UserManager::getInstance().init({ItemUserData::selectItemUserMap()});
    const int before = UserManager::getInstance().getItem("hint_ticket").qty;
    ItemUserData::updateGetItem("hint_ticket", 2);
    EXPECT_EQ(UserManager::getInstance().getItem("hint_ticket").qty, before);
    // The writer above reached the database alone. The cache catches up when the row is read again
    // and handed over, so callers must do this after each change.
    UserManager::getInstance().updateItem(ItemUserData::selectItemUser("hint_ticket"));
    EXPECT_EQ(UserManager::getInstance().getItem("hint_ticket").qty, before + 2);

    try {
        UserManager::getInstance().updateItem({"coin", 1});
        FAIL() << "an item that is not cached must throw";
    } catch (const std::out_of_range& e) {
        // Compares the exact text, with its two spaces. The C++ standard leaves the wording of
        // what() open, so this line depends on the standard library in use.
        EXPECT_STREQ(e.what(), "map::at:  key not found");
    }
    EXPECT_THROW(ItemUserData::selectItemUser("coin"), int);
}

} // namespace
