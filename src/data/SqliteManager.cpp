#include "data/SqliteManager.h"

#include "data/DataError.h"
#include "engine/core/FileUtils.h"

#include <cstring>
#include <pthread.h>

namespace {

// Set before SQLite initialises itself, which the first connection of the process does: memory
// statistics can only be switched off before that.
const bool kMemoryStatisticsOff = [] { return sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK; }();

// How many UnsyncedCommits live on this thread.
thread_local int unsyncedScopes = 0;

} // namespace

SqliteManager::UnsyncedCommits::UnsyncedCommits() {
    ++unsyncedScopes;
}

SqliteManager::UnsyncedCommits::~UnsyncedCommits() {
    --unsyncedScopes;
}

SqliteManager& SqliteManager::getInstance() {
    static SqliteManager instance;
    return instance;
}

int64_t SqliteManager::threadKey() {
    return static_cast<int64_t>(pthread_self());
}

std::string SqliteManager::getDbPath() {
    return floe::FileUtils::getInstance().getWritablePath() + "corvalisse.db";
}

sqlite3* SqliteManager::findDb() {
    std::lock_guard lock(mMutex);
    auto it = mConnections.find(threadKey());
    return it == mConnections.end() ? nullptr : it->second;
}

void SqliteManager::open() {
    (void)kMemoryStatisticsOff;
    sqlite3* db = nullptr;
    // What sqlite3_open does, without the connection's mutex: the handle stays on this thread.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(getDbPath().c_str(), &db, flags, nullptr) != SQLITE_OK) {
        // SQLite hands out a handle even when opening fails; it must still be released.
        sqlite3_close(db);
        throw 1;
    }
    sqlite3_busy_timeout(db, mBusyTimeoutMs);
    // Set here, on a connection with no transaction yet: SQLite refuses to change it inside one.
    // Should it fail, the connection simply keeps syncing, which is slower and no less safe.
    if (unsyncedScopes > 0)
        sqlite3_exec(db, "PRAGMA synchronous = OFF;", nullptr, nullptr, nullptr);
    std::lock_guard lock(mMutex);
    mConnections[threadKey()] = db;
}

sqlite3* SqliteManager::getDb() {
    if (sqlite3* db = findDb())
        return db;
    open();
    return findDb();
}

void SqliteManager::close() {
    if (sqlite3_close(getDb()) != SQLITE_OK)
        throw 1;
    std::lock_guard lock(mMutex);
    mConnections.erase(threadKey());
}

bool SqliteManager::isExistsDb() {
    return findDb() != nullptr;
}

std::size_t SqliteManager::getConnectionCount() {
    std::lock_guard lock(mMutex);
    return mConnections.size();
}

void SqliteManager::withAutoClose(const std::function<void(sqlite3*)>& body) {
    const bool wasOpen = isExistsDb();
    sqlite3* db = getDb();
    if (wasOpen) {
        body(db);
        return;
    }
    // A body that throws (a reader that gives up on a row) must not leave this thread holding a
    // connection: the next call would take it for an open transaction and never close it.
    try {
        body(db);
    } catch (...) {
        try {
            close();
        } catch (int) {
        }
        throw;
    }
    close();
}

bool SqliteManager::isLockCode(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

namespace {
thread_local int failedWrites = 0;

[[noreturn]] void throwStatementError(sqlite3* db, int code, const char* what, const std::string& sql,
                                      const std::string& dbPath) {
    const std::string message = sqlite3_errmsg(db);
    if (SqliteManager::isLockCode(code))
        throw DataError(DataError::LOCKED, dbPath,
                        "another program holds the game database (" + message + ")");
    std::string statement = sql;
    if (statement.size() > 160)
        statement = statement.substr(0, 157) + "...";
    throw DataError(DataError::DATABASE, dbPath,
                    std::string(what) + " failed (" + message + "): " + statement);
}

void execCounted(sqlite3* db, const std::string& sql) {
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        ++failedWrites;
}
} // namespace

int SqliteManager::getFailedWriteCount() {
    return failedWrites;
}

void SqliteManager::create(const std::string& sql) {
    withAutoClose([&](sqlite3* db) { execCounted(db, sql); });
}

void SqliteManager::select(const std::string& sql, const Reader& reader) {
    withAutoClose([&](sqlite3* db) {
        sqlite3_stmt* stmt = nullptr;
        const int prepared = sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr);
        if (prepared != SQLITE_OK) {
            sqlite3_finalize(stmt);
            throwStatementError(db, prepared, "reading", sql, getDbPath());
        }
        // Finalised whatever the reader does, or the connection could not be closed.
        const struct Finalize {
            sqlite3_stmt* stmt;
            ~Finalize() {
                sqlite3_reset(stmt);
                sqlite3_finalize(stmt);
            }
        } finalize{stmt};
        // A text without a statement prepares to none; stepping that simply yields no row.
        reader(stmt);
        // The reader stops at the first step that is not a row; a failed one (a lock held too
        // long, a damaged page) must not pass for the end of the rows. reset() reports it.
        if (stmt) {
            const int stepped = sqlite3_reset(stmt);
            if (stepped != SQLITE_OK)
                throwStatementError(db, stepped, "reading", sql, getDbPath());
        }
    });
}

