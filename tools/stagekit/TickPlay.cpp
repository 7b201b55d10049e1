#include "TickPlay.h"

#include "Headless.h"
#include "engine/scene/Node.h"
#include "puzzle/Barricade.h"
#include "puzzle/Character.h"
#include "puzzle/Crack.h"
#include "puzzle/Field.h"
#include "puzzle/GameCalculator.h"
#include "puzzle/Square.h"

#include <stdexcept>

namespace stagekit {

namespace {
using Dir = GameDefine::eDIRECTION;
}

TickPlay::TickPlay(const StageDef& def, floe::Node* parent) : mDef(def) {
    mDef.use();
    mField = std::make_unique<Field>(mDef.stage, mDef.squares, mDef.barricades, false);
    mSeal = std::make_unique<Character>(mDef.startIndex());
    parent->addChild(mField->getNode(), 0);
    parent->addChild(mSeal->getNode(), 1);
    mPrevIndex = mDef.startIndex();
    // Where the controller stands once the intro hop has ended.
    mSeal->changeNowOnSquare(mField->getSquareType(sealIndex()));
    mField->prepareFirstMove();
    if (!mField->canMoveAny(sealIndex()) && !mField->isEffect()) {
        mResult = Result::Failed;
    }
}

TickPlay::~TickPlay() {
    mField->getNode()->removeFromParent();
    mSeal->getNode()->removeFromParent();
}

int TickPlay::sealIndex() const {
    return mSeal->getNowIndex();
}

std::string TickPlay::describe() const {
    return describeField(*mField, sealIndex());
}

bool TickPlay::resting() const {
    return mSeal->isState(Character::STOP) && !mField->isEffect() && !mNeedPrepareNextMove && !mSlipPending &&
           !mField->isFinishing();
}

bool TickPlay::play(int dir) {
    if (mResult != Result::Playing) {
        return false;
    }
    flick(dir);
    // A jump with its rebound is the longest step (under a second); a long slide over ground takes a
    // few seconds. A minute without rest means the board is broken.
    for (int guard = 0; guard < 60 * 60; ++guard) {
        tick();
        if (mResult != Result::Playing || resting()) {
            return true;
        }
    }
    throw std::runtime_error("the board never came to rest");
}

void TickPlay::flick(int d) {
    const Dir dir = static_cast<Dir>(d);
    mDirection = d;
    const int i = sealIndex();
    if (mField->canMoveTo(i, dir)) {
        mSeal->startMove(mField->getSlipToPosition(i, dir));
        mField->moved(i);
    } else if (mField->isMoveoutEnable(i, dir)) {
        mSeal->startMoveend(dir, false);
        mField->moveend(i, dir, true);
    } else {
        mSeal->startMoveout(dir);
    }
}

void TickPlay::tick() {
    const Dir dir = static_cast<Dir>(mDirection);
    const int i = sealIndex();
    mSeal->changeNowOnSquare(mField->getSquareType(i));
    switch (mSeal->getState()) {
    case Character::MOVE:
        mNeedPrepareNextMove = true;
        if (!mSlipPending) {
            mSlipPending = mField->isSlipSquare(i);
        }
        mSeal->update();
        if (mSeal->isState(Character::STOP)) {
            if (mField->isSquare(i, StageData::GOAL)) {
                if (mSlipPending) {
                    ++mCount;
                }
                mNeedPrepareNextMove = mSlipPending = false;
                mResult = mCount <= mDef.stage.moveLimit ? Result::Cleared : Result::Failed;
            } else if (mField->isSquare(i, StageData::JUMP)) {
                const int j = mField->getJumpIndex(i, dir);
                mSeal->startJump(GameCalculator::indexToPosition(j));
                mField->jump(j, i);
            } else if (!mField->isStop(i) && mField->canMoveTo(i, dir)) {
                mSeal->startMove(mField->getSlipToPosition(i, dir));
                mField->moved(i);
            } else {
                mSeal->startMoveend(dir, true);
                mField->moveend(i, dir, mField->isSlipSquare(i));
            }
        }
        if (mSeal->isState(Character::MOVE) && i != mPrevIndex) {
            mField->moveIn(i, mPrevIndex);
        }
        break;
    case Character::JUMP:
        mSeal->update();
        if (mSeal->isState(Character::STOP) && mField->isSquare(sealIndex(), StageData::GOAL)) {
            if (mSlipPending) {
                ++mCount;
            }
            mNeedPrepareNextMove = mSlipPending = false;
            mResult = mCount <= mDef.stage.moveLimit ? Result::Cleared : Result::Failed;
        }
        break;
    case Character::MOVEEND:
    case Character::MOVEOUT:
    case Character::START:
        mSeal->update();
        break;
    case Character::STOP:
        break;
    }
    if (mSeal->isState(Character::STOP) && mResult == Result::Playing) {
        if (mNeedPrepareNextMove) {
            mNeedPrepareNextMove = false;
            mField->prepareNextMove(i);
        }
        if (mSlipPending) {
            mSlipPending = false;
            ++mCount;
            if (mCount >= mDef.stage.moveLimit &&
                (mCount != mDef.stage.moveLimit || !mField->isSquare(i, StageData::GOAL))) {
                mResult = Result::Failed;
            }
        }
    }
    mField->update(i);
    if (mResult == Result::Playing && mSeal->isState(Character::STOP) && !mField->canMoveAny(i) &&
        !mField->isEffect()) {
        mResult = Result::Failed; // nothing can move any more
    }
    mPrevIndex = i;
    HeadlessEngine::frame();
}

std::string describeField(const Field& field, int sealIndex) {
    const int width = GameCalculator::width();
    std::string text;
    for (int y = GameCalculator::height() - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const int i = GameCalculator::xyToIndex(x, y);
            const Square* square = field.getSquare(i);
            char s = "Gg#cJ."[field.getSquareType(i)];
            if (const auto* crack = dynamic_cast<const Crack*>(square);
                crack != nullptr && !crack->isIntact()) {
                s = 'h';
            }
            const Barricade* barricade = field.getBarricade(i);
            char b = '.';
            if (barricade->isType(StageData::CRAP)) {
                b = 'o';
            } else if (barricade->isType(StageData::ANIMAL)) {
                const int d = barricade->getTartgetDirection();
                b = d >= 0 && d <= 3 ? "^v><"[d] : '?';
            }
            if (i == sealIndex) {
                b = b == '.' ? '@' : '!';
            }
            text += s;
            text += b;
            text += x + 1 < width ? ' ' : '\n';
        }
    }
    return text;
}

} // namespace stagekit
