/*
 * Plays flicks out on the board one tick at a time. flick picks a slide, a push or a bump and
 * starts it; tick then advances the seal according to its state, and tickSlide decides at each
 * square centre whether to end, jump, glide on or stop. Two flags carry a slide's unfinished
 * business, the board's next step and the move to count, until the seal rests. Once an end is set,
 * tick only settles the animations.
 */
#include "puzzle/MoveDriver.h"

#include "audio/AudioManager.h"
#include "puzzle/Character.h"
#include "puzzle/Field.h"
#include "puzzle/GameCalculator.h"
#include "puzzle/PuzzleSound.h"

#include <stdexcept>

// _prevIndex starts on the seal's own square, so the first tick sees no entry into a new one.
MoveDriver::MoveDriver(Field& field, Character& character, MoveCount moves, Events events)
    : _field(field), _character(character), _moves(moves), _events(std::move(events)),
      _prevIndex(character.getNowIndex()) {}

int MoveDriver::sealIndex() const {
    return _character.getNowIndex();
}

bool MoveDriver::sealOnGoal() const {
    return _field.isSquare(sealIndex(), StageData::GOAL);
}

bool MoveDriver::isCleared() const {
    // With a limit of 0, a counted move to the apple makes the count 1: the end is GOAL but not a
    // clear.
    return isEnded() && _moves.isClear(sealOnGoal());
}

void MoveDriver::begin() {
    _character.changeNowOnSquare(_field.getSquareType(sealIndex()));
    _field.prepareFirstMove();
}

void MoveDriver::flick(GameDefine::eDIRECTION dir) {
    // Kept for the whole slide, since tickSlide reads it at each square centre.
    _direction = dir;
    const int i = sealIndex();
    if (_field.canMoveTo(i, dir)) {
        _character.startMove(_field.getSlipToPosition(i, dir));
        _field.moved(i);
        PuzzleSound::play(AudioManager::SE_SLIP);
    } else if (_field.isMoveoutEnable(i, dir)) {
        // A push from a standstill skips tickSlide, which alone raises the pending flags, so it is
        // not counted.
        _character.startMoveend(dir, false);
        _field.moveend(i, dir, true);
        PuzzleSound::play(AudioManager::SE_COLLIDE);
    } else {
        _character.startMoveout(dir);
        PuzzleSound::play(AudioManager::SE_COLLIDE);
    }
}

void MoveDriver::tick() {
    if (isEnded()) {
        settle();
        return;
    }
    const int i = sealIndex();
    _character.changeNowOnSquare(_field.getSquareType(i));

    switch (_character.getState()) {
    case Character::MOVE:
        tickSlide(i);
        break;
    case Character::JUMP:
        tickJump();
        break;
    case Character::MOVEEND:
    case Character::MOVEOUT:
        _character.update();
        break;
    case Character::START:
    case Character::STOP:
        break;
    }

    if (_character.isState(Character::STOP) && !isEnded()) {
        if (_needPrepareNextMove) {
            _needPrepareNextMove = false;
            _field.prepareNextMove(i);
        }
        if (_slipPending) {
            _slipPending = false;
            countMove();
            // With a limit of 3, a third counted move that rests off the apple ends the play here.
            if (_moves.isOverLimit(_field.isSquare(i, StageData::GOAL)))
                end(OVER_LIMIT);
        }
    }

    _field.update(i);

    // Checked after the field's update, so an effect that finished in this tick no longer holds it
    // back.
    if (!isEnded() && _character.isState(Character::STOP) && isStuckAt(i))
        end(STUCK);

    _prevIndex = i;
}

void MoveDriver::tickSlide(int i) {
    _needPrepareNextMove = true;
    // A move counts once the slide has passed over a square that is not ground.
    if (!_slipPending)
        _slipPending = _field.isSlipSquare(i);
    _character.update();
    if (_character.isState(Character::STOP)) {
        // The seal has reached the centre of square i: go on, jump or stop here.
        if (_field.isSquare(i, StageData::GOAL)) {
            if (_slipPending)
                countMove();
            // Both flags must drop here: after the end tick only settles, and a flag left set
            // would keep isResting false until playMove throws.
            _needPrepareNextMove = _slipPending = false;
            end(GOAL);
        } else if (_field.isSquare(i, StageData::JUMP)) {
            // Pads are tested before gliding on, because a pad is slippery and no stop, so the
            // seal would slide across it.
            const int j = _field.getJumpIndex(i, _direction);
            _character.startJump(GameCalculator::indexToPosition(j));
            _field.jump(j, i);
        } else if (!_field.isStop(i) && _field.canMoveTo(i, _direction)) {
            _character.startMove(_field.getSlipToPosition(i, _direction));
            _field.moved(i);
        } else {
            if (_field.isSlipSquare(i) && !_field.canMoveTo(i, _direction))
                PuzzleSound::play(AudioManager::SE_COLLIDE);
            _character.startMoveend(_direction, true);
            _field.moveend(i, _direction, _field.isSlipSquare(i));
        }
    }
    // _prevIndex changes only at the end of a tick, so a square entered in mid-slide is reported
    // once, not on each tick spent there.
    if (_character.isState(Character::MOVE) && i != _prevIndex)
        _field.moveIn(i, _prevIndex);
}

void MoveDriver::tickJump() {
    _character.update();
    // The index is read again after the update, so the test sees the square the seal landed on.
    if (_character.isState(Character::STOP) && _field.isSquare(sealIndex(), StageData::GOAL)) {
        if (_slipPending)
            countMove();
        _needPrepareNextMove = _slipPending = false;
        end(GOAL);
    }
}

void MoveDriver::settle() {
    _character.update();
    _field.update(sealIndex());
}

bool MoveDriver::playMove(GameDefine::eDIRECTION dir, const std::function<void()>& frame) {
    if (isEnded())
        return false;
    flick(dir);
    // A jump with its rebound is the longest step (under a second); a long slide over ground takes
    // a few seconds. A minute without rest means the board is broken.
    for (int guard = 0; guard < 60 * 60; ++guard) {
        tick();
        frame();
        if (isResting())
            return true;
    }
    throw std::runtime_error("the board never came to rest");
}

bool MoveDriver::isResting() const {
    return _character.isState(Character::STOP) && !_field.isEffect() && !_needPrepareNextMove &&
           !_slipPending && !_field.isFinishing();
}

bool MoveDriver::isStuck() const {
    return isStuckAt(sealIndex());
}

bool MoveDriver::isStuckAt(int i) const {
    return !_field.canMoveAny(i) && !_field.isEffect();
}

void MoveDriver::countMove() {
    _moves.add();
    if (_events.counted)
        _events.counted();
}

void MoveDriver::end(eEND how) {
    // Set before the callback, so a listener that asks isEnded or getEnd already gets the result.
    _end = how;
    if (_events.ended)
        _events.ended(how);
}
