/*
 * Builds the game's board, seal and move driver from a stage and steps them for playback. show()
 * replaces whatever was there, and playback both starts and stops through it, so each run begins
 * from the stage's start. tick() then alternates between a move under way and a pause. When a
 * build fails the pointers stay null, which the other methods test before they use them.
 */
#include "BoardView.h"

#include "engine/scene/LayerColor.h"
#include "puzzle/Character.h"
#include "puzzle/Field.h"
#include "puzzle/GameCalculator.h"
#include "puzzle/MoveDriver.h"

#include <cmath>

namespace stagekit::editor {

namespace {
constexpr int kPauseTicks = 20;
}

BoardView::BoardView() : mScene(floe::Scene::create()) {
    // The sea-blue the board stands on in the game, so light ice stays visible.
    mScene->addChild(floe::LayerColor::create(floe::Color4B(36, 78, 120, 255)), -1);
}

BoardView::~BoardView() {
    release();
}

void BoardView::release() {
    if (mBoardNode) {
        mBoardNode->removeFromParent();
        mBoardNode.reset();
    }
    // The driver was built on the field and the seal, so it goes before them.
    mDriver.reset();
    mSeal.reset();
    mField.reset();
}

void BoardView::show(const StageDef& def) {
    release();
    mPlaying = false;
    mMoving = false;
    // Starting or stopping playback passes mDef itself, so this can be a self-assignment.
    mDef = def;
    mError.clear();
    try {
        mDef.use();
        mField = std::make_unique<Field>(mDef.stage, mDef.squares, mDef.barricades, false);
        mSeal = std::make_unique<Character>(mDef.startIndex());
    } catch (const std::exception& e) {
        // mSeal is still null whichever constructor threw, so only the field can be left over.
        mField.reset();
        mError = e.what();
        return;
    }
    mBoardNode = floe::Node::create();
    mBoardNode->addChild(mField->getNode(), 0);
    mBoardNode->addChild(mSeal->getNode(), 1);
    mScene->addChild(mBoardNode.get());
    mDriver = std::make_unique<MoveDriver>(*mField, *mSeal,
                                           MoveCount(mDef.stage.moveLimit, mDef.stage.perfectCount));
    mDriver->begin();
}

bool BoardView::cellAt(const floe::Vec2& design, int& x, int& y) const {
    if (!mField) {
        return false;
    }
    const floe::Vec2 origin = GameCalculator::boardOrigin();
    // A plain cast rounds toward zero and would put a point half a square left of the board in
    // column 0; floor gives -1, which the range test refuses.
    x = static_cast<int>(std::floor((design.x - origin.x) / GameCalculator::SQUARE_WIDTH));
    y = static_cast<int>(std::floor((design.y - origin.y) / GameCalculator::SQUARE_HEIGHT));
    return x >= 0 && y >= 0 && x < mDef.stage.width && y < mDef.stage.height;
}

floe::Vec2 BoardView::cellCentre(int x, int y) const {
    return GameCalculator::indexToPosition(GameCalculator::xyToIndex(x, y));
}

void BoardView::startPlayback(const std::vector<int>& flicks) {
    show(mDef);
    if (!mDriver) {
        return;
    }
    mFlicks = flicks;
    mNext = 0;
    mPlaying = true;
    mMoving = false;
    mPause = kPauseTicks;
}

void BoardView::stopPlayback() {
    show(mDef);
}

void BoardView::tick() {
    if (!mPlaying || !mDriver) {
        return;
    }
    if (mMoving) {
        mDriver->tick();
        if (mDriver->isEnded() || mDriver->isResting()) {
            mMoving = false;
            mPause = kPauseTicks;
        }
        return;
    }
    if (mDriver->isEnded()) {
        // Let the seal and the board finish what they show, then the playback is over.
        mDriver->settle();
        // The pause was set to 20 when the last move ended, so settle() runs for 20 ticks and the
        // twentieth ends the playback.
        if (--mPause <= 0) {
            mPlaying = false;
        }
        return;
    }
    if (mPause > 0) {
        --mPause;
        return;
    }
    if (mNext >= mFlicks.size()) {
        mPlaying = false;
        return;
    }
    // The flick only starts the move; the following ticks carry it on until the driver rests or
    // ends.
    mDriver->flick(static_cast<GameDefine::eDIRECTION>(mFlicks[mNext++]));
    mMoving = true;
}

int BoardView::count() const {
    return mDriver ? mDriver->getCount() : 0;
}

bool BoardView::cleared() const {
    // Reaching the goal is not enough: the move count has to pass its own test as well.
    return mDriver && mDriver->getEnd() == MoveDriver::GOAL && mDriver->getMoves().isClear(true);
}

} // namespace stagekit::editor
