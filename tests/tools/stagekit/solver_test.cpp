// The solver: optimum in counted moves (uncounted moves are free), a hint the replay agrees with,
// and the ways a stage can be lost.

#include "stagekit/Solver.h"

#include <deque>
#include <gtest/gtest.h>
#include <set>

namespace {

using stagekit::Board;
using stagekit::directionLetters;
using stagekit::parseStage;
using stagekit::solve;

// Plays the solution on the model and returns the counted moves it takes to the apple (-1: never).
int countedToGoal(const Board& board, const std::vector<int>& flicks) {
    const auto play = stagekit::playModel(board, flicks, stagekit::kNoMoveLimit);
    return play.cleared && play.flicksUsed == flicks.size() ? play.count : -1;
}

TEST(Solver, FindsTheFewestCountedMovesAndASolutionThatTakesThem) {
    // Up to the top row, then right onto the apple; right first stops short of everything useful.
    const Board board(parseStage({".. .. .. G.", ".. .. #. ..", ".@ .. .. #."}));
    const auto r = solve(board);
    ASSERT_TRUE(r.complete);
    ASSERT_TRUE(r.optimum);
    EXPECT_EQ(*r.optimum, 2);
    EXPECT_EQ(countedToGoal(board, r.solution), 2);
    ASSERT_TRUE(r.safeSolution);
    EXPECT_EQ(countedToGoal(board, *r.safeSolution), 2);
}

TEST(Solver, MovesThatDoNotCountAreFree) {
    // Two crawls from clod to clod (free), then one slide over the ice onto the apple.
    const Board board(parseStage({"g@ g. g. .. G."}));
    const auto r = solve(board);
    ASSERT_TRUE(r.optimum);
    EXPECT_EQ(*r.optimum, 1);
    EXPECT_EQ(directionLetters(r.solution), "RRR");
}

TEST(Solver, PrefersAHintThatCountsTheSameUnderEveryReading) {
    // Straight from the clod onto the apple counts under one reading only, and there is no other way.
    const Board board(parseStage({"g@ G. .."}));
    const auto r = solve(board);
    ASSERT_TRUE(r.optimum);
    EXPECT_EQ(*r.optimum, 1);
    EXPECT_FALSE(r.safeSolution); // no other way: the generator must drop such a board
}

TEST(Solver, SeesDeadEndsAndStuckBoards) {
    // Sliding right first breaks the crack the way up needs and shuts the seal in; the way round
    // (down, right, up over the crack) takes three.
    const Board board(parseStage({"#. G. #.", ".@ c. ..", ".. .. #."}));
    const auto r = solve(board);
    ASSERT_TRUE(r.optimum);
    EXPECT_EQ(*r.optimum, 3);
    EXPECT_EQ(directionLetters(r.solution), "DRU");
    EXPECT_GT(r.stuckStates, 0u);
    EXPECT_GT(r.deadStates, 0u);
    EXPECT_TRUE(r.hasTrapWithin(*r.optimum + 5));
    // A board without dead ends can still be lost by running out of moves, but not within the optimum.
    const Board open(parseStage({".@ .. G."}));
    const auto o = solve(open);
    EXPECT_EQ(o.deadStates, 0u);
    EXPECT_FALSE(o.hasTrapWithin(*o.optimum));
}

struct EndCase {
    const char* name;
    std::vector<std::string> rows;
    int moveLimit;
    std::string flicks;
    bool cleared, failed;
    size_t flicksUsed;
};

TEST(Solver, APlayEndsWhereTheGameEndsIt) {
    const EndCase cases[] = {
        {"the apple on the last allowed move", {".@ .. G."}, 1, "R", true, false, 1},
        {"the limit used up elsewhere", {".@ #. G.", ".. .. .."}, 1, "DU", false, true, 1},
        {"a limit of 0 allows no counted move", {".@ .. G."}, 0, "R", false, true, 1},
        {"a limit of 0 lets a crawl over ground go on", {"g@ g. .. G."}, 0, "RR", false, true, 2},
        {"boxed in on the apple at the start", {"G@ #.", "#. .."}, 5, "", true, false, 0},
        {"boxed in elsewhere at the start", {".@ #.", "#. G."}, 5, "", false, true, 0},
        {"on the apple at the start but free to move", {"G@ .. #."}, 5, "RL", true, false, 2},
    };
    for (const EndCase& c : cases) {
        std::vector<int> flicks;
        for (char f : c.flicks) {
            flicks.push_back(stagekit::directionFromLetter(f));
        }
        const auto play = stagekit::playModel(Board(parseStage(c.rows)), flicks, c.moveLimit);
        EXPECT_EQ(play.cleared, c.cleared) << c.name;
        EXPECT_EQ(play.failed, c.failed) << c.name;
        EXPECT_EQ(play.flicksUsed, c.flicksUsed) << c.name;
    }
}

TEST(Solver, ReportsAnUnreachableAppleAndGivesUpAtTheStateLimit) {
    const auto none = solve(Board(parseStage({".@ #. G."})));
    EXPECT_TRUE(none.complete);
    EXPECT_FALSE(none.optimum);
    EXPECT_EQ(none.deadStates, none.states);

    const auto capped = solve(Board(parseStage({".. .. .. G.", ".. .. #. ..", ".@ .. .. #."})), {2});
    EXPECT_FALSE(capped.complete);
}

TEST(Solver, StopsWhenCalledOffAndOnlyThen) {
    const Board board(parseStage({".. .. .. G.", ".. .. #. ..", ".@ .. .. #."}));
    std::atomic<bool> cancel{false};
    const auto kept = solve(board, {}, &cancel);
    const auto plain = solve(board);
    EXPECT_TRUE(kept.complete);
    EXPECT_FALSE(kept.cancelled);
    EXPECT_EQ(kept.states, plain.states);
    EXPECT_EQ(kept.optimum, plain.optimum);
    EXPECT_EQ(kept.solution, plain.solution);

    cancel = true;
    const auto off = solve(board, {}, &cancel);
    EXPECT_TRUE(off.cancelled);
    EXPECT_FALSE(off.complete);
    EXPECT_FALSE(off.optimum);
    EXPECT_LT(off.states, plain.states);
}

// Every field of a state, whole: what two states must share to be one.
std::string wholeState(const stagekit::State& s) {
    std::string bytes;
    const auto put = [&](const void* p, size_t n) { bytes.append(static_cast<const char*>(p), n); };
    put(s.broken.words.data(), sizeof s.broken.words);
    put(s.stones.words.data(), sizeof s.stones.words);
    put(s.animalAt.data(), s.animalAt.size());
    put(s.animalTurn.data(), s.animalTurn.size());
    put(s.moreAnimals.data(), s.moreAnimals.size());
    put(&s.seal, 1);
    return bytes;
}

// The states a plain breadth-first search over whole states reaches (none beyond the apple).
size_t statesReached(const Board& board) {
    std::set<std::string> seen{wholeState(board.initial())};
    std::deque<stagekit::State> queue{board.initial()};
    while (!queue.empty()) {
        const stagekit::State from = queue.front();
        queue.pop_front();
        if (board.onGoal(from)) {
            continue;
        }
        for (int d = 0; d < 4; ++d) {
            stagekit::State to = from;
            if (board.apply(to, d).kind != stagekit::MoveKind::Bump && seen.insert(wholeState(to)).second) {
                queue.push_back(to);
            }
        }
    }
    return seen.size();
}

TEST(Solver, CountsTheSameStatesAsASearchOverWholeStates) {
    // The search keeps each state as a short key of only what its board can change; a key that
    // lost or mixed up a field would merge states or split one, and the counts would differ.
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        std::vector<std::string> animals;
    };
    const std::vector<Case> cases = {
        {"no stones, no cracks, no animals",
         {".. .. #. G.", ".. #. .. ..", ".@ .. .. #.", "g. .. .. .."},
         {}},
        {"a stone that starts on an ice block",
         {".. .. #o G.", ".. .o .. ..", ".@ .. c. ..", "#. .. .. .o"},
         {}},
        {"stones and cracks on both sides of the 64th square (8 x 10)",
         {"c. .. .. #. .. .o .. G.", ".. .. c. .. .. .. c. ..", ".. #. .. .. .o .. .. ..",
          ".. .. .. .. .. .. #. ..", ".. .. .. #. .. .. .. ..", ".. .. .. .. .. .. .. ..",
          "#. .. .. .. .. .. .. #.", ".. .. .. .. .. .. .. ..", ".. .o .. c. .. .. .. ..",
          ".@ .. .. .. .. c. .. #."},
         {}},
        {"animals that turn, beside cracks and a pad",
         {".. .0 .. G.", ".. c. J. ..", ".1 .. .. ..", ".@ .. c. .2"},
         {"1,0", "3,2,0", "0"}},
        {"more animals than the state holds inline",
         {".0 .0 .0 .0 .0 G.", ".1 .1 .1 .1 .1 ..", ".0 .0 .0 .0 .0 ..", ".1 .1 .1 .1 .. ..",
          ".. .. .. .. .. ..", ".@ .. .. .. .. .."},
         {"2,3", "3,2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Board board(parseStage(c.rows, c.animals));
        const auto r = solve(board);
        ASSERT_TRUE(r.complete);
        EXPECT_GT(r.states, 1u);
        EXPECT_EQ(r.states, statesReached(board));
    }
}

} // namespace
