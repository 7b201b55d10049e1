/*
 * Shows the seal and runs its movements as a small state machine. The start methods set up a
 * movement and its state, and repeated calls of update() bring the state back to STOP once the
 * movement is over. Walking is stepped by update() itself, while hops, nudges and jumps are engine
 * actions on _body under ACTION_TAG, whose absence marks their end. _body carries the position and
 * five pictures, the normal one and one per direction, and the view methods choose which is
 * visible.
 */
#include "puzzle/Character.h"

#include "engine/action/Animate.h"
#include "engine/action/Animation.h"
#include "engine/action/MoveActions.h"
#include "engine/action/Repeat.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "engine/action/TransformActions.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "puzzle/GameCalculator.h"
#include "puzzle/PuzzleMotion.h"

#include <cstdio>
#include <stdexcept>
#include <string>

namespace {

const char* const SEAL_SHEET = "image/game_main/character/game_seal_normal.plist";

// Guards the offset tables in startMoveend() and startMoveout(): they have four entries and are
// indexed by the direction itself.
void checkDirection(GameDefine::eDIRECTION dir) {
    if (!GameDefine::isDirection(dir)) {
        throw std::out_of_range("not a direction: " + std::to_string(static_cast<int>(dir)));
    }
}

} // namespace

// Only _body is placed and animated. _node stays its parent, so the positions used in this class
// are in the coordinates of _node.
Character::Character(int index) : _node(floe::Node::create()) {
    _body = floe::Node::create();
    _body->setPosition(GameCalculator::indexToPosition(index));
    _node->addChild(_body);

    // A sheet, frame or picture of the seal that cannot be loaded raises floe::AssetError naming it.
    floe::SpriteFrameCache::getInstance().requireSpriteFramesWithFile(SEAL_SHEET);
    // The frame is looked up by name, so the sheet above has to be loaded first.
    _normal = floe::Sprite::createWithSpriteFrameName("game_seal_normal_0.png");
    _body->addChild(_normal);
    for (int d = 0; d < 4; ++d) {
        char file[64];
        std::snprintf(file, sizeof file, "image/game_main/character/game_seal_%d.png", d);
        _directions[d] = floe::Sprite::create(file);
        _directions[d]->setVisible(false);
        _body->addChild(_directions[d]);
    }
}

// The idle animation runs without end and holds its picture; it ends with the seal (see ~Field).
Character::~Character() {
    _node->cleanup();
}

void Character::showNormalView() {
    _normal->setVisible(true);
    for (auto* picture : _directions) {
        picture->setVisible(false);
    }
}

// Accepts any int: a value outside 0 to 3 hides all five pictures.
void Character::showDirectionView(int dir) {
    _normal->setVisible(false);
    for (int d = 0; d < 4; ++d) {
        _directions[d]->setVisible(d == dir);
    }
}

// Gives -1 for the normal view, 0 to 3 for the visible direction picture, and NONE when no picture
// is visible.
int Character::getViewDirection() const {
    if (_normal->isVisible()) {
        return -1;
    }
    for (int d = 0; d < 4; ++d) {
        if (_directions[d]->isVisible()) {
            return d;
        }
    }
    return GameDefine::NONE;
}

// A vertical difference wins over a horizontal one: from (0, 0), the point (50, 1) is UP. Only at
// equal height does x decide, and an identical point gives LEFT.
GameDefine::eDIRECTION Character::directionTowards(const floe::Vec2& point) const {
    const floe::Vec2& p = _body->getPosition();
    if (point.y > p.y) {
        return GameDefine::UP;
    }
    if (point.y < p.y) {
        return GameDefine::DOWN;
    }
    return point.x > p.x ? GameDefine::RIGHT : GameDefine::LEFT;
}

// Relies on a finished action no longer being found under its tag. While the action still runs,
// nothing changes and the next update() asks again.
void Character::endActionToStop() {
    if (_body->getActionByTag(ACTION_TAG) == nullptr) {
        showNormalView();
        _state = STOP;
    }
}

void Character::update() {
    switch (_state) {
    case START:
        // The idle animation begins only after the opening hops. It runs on _normal under its own
        // tag, so the ACTION_TAG lookups on _body never find it and it cannot hold up a later
        // movement.
        if (_body->getActionByTag(ACTION_TAG) == nullptr) {
            auto& cache = floe::SpriteFrameCache::getInstance();
            floe::Animation* idle =
                floe::Animation::create({cache.requireSpriteFrame("game_seal_normal_0.png"),
                                         cache.requireSpriteFrame("game_seal_normal_1.png")},
                                        0.6f);
            floe::Action* forever = floe::RepeatForever::create(floe::Animate::create(idle));
            forever->setTag(IDLE_TAG);
            _normal->runAction(forever);
            showNormalView();
            _state = STOP;
        }
        break;
    case MOVE: {
        // Any square type other than GROUND uses the sliding speed. The type is read on each call,
        // so a change during a walk takes effect with the next step.
        const float speed = _squareType == StageData::GROUND ? GROUND_SPEED : SLIDE_SPEED;
        if (PuzzleMotion::stepTowards(*_body, _target, speed)) {
            showNormalView();
            _state = STOP;
        }
        break;
    }
    case MOVEEND:
    case MOVEOUT:
    case JUMP:
        endActionToStop();
        break;
    case STOP:
        break;
    }
}

