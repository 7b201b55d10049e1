#include "data/DatabaseRepair.h"

#include "data/BuildLedger.h"
#include "data/DataError.h"
#include "data/ShippedDataCheck.h"
#include "data/SqlText.h"
#include "data/SqliteManager.h"
#include "data/TextFormat.h"
#include "data/UserDefaultManager.h"
#include "data/VersionFile.h"
#include "engine/core/FileUtils.h"
#include "ui/StringUtil.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sqlite3.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

const char kSqliteMagic[] = "SQLite format 3"; // and its terminating zero: the file's first 16 bytes

struct Salvage {
    std::vector<std::pair<int, int>> stages;        // stage_id, status
    std::vector<std::vector<int>> sections;         // section_id, status, apple_count, flags
    std::vector<std::pair<std::string, int>> items; // id, qty
    std::set<std::string> unreadable;               // player tables whose reading failed
    bool ledgerRead = false;                        // the copy's data_version could be read
    std::set<std::string> ledgerVersions;           // what it records as built
    std::optional<bool> ticketGrantRecord;          // what it records of the 1.2.0 grant

    int rows() const { return int(stages.size() + sections.size() + items.size()); }

    // The tickets' row that came back holds the grant's tickets when the copy's ledger says the
    // grant ran, or has no word on it. Without that row the grant runs on the restored progress.
    bool ticketsGranted() const { return !items.empty() && ticketGrantRecord.value_or(true); }

    std::vector<std::string> lostTables() const {
        std::vector<std::string> lost;
        for (const char* table : ShippedDataCheck::kPlayerTables) {
            // A copy whose ledger says the tickets' version was never built had no tickets to lose.
            const bool expected = std::string(table) != "item_user" || !ledgerRead ||
                                  ledgerVersions.count(BuildLedger::kTicketVersion);
            if (unreadable.count(table) && expected)
                lost.push_back(table);
        }
        return lost;
    }
};

// Reads rows until the first one the damaged file will not give up; false when that happened
// before the last row (or the text did not even prepare: no such table, no such column).
bool readRows(sqlite3* db, const char* sql, const std::function<void(sqlite3_stmt*)>& row) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc == SQLITE_OK)
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
            row(stmt);
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE;
}

Salvage readSalvage(sqlite3* db) {
    Salvage salvage;
    // A schema that names pages the file no longer has (a cut-off file) would refuse every query;
    // this connection only reads, so let it load the schema as it stands.
    sqlite3_exec(db, "PRAGMA writable_schema = ON;", nullptr, nullptr, nullptr);
    if (!readRows(db, "select stage_id, status from stage_user;", [&](sqlite3_stmt* s) {
            salvage.stages.emplace_back(sqlite3_column_int(s, 0), sqlite3_column_int(s, 1));
        }))
        salvage.unreadable.insert("stage_user");
    if (!readRows(db, "select section_id, status, apple_count, flags from section_user;",
                  [&](sqlite3_stmt* s) {
                      salvage.sections.push_back({sqlite3_column_int(s, 0), sqlite3_column_int(s, 1),
                                                  sqlite3_column_int(s, 2), sqlite3_column_int(s, 3)});
                  }))
        salvage.unreadable.insert("section_user");
    if (!readRows(db, "select id, qty from item_user;", [&](sqlite3_stmt* s) {
            salvage.items.emplace_back(SqlText::columnText(s, 0), sqlite3_column_int(s, 1));
        }))
        salvage.unreadable.insert("item_user");
    salvage.ledgerRead = readRows(db, "select version, upgraded from data_version;", [&](sqlite3_stmt* s) {
        const std::string version = SqlText::columnText(s, 0);
        salvage.ledgerVersions.insert(version);
        if (version == BuildLedger::kTicketVersion)
            salvage.ticketGrantRecord = sqlite3_column_int(s, 1) != 0;
    });
    return salvage;
}

// Reads a scratch copy of the kept file (and of its journal, which SQLite plays back into the copy
// when it is hot), so the kept pair stays as it was found; patchHeader puts SQLite's own first
// bytes into the copy.
Salvage salvageCopy(const std::string& path, bool patchHeader) {
    Salvage salvage;
    const std::string scratch = path + ".reading";
    std::error_code ec;
    fs::remove(scratch + "-journal", ec);
    if (!fs::copy_file(path, scratch, fs::copy_options::overwrite_existing, ec))
        return salvage;
    if (fs::exists(path + "-journal", ec))
        fs::copy_file(path + "-journal", scratch + "-journal", fs::copy_options::overwrite_existing, ec);
    if (patchHeader) {
        std::fstream file(scratch, std::ios::in | std::ios::out | std::ios::binary);
        file.write(kSqliteMagic, sizeof kSqliteMagic);
    }
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(scratch.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK)
        salvage = readSalvage(db);
    sqlite3_close(db);
    fs::remove(scratch, ec);
    fs::remove(scratch + "-journal", ec);
    return salvage;
}

