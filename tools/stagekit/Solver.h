#pragma once
// Searches a stage's whole state space under the model's rules. Moves that count cost one, the
// others nothing, so the search is a shortest-path search on counted moves (ties broken by fewer
// flicks). It finds the optimum, a hint that reaches it using only moves every reading of the
// counting rule and the hint replay agree on, and whether a player can lose the stage.

#include "Model.h"

#include <atomic>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace stagekit {

struct StateGraph;
class SearchHelpers;

struct SolveLimits {
    size_t maxStates = 4'000'000; // give up beyond this many distinct states
    // Threads that may help a large search along beside the caller's (none: the caller's alone).
    // The answers are the same with any number; only the time differs.
    int helperThreads = 0;
    // Hand the explored graph back in SolveResult::graph (the difficulty model walks it again).
    bool keepGraph = false;
    // Kept threads to help instead of helperThreads started for the search alone (the editor's
    // live solver keeps them for its whole run).
    SearchHelpers* helpers = nullptr;
};

// The helpers a search may have on this machine beside its own thread and one more busy one (a
// window's, say): none on a machine of one or two cores, where they would only take turns.
int helperThreadsToSpare();
// The processors this process may run on (a container or taskset may allow fewer than the machine
// has); at least 1.
int usableProcessors();

struct SolveResult {
    bool complete = false;      // every reachable state was visited (false: maxStates was hit)
    bool cancelled = false;     // the caller asked to stop: nothing but the states seen is set
    size_t states = 0;          // distinct reachable states, the start included
    std::optional<int> optimum; // fewest counted moves to the apple; empty when it cannot be reached
    std::vector<int> solution;  // flick directions of one optimal solution
    // An optimal solution made only of moves that count the same under every reading and in the
    // hint replay; empty when none reaches the optimum.
    std::optional<std::vector<int>> safeSolution;
    size_t stuckStates = 0; // reachable states with no possible move
    size_t deadStates = 0;  // reachable states from which the apple can no longer be reached
    // How many distinct first flicks lead to a state on an optimal path (1 means the start allows
    // only one right way).
    int optimalFirstMoves = 0;
    // A trap within moveLimit: some play that wastes no move (it reaches each state the shortest
    // way) comes to a state from which the apple can no longer be reached within the limit (a dead
    // end, a stuck board, or a detour too long for what is left). A player who wastes moves can lose
    // almost any stage; this says whether one who does not can.
    bool hasTrapWithin(int moveLimit) const;

    // Per state: fewest counted moves from the start and to the apple (kUnreached when none).
    static constexpr int kUnreached = 1 << 29;
    std::vector<int> distFromStart;
    std::vector<int> distToGoal;
    // The states' flicks, when SolveLimits::keepGraph asked for them.
    std::shared_ptr<const StateGraph> graph;
};

// A caller that no longer wants the answer sets *cancel; the search looks at it every few thousand
// states and then returns at once, incomplete and cancelled.
SolveResult solve(const Board& board, const SolveLimits& limits = {},
                  const std::atomic<bool>* cancel = nullptr);

// No move limit for playModel: any number of counted moves is allowed.
constexpr int kNoMoveLimit = std::numeric_limits<int>::max();

// Plays flicks on the model from the start: the state after each flick and its result, ended as the
// game ends a play. The apple clears when the moves are not used up (the last allowed move may end
// there); a counted move that reaches moveLimit elsewhere fails (a limit of 0 allows none), and so
// does a seal that can no longer move, except one boxed in on the apple it started on, which has
// cleared.
struct ModelPlay {
    std::vector<State> states; // states[0] the start, states[k] after flick k
    std::vector<MoveResult> moves;
    int count = 0;
    int countIfOnlyLeftSquares = 0;
    int countByReplay = 0;
    bool cleared = false;
    bool failed = false; // stuck, or the moves used up
    size_t flicksUsed = 0;
};
ModelPlay playModel(const Board& board, const std::vector<int>& flicks, int moveLimit);

} // namespace stagekit
