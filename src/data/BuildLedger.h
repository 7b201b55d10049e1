#pragma once
// What the game database records about its own build, in the table data_version: which versions'
// scripts are committed in it, and whether a version's one database-side upgrade step (the hint
// tickets of 1.2.0) has run. Each row is written in the same transaction as what it records, so the
// database alone answers "built?" and "granted?", whatever happened to the settings file.
//
// Databases made before the ledger existed have no such table; adopt() makes one for them from the
// settings' version markers, or, when the settings are gone too, from what the database holds.

#include <map>
#include <optional>
#include <string>
#include <vector>

class BuildLedger {
public:
    // Version name -> its database-side upgrade step has run (or it has none).
    using Entries = std::map<std::string, bool>;

    // The version whose upgrade step adds to the player's rows (hint tickets): the one step that
    // must never run twice.
    static constexpr const char* kTicketVersion = "1.2.0";

    // The recorded versions; nothing when the database holds no ledger. Opens no new file. A file
    // that cannot be read raises DataError: a database another program holds locked is never
    // taken for one that was not built (which would run its scripts into the lock).
    static std::optional<Entries> read();
    // The ledger, made first when the database has none (see above). Worker thread, at the start
    // of a build.
    static Entries adopt(const std::vector<std::string>& versions);

    // Inside the version's transaction, after its scripts.
    static void recordBuilt(const std::string& version);
    // Inside the transaction of the version's database-side upgrade step.
    static void recordUpgraded(const std::string& version);

    static bool hasDatabaseStep(const std::string& version) { return version == kTicketVersion; }
    static bool tableExists(const std::string& table);

private:
    static void createTable();
};
