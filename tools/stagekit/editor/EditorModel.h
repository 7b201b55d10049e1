#pragma once
// What the stage editor edits, without any window: a board of cells (a square kind, what stands on
// it, the seal's start), the stage's ids and move limit, and the history of changes for undo and
// redo. Every change goes through here, so what cannot be painted (a second apple or start, the
// seal inside an ice block, a stone or animal on the seal) is refused in one place, and everything
// else the checks would refuse is reported by problems() instead of being quietly mended.

#include "stagekit/StageDef.h"

#include <optional>
#include <string>
#include <vector>

namespace stagekit::editor {

// What the palette paints.
enum class Tool {
    Ice,        // plain ice: the square kind goes, what stands on it stays
    Clod,       // a clod of earth (ground)
    IceBlock,   // rock
    CrackedIce, // crack
    SpringPad,  // jump
    Apple,      // the goal; painting it elsewhere moves it
    Stone,
    Animal, // with the editor's current direction cycle
    Start,  // the seal's start; painting it elsewhere moves it
};
constexpr int kToolCount = 9;
const char* toolName(Tool tool);

struct Cell {
    int square = StageData::NORMAL;    // eSQUARE_TYPE; NORMAL is plain ice
    int barricade = StageData::EMPTY;  // eBARRICADE_TYPE
    std::vector<int> animalDirections; // only for an animal: its cycle of directions
    bool operator==(const Cell&) const = default;
};

// The outcome of one edit: whether anything changed, and why not when it was refused.
struct EditResult {
    bool changed = false;
    std::string refused; // empty unless the edit is not allowed
    static EditResult refuse(std::string why) { return {false, std::move(why)}; }
};

// A rectangle of squares, both corners included, in board coordinates (x to the right, y up).
struct Region {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    // The rectangle with these two corners, in either order.
    static Region spanning(int ax, int ay, int bx, int by);
    int width() const { return x1 - x0 + 1; }
    int height() const { return y1 - y0 + 1; }
    bool contains(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
    bool operator==(const Region&) const = default;
};

// The squares of a region as copied: every cell, plain ice included, so a paste replaces the whole
// rectangle it lands on. The seal's start is no cell and never travels in a clip.
struct Clip {
    int width = 0;
    int height = 0;
    std::vector<Cell> cells; // row by row from the bottom
    bool empty() const { return cells.empty(); }
    const Cell& at(int x, int y) const { return cells[static_cast<size_t>(x + y * width)]; }
};

enum class Flip { LeftRight, UpDown };

// The sizes a board may have: width 4-8, height 4 up to the width (10 for the widest boards).
bool sizeFits(int width, int height);
int maxHeightFor(int width);

class EditorModel {
public:
    // An empty board of plain ice with the seal's start in the lower-left corner.
    EditorModel(int width, int height, int stageId = 1061);
    // The board, ids and move limit of a stage. Rows that cannot be shown on a board (off the
    // board, a second row for a cell) are dropped; the returned notes say which.
    static EditorModel fromStage(const StageDef& def, std::vector<std::string>* notes = nullptr);

    int width() const { return mBoard.width; }
    int height() const { return mBoard.height; }
    const Cell& cell(int x, int y) const { return mBoard.cells[index(x, y)]; }
    int startX() const { return mBoard.startX; }
    int startY() const { return mBoard.startY; }
    int stageId() const { return mBoard.stageId; }
    int moveLimit() const { return mBoard.moveLimit; }

    // The direction cycle new animals get (the palette's setting; not part of the history).
    const std::vector<int>& animalCycle() const { return mAnimalCycle; }
    void setAnimalCycle(std::vector<int> dirs) { mAnimalCycle = std::move(dirs); }

    // One click of the tool on (x, y). Inside a stroke (a drag) all changes undo together.
    EditResult paint(int x, int y, Tool tool);
    // The right button: the square back to ice and nothing standing on it (the start stays).
    EditResult clear(int x, int y);
    void beginStroke();
    void endStroke();

    // A new cycle for the animal at (x, y), each direction 0-3.
    EditResult setAnimalDirections(int x, int y, const std::vector<int>& dirs);
    // A new size, the old board's lower-left corner landing on (dx, dy) of the new one (negative:
    // cut off on the left or below). Cells outside the new size are dropped; the apple or the start
    // may not be.
    EditResult resize(int width, int height, int dx = 0, int dy = 0);
    EditResult setStageId(int stageId);
    EditResult setMoveLimit(int moveLimit);

