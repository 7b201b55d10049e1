// The stage editor's model without a window: painting and what it refuses, strokes and undo/redo,
// resizing, the problems the checks would report, and the stage it hands to the solver and the
// scripts.

#include "stagekit/StageFile.h"
#include "stagekit/editor/EditorModel.h"

#include <gtest/gtest.h>

namespace {

using namespace stagekit;
using namespace stagekit::editor;

// Looks for a fragment anywhere in any of the texts, so a test ties itself to the telling words of
// a problem and not to its full wording. An empty list gives false.
bool mentions(const std::vector<std::string>& texts, const std::string& words) {
    for (const auto& t : texts) {
        if (t.find(words) != std::string::npos) {
            return true;
        }
    }
    return false;
}

TEST(EditorModel, EveryToolPaintsItsKindAndClearLeavesPlainIce) {
    struct Case {
        Tool tool;
        int square;
        int barricade;
    };
    // A cell has two layers. The first five tools set the square and leave the barricade EMPTY;
    // Stone and Animal set the barricade and leave the square NORMAL.
    const Case cases[] = {
        {Tool::Clod, StageData::GROUND, StageData::EMPTY},
        {Tool::IceBlock, StageData::ROCK, StageData::EMPTY},
        {Tool::CrackedIce, StageData::CRACK, StageData::EMPTY},
        {Tool::SpringPad, StageData::JUMP, StageData::EMPTY},
        {Tool::Apple, StageData::GOAL, StageData::EMPTY},
        {Tool::Stone, StageData::NORMAL, StageData::CRAP},
        {Tool::Animal, StageData::NORMAL, StageData::ANIMAL},
    };
    for (const Case& c : cases) {
        // A new model for each case, so no tool paints over what an earlier one left.
        EditorModel m(4, 4);
        ASSERT_TRUE(m.paint(2, 3, c.tool).changed) << toolName(c.tool);
        EXPECT_EQ(m.cell(2, 3).square, c.square) << toolName(c.tool);
        EXPECT_EQ(m.cell(2, 3).barricade, c.barricade) << toolName(c.tool);
        ASSERT_TRUE(m.clear(2, 3).changed);
        EXPECT_EQ(m.cell(2, 3), Cell{});
    }
}

TEST(EditorModel, ThereIsOneAppleAndOneStartAndTheSealIsNeverInsideSomething) {
    EditorModel m(4, 4);
    m.paint(3, 3, Tool::Apple);
    m.paint(1, 2, Tool::Apple); // moves it
    EXPECT_EQ(m.cell(3, 3).square, StageData::NORMAL);
    EXPECT_EQ(m.cell(1, 2).square, StageData::GOAL);
    // Plain squares give no row, so the apple's old cell at (3, 3) must be gone from the list and
    // only the one at (1, 2) remains.
    EXPECT_EQ(m.toStageDef().squares.size(), 1u);

    m.paint(2, 0, Tool::Start);
    EXPECT_EQ(m.startX(), 2);
    EXPECT_EQ(m.startY(), 0);

    // The seal inside an ice block or under a stone or animal is refused, with the reason, and
    // nothing changes.
    const int before = m.revision();
    // The start is at (2, 0) by now, so these three tools aim at the seal's own cell.
    EXPECT_FALSE(m.paint(2, 0, Tool::IceBlock).refused.empty());
    EXPECT_FALSE(m.paint(2, 0, Tool::Stone).refused.empty());
    EXPECT_FALSE(m.paint(2, 0, Tool::Animal).refused.empty());
    // These two paints are accepted. They set up the cells on which the start is then refused, and
    // they are the two changes the revision check below allows for.
    m.paint(0, 3, Tool::IceBlock);
    m.paint(1, 3, Tool::Stone);
    EXPECT_FALSE(m.paint(0, 3, Tool::Start).refused.empty());
    EXPECT_FALSE(m.paint(1, 3, Tool::Start).refused.empty());
    // Column 9 is off a board 4 wide: such a paint comes back as a refusal too.
    EXPECT_FALSE(m.paint(9, 0, Tool::Clod).refused.empty());
    EXPECT_EQ(m.startX(), 2);
    EXPECT_EQ(m.cell(2, 0), Cell{});
    // One step up for each accepted paint, at (0, 3) and (1, 3); the six refused ones must not
    // move the revision.
    EXPECT_EQ(m.revision(), before + 2);
}

TEST(EditorModel, WhatTheChecksRefuseIsReportedNotMended) {
    EditorModel m(4, 4);
    EXPECT_TRUE(mentions(m.problems(), "0 apples")); // an empty board has no apple
    m.paint(3, 3, Tool::Apple);
    // Compared with an empty list instead of asking empty(), so a failure prints the problems
    // found.
    EXPECT_EQ(m.problems(), std::vector<std::string>{});
    // The seal may stand on a crack while drawing; the checks refuse it, and it stays as drawn.
    m.paint(0, 0, Tool::CrackedIce);
    // Nothing here has moved the start from (0, 0), where a new model puts it, so the crack lies
    // under the seal.
    EXPECT_TRUE(mentions(m.problems(), "cannot start on"));
    EXPECT_EQ(m.cell(0, 0).square, StageData::CRACK);
    m.paint(2, 2, Tool::Animal);
    // An empty list is taken as drawn and shows up in problems(), whereas a direction outside 0 to
    // 3 is refused at once.
    m.setAnimalDirections(2, 2, {});
    EXPECT_TRUE(mentions(m.problems(), "no directions"));
    EXPECT_FALSE(m.setAnimalDirections(2, 2, {0, 4}).refused.empty());
    EXPECT_FALSE(m.setAnimalDirections(1, 1, {0}).refused.empty()); // no animal there
}

TEST(EditorModel, ADragUndoesAsOneStepAndANewChangeDropsTheRedoneSteps) {
    EditorModel m(6, 6);
    m.beginStroke();
    const int before = m.revision();
    for (int x = 0; x < 6; ++x) {
        m.paint(x, 3, Tool::Clod);
        // One step of history, but a board of its own at every square: the live solver and the
        // view take the board again whenever the revision moves.
        EXPECT_EQ(m.revision(), before + x + 1);
    }
    m.paint(5, 3, Tool::Clod); // painting over the same does not make a step
    EXPECT_EQ(m.revision(), before + 6);
    m.endStroke();
    m.paint(4, 4, Tool::Apple);
    ASSERT_TRUE(m.undo());
    EXPECT_EQ(m.cell(4, 4).square, StageData::NORMAL);
    EXPECT_EQ(m.cell(0, 3).square, StageData::GROUND);
    ASSERT_TRUE(m.undo());
    for (int x = 0; x < 6; ++x) {
        EXPECT_EQ(m.cell(x, 3).square, StageData::NORMAL);
    }
    EXPECT_FALSE(m.undo());
    ASSERT_TRUE(m.redo());
    EXPECT_EQ(m.cell(5, 3).square, StageData::GROUND);
    m.paint(0, 5, Tool::IceBlock);
    EXPECT_FALSE(m.redo());
    EXPECT_TRUE(m.canUndo());
}

TEST(EditorModel, ResizeKeepsWhatFitsAndRefusesToDropTheAppleOrTheStart) {
    EditorModel m(8, 10);
    m.paint(1, 1, Tool::Apple);
    m.paint(7, 9, Tool::Stone);
    m.paint(3, 3, Tool::CrackedIce);
    // Columns and rows 0 to 3 remain: (1, 1) and (3, 3) fit, the stone at (7, 9) does not and is
    // cut off without a refusal.
    ASSERT_TRUE(m.resize(4, 4).changed);
    EXPECT_EQ(m.width(), 4);
    EXPECT_EQ(m.cell(1, 1).square, StageData::GOAL);
    EXPECT_EQ(m.cell(3, 3).square, StageData::CRACK);
    ASSERT_TRUE(m.undo());
    EXPECT_EQ(m.cell(7, 9).barricade, StageData::CRAP); // undo brings back what the resize cut off

    struct Case {
        int w, h;
    };
    // The apple at (1, 1) and the start at (0, 0) would fit on each of these, so it is the size
    // itself that is refused.
    for (const Case c : {Case{3, 4}, Case{9, 9}, Case{6, 7}, Case{8, 11}, Case{4, 3}}) {
        EXPECT_FALSE(m.resize(c.w, c.h).refused.empty()) << c.w << "x" << c.h;
    }
    m.paint(7, 0, Tool::Apple);
    EXPECT_FALSE(m.resize(6, 6).refused.empty()); // the apple would fall off
    // Puts the apple back where it fits, so that only the start, in row 9, stands in the way of a
    // height of 8.
    m.paint(1, 1, Tool::Apple);
    m.paint(5, 9, Tool::Start);
    EXPECT_FALSE(m.resize(8, 8).refused.empty()); // the start would fall off
}

TEST(EditorModel, TheStageRoundTripsThroughTheStageFileAndTheRowsOfAStage) {
    // Rows run from the top down, so the first is y = 3 and the seal stands at (0, 0). A digit
    // picks its animal's list from the animals line: .0 at (1, 3) gets 2,3 and g1 at (1, 1) gets
    // 0,1,3.
    const StageDef original = parseStageFile(R"(
.. .0 .. G.
c. .. #o ..
J. g1 .. ..
.@ .. .. g.
animals: 2,3; 0,1,3
limit: 7
)");
    std::vector<std::string> notes;
    EditorModel m = EditorModel::fromStage(original, &notes);
    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(m.moveLimit(), 7);
    EXPECT_EQ(m.cell(1, 3).animalDirections, (std::vector<int>{2, 3}));
    // An ice block with a stone in the same cell: loading must keep both layers.
    EXPECT_EQ(m.cell(2, 2).square, StageData::ROCK);
    EXPECT_EQ(m.cell(2, 2).barricade, StageData::CRAP);

    // The stage text holds no hint, so the directions and the perfect count are handed in here and
    // must come out unchanged.
    const StageDef saved = m.toStageDef({0, 2}, 2);
    EXPECT_EQ(canonicalLayout(saved), canonicalLayout(original));
    EXPECT_EQ(saved.hintDirections(), (std::vector<int>{0, 2}));
    EXPECT_EQ(saved.stage.perfectCount, 2);
    for (const auto& r : saved.barricades) {
        EXPECT_EQ(r.stageId, m.stageId());
    }
    // The same stage by way of its text form, which must also carry the limit and the hint.
    const StageDef reread = parseStageFile(m.stageFileText({0, 2}, 2));
    EXPECT_EQ(canonicalLayout(reread), canonicalLayout(original));
    EXPECT_EQ(reread.stage.moveLimit, 7);
    EXPECT_EQ(reread.hintDirections(), (std::vector<int>{0, 2}));
}

TEST(EditorModel, RowsABoardCannotShowAreDroppedWithANote) {
    StageDef def = parseStage({".. .. .. G.", ".. .. .. ..", ".. .. .. ..", ".@ .. .. .."});
    // Off the 4 by 4 board, so there is no cell to show it in.
    def.squares.push_back({def.stage.stageId, 9, 9, StageData::ROCK, ""});
    def.squares.push_back(
        {def.stage.stageId, 3, 3, StageData::ROCK, ""}); // a second row for the apple's cell
    std::vector<std::string> notes;
    const EditorModel m = EditorModel::fromStage(def, &notes);
    // One note for each added row. The apple's row comes before them in the list, and the first
    // row for a cell is the one that stays.
    EXPECT_EQ(notes.size(), 2u);
    EXPECT_EQ(m.cell(3, 3).square, StageData::GOAL);
}

} // namespace
