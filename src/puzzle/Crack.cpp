/*
 * Shows crazed ice until the first slipped() swaps it for the hole; the count never falls, so the
 * change is permanent.
 */
#include "puzzle/Crack.h"

#include "engine/scene/Sprite.h"
#include "puzzle/PuzzleSound.h"

Crack* Crack::create() {
    return floe::createAutoreleased(new Crack());
}

bool Crack::init() {
    if (!Square::init()) {
        return false;
    }
    _crazing = addPicture("game_crazing.png");
    _hole = addPicture("game_hole.png");
    if (!_crazing || !_hole) {
        return false;
    }
    _hole->setVisible(false);
    return true;
}

void Crack::slipped() {
    ++_slippedCount;
    // On a repeat call the crazing is already detached, so this skips it.
    if (_crazing && _crazing->getParent() == this) {
        _crazing->removeFromParent();
    }
    _hole->setVisible(true);
    PuzzleSound::play(AudioManager::SE_ICE_BREAK);
}
