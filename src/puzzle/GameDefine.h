#pragma once
// Types shared by every piece of the puzzle: the board, the seal, the stage data and the hint.

#include <cstdint>

class GameDefine {
public:
    // A flick direction on the board. Row 0 is the bottom row, so UP means row + 1 (larger screen y).
    // NONE is what a barricade that never moves reports; any value above LEFT is not a direction.
    enum eDIRECTION : int32_t {
        UP = 0,
        DOWN = 1,
        RIGHT = 2,
        LEFT = 3,
        NONE = 4,
    };

    static bool isDirection(int value) { return value >= UP && value <= LEFT; }
};
