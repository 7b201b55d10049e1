/*
 * Converts between square indexes, points and neighbours for the board whose size mData holds.
 * Indexes run left to right from the bottom row up, so index = column + row * width.
 * indexToPosition adds cell offsets to boardOrigin and positionToIndex takes the same origin off
 * again, so both rest on one table of origins.
 */
#include "puzzle/GameCalculator.h"

#include "ui/Util.h"

#include <stdexcept>
#include <string>

// Until a stage size is set, 0 x 0 makes every index invalid and boardOrigin throw.
std::pair<int, int> GameCalculator::mData{0, 0};

int GameCalculator::xyToIndex(int x, int y) {
    return x + y * width();
}

bool GameCalculator::isEnableIndex(int index) {
    return index >= 0 && index < width() * height();
}

floe::Vec2 GameCalculator::boardOrigin() {
    switch (width()) {
    case 4:
    case 5:
        return {161.5f, 386.5f};
    case 6:
    case 7:
        return {82.5f, 309.5f};
    case 8:
        return {3.5f, height() <= 8 ? 232.5f : 155.5f};
    default:
        throw std::out_of_range("board width " + std::to_string(width()) +
                                " is not supported (4 to 8 columns)");
    }
}

floe::Vec2 GameCalculator::indexToPosition(int index) {
    if (!isEnableIndex(index)) {
        return {0.0f, 0.0f};
    }
    const floe::Vec2 origin = boardOrigin();
    const int column = index % width();
    const int row = index / width();
    // The centre, rounded down to whole units within the cell.
    int x = static_cast<int>(origin.x + static_cast<float>(column * SQUARE_WIDTH + SQUARE_WIDTH / 2));
    // On an 8 x 8 board index 9 is column 1, row 1: y = 232.5 + 77 + 38 = 347.5, cut to 347.
    const int y = static_cast<int>(origin.y + static_cast<float>(row * SQUARE_HEIGHT + SQUARE_HEIGHT / 2));
    // Squares at or right of the display centre sit one unit further right, so the board looks
    // centred on an even-width display.
    if (Util::getDisplayCenterPos().x <= static_cast<float>(x)) {
        x += 1;
    }
    return {static_cast<float>(x), static_cast<float>(y)};
}

int GameCalculator::positionToIndex(const floe::Vec2& point) {
    const floe::Vec2 origin = boardOrigin();
    const int dx = static_cast<int>(point.x - origin.x);
    const int dy = static_cast<int>(point.y - origin.y);
    int column = dx / SQUARE_WIDTH;
    if (column < 0) {
        column = 0;
    } else if (column > width() - 1) {
        column = width() - 1;
    }
    // Only the lower side is clamped; a row past the top gives an index that isEnableIndex
    // rejects.
    int row = dy / SQUARE_HEIGHT;
    if (row < 0) {
        row = 0;
    }
    return column + row * width();
}

int GameCalculator::neighborIndex(int index, int dir) {
    if (!isEnableIndex(index)) {
        return -1;
    }
    const int w = width();
    const int row = index / w;
    switch (dir) {
    case GameDefine::UP:
        return row < height() - 1 ? index + w : -1;
    case GameDefine::DOWN:
        return row > 0 ? index - w : -1;
    case GameDefine::RIGHT:
        // With width 5, index 4 gives 5 / 5 = 1, not row 0, so the right edge returns -1.
        return (index + 1) / w == row ? index + 1 : -1;
    case GameDefine::LEFT:
        return index % w != 0 ? index - 1 : -1;
    default:
        return -1;
    }
}
