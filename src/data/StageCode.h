#pragma once
// A stage as one short line of text, for a designer to send a board to a friend: "cv1-" and the
// board, its start, its two limits, its animals' turns and its stored hint packed into bits,
// written in the URL-safe base64 alphabet (so it also travels in a web address's fragment), with a
// checksum. Reading a code checks everything before anything is built from it: the version, the
// alphabet, the length, the checksum and every field's range, so a damaged or hostile code gives
// a clear reason and never a board the game cannot build.

#include "data/StageData.h"

#include <stdexcept>
#include <string>
#include <vector>

struct CodedStage {
    StageData::Stage stage;
    std::vector<StageData::StageSquare> squares;
    std::vector<StageData::StageBarricade> barricades;
    std::vector<StageData::StageHint> hints;
};

// Why a code cannot be read, in words for whoever typed or pasted it.
class StageCodeError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

namespace StageCode {

constexpr const char* kPrefix = "cv1-";
// Longer than any board the game has could make it: anything beyond is refused unread.
constexpr size_t kMaxLength = 200;

// Throws StageCodeError for a stage a code cannot carry (a size outside 4-8 x 4-10, a start off
// the board, a limit over 99, an animal with no turn or more than 15, a hint over 99 flicks).
std::string encode(const CodedStage& stage);
// The stage of a code under the given id (a code names no id: it is the board, not its place).
CodedStage decode(const std::string& code, int stageId);

} // namespace StageCode