    // Region tools (EditorRegions.cpp). Each is one step of history, and each refuses what painting
    // refuses: a second apple, an apple covered, the seal's start inside an ice block or under a
    // stone or animal, anything pushed off the board; nothing changes then.
    Region whole() const { return {0, 0, width() - 1, height() - 1}; }
    bool holds(const Region& r) const { return onBoard(r.x0, r.y0) && onBoard(r.x1, r.y1); }
    Clip copy(const Region& r) const;
    // The clip with its lower-left square on (x, y). An apple in the clip moves the board's apple
    // there (there is one apple); the start stays where it is.
    EditResult paste(const Clip& clip, int x, int y);
    // The region back to plain ice with nothing on it (the start stays).
    EditResult erase(const Region& r);
    // The region moved by (dx, dy), the seal's start with it when it is inside; where it was is
    // plain ice.
    EditResult move(const Region& r, int dx, int dy);
    // Mirrored in place, the animals' directions with it (and the start when inside).
    EditResult mirror(const Region& r, Flip flip);
    // A quarter turn clockwise, the animals' directions with it: the whole board (its width and
    // height swap, so the turned size must be one a board may have) or a square region in place.
    EditResult rotate(const Region& r);
    // Everything on the board, the start included, one or more squares over; refused when anything
    // but plain ice would leave the board.
    EditResult shift(int dx, int dy);

    // Whether the board differs from the one last saved (or opened): what closing would lose. The
    // move limit counts only when the designer set it: one that follows the optimum is the
    // solver's to give back.
    bool hasUnsavedChanges() const;
    void markSaved();

    // While set (a new board, a file without a limit) the move limit is the game's rule for the
    // optimum the solver found (followOptimum); setting a limit by hand ends it.
    bool limitFollowsOptimum() const { return mFollowOptimum; }
    void setLimitFollowsOptimum(bool follow) { mFollowOptimum = follow; }
    // The limit the stage's place in its section gives the optimum (its slack added), applied as
    // no step of history when the limit follows the optimum. True when the limit changed.
    bool followOptimum(int optimum);
    static int limitFor(int optimum, int stageId);

    bool canUndo() const { return !mUndo.empty(); }
    bool canRedo() const { return !mRedo.empty(); }
    bool undo();
    bool redo();
    // Changes to the board since it was made, each square of a stroke one of them (undo and redo
    // too): two boards of one revision are the same board.
    int revision() const { return mRevision; }

    // The stage as the scripts would hold it. hint and perfect come from the solver; without them
    // the stage has no hint rows and perfectCount 0.
    StageDef toStageDef(const std::vector<int>& hint = {}, int perfect = 0) const;
    // What the data checks refuse in the board as it stands, as the checker words it (the hint,
    // which the solver supplies, left out).
    std::vector<std::string> problems() const;
    // The board in the stage-file format (StageFile.h).
    std::string stageFileText(const std::vector<int>& hint = {}, int perfect = 0) const;

private:
    struct BoardState {
        int width = 0;
        int height = 0;
        int startX = 0;
        int startY = 0;
        int stageId = 0;
        int moveLimit = 0;
        std::vector<Cell> cells;
        bool operator==(const BoardState&) const = default;
    };

    int index(int x, int y) const { return x + y * mBoard.width; }
    bool onBoard(int x, int y) const { return x >= 0 && y >= 0 && x < width() && y < height(); }
    std::optional<std::pair<int, int>> find(int squareKind) const;
    // Applies next as one step of history (or as part of the open stroke).
    EditResult commit(BoardState next);
    // A region tool's result: refused with the reason when it breaks a rule painting keeps (one
    // apple and not lost, the start free), else committed. what names the tool in the reason.
    EditResult commitArranged(BoardState next, const std::string& what);
    static Cell& cellIn(BoardState& b, int x, int y) { return b.cells[static_cast<size_t>(x + y * b.width)]; }

    bool sameAsSaved(const BoardState& b) const;

    BoardState mBoard;
    BoardState mSaved;
    bool mFollowOptimum = false;
    std::vector<BoardState> mUndo;
    std::vector<BoardState> mRedo;
    bool mInStroke = false;
    bool mStrokeChanged = false;
    int mRevision = 0;
    std::vector<int> mAnimalCycle{0, 1};
};

} // namespace stagekit::editor
