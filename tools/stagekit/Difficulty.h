#pragma once
// How hard a stage is for a person, worked out from what a player faces rather than from the board's
// size: the positions they can get into before the moves run out, the steps of the way where another
// flick loses the stage, how many right ways there are, the detours away from the apple, which kinds
// of piece matter, and how simulated players of bounded foresight fare on it. The model and its
// formula are written down in tools/stagekit/README.md ("The difficulty model").

#include "Solver.h"
#include "StageDef.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace stagekit {

struct Features {
    int optimum = 0;   // fewest counted moves (perfect_count)
    int moveLimit = 0; // move_limit
    int flicks = 0;    // flicks of the stored hint (or of the optimal solution when there is none)
    size_t states = 0; // every reachable state
    // States a play can be in while it is still going: reachable in fewer counted moves than the
    // limit, the seal not on the apple.
    size_t statesInPlay = 0;
    // Steps of the hint where at least one other flick that moves something loses the stage: from
    // where it leads, no clear within the limit is possible any more.
    int trapSteps = 0;
    int firstMoves = 0;        // flicks at the start that move something
    int losingFirstMoves = 0;  // of them, those that lose at once (as for trapSteps)
    int optimalFirstMoves = 0; // of them, those on an optimal solution
    int optimalSolutions = 0;  // distinct optimal flick sequences (fewest flicks among them), up to 99
    int detours = 0;           // hint flicks that leave the seal farther from the apple than before
    int reversals = 0;         // hint flicks straight back against the flick before (U after D, ...)
    int longestRun = 0;        // the longest run of one direction in the hint
    unsigned kindsPresent = 0; // Kind bits of the kinds on the board
    unsigned kindsMatter = 0;  // of them, those whose removal changes the Signature (below)
    int pieces = 0;            // clods, blocks, cracks, pads, stones and animals on the board
    int idlePieces = 0;        // pieces whose removal changes nothing of their Signature (below)
    // Share of plays cleared by each simulated player (see simulatePlayers).
    double greedyClear = 0;
    double randomClear = 0;
    double lookaheadClear = 0;
    // Mean flicks the lookahead player spends, over all its attempts, until it first clears the
    // stage (attempts capped; a stage it never clears counts as the cap).
    double lookaheadEffort = 0;
    double rating = 0;
    bool solvable = false;
    // Where the editor marks them on the board: per step of the hint, the flicks that lose from
    // where it begins (a bit per direction, 1 << GameDefine::eDIRECTION; the step is a trap when
    // a flick other than the hint's is among them), and the squares (x, y) of the idle pieces
    // (when RateOptions::pieces asked for them).
    std::vector<unsigned> losingAtStep;
    std::vector<std::pair<int, int>> idleSquares;
};

struct RateOptions {
    size_t maxStates = 4'000'000;
    bool pieces = true; // work out idlePieces and kindsMatter (a solve per piece: the slow part)
    uint64_t seed = 1;  // the simulated players' dice
    int greedyPlays = 32;
    int randomPlays = 200;
    int lookaheadPlays = 24;
    // Set by a caller that no longer wants the features (the editor's newer board): the rating
    // stops soon after, with solvable = false.
    const std::atomic<bool>* cancel = nullptr;
};

// Every feature and the rating of one stage. A stage that cannot be solved within maxStates gets
// solvable = false and a rating of 0.
Features rateStage(const StageDef& def, const RateOptions& options = {});

// The rating from the features alone (the formula of the README): the sum of its terms, each a
// feature scaled to points (none for an unsolvable stage).
struct RatingTerm {
    const char* name;
    double points;
};
std::vector<RatingTerm> ratingTerms(const Features& f);
double ratingOf(const Features& f);

// Why a stage is weak, in a few words each ("greedy clears 40%", "7 of 12 pieces idle", ...); empty
// for a stage with nothing to say against it.
std::vector<std::string> weaknesses(const Features& f);

// The features by name, in a fixed order, for the report's CSV columns.
std::vector<std::string> featureNames();
std::vector<std::string> featureValues(const Features& f);

// The simulated players alone, each played on the board's model with its own seeded dice.
struct PlayerShares {
    double greedy = 0;
    double random = 0;
    double lookahead = 0;
    double lookaheadEffort = 0;
};
PlayerShares simulatePlayers(const Board& board, const StageDef& def, const RateOptions& options);

// The pieces of the ones above that the generator asks for while it searches.
// Share of `plays` plays of the greedy player (the flick ending closest to the apple, never back to
// a position of the play, even chances among equals) that clear the stage within moveLimit.
double greedyClearShare(const Board& board, int moveLimit, uint64_t seed, int plays);
// The dice and plays of the greedy player when the generator and the signatures ask whether it ever
// clears a stage.
constexpr uint64_t kGreedySeed = 0x5167u;
constexpr int kGreedyPlays = 48;
// Distinct optimal flick sequences (fewest flicks among them), up to cap; solved must hold its graph.
int optimalSolutionCount(const SolveResult& solved, int cap = 99);
// What a piece must change to be worth its place: the optimum, which first flicks lose at once, how
// many steps of the optimal solution are traps, how many optimal solutions there are (counted up to
// four: past three they are all "many") and whether the greedy player ever clears the stage, under
// moveLimit.
struct Signature {
    std::optional<int> optimum;
    unsigned losingFirst = 0;
    int traps = 0;
    int optimalSolutions = 0;
    bool greedyClears = false;
    bool operator==(const Signature&) const = default;
};
Signature signatureOf(const StageDef& def, int moveLimit, size_t maxStates);
// The kind bit (Kind in Generator.h) of a square or barricade type; 0 for plain ice and the apple.
unsigned kindOfSquare(int type);
unsigned kindOfBarricade(int type);
// The stage with every piece of the given kinds taken off (squares become plain ice).
StageDef withoutKinds(const StageDef& def, unsigned kinds);
// The stage less each of its pieces in turn (a square of a kind, then a stone or animal), in the
// order of its rows.
std::vector<StageDef> withoutEachPiece(const StageDef& def);
// The squares (x, y) of those pieces, in the same order.
std::vector<std::pair<int, int>> pieceSquares(const StageDef& def);

} // namespace stagekit
