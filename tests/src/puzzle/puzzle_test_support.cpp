/*
 * Turns stages drawn as text into stage data, plays them on a headless engine and draws the
 * resulting board as text again. makeStage fills a StageFixture, whose use() puts the board size
 * into GameCalculator, where describe and barricadesOnTheirCells read it back. That size is
 * global, so the fixture last put in use must match the board being examined. PuzzleTest sets up
 * and clears the engine around a test, while TickPlayer hangs a Field and a Character under a node
 * and hands moves to a MoveDriver that works on both.
 */
#include "puzzle_test_support.h"

#include "engine/backend/null/NullBackend.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "localize/LocalizeManager.h"
#include "puzzle/Barricade.h"
#include "puzzle/Character.h"
#include "puzzle/Crack.h"
#include "puzzle/Field.h"
#include "puzzle/GameCalculator.h"
#include "puzzle/GameData.h"
#include "puzzle/MoveDriver.h"
#include "puzzle/PuzzleSound.h"
#include "puzzle/Square.h"

#include <stdexcept>

namespace puzzle_test {

void StageFixture::use() const {
    GameCalculator::mData = {stage.width, stage.height};
}

// Only the four capital letters are accepted; anything else throws, so a typing error in a move
// string fails the test instead of being skipped.
GameDefine::eDIRECTION directionOf(char letter) {
    switch (letter) {
    case 'U':
        return GameDefine::UP;
    case 'D':
        return GameDefine::DOWN;
    case 'R':
        return GameDefine::RIGHT;
    case 'L':
        return GameDefine::LEFT;
    default:
        throw std::invalid_argument(std::string("not a direction letter: ") + letter);
    }
}

StageFixture makeStage(const std::vector<std::string>& squareRows,
                       const std::vector<std::string>& barricadeRows,
                       const std::map<char, std::string>& animals, const std::string& hints) {
    StageFixture f;
    const int height = static_cast<int>(squareRows.size());
    // The first row fixes the width. An empty drawing or a later row that is too short throws
    // std::out_of_range through at(), while extra characters in a longer row are ignored.
    const int width = static_cast<int>(squareRows.at(0).size());
    f.stage.stageId = 9001;
    f.stage.sectionId = 9;
    f.stage.stageNo = 1;
    f.stage.width = width;
    f.stage.height = height;
    // High enough to stay out of the way; tests about limits or page counts overwrite these two.
    f.stage.moveLimit = 99;
    f.stage.perfectCount = 99;
    for (int r = 0; r < height; ++r) {
        // Text runs from the top down but y grows upwards, so rows are flipped. In a 4x4 drawing
        // the last character of the first line is x = 3, y = 3, which is index 15, and the first
        // character of the last line is index 0.
        const int y = height - 1 - r;
        for (int x = 0; x < width; ++x) {
            const char c = squareRows[r].at(x);
            // -1 means that no square row is stored, which is how '.' and 'S' leave plain ice.
            // 'S', 's' and 'A' also set the start, and if several are drawn the last one scanned
            // wins.
            int type = -1;
            switch (c) {
            case '.':
                break;
            case 'S':
                f.stage.startX = x;
                f.stage.startY = y;
                break;
            case 's':
                f.stage.startX = x;
                f.stage.startY = y;
                type = StageData::GROUND;
                break;
            case 'A':
                f.stage.startX = x;
                f.stage.startY = y;
                type = StageData::GOAL;
                break;
            case 'n':
                type = StageData::NORMAL;
                break;
            case 'G':
                type = StageData::GOAL;
                break;
            case 'g':
                type = StageData::GROUND;
                break;
            case '#':
                type = StageData::ROCK;
                break;
            case 'c':
                type = StageData::CRACK;
                break;
            case 'J':
                type = StageData::JUMP;
                break;
            default:
                throw std::invalid_argument(std::string("unknown square letter: ") + c);
            }
            if (type >= 0) {
                f.squares.push_back({f.stage.stageId, x, y, type, ""});
            }
            if (barricadeRows.empty()) {
                continue;
            }
            // Once barricade rows are given they must cover the whole board, since at() throws for
            // a missing row or column.
            const char b = barricadeRows.at(r).at(x);
            if (b == 'o') {
                f.barricades.push_back({f.stage.stageId, x, y, StageData::CRAP, ""});
            } else if (b == 'e') {
                f.barricades.push_back({f.stage.stageId, x, y, 5, ""});
            } else if (b != '.') {
                // A letter without an entry in animals throws std::out_of_range here.
                f.barricades.push_back({f.stage.stageId, x, y, StageData::ANIMAL, animals.at(b)});
            }
        }
    }
    // Stored moves are numbered from 1 in the order of the string.
    int moveNo = 1;
    for (char h : hints) {
        f.hints.push_back({f.stage.stageId, moveNo++, directionOf(h)});
    }
    return f;
}

std::string describe(const Field& field, int sealIndex) {
    const int width = GameCalculator::width();
    std::string text;
    for (int y = GameCalculator::height() - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const int i = GameCalculator::xyToIndex(x, y);
            const Square* square = field.getSquare(i);
            const auto* crack = dynamic_cast<const Crack*>(square);
            // Indexed by the square kind, so the letters must stay in the numeric order of the
            // StageData kinds, with plain ice last at 5.
            const char kinds[] = {'G', 'g', '#', 'c', 'J', '.'};
            char s = kinds[field.getSquareType(i)];
            // The cast gives null for any square that is not a Crack, so only a broken crack
            // replaces its letter with 'h'.
            if (crack != nullptr && !crack->isIntact()) {
                s = 'h';
            }
            const Barricade* barricade = field.getBarricade(i);
            char b = '.';
            if (barricade->isType(StageData::CRAP)) {
                b = 'o';
            } else if (barricade->isType(StageData::ANIMAL)) {
                // Directions 0 to 3 are up, down, right and left; any other value shows as '?'.
                const char faces[] = {'^', 'v', '>', '<', '?'};
                const int d = barricade->getTartgetDirection();
                b = faces[d >= 0 && d <= 3 ? d : 4];
            }
            if (i == sealIndex) {
                // '!' marks the seal sharing a square with a stone or animal, so an overlap shows
                // up in a comparison instead of being hidden by '@'.
                b = b == '.' ? '@' : '!';
            }
            text += s;
            text += b;
            // Each square takes three characters including its separator, so a row 6 wide is 18
            // long, newline included. Tests cut out single rows by that length.
            text += x + 1 < width ? ' ' : '\n';
        }
    }
    return text;
}

