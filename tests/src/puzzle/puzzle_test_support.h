#pragma once
// Shared helpers of the puzzle tests: a headless engine with the real assets, stages drawn as text,
// a text picture of a board, and a player that drives the board and the seal tick by tick the way
// the game controller does.

#include "audio/AudioManager.h"
#include "data/StageData.h"
#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"
#include "puzzle/GameDefine.h"
#include "stagekit/board/TickPlay.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

class Field;

namespace puzzle_test {

// A stage built in code. Rows are given top row first, one character per square:
//   squares:    the board letters of stage files (stagekit/board/BoardLetters.h: '.' plain ice, no
//               row; 'G' apple, 'g' ground, '#' rock, 'c' cracked ice, 'J' jump pad), and 'n' plain
//               ice given as a row (kind 5), 'S' the start on plain ice, 's' the start on ground, 'A'
//               the start on the apple
//   barricades: '.' nothing, 'o' stone, 'e' an explicit empty row (kind 5), any other character an
//               animal whose directions are animals[character]
//   hints:      one of "UDRL" per stored move
struct StageFixture {
    StageData::Stage stage;
    std::vector<StageData::StageSquare> squares;
    std::vector<StageData::StageBarricade> barricades;
    std::vector<StageData::StageHint> hints;

    int startIndex() const { return stage.startX + stage.startY * stage.width; }
    // Makes this the board size in use.
    void use() const;
};

StageFixture makeStage(const std::vector<std::string>& squareRows,
                       const std::vector<std::string>& barricadeRows = {},
                       const std::map<char, std::string>& animals = {}, const std::string& hints = "");

GameDefine::eDIRECTION directionOf(char letter);

// The board as text, top row first: per square its kind ('.', 'G', 'g', '#', 'c', 'h' for a broken
// crack, 'J') and what stands on it ('.', 'o', or '^' 'v' '>' '<' for an animal facing that way),
// with '@' in place of the barricade where the seal is: the toolkit's picture of a real board.
inline std::string describe(const Field& field, int sealIndex) {
    return stagekit::describeField(field, sealIndex);
}

// Every stone and animal stands exactly on the centre of its cell.
::testing::AssertionResult barricadesOnTheirCells(const Field& field);

// A headless engine: null backend, the shipped assets, a running scene, sounds recorded instead of
// played, the muting flag cleared.
class PuzzleTest : public ::testing::Test {
public:
    // n frames of 1/60 s: actions and the auto-release pool, as in the game.
    static void frames(int n = 1);

protected:
    void SetUp() override;
    void TearDown() override;

    floe::Scene* scene() const { return mScene.get(); }
    std::vector<AudioManager::eAUDIO_TYPE> sounds;

private:
    floe::RefPtr<floe::Scene> mScene;
};

// Plays a stage the way the game controller does, tick by tick: the same calls on the board and the
// seal, the same move counting, one engine frame per tick. The toolkit's checks play through the
// same driver.
using TickPlayer = stagekit::TickPlay;

} // namespace puzzle_test
