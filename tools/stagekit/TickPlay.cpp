/*
 * Builds a stage's field, seal and move driver, feeds flicks to the driver while the headless
 * engine advances frame by frame, and reads the outcome back from the driver. The text form is
 * made from the live field, two characters to a square, so that boards can be compared as strings.
 * Board sizes come from GameCalculator, which is shared, so the stage put in use by the
 * constructor must still be in use when a board is described.
 */
#include "TickPlay.h"

#include "Headless.h"
#include "engine/scene/Node.h"
#include "puzzle/Barricade.h"
#include "puzzle/Character.h"
#include "puzzle/Crack.h"
#include "puzzle/Field.h"
#include "puzzle/GameCalculator.h"
#include "puzzle/MoveDriver.h"
#include "puzzle/Square.h"

namespace stagekit {

TickPlay::TickPlay(const StageDef& def, floe::Node* parent) : mDef(def) {
    mDef.use();
    mField = std::make_unique<Field>(mDef.stage, mDef.squares, mDef.barricades, false);
    mSeal = std::make_unique<Character>(mDef.startIndex());
    mDriver = std::make_unique<MoveDriver>(*mField, *mSeal,
                                           MoveCount(mDef.stage.moveLimit, mDef.stage.perfectCount));
    parent->addChild(mField->getNode(), 0);
    parent->addChild(mSeal->getNode(), 1);
    // Where the controller stands once the intro hop has ended, and its first tick of play, which
    // sees a seal boxed in from the start.
    mDriver->begin();
    mDriver->tick();
}

TickPlay::~TickPlay() {
    // The nodes leave the parent while the field and the seal still exist. The members then go in
    // reverse order of declaration, the driver before the two objects it was given.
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
    return mDriver->playMove(static_cast<GameDefine::eDIRECTION>(dir), [] { HeadlessEngine::frame(); });
}

std::string describeField(const Field& field, int sealIndex) {
    const int width = GameCalculator::width();
    std::string text;
    for (int y = GameCalculator::height() - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const int i = GameCalculator::xyToIndex(x, y);
            const Square* square = field.getSquare(i);
            // The square type is the index into the letters: 0 gives G, 3 gives c, 5 gives a dot.
            // Their order must follow the type values.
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
                // Directions 0, 1, 2 and 3 draw ^, v, > and <.
                b = d >= 0 && d <= 3 ? "^v><"[d] : '?';
            }
            if (i == sealIndex) {
                // An exclamation mark shows the seal on the same square as a stone or an animal.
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
