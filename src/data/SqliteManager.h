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

    void startTransactionWithOpen();
    void commitTransactionWithClose();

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
