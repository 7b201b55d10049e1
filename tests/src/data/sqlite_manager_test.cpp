// Connections per thread, the auto-close rule and transactions of the database gateway.

#include "TestEnv.h"
#include "data/DataError.h"
#include "data/SqliteManager.h"

#include <barrier>
#include <gtest/gtest.h>
#include <thread>

namespace {

// Exercises the database gateway: when it opens and closes connections, and what callers see when
// something fails. A call outside a transaction opens a connection for itself and closes it
// afterwards, while startTransactionWithOpen keeps one for the thread until it is committed,
// abandoned or closed. Results are often checked through testenv::queryOne, which goes to the file
// by its path and so sees committed data only. Each test starts with an empty table t and has to
// leave no connection open.
class SqliteManagerTest : public ::testing::Test {
protected:
    void SetUp() override { db().create("create table t (v integer);"); }
    // The manager is a singleton, so a connection left behind would carry over into the next test
    // of the process.
    void TearDown() override { ASSERT_EQ(db().getConnectionCount(), 0u); }

    static SqliteManager& db() { return SqliteManager::getInstance(); }
    int rowsSeenByAnotherConnection() const {
        return std::stoi(testenv::queryOne(env.dbPath(), "select count(*) from t;"));
    }

    testenv::FreshInstall env;
};

TEST_F(SqliteManagerTest, DatabaseLivesInTheWritableDirectory) {
    EXPECT_EQ(db().getDbPath(), env.dir() + "/corvalisse.db");
}

TEST_F(SqliteManagerTest, CallsOutsideATransactionOpenAndCloseTheirOwnConnection) {
    bool openWhileReading = false;
    int rows = -1;
    // The second round starts from whatever the first one left, so a connection that wrongly
    // stayed open would show.
    for (int i = 0; i < 2; ++i) {
        db().insertOrUpdate("insert into t values (1);");
        EXPECT_FALSE(db().isExistsDb());
        db().select("select count(*) from t;", [&](sqlite3_stmt* stmt) {
            openWhileReading = db().isExistsDb();
            while (sqlite3_step(stmt) == SQLITE_ROW)
                rows = sqlite3_column_int(stmt, 0);
        });
        EXPECT_TRUE(openWhileReading);
        EXPECT_EQ(db().getConnectionCount(), 0u);
    }
    // One insert a round makes 2; the initial -1 would mean that the reader never got a row.
    EXPECT_EQ(rows, 2);
}

TEST_F(SqliteManagerTest, TransactionKeepsOneConnectionAndHidesWritesUntilCommit) {
    db().startTransactionWithOpen();
    EXPECT_TRUE(db().isExistsDb());
    for (int i = 0; i < 3; ++i)
        db().insertOrUpdate("insert into t values (1);");
    EXPECT_EQ(db().getConnectionCount(), 1u);
    EXPECT_TRUE(db().isExistsDb());
    // Three rows are written but not committed. Another connection still reads the last committed
    // state, which has none.
    EXPECT_EQ(rowsSeenByAnotherConnection(), 0);

    db().commitTransactionWithClose();
    EXPECT_FALSE(db().isExistsDb());
    EXPECT_EQ(rowsSeenByAnotherConnection(), 3);
}

// A read that fails must never pass for "no rows": the callers would take an empty stage list or
// a missing ledger for the truth.
TEST_F(SqliteManagerTest, AReadThatFailsRaisesInsteadOfReadingAsNoRows) {
    struct Case {
        const char* name;
        const char* sql;
        // 0 where the text already fails to compile, so the reader is never called; 1 where it
        // compiles and the failure comes while stepping.
        int readerCalls;
    };
    // The last case compiles but fails when run: the lowest 64-bit integer has no positive
    // counterpart, so abs raises an overflow. It is written as a subtraction because
    // 9223372036854775808 itself does not fit an integer literal.
    const Case cases[] = {
        {"a table that is not there", "select * from no_such_table;", 0},
        {"a column that is not there", "select w from t;", 0},
        {"a step that fails", "select abs(-9223372036854775807 - 1) from t;", 1},
    };
    db().insertOrUpdate("insert into t values (1);");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int calls = 0;
        try {
            db().select(c.sql, [&](sqlite3_stmt* stmt) {
                ++calls;
                // This reader stops at any result other than a row and does not look at which one
                // it was. Noticing the failed step is therefore left to select, once the reader
                // has returned.
                while (sqlite3_step(stmt) == SQLITE_ROW) {
                }
            });
            ADD_FAILURE() << "no error";
        } catch (const DataError& e) {
            EXPECT_EQ(e.kind(), DataError::DATABASE);
            EXPECT_EQ(e.file(), env.dbPath());
            EXPECT_NE(e.detail().find(c.sql), std::string::npos) << e.detail();
        }
        EXPECT_EQ(calls, c.readerCalls);
        EXPECT_FALSE(db().isExistsDb());
    }

