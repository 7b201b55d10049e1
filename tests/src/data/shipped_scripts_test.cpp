// The shipped data scripts: every statement runs cleanly (twice), every message the game asks for
// exists in both languages with the arguments its caller passes, and the sections and stages hang
// together.

#include "TestEnv.h"
#include "data/AppDataMaker.h"
#include "ui/StringUtil.h"

#include <gtest/gtest.h>
#include <map>

namespace {

// Runs the game's SQL scripts on a fresh install and checks the data they produce as a whole. For
// the repeat test, shippedScripts lists the files in build order and runScript executes each one
// statement by statement on a separate connection. The ShippedDatabase tests let the environment
// build the database instead and query it through column. One of them compares the message table
// with the keys and arguments the game uses; the other runs queries that select only offending
// rows, so an empty result means that the rule holds.
std::vector<std::string> shippedScripts() {
    auto& files = floe::FileUtils::getInstance();
    std::vector<std::string> paths;
    // Within a version the ddl scripts are listed before the dml ones, so rows can rely on the
    // tables of their own version.
    for (const auto& version : AppDataMaker::getVersionList())
        for (const char* kind : {"ddl", "dml"})
            for (int n = 0;; ++n) {
                const std::string path = "init/" + version + "/" + kind + "_" + std::to_string(n) + ".sql";
                // The first missing number ends the search, so files of a kind must be numbered
                // from 0 without gaps: with ddl_0 and ddl_2 but no ddl_1, ddl_2 would not be
                // listed.
                if (!files.isFileExist(path))
                    break;
                paths.push_back(path);
            }
    return paths;
}

// Runs a script statement by statement, as the build does (line breaks as spaces), and returns the
// first failure.
std::string runScript(sqlite3* db, const std::string& path) {
    std::string sql = floe::FileUtils::getInstance().getStringFromFile(path);
    StringUtil::replace(sql, "\r", " ");
    StringUtil::replace(sql, "\n", " ");
    const char* next = sql.c_str();
    while (*next) {
        sqlite3_stmt* stmt = nullptr;
        const char* tail = nullptr;
        // Compiles just the first statement of the text and points tail at what follows it, which
        // is how the loop advances. On an error stmt stays null, so the early return has nothing
        // to finalize.
        if (sqlite3_prepare_v2(db, next, -1, &stmt, &tail) != SQLITE_OK)
            return path + ": " + sqlite3_errmsg(db) + " near: " + std::string(next).substr(0, 80);
        int rc = SQLITE_DONE;
        // Trailing blanks or a lone comment compile to a null statement. rc then keeps its
        // SQLITE_DONE and the loop moves on.
        if (stmt) {
            while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            }
            sqlite3_finalize(stmt);
        }
        // Finalizing after a failed step keeps that step's error on the connection, so
        // sqlite3_errmsg still describes it. The text from next to tail is the failing statement
        // alone.
        if (rc != SQLITE_DONE)
            return path + ": " + sqlite3_errmsg(db) + " in: " + std::string(next, tail).substr(0, 80);
        next = tail;
    }
    return {};
}

TEST(ShippedScripts, EveryStatementRunsWithoutErrorTwiceInARow) {
    testenv::FreshInstall env;
    const auto scripts = shippedScripts();
    ASSERT_GE(scripts.size(), 4u);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(env.dbPath().c_str(), &db), SQLITE_OK);
    // The second pass meets the tables and rows the first one left, so a plain "create table"
    // without "if not exists" would fail there.
    for (int pass = 1; pass <= 2; ++pass)
        for (const auto& path : scripts)
            EXPECT_EQ(runScript(db, path), "") << "pass " << pass;
    sqlite3_close(db);
}

class ShippedDatabase : public ::testing::Test {
protected:
    void SetUp() override { env.buildShippedDatabase(); }
    std::vector<std::string> column(const std::string& sql) {
        return testenv::queryColumn(env.dbPath(), sql);
    }
    testenv::FreshInstall env;
};

