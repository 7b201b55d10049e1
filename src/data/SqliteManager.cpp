#include "data/SqliteManager.h"

#include "engine/core/FileUtils.h"

#include <pthread.h>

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
    sqlite3* db = nullptr;
    if (sqlite3_open(getDbPath().c_str(), &db) != SQLITE_OK) {
        // sqlite3_open hands out a handle even when it fails; it must still be released.
        sqlite3_close(db);
        throw 1;
    }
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
    body(getDb());
    if (!wasOpen)
        close();
}

void SqliteManager::create(const std::string& sql) {
    withAutoClose([&](sqlite3* db) { sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr); });
}

void SqliteManager::select(const std::string& sql, const Reader& reader) {
    withAutoClose([&](sqlite3* db) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK) {
            // A text without a statement prepares to none; stepping that simply yields no row.
            reader(stmt);
            sqlite3_reset(stmt);
        }
        sqlite3_finalize(stmt);
    });
}

void SqliteManager::insertOrUpdate(const std::string& sql) {
    withAutoClose([&](sqlite3* db) { sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr); });
}

void SqliteManager::startTransactionWithOpen() {
    open();
    if (sqlite3_exec(getDb(), "BEGIN;", nullptr, nullptr, nullptr) != SQLITE_OK)
        throw 1;
}

void SqliteManager::commitTransactionWithClose() {
    if (sqlite3_exec(getDb(), "COMMIT;", nullptr, nullptr, nullptr) != SQLITE_OK)
        throw 1;
    close();
}
