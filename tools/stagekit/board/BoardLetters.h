#pragma once
// The letters a board is written in, one table for all who write or read them: stage files, the
// text pictures of a board the model, the real board and the replay are compared by, and the
// puzzle tests' hand-drawn stages. Two tables that drifted apart would make two boards that are
// the same look different, or the other way round.

#include "data/StageData.h"

#include <optional>
#include <string_view>

namespace stagekit::letters {

// By square kind, StageData::GOAL to NORMAL: the apple, a clod of earth, an ice block, cracked ice,
// a spring pad, plain ice.
inline constexpr std::string_view kSquares = "Gg#cJ.";
// Cracked ice that has broken into a hole (pictures only: a stage starts with every crack whole).
inline constexpr char kBrokenCrack = 'h';
inline constexpr char kStone = 'o';
inline constexpr char kNothing = '.';
// Flick directions, GameDefine::UP, DOWN, RIGHT and LEFT.
inline constexpr std::string_view kDirections = "UDRL";
// An animal looking up, down, right or left.
inline constexpr std::string_view kFacings = "^v><";

// The letter of a square kind; plain ice for NORMAL and any value the game reads as plain ice.
constexpr char square(int kind) {
    return kind >= StageData::GOAL && kind < StageData::NORMAL ? kSquares[static_cast<size_t>(kind)]
                                                               : kSquares.back();
}
// The kind a letter stands for (NORMAL for plain ice); nothing for a letter that is no square.
constexpr std::optional<int> squareKind(char letter) {
    const size_t at = kSquares.find(letter);
    return at == std::string_view::npos ? std::nullopt : std::optional<int>(static_cast<int>(at));
}

// 'U', 'D', 'R', 'L' for directions 0-3, '?' for anything else.
constexpr char direction(int dir) {
    return dir >= 0 && dir <= 3 ? kDirections[static_cast<size_t>(dir)] : '?';
}
// The direction of a letter, -1 for a letter that is none.
constexpr int directionOf(char letter) {
    const size_t at = kDirections.find(letter);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// An animal looking in direction 0-3, '?' for anything else.
constexpr char facing(int dir) {
    return dir >= 0 && dir <= 3 ? kFacings[static_cast<size_t>(dir)] : '?';
}

} // namespace stagekit::letters
