/*
 * Rolls a pushed stone: move() only stores the target and raises _moving, then update() steps it
 * each frame until arrival clears the flag.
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
    _picture = floe::Sprite::createWithSpriteFrameName("game_stone.png");
    addChild(_picture);
    return true;
}

void Crap::move(const floe::Vec2& target) {
    _moving = true;
    _target = target;
    PuzzleSound::play(AudioManager::SE_ROCK_MOVE);
}

void Crap::update() {
    if (_moving && PuzzleMotion::stepTowards(*this, _target, SPEED)) {
        _moving = false;
    }
}

void Crap::updateForceEnd() {
    // Without this check a stone never pushed would jump to a _target no move has set.
    if (_moving) {
        setPosition(_target);
        _moving = false;
    }
}