// The arc of a jump can carry the seal to a point that belongs to no valid square; the square it
// jumped from counts then. In the other states the computed index is returned even when
// isEnableIndex() rejects it.
int Character::getNowIndex() const {
    const int i = GameCalculator::positionToIndex(_body->getPosition());
    if (GameCalculator::isEnableIndex(i) || _state != JUMP) {
        return i;
    }
    return GameCalculator::positionToIndex(_jumpOrigin);
}

void Character::startFirstAction() {
    const floe::Vec2 p = _body->getPosition();
    // One hop to a side and back; the second hop mirrors the first.
    const auto hop = [&p](float side) {
        // The sideways halves cancel out: hop(15) goes 15 left and 15 back while the jump lands on
        // p and the tilt returns to 0. One hop lasts 0.3 s, both together 0.6 s, and the seal ends
        // where it began.
        return floe::Spawn::create(
            floe::JumpTo::create(0.3f, p, 60.0f, 1),
            floe::Sequence::create(floe::MoveBy::create(0.15f, floe::Vec2(-side, 0.0f)),
                                   floe::MoveBy::create(0.15f, floe::Vec2(side, 0.0f))),
            floe::Sequence::create(floe::RotateTo::create(0.15f, -side),
                                   floe::RotateTo::create(0.15f, 0.0f)));
    };
    floe::Action* action = floe::Sequence::create(hop(15.0f), hop(-15.0f));
    action->setTag(ACTION_TAG);
    _body->runAction(action);
    _state = START;
}

// Starts no engine action; update() does the stepping. The picture is chosen once, from the
// position before the first step, and stays for the whole walk.
void Character::startMove(const floe::Vec2& target) {
    showDirectionView(directionTowards(target));
    _target = target;
    _state = MOVE;
}

// Plays a short nudge towards dir and a small hop back to the starting point. When a slide ended
// on ground the nudge is skipped, and dir is not checked in that case.
void Character::startMoveend(GameDefine::eDIRECTION dir, bool stoppedBySlide) {
    if (_squareType == StageData::GROUND && stoppedBySlide) {
        showNormalView(); // a seal that crawled onto ground just stops
        _state = STOP;
        return;
    }
    checkDirection(dir);
    // Rows are picked by the numeric value of dir, so their order is tied to the enum. Value 2
    // takes {40, 0}: from (100, 100) the seal goes to (140, 100), then hops back to (100, 100).
    static const floe::Vec2 offsets[] = {{0, 20}, {0, -20}, {40, 0}, {-40, 0}};
    // The squash follows the axis of the nudge: height shrinks to 0.9 for up and down, width for
    // left and right. The second phase restores both to 1.
    const bool vertical = dir == GameDefine::UP || dir == GameDefine::DOWN;
    const floe::Vec2 p = _body->getPosition();
    floe::Action* action = floe::Sequence::create(
        floe::Spawn::create(floe::MoveTo::create(0.1f, p + offsets[dir]),
                            floe::ScaleTo::create(0.1f, vertical ? 1.0f : 0.9f, vertical ? 0.9f : 1.0f)),
        floe::Spawn::create(floe::JumpTo::create(0.1f, p, 10.0f, 1),
                            floe::ScaleTo::create(0.1f, 1.0f, 1.0f)));
    action->setTag(ACTION_TAG);
    _body->runAction(action);
    showDirectionView(dir);
    _state = MOVEEND;
}

void Character::startMoveout(GameDefine::eDIRECTION dir) {
    checkDirection(dir);
    showDirectionView(dir);
    static const floe::Vec2 offsets[] = {{0, 30}, {0, -30}, {30, 0}, {-30, 0}};
    const bool vertical = dir == GameDefine::UP || dir == GameDefine::DOWN;
    const floe::Vec2 p = _body->getPosition();
    floe::Action* action = floe::Sequence::create(
        floe::Spawn::create(floe::MoveTo::create(0.1f, p + offsets[dir]),
                            floe::ScaleTo::create(0.1f, vertical ? 1.0f : 0.95f, vertical ? 0.95f : 1.0f)),
        floe::Spawn::create(floe::MoveTo::create(0.1f, p), floe::ScaleTo::create(0.1f, 1.0f, 1.0f)));
    action->setTag(ACTION_TAG);
    _body->runAction(action);
    _state = MOVEOUT;
}

void Character::startJump(const floe::Vec2& target) {
    // Recorded before the seal leaves the square, because getNowIndex() falls back to it in
    // mid-air.
    _jumpOrigin = _body->getPosition();
    // The arc, then a small rebound on the landing square.
    floe::Action* action = floe::Sequence::create(floe::JumpTo::create(0.6f, target, 80.0f, 1),
                                                  floe::JumpTo::create(0.3f, target, 5.0f, 1));
    action->setTag(ACTION_TAG);
    // A jump on the spot has no direction, and directionTowards() would answer LEFT for it.
    if (_jumpOrigin == target) {
        showNormalView();
    } else {
        showDirectionView(directionTowards(target));
    }
    _body->runAction(action);
    _state = JUMP;
}

// Moves the seal at once, without touching the state, the picture or an action that is still
// running.
void Character::setCharacterIndex(int index) {
    _body->setPosition(GameCalculator::indexToPosition(index));
}

// Changes the picture only; when a running movement ends, update() puts the normal view back.
void Character::setCharacterViewDirection(GameDefine::eDIRECTION dir) {
    showDirectionView(dir);
}
