#pragma once
// What the desktop program says when it will not start because another run of the game is using
// the same data folder. A message box (or a terminal) shows it with the system's fonts, not the
// game's, so any character may be used. Kept in code in both languages, like the game's other
// texts that cannot come from the message catalogue, with the English line after.

#include "localize/LocalizeManager.h"

#include <string>

namespace game_main {

// The exit code of a start refused so.
constexpr int kExitAlreadyRunning = 3;

// The player's language, then English naming the folder.
std::string alreadyRunningText(LocalizeManager::eTYPE language, const std::string& dataDir);

} // namespace game_main
