/*
 * move() only records the goal and sets mMoving; each update() then takes one step until
 * stepTowards() reports arrival, while updateForceEnd() jumps there at once. Both clear mMoving,
 * which isEffect() reports as a running animation.
 */
#include "puzzle/Crap.h"

#include "engine/scene/Sprite.h"
#include "puzzle/PuzzleMotion.h"
#include "puzzle/PuzzleSound.h"

Crap* Crap::create() {
    return floe::createAutoreleased(new Crap());
}

bool Crap::init() {
    if (!Barricade::init()) {
        return false;
    }
    mPicture = floe::Sprite::createWithSpriteFrameName("game_stone.png");
    addChild(mPicture);
    return true;
}

void Crap::move(const floe::Vec2& target) {
    mMoving = true;
    mTarget = target;
    PuzzleSound::play(AudioManager::SE_ROCK_MOVE);
}

void Crap::update() {
    if (mMoving && PuzzleMotion::stepTowards(*this, mTarget, SPEED)) {
        mMoving = false;
    }
}

void Crap::updateForceEnd() {
    if (mMoving) {
        setPosition(mTarget);
        mMoving = false;
    }
}
