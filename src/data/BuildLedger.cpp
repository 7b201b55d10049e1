#include "data/BuildLedger.h"

#include "data/SqlText.h"
#include "data/SqliteManager.h"
#include "data/TextFormat.h"
#include "data/UserDefaultManager.h"
#include "ui/StringUtil.h"

#include <algorithm>
#include <filesystem>

std::optional<BuildLedger::Entries> BuildLedger::read() {
    std::error_code ec;
    // An existence check first: opening a missing file would create it.
    if (!std::filesystem::exists(SqliteManager::getInstance().getDbPath(), ec))
        return std::nullopt;
    if (!tableExists("data_version"))
        return std::nullopt;
    Entries entries;
    SqliteManager::getInstance().select(
        "select version, upgraded from data_version;", [&](sqlite3_stmt* stmt) {
            while (sqlite3_step(stmt) == SQLITE_ROW)
                entries[SqlText::columnText(stmt, 0)] = sqlite3_column_int(stmt, 1) != 0;
        });
    return entries;
}

bool BuildLedger::tableExists(const std::string& table) {
    bool found = false;
    SqliteManager::getInstance().select(
        TextFormat::format("select 1 from sqlite_master where type = 'table' and name = '%s';",
                           SqlText::quoted(table).c_str()),
        [&](sqlite3_stmt* stmt) { found = sqlite3_step(stmt) == SQLITE_ROW; });
    return found;
}

void BuildLedger::createTable() {
    SqliteManager::getInstance().write(
        "create table if not exists data_version (version text not null primary key, "
        "upgraded integer not null);");
}

void BuildLedger::recordBuilt(const std::string& version) {
    createTable();
    // A version built again (its scripts re-run) keeps what its upgrade step recorded.
    SqliteManager::getInstance().write(
        TextFormat::format("insert or ignore into data_version (version, upgraded) values ('%s', %d);",
                           SqlText::quoted(version).c_str(), hasDatabaseStep(version) ? 0 : 1));
}

void BuildLedger::recordUpgraded(const std::string& version) {
    createTable();
    SqliteManager::getInstance().write(
        TextFormat::format("insert or replace into data_version (version, upgraded) values ('%s', 1);",
                           SqlText::quoted(version).c_str()));
}

BuildLedger::Entries BuildLedger::adopt(const std::vector<std::string>& versions) {
    if (auto entries = read())
        return *entries;

    auto& sqlite = SqliteManager::getInstance();
    bool hasTables = false;
    // The repair's own table says nothing about what was built.
    sqlite.select("select 1 from sqlite_master where type = 'table' and name <> 'data_repair';",
                  [&](sqlite3_stmt* stmt) { hasTables = sqlite3_step(stmt) == SQLITE_ROW; });

    Entries entries;
    if (hasTables) {
        // A database of an earlier release: its settings' markers said what was built.
        auto& settings = UserDefaultManager::getInstance();
        const auto pending = StringUtil::split(settings.getPendingUpgradeVersions(), ';');
        const auto isPending = [&](const std::string& v) {
            return std::find(pending.begin(), pending.end(), v) != pending.end();
        };
        bool settingsKnow = !pending.empty();
        for (const auto& version : versions)
            settingsKnow = settingsKnow || settings.getIsInitVersion(version);
        if (settingsKnow) {
            for (const auto& version : versions)
                if (settings.getIsInitVersion(version))
                    entries[version] = !hasDatabaseStep(version) || !isPending(version);
        } else if (tableExists("item_user")) {
            // The settings are gone as well. Running scripts again is harmless (they are written to
            // be), granting tickets again is not: the tickets' table exists, so its version was
            // committed, and its grant is taken as given.
            entries[kTicketVersion] = true;
        }
    }

    sqlite.startWriteTransaction();
    try {
        createTable();
        for (const auto& [version, upgraded] : entries)
            sqlite.write(TextFormat::format(
                "insert or replace into data_version (version, upgraded) values ('%s', %d);",
                SqlText::quoted(version).c_str(), upgraded ? 1 : 0));
        sqlite.commitTransactionWithClose();
    } catch (...) {
        sqlite.abandonTransaction();
        throw;
    }
    return entries;
}
