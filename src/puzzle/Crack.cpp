/*
 * Begins with the crazing shown and the hole hidden; slipped() swaps them and raises the count
 * that turns isIntact() false.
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
    mCrazing = addPicture("game_crazing.png");
    mHole = addPicture("game_hole.png");
    if (!mCrazing || !mHole) {
        return false;
    }
    mHole->setVisible(false);
    return true;
}

void Crack::slipped() {
    ++mSlippedCount;
    // A second call finds the crazing without this parent and skips the removal.
    if (mCrazing && mCrazing->getParent() == this) {
        mCrazing->removeFromParent();
    }
    mHole->setVisible(true);
    PuzzleSound::play(AudioManager::SE_ICE_BREAK);
}
