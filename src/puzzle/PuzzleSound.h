#pragma once
// The puzzle's sound effects. A hint replay runs the same rules silently, so every effect of the
// board goes through here and is dropped while GameData::isSimulate is set.

#include "audio/AudioManager.h"

#include <functional>

namespace PuzzleSound {

using Sink = std::function<void(AudioManager::eAUDIO_TYPE)>;

// Plays the effect unless a hint replay is running.
void play(AudioManager::eAUDIO_TYPE type);

// Where effects go: the sound manager, unless replaced (tools that run the rules without audio, tests
// that listen). An empty sink restores the sound manager.
void setSink(Sink sink);

} // namespace PuzzleSound
