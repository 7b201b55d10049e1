/*
 * Solves a stage on the model and gathers the verdict, the move counts, the path and, on request,
 * a rating into one Analysis. The solver's result comes first because the rest hangs on it:
 * without an optimum there is no replay, path or rating. Standard exceptions do not leave
 * analyze(); their text is kept in the result instead.
 */
#include "Analysis.h"

#include <chrono>

namespace stagekit::editor {

std::vector<PathStep> pathOf(const Board& board, const std::vector<int>& flicks) {
    std::vector<PathStep> path;
    const ModelPlay play = playModel(board, flicks, kNoMoveLimit);
    const auto square = [&](int i) { return std::pair{i % board.width(), i / board.width()}; };
    for (size_t k = 0; k < play.moves.size(); ++k) {
        PathStep step;
        step.direction = flicks[k];
        step.counted = play.moves[k].counted;
        // A slide or a jump runs straight: every square from the seal's to its rest.
        int i = play.states[k].seal;
        // states holds the position before flick k at k and the one after it at k + 1.
        const int rest = play.states[k + 1].seal;
        step.squares.push_back(square(i));
        // Sliding right from square 5 to 8 on a board 5 wide lists 5, 6, 7 and 8; a flick that
        // leaves the seal in place lists one square. The bound of cells() steps ends the walk even
        // if it never meets the rest.
        for (int n = 0; i != rest && i >= 0 && n < board.cells(); ++n) {
            i = board.neighbor(i, step.direction);
            if (i >= 0) {
                step.squares.push_back(square(i));
            }
        }
        path.push_back(std::move(step));
    }
    return path;
}

void addRating(const StageDef& def, const SolveLimits& limits, Analysis& a, const std::atomic<bool>* cancel) {
    if (!a.optimum || (cancel && cancel->load())) {
        return;
    }
    RateOptions options;
    options.maxStates = limits.maxStates;
    options.cancel = cancel;
    try {
        Features f = rateStage(def, options);
        // Cancelling may have cut the rating short, so the flag is read again before anything is
        // stored.
        if (!(cancel && cancel->load())) {
            a.features = std::move(f);
        }
    } catch (const std::exception&) {
        // A board the model took for the verdict rates too; should it not, there is no rating.
    }
}

Analysis analyze(const StageDef& def, const SolveLimits& limits, int revision,
                 const std::atomic<bool>* cancel, bool rate) {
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
        // A search that stopped early proves no optimum, so these fields keep their defaults.
        if (r.complete) {
            a.optimum = r.optimum;
            a.solution = r.solution;
            a.hint = r.safeSolution;
            a.hasTrap = r.hasTrapWithin(def.stage.moveLimit);
        }
        if (a.optimum) {
            // The counts come from the solution, while the path follows the hint when there is
            // one, so the two may describe different flicks.
            const ModelPlay play = playModel(board, a.solution, kNoMoveLimit);
            a.countWhereSlidesEnd = play.count;
            a.countOnlySquaresLeft = play.countIfOnlyLeftSquares;
            a.countByReplay = play.countByReplay;
            a.path = pathOf(board, a.hint ? *a.hint : a.solution);
        }
        if (rate) {
            addRating(def, limits, a, cancel);
        }
    } catch (const std::exception& e) {
        a.modelError = e.what();
    }
    // Taken after the try block, so the time is set after a failure too and includes the rating.
    a.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    return a;
}

} // namespace stagekit::editor
