// The editor's region tools, its guard against losing work and its move limit that follows the
// optimum, on the window-free model: a mirrored or turned board is the same puzzle seen so (the
// solver agrees), a paste or move never makes a second apple, covers the apple or buries the seal,
// every tool is one step of undo, and unsaved changes are exactly a board unlike the saved one.

#include "stagekit/Solver.h"
#include "stagekit/StageFile.h"
#include "stagekit/editor/EditorModel.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace stagekit;
using namespace stagekit::editor;

// A 6 x 6 board with clods, an ice block, a stone and an animal that turns, so directions matter.
EditorModel animalBoard() {
    const StageDef def = parseStage({".. .. g. .. .. ..", //
                                     ".. .. .. .. #. G.", //
                                     "g. .. .. .0 .. ..", //
                                     ".. .o .. .. .. g.", //
                                     ".. .. .. g. .. ..", //
                                     ".@ .. .. .. .. .."},
                                    {"0,2"}, 1061);
    return EditorModel::fromStage(def);
}

int apples(const EditorModel& m) {
    int n = 0;
    for (const auto& q : m.toStageDef().squares) {
        n += q.type == StageData::GOAL ? 1 : 0;
    }
    return n;
}

std::vector<int> mapped(const std::vector<int>& flicks, const std::vector<int>& to) {
    std::vector<int> out;
    for (int d : flicks) {
        out.push_back(to[static_cast<size_t>(d)]);
    }
    return out;
}

TEST(EditorRegions, AMirroredOrTurnedBoardIsTheSamePuzzleSeenSo) {
    EditorModel original = animalBoard();
    const SolveResult solved = solve(Board(original.toStageDef()));
    ASSERT_TRUE(solved.optimum);
    ASSERT_GE(*solved.optimum, 3);
    // Directions U D R L: how each tool maps them.
    const struct {
        const char* name;
        std::function<EditResult(EditorModel&)> tool;
        std::vector<int> directions;
    } cases[] = {
        {"left-right", [](EditorModel& m) { return m.mirror(m.whole(), Flip::LeftRight); }, {0, 1, 3, 2}},
        {"up-down", [](EditorModel& m) { return m.mirror(m.whole(), Flip::UpDown); }, {1, 0, 2, 3}},
        {"quarter turn", [](EditorModel& m) { return m.rotate(m.whole()); }, {2, 3, 1, 0}},
    };
    for (const auto& c : cases) {
        EditorModel m = animalBoard();
        ASSERT_TRUE(c.tool(m).changed) << c.name;
        const StageDef def = m.toStageDef();
        const Board board(def);
        EXPECT_EQ(solve(board).optimum, solved.optimum) << c.name;
        // The original solution, seen in the mirror, clears the new board in as many moves.
        const ModelPlay play = playModel(board, mapped(solved.solution, c.directions), kNoMoveLimit);
        EXPECT_TRUE(play.cleared) << c.name;
        EXPECT_EQ(play.count, *solved.optimum) << c.name;
        // And one step of undo gives the original back exactly.
        ASSERT_TRUE(m.undo());
        EXPECT_EQ(m.toStageDef().barricades.front().param, original.toStageDef().barricades.front().param);
        EXPECT_EQ(canonicalLayout(m.toStageDef()), canonicalLayout(original.toStageDef())) << c.name;
        EXPECT_EQ(m.stageFileText(), original.stageFileText()) << c.name;
    }
    // Four quarter turns are the board itself; the animal's cycle went U R D L round.
    EditorModel m = animalBoard();
    for (int k = 0; k < 4; ++k) {
        ASSERT_TRUE(m.rotate(m.whole()).changed);
    }
    EXPECT_EQ(m.stageFileText(), original.stageFileText());
}

