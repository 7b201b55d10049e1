/*
 * An edit copies the current board state, checks and changes the copy, and hands it to commit(),
 * so a refusal leaves the live board as it was. commit() drops copies that equal the board, files
 * the old board for undo and raises the revision; undo and redo pass whole boards between two
 * stacks. The one change that goes round commit() is the move limit that followOptimum() takes
 * from the solver. fromStage() builds a model from stage rows, mending what does not fit, while
 * toStageDef() and stageFileText() turn the board back into rows or text and change nothing.
 */
#include "EditorModel.h"

#include "stagekit/Checker.h"
#include "stagekit/Plan.h"
#include "stagekit/board/BoardLetters.h"

#include <algorithm>
#include <stdexcept>

namespace stagekit::editor {

const char* toolName(Tool tool) {
    switch (tool) {
    case Tool::Ice:
        return "ice";
    case Tool::Clod:
        return "clod";
    case Tool::IceBlock:
        return "ice block";
    case Tool::CrackedIce:
        return "cracked ice";
    case Tool::SpringPad:
        return "spring pad";
    case Tool::Apple:
        return "apple";
    case Tool::Stone:
        return "stone";
    case Tool::Animal:
        return "animal";
    case Tool::Start:
        return "seal's start";
    }
    return "?";
}

// Does not check the width itself: sizeFits() tests it alongside, and fromStage() clamps it first.
// A width of 6 gives 6, a width of 8 gives 10.
int maxHeightFor(int width) {
    return width == 8 ? 10 : width;
}

bool sizeFits(int width, int height) {
    return width >= 4 && width <= 8 && height >= 4 && height <= maxHeightFor(width);
}

namespace {

std::string at(int x, int y) {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

// The default covers plain ice. Stone, animal and start would land there too, but paint() handles
// those in cases of their own and does not ask for their square.
int squareOf(Tool tool) {
    switch (tool) {
    case Tool::Clod:
        return StageData::GROUND;
    case Tool::IceBlock:
        return StageData::ROCK;
    case Tool::CrackedIce:
        return StageData::CRACK;
    case Tool::SpringPad:
        return StageData::JUMP;
    case Tool::Apple:
        return StageData::GOAL;
    default:
        return StageData::NORMAL;
    }
}

// An empty cycle passes, because all_of is true of an empty list.
bool validDirections(const std::vector<int>& dirs) {
    return std::all_of(dirs.begin(), dirs.end(), [](int d) { return d >= 0 && d <= 3; });
}

// Commas go between the numbers and not after the last: {0, 1} becomes "0,1" and an empty cycle an
// empty string. Barricade rows and the stage file's animals line both use this form.
std::string joinDirections(const std::vector<int>& dirs) {
    std::string text;
    for (size_t k = 0; k < dirs.size(); ++k) {
        text += std::to_string(dirs[k]) + (k + 1 < dirs.size() ? "," : "");
    }
    return text;
}

} // namespace

EditorModel::EditorModel(int width, int height, int stageId) {
    if (!sizeFits(width, height)) {
        throw std::invalid_argument("a board is 4-8 squares wide and 4-" +
                                    std::to_string(maxHeightFor(width)) + " high, not " +
                                    std::to_string(width) + " x " + std::to_string(height));
    }
    mBoard.width = width;
    mBoard.height = height;
    mBoard.stageId = stageId;
    mBoard.moveLimit = 10;
    // Fresh cells are plain ice with nothing on them. They lie row by row from the bottom, so on a
    // board 6 wide the square (2, 1) is cell 2 + 1 * 6 = 8.
    mBoard.cells.resize(static_cast<size_t>(width * height));
    // With the blank board taken as the saved one, a new model starts without unsaved changes.
    mSaved = mBoard;
    // A new board has no limit of its own yet: it follows the optimum until one is set.
    mFollowOptimum = true;
}

// Mends instead of refusing: whatever does not fit is clamped or dropped and put into the notes,
// which the caller may leave null. Cells are written directly, not through commit(), so loading
// leaves no undo steps and the revision at 0.
EditorModel EditorModel::fromStage(const StageDef& def, std::vector<std::string>* notes) {
    const auto note = [&](const std::string& text) {
        if (notes) {
            notes->push_back(text);
        }
    };
    // The width is clamped first because the height's upper bound depends on it: 9 x 12 is shown
    // as 8 x 10, and 6 x 9 as 6 x 6.
    const int w = std::clamp(def.stage.width, 4, 8);
    const int h = std::clamp(def.stage.height, 4, maxHeightFor(w));
    if (w != def.stage.width || h != def.stage.height) {
        note("the board is " + std::to_string(def.stage.width) + " x " + std::to_string(def.stage.height) +
             "; shown as " + std::to_string(w) + " x " + std::to_string(h));
    }
    EditorModel m(w, h, def.stage.stageId);
    m.mBoard.moveLimit = def.stage.moveLimit;
    // Squares and barricades are tracked apart, since one cell may rightly have a row of each
    // kind. Within a kind the first row for a cell wins. The bounds test must come before these
    // flags are read, as an index off the board would miss the right cell or the vector.
    std::vector<bool> squareSeen(m.mBoard.cells.size()), barricadeSeen(m.mBoard.cells.size());
    for (const auto& q : def.squares) {
        if (!m.onBoard(q.x, q.y) || squareSeen[m.index(q.x, q.y)]) {
            note("square row " + at(q.x, q.y) + " dropped (off the board or a second row)");
            continue;
        }
        squareSeen[m.index(q.x, q.y)] = true;
        // Any kind outside 0-4 is plain ice to the game.
        m.mBoard.cells[m.index(q.x, q.y)].square = q.type >= 0 && q.type <= 4 ? q.type : StageData::NORMAL;
    }
    for (const auto& b : def.barricades) {
        if (!m.onBoard(b.x, b.y) || barricadeSeen[m.index(b.x, b.y)]) {
            note("barricade row " + at(b.x, b.y) + " dropped (off the board or a second row)");
            continue;
        }
        barricadeSeen[m.index(b.x, b.y)] = true;
        Cell& c = m.mBoard.cells[m.index(b.x, b.y)];
        if (b.type == StageData::CRAP) {
            c.barricade = StageData::CRAP;
        } else if (b.type == StageData::ANIMAL) {
            c.barricade = StageData::ANIMAL;
            c.animalDirections = parseAnimalDirections(b.param);
        }
    }
    // The constructor left the start at (0, 0), so a start off the board needs a note and nothing
    // else.
    if (m.onBoard(def.stage.startX, def.stage.startY)) {
        m.mBoard.startX = def.stage.startX;
        m.mBoard.startY = def.stage.startY;
    } else {
        note("the start " + at(def.stage.startX, def.stage.startY) + " is off the board; moved to (0, 0)");
    }
    // The constructor saved a blank board, so the saved copy is taken again once the rows are in.
    // It is the mended board that counts as saved: clamping and dropped rows alone do not show as
    // unsaved changes.
    m.mSaved = m.mBoard;
    // The stage brings its own limit, which followOptimum() then leaves alone unless
    // setLimitFollowsOptimum() turns following on again.
    m.mFollowOptimum = false;
    return m;
}

// Scans from the bottom row up, left to right, and stops at the first match.
std::optional<std::pair<int, int>> EditorModel::find(int squareKind) const {
    for (int y = 0; y < height(); ++y) {
        for (int x = 0; x < width(); ++x) {
            if (cell(x, y).square == squareKind) {
                return std::pair{x, y};
            }
        }
    }
    return std::nullopt;
}

EditResult EditorModel::paint(int x, int y, Tool tool) {
    if (!onBoard(x, y)) {
        return EditResult::refuse("(" + std::to_string(x) + ", " + std::to_string(y) + ") is off the board");
    }
    BoardState next = mBoard;
    Cell& c = next.cells[index(x, y)];
    const bool isStart = x == mBoard.startX && y == mBoard.startY;
    switch (tool) {
    case Tool::Ice:
    case Tool::Clod:
    case Tool::IceBlock:
    case Tool::CrackedIce:
    case Tool::SpringPad:
    case Tool::Apple: {
        // Only the square kind changes here, so a stone or animal on it stays. Painting another
        // kind over the apple removes it, and the board may be without one until it is painted
        // again.
        const int kind = squareOf(tool);
        if (kind == StageData::ROCK && isStart) {
            return EditResult::refuse("the seal cannot start inside an ice block");
        }
        if (kind == StageData::GOAL) {
            // One apple: painting it elsewhere moves it.
            if (const auto old = find(StageData::GOAL); old && *old != std::pair{x, y}) {
                next.cells[index(old->first, old->second)].square = StageData::NORMAL;
            }
        }
        c.square = kind;
        break;
    }
    case Tool::Stone:
    case Tool::Animal:
        if (isStart) {
            return EditResult::refuse(std::string("a ") + toolName(tool) +
                                      " cannot stand on the seal's start");
        }
        c.barricade = tool == Tool::Stone ? StageData::CRAP : StageData::ANIMAL;
        // A stone gets an empty cycle even where an animal stood before. Cells are compared with
        // their directions, so a leftover cycle would make two equal-looking stones count as
        // different.
        c.animalDirections = tool == Tool::Animal ? mAnimalCycle : std::vector<int>{};
        // setAnimalCycle() stores the palette's cycle unchecked, so it is tested here, before it
        // can reach the board.
        if (tool == Tool::Animal && !validDirections(c.animalDirections)) {
            return EditResult::refuse("an animal's directions are 0-3");
        }
        break;
    case Tool::Start:
        // The counterpart of the checks above: the start and a blocking piece cannot share a
        // square, whichever of them is painted first.
        if (c.square == StageData::ROCK) {
            return EditResult::refuse("the seal cannot start inside an ice block");
        }
        if (c.barricade != StageData::EMPTY) {
            return EditResult::refuse("the seal cannot start under a stone or an animal");
        }
        next.startX = x;
        next.startY = y;
        break;
    }
    return commit(std::move(next));
}

// Goes straight to commit(), so it may take the apple off the board, which erase() refuses to do
// for a region.
EditResult EditorModel::clear(int x, int y) {
    if (!onBoard(x, y)) {
        return EditResult::refuse("(" + std::to_string(x) + ", " + std::to_string(y) + ") is off the board");
    }
    BoardState next = mBoard;
    next.cells[index(x, y)] = Cell{};
    return commit(std::move(next));
}

EditResult EditorModel::setAnimalDirections(int x, int y, const std::vector<int>& dirs) {
    if (!onBoard(x, y) || cell(x, y).barricade != StageData::ANIMAL) {
        return EditResult::refuse("no animal at " + at(x, y));
    }
    if (!validDirections(dirs)) {
        return EditResult::refuse("an animal's directions are 0-3");
    }
    BoardState next = mBoard;
    next.cells[index(x, y)].animalDirections = dirs;
    return commit(std::move(next));
}

EditResult EditorModel::resize(int w, int h, int dx, int dy) {
    if (!sizeFits(w, h)) {
        return EditResult::refuse("a board " + std::to_string(w) + " wide is 4-" +
                                  std::to_string(maxHeightFor(w)) + " high" +
                                  (w < 4 || w > 8 ? " (and 4-8 wide)" : ""));
    }
    // Tells whether an old square is still on the new board. Going from 6 x 6 to 5 x 5 with dx =
    // -1 and dy = 0, (1, 2) lands on (0, 2), while column 0 and the top row are cut off.
    const auto lands = [&](int x, int y) { return x + dx >= 0 && y + dy >= 0 && x + dx < w && y + dy < h; };
    if (!lands(mBoard.startX, mBoard.startY)) {
        return EditResult::refuse("the seal's start " + at(mBoard.startX, mBoard.startY) +
                                  " would fall off the board: move it first");
    }
    if (const auto apple = find(StageData::GOAL); apple && !lands(apple->first, apple->second)) {
        return EditResult::refuse("the apple " + at(apple->first, apple->second) +
                                  " would fall off the board: move it first");
    }
    BoardState next = mBoard;
    next.width = w;
    next.height = h;
    next.startX += dx;
    next.startY += dy;
    // The new board is all ice before the old squares are copied in, so added rows and columns
    // need no filling. The loops run over the old size, and cellIn() uses the new width, which
    // therefore has to be set first.
    next.cells.assign(static_cast<size_t>(w * h), Cell{});
    for (int y = 0; y < height(); ++y) {
        for (int x = 0; x < width(); ++x) {
            if (lands(x, y)) {
                cellIn(next, x + dx, y + dy) = cell(x, y);
            }
        }
    }
    return commit(std::move(next));
}

EditResult EditorModel::setStageId(int stageId) {
    // The id must split into a section and a stage number of at least 1: 1061 is section 1, stage
    // 61, while 2000 would be stage 0 and is refused.
    if (stageId < 1001 || stageId % 1000 == 0 || stageId > 99'999) {
        return EditResult::refuse("a stage id is section x 1000 + stage number (from 1), not " +
                                  std::to_string(stageId));
    }
    BoardState next = mBoard;
    next.stageId = stageId;
    return commit(std::move(next));
}

EditResult EditorModel::setMoveLimit(int moveLimit) {
    if (moveLimit < 1 || moveLimit > 99) {
        return EditResult::refuse("the move limit is 1-99");
    }
    // Following ends even when the limit typed in equals the present one and commit() finds
    // nothing to change. The flag is not part of the board state, so undoing the limit does not
    // bring following back.
    mFollowOptimum = false; // the designer's limit from now on
    BoardState next = mBoard;
    next.moveLimit = moveLimit;
    return commit(std::move(next));
}

int EditorModel::limitFor(int optimum, int stageId) {
    // The slack depends on the stage's number within its section, so 1061 gets the slack of stage
    // 61.
    return optimum + stageSlack(stageId % 1000);
}

bool EditorModel::followOptimum(int optimum) {
    const int limit = limitFor(optimum, mBoard.stageId);
    // A limit above 99 is not applied, in line with the range setMoveLimit() keeps; the board then
    // holds on to the limit it had.
    if (!mFollowOptimum || optimum < 1 || limit == mBoard.moveLimit || limit > 99) {
        return false;
    }
    // Not a step of history: undoing a change of the board takes the limit of the board it
    // returns to from the solver again.
    mBoard.moveLimit = limit;
    // The board has changed, so its revision must too, although undo gets no entry. A second call
    // with the same optimum finds the limit already in place and stops above, so the revision does
    // not keep climbing.
    ++mRevision;
    return true;
}

bool EditorModel::sameAsSaved(const BoardState& b) const {
    if (!mFollowOptimum) {
        return b == mSaved;
    }
    // While the limit follows the optimum, the saved limit is put in before comparing: a board
    // saved with 10 and now at 14 still counts as saved if all else is equal.
    BoardState ignoringLimit = b;
    ignoringLimit.moveLimit = mSaved.moveLimit;
    return ignoringLimit == mSaved;
}

bool EditorModel::hasUnsavedChanges() const {
    return !sameAsSaved(mBoard);
}

void EditorModel::markSaved() {
    mSaved = mBoard;
}

void EditorModel::beginStroke() {
    // A second call during an open stroke does nothing; resetting the flag there would split the
    // drag into two undo steps.
    if (!mInStroke) {
        mInStroke = true;
        mStrokeChanged = false;
    }
}

void EditorModel::endStroke() {
    mInStroke = false;
    mStrokeChanged = false;
}

EditResult EditorModel::commit(BoardState next) {
    // An edit without effect returns before anything is touched, so it adds no undo step and the
    // redo stack survives it.
    if (next == mBoard) {
        return {};
    }
    // A drag is one step of history: only its first change saves the board it started from. Every
    // change is a revision, though: the live solver and the board view take a board again only
    // when its revision moves, and a drag's later squares went unsolved and undrawn.
    if (!mInStroke || !mStrokeChanged) {
        mUndo.push_back(mBoard);
    }
    ++mRevision;
    if (mInStroke) {
        mStrokeChanged = true;
    }
    // The boards kept for redo lead on from the state before this change, so they no longer apply.
    mRedo.clear();
    mBoard = std::move(next);
    return {true, {}};
}

bool EditorModel::undo() {
    if (mUndo.empty()) {
        return false;
    }
    // The stroke is closed first. Otherwise a drag still open would believe its starting board was
    // already filed, and its next change would get no undo step.
    endStroke();
    mRedo.push_back(std::move(mBoard));
    mBoard = std::move(mUndo.back());
    mUndo.pop_back();
    // The revision goes up here as well, not back to its old number, so a number once used is not
    // given to a different board.
    ++mRevision;
    return true;
}

bool EditorModel::redo() {
    if (mRedo.empty()) {
        return false;
    }
    endStroke();
    mUndo.push_back(std::move(mBoard));
    mBoard = std::move(mRedo.back());
    mRedo.pop_back();
    ++mRevision;
    return true;
}

StageDef EditorModel::toStageDef(const std::vector<int>& hint, int perfect) const {
    StageDef def;
    auto& s = def.stage;
    s.stageId = mBoard.stageId;
    s.sectionId = mBoard.stageId / 1000;
    s.stageNo = mBoard.stageId % 1000;
    s.width = width();
    s.height = height();
    s.startX = mBoard.startX;
    s.startY = mBoard.startY;
    s.moveLimit = mBoard.moveLimit;
    s.perfectCount = perfect;
    // Rows in the order the generator writes them: bottom row first, left to right.
    for (int y = 0; y < height(); ++y) {
        for (int x = 0; x < width(); ++x) {
            const Cell& c = cell(x, y);
            // Plain ice gets no row, since fromStage() starts from ice. A square holding both a
            // special kind and a piece gets one row in each list.
            if (c.square != StageData::NORMAL) {
                def.squares.push_back({s.stageId, x, y, c.square, ""});
            }
            if (c.barricade == StageData::CRAP) {
                def.barricades.push_back({s.stageId, x, y, StageData::CRAP, ""});
            } else if (c.barricade == StageData::ANIMAL) {
                def.barricades.push_back(
                    {s.stageId, x, y, StageData::ANIMAL, joinDirections(c.animalDirections)});
            }
        }
    }
    def.setHints(hint);
    return def;
}

std::vector<std::string> EditorModel::problems() const {
    std::vector<std::string> out;
    for (auto& text : dataProblems(toStageDef())) {
        // The hint is the solver's to give; the editor adds it when it saves.
        if (text.rfind("no hint rows", 0) != 0) {
            out.push_back(std::move(text));
        }
    }
    return out;
}

std::string EditorModel::stageFileText(const std::vector<int>& hint, int perfect) const {
    std::string text = "# drawn in stagekit edit\nid: " + std::to_string(mBoard.stageId) + "\n";
    std::vector<std::string> animals;
    // The top row comes first so that the text looks like the board, the reverse of the row order
    // in toStageDef(). Each square takes two characters: its kind, then what stands on it.
    for (int y = height() - 1; y >= 0; --y) {
        for (int x = 0; x < width(); ++x) {
            const Cell& c = cell(x, y);
            const char s = letters::square(c.square);
            char b = '.';
            if (x == mBoard.startX && y == mBoard.startY) {
                b = '@';
            } else if (c.barricade == StageData::CRAP) {
                b = 'o';
            } else if (c.barricade == StageData::ANIMAL) {
                // The file names animals by one digit; later ones share the cycle of an equal one.
                const std::string dirs = joinDirections(c.animalDirections);
                // Digits are given in order of first appearance: animals with the cycles 0,1 then
                // 2,3 then 0,1 again are written as 0, 1 and 0.
                auto it = std::find(animals.begin(), animals.end(), dirs);
                if (it == animals.end()) {
                    // An eleventh cycle would need a character past '9'. The board itself may hold
                    // that many, so a caller has to expect this exception when saving.
                    if (animals.size() == 10) {
                        throw std::runtime_error("a stage file holds at most ten different animal cycles");
                    }
                    animals.push_back(dirs);
                    // push_back may move the vector's storage, so the iterator is taken afresh.
                    it = animals.end() - 1;
                }
                b = static_cast<char>('0' + (it - animals.begin()));
            }
            text += s;
            text += b;
            text += x + 1 < width() ? ' ' : '\n';
        }
    }
    if (!animals.empty()) {
        text += "animals: ";
        // A cycle's place in this list is the digit used in the rows above, so the order must not
        // change.
        for (size_t k = 0; k < animals.size(); ++k) {
            text += animals[k] + (k + 1 < animals.size() ? "; " : "\n");
        }
    }
    if (!hint.empty()) {
        text += "hint: " + directionLetters(hint) + "\n";
    }
    text += "limit: " + std::to_string(mBoard.moveLimit) + "\n";
    if (perfect > 0) {
        text += "perfect: " + std::to_string(perfect) + "\n";
    }
    return text;
}

} // namespace stagekit::editor