::testing::AssertionResult barricadesOnTheirCells(const Field& field) {
    for (int i = 0; i < GameCalculator::width() * GameCalculator::height(); ++i) {
        const Barricade* barricade = field.getBarricade(i);
        // A square with nothing on it still has a barricade object, of type EMPTY, whose position
        // is not checked.
        if (barricade->isType(StageData::EMPTY)) {
            continue;
        }
        const floe::Vec2 centre = GameCalculator::indexToPosition(i);
        if (!(barricade->getPosition() == centre)) {
            return ::testing::AssertionFailure()
                   << "the barricade of square " << i << " stands at (" << barricade->getPosition().x << ", "
                   << barricade->getPosition().y << "), not on its centre";
        }
    }
    return ::testing::AssertionSuccess();
}

// --- PuzzleTest ------------------------------------------------------------------------------------

void PuzzleTest::SetUp() {
    floe::Director::getInstance().reset();
    floe::installNullBackend();
    floe::FileUtils::getInstance().setAssetRoot(CORVALISSE_ASSETS_DIR);
    LocalizeManager::getInstance().changeType(LocalizeManager::JAPANESE);
    GameData::isSimulate = false;
    // The sink captures this fixture, so it must not outlive it; TearDown replaces it with an
    // empty one before anything else.
    PuzzleSound::setSink([this](AudioManager::eAUDIO_TYPE type) { sounds.push_back(type); });
    mScene = floe::Scene::create();
    floe::Director::getInstance().runWithScene(mScene.get());
}

void PuzzleTest::TearDown() {
    PuzzleSound::setSink({});
    // Cleared here as well as in SetUp, so a test that stops in the middle of a replay does not
    // leave the flag set for the next one.
    GameData::isSimulate = false;
    mScene.reset();
    floe::Director::getInstance().reset();
}

void PuzzleTest::frames(int n) {
    floe::Director::getInstance().stepFrames(n);
}

// --- TickPlayer ------------------------------------------------------------------------------------

TickPlayer::TickPlayer(StageFixture& fixture, floe::Node* parent) {
    // The board size has to be in place before the Field and the Character are built, so that
    // anything they work out through GameCalculator fits this stage.
    fixture.use();
    mField = std::make_unique<Field>(fixture.stage, fixture.squares, fixture.barricades, false);
    mSeal = std::make_unique<Character>(fixture.startIndex());
    // The driver works on the field and seal by reference. It is the last member declared, so it
    // is destroyed before them.
    mDriver = std::make_unique<MoveDriver>(*mField, *mSeal,
                                           MoveCount(fixture.stage.moveLimit, fixture.stage.perfectCount));
    parent->addChild(mField->getNode(), 0);
    parent->addChild(mSeal->getNode(), 1);
    // What the controller does once the intro hop has ended.
    mDriver->begin();
}

TickPlayer::~TickPlayer() {
    // The parent belongs to the caller and may live on, so both nodes are taken off it before the
    // Field and Character go.
    mField->getNode()->removeFromParent();
    mSeal->getNode()->removeFromParent();
}

int TickPlayer::sealIndex() const {
    return mSeal->getNowIndex();
}

int TickPlayer::count() const {
    return mDriver->getCount();
}

bool TickPlayer::cleared() const {
    return mDriver->isCleared();
}

bool TickPlayer::play(GameDefine::eDIRECTION dir) {
    // The callback lets the engine advance one frame for each tick the driver runs, so the whole
    // move is finished when this returns.
    return mDriver->playMove(dir, [] { PuzzleTest::frames(1); });
}

void TickPlayer::tick() {
    // The driver goes first, so the frame that follows already advances whatever this tick
    // started.
    mDriver->tick();
    PuzzleTest::frames(1);
}

} // namespace puzzle_test
