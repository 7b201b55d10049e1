/*
 * Runs a jump pad as a cycle of states: the board's moveIn() squashes it, its jump() springs it,
 * and changeState() is then ignored until the sequence ends and the next update() restores IDLE.
 */
#include "puzzle/Jump.h"

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/action/TransformActions.h"
#include "engine/scene/Sprite.h"
#include "puzzle/PuzzleSound.h"

Jump* Jump::create() {
    return floe::createAutoreleased(new Jump());
}

bool Jump::init() {
    if (!Square::init()) {
        return false;
    }
    _picture = addPicture("game_jump.png");
    if (_picture == nullptr) {
        return false;
    }
    // Centred on the cell, but squashing and stretching from its bottom edge.
    const float h = _picture->getBoundingBox().size.height;
    _picture->setAnchorPoint(floe::Vec2(0.5f, 0.0f));
    // The anchor is now the bottom edge, so half the height is taken off: a picture 80 high sits
    // at y = -40 and spans -40 to 40.
    _picture->setPosition(0.0f, -h / 2.0f);
    return true;
}

void Jump::update() {
    if (_state == DONE) {
        _state = IDLE;
    }
}

void Jump::changeState() {
    switch (_state) {
    case IDLE: {
        _picture->stopActionByTag(ACTION_TAG);
        floe::Action* squash = floe::ScaleTo::create(0.2f, 1.0f, 0.4f);
        squash->setTag(ACTION_TAG);
        _picture->runAction(squash);
        _state = STANDBY;
        break;
    }
    case STANDBY:
        spring();
        break;
    case SPRINGING:
    case DONE:
        break;
    }
}

void Jump::spring() {
    // The squash may still be running if the throw comes within 0.2 seconds, and two actions would
    // then both drive the scale.
    _picture->stopActionByTag(ACTION_TAG);
    // The steps add up to 1.1 seconds and end at scale 1, so the next squash starts from full
    // height.
    floe::Action* sequence = floe::Sequence::create(
        floe::ScaleTo::create(0.15f, 1.0f, 2.0f), floe::DelayTime::create(0.4f),
        floe::ScaleTo::create(0.15f, 1.0f, 0.85f), floe::ScaleTo::create(0.1f, 1.0f, 1.05f),
        floe::ScaleTo::create(0.1f, 1.0f, 0.95f), floe::ScaleTo::create(0.1f, 1.0f, 1.02f),
        floe::ScaleTo::create(0.1f, 1.0f, 1.0f), floe::CallFunc::create([this] { _state = DONE; }));
    sequence->setTag(ACTION_TAG);
    _picture->runAction(sequence);
    PuzzleSound::play(AudioManager::SE_JUMP);
    _state = SPRINGING;
}
