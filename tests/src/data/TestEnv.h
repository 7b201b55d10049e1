#pragma once
// A fresh install per test: its own writable directory (database and settings) and an asset root
// (the shipped assets unless a test points it at fixture scripts).

#include "data/AppDataMaker.h"
#include "data/SqliteManager.h"
#include "engine/core/FileUtils.h"
#include "engine/core/UserDefault.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace testenv {

class FreshInstall {
public:
    FreshInstall() {
        char pattern[] = "/tmp/corvalisse-data-XXXXXX";
        mDir = mkdtemp(pattern);
        floe::FileUtils::getInstance().setWritablePath(mDir);
        floe::FileUtils::getInstance().setAssetRoot(CORVALISSE_ASSETS_DIR);
        floe::UserDefault::getInstance().setFilePath(mDir + "/UserDefault.xml");
    }
    ~FreshInstall() {
        std::error_code ec;
        std::filesystem::remove_all(mDir, ec);
    }
    FreshInstall(const FreshInstall&) = delete;
    FreshInstall& operator=(const FreshInstall&) = delete;

    const std::string& dir() const { return mDir; }
    std::string dbPath() const { return mDir + "/corvalisse.db"; }

    // Writes a file below dir() (creating folders) and returns its full path.
    std::string writeFile(const std::string& relative, const std::string& text) const {
        const auto path = std::filesystem::path(mDir) / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    // The whole build from the shipped scripts, as on a first start.
    void buildShippedDatabase() const {
        AppDataMaker::make([](int) {}, [] {});
    }

    // Forgets the settings held in memory, as a new process would.
    void reloadSettings() const { floe::UserDefault::getInstance().setFilePath(mDir + "/UserDefault.xml"); }

private:
    std::string mDir;
};

// One value of the first column of every row, read on a connection of its own.
inline std::vector<std::string> queryColumn(const std::string& dbPath, const std::string& sql) {
    std::vector<std::string> values;
    sqlite3* db = nullptr;
    if (sqlite3_open(dbPath.c_str(), &db) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK) {
            while (sqlite3_step(stmt) == SQLITE_ROW) {
                const unsigned char* text = sqlite3_column_text(stmt, 0);
                values.emplace_back(text ? reinterpret_cast<const char*>(text) : "NULL");
            }
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return values;
}

inline std::string queryOne(const std::string& dbPath, const std::string& sql) {
    auto values = queryColumn(dbPath, sql);
    return values.empty() ? "<no row>" : values.front();
}

// Every row of a table as one line of its quoted values ("|1|'text'|NULL"), in the given order.
inline std::vector<std::string> tableRows(const std::string& dbPath, const std::string& table,
                                          const std::string& order = "1") {
    std::string row = "''";
    for (const auto& column : queryColumn(dbPath, "select name from pragma_table_info('" + table + "');"))
        row += " || '|' || quote(" + column + ")";
    return queryColumn(dbPath, "select " + row + " from " + table + " order by " + order + ";");
}

// How long the game's connections wait for a lock, for one scope: tests that hold a lock to see
// what a refused statement does need not wait the game's seconds for it.
class BusyTimeout {
public:
    explicit BusyTimeout(int milliseconds) : mBefore(SqliteManager::getInstance().getBusyTimeout()) {
        SqliteManager::getInstance().setBusyTimeout(milliseconds);
    }
    ~BusyTimeout() { SqliteManager::getInstance().setBusyTimeout(mBefore); }
    BusyTimeout(const BusyTimeout&) = delete;
    BusyTimeout& operator=(const BusyTimeout&) = delete;

private:
    int mBefore;
};

// Another program holding the database: a connection of its own that begins a transaction
// ("begin exclusive;" keeps readers out too, "begin immediate;" only writers) and gives it up when
// the holder goes, or after a while when one is given.
class LockHolder {
public:
    LockHolder(const std::string& dbPath, const char* begin,
               std::optional<std::chrono::milliseconds> releaseAfter = std::nullopt) {
        if (sqlite3_open(dbPath.c_str(), &mDb) != SQLITE_OK ||
            sqlite3_exec(mDb, begin, nullptr, nullptr, nullptr) != SQLITE_OK) {
            sqlite3_close(mDb);
            throw std::runtime_error("the lock could not be taken");
        }
        if (releaseAfter)
            mReleaser = std::thread([this, after = *releaseAfter] {
                std::this_thread::sleep_for(after);
                release();
            });
    }
    ~LockHolder() {
        if (mReleaser.joinable())
            mReleaser.join();
        else
            release();
    }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

private:
    void release() {
        sqlite3_exec(mDb, "rollback;", nullptr, nullptr, nullptr);
        sqlite3_close(mDb);
        mDb = nullptr;
    }
    sqlite3* mDb = nullptr;
    std::thread mReleaser;
};

// The printf conversions of a text, in order ("%02d" gives d, "%%" none).
inline std::string conversions(const std::string& text) {
    std::string found;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%')
            continue;
        std::size_t j = i + 1;
        while (j < text.size() && std::string("0123456789.-+ #lh").find(text[j]) != std::string::npos)
            ++j;
        if (j < text.size() && text[j] != '%')
            found += text[j];
        i = j;
    }
    return found;
}

} // namespace testenv