void SqliteManager::insertOrUpdate(const std::string& sql) {
    withAutoClose([&](sqlite3* db) { execCounted(db, sql); });
}

void SqliteManager::write(const std::string& sql) {
    withAutoClose([&](sqlite3* db) {
        const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            ++failedWrites;
            throwStatementError(db, rc, "writing", sql, getDbPath());
        }
    });
}

std::optional<SqliteManager::StatementFailure> SqliteManager::runScript(const std::string& sql) {
    std::optional<StatementFailure> failure;
    withAutoClose([&](sqlite3* db) {
        const char* next = sql.c_str();
        for (int number = 1; *next; ++number) {
            const char* start = next;
            sqlite3_stmt* stmt = nullptr;
            int rc = sqlite3_prepare_v2(db, start, -1, &stmt, &next);
            const bool prepared = rc == SQLITE_OK;
            if (prepared && stmt) {
                while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
                }
                if (rc == SQLITE_DONE)
                    rc = SQLITE_OK;
            }
            if (rc != SQLITE_OK) {
                // A statement that does not even prepare leaves its end mark where the parser
                // gave up: it is shown up to its ";".
                const char* semicolon = std::strchr(start, ';');
                const std::size_t length = prepared    ? std::size_t(next - start)
                                           : semicolon ? std::size_t(semicolon - start + 1)
                                                       : std::strlen(start);
                std::string text(start, length);
                const auto first = text.find_first_not_of(" \t\r\n");
                const auto last = text.find_last_not_of(" \t\r\n");
                text = first == std::string::npos ? "" : text.substr(first, last - first + 1);
                failure = StatementFailure{number, text, sqlite3_errmsg(db), rc & 0xff};
                sqlite3_finalize(stmt);
                return;
            }
            sqlite3_finalize(stmt);
            if (!stmt)
                --number; // only blanks or a comment were left: no statement
            if (!next)
                break;
        }
    });
    return failure;
}

void SqliteManager::syncToDisk() {
    withAutoClose([&](sqlite3* db) {
        // The connection's own handle of the file, synced as SQLite syncs it at a commit: the
        // system writes out every change of the file it still holds, whichever handle made it.
        sqlite3_file* file = nullptr;
        const bool synced = sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) == SQLITE_OK &&
                            file && file->pMethods &&
                            file->pMethods->xSync(file, SQLITE_SYNC_NORMAL) == SQLITE_OK;
        if (!synced)
            throw DataError(DataError::DATABASE, getDbPath(),
                            "the database could not be written to the disk");
    });
}

void SqliteManager::startTransactionWithOpen() {
    open();
    if (sqlite3_exec(getDb(), "BEGIN;", nullptr, nullptr, nullptr) != SQLITE_OK)
        throw 1;
}

void SqliteManager::startWriteTransaction() {
    open();
    sqlite3* db = getDb();
    const int rc = sqlite3_exec(db, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        const std::string message = sqlite3_errmsg(db);
        // Nothing began: the connection goes, or the next call would take it for a transaction.
        abandonTransaction();
        if (isLockCode(rc))
            throw DataError(DataError::LOCKED, getDbPath(),
                            "another program holds the game database (" + message + ")");
        throw 1;
    }
}

void SqliteManager::commitTransactionWithClose() {
    sqlite3* db = getDb();
    const int rc = sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        if (isLockCode(rc))
            throw DataError(DataError::LOCKED, getDbPath(),
                            std::string("another program holds the game database (") + sqlite3_errmsg(db) +
                                ")");
        throw 1;
    }
    close();
}

void SqliteManager::abandonTransaction() {
    sqlite3* db = findDb();
    if (!db)
        return;
    sqlite3_exec(db, "ROLLBACK;", nullptr, nullptr, nullptr);
    if (sqlite3_close(db) == SQLITE_OK) {
        std::lock_guard lock(mMutex);
        mConnections.erase(threadKey());
    }
}
