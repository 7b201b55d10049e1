#pragma once
// The data folder (database and settings) must take writes before anything is built or played:
// a read-only or full folder would otherwise lose the player's progress without a word.

namespace DataDirectory {

// Creates the folder when missing and writes, syncs and removes a small probe file in it. Throws
// DataError (DATA_DIRECTORY, naming the folder and the system's reason) when any of that fails.
void requireWritable();

} // namespace DataDirectory
