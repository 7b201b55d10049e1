// The editor's region tools: copy and paste, erase, move, mirror, turn and shift. They all build
// the next board whole and then go through commitArranged, so one set of rules (one apple, never
// lost; the seal's start free) holds for every tool, as it does for painting.

#include "EditorModel.h"
#include "puzzle/GameDefine.h"

#include <algorithm>
#include <functional>

namespace stagekit::editor {

namespace {

std::string at(int x, int y) {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

// The animals' cycles seen in a mirror or after a quarter turn clockwise: the game's directions,
// with up being a larger row.
int mirrored(int d, Flip flip) {
    // Only the two directions along the flip swap; the other two stay as they are. Mirroring twice
    // gives the first direction back.
    if (flip == Flip::LeftRight) {
        return d == GameDefine::LEFT ? GameDefine::RIGHT : d == GameDefine::RIGHT ? GameDefine::LEFT : d;
    }
    return d == GameDefine::UP ? GameDefine::DOWN : d == GameDefine::DOWN ? GameDefine::UP : d;
}

int turnedClockwise(int d) {
    switch (d) {
    case GameDefine::UP:
        return GameDefine::RIGHT;
    case GameDefine::RIGHT:
        return GameDefine::DOWN;
    case GameDefine::DOWN:
        return GameDefine::LEFT;
    case GameDefine::LEFT:
        return GameDefine::UP;
    default:
        return d;
    }
}

// Works on its own copy of the cell, so the board being read stays intact. Each entry is mapped in
// place and the order of the cycle is kept.
Cell withDirections(Cell c, const std::function<int(int)>& map) {
    for (int& d : c.animalDirections) {
        d = map(d);
    }
    return c;
}

} // namespace

// The region tools loop from the lower corner to the upper one, so a reversed rectangle would
// visit no squares. Corners (5, 1) and (2, 3) become 2, 1 to 5, 3.
Region Region::spanning(int ax, int ay, int bx, int by) {
    return {std::min(ax, bx), std::min(ay, by), std::max(ax, bx), std::max(ay, by)};
}

Clip EditorModel::copy(const Region& r) const {
    Clip clip;
    // A region off the board gives an empty clip, which paste() then refuses.
    if (!holds(r)) {
        return clip;
    }
    clip.width = r.width();
    clip.height = r.height();
    for (int y = r.y0; y <= r.y1; ++y) {
        for (int x = r.x0; x <= r.x1; ++x) {
            // The squares are added bottom row first, left to right, which is the order Clip::at()
            // counts on.
            clip.cells.push_back(cell(x, y));
        }
    }
    return clip;
}

EditResult EditorModel::paste(const Clip& clip, int x, int y) {
    if (clip.empty()) {
        return EditResult::refuse("nothing to paste: copy a region first");
    }
    // Two opposite corners are enough to test for a rectangle. A clip 3 wide at x = 6 would end at
    // 6 + 3 - 1 = 8, one past the last column of a board 8 wide.
    if (!onBoard(x, y) || !onBoard(x + clip.width - 1, y + clip.height - 1)) {
        return EditResult::refuse("a " + std::to_string(clip.width) + " x " + std::to_string(clip.height) +
                                  " paste at " + at(x, y) + " does not fit on the board");
    }
    BoardState next = mBoard;
    // The old apple is lifted only when the clip has one to replace it, and before the clip is
    // written, or the new apple would be wiped as well. A clip without an apple that covers the
    // board's apple is refused in commitArranged().
    const bool bringsApple = std::any_of(clip.cells.begin(), clip.cells.end(),
                                         [](const Cell& c) { return c.square == StageData::GOAL; });
    if (bringsApple) {
        // One apple: the pasted one is where it goes, as when the apple is painted elsewhere.
        for (Cell& c : next.cells) {
            if (c.square == StageData::GOAL) {
                c.square = StageData::NORMAL;
            }
        }
    }
    for (int cy = 0; cy < clip.height; ++cy) {
        for (int cx = 0; cx < clip.width; ++cx) {
            cellIn(next, x + cx, y + cy) = clip.at(cx, cy);
        }
    }
    return commitArranged(std::move(next), "the paste");
}

EditResult EditorModel::erase(const Region& r) {
    if (!holds(r)) {
        return EditResult::refuse("the region is not on the board");
    }
    BoardState next = mBoard;
    for (int y = r.y0; y <= r.y1; ++y) {
        for (int x = r.x0; x <= r.x1; ++x) {
            cellIn(next, x, y) = Cell{};
        }
    }
    return commitArranged(std::move(next), "erasing");
}

EditResult EditorModel::move(const Region& r, int dx, int dy) {
    const Region to{r.x0 + dx, r.y0 + dy, r.x1 + dx, r.y1 + dy};
    if (!holds(r) || !holds(to)) {
        return EditResult::refuse("the region would leave the board");
    }
    BoardState next = mBoard;
    // The whole source is cleared before anything is written. If both were done in one pass,
    // moving columns 2-4 by one would put column 2 on column 3 and then wipe it when column 3's
    // turn came.
    for (int y = r.y0; y <= r.y1; ++y) {
        for (int x = r.x0; x <= r.x1; ++x) {
            cellIn(next, x, y) = Cell{};
        }
    }
    for (int y = r.y0; y <= r.y1; ++y) {
        for (int x = r.x0; x <= r.x1; ++x) {
            // Reads the live board, not next, whose source squares are already ice. What stood at
            // the target is overwritten, apart from the apple, whose loss commitArranged()
            // refuses.
            cellIn(next, x + dx, y + dy) = cell(x, y);
        }
    }
    if (r.contains(mBoard.startX, mBoard.startY)) {
        next.startX += dx;
        next.startY += dy;
    }
    return commitArranged(std::move(next), "the move");
}

EditResult EditorModel::mirror(const Region& r, Flip flip) {
    if (!holds(r)) {
        return EditResult::refuse("the region is not on the board");
    }
    // Reflects within the region: with columns 2 to 5, x = 2 goes to 2 + 5 - 2 = 5 and x = 3 to 4.
    // In an odd width the middle column stays put.
    const auto place = [&](int x, int y) {
        return flip == Flip::LeftRight ? std::pair{r.x0 + r.x1 - x, y} : std::pair{x, r.y0 + r.y1 - y};
    };
    BoardState next = mBoard;
    for (int y = r.y0; y <= r.y1; ++y) {
        for (int x = r.x0; x <= r.x1; ++x) {
            const auto [nx, ny] = place(x, y);
            cellIn(next, nx, ny) = withDirections(cell(x, y), [&](int d) { return mirrored(d, flip); });
        }
    }
    if (r.contains(mBoard.startX, mBoard.startY)) {
        // The start goes through the same mapping as the squares, so it stays on the square it
        // stood on.
        std::tie(next.startX, next.startY) = place(mBoard.startX, mBoard.startY);
    }
    return commitArranged(std::move(next), "the mirror image");
}

EditResult EditorModel::rotate(const Region& r) {
    if (!holds(r)) {
        return EditResult::refuse("the region is not on the board");
    }
    const bool wholeBoard = r == whole();
    if (!wholeBoard && r.width() != r.height()) {
        return EditResult::refuse("only a square region, or the whole board, turns in place");
    }
    BoardState next = mBoard;
    int newWidth = width();
    if (wholeBoard) {
        // Height and width are passed swapped because this tests the turned size: an 8 x 6 board
        // would become 6 x 8, too high for a width of 6.
        if (!sizeFits(height(), width())) {
            return EditResult::refuse("the board turned would be " + std::to_string(height()) + " x " +
                                      std::to_string(width()) + ", a size a board cannot have");
        }
        next.width = height();
        next.height = width();
        newWidth = next.width;
        next.cells.assign(mBoard.cells.size(), Cell{});
    }
    // A quarter turn clockwise with rows counted upwards: the left column becomes the top row.
    const int side = r.width();
    // Turns about the region's own corner. In a 3 x 3 region from (2, 1), the lower-left square
    // goes to (2, 3), the upper left, and (2, 3) goes on to (4, 3), the upper right.
    const auto place = [&](int x, int y) {
        const int lx = x - r.x0;
        const int ly = y - r.y0;
        return std::pair{r.x0 + ly, r.y0 + side - 1 - lx};
    };
    // The new height is the old width, so on a board 6 wide (0, 0) goes to (0, 5), the top row.
    const auto placeWhole = [&](int x, int y) { return std::pair{y, width() - 1 - x}; };
    for (int y = r.y0; y <= r.y1; ++y) {
        for (int x = r.x0; x <= r.x1; ++x) {
            const auto [nx, ny] = wholeBoard ? placeWhole(x, y) : place(x, y);
            // The target index needs the width of the turned board, while cell() still reads with
            // the old one.
            next.cells[static_cast<size_t>(nx + ny * newWidth)] = withDirections(cell(x, y), turnedClockwise);
        }
    }
    if (r.contains(mBoard.startX, mBoard.startY)) {
        std::tie(next.startX, next.startY) =
            wholeBoard ? placeWhole(mBoard.startX, mBoard.startY) : place(mBoard.startX, mBoard.startY);
    }
    return commitArranged(std::move(next), "the turn");
}

EditResult EditorModel::shift(int dx, int dy) {
    const auto lands = [&](int x, int y) { return onBoard(x + dx, y + dy); };
    if (!lands(mBoard.startX, mBoard.startY)) {
        return EditResult::refuse("the seal's start " + at(mBoard.startX, mBoard.startY) +
                                  " would leave the board");
    }
    BoardState next = mBoard;
    next.cells.assign(mBoard.cells.size(), Cell{});
    for (int y = 0; y < height(); ++y) {
        for (int x = 0; x < width(); ++x) {
            // Plain ice may fall off the edge and ice fills the side left free. Shifting by (1, 0)
            // therefore needs a rightmost column of bare ice.
            if (lands(x, y)) {
                cellIn(next, x + dx, y + dy) = cell(x, y);
            } else if (cell(x, y) != Cell{}) {
                return EditResult::refuse("what stands on " + at(x, y) + " would leave the board");
            }
        }
    }
    next.startX += dx;
    next.startY += dy;
    return commitArranged(std::move(next), "the shift");
}

EditResult EditorModel::commitArranged(BoardState next, const std::string& what) {
    const auto apples = [](const BoardState& b) {
        return std::count_if(b.cells.begin(), b.cells.end(),
                             [](const Cell& c) { return c.square == StageData::GOAL; });
    };
    if (apples(next) > 1) {
        return EditResult::refuse(what + " would make a second apple");
    }
    // Compares with the live board, so a board without an apple can still be rearranged. When this
    // is true the live board has at least one apple, so find() returns a value and reading it
    // below is valid.
    if (apples(next) < apples(mBoard)) {
        const auto apple = find(StageData::GOAL);
        return EditResult::refuse(what + " would cover the apple at " + at(apple->first, apple->second) +
                                  ": move it first");
    }
    // Looks at the start as it will be, which catches both a start carried onto a blocked square
    // and a piece laid over a start that stayed. cellIn() does not check bounds, so callers must
    // have kept the start on the new board.
    const Cell& start = cellIn(next, next.startX, next.startY);
    if (start.square == StageData::ROCK) {
        return EditResult::refuse(what + " would put the seal's start inside an ice block");
    }
    if (start.barricade != StageData::EMPTY) {
        return EditResult::refuse(what + " would put a stone or an animal on the seal's start");
    }
    return commit(std::move(next));
}

} // namespace stagekit::editor