    // A text that prepares to no statement is no failure: the reader sees no row.
    int rows = 0;
    db().select("/* nothing to run */", [&](sqlite3_stmt* stmt) {
        while (sqlite3_step(stmt) == SQLITE_ROW)
            ++rows;
    });
    EXPECT_EQ(rows, 0);
}

// Another program holding the file: a short hold is waited out, a long one is its own error.
TEST_F(SqliteManagerTest, ALockIsWaitedForAndThenSaidToBeALock) {
    EXPECT_GE(db().getBusyTimeout(), 1000); // the game waits a few seconds by default
    db().insertOrUpdate("insert into t values (1);");
    // Two seconds leave ample room for the 200 ms hold below, so the first read succeeds by
    // waiting.
    testenv::BusyTimeout wait(2000);
    auto count = [&] {
        int n = -1;
        db().select("select count(*) from t;", [&](sqlite3_stmt* stmt) {
            while (sqlite3_step(stmt) == SQLITE_ROW)
                n = sqlite3_column_int(stmt, 0);
        });
        return n;
    };
    {
        // Outside WAL mode an exclusive transaction keeps readers out as well as writers, so a
        // plain count is enough to run into it.
        testenv::LockHolder lock(env.dbPath(), "begin exclusive;", std::chrono::milliseconds(200));
        EXPECT_EQ(count(), 1); // waited for the lock to go
    }
    testenv::LockHolder lock(env.dbPath(), "begin exclusive;");
    // This lock is not given a time to end, so the 50 ms run out and the read has to fail.
    testenv::BusyTimeout shortWait(50);
    try {
        count();
        ADD_FAILURE() << "a locked read passed";
    } catch (const DataError& e) {
        EXPECT_EQ(e.kind(), DataError::LOCKED);
        EXPECT_NE(e.detail().find("another program"), std::string::npos) << e.detail();
    }
    EXPECT_FALSE(db().isExistsDb());
}

TEST_F(SqliteManagerTest, FailingStatementsAreSilent) {
    db().insertOrUpdate("insert into no_such_table values (1);");
    // SetUp has already made t, so the create fails and the 7 is never inserted; the count below
    // stays 0.
    db().create("create table t (v integer); insert into t values (7);"); // stops at the first failure
    EXPECT_EQ(rowsSeenByAnotherConnection(), 0);
}

TEST_F(SqliteManagerTest, CloseWithoutAConnectionOpensAndClosesOne) {
    EXPECT_NO_THROW(db().close());
    EXPECT_FALSE(db().isExistsDb());
}

TEST_F(SqliteManagerTest, CommitWithoutATransactionThrowsAndKeepsTheConnection) {
    try {
        db().commitTransactionWithClose();
        FAIL() << "commit without a transaction must throw";
    } catch (int code) {
        EXPECT_EQ(code, 1);
    }
    // The failed commit opened a connection and left it open, so the caller has to close it;
    // otherwise TearDown would count it.
    EXPECT_TRUE(db().isExistsDb());
    db().close();
}

TEST_F(SqliteManagerTest, OpenThatFailsThrowsOne) {
    floe::FileUtils::getInstance().setWritablePath(env.dir() + "/missing/");
    // Removed after the path is set, so the directory is absent whether or not setWritablePath
    // made it. SQLite creates a missing file but not a missing directory.
    std::filesystem::remove(env.dir() + "/missing");
    try {
        db().open();
        FAIL() << "opening in a missing directory must throw";
    } catch (int code) {
        EXPECT_EQ(code, 1);
    }
    EXPECT_FALSE(db().isExistsDb());
}

TEST_F(SqliteManagerTest, EveryThreadHasItsOwnConnection) {
    // Both threads meet twice. The first meeting makes sure both connections are open before
    // either thread counts; the second keeps them open until both have counted. Without it one
    // thread could commit early and the other would see 1.
    std::barrier bothInside(2);
    // Each thread writes only its own slot, and the main thread reads after the joins, so no lock
    // is needed.
    std::size_t seen[2] = {};
    sqlite3* handles[2] = {};
    auto worker = [&](int n) {
        db().startTransactionWithOpen();
        handles[n] = db().getDb();
        bothInside.arrive_and_wait();
        seen[n] = db().getConnectionCount();
        bothInside.arrive_and_wait();
        db().commitTransactionWithClose();
    };
    std::thread a(worker, 0);
    std::thread b(worker, 1);
    a.join();
    b.join();
    EXPECT_EQ(seen[0], 2u);
    EXPECT_EQ(seen[1], 2u);
    // Both handles were taken while both connections were open, so a reused address cannot blur
    // the comparison.
    EXPECT_NE(handles[0], handles[1]);
    EXPECT_FALSE(db().isExistsDb());
}

