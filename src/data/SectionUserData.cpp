/*
 * Reads and changes the player's section rows by formatting SQL text and running it through the
 * shared SqliteManager. Both reads end in one select that takes its columns by position. The
 * updates match on section_id and change nothing when the section has no row, so insertIgnore has
 * to come first.
 */
#include "data/SectionUserData.h"

#include "data/SqlText.h"
#include "data/SqliteManager.h"
#include "data/TextFormat.h"

std::map<int, SectionUserData::SectionUser>
SectionUserData::selectSectionUserMap(const std::vector<int>& ids) {
    std::map<int, SectionUser> users;
    SqliteManager::getInstance().select(
        TextFormat::format("select * from section_user where section_id in (%s);",
                           SqlText::joinIds(ids).c_str()),
        [&](sqlite3_stmt* stmt) {
            while (sqlite3_step(stmt) == SQLITE_ROW) {
                // The select names no columns, so this relies on the table's order: section_id,
                // status, apple_count, flags. A new column must go after these.
                SectionUser user{sqlite3_column_int(stmt, 0), sqlite3_column_int(stmt, 1),
                                 sqlite3_column_int(stmt, 2), sqlite3_column_int(stmt, 3)};
                users[user.sectionId] = user;
            }
        });
    return users;
}

bool SectionUserData::selectSectionUser(SectionUser& out, int sectionId) {
    auto users = selectSectionUserMap({sectionId});
    auto it = users.find(sectionId);
    if (it == users.end())
        return false;
    out = it->second;
    return true;
}

void SectionUserData::insertIgnore(int sectionId, eSECTION_USER_STATUS status, int appleCount) {
    SqliteManager::getInstance().insertOrUpdate(TextFormat::format(
        "insert or ignore into section_user (section_id, status, apple_count, flags) values "
        "(%d, %d, %d, %d);",
        sectionId, static_cast<int>(status), appleCount, 0));
}

void SectionUserData::updateSectionAppleCount(int sectionId, int appleCount) {
    // Replaces the count with an absolute total, while addSectionApples applies a gain to the
    // stored value.
    SqliteManager::getInstance().insertOrUpdate(TextFormat::format(
        "update section_user set apple_count = %d where section_id = '%d';", appleCount, sectionId));
}

void SectionUserData::addSectionApples(int sectionId, int apples) {
    SqliteManager::getInstance().insertOrUpdate(
        TextFormat::format("update section_user set apple_count = apple_count + %d where section_id = '%d';",
                           apples, sectionId));
}

void SectionUserData::updateSectionFlagOn(int sectionId, eFLAGS flag) {
    // The bitwise or keeps the other bits and makes a repeat harmless: flags 3 with FLAG_APPLE_50
    // (4) become 7, and stay 7.
    SqliteManager::getInstance().insertOrUpdate(
        TextFormat::format("update section_user set flags = (flags | %d) where section_id = '%d';",
                           static_cast<int>(flag), sectionId));
}