TEST(EditorRegions, ARegionMirrorsAndTurnsInPlaceWithTheStartAndTheAnimals) {
    EditorModel m = animalBoard();
    // The animal at (3, 3) turning U then R, mirrored left-right within columns 2-4: to (3, 3)
    // still, now U then L; the stone at (1, 2) is outside and stays.
    ASSERT_TRUE(m.mirror(Region::spanning(4, 3, 2, 2), Flip::LeftRight).changed);
    EXPECT_EQ(m.cell(3, 3).animalDirections, (std::vector<int>{0, 3}));
    EXPECT_EQ(m.cell(1, 2).barricade, StageData::CRAP);
    // The seal's start goes with its region.
    ASSERT_TRUE(m.mirror(Region::spanning(0, 0, 2, 0), Flip::LeftRight).changed);
    EXPECT_EQ(std::pair(m.startX(), m.startY()), std::pair(2, 0));
    // A square region turns; any other only as the whole board, and only to a size a board has.
    EXPECT_FALSE(m.rotate(Region::spanning(0, 0, 2, 1)).refused.empty());
    ASSERT_TRUE(m.rotate(Region::spanning(2, 0, 3, 1)).changed);
    EXPECT_EQ(std::pair(m.startX(), m.startY()), std::pair(2, 1));
    EXPECT_EQ(m.cell(3, 0).square, StageData::GROUND); // the clod from (3, 1)
    // Boards are never taller than wide but at 8 x 10, so only a square board turns whole.
    EditorModel tall(8, 10);
    EXPECT_NE(tall.rotate(tall.whole()).refused.find("10 x 8"), std::string::npos);
}

TEST(EditorRegions, APasteOrMoveKeepsOneAppleAndTheSealFree) {
    // The board: apple at (5, 4), start at (0, 0), a clod at (3, 0), a stone at (1, 2).
    const struct {
        const char* name;
        std::function<EditResult(EditorModel&)> tool;
        const char* refused; // empty: done
    } cases[] = {
        {"a paste with the apple moves the apple",
         [](EditorModel& m) { return m.paste(m.copy(Region::spanning(4, 4, 5, 4)), 0, 5); }, ""},
        {"a paste covering the apple with ice is refused",
         [](EditorModel& m) { return m.paste(m.copy(Region::spanning(0, 3, 1, 3)), 4, 4); },
         "cover the apple"},
        {"a paste of a clod onto the start is fine",
         [](EditorModel& m) { return m.paste(m.copy(Region::spanning(3, 0, 3, 0)), 0, 0); }, ""},
        {"a paste of a stone onto the start is refused",
         [](EditorModel& m) { return m.paste(m.copy(Region::spanning(1, 2, 1, 2)), 0, 0); }, "seal's start"},
        {"a paste that does not fit is refused",
         [](EditorModel& m) { return m.paste(m.copy(Region::spanning(0, 0, 2, 2)), 4, 4); }, "does not fit"},
        {"nothing copied, nothing pasted", [](EditorModel& m) { return m.paste(Clip{}, 0, 0); },
         "copy a region"},
        {"a move over the apple is refused",
         [](EditorModel& m) { return m.move(Region::spanning(3, 3, 4, 3), 1, 1); }, "cover the apple"},
        {"a move with the seal takes the start along",
         [](EditorModel& m) { return m.move(Region::spanning(0, 0, 1, 0), 0, 1); }, ""},
        {"a move off the board is refused",
         [](EditorModel& m) { return m.move(Region::spanning(0, 0, 1, 1), -1, 0); }, "leave the board"},
        {"erasing the apple is refused", [](EditorModel& m) { return m.erase(m.whole()); },
         "cover the apple"},
        {"a shift that pushes the apple off is refused", [](EditorModel& m) { return m.shift(1, 0); },
         "(5, 4)"},
        {"a shift that pushes the start off is refused", [](EditorModel& m) { return m.shift(0, -1); },
         "seal's start"},
        {"a shift with room moves all", [](EditorModel& m) { return m.shift(0, 1); }, ""},
    };
    for (const auto& c : cases) {
        EditorModel m(6, 6);
        m.paint(5, 4, Tool::Apple);
        m.paint(3, 0, Tool::Clod);
        m.paint(1, 2, Tool::Stone);
        m.markSaved();
        const std::string before = m.stageFileText();
        const EditResult r = c.tool(m);
        if (*c.refused) {
            EXPECT_NE(r.refused.find(c.refused), std::string::npos) << c.name << ": " << r.refused;
            EXPECT_EQ(m.stageFileText(), before) << c.name;
            EXPECT_FALSE(m.hasUnsavedChanges()) << c.name;
        } else {
            EXPECT_TRUE(r.changed) << c.name << ": " << r.refused;
            EXPECT_EQ(apples(m), 1) << c.name;
            EXPECT_TRUE(m.problems().empty()) << c.name;
            ASSERT_TRUE(m.undo()) << c.name;
            EXPECT_EQ(m.stageFileText(), before) << c.name;
        }
    }
}

