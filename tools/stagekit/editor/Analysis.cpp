/*
 * Solves a board, then replays the optimal solution on the same model to count it three ways; an
 * exception on the way ends up as text in the result.
 */
#include "Analysis.h"

#include <chrono>

namespace stagekit::editor {

Analysis analyze(const StageDef& def, const SolveLimits& limits, int revision,
                 const std::atomic<bool>* cancel) {
    Analysis a;
    a.revision = revision;
    a.stateLimit = limits.maxStates;
    const auto t0 = std::chrono::steady_clock::now();
    try {
        const Board board(def);
        const SolveResult r = solve(board, limits, cancel);
        a.complete = r.complete;
        a.cancelled = r.cancelled;
        a.states = r.states;
        a.stuckStates = r.stuckStates;
        a.deadEnds = r.deadStates;
        // A search that stopped early proves no optimum, so the optimum stays empty and the replay
        // below is skipped too.
        if (r.complete) {
            a.optimum = r.optimum;
            a.solution = r.solution;
            a.hint = r.safeSolution;
            a.canBeLost = r.canFailWithin(def.stage.moveLimit);
        }
        if (a.optimum) {
            const ModelPlay play = playModel(board, a.solution, kNoMoveLimit);
            a.countWhereSlidesEnd = play.count;
            a.countOnlySquaresLeft = play.countIfOnlyLeftSquares;
            a.countByReplay = play.countByReplay;
        }
    } catch (const std::exception& e) {
        a.modelError = e.what();
    }
    // Taken after the try block, so a failed analysis also reports its time.
    a.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    return a;
}

} // namespace stagekit::editor
