// A first build cut by a crash of the whole system (a power cut) is never taken for a whole one.
//
// The build runs on an SQLite file layer that watches the database and its journal: every write
// since the file's last sync is one the system may still lose. At each moment the build syncs a
// file or ends a transaction (its journal deleted) the files are copied as a power cut could leave
// them, at their worst for the build ledger: of the database's unsynced writes only those to the
// ledger's own pages got to the disk, of the journal's none. The next start on such a copy must find
// nothing damaged and end exactly as an uninterrupted build does.

#include "TestEnv.h"
#include "data/AppDataMaker.h"
#include "data/DatabaseRepair.h"
#include "data/UserDefaultManager.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <new>
#include <optional>
#include <set>
#include <sqlite3.h>

namespace {

namespace fs = std::filesystem;

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every row of every table in a stable order, and the settings the build writes.
std::string snapshot(const testenv::FreshInstall& env) {
    std::string text;
    for (const auto& table : testenv::queryColumn(
             env.dbPath(), "select name from sqlite_master where type = 'table' order by name;")) {
        text += "[" + table + "]";
        for (const auto& line : testenv::tableRows(env.dbPath(), table))
            text += line + "\n";
    }
    auto& settings = UserDefaultManager::getInstance();
    for (const auto& v : AppDataMaker::getVersionList())
        text += v + "=" + (settings.getIsInitVersion(v) ? "built" : "missing") + "\n";
    text += "focus=" + std::to_string(settings.getInt(UserDefaultManager::FOCUS_STAGE_ID)) + "\n";
    text += "pending=" + settings.getPendingUpgradeVersions() + "\n";
    return text;
}

// The first line where two snapshots part, or nothing when they are the same.
std::string firstDifference(const std::string& got, const std::string& want) {
    size_t at = 0;
    while (at < got.size() && at < want.size() && got[at] == want[at])
        ++at;
    if (at == got.size() && at == want.size())
        return "";
    const auto lineOf = [at](const std::string& text) {
        const size_t start = text.rfind('\n', at == 0 ? 0 : at - 1);
        const size_t from = start == std::string::npos ? 0 : start + 1;
        return text.substr(from, std::min<size_t>(text.find('\n', at) - from, 200));
    };
    return "got \"" + lineOf(got) + "\", want \"" + lineOf(want) + "\"";
}

// What a power cut at one moment leaves behind.
struct CutFiles {
    std::string what; // the moment, for the failure message
    std::string db;
    std::optional<std::string> journal;
    std::string settings;
};

// The file layer: SQLite's own, with the writes and syncs of two files noted.
class PowerCutRecorder {
public:
    PowerCutRecorder(const std::string& dbPath, std::string settingsPath, std::set<int> ledgerPages)
        : mDbPath(fs::path(dbPath).lexically_normal().string()), mSettingsPath(std::move(settingsPath)),
          mLedgerPages(std::move(ledgerPages)) {
        sInstance = this;
        mBase = sqlite3_vfs_find(nullptr);
        mVfs = *mBase;
        mVfs.zName = "power-cut";
        mVfs.szOsFile = static_cast<int>(sizeof(File)) + mBase->szOsFile;
        mVfs.pNext = nullptr;
        mVfs.xOpen = &PowerCutRecorder::open;
        mVfs.xDelete = &PowerCutRecorder::remove;
        sqlite3_vfs_register(&mVfs, 1);
    }
    ~PowerCutRecorder() {
        sqlite3_vfs_unregister(&mVfs);
        sqlite3_vfs_register(mBase, 1);
        sInstance = nullptr;
    }
    PowerCutRecorder(const PowerCutRecorder&) = delete;
    PowerCutRecorder& operator=(const PowerCutRecorder&) = delete;

    const std::vector<CutFiles>& cuts() const { return mCuts; }

private:
    struct Write {
        sqlite3_int64 offset;
        std::string before; // what the bytes held (up to the file's end then)
        int length;
    };
    struct Tracked {
        std::vector<Write> unsynced;
        sqlite3_int64 syncedSize = 0;
    };
    struct File {
        sqlite3_file base;
        sqlite3_file* real;
        std::string path; // empty when not watched
    };

    static PowerCutRecorder* sInstance;

    std::string journalPath() const { return mDbPath + "-journal"; }
    bool watched(const std::string& path) const { return path == mDbPath || path == journalPath(); }