// A reader that throws (a row it cannot use) must not leave the thread holding a connection: the
// next call would take it for an open transaction and never close it, and the statement would keep
// the database busy.
TEST_F(SqliteManagerTest, AThrowingReaderKeepsNoConnection) {
    db().insertOrUpdate("insert into t values (1);");
    EXPECT_THROW(db().select("select v from t;",
                             [](sqlite3_stmt* stmt) {
                                 // A single step leaves the statement on its row, still holding a
                                 // read lock. Only finalizing it while the exception passes
                                 // through frees the file for the writer below.
                                 sqlite3_step(stmt);
                                 throw 1;
                             }),
                 int);
    EXPECT_FALSE(db().isExistsDb());
    // The file is not kept busy by an unfinished statement: another connection can write.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(env.dbPath().c_str(), &other), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(other, "insert into t values (2);", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);

    // Inside a transaction the connection stays open for the commit.
    db().startTransactionWithOpen();
    EXPECT_THROW(db().select("select v from t;", [](sqlite3_stmt*) { throw 1; }), int);
    EXPECT_TRUE(db().isExistsDb());
    db().commitTransactionWithClose();
}

TEST_F(SqliteManagerTest, RunScriptStopsAtTheFirstFailingStatementAndNamesIt) {
    // Statements are numbered from 1. The failing statement's text is compared whole, without
    // surrounding blanks but with its semicolon if it has one, while message need only be part of
    // the error.
    struct Case {
        const char* script;
        int number; // 0: every statement ran
        const char* statement;
        const char* message;
        const char* rows;
    };
    // What ran before a failure stays: in the third case 1 is inserted, statement 2 fails and 3 is
    // never reached, leaving "1". In the last case the select is statement 1, the comment belongs
    // to statement 2 and the bad insert is number 3.
    const Case cases[] = {
        {"insert into t values (1); insert into t values (2);", 0, "", "", "1,2"},
        {"/* only a comment */", 0, "", "", ""},
        {"insert into t values (1);  insert into nowhere values (0) ; insert into t values (3);", 2,
         "insert into nowhere values (0) ;", "no such table: nowhere", "1"},
        {"insert into t values (1); insret into t values (2);", 2, "insret into t values (2);",
         "syntax error", "1"},
        {"select 1; /* a */ insert into t values (5); insert into t (w) values (6)", 3,
         "insert into t (w) values (6)", "no column named w", "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        // The final check compares the whole content of t, so each case has to start with it
        // empty.
        db().create("delete from t;");
        const auto failure = db().runScript(c.script);
        if (c.number == 0) {
            // The message is evaluated only if the check fails, which is exactly when failure
            // holds a value to dereference.
            EXPECT_FALSE(failure.has_value()) << failure->message;
        } else {
            ASSERT_TRUE(failure.has_value());
            EXPECT_EQ(failure->number, c.number);
            EXPECT_EQ(failure->statement, c.statement);
            EXPECT_NE(failure->message.find(c.message), std::string::npos) << failure->message;
        }
        // group_concat over no rows gives null; coalesce turns it into an empty text that can be
        // compared.
        EXPECT_EQ(testenv::queryOne(env.dbPath(), "select coalesce(group_concat(v), '') from t;"), c.rows);
        EXPECT_FALSE(db().isExistsDb());
    }
}

TEST_F(SqliteManagerTest, FailedWritesAreCountedAndAnAbandonedTransactionLeavesNothing) {
    // Compared with its value at the start, because the counter belongs to the singleton and other
    // tests make failing writes too.
    const int before = db().getFailedWriteCount();
    db().insertOrUpdate("insert into t values (1);");
    EXPECT_EQ(db().getFailedWriteCount(), before);
    db().startTransactionWithOpen();
    db().insertOrUpdate("insert into t values (2);");
    db().insertOrUpdate("insert into nowhere values (3);");
    EXPECT_EQ(db().getFailedWriteCount(), before + 1);
    // The failed insert did not end the transaction, so the 2 is still pending here. Abandoning
    // drops it, and only the row committed before the transaction remains.
    db().abandonTransaction();
    EXPECT_FALSE(db().isExistsDb());
    EXPECT_EQ(rowsSeenByAnotherConnection(), 1);
    db().abandonTransaction(); // nothing open: nothing happens
}

} // namespace
