#pragma once
// A stage a friend sent as a stage code, played outside the player's progress. The desktop program
// takes the code from its command line and checks it before anything starts: it must read (see
// StageCode.h) and describe a stage the game can play (one apple, the seal free to move, a stored
// hint within the limits). The game then runs on a data folder of its own, made for the run and
// removed after it, so nothing of the player's saved data is opened, let alone changed. Once the
// title has built that database, the game goes straight to the stage (a stage of the first
// section, after its last), where the stored hint is first played on a hidden board by the game's
// own move driver: a stage whose hint does not clear it is not opened.

#include "data/StageCode.h"

#include <functional>
#include <optional>
#include <string>

namespace SharedStage {

// Reads and checks the code; throws StageCodeError with the reason when the game cannot play it.
void offer(const std::string& code);
bool pending();
// The data rules a shared stage must keep beyond what a code can carry at all; empty when kept.
std::string problemOf(const CodedStage& stage);

// A folder made for this run's data (under the system's temporary folder), and its removal.
std::string makeScratchDataFolder();
void removeScratchDataFolder(const std::string& path);

// With a stage offered, start (the title's way into the game, skipping the tap) runs at the start
// of the next frame, outside any action, since the check plays the board's own actions; true then.
bool startSoon(std::function<void()> start);

// On the main thread once the database is built: puts the stage into it, replays the hint and, when
// it clears, replaces the running scene by the stage's game scene. False (and the reason on
// stderr) when nothing was opened: no stage offered, or its hint does not clear it.
bool openIfPending();

} // namespace SharedStage
