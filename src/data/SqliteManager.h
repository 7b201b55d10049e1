#pragma once
// The single gateway to the game database "corvalisse.db" in the writable directory.
//
// Every thread gets its own connection. Outside a transaction each call opens a connection, runs its
// statement and closes it again, so nothing stays open between calls; between
// startTransactionWithOpen() and commitTransactionWithClose() the thread keeps one connection and
// every statement runs inside that transaction. Failures of writes are silent (no change; they are
// counted); a read that fails raises DataError, since an empty answer would be taken for the truth
// (LOCKED when another program holds the file, DATABASE otherwise). Failing to open, close, begin
// or commit throws the int 1, or DataError LOCKED when a lock another program holds was the cause.
//
// Every connection waits a while for a lock another program holds (a second game running, a
// backup, the sqlite3 shell) before it gives up, so short locks cost a pause instead of an error.
//
// Since a connection never leaves the thread that opened it, connections are opened without
// SQLite's per-connection mutex (SQLITE_OPEN_NOMUTEX), and SQLite keeps no memory statistics: the
// game reads none, and both cost a lock on every call and every allocation.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <sqlite3.h>
#include <string>

class SqliteManager {
public:
    using Reader = std::function<void(sqlite3_stmt*)>;

    static SqliteManager& getInstance();

    std::string getDbPath();

    // Opens the database for the calling thread (replacing any handle it had recorded).
    void open();
    // The calling thread's handle, opened on demand.
    sqlite3* getDb();
    void close();
    // True while the calling thread holds an open connection.
    bool isExistsDb();

    // Runs text that may hold several statements; failures are ignored.
    void create(const std::string& sql);
    // Prepares the text and hands the statement to reader, which steps through the rows itself.
    // A text that does not prepare never reaches reader and raises DataError, as does a step that
    // failed (the reader stops at it) once the reader returns.
    void select(const std::string& sql, const Reader& reader);
    // Runs one complete statement; failures are ignored.
    void insertOrUpdate(const std::string& sql);
    // Runs one complete statement; a failure raises DataError (as a failed read does). For the
    // writes that record what the rest stands on, which must never be lost in silence.
    void write(const std::string& sql);

    // Which statement of a script failed and why.
    struct StatementFailure {
        int number = 0;        // 1 for the first statement of the text
        std::string statement; // its text, blanks around it trimmed
        std::string message;   // SQLite's explanation
        int code = 0;          // SQLite's primary result code
    };
    // Runs text of several statements one after another and stops at the first that fails (the
    // data scripts, which must run whole or not at all). Nothing when every statement ran.
    std::optional<StatementFailure> runScript(const std::string& sql);

    // Waits until everything written to the database file so far, by any connection of the
    // process, is on the disk, as a commit with the normal sync does at its end; a failure raises
    // DataError. After commits of UnsyncedCommits, and before anything that counts them as done.
    void syncToDisk();

    void startTransactionWithOpen();
    // A transaction that takes the write lock at once (waiting for it like any lock): for work that
    // reads what it then changes, so that no other program's write can come in between.
    void startWriteTransaction();
    void commitTransactionWithClose();
    // Gives up the calling thread's transaction, if any: rolls it back and closes the connection.
    // Never throws; for error paths, where a transaction left open would keep the database locked
    // for every other connection and make every later write fail.
    void abandonTransaction();

    // How many statements of create() and insertOrUpdate() have failed on the calling thread so
    // far. A writer that must not lose part of its work (the clear) compares it before and after.
    int getFailedWriteCount();

    // How many threads hold a connection right now.
    std::size_t getConnectionCount();

    // How long a connection waits for another program's lock; applies to connections opened
    // from now on.
    static constexpr int kDefaultBusyTimeoutMs = 3000;
    void setBusyTimeout(int milliseconds) { mBusyTimeoutMs = milliseconds; }
    int getBusyTimeout() const { return mBusyTimeoutMs; }

    // True for SQLite result codes that mean another connection holds the file.
    static bool isLockCode(int code);

    // While one lives on a thread, the connections that thread opens commit without waiting for
    // the disk (PRAGMA synchronous = OFF). Transactions are still journalled, so a process that
    // dies keeps each one whole or not at all; a system crash or a power cut, though, may lose or
    // damage what they wrote. Only for work that can simply be done again and that counts as done
    // only once syncToDisk() has flushed the file (the first build, see AppDataMaker).
    class UnsyncedCommits {
    public:
        UnsyncedCommits();
        ~UnsyncedCommits();
        UnsyncedCommits(const UnsyncedCommits&) = delete;
        UnsyncedCommits& operator=(const UnsyncedCommits&) = delete;
    };

private:
    SqliteManager() = default;
    static int64_t threadKey();
    sqlite3* findDb();
    // Runs body on the thread's connection and closes it afterwards unless it was already open.
    void withAutoClose(const std::function<void(sqlite3*)>& body);

    std::mutex mMutex; // guards mConnections only; each handle is used by its own thread
    std::map<int64_t, sqlite3*> mConnections;
    std::atomic<int> mBusyTimeoutMs{kDefaultBusyTimeoutMs};
};
