/*
 * Reads the stage tables through SqliteManager and returns the rows as plain structs. Each query
 * passes its SQL to select with a callback that steps the statement and fills a local result.
 * Stage rows share one reader, square and barricade rows another, and the single-stage lookups run
 * the list reader and check how many rows came back. Nothing is cached here, so each call queries
 * again.
 */
#include "data/StageData.h"

#include "data/SqlText.h"
#include "data/SqliteManager.h"
#include "data/TextFormat.h"

namespace {

std::vector<StageData::Stage> selectStages(const std::string& sql) {
    std::vector<StageData::Stage> stages;
    // The callback fills the local vector by reference, so this relies on select running it before
    // returning. Whatever is not SQLITE_ROW ends the loop, and a query without matches gives an
    // empty vector.
    SqliteManager::getInstance().select(sql, [&](sqlite3_stmt* stmt) {
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            StageData::Stage s;
            // The indexes follow the column order of "select *". A column inserted in front of
            // these would shift the values without an error, and a NULL reads as 0.
            s.stageId = sqlite3_column_int(stmt, 0);
            s.sectionId = sqlite3_column_int(stmt, 1);
            s.stageNo = sqlite3_column_int(stmt, 2);
            s.width = sqlite3_column_int(stmt, 3);
            s.height = sqlite3_column_int(stmt, 4);
            s.startX = sqlite3_column_int(stmt, 5);
            s.startY = sqlite3_column_int(stmt, 6);
            s.moveLimit = sqlite3_column_int(stmt, 7);
            s.perfectCount = sqlite3_column_int(stmt, 8);
            stages.push_back(s);
        }
    });
    return stages;
}

// stage_square and stage_barricade share one layout.
template <typename Row> std::vector<Row> selectPlacedRows(const std::string& sql) {
    // Row must offer stageId, x, y, type and param under exactly these names.
    std::vector<Row> rows;
    SqliteManager::getInstance().select(sql, [&](sqlite3_stmt* stmt) {
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            Row r;
            r.stageId = sqlite3_column_int(stmt, 0);
            r.x = sqlite3_column_int(stmt, 1);
            r.y = sqlite3_column_int(stmt, 2);
            r.type = sqlite3_column_int(stmt, 3);
            r.param = SqlText::columnText(stmt, 4);
            // r is not used again, so its param string is moved rather than copied.
            rows.push_back(std::move(r));
        }
    });
    return rows;
}

} // namespace

std::vector<StageData::Stage> StageData::selectStageList(int sectionId) {
    return selectStages(
        TextFormat::format("select * from stage where section_id = %d order by stage_no;", sectionId));
}

StageData::Stage StageData::selectStage(int stageId) {
    auto stages = selectStages(TextFormat::format("select * from stage where stage_id = %d;", stageId));
    if (stages.size() != 1)
        throw 1;
    return stages.front();
}

bool StageData::selectStage(Stage& out, int sectionId, int stageNo) {
    auto stages = selectStages(TextFormat::format(
        "select * from stage where section_id = %d and stage_no = %d;", sectionId, stageNo));
    // Asking for the number after a section's last stage finds 0 rows and ends here with false, a
    // normal answer rather than an exception.
    if (stages.size() != 1)
        return false;
    out = stages.front();
    return true;
}

StageData::Stage StageData::selectStage(int sectionId, int stageNo) {
    Stage stage;
    // The three arguments select the bool overload above, so this is not a recursive call.
    if (!selectStage(stage, sectionId, stageNo))
        throw 1;
    return stage;
}

int StageData::selectStageCount() {
    int count = 0;
    // count(1) gives one row even for an empty table; the starting 0 stands if no row arrives at
    // all.
    SqliteManager::getInstance().select("select count(1) from stage;", [&](sqlite3_stmt* stmt) {
        while (sqlite3_step(stmt) == SQLITE_ROW)
            count = sqlite3_column_int(stmt, 0);
    });
    return count;
}

// The query has no "order by", so callers must go by x and y and not by the position in the list.
std::vector<StageData::StageSquare> StageData::selectStageSquareList(int stageId) {
    return selectPlacedRows<StageSquare>(
        TextFormat::format("select * from stage_square where stage_id = %d;", stageId));
}

std::vector<StageData::StageBarricade> StageData::selectStageBarricadeList(int stageId) {
    return selectPlacedRows<StageBarricade>(
        TextFormat::format("select * from stage_barricade where stage_id = %d;", stageId));
}

std::vector<StageData::StageHint> StageData::selectStageHintList(int stageId) {
    std::vector<StageHint> hints;
    SqliteManager::getInstance().select(
        TextFormat::format("select * from stage_hint where stage_id = %d order by move_no;", stageId),
        [&](sqlite3_stmt* stmt) {
            // The braces fill stageId, moveNo and direction in declaration order from columns 0 to
            // 2, so reordering the struct's members would silently swap values.
            while (sqlite3_step(stmt) == SQLITE_ROW)
                hints.push_back(
                    {sqlite3_column_int(stmt, 0), sqlite3_column_int(stmt, 1), sqlite3_column_int(stmt, 2)});
        });
    return hints;
}
