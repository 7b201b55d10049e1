// How the gateway's connections are opened: without SQLite's locks the game has no use for, and
// with the disk sync a thread may switch off for work that is synced at its end.

#include "TestEnv.h"
#include "data/SqliteManager.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

int synchronousLevel() {
    int level = -1;
    SqliteManager::getInstance().select("pragma synchronous;", [&](sqlite3_stmt* stmt) {
        while (sqlite3_step(stmt) == SQLITE_ROW)
            level = sqlite3_column_int(stmt, 0);
    });
    return level;
}

TEST(SqliteConnection, ConnectionsCarryNoMutexAndNoMemoryIsCounted) {
    testenv::FreshInstall env;
    auto& db = SqliteManager::getInstance();
    db.startTransactionWithOpen();
    db.create("create table t (v text); insert into t values (hex(randomblob(100000)));");
    EXPECT_EQ(sqlite3_db_mutex(db.getDb()), nullptr);
    db.commitTransactionWithClose();
    // Counting would have seen the blob above go through SQLite's allocator.
    EXPECT_EQ(sqlite3_memory_highwater(0), 0);
}

TEST(SqliteConnection, UnsyncedCommitsReachOnlyTheThreadsConnectionsAndOnlyWhileInScope) {
    testenv::FreshInstall env;
    constexpr int kOff = 0, kFull = 2;
    EXPECT_EQ(synchronousLevel(), kFull);
    {
        SqliteManager::UnsyncedCommits unsynced;
        EXPECT_EQ(synchronousLevel(), kOff);
        int otherThread = -1;
        std::thread([&] { otherThread = synchronousLevel(); }).join();
        EXPECT_EQ(otherThread, kFull);
        { SqliteManager::UnsyncedCommits nested; }
        EXPECT_EQ(synchronousLevel(), kOff) << "an inner scope ending must not end the outer one";
    }
    EXPECT_EQ(synchronousLevel(), kFull);

    // Writes made so go to the file, and syncing it is no error.
    {
        SqliteManager::UnsyncedCommits unsynced;
        SqliteManager::getInstance().write("create table t (v integer); insert into t values (7);");
    }
    EXPECT_NO_THROW(SqliteManager::getInstance().syncToDisk());
    EXPECT_EQ(testenv::queryOne(env.dbPath(), "select v from t;"), "7");
    EXPECT_EQ(SqliteManager::getInstance().getConnectionCount(), 0u);
}

} // namespace
