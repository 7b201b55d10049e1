// The toolkit's model against the puzzle's rules, one small board per rule: what a flick does to the
// board, whether it counts, and what the two other ways of counting would say.

#include "stagekit/Model.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using stagekit::Board;
using stagekit::MoveKind;
using stagekit::parseStage;

struct RuleCase {
    const char* name;
    std::vector<std::string> rows;
    std::vector<std::string> animals;
    std::string flicks;
    std::string board; // after the flicks, in Board::describe form
    int counted;       // counted moves among the flicks
    int countedIfOnlyLeftSquares;
    int countedByReplay;
};

const RuleCase kRules[] = {
    {"a slide stops in front of an ice block",
     {".@ .. #. ..", ".. .. .. G."},
     {},
     "R",
     ".. .@ #. ..\n.. .. .. G.\n",
     1,
     1,
     1},
    {"a slide ends on ground",
     {".@ g. .. ..", ".. .. .. G."},
     {},
     "R",
     ".. g@ .. ..\n.. .. .. G.\n",
     1,
     1,
     1},
    {"a crawl from ground to ground does not count", {"g@ g. .. G."}, {}, "R", "g. g@ .. G.\n", 0, 0, 0},
    {"cracked ice breaks once left, and the hole bars the way back",
     {".@ c. .. #.", ".. .. .. G."},
     {},
     "RL",
     ".. h. .@ #.\n.. .. .. G.\n",
     1,
     1,
     1},
    {"a spring pad throws the seal over ice blocks to the next free square",
     {".@ J. #. #. .. ..", ".. .. .. .. .. G."},
     {},
     "R",
     ".. J. #. #. .@ ..\n.. .. .. .. .. G.\n",
     1,
     1,
     1},
    {"a pad with nothing free before the edge throws the seal back onto itself",
     {".@ J. #. #.", ".. .. .. G."},
     {},
     "R",
     ".. J@ #. #.\n.. .. .. G.\n",
     1,
     1,
     1},
    {"a slide that stops pushes the stone in front one square",
     {".@ .. .o .. ..", ".. .. .. .. G."},
     {},
     "R",
     ".. .@ .. .o ..\n.. .. .. .. G.\n",
     1,
     1,
     1},
    {"a seal that stops on ground pushes nothing",
     {".@ g. .o .. ..", ".. .. .. .. G."},
     {},
     "R",
     ".. g@ .o .. ..\n.. .. .. .. G.\n",
     1,
     1,
     1},
    {"a push from a standstill moves the stone but does not count",
     {".@ .o .. ..", ".. .. .. G."},
     {},
     "R",
     ".@ .. .o ..\n.. .. .. G.\n",
     0,
     0,
     0},
    {"a stone pushed off cracked ice leaves a hole",
     {".@ co .. ..", ".. .. .. G."},
     {},
     "R",
     ".@ h. .o ..\n.. .. .. G.\n",
     0,
     0,
     0},
    {"after each slide the animals step, and turn when blocked",
     {".0 .. .. #.", ".@ .. .. .."},
     {"2,3"},
     "RL",
     ".. .. .< #.\n.@ .. .. ..\n",
     2,
     2,
     2},
    {"an animal waits for the one in front that the scan reaches later",
     {".0 .1 .. ..", ".. .. .. ..", ".@ .. .. .."},
     {"2", "2"},
     "U",
     ".. .> .> ..\n.@ .. .. ..\n.. .. .. ..\n",
     1,
     1,
     1},
    {"no animal walks into the seal",
     {".0 .. .. ..", ".. .. .. ..", ".@ .. .. .."},
     {"1"},
     "U",
     ".v .. .. ..\n.@ .. .. ..\n.. .. .. ..\n",
     1,
     1,
     1},
    {"a jump onto the apple turns the blocked animals when the pad's spring ends",
     {"#. .. .. ..", ".0 .. .. ..", ".@ J. #. G."},
     {"0,2"},
     "R",
     "#. .. .. ..\n.> .. .. ..\n.. J. #. G@\n",
     1,
     1,
     1},
    {"more animals than the state keeps inline walk and wait alike",
     {".0 .0 .0 .0 .0 .0 .0 .0", ".0 .0 .0 .0 .0 .0 .0 .0", ".0 .0 .@ .. .. .. .. .."},
     {"2"},
     "R",
     ".> .> .> .> .> .> .> .>\n.> .> .> .> .> .> .> .>\n.. .> .> .. .. .. .. .@\n",
     1,
     1,
     1},
    // The counting rule read two ways: a slide from ground straight onto the apple counts when every
    // square the seal passes (the last one too) is tested, not when only the squares it left are.
    {"ground straight onto the apple", {"g@ G. .. .."}, {}, "R", "g. G@ .. ..\n", 1, 0, 1},
    // The hint replay tests the landing square, not the pad: from ground over a pad onto ground.
    {"ground over a pad onto ground",
     {"g@ J. #. g.", ".. .. .. G."},
     {},
     "R",
     "g. J. #. g@\n.. .. .. G.\n",
     1,
     0,
     0},
};

TEST(ModelRules, EachFlickChangesTheBoardAndCountsAsThePuzzleSays) {
    for (const RuleCase& c : kRules) {
        const Board board(parseStage(c.rows, c.animals));
        stagekit::State s = board.initial();
        int counted = 0, left = 0, replay = 0;
        for (char f : c.flicks) {
            const auto m = board.apply(s, stagekit::directionFromLetter(f));
            counted += m.counted;
            left += m.countedIfOnlyLeftSquares;
            replay += m.countedByReplay;
        }
        EXPECT_EQ(board.describe(s), c.board) << c.name;
        EXPECT_EQ(counted, c.counted) << c.name;
        EXPECT_EQ(left, c.countedIfOnlyLeftSquares) << c.name;
        EXPECT_EQ(replay, c.countedByReplay) << c.name;
    }
}

TEST(ModelRules, BlockedFlicksChangeNothingAndAStuckSealIsSeen) {
    const Board board(parseStage({"#. G. ..", ".@ #. ..", ".. .. .."}));
    stagekit::State s = board.initial();
    EXPECT_EQ(board.apply(s, 3).kind, MoveKind::Bump); // the board edge
    EXPECT_EQ(board.apply(s, 2).kind, MoveKind::Bump); // an ice block
    EXPECT_EQ(s, board.initial());
    EXPECT_FALSE(board.stuck(s));
    const Board boxed(parseStage({"#. G. ..", ".@ #. ..", ".o .. .."}));
    EXPECT_TRUE(boxed.stuck(boxed.initial())); // the stone below cannot move: the edge is behind it
}

TEST(ModelRules, BoardsTheModelCannotHoldAreRefused) {
    const std::string row = ".. .. .. .. .. .. .. .. .. .. .. ..";
    std::vector<std::string> rows(11, row);
    rows[0][1] = '@';
    EXPECT_THROW(Board(parseStage(rows)), std::invalid_argument); // 12 x 11 squares
    EXPECT_THROW(parseStage({".@ X."}), std::invalid_argument);
    EXPECT_THROW(parseStage({".. G."}), std::invalid_argument); // no start
    EXPECT_THROW(parseStage({".@ .0"}), std::invalid_argument); // an animal without directions
    // A data script may hold any number as a direction; the model looks its steps up by direction.
    for (const char* param : {"1,7", "-1", "4"}) {
        stagekit::StageDef def = parseStage({".@ .0 G."}, {"1"});
        def.barricades.at(0).param = param;
        EXPECT_THROW(Board{def}, std::invalid_argument) << param;
    }
}

} // namespace