Salvage salvageFrom(const std::string& path) {
    Salvage salvage = salvageCopy(path, false);
    // A damaged header hides pages that may be fine.
    return salvage.rows() > 0 ? salvage : salvageCopy(path, true);
}

// Does the settings file say any version was built? Then an empty database has lost its content.
bool settingsSayBuilt() {
    auto& files = floe::FileUtils::getInstance();
    const auto parsed = VersionFile::parse(files.getStringFromFile("init/version.txt"));
    for (const auto& version : parsed.versions)
        if (UserDefaultManager::getInstance().getIsInitVersion(version))
            return true;
    return false;
}

// Copies from earlier repairs are kept: if ".damaged" and ".damaged.1" exist, the loop ends at
// ".damaged.2".
std::string freeAsidePath(const std::string& dbPath) {
    std::string aside = dbPath + ".damaged";
    for (int n = 1; fs::exists(aside); ++n)
        aside = dbPath + ".damaged." + std::to_string(n);
    return aside;
}

void execOrThrow(sqlite3* db, const std::string& sql, const std::string& path) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        // The text is copied before SQLite's buffer is freed, as the exception still needs it.
        const std::string text = message ? message : "unknown error";
        sqlite3_free(message);
        throw DataError(DataError::DATABASE, path, "a new database could not be written: " + text);
    }
}

} // namespace

std::optional<std::string> DatabaseRepair::findDamage(const std::string& dbPath) {
    std::error_code ec;
    if (!fs::exists(dbPath, ec))
        return std::nullopt;
    const auto size = fs::file_size(dbPath, ec);
    if (ec)
        return std::nullopt;
    if (size == 0)
        return settingsSayBuilt() ? std::optional<std::string>("the file is empty") : std::nullopt;

    sqlite3* db = nullptr;
    std::optional<std::string> damage;
    if (sqlite3_open_v2(dbPath.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        const int code = sqlite3_errcode(db);
        if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT)
            damage = sqlite3_errmsg(db);
        sqlite3_close(db);
        return damage;
    }
    sqlite3_busy_timeout(db, SqliteManager::getInstance().getBusyTimeout());
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check;", -1, &stmt, nullptr);
    std::string result;
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
            if (result.empty())
                result = SqlText::columnText(stmt, 0);
    }
    sqlite3_finalize(stmt);
    const int code = sqlite3_errcode(db) & 0xff;
    bool hasTables = false;
    if (rc != SQLITE_DONE && rc != SQLITE_OK) {
        if (SqliteManager::isLockCode(code)) {
            // Another program at work, not damage: said as such, and nothing is built into it.
            const std::string message = sqlite3_errmsg(db);
            sqlite3_close(db);
            throw DataError(DataError::LOCKED, dbPath,
                            "another program holds the game database (" + message + ")");
        }
        if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_IOERR || code == SQLITE_FORMAT)
            damage = sqlite3_errmsg(db);
    } else if (result != "ok") {
        damage = "integrity check: " + result;
    } else {
        readRows(db, "select 1 from sqlite_master where type = 'table' limit 1;",
                 [&](sqlite3_stmt*) { hasTables = true; });
        if (!hasTables && settingsSayBuilt())
            damage = "the database holds no tables";
    }
    sqlite3_close(db);
    // Whole, but is it what the scripts build?
    if (!damage && hasTables)
        damage = ShippedDataCheck::findMismatch(dbPath);
    return damage;
}

