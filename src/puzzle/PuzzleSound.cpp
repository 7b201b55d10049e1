/*
 * Routes puzzle effects to one replaceable sink, falling back to the sound manager.
 */
#include "puzzle/PuzzleSound.h"

#include "puzzle/GameData.h"

#include <utility>

namespace {

PuzzleSound::Sink& sink() {
    // Created on first use, so setSink works however early it is called.
    static PuzzleSound::Sink current;
    return current;
}

} // namespace

void PuzzleSound::play(AudioManager::eAUDIO_TYPE type) {
    if (GameData::isSimulate) {
        return;
    }
    if (sink()) {
        sink()(type);
    } else {
        AudioManager::getInstance().playSe(type);
    }
}

void PuzzleSound::setSink(Sink replacement) {
    sink() = std::move(replacement);
}
