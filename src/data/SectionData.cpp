/*
 * Reads the section tables into plain structs, by column position, so the order of the table
 * columns matters. A select that fails to prepare looks the same as a table without matching rows.
 */
#include "data/SectionData.h"

#include "data/SqlText.h"
#include "data/SqliteManager.h"
#include "data/TextFormat.h"

std::vector<SectionData::Section> SectionData::selectSectionList() {
    std::vector<Section> sections;
    SqliteManager::getInstance().select(
        "select * from section order by section_no;", [&](sqlite3_stmt* stmt) {
            while (sqlite3_step(stmt) == SQLITE_ROW)
                sections.push_back(
                    {sqlite3_column_int(stmt, 0), sqlite3_column_int(stmt, 1), SqlText::columnText(stmt, 2)});
        });
    return sections;
}

SectionData::SectionOpen SectionData::selectSectionOpen(int sectionId) {
    // Stays as the result when the reader finds no row: section 7 would give 7, 0, -1.
    SectionOpen open{sectionId, 0, -1};
    SqliteManager::getInstance().select(
        TextFormat::format("select * from section_open where section_id = '%d';", sectionId),
        [&](sqlite3_stmt* stmt) {
            // A single step is enough, as further rows of the section are ignored.
            if (sqlite3_step(stmt) == SQLITE_ROW)
                open = {sqlite3_column_int(stmt, 0), sqlite3_column_int(stmt, 1),
                        sqlite3_column_int(stmt, 2)};
        });
    return open;
}

std::vector<SectionData::SectionOpenStage> SectionData::selectSectionOpenStage(int sectionId) {
    std::vector<SectionOpenStage> stages;
    SqliteManager::getInstance().select("select * from section_open_stage;", [&](sqlite3_stmt* stmt) {
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            SectionOpenStage row{sqlite3_column_int(stmt, 0), sqlite3_column_int(stmt, 1)};
            // The statement reads the whole table and the section is picked out here; the stages
            // come in whatever order SQLite returns them.
            if (row.sectionId == sectionId)
                stages.push_back(row);
        }
    });
    return stages;
}
