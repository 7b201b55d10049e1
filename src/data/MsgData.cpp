/*
 * Loads one language of the message table into a map keyed by message id.
 */
#include "data/MsgData.h"

#include "data/SqlText.h"
#include "data/SqliteManager.h"
#include "data/TextFormat.h"

std::map<std::string, MsgData::Msg> MsgData::selectMsgMap(const std::string& postfix) {
    // The postfix becomes part of a column name: "jp" reads value_jp. Either statement puts the
    // text in column 1, so one reader serves both.
    const std::string sql = postfix.empty()
                                ? "select * from msg;"
                                : TextFormat::format("select id, value_%s from msg;", postfix.c_str());
    std::map<std::string, Msg> messages;
    SqliteManager::getInstance().select(sql, [&](sqlite3_stmt* stmt) {
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            Msg msg{SqlText::columnText(stmt, 0), SqlText::columnText(stmt, 1)};
            messages[msg.id] = msg;
        }
    });
    return messages;
}
