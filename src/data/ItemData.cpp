/*
 * Reads one item row by id through SqliteManager and insists that the match is unique.
 */
#include "data/ItemData.h"

#include "data/SqlText.h"
#include "data/SqliteManager.h"
#include "data/TextFormat.h"

#include <vector>

ItemData::Item ItemData::selectItem(const std::string& id) {
    std::vector<Item> items;
    SqliteManager::getInstance().select(
        TextFormat::format("select * from item where id = '%s';", SqlText::quoted(id).c_str()),
        [&](sqlite3_stmt* stmt) {
            while (sqlite3_step(stmt) == SQLITE_ROW)
                items.push_back({SqlText::columnText(stmt, 0), SqlText::columnText(stmt, 1),
                                 SqlText::columnText(stmt, 2)});
        });
    // A statement that fails to prepare never runs the reader, so it ends here just like an
    // unknown id.
    if (items.size() != 1)
        throw -1;
    return items.front();
}
