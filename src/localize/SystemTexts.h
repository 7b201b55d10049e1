#pragma once
// The few texts the game must be able to show when its message catalogue cannot be trusted: the
// catalogue lives in the game database, and these speak about the database itself, a damaged
// install or a disk that takes no writes. Kept in code, in the game's languages (and English for
// the desktop user's log and the line below), with the characters of the bundled font subsets only.

#include "localize/LocalizeManager.h"

#include <string>
#include <vector>

namespace SystemTexts {

// Why the game cannot start (the error screen).
enum eCAUSE {
    BROKEN_FILES,    // pictures, sprite sheets, fonts or sounds of the install missing or damaged
    VERSION_FILE,    // the data version file is missing or unusable
    MISSING_SCRIPTS, // a listed data version has no scripts
    SCRIPT_FAILED,   // a statement of a data script failed
    DATABASE,        // the game database cannot be read or written
    DATA_DIRECTORY,  // the data folder is read-only or full
    LOCKED,          // another program holds the game database
    UNEXPECTED,      // the game itself failed (a fault of ours, not of the player's files)
};

struct Text {
    std::string local;   // in the language asked for (for English the same as the English line)
    std::string english; // the short English line
};

// The language the game shows: the current one, or Hong Kong Chinese (a fresh install's) while
// none is decided.
LocalizeManager::eTYPE shownLanguage();

Text cannotStart(LocalizeManager::eTYPE language);
Text cause(eCAUSE cause, LocalizeManager::eTYPE language);
// The label before the file that is named.
Text fileLabel(LocalizeManager::eTYPE language);

// The notice at the title after a damaged database was rebuilt.
Text repaired(bool progressKept, LocalizeManager::eTYPE language);
// After a repair that brought progress back but not all of it: what started over, named for the
// player (tables "stage_user", "section_user", "item_user"; others are left out).
Text partlyLost(const std::vector<std::string>& lostTables, LocalizeManager::eTYPE language);
Text keptAsideLabel(LocalizeManager::eTYPE language);
// Tapping closes the notice.
Text tapToClose(LocalizeManager::eTYPE language);

// The message a clear shows when its progress could not be written (current language).
std::string clearNotSaved();

} // namespace SystemTexts