    static sqlite3_int64 sizeOf(sqlite3_file* real) {
        sqlite3_int64 size = 0;
        real->pMethods->xFileSize(real, &size);
        return size;
    }

    // The file as the disk may hold it: the unsynced writes undone, newest first, but those kept.
    std::string diskImage(const std::string& path, bool keepLedgerPages) const {
        std::string bytes = readFile(path);
        auto it = mFiles.find(path);
        if (it == mFiles.end())
            return bytes;
        const Tracked& tracked = it->second;
        sqlite3_int64 size = tracked.syncedSize;
        const auto& writes = tracked.unsynced;
        for (auto w = writes.rbegin(); w != writes.rend(); ++w) {
            const int page = static_cast<int>(w->offset / 4096) + 1;
            if (keepLedgerPages && mLedgerPages.count(page)) {
                size = std::max<sqlite3_int64>(size, w->offset + w->length);
                continue;
            }
            for (int i = 0; i < w->length; ++i) {
                const auto at = static_cast<size_t>(w->offset + i);
                if (at < bytes.size())
                    bytes[at] =
                        i < static_cast<int>(w->before.size()) ? w->before[static_cast<size_t>(i)] : '\0';
            }
        }
        bytes.resize(
            static_cast<size_t>(std::min<sqlite3_int64>(size, static_cast<sqlite3_int64>(bytes.size()))));
        return bytes;
    }

    void cut(const std::string& what) {
        CutFiles files;
        files.what = what + " (moment " + std::to_string(mCuts.size()) + ")";
        files.db = diskImage(mDbPath, true);
        if (fs::exists(journalPath()))
            files.journal = diskImage(journalPath(), false);
        files.settings = readFile(mSettingsPath);
        mCuts.push_back(std::move(files));
    }

    static int open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        auto* self = sInstance;
        auto* ours = reinterpret_cast<File*>(file);
        new (&ours->path) std::string();
        ours->real = reinterpret_cast<sqlite3_file*>(ours + 1);
        const int rc = self->mBase->xOpen(self->mBase, name, ours->real, flags, outFlags);
        (void)vfs;
        if (rc != SQLITE_OK) {
            ours->path.~basic_string();
            ours->base.pMethods = nullptr;
            return rc;
        }
        ours->base.pMethods = &kMethods;
        if (name) {
            const std::string path = fs::path(name).lexically_normal().string();
            if (self->watched(path)) {
                ours->path = path;
                auto [it, added] = self->mFiles.try_emplace(path);
                if (added)
                    it->second.syncedSize = sizeOf(ours->real);
            }
        }
        return SQLITE_OK;
    }

    static int remove(sqlite3_vfs* vfs, const char* name, int syncDir) {
        auto* self = sInstance;
        (void)vfs;
        const int rc = self->mBase->xDelete(self->mBase, name, syncDir);
        const std::string path = fs::path(name).lexically_normal().string();
        if (self->watched(path)) {
            self->mFiles.erase(path);
            self->cut("a transaction ended");
        }
        return rc;
    }

