// Master-data readers on a small database of known rows.

#include "TestEnv.h"
#include "data/DataError.h"
#include "data/ItemData.h"
#include "data/MsgData.h"
#include "data/SectionData.h"
#include "data/StageData.h"

#include <gtest/gtest.h>

namespace {

// Each test gets a small database of its own in a fresh install and calls the static readers of
// the data classes on rows known in advance. SetUp fills the tables through SqliteManager, and the
// readers are handed no connection, so that singleton is the state both sides share. Stages,
// sections and hint moves are inserted out of order on purpose: a reader that relied on insert
// order would return them wrongly here. Other tests pin down what a reader does when a row is
// missing or a key is repeated.
class MasterDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        SqliteManager::getInstance().create(
            "create table stage (stage_id, section_id, stage_no, width, height, start_x, start_y, "
            "move_limit, "
            "perfect_count);"
            "insert into stage values (1002, 1, 2, 4, 4, 1, 2, 6, 3);"
            "insert into stage values (1001, 1, 1, 6, 8, 0, 0, 5, 2);"
            "insert into stage values (2001, 2, 1, 8, 10, 3, 9, 9, 7);"
            "create table stage_square (stage_id, x, y, type, param);"
            "insert into stage_square values (1001, 3, 2, 7, 'p');"
            "create table stage_barricade (stage_id, x, y, type, param);"
            "insert into stage_barricade values (1001, 1, 1, 1, '0,2,1,3');"
            "create table stage_hint (stage_id, move_no, direction);"
            "insert into stage_hint values (1001, 3, 1), (1001, 1, 2), (1001, 2, 0);"
            "create table section (section_id, section_no, name_key);"
            "insert into section values (2, 2, 'section_2'), (1, 1, 'section_1');"
            // Integer affinity lets the quoted id of its query match (as in the shipped schema).
            "create table section_open (section_id integer, required_apples integer, open_section_id "
            "integer);"
            "insert into section_open values (1, 40, 2);"
            "create table section_open_stage (section_id, stage_id);"
            "insert into section_open_stage values (2, 2003), (3, 3001), (2, 2001);"
            "create table item (id, name, description);"
            "insert into item values ('hint_ticket', 'n', 'd');"
            "create table msg (id, value_jp, value_zh_hk);"
            "insert into msg values ('a', 'jp-a', 'hk-a'), ('b', 'jp-b', 'hk-b'), ('a', 'jp-a2', 'hk-a2');");
    }
    // Built together with the fixture, so it is in place before SetUp creates the tables and
    // outlives the test body.
    testenv::FreshInstall env;
};

TEST_F(MasterDataTest, StagesAreReadColumnByColumnInStageNumberOrder) {
    auto stages = StageData::selectStageList(1);
    ASSERT_EQ(stages.size(), 2u);
    EXPECT_EQ(stages[0].stageId, 1001);
    const auto& s = stages[1];
    EXPECT_EQ((std::vector<int>{s.stageId, s.sectionId, s.stageNo, s.width, s.height, s.startX, s.startY,
                                s.moveLimit, s.perfectCount}),
              (std::vector<int>{1002, 1, 2, 4, 4, 1, 2, 6, 3}));
    EXPECT_TRUE(StageData::selectStageList(9).empty());
    // The count runs over all sections: two stages in section 1 and one in section 2.
    EXPECT_EQ(StageData::selectStageCount(), 3);
}

TEST_F(MasterDataTest, NextStageQueryLeavesTheRecordAloneWhenThereIsNone) {
    StageData::Stage out;
    // 42 is a marker that no row holds. Section 1 has stages 1 and 2 only, so asking for number 3
    // must return false and leave the marker standing.
    out.stageId = 42;
    EXPECT_FALSE(StageData::selectStage(out, 1, 3));
    EXPECT_EQ(out.stageId, 42);
    EXPECT_TRUE(StageData::selectStage(out, 1, 2));
    EXPECT_EQ(out.stageId, 1002);
}

