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
    // A new size. Cells outside the new size are dropped; the apple or the start may not be.
    EditResult resize(int width, int height);
    EditResult setStageId(int stageId);
    EditResult setMoveLimit(int moveLimit);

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

    BoardState mBoard;
    std::vector<BoardState> mUndo;
    std::vector<BoardState> mRedo;
    bool mInStroke = false;
    bool mStrokeChanged = false;
    int mRevision = 0;
    std::vector<int> mAnimalCycle{0, 1};
};

} // namespace stagekit::editor
