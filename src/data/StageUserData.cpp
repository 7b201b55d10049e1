/*
 * Reads and writes the per-stage status in the stage_user table, going to the database on each
 * call. The single-stage read goes through the map read and supplies a zero record when the row is
 * missing. An update changes only a row that exists, so a stage has to be inserted before its
 * status can be raised.
 */
#include "data/StageUserData.h"

#include "data/SqlText.h"
#include "data/SqliteManager.h"
#include "data/TextFormat.h"

#include <string>

std::map<int, StageUserData::StageUser> StageUserData::selectStageUserMap(const std::vector<int>& ids) {
    std::map<int, StageUser> users;
    // The temporary string from joinIds lives until the end of the whole call, so its c_str()
    // stays valid while the text is formatted.
    SqliteManager::getInstance().select(
        TextFormat::format("select * from stage_user where stage_id in (%s);", SqlText::joinIds(ids).c_str()),
        [&](sqlite3_stmt* stmt) {
            while (sqlite3_step(stmt) == SQLITE_ROW) {
                StageUser user{sqlite3_column_int(stmt, 0), sqlite3_column_int(stmt, 1)};
                // Ids without a row get no entry, so callers have to look them up with find or
                // handle the gap themselves.
                users[user.stageId] = user;
            }
        });
    return users;
}

StageUserData::StageUser StageUserData::selectStageUser(int stageId) {
    auto users = selectStageUserMap({stageId});
    auto it = users.find(stageId);
    // The status 0 of the substitute record equals NONE.
    return it == users.end() ? StageUser{0, 0} : it->second;
}

int StageUserData::selectStageUserStatusUpperCount(eSTAGE_USER_STATUS status) {
    int count = 0;
    // This works because the enum values grow with progress: CLEAR puts "2 <= status" in the
    // query, which counts the statuses 2 and 3.
    SqliteManager::getInstance().select(
        TextFormat::format("select count(1) from stage_user where %d <= status;", static_cast<int>(status)),
        [&](sqlite3_stmt* stmt) {
            while (sqlite3_step(stmt) == SQLITE_ROW)
                count = sqlite3_column_int(stmt, 0);
        });
    return count;
}

void StageUserData::insert(int stageId, eSTAGE_USER_STATUS status) {
    SqliteManager::getInstance().insertOrUpdate(TextFormat::format(
        "insert into stage_user (stage_id, status) values (%d, %d);", stageId, static_cast<int>(status)));
}

// "or ignore" skips a row that would break a uniqueness constraint, so keeping the old status
// depends on stage_id being unique in the table.
void StageUserData::insertIgnore(int stageId, eSTAGE_USER_STATUS status) {
    SqliteManager::getInstance().insertOrUpdate(
        TextFormat::format("insert or ignore into stage_user (stage_id, status) values (%d, %d);", stageId,
                           static_cast<int>(status)));
}

void StageUserData::insertIgnoreList(const std::vector<int>& ids, eSTAGE_USER_STATUS status) {
    // The opening bracket comes from here for the first id and from the separator for later ones:
    // ids 3 and 4 with OPEN give "(3, 1),(4, 1)".
    std::string values = "(";
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (i > 0)
            values += ",(";
        values += TextFormat::format("%d, %d)", ids[i], static_cast<int>(status));
    }
    SqliteManager::getInstance().insertOrUpdate(
        TextFormat::format("insert or ignore into stage_user (stage_id, status) values %s;", values.c_str()));
}

void StageUserData::updateStageStatus(int stageId, eSTAGE_USER_STATUS status) {
    SqliteManager::getInstance().insertOrUpdate(TextFormat::format(
        "update stage_user set status = %d where stage_id = %d;", static_cast<int>(status), stageId));
}

void StageUserData::updateStageClaer(int stageId, eSTAGE_USER_STATUS status) {
    SqliteManager::getInstance().insertOrUpdate(TextFormat::format(
        "update stage_user set status = %d where stage_id = %d;", static_cast<int>(status), stageId));
}
