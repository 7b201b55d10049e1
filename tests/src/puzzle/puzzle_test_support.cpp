/*
 * Turns stages drawn as text into the rows that the board classes take, and runs the engine
 * without a display around each test. makeStage fills a StageFixture but leaves the global board
 * size alone, so a test calls use() before anything that converts between indices and positions.
 * SetUp and TearDown bracket each test, because the director, the sound sink and the simulation
 * flag are global and would otherwise carry over from one test to the next.
 */
#include "puzzle_test_support.h"

#include "engine/backend/null/NullBackend.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "localize/LocalizeManager.h"
#include "puzzle/Barricade.h"
#include "puzzle/Field.h"
#include "puzzle/GameCalculator.h"
#include "puzzle/GameData.h"
#include "puzzle/PuzzleSound.h"
#include "stagekit/board/BoardLetters.h"

#include <stdexcept>

namespace puzzle_test {

void StageFixture::use() const {
    // The size is static and shared, so with several fixtures the last use() decides how indices
    // are read.
    GameCalculator::mData = {stage.width, stage.height};
}

GameDefine::eDIRECTION directionOf(char letter) {
    const int dir = stagekit::letters::directionOf(letter);
    // A negative value marks a letter that is no direction; throwing here keeps it from being cast
    // to the enum.
    if (dir < 0) {
        throw std::invalid_argument(std::string("not a direction letter: ") + letter);
    }
    return static_cast<GameDefine::eDIRECTION>(dir);
}

// The first square row sets the width: a shorter later row throws from at(), while extra
// characters in a longer one are ignored. An empty squareRows throws as well.
StageFixture makeStage(const std::vector<std::string>& squareRows,
                       const std::vector<std::string>& barricadeRows,
                       const std::map<char, std::string>& animals, const std::string& hints) {
    StageFixture f;
    const int height = static_cast<int>(squareRows.size());
    const int width = static_cast<int>(squareRows.at(0).size());
    f.stage.stageId = 9001;
    f.stage.sectionId = 9;
    f.stage.stageNo = 1;
    f.stage.width = width;
    f.stage.height = height;
    f.stage.moveLimit = 99;
    f.stage.perfectCount = 99;
    for (int r = 0; r < height; ++r) {
        // Text runs from the top down but y grows upward: with height 4, row 3 becomes y 0, so an
        // 'S' opening the last row starts at index 0.
        const int y = height - 1 - r;
        for (int x = 0; x < width; ++x) {
            const char c = squareRows[r].at(x);
            // The starts and the explicit plain-ice row first, then the board letters.
            int type = -1;
            if (c == 'S' || c == 's' || c == 'A') {
                f.stage.startX = x;
                f.stage.startY = y;
                type = c == 's' ? StageData::GROUND : c == 'A' ? StageData::GOAL : -1;
            } else if (c == 'n') {
                type = StageData::NORMAL;
            } else if (const std::optional<int> kind = stagekit::letters::squareKind(c)) {
                // Plain ice from a board letter is stored as no row at all, so "S..G" yields a
                // single square row, at x 3.
                type = *kind == StageData::NORMAL ? -1 : *kind;
            } else {
                throw std::invalid_argument(std::string("unknown square letter: ") + c);
            }
            if (type >= 0) {
                f.squares.push_back({f.stage.stageId, x, y, type, ""});
            }
            if (barricadeRows.empty()) {
                continue;
            }
            const char b = barricadeRows.at(r).at(x);
            if (b == 'o') {
                f.barricades.push_back({f.stage.stageId, x, y, StageData::CRAP, ""});
            } else if (b == 'e') {
                f.barricades.push_back({f.stage.stageId, x, y, 5, ""});
            } else if (b != '.') {
                // A letter without an entry in animals throws from at().
                f.barricades.push_back({f.stage.stageId, x, y, StageData::ANIMAL, animals.at(b)});
            }
        }
    }
    int moveNo = 1;
    for (char h : hints) {
        f.hints.push_back({f.stage.stageId, moveNo++, directionOf(h)});
    }
    return f;
}

::testing::AssertionResult barricadesOnTheirCells(const Field& field) {
    // The bounds come from the global size, so the field's own fixture must be the one in use.
    for (int i = 0; i < GameCalculator::width() * GameCalculator::height(); ++i) {
        const Barricade* barricade = field.getBarricade(i);
        if (barricade->isType(StageData::EMPTY)) {
            continue;
        }
        const floe::Vec2 centre = GameCalculator::indexToPosition(i);
        // The comparison is exact, so a barricade still between two cells fails.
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
    PuzzleSound::setSink([this](AudioManager::eAUDIO_TYPE type) { sounds.push_back(type); });
    mScene = floe::Scene::create();
    floe::Director::getInstance().runWithScene(mScene.get());
}

void PuzzleTest::TearDown() {
    // The sink captured this fixture's pointer, so it must go before the fixture is destroyed.
    PuzzleSound::setSink({});
    GameData::isSimulate = false;
    mScene.reset();
    floe::Director::getInstance().reset();
}

void PuzzleTest::frames(int n) {
    floe::Director::getInstance().stepFrames(n);
}

} // namespace puzzle_test
