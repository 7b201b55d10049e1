#pragma once
// The single gateway to the game database "corvalisse.db" in the writable directory.
//
// Every thread gets its own connection. Outside a transaction each call opens a connection, runs its
// statement and closes it again, so nothing stays open between calls; between
// startTransactionWithOpen() and commitTransactionWithClose() the thread keeps one connection and
// every statement runs inside that transaction. Statement failures are silent (no rows, no change);
// failing to open, close, begin or commit throws the int 1.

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
    // A text that does not prepare never reaches reader.
    void select(const std::string& sql, const Reader& reader);
    // Runs one complete statement; failures are ignored.
    void insertOrUpdate(const std::string& sql);

    // Which statement of a script failed and why.
    struct StatementFailure {
        int number = 0;        // 1 for the first statement of the text
        std::string statement; // its text, blanks around it trimmed
        std::string message;   // SQLite's explanation
    };
    // Runs text of several statements one after another and stops at the first that fails (the
    // data scripts, which must run whole or not at all). Nothing when every statement ran.
    std::optional<StatementFailure> runScript(const std::string& sql);

    void startTransactionWithOpen();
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

private:
    SqliteManager() = default;
    static int64_t threadKey();
    sqlite3* findDb();
    // Runs body on the thread's connection and closes it afterwards unless it was already open.
    void withAutoClose(const std::function<void(sqlite3*)>& body);

    std::mutex mMutex; // guards mConnections only; each handle is used by its own thread
    std::map<int64_t, sqlite3*> mConnections;
};