    static sqlite3_file* real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }
    static const std::string& pathOf(sqlite3_file* file) { return reinterpret_cast<File*>(file)->path; }

    static int close(sqlite3_file* file) {
        auto* ours = reinterpret_cast<File*>(file);
        const int rc = ours->real->pMethods->xClose(ours->real);
        ours->path.~basic_string();
        return rc;
    }
    static int read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
        return real(file)->pMethods->xRead(real(file), buffer, amount, offset);
    }
    static int write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
        sqlite3_file* r = real(file);
        if (!pathOf(file).empty()) {
            Write w{offset, {}, amount};
            const sqlite3_int64 size = sizeOf(r);
            if (offset < size) {
                w.before.resize(static_cast<size_t>(std::min<sqlite3_int64>(amount, size - offset)));
                r->pMethods->xRead(r, w.before.data(), static_cast<int>(w.before.size()), offset);
            }
            sInstance->mFiles[pathOf(file)].unsynced.push_back(std::move(w));
        }
        return r->pMethods->xWrite(r, buffer, amount, offset);
    }
    static int truncate(sqlite3_file* file, sqlite3_int64 size) {
        return real(file)->pMethods->xTruncate(real(file), size);
    }
    static int sync(sqlite3_file* file, int flags) {
        const std::string& path = pathOf(file);
        if (path.empty())
            return real(file)->pMethods->xSync(real(file), flags);
        sInstance->cut(std::string("before a sync of ") +
                       (path == sInstance->mDbPath ? "the database" : "the journal"));
        const int rc = real(file)->pMethods->xSync(real(file), flags);
        Tracked& tracked = sInstance->mFiles[path];
        tracked.unsynced.clear();
        tracked.syncedSize = sizeOf(real(file));
        return rc;
    }
    static int fileSize(sqlite3_file* file, sqlite3_int64* size) {
        return real(file)->pMethods->xFileSize(real(file), size);
    }
    static int lock(sqlite3_file* file, int level) { return real(file)->pMethods->xLock(real(file), level); }
    static int unlock(sqlite3_file* file, int level) {
        return real(file)->pMethods->xUnlock(real(file), level);
    }
    static int checkReservedLock(sqlite3_file* file, int* out) {
        return real(file)->pMethods->xCheckReservedLock(real(file), out);
    }
    static int fileControl(sqlite3_file* file, int op, void* arg) {
        return real(file)->pMethods->xFileControl(real(file), op, arg);
    }
    static int sectorSize(sqlite3_file* file) { return real(file)->pMethods->xSectorSize(real(file)); }
    static int deviceCharacteristics(sqlite3_file* file) {
        return real(file)->pMethods->xDeviceCharacteristics(real(file));
    }

    static const sqlite3_io_methods kMethods;

    std::string mDbPath;
    std::string mSettingsPath;
    std::set<int> mLedgerPages;
    sqlite3_vfs* mBase = nullptr;
    sqlite3_vfs mVfs{};
    std::map<std::string, Tracked> mFiles;
    std::vector<CutFiles> mCuts;
};

PowerCutRecorder* PowerCutRecorder::sInstance = nullptr;

// Version 1: no shared memory or memory mapping, which the game's files (a rollback journal, no
// mmap) never ask for.
const sqlite3_io_methods PowerCutRecorder::kMethods = {
    1,
    &close,
    &read,
    &write,
    &truncate,
    &sync,
    &fileSize,
    &lock,
    &unlock,
    &checkReservedLock,
    &fileControl,
    &sectorSize,
    &deviceCharacteristics,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

TEST(BuildPowerCut, AFirstBuildCutByAPowerFailureIsNeverTakenForBuilt) {
    std::string reference;
    std::set<int> ledgerPages;
    {
        testenv::FreshInstall env;
        env.buildShippedDatabase();
        reference = snapshot(env);
        for (const auto& page :
             testenv::queryColumn(env.dbPath(), "select pageno from dbstat where name in ('data_version', "
                                                "'sqlite_autoindex_data_version_1');"))
            ledgerPages.insert(std::stoi(page));
        ASSERT_EQ(testenv::queryOne(env.dbPath(), "pragma page_size;"), "4096");
    }
    ASSERT_FALSE(ledgerPages.empty());

    std::vector<CutFiles> cuts;
    {
        testenv::FreshInstall env;
        PowerCutRecorder recorder(env.dbPath(), env.dir() + "/UserDefault.xml", ledgerPages);
        env.buildShippedDatabase();
        cuts = recorder.cuts();
    }
    // One moment at least per version's transaction, and the syncs around the ledger's rows.
    ASSERT_GT(cuts.size(), AppDataMaker::getVersionList().size() + 3);

    for (const CutFiles& cut : cuts) {
        SCOPED_TRACE(cut.what);
        testenv::FreshInstall env;
        std::ofstream(env.dbPath(), std::ios::binary) << cut.db;
        if (cut.journal)
            std::ofstream(env.dbPath() + "-journal", std::ios::binary) << *cut.journal;
        if (!cut.settings.empty())
            std::ofstream(env.dir() + "/UserDefault.xml", std::ios::binary) << cut.settings;
        env.reloadSettings();
        // The next start, as the title makes it.
        const auto exam = DatabaseRepair::examine();
        EXPECT_EQ(exam.state, DatabaseRepair::HEALTHY) << exam.reason;
        if (!AppDataMaker::check())
            env.buildShippedDatabase();
        ASSERT_EQ(firstDifference(snapshot(env), reference), "");
    }
}

} // namespace