DatabaseRepair::Examination DatabaseRepair::examine() {
    Examination exam;
    const std::string dbPath = SqliteManager::getInstance().getDbPath();
    const auto damage = findDamage(dbPath);
    if (!damage)
        return exam;

    exam.state = SET_ASIDE;
    exam.reason = *damage;
    exam.asidePath = freeAsidePath(dbPath);
    std::error_code ec;
    // Copied, not moved: until the new file takes its place, the damaged one is still where the
    // next start looks, so a kill here only repeats the repair.
    if (!fs::copy_file(dbPath, exam.asidePath, ec))
        throw DataError(DataError::DATABASE, dbPath,
                        "the database is damaged (" + exam.reason +
                            ") and could not be kept aside: " + ec.message());

    const std::string fresh = dbPath + ".rebuild";
    fs::remove(fresh, ec);
    fs::remove(fresh + "-journal", ec);
    sqlite3* db = nullptr;
    if (sqlite3_open(fresh.c_str(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        throw DataError(DataError::DATABASE, fresh, "a new database could not be made");
    }
    try {
        execOrThrow(
            db,
            "create table data_repair (source text not null primary key, restored integer not null, "
            "kept integer not null, announced integer not null, lost text not null default '');" +
                TextFormat::format(
                    "insert into data_repair (source, restored, kept, announced) values ('%s', 0, 0, 0);",
                    SqlText::quoted(exam.asidePath).c_str()),
            fresh);
    } catch (...) {
        sqlite3_close(db);
        throw;
    }
    sqlite3_close(db);
    // A journal left beside the damaged file belongs to it, never to the new one.
    if (fs::exists(dbPath + "-journal", ec))
        fs::rename(dbPath + "-journal", exam.asidePath + "-journal", ec);
    fs::rename(fresh, dbPath, ec);
    if (ec)
        throw DataError(DataError::DATABASE, dbPath,
                        "the damaged database could not be replaced: " + ec.message());
    std::fprintf(stderr, "corvalisse: %s was damaged (%s); kept aside as %s, rebuilding\n", dbPath.c_str(),
                 exam.reason.c_str(), exam.asidePath.c_str());
    return exam;
}

void DatabaseRepair::restoreSalvagedRows() {
    if (!BuildLedger::tableExists("data_repair"))
        return;
    addLostColumn();
    std::vector<std::string> sources;
    auto& sqlite = SqliteManager::getInstance();
    // Only a repair not yet restored: after that, the player's newer progress is in this file and
    // a later build (a new version, lost settings) must not lay the old rows over it.
    sqlite.select("select source from data_repair where restored = 0;", [&](sqlite3_stmt* stmt) {
        while (sqlite3_step(stmt) == SQLITE_ROW)
            sources.push_back(SqlText::columnText(stmt, 0));
    });
    for (const auto& source : sources) {
        const Salvage salvage = salvageFrom(source);
        std::string lost;
        for (const auto& table : salvage.lostTables())
            lost += (lost.empty() ? "" : ",") + table;
        sqlite.startWriteTransaction();
        try {
            for (const auto& [id, status] : salvage.stages)
                sqlite.write(TextFormat::format(
                    "insert or replace into stage_user (stage_id, status) values (%d, %d);", id, status));
            for (const auto& row : salvage.sections)
                sqlite.write(TextFormat::format("insert or replace into section_user (section_id, status, "
                                                "apple_count, flags) values (%d, %d, %d, %d);",
                                                row[0], row[1], row[2], row[3]));
            for (const auto& [id, qty] : salvage.items)
                sqlite.write(
                    TextFormat::format("insert or replace into item_user (id, qty) values ('%s', %d);",
                                       SqlText::quoted(id).c_str(), qty));
            // Stages' rows lost while the sections' came back: an open section still needs its first
            // stage open, or nothing could ever open it again.
            if (salvage.stages.empty())
                sqlite.write("insert or ignore into stage_user (stage_id, status) select stage_id, 1 from "
                             "section_open_stage where section_id in (select section_id from section_user);");
            if (salvage.ticketsGranted())
                BuildLedger::recordUpgraded(BuildLedger::kTicketVersion);
            sqlite.write(TextFormat::format(
                "update data_repair set restored = 1, kept = %d, lost = '%s' where source = '%s';",
                salvage.rows(), SqlText::quoted(lost).c_str(), SqlText::quoted(source).c_str()));
            sqlite.commitTransactionWithClose();
        } catch (...) {
            sqlite.abandonTransaction();
            throw;
        }
        std::fprintf(stderr, "corvalisse: %d player rows brought back from %s%s%s\n", salvage.rows(),
                     source.c_str(), lost.empty() ? "" : "; could not be read: ", lost.c_str());
    }
}

std::optional<DatabaseRepair::Notice> DatabaseRepair::takeNotice() {
    if (!BuildLedger::tableExists("data_repair"))
        return std::nullopt;
    addLostColumn();
    std::optional<Notice> notice;
    auto& sqlite = SqliteManager::getInstance();
    sqlite.select("select source, kept, lost from data_repair where restored = 1 and announced = 0;",
                  [&](sqlite3_stmt* stmt) {
                      while (sqlite3_step(stmt) == SQLITE_ROW) {
                          notice = Notice{SqlText::columnText(stmt, 0), sqlite3_column_int(stmt, 1), {}};
                          for (auto& table : StringUtil::split(SqlText::columnText(stmt, 2), ','))
                              if (!table.empty())
                                  notice->lostTables.push_back(table);
                      }
                  });
    if (notice)
        sqlite.insertOrUpdate("update data_repair set announced = 1 where restored = 1;");
    return notice;
}

// A repair begun by a release before the list of lost tables has no column for it.
void DatabaseRepair::addLostColumn() {
    bool found = false;
    SqliteManager::getInstance().select(
        "select 1 from pragma_table_info('data_repair') where name = 'lost';",
        [&](sqlite3_stmt* stmt) { found = sqlite3_step(stmt) == SQLITE_ROW; });
    if (!found)
        SqliteManager::getInstance().write(
            "alter table data_repair add column lost text not null default '';");
}
