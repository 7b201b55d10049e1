#pragma once
// What the editor's panel shows about a board, worked out on the toolkit's model alone (no engine),
// so it can run on a worker thread: the solver's verdict, and how the optimal solution counts under
// both readings of the counting rule and in the hint replay.

#include "stagekit/Difficulty.h"
#include "stagekit/Solver.h"
#include "stagekit/StageDef.h"

#include <optional>
#include <string>
#include <vector>

namespace stagekit::editor {

// One flick of the solution as the board shows it: the squares the seal passes, from where it
// stands to where it comes to rest, in order.
struct PathStep {
    int direction = 0;
    std::vector<std::pair<int, int>> squares;
    bool counted = false;
};

struct Analysis {
    int revision = 0;       // the editor's revision the board was taken from
    std::string modelError; // the board cannot be modelled (the rest is then empty)
    bool complete = false;  // the whole state space was searched (false: the state limit was hit)
    bool cancelled = false; // the search was called off: a newer board superseded this one
    size_t states = 0;
    size_t stateLimit = 0;
    std::optional<int> optimum; // counted moves; empty when the apple cannot be reached
    std::vector<int> solution;  // one optimal solution
    // The optimal solution the editor saves as the hint: every move of it counts the same under both
    // readings and in the replay; empty when no optimal solution does.
    std::optional<std::vector<int>> hint;
    size_t stuckStates = 0;
    size_t deadEnds = 0;
    bool hasTrap = false; // within the stage's move limit (SolveResult::hasTrapWithin)
    // The optimal solution, played on the model, counted three ways.
    int countWhereSlidesEnd = 0;
    int countOnlySquaresLeft = 0;
    int countByReplay = 0;
    bool readingsAgree() const {
        return countWhereSlidesEnd == countOnlySquaresLeft && countWhereSlidesEnd == countByReplay;
    }
    // The hint (or the solution when no hint counts alike) square by square.
    std::vector<PathStep> path;
    // The difficulty model's features and rating at the board's move limit, with the flicks that
    // lose along the path and the pieces that change nothing; empty when there is no optimum.
    std::optional<Features> features;
    // The live solver hands the verdict out first; the rating of this board is still to come.
    bool ratingToCome = false;
    double seconds = 0;
};

// The whole analysis of one board, on the calling thread. Setting *cancel calls it off soon after
// (the rating, which runs last, is then left out). rate = false leaves the rating out too.
Analysis analyze(const StageDef& def, const SolveLimits& limits, int revision = 0,
                 const std::atomic<bool>* cancel = nullptr, bool rate = true);

// The difficulty model's features of a board whose verdict a has (nothing without an optimum, or
// once *cancel is set).
void addRating(const StageDef& def, const SolveLimits& limits, Analysis& a, const std::atomic<bool>* cancel);

// The squares each flick passes when flicks are played on the board from the start.
std::vector<PathStep> pathOf(const Board& board, const std::vector<int>& flicks);

} // namespace stagekit::editor
