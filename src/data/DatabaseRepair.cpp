/*
 * Replaces a damaged game database with a new one and carries the player's rows across. examine()
 * copies the damaged file aside and puts in its place a database holding just the table
 * data_repair, whose row names that copy. The build then runs the version scripts, after which
 * restoreSalvagedRows() reads the copy and writes its rows into the new tables. takeNotice()
 * reports the result once. The row's restored and announced flags carry the progress between these
 * calls, so the sequence survives a restart.
 */
#include "data/DatabaseRepair.h"

#include "data/BuildLedger.h"
#include "data/DataError.h"
#include "data/SqlText.h"
#include "data/SqliteManager.h"
#include "data/TextFormat.h"
#include "data/UserDefaultManager.h"
#include "data/VersionFile.h"
#include "engine/core/FileUtils.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sqlite3.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

const char kSqliteMagic[] = "SQLite format 3"; // and its terminating zero: the file's first 16 bytes

// ticketsGranted is not counted by rows(): a file that yields nothing but that flag counts as 0,
// and salvageFrom() goes on to its second attempt.
struct Salvage {
    std::vector<std::pair<int, int>> stages;        // stage_id, status
    std::vector<std::vector<int>> sections;         // section_id, status, apple_count, flags
    std::vector<std::pair<std::string, int>> items; // id, qty
    bool ticketsGranted = false;

    int rows() const { return int(stages.size() + sections.size() + items.size()); }
};

// Reads rows until the first one the damaged file will not give up.
void readRows(sqlite3* db, const char* sql, const std::function<void(sqlite3_stmt*)>& row) {
    sqlite3_stmt* stmt = nullptr;
    // A query that cannot be prepared, for instance on a lost table, just yields no rows. Each
    // table is read by its own call, so one bad table does not cost the others.
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK)
        while (sqlite3_step(stmt) == SQLITE_ROW)
            row(stmt);
    sqlite3_finalize(stmt);
}

Salvage readSalvage(sqlite3* db) {
    Salvage salvage;
    // A schema that names pages the file no longer has (a cut-off file) would refuse every query;
    // this connection only reads, so let it load the schema as it stands.
    sqlite3_exec(db, "PRAGMA writable_schema = ON;", nullptr, nullptr, nullptr);
    readRows(db, "select stage_id, status from stage_user;", [&](sqlite3_stmt* s) {
        salvage.stages.emplace_back(sqlite3_column_int(s, 0), sqlite3_column_int(s, 1));
    });
    readRows(db, "select section_id, status, apple_count, flags from section_user;", [&](sqlite3_stmt* s) {
        // restoreSalvagedRows() picks these values by index, so their order must match its insert
        // into section_user.
        salvage.sections.push_back({sqlite3_column_int(s, 0), sqlite3_column_int(s, 1),
                                    sqlite3_column_int(s, 2), sqlite3_column_int(s, 3)});
    });
    readRows(db, "select id, qty from item_user;", [&](sqlite3_stmt* s) {
        salvage.items.emplace_back(SqlText::columnText(s, 0), sqlite3_column_int(s, 1));
    });
    readRows(db, "select upgraded from data_version where version = '1.2.0';",
             [&](sqlite3_stmt* s) { salvage.ticketsGranted = sqlite3_column_int(s, 0) != 0; });
    // Tickets that survived were granted with them; granting again would count them twice.
    salvage.ticketsGranted = salvage.ticketsGranted || !salvage.items.empty();
    return salvage;
}