TEST_F(ShippedDatabase, EveryMessageExistsInBothLanguagesWithTheCallersArguments) {
    // Each value lists the conversions a text must contain, in order: "ssd" means two strings and
    // then a number. Order matters because the caller passes its arguments by position.
    const std::map<std::string, std::string> expected = {
        {"tap_to_start", ""},
        {"clear_msg", "sd"},
        {"clear_progress_msg", "dd"},
        {"game_clear_all_clear", ""},
        {"game_clear_all_perfect", ""},
        {"game_stage_board", "sd"},
        {"game_dialog_stage", "d"},
        {"hint_explain", ""},
        {"hint_up", ""},
        {"hint_down", ""},
        {"hint_right", ""},
        {"hint_left", ""},
        {"hint_msg", "s"},
        {"not_open_section", "ssd"},
        {"stage_select_hint_repair", ""},
        {"stage_select_hint_repair_time", "ddd"},
        {"stage_select_msg_collected_apple", "dd"},
        {"stage_select_msg_first", ""},
        {"stage_select_msg_open", "s"},
        {"stage_select_msg_apple_25", ""},
        {"stage_select_msg_apple_50", ""},
        {"stage_select_msg_apple_100", ""},
        {"stage_select_msg_apple_120", ""},
        {"tips_game_again", ""},
        {"tips_game_end", ""},
        {"tips_game_tutorial", ""},
        {"tips_game_hint", ""},
        {"tips_game_hint_ticket", ""},
        {"tips_other_1", ""},
        {"share_title", ""},
        {"share_subject", ""},
        {"share_text", "s"},
    };
    auto keys = expected;
    for (const auto& nameKey : column("select name_key from section;"))
        keys[nameKey] = "";
    for (const auto& id : column("select 'section_' || section_id from section;"))
        keys[id] = "";
    // Both loops write into one map, so a name key equal to "section_" plus the section id counts
    // once. Five sections add exactly five keys only when their name keys match that pattern.
    EXPECT_EQ(keys.size(), expected.size() + 5); // five sections

    for (const char* language : {"value_jp", "value_zh_hk"})
        for (const auto& [key, args] : keys) {
            const auto values =
                column(std::string("select ") + language + " from msg where id = '" + key + "';");
            // An assertion, not an expectation, because front() on an empty vector is undefined.
            // It also rejects a key stored twice.
            ASSERT_EQ(values.size(), 1u) << key;
            const std::string& text = values.front();
            EXPECT_FALSE(text.empty()) << key;
            EXPECT_EQ(testenv::conversions(text), args) << language << " " << key << ": " << text;
            // Line breaks are written as \r\n; a bare backslash or a real line break is a typo.
            std::string rest = text;
            // The pattern is four characters: backslash, r, backslash, n. A text with only a
            // written \n keeps its backslash and fails the next check.
            StringUtil::replace(rest, "\\r\\n", "");
            EXPECT_EQ(rest.find_first_of("\\\r\n"), std::string::npos) << language << " " << key;
        }
    // Every key was found exactly once above, so equal totals leave no room for an extra row.
    EXPECT_EQ(column("select id from msg;").size(), keys.size()) << "a message nobody asks for";
}

TEST_F(ShippedDatabase, SectionsAndStagesHangTogether) {
    const auto check = [&](const char* what, const std::string& sql) {
        EXPECT_EQ(column(sql), std::vector<std::string>{}) << what;
    };
    check("a section without exactly one opening rule",
          "select section_id from section s where (select count(*) from section_open o"
          " where o.section_id = s.section_id) != 1;");
    check("a rule that opens an unknown section",
          "select section_id from section_open where open_section_id != -1 and"
          " open_section_id not in (select section_id from section);");
    // For section 2 the first stage is 2001, which must exist and also be among the stages that
    // section 2 opens.
    check("a section whose first stage is missing or does not open with it",
          "select section_id from section where section_id * 1000 + 1 not in (select stage_id from stage)"
          " or section_id * 1000 + 1 not in (select stage_id from section_open_stage o"
          " where o.section_id = section.section_id);");
    check("an opening stage that does not exist",
          "select stage_id from section_open_stage where stage_id not in (select stage_id from stage);");
    check("a stage id that is not section x 1000 + number",
          "select stage_id from stage where stage_id != section_id * 1000 + stage_no;");
    check("a stage whose limits are not above its perfect count",
          "select stage_id from stage where perfect_count < 1 or move_limit <= perfect_count;");
    // Coordinates count from 0, so a board 6 wide allows start_x from 0 to 5.
    check("a board of an unsupported size or a start off the board",
          "select stage_id from stage where width not in (4, 6, 8) or height < 4"
          " or start_x not between 0 and width - 1 or start_y not between 0 and height - 1;");
    check("a square or obstacle off the board",
          "select t.stage_id from (select stage_id, x, y from stage_square union all"
          " select stage_id, x, y from stage_barricade) t join stage s using (stage_id)"
          " where t.x not between 0 and s.width - 1 or t.y not between 0 and s.height - 1;");
    check("a stage without exactly one apple",
          "select stage_id from stage s where (select count(*) from stage_square q"
          " where q.stage_id = s.stage_id and q.type = 0) != 1;");
    // The left join keeps a stage without hints, with a count of 0, which is below the perfect
    // count of at least 1 demanded above. Moves 1, 2 and 4 give a count of 3 but a maximum of 4,
    // so the gap is found.
    check("hint moves not numbered 1..n, or fewer than the perfect count",
          "select s.stage_id from stage s left join stage_hint h using (stage_id) group by s.stage_id"
          " having count(h.move_no) < s.perfect_count or min(h.move_no) != 1"
          " or max(h.move_no) != count(h.move_no);");
}

} // namespace
