/*
 * Reads and changes the player's item quantities. The arithmetic runs inside the update
 * statements, so no quantity is read into the program first and written back.
 */
#include "data/ItemUserData.h"

#include "data/SqlText.h"
#include "data/SqliteManager.h"
#include "data/TextFormat.h"

#include <vector>

ItemUserData::ItemUser ItemUserData::selectItemUser(const std::string& id) {
    std::vector<ItemUser> items;
    SqliteManager::getInstance().select(
        TextFormat::format("select * from item_user where id = '%s';", SqlText::quoted(id).c_str()),
        [&](sqlite3_stmt* stmt) {
            while (sqlite3_step(stmt) == SQLITE_ROW)
                items.push_back({SqlText::columnText(stmt, 0), sqlite3_column_int(stmt, 1)});
        });
    if (items.size() != 1)
        throw -1;
    return items.front();
}

std::map<std::string, ItemUserData::ItemUser> ItemUserData::selectItemUserMap() {
    std::map<std::string, ItemUser> items;
    SqliteManager::getInstance().select("select * from item_user;", [&](sqlite3_stmt* stmt) {
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            ItemUser item{SqlText::columnText(stmt, 0), sqlite3_column_int(stmt, 1)};
            // emplace leaves an existing key alone, which is what makes the first row win.
            items.emplace(item.id, item);
        }
    });
    return items;
}

// An id without a row matches nothing: no row is created and the caller is not told.
void ItemUserData::updateGetItem(const std::string& id, int count) {
    SqliteManager::getInstance().insertOrUpdate(TextFormat::format(
        "update item_user set qty = qty + %d where id = '%s';", count, SqlText::quoted(id).c_str()));
}

// The check and the subtraction are one statement. With qty 3, a count of 3 leaves 0, while a
// count of 5 fails 5 <= 3 and matches no row.
void ItemUserData::updateUseItem(const std::string& id, int count) {
    SqliteManager::getInstance().insertOrUpdate(
        TextFormat::format("update item_user set qty = qty - %d where id = '%s' and %d <= qty;", count,
                           SqlText::quoted(id).c_str(), count));
}