TEST(EditorRegions, AResizeKeepsTheContentWhereItIsPut) {
    EditorModel m = animalBoard();
    const std::string before = m.stageFileText();
    ASSERT_TRUE(m.resize(8, 8, 1, 1).changed); // a ring of ice round the board
    EXPECT_EQ(m.cell(4, 4).barricade, StageData::ANIMAL);
    EXPECT_EQ(std::pair(m.startX(), m.startY()), std::pair(1, 1));
    ASSERT_TRUE(m.resize(6, 6, -1, -1).changed);
    EXPECT_EQ(m.stageFileText(), before);
    EXPECT_NE(m.resize(6, 6, 1, 0).refused.find("apple"), std::string::npos); // (5, 4) would go
}

TEST(EditorGuard, UnsavedChangesAreABoardUnlikeTheSavedOne) {
    EditorModel m(6, 6);
    EXPECT_FALSE(m.hasUnsavedChanges()); // a new board has nothing to lose
    m.paint(2, 2, Tool::Clod);
    EXPECT_TRUE(m.hasUnsavedChanges());
    m.undo();
    EXPECT_FALSE(m.hasUnsavedChanges()); // back to what was saved
    m.redo();
    m.markSaved();
    EXPECT_FALSE(m.hasUnsavedChanges());
    m.mirror(m.whole(), Flip::UpDown);
    EXPECT_TRUE(m.hasUnsavedChanges());
    m.undo();
    EXPECT_FALSE(m.hasUnsavedChanges());
    // A limit that follows the optimum is the solver's, not the designer's work; one set by hand is.
    ASSERT_TRUE(m.limitFollowsOptimum());
    ASSERT_TRUE(m.followOptimum(4));
    EXPECT_FALSE(m.hasUnsavedChanges());
    m.setMoveLimit(9);
    EXPECT_TRUE(m.hasUnsavedChanges());
    // A stage opened from the scripts has nothing unsaved until it is changed.
    EditorModel opened = animalBoard();
    EXPECT_FALSE(opened.hasUnsavedChanges());
    opened.clear(0, 3);
    EXPECT_TRUE(opened.hasUnsavedChanges());
}

TEST(EditorLimit, ANewBoardsLimitIsTheOptimumAndItsPlacesSlack) {
    const struct {
        int stageId;
        int optimum;
        int limit;
    } cases[] = {{1005, 4, 7}, {2030, 6, 8}, {3041, 8, 9}, {1061, 5, 6}};
    for (const auto& c : cases) {
        EditorModel m(6, 6, c.stageId);
        EXPECT_EQ(m.moveLimit(), 10);
        const int revision = m.revision();
        EXPECT_TRUE(m.followOptimum(c.optimum));
        EXPECT_EQ(m.moveLimit(), c.limit) << c.stageId;
        EXPECT_GT(m.revision(), revision); // solved again: whether it has a trap depends on it
        EXPECT_FALSE(m.canUndo());         // and no step of history
    }
    EditorModel m(6, 6, 1005);
    m.setMoveLimit(12);
    EXPECT_FALSE(m.followOptimum(4));
    EXPECT_EQ(m.moveLimit(), 12);
    // A stage of the scripts keeps its own limit.
    EditorModel opened = animalBoard();
    EXPECT_FALSE(opened.followOptimum(3));
}

TEST(EditorStageFile, AFileTheEditorWroteKeepsItsIdAndLimit) {
    EditorModel m = animalBoard();
    m.setMoveLimit(11);
    StageFileKeys keys;
    const StageDef back = parseStageFile(m.stageFileText(), "saved", &keys);
    EXPECT_TRUE(keys.id);
    EXPECT_TRUE(keys.limit);
    EXPECT_EQ(back.stage.stageId, 1061);
    EXPECT_EQ(back.stage.moveLimit, 11);
    EXPECT_EQ(EditorModel::fromStage(back).stageFileText(), m.stageFileText());
    parseStageFile(".. .. .. G.\n.. .. .. ..\n.. .. .. ..\n.@ .. .. ..\n", "bare", &keys);
    EXPECT_FALSE(keys.id);
    EXPECT_FALSE(keys.limit);
    EXPECT_THROW(parseStageFile("id: 6000\n.. .. .. G.\n.. .. .. ..\n.. .. .. ..\n.@ .. .. ..\n"),
                 std::invalid_argument);
}

} // namespace
