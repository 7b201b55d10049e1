#pragma once
// One stage as the data scripts hold it: the stage row, its square and barricade rows and its stored
// hint. Everything in the toolkit works on these records, so what it checks is exactly what ships.

#include "data/StageData.h"

#include <string>
#include <vector>

namespace stagekit {

struct StageDef {
    StageData::Stage stage;
    std::vector<StageData::StageSquare> squares;
    std::vector<StageData::StageBarricade> barricades;
    std::vector<StageData::StageHint> hints;

    int startIndex() const { return stage.startX + stage.startY * stage.width; }
    // Makes this stage's size the board size in use (GameCalculator::mData).
    void use() const;
    // Replaces the hint rows by the given flick directions, numbered from 1.
    void setHints(const std::vector<int>& directions);
    std::vector<int> hintDirections() const;
};

// A stage written as text, top row first, one cell of two characters per square, cells separated by
// spaces. First character, the square: '.' ice, 'G' apple, 'g' ground, '#' ice block, 'c' cracked
// ice, 'J' spring pad. Second character, what stands on it: '.' nothing, '@' the seal's start, 'o' a
// stone, or a digit n for an animal whose directions are animals[n] (e.g. "2,3").
// Throws std::invalid_argument with the reason for text that does not describe a board.
StageDef parseStage(const std::vector<std::string>& rows, const std::vector<std::string>& animals = {},
                    int stageId = 9001);

// The eight mirror images of a board (four when it is not square) map a stage onto its twins; the
// smallest text of all of them names the stage up to mirroring.
std::string canonicalLayout(const StageDef& def);

// Direction letters "UDRL" <-> GameDefine::eDIRECTION values.
char directionLetter(int dir);
int directionFromLetter(char letter); // -1 for anything else
std::string directionLetters(const std::vector<int>& dirs);

// The animal directions of a barricade param, read as the game reads them: pieces between ","s,
// each its leading number.
std::vector<int> parseAnimalDirections(const std::string& param);

} // namespace stagekit
