/*
 * Puts a stage on the game's own board, seal and move driver, flicks it one direction at a time
 * and writes the board out as text. The constructor leaves the driver begun and ticked once;
 * play() then hands it each flick, and count() and result() read the outcome back from it. The
 * board's size lives in the static GameCalculator::mData, which describeField() reads too, so a
 * board must be described while that still holds its size.
 */
#include "TickPlay.h"

#include "BoardLetters.h"
#include "engine/core/Director.h"
#include "engine/scene/Node.h"
#include "puzzle/Barricade.h"
#include "puzzle/Character.h"
#include "puzzle/Crack.h"
#include "puzzle/Field.h"
#include "puzzle/GameCalculator.h"
#include "puzzle/MoveDriver.h"
#include "puzzle/Square.h"

namespace stagekit {

TickPlay::TickPlay(StageData::Stage stage, const std::vector<StageData::StageSquare>& squares,
                   const std::vector<StageData::StageBarricade>& barricades, floe::Node* parent) {
    GameCalculator::mData = {stage.width, stage.height};
    mField = std::make_unique<Field>(stage, squares, barricades, false);
    // Squares are numbered row by row: on a board 5 wide, a start at x 2, y 1 is square 7.
    mSeal = std::make_unique<Character>(stage.startX + stage.startY * stage.width);
    mDriver = std::make_unique<MoveDriver>(*mField, *mSeal, MoveCount(stage.moveLimit, stage.perfectCount));
    parent->addChild(mField->getNode(), 0);
    parent->addChild(mSeal->getNode(), 1);
    // Where the controller stands once the intro hop has ended, and its first tick of play, which
    // sees a seal boxed in from the start.
    mDriver->begin();
    mDriver->tick();
}

TickPlay::~TickPlay() {
    // Members are destroyed after this body, so both nodes leave the parent while the board and
    // seal still exist.
    mField->getNode()->removeFromParent();
    mSeal->getNode()->removeFromParent();
}

int TickPlay::sealIndex() const {
    return mSeal->getNowIndex();
}

int TickPlay::count() const {
    return mDriver->getCount();
}

TickPlay::Result TickPlay::result() const {
    if (!mDriver->isEnded()) {
        return Result::Playing;
    }
    return mDriver->isCleared() ? Result::Cleared : Result::Failed;
}

std::string TickPlay::describe() const {
    return describeField(*mField, sealIndex());
}

bool TickPlay::play(int dir) {
    if (result() != Result::Playing) {
        return false;
    }
    // The cast checks nothing: dir has to be 0 to 3.
    return mDriver->playMove(static_cast<GameDefine::eDIRECTION>(dir),
                             [] { floe::Director::getInstance().stepFrames(1); });
}

std::string describeField(const Field& field, int sealIndex) {
    const int width = GameCalculator::width();
    std::string text;
    for (int y = GameCalculator::height() - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const int i = GameCalculator::xyToIndex(x, y);
            const Square* square = field.getSquare(i);
            char s = letters::square(field.getSquareType(i));
            // The square's type alone does not tell a broken crack from a whole one, so the object
            // itself is asked; the cast gives null for other squares.
            if (const auto* crack = dynamic_cast<const Crack*>(square);
                crack != nullptr && !crack->isIntact()) {
                s = letters::kBrokenCrack;
            }
            const Barricade* barricade = field.getBarricade(i);
            char b = letters::kNothing;
            if (barricade->isType(StageData::CRAP)) {
                b = letters::kStone;
            } else if (barricade->isType(StageData::ANIMAL)) {
                b = letters::facing(barricade->getTartgetDirection());
            }
            if (i == sealIndex) {
                // With '!' the letter of what stands there is lost: a stone and an animal under
                // the seal read the same.
                b = b == letters::kNothing ? '@' : '!';
            }
            text += s;
            text += b;
            text += x + 1 < width ? ' ' : '\n';
        }
    }
    return text;
}

} // namespace stagekit
