#include "data/ShippedDataCheck.h"

#include "data/AppDataMaker.h"
#include "data/DataError.h"
#include "data/DataScripts.h"
#include "data/SqlText.h"
#include "data/SqliteManager.h"
#include "data/TextFormat.h"

#include <algorithm>
#include <functional>
#include <set>
#include <sqlite3.h>
#include <vector>

namespace ShippedDataCheck {

namespace {

// A statement on the scratch connection that failed: on the game's side that is a lock or damage.
struct QueryFailed {
    int code;
    std::string message;
};

struct Connection {
    sqlite3* db = nullptr;
    ~Connection() { sqlite3_close(db); }
};

void query(sqlite3* db, const std::string& sql, const std::vector<std::string>& params,
           const std::function<void(sqlite3_stmt*)>& row) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr);
    if (rc == SQLITE_OK) {
        for (std::size_t i = 0; i < params.size(); ++i)
            sqlite3_bind_text(stmt, int(i + 1), params[i].c_str(), -1, SQLITE_TRANSIENT);
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
            row(stmt);
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_OK && rc != SQLITE_DONE)
        throw QueryFailed{rc, sqlite3_errmsg(db)};
}

void exec(sqlite3* db, const std::string& sql) {
    query(db, sql, {}, [](sqlite3_stmt*) {});
}

int count(sqlite3* db, const std::string& sql, const std::vector<std::string>& params = {}) {
    int n = 0;
    query(db, sql, params, [&](sqlite3_stmt* stmt) { n = sqlite3_column_int(stmt, 0); });
    return n;
}

