// The exact statement texts of every reader and writer: the texts are part of the data format.

#include "QueryTrace.h"
#include "TestEnv.h"
#include "data/ItemData.h"
#include "data/ItemUserData.h"
#include "data/MsgData.h"
#include "data/SectionData.h"
#include "data/SectionUserData.h"
#include "data/StageData.h"
#include "data/StageUserData.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Pins the SQL that the data readers and writers send. A table pairs calls with the literal
// statements they must produce; the loop runs each call under a QueryTrace, takes what was
// recorded and compares it as a whole. The results of the calls are ignored, since the text alone
// is under test. A second test covers a string argument that contains quotes.
struct QueryCase {
    // Printed when the comparison fails, since all cases share one EXPECT line.
    const char* name;
    std::function<void()> call;
    // Compared as a complete list in order, so an extra, missing or repeated statement fails as
    // well as a changed one.
    std::vector<std::string> expected;
};

// Absorbs thrown ints only, so any other exception still fails the test. The statement has been
// recorded by the time a reader finds no row, so the trace can be checked after the throw.
void swallow(const std::function<void()>& call) {
    try {
        call();
    } catch (int) {
        // Readers that insist on one row throw on the empty database; only the text matters here.
    }
}

TEST(QueryText, EveryOperationRunsItsExactText) {
    testenv::FreshInstall env;
    env.buildShippedDatabase();
    // Created after the database is built, so the statements of the build do not end up in the
    // first case.
    testenv::QueryTrace trace;
    // The cases share one database and some of them write to it, but the expected texts follow
    // from the arguments alone, not from the rows. Constants appear as their stored numbers: stage
    // OPEN is 1, CLEAR 2 and PERFECT 3, section OPEN is 0 and FLAG_APPLE_50 is 4. Renumbering one
    // of them breaks a case here and would change the meaning of saved progress.
    const std::vector<QueryCase> cases = {
        {"selectStageList",
         [] { StageData::selectStageList(2); },
         {"select * from stage where section_id = 2 order by stage_no;"}},
        {"selectStage(id)",
         [] { StageData::selectStage(1001); },
         {"select * from stage where stage_id = 1001;"}},
        {"selectStage(out, section, no)",
         [] {
             StageData::Stage s;
             // This overload and the one that returns a record share one query form; they differ
             // in how they report a missing row, false here and a thrown int there.
             StageData::selectStage(s, 1, 4);
         },
         {"select * from stage where section_id = 1 and stage_no = 4;"}},
        {"selectStage(section, no)",
         [] { StageData::selectStage(3, 60); },
         {"select * from stage where section_id = 3 and stage_no = 60;"}},
        {"selectStageCount", [] { StageData::selectStageCount(); }, {"select count(1) from stage;"}},
        {"selectStageSquareList",
         [] { StageData::selectStageSquareList(1002); },
         {"select * from stage_square where stage_id = 1002;"}},
        {"selectStageBarricadeList",
         [] { StageData::selectStageBarricadeList(4001); },
         {"select * from stage_barricade where stage_id = 4001;"}},
        {"selectStageHintList",
         [] { StageData::selectStageHintList(5001); },
         {"select * from stage_hint where stage_id = 5001 order by move_no;"}},
        {"selectSectionList",
         [] { SectionData::selectSectionList(); },
         {"select * from section order by section_no;"}},
        {"selectSectionOpen",
         [] { SectionData::selectSectionOpen(3); },
         {"select * from section_open where section_id = '3';"}},
        {"selectSectionOpenStage",
         [] { SectionData::selectSectionOpenStage(3); },
         {"select * from section_open_stage;"}},
        {"selectItem",
         [] { ItemData::selectItem("hint_ticket"); },
         {"select * from item where id = 'hint_ticket';"}},
        {"selectMsgMap default", [] { MsgData::selectMsgMap(""); }, {"select * from msg;"}},
        {"selectMsgMap zh_hk", [] { MsgData::selectMsgMap("zh_hk"); }, {"select id, value_zh_hk from msg;"}},
        {"selectStageUserMap",
         [] {
             // The ids become a comma list without spaces. An empty list still sends its query, as
             // "in ()", which SQLite accepts and which matches no row.
             StageUserData::selectStageUserMap({1002, 1003, 1004});
         },
         {"select * from stage_user where stage_id in (1002,1003,1004);"}},
        {"selectStageUserMap empty",
         [] { StageUserData::selectStageUserMap({}); },
         {"select * from stage_user where stage_id in ();"}},
        {"selectStageUser",
         [] { StageUserData::selectStageUser(1001); },
         {"select * from stage_user where stage_id in (1001);"}},
        {"selectStageUserStatusUpperCount",
         [] { StageUserData::selectStageUserStatusUpperCount(StageUserData::CLEAR); },
         {"select count(1) from stage_user where 2 <= status;"}},
        {"insert",
         [] { StageUserData::insert(1002, StageUserData::OPEN); },
         {"insert into stage_user (stage_id, status) values (1002, 1);"}},
        {"insertIgnore",
         [] { StageUserData::insertIgnore(1002, StageUserData::OPEN); },
         {"insert or ignore into stage_user (stage_id, status) values (1002, 1);"}},
        {"insertIgnoreList",
         [] {
             // The whole list goes out as one statement with a value group per id. Spacing counts:
             // there is a blank after the comma inside a group but none between groups.
             StageUserData::insertIgnoreList({1002, 1003, 1004}, StageUserData::OPEN);
         },
         {"insert or ignore into stage_user (stage_id, status) values (1002, 1),(1003, 1),(1004, 1);"}},
        {"updateStageStatus",
         [] { StageUserData::updateStageStatus(1002, StageUserData::PERFECT); },
         {"update stage_user set status = 3 where stage_id = 1002;"}},
        {"updateStageClaer",
         [] { StageUserData::updateStageClaer(1002, StageUserData::CLEAR); },
         {"update stage_user set status = 2 where stage_id = 1002;"}},
        {"selectSectionUserMap",
         [] {
             // Here the section ids are bare numbers, while the section updates further down put
             // the id in quotes; both forms are pinned as they are.
             SectionUserData::selectSectionUserMap({1, 2});
         },
         {"select * from section_user where section_id in (1,2);"}},
        {"selectSectionUser",
         [] {
             SectionUserData::SectionUser u;
             // A single lookup uses the same "in" form as the map reader, with a list of one id.
             SectionUserData::selectSectionUser(u, 2);
         },
         {"select * from section_user where section_id in (2);"}},
        {"section insertIgnore",
         [] { SectionUserData::insertIgnore(2, SectionUserData::OPEN, 0); },
         {"insert or ignore into section_user (section_id, status, apple_count, flags) values (2, 0, 0, "
          "0);"}},
        {"updateSectionAppleCount",
         [] { SectionUserData::updateSectionAppleCount(2, 17); },
         {"update section_user set apple_count = 17 where section_id = '2';"}},
        {"updateSectionFlagOn",
         [] { SectionUserData::updateSectionFlagOn(2, SectionUserData::FLAG_APPLE_50); },
         {"update section_user set flags = (flags | 4) where section_id = '2';"}},
        {"selectItemUser",
         [] { ItemUserData::selectItemUser("hint_ticket"); },
         {"select * from item_user where id = 'hint_ticket';"}},
        {"selectItemUserMap", [] { ItemUserData::selectItemUserMap(); }, {"select * from item_user;"}},
        {"updateGetItem",
         [] { ItemUserData::updateGetItem("hint_ticket", 2); },
         {"update item_user set qty = qty + 2 where id = 'hint_ticket';"}},
        {"updateUseItem",
         [] { ItemUserData::updateUseItem("hint_ticket", 1); },
         {"update item_user set qty = qty - 1 where id = 'hint_ticket' and 1 <= qty;"}},
    };
    for (const auto& c : cases) {
        // A reader's throw must not end the loop, or the cases after it would not run.
        swallow(c.call);
        // take() hands over the statements recorded since the last take() and leaves the trace
        // empty, so each case sees its own text only.
        EXPECT_EQ(trace.take(), c.expected) << c.name;
    }
}

TEST(QueryText, QuotesInsideInlinedTextsCannotEndTheLiteral) {
    testenv::FreshInstall env;
    // One table with one row is enough here; the quantity 5 shows afterwards whether the update
    // hit a row it should not.
    SqliteManager::getInstance().create("create table item_user (id text primary key, qty integer);"
                                        "insert into item_user values ('hint_ticket', 5);");
    testenv::QueryTrace trace;
    // The argument holds four single quotes, and each comes out doubled, which is how SQL writes a
    // quote inside a literal. Undoubled, the condition would read id = 'x' or '1'='1', which is
    // true for every row.
    ItemUserData::updateGetItem("x' or '1'='1", 100);
    EXPECT_EQ(trace.take(), std::vector<std::string>{
                                "update item_user set qty = qty + 100 where id = 'x'' or ''1''=''1';"});
    // No item has that odd id, so the ticket count stays 5; a condition true for every row would
    // have made it 105.
    EXPECT_EQ(ItemUserData::selectItemUser("hint_ticket").qty, 5);
}

} // namespace