Salvage salvageFrom(const std::string& path) {
    Salvage salvage;
    sqlite3* db = nullptr;
    // Without SQLITE_OPEN_CREATE a missing file fails to open here instead of being created empty.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK)
        salvage = readSalvage(db);
    sqlite3_close(db);
    if (salvage.rows() > 0)
        return salvage;

    // A damaged header hides pages that may be fine: try a copy with SQLite's own first bytes.
    const std::string patched = path + ".patched";
    std::error_code ec;
    if (!fs::copy_file(path, patched, fs::copy_options::overwrite_existing, ec))
        return salvage;
    {
        // Opening for both reading and writing keeps the content; writing alone would truncate the
        // file. The block closes the stream, so the new bytes are in the file before SQLite opens
        // it.
        std::fstream file(patched, std::ios::in | std::ios::out | std::ios::binary);
        // The array has 15 characters and a zero, so exactly 16 bytes are replaced; the rest of
        // the header, page size included, stays as found.
        file.write(kSqliteMagic, sizeof kSqliteMagic);
    }
    db = nullptr;
    if (sqlite3_open_v2(patched.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK)
        salvage = readSalvage(db);
    sqlite3_close(db);
    fs::remove(patched, ec); // our own scratch copy; the damaged file itself stays
    fs::remove(patched + "-journal", ec);
    return salvage;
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
    // Zero bytes alone prove nothing: AppDataMaker::make() creates an empty file before the first
    // build. It is damage when a version's marker says that content was once there.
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
    // Opening does not yet read the file's content, so a bad header usually shows first in this
    // check. A sound file gives the single row "ok"; otherwise the first problem listed becomes
    // the reason, while the loop still steps to the end so that rc holds the final outcome.
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check;", -1, &stmt, nullptr);
    std::string result;
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
            if (result.empty())
                result = SqlText::columnText(stmt, 0);
    }
    sqlite3_finalize(stmt);
    // The low byte is the primary code: an extended read error such as 266 (10 + 256) becomes 10,
    // which is SQLITE_IOERR.
    const int code = sqlite3_errcode(db) & 0xff;
    if (rc != SQLITE_DONE && rc != SQLITE_OK) {
        // A locked or busy file is another program at work, not damage.
        if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_IOERR || code == SQLITE_FORMAT)
            damage = sqlite3_errmsg(db);
    } else if (result != "ok") {
        damage = "integrity check: " + result;
    } else {
        // A database without tables passes the integrity check, so its loss of content has to be
        // looked for separately.
        bool hasTables = false;
        readRows(db, "select 1 from sqlite_master where type = 'table' limit 1;",
                 [&](sqlite3_stmt*) { hasTables = true; });
        if (!hasTables && settingsSayBuilt())
            damage = "the database holds no tables";
    }
    sqlite3_close(db);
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

    // A rebuild file left by an interrupted repair would already hold data_repair, and the create
    // table below would fail on it.
    const std::string fresh = dbPath + ".rebuild";
    fs::remove(fresh, ec);
    fs::remove(fresh + "-journal", ec);
    sqlite3* db = nullptr;
    if (sqlite3_open(fresh.c_str(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        throw DataError(DataError::DATABASE, fresh, "a new database could not be made");
    }
    // The row naming the copy is written before the new file takes over the database's path. Done
    // the other way round, a kill in between would leave an empty database with no pointer to the
    // player's rows.
    try {
        execOrThrow(db,
                    "create table data_repair (source text not null primary key, restored integer not null, "
                    "kept integer not null, announced integer not null);" +
                        TextFormat::format("insert into data_repair values ('%s', 0, 0, 0);",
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
    // This is the switch: before it the next start finds the damage again, after it the new file
    // with its restored = 0 row.
    fs::rename(fresh, dbPath, ec);
    if (ec)
        throw DataError(DataError::DATABASE, dbPath,
                        "the damaged database could not be replaced: " + ec.message());
    std::fprintf(stderr, "corvalisse: %s was damaged (%s); kept aside as %s, rebuilding\n", dbPath.c_str(),
                 exam.reason.c_str(), exam.asidePath.c_str());
    return exam;
}

// Needs the version scripts to have run, since they make the tables filled here, and must come
// before the upgrade steps, which read these rows. A database that was never repaired has no
// data_repair table and is left alone.
void DatabaseRepair::restoreSalvagedRows() {
    if (!BuildLedger::tableExists("data_repair"))
        return;
    std::vector<std::string> sources;
    auto& sqlite = SqliteManager::getInstance();
    sqlite.select("select source from data_repair where restored = 0;", [&](sqlite3_stmt* stmt) {
        // The names are collected first, so this select is finished before the transactions below
        // start writing.
        while (sqlite3_step(stmt) == SQLITE_ROW)
            sources.push_back(SqlText::columnText(stmt, 0));
    });
    for (const auto& source : sources) {
        const Salvage salvage = salvageFrom(source);
        // The rows and the restored mark commit together: after a failure or a kill the source is
        // still at 0 and is read again in full. Replacing by key lets salvaged values win over
        // rows the scripts inserted.
        sqlite.startTransactionWithOpen();
        try {
            for (const auto& [id, status] : salvage.stages)
                sqlite.insertOrUpdate(TextFormat::format(
                    "insert or replace into stage_user (stage_id, status) values (%d, %d);", id, status));
            for (const auto& row : salvage.sections)
                sqlite.insertOrUpdate(TextFormat::format(
                    "insert or replace into section_user (section_id, status, apple_count, "
                    "flags) values (%d, %d, %d, %d);",
                    row[0], row[1], row[2], row[3]));
            for (const auto& [id, qty] : salvage.items)
                sqlite.insertOrUpdate(
                    TextFormat::format("insert or replace into item_user (id, qty) values ('%s', %d);",
                                       SqlText::quoted(id).c_str(), qty));
            // makeLast() still reaches the ticket step after a rebuild and asks the ledger whether
            // to grant. Without this record, a salvaged section 2 with 120 apples would earn 1 +
            // 120 / 50 = 3 tickets a second time.
            if (salvage.ticketsGranted)
                BuildLedger::recordUpgraded(BuildLedger::kTicketVersion);
            // The mark is set even when nothing could be salvaged; kept is then 0, and later
            // builds do not read that source again.
            sqlite.insertOrUpdate(
                TextFormat::format("update data_repair set restored = 1, kept = %d where source = '%s';",
                                   salvage.rows(), SqlText::quoted(source).c_str()));
            sqlite.commitTransactionWithClose();
        } catch (...) {
            sqlite.abandonTransaction();
            throw;
        }
        std::fprintf(stderr, "corvalisse: %d player rows brought back from %s\n", salvage.rows(),
                     source.c_str());
    }
}

// A source whose rows are not back yet is passed over and stays unannounced, so the notice can
// give the final number of rows kept.
std::optional<DatabaseRepair::Notice> DatabaseRepair::takeNotice() {
    if (!BuildLedger::tableExists("data_repair"))
        return std::nullopt;
    std::optional<Notice> notice;
    auto& sqlite = SqliteManager::getInstance();
    sqlite.select("select source, kept from data_repair where restored = 1 and announced = 0;",
                  [&](sqlite3_stmt* stmt) {
                      while (sqlite3_step(stmt) == SQLITE_ROW)
                          notice = Notice{SqlText::columnText(stmt, 0), sqlite3_column_int(stmt, 1)};
                  });
    // Marking the rows makes the next call return nothing, so the player is told once and not at
    // every start.
    if (notice)
        sqlite.insertOrUpdate("update data_repair set announced = 1 where restored = 1;");
    return notice;
}
