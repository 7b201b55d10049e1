#pragma once
// Repairing a damaged game database without losing the player's progress.
//
// At start, before the version check, examine() looks at the file: a header that is not SQLite's, a
// failed integrity check or a file that lost everything the settings say was built counts as
// damaged. A damaged file is never deleted: it is copied aside (corvalisse.db.damaged, .damaged.1,
// ...) and replaced by a new file whose table data_repair names the copy. The ordinary build then
// fills the new file from the scripts, and restoreSalvagedRows() brings back every player row the
// copy still gives up, before any upgrade step reads them. takeNotice() hands the title the repair
// to tell the player about, once.
//
// Each step leaves the files in a state the next start can pick up: a kill before the new file is
// in place repeats the repair, a kill during the build finds data_repair and restores the rows then.

#include <optional>
#include <string>

class DatabaseRepair {
public:
    enum eSTATE {
        HEALTHY,   // usable, or no database yet
        SET_ASIDE, // damaged: kept aside and replaced by a file to rebuild
    };
    struct Examination {
        eSTATE state = HEALTHY;
        std::string reason;    // what was wrong (English), for the log
        std::string asidePath; // where the damaged file is kept
    };
    // Main thread, before the version check. Throws DataError when the file cannot even be kept
    // aside (then nothing is changed).
    static Examination examine();

    // Worker thread, after the build's scripts: the salvaged rows go back in one transaction.
    static void restoreSalvagedRows();

    struct Notice {
        std::string asidePath;
        int keptRows = 0; // player rows brought back; 0 when nothing could be read
    };
    // The repair not yet told to the player, marked as told. Main thread, once the build is done.
    static std::optional<Notice> takeNotice();

    // What examine() would call damaged, without changing anything (a reason, or nothing).
    static std::optional<std::string> findDamage(const std::string& dbPath);
};