std::string identifier(const std::string& name) {
    std::string quoted = "\"";
    for (char c : name)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

bool isPlayerTable(const std::string& table) {
    return std::find(kPlayerTables.begin(), kPlayerTables.end(), table) != kPlayerTables.end();
}

struct Column {
    std::string text; // name, declared type, not null, key position: what a reader by position sees
    std::string name;
    int pk = 0;
};

std::vector<Column> columnsOf(sqlite3* db, const std::string& table, const char* schema) {
    std::vector<Column> columns;
    query(db, "select name, upper(type), \"notnull\", pk from pragma_table_info(?1, ?2) order by cid;",
          {table, schema}, [&](sqlite3_stmt* stmt) {
              Column c;
              c.name = SqlText::columnText(stmt, 0);
              c.pk = sqlite3_column_int(stmt, 3);
              c.text = c.name + " " + SqlText::columnText(stmt, 1) + " " +
                       std::to_string(sqlite3_column_int(stmt, 2)) + " " + std::to_string(c.pk);
              columns.push_back(c);
          });
    return columns;
}

bool tableExists(sqlite3* db, const char* schema, const char* table) {
    return count(db,
                 TextFormat::format(
                     "select count(*) from %s.sqlite_master where type = 'table' and name = ?1;", schema),
                 {table}) > 0;
}

// The versions to build the scratch from, in build order; nothing when the file's own state says
// not to compare (see the header).
struct Plan {
    std::vector<std::string> versions;
    bool compareRows = true;
};

std::optional<Plan> planFor(sqlite3* db, const std::vector<std::string>& listed) {
    if (!tableExists(db, "game", "data_version"))
        return std::nullopt;
    // A repair whose rows are not back yet is finished by the build that follows.
    if (tableExists(db, "game", "data_repair") &&
        count(db, "select count(*) from game.data_repair where restored = 0;") > 0)
        return std::nullopt;
    std::set<std::string> recorded;
    query(db, "select version from game.data_version;", {},
          [&](sqlite3_stmt* stmt) { recorded.insert(SqlText::columnText(stmt, 0)); });
    Plan plan;
    for (const auto& version : listed)
        if (recorded.erase(version))
            plan.versions.push_back(version);
    // Rows written by scripts this install does not have cannot be told from damage.
    plan.compareRows = recorded.empty();
    if (plan.versions.empty())
        return std::nullopt;
    return plan;
}

// The scratch build; false when a script does not run (a damaged install, reported by the build).
bool buildScratch(sqlite3* db, const std::vector<std::string>& versions) {
    for (const auto& version : versions) {
        if (sqlite3_exec(db, "BEGIN;", nullptr, nullptr, nullptr) != SQLITE_OK)
            return false;
        for (const auto& path : DataScripts::pathsOf(version))
            if (sqlite3_exec(db, DataScripts::textOf(path).c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
                sqlite3_exec(db, "ROLLBACK;", nullptr, nullptr, nullptr);
                return false;
            }
        if (sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr) != SQLITE_OK)
            return false;
    }
    return true;
}

std::optional<std::string> compare(sqlite3* db, bool compareRows) {
    std::vector<std::string> tables;
    query(db, "select name from main.sqlite_master where type = 'table' order by name;", {},
          [&](sqlite3_stmt* stmt) { tables.push_back(SqlText::columnText(stmt, 0)); });

    std::vector<std::vector<Column>> shipped;
    for (const auto& table : tables) {
        shipped.push_back(columnsOf(db, table, "main"));
        const auto held = columnsOf(db, table, "game");
        if (held.empty())
            return "the table " + table + " is missing";
        const auto text = [](const std::vector<Column>& columns) {
            std::vector<std::string> texts;
            for (const auto& c : columns)
                texts.push_back(c.text);
            return texts;
        };
        // A database a later release built may hold columns this install's versions do not know
        // yet (added after the old ones, as the readers read by position): those are not damage.
        const auto heldColumns = text(held), shippedColumns = text(shipped.back());
        const bool startsWithShipped =
            heldColumns.size() >= shippedColumns.size() &&
            std::equal(shippedColumns.begin(), shippedColumns.end(), heldColumns.begin());
        if (compareRows ? heldColumns != shippedColumns : !startsWithShipped)
            return "the table " + table + " does not have the columns the data scripts give it";
    }
    if (!compareRows)
        return std::nullopt;

    for (std::size_t i = 0; i < tables.size(); ++i) {
        const std::string& table = tables[i];
        const std::string name = identifier(table);
        if (!isPlayerTable(table)) {
            const int missing = count(db, "select count(*) from (select * from main." + name +
                                              " except select * from game." + name + ");");
            if (missing > 0)
                return TextFormat::format("%d rows of the table %s that the data scripts write are missing "
                                          "or changed",
                                          missing, table.c_str());
            continue;
        }
        // The player's rows are the player's: only the rows every player starts with must be there.
        std::vector<const Column*> keys;
        for (const auto& c : shipped[i])
            if (c.pk > 0)
                keys.push_back(&c);
        std::sort(keys.begin(), keys.end(), [](const Column* a, const Column* b) { return a->pk < b->pk; });
        if (keys.empty())
            continue;
        std::string list;
        for (const Column* c : keys)
            list += (list.empty() ? "" : ", ") + identifier(c->name);
        const int missing = count(db, "select count(*) from (select " + list + " from main." + name +
                                          " except select " + list + " from game." + name + ");");
        if (missing > 0)
            return TextFormat::format("%d of the starting rows of the table %s are missing", missing,
                                      table.c_str());
    }
    return std::nullopt;
}

void attach(sqlite3* db, const std::string& dbPath) {
    query(db, "attach database ?1 as game;", {dbPath}, [](sqlite3_stmt*) {});
}

} // namespace

std::optional<std::string> findMismatch(const std::string& dbPath) {
    std::vector<std::string> listed;
    try {
        listed = AppDataMaker::getVersionList();
    } catch (const DataError&) {
        return std::nullopt; // the version check says what is wrong with the file
    }
    Connection scratch;
    if (sqlite3_open_v2(":memory:", &scratch.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK)
        return std::nullopt;
    sqlite3_busy_timeout(scratch.db, SqliteManager::getInstance().getBusyTimeout());
    try {
        attach(scratch.db, dbPath);
        const auto plan = planFor(scratch.db, listed);
        // The scripts name their tables without a schema: with the game's file attached they could
        // reach into it. It is detached while they run, and the comparison refuses every write.
        exec(scratch.db, "detach database game;");
        if (!plan || !buildScratch(scratch.db, plan->versions))
            return std::nullopt;
        attach(scratch.db, dbPath);
        exec(scratch.db, "PRAGMA query_only = ON;");
        return compare(scratch.db, plan->compareRows);
    } catch (const QueryFailed& failed) {
        if (SqliteManager::isLockCode(failed.code))
            throw DataError(DataError::LOCKED, dbPath,
                            "another program holds the game database (" + failed.message + ")");
        return "the database cannot be read whole: " + failed.message;
    }
}

} // namespace ShippedDataCheck