TEST_F(MasterDataTest, ReadersThatNeedOneRowThrowOtherwise) {
    // Stage 2001 is 8 wide and 10 high, so swapped columns show up here; the 4 by 4 stage of the
    // column test cannot reveal them.
    EXPECT_EQ(StageData::selectStage(2001).height, 10);
    EXPECT_EQ(StageData::selectStage(2, 1).stageId, 2001);
    // Turns a thrown int into a return value, with 0 for a call that did not throw. An exception
    // of another type is not caught and fails the test.
    auto code = [](auto call) {
        try {
            call();
        } catch (int c) {
            return c;
        }
        return 0;
    };
    EXPECT_EQ(code([] { StageData::selectStage(9999); }), 1);
    EXPECT_EQ(code([] { StageData::selectStage(1, 3); }), 1);
    // A missing item is reported as -1 and a missing stage as 1, so a caller cannot test both
    // readers for the same code.
    EXPECT_EQ(code([] { ItemData::selectItem("coin"); }), -1);
    EXPECT_EQ(ItemData::selectItem("hint_ticket").description, "d");
}

TEST_F(MasterDataTest, SquaresAndBarricadesKeepTheirStoredKindAndParam) {
    auto squares = StageData::selectStageSquareList(1001);
    ASSERT_EQ(squares.size(), 1u);
    // The row has x 3 and y 2, so an exchange of the two would be noticed.
    EXPECT_EQ(squares[0].x, 3);
    EXPECT_EQ(squares[0].y, 2);
    EXPECT_EQ(squares[0].type, 7);
    EXPECT_EQ(squares[0].param, "p");
    auto barricades = StageData::selectStageBarricadeList(1001);
    ASSERT_EQ(barricades.size(), 1u);
    EXPECT_EQ(barricades[0].param, "0,2,1,3");
}

TEST_F(MasterDataTest, HintMovesComeInMoveOrderWhateverTheInsertOrder) {
    std::vector<int> directions;
    for (const auto& h : StageData::selectStageHintList(1001))
        directions.push_back(h.direction);
    // Moves 1, 2 and 3 hold directions 2, 0 and 1; plain insert order would give 1, 2, 0.
    EXPECT_EQ(directions, (std::vector<int>{2, 0, 1}));
}

TEST_F(MasterDataTest, SectionsAndTheirOpeningRules) {
    auto sections = SectionData::selectSectionList();
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_EQ(sections[0].nameKey, "section_1");
    auto open = SectionData::selectSectionOpen(1);
    EXPECT_EQ(open.requiredApples, 40);
    EXPECT_EQ(open.openSectionId, 2);
    // A section without a rule never opens anything.
    EXPECT_EQ(SectionData::selectSectionOpen(2).openSectionId, -1);

    std::vector<int> opened;
    for (const auto& row : SectionData::selectSectionOpenStage(2))
        opened.push_back(row.stageId);
    // Section 3's row is filtered out, and the other two come as stored, 2003 before 2001, not
    // sorted by id.
    EXPECT_EQ(opened, (std::vector<int>{2003, 2001}));
}

TEST_F(MasterDataTest, MessagesComeFromTheColumnOfTheLanguage) {
    auto jp = MsgData::selectMsgMap("");
    auto hk = MsgData::selectMsgMap("zh_hk");
    // The table has three rows but two distinct keys, since "a" occurs twice.
    ASSERT_EQ(jp.size(), 2u);
    EXPECT_EQ(jp.at("b").value, "jp-b");
    EXPECT_EQ(hk.at("b").value, "hk-b");
    EXPECT_EQ(hk.at("b").id, "b");
    // The later row of a key wins.
    EXPECT_EQ(jp.at("a").value, "jp-a2");
    // A language the table has no column for is an error, never an empty catalogue.
    EXPECT_THROW(MsgData::selectMsgMap("fr"), DataError);
}

} // namespace
