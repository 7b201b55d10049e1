#pragma once
// Repairing a damaged game database without losing the player's progress.
//
// At start, before the version check, examine() looks at the file: a header that is not SQLite's, a
// failed integrity check, a file that lost everything the settings say was built, or a whole file
// that does not hold what the data scripts build (see ShippedDataCheck) counts as damaged. A
// damaged file is never deleted: it is copied aside (corvalisse.db.damaged, .damaged.1, ...) and
// replaced by a new file whose table data_repair names the copy. The ordinary build then fills the
// new file from the scripts, and restoreSalvagedRows() brings back every player row the copy still
// gives up, before any upgrade step reads them. A player table the copy does not give up is made
// anew by the scripts (its starting rows only) and named in the notice. takeNotice() hands the
// title the repair to tell the player about, once.
//
// Hint tickets after a repair: when the tickets' row came back, it holds what the 1.2.0 grant gave
// (the copy's ledger says whether that grant ran; without a ledger row it is taken as given). When
// it did not, the player gets what the rules give for the progress that came back: the starting
// tickets and the 1.2.0 grant for the opened sections and apples.
//
// Each step leaves the files in a state the next start can pick up: a kill before the new file is
// in place repeats the repair, a kill during the build finds data_repair and restores the rows then.

#include <optional>
#include <string>
#include <vector>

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
    // aside (then nothing is changed), and LOCKED when another program holds it past the wait.
    static Examination examine();

    // Worker thread, after the build's scripts: the salvaged rows go back in one transaction.
    static void restoreSalvagedRows();

    struct Notice {
        std::string asidePath;
        int keptRows = 0; // player rows brought back; 0 when nothing could be read
        // The player's tables ("stage_user", "section_user", "item_user") whose rows the damaged
        // file did not give up: made anew with the rows a new player starts with.
        std::vector<std::string> lostTables;
    };
    // The repair not yet told to the player, marked as told. Main thread, once the build is done.
    static std::optional<Notice> takeNotice();

    // What examine() would call damaged, without changing anything (a reason, or nothing). A file
    // another program holds is not damaged: that raises DataError LOCKED.
    static std::optional<std::string> findDamage(const std::string& dbPath);

private:
    static void addLostColumn();
};
