#pragma once
// Does a game database hold what the data scripts build? A file can pass SQLite's own integrity
// check and still lack what the game stands on: its stages or sections deleted, a player table
// dropped or made again without a column. The game would then stop on a missing stage, show a
// black stage select, lock every stage or lose the tickets, without a word.
//
// The answer comes from a scratch build: the scripts of every version the database's ledger
// records as built run into a database in memory, and the file must hold every table of it with
// the same columns, every master row of it unchanged, and every starting row of the player's tables
// (the first stage, the first section, the tickets' row). More is allowed: a player's own rows, the
// game's own bookkeeping tables.

#include <array>
#include <optional>
#include <string>

namespace ShippedDataCheck {

// The tables that hold the player's rows; every other table the scripts write is master data.
inline constexpr std::array<const char*, 3> kPlayerTables = {"stage_user", "section_user", "item_user"};

// What is wrong with the database at dbPath (English, for the log), or nothing when it matches, or
// when there is nothing to compare it with: no ledger yet (the build makes one), a repair still
// under way, a version file or scripts that do not run (the build reports those). Versions the
// version file does not list (a database of a later release) leave its rows uncompared. Raises
// DataError LOCKED when another program holds the file past the wait.
std::optional<std::string> findMismatch(const std::string& dbPath);

} // namespace ShippedDataCheck
