#pragma once
// Board geometry: square indexes, the pixel layout of each board size and the conversions between
// indexes and points. Everything reads the one board size in use, mData.

#include "engine/base/Geometry.h"
#include "puzzle/GameDefine.h"

#include <utility>

class GameCalculator {
public:
    // Board width (columns) and height (rows) of the stage being played. Set it before a board, a
    // seal or a hint replay is built.
    static std::pair<int, int> mData;

    // One square's cell in board units (79, not 80; 77, not 78).
    static constexpr int SQUARE_WIDTH = 79;
    static constexpr int SQUARE_HEIGHT = 77;

    static int width() { return mData.first; }
    static int height() { return mData.second; }

    // x + y * width, unchecked.
    static int xyToIndex(int x, int y);
    static bool isEnableIndex(int index);
    // The centre of the square; (0, 0) for an index off the board.
    static floe::Vec2 indexToPosition(int index);
    // The square under the point. Points left, right or below the board fall on the nearest square;
    // points above the top row give an index past the board.
    static int positionToIndex(const floe::Vec2& point);

    // The neighbour of index in dir, or -1. Never wraps from one row's end into the next row.
    static int neighborIndex(int index, int dir);

    // The lower-left corner of square 0 for the current board size; throws std::out_of_range for a
    // width outside 4-8.
    static floe::Vec2 boardOrigin();
};
