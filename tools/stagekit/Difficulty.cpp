/*
 * Measures how hard a stage is to play and condenses the measurements into one rating. rateStage
 * solves the stage with its state graph kept, reads traps and optimal solutions off that graph,
 * replays the hint, solves the stage again without some of its pieces, and finally lets simulated
 * players try it. Graph and walkHint work on state numbers, while Player works on the board
 * itself; MoveCount supplies the limit rules to both. The features then pass through ratingTerms
 * and ratingOf, and the seeded dice make the simulated results repeatable.
 */
#include "Difficulty.h"

#include "Generator.h"
#include "StateSpace.h"
#include "puzzle/MoveCount.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <queue>
#include <unordered_map>
#include <unordered_set>

namespace stagekit {

// Gives a single bit, or 0 for a square that does not count as a piece, so callers use the result
// both as a mask and as a yes or no.
unsigned kindOfSquare(int type) {
    switch (type) {
    case StageData::GROUND:
        return kGround;
    case StageData::ROCK:
        return kRock;
    case StageData::CRACK:
        return kCrack;
    case StageData::JUMP:
        return kJump;
    default:
        return 0;
    }
}

unsigned kindOfBarricade(int type) {
    if (type == StageData::CRAP) {
        return kStone;
    }
    return type == StageData::ANIMAL ? unsigned{kAnimal} : 0u;
}

// Works on a copy. Squares of the given kinds stay in the layout as NORMAL ones, while barricades
// are dropped from their list.
StageDef withoutKinds(const StageDef& def, unsigned kinds) {
    StageDef plain = def;
    for (auto& q : plain.squares) {
        if (kinds & kindOfSquare(q.type)) {
            q.type = StageData::NORMAL;
        }
    }
    std::erase_if(plain.barricades,
                  [&](const StageData::StageBarricade& b) { return (kinds & kindOfBarricade(b.type)) != 0; });
    return plain;
}

// One copy of the stage per piece, squares first and then barricades. A stage with a normal
// square, a rock, a crack and one barricade gives three copies. Here a square's entry is erased,
// not turned into NORMAL as in withoutKinds.
std::vector<StageDef> withoutEachPiece(const StageDef& def) {
    std::vector<StageDef> out;
    for (size_t k = 0; k < def.squares.size(); ++k) {
        if (kindOfSquare(def.squares[k].type) != 0) {
            out.push_back(def);
            out.back().squares.erase(out.back().squares.begin() + static_cast<long>(k));
        }
    }
    for (size_t k = 0; k < def.barricades.size(); ++k) {
        out.push_back(def);
        out.back().barricades.erase(out.back().barricades.begin() + static_cast<long>(k));
    }
    return out;
}

// Must list the pieces in the same order and by the same test as withoutEachPiece, because
// rateStage pairs the two results by index.
std::vector<std::pair<int, int>> pieceSquares(const StageDef& def) {
    std::vector<std::pair<int, int>> out;
    for (const auto& q : def.squares) {
        if (kindOfSquare(q.type) != 0) {
            out.emplace_back(q.x, q.y);
        }
    }
    for (const auto& b : def.barricades) {
        out.emplace_back(b.x, b.y);
    }
    return out;
}

namespace {

int opposite(int d) {
    return d ^ 1; // up 0 / down 1, right 2 / left 3
}

int goalSquare(const Board& board) {
    for (int i = 0; i < board.cells(); ++i) {
        if (board.kind(i) == StageData::GOAL) {
            return i;
        }
    }
    return -1;
}

// Steps across plus steps down between two cell indices, ignoring whatever lies between. At width
// 7, cells 9 and 25 are (2, 1) and (4, 3), so the distance is 4. A negative index, such as
// goalSquare's -1 for a board without a goal, gives 0.
int distanceBetween(const Board& board, int a, int b) {
    if (a < 0 || b < 0) {
        return 0;
    }
    return std::abs(a % board.width() - b % board.width()) + std::abs(a / board.width() - b / board.width());
}

// Where a play stands on the graph: the state and the counted moves it took to get there.
struct Position {
    // State 0 is the start, so a default Position is the beginning of a play.
    int32_t id = 0;
    int used = 0;
};

// A view on a solve result together with a move limit. It keeps references only, so the result
// must outlive it and must have been solved with keepGraph, or r.graph is not there to read.
class Graph {
public:
    Graph(const SolveResult& r, int moveLimit)
        : mR(r), mEdges(r.graph->edges), mGoal(r.graph->goal), mLimit(moveLimit) {}

    // The flick d from p: the state it leads to, or nothing when it moves nothing.
    std::optional<Position> after(const Position& p, int d) const {
        // A negative target marks a flick that moves nothing.
        const Edge& e = mEdges[p.id][d];
        if (e.to < 0) {
            return std::nullopt;
        }
        return Position{e.to, p.used + (e.counted ? 1 : 0)};
    }
    // No clear within the limit is possible from p any more.
    bool lost(const Position& p) const {
        // On the apple only the moves already used matter; nothing further has to fit into the
        // limit.
        if (mGoal[p.id]) {
            return MoveCount::isOverLimitAfter(p.used, mLimit, true);
        }
        // left is the least that still has to be spent from here. The test for kUnreached comes
        // before the sum, so that the marker is not added up as if it were a distance.
        const int left = mR.distToGoal[p.id];
        return MoveCount::isOverLimitAfter(p.used, mLimit, false) || left == SolveResult::kUnreached ||
               MoveCount::isOverLimitAfter(p.used + left, mLimit, true);
    }
    bool goal(int32_t id) const { return mGoal[id]; }
    size_t states() const { return mEdges.size(); }
    const std::array<Edge, 4>& edgesOf(int32_t id) const { return mEdges[id]; }

private:
    const SolveResult& mR;
    const std::vector<std::array<Edge, 4>>& mEdges;
    const std::vector<bool>& mGoal;
    int mLimit;
};

// Distinct sequences of flicks that reach the apple in the fewest counted moves and, among those,
// the fewest flicks: paths counted in the order of (counted, flicks) from the start, which every
// flick makes longer, so a state's count is final once its cost is.
int countOptimalSolutions(const Graph& g, int cap) {
    const size_t n = g.states();
    constexpr int64_t kFlick = 1;
    // Both costs are packed into one number: a free flick costs 1 and a counted one 2^20 + 1.
    // Three counted flicks and a free one make 3 * 1048576 + 4 = 3145732. Counted moves therefore
    // decide first and flicks break ties, as long as a path has fewer than 2^20 flicks.
    constexpr int64_t kCounted = int64_t{1} << 20;
    std::vector<int64_t> cost(n, INT64_MAX);
    // The number of cheapest sequences found to each state, held at cap so that the sums cannot
    // overflow.
    std::vector<int> ways(n, 0);
    using Item = std::pair<int64_t, int32_t>;
    std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
    cost[0] = 0;
    ways[0] = 1;
    open.push({0, 0});
    int64_t best = INT64_MAX;
    int found = 0;
    while (!open.empty()) {
        const auto [c, id] = open.top();
        open.pop();
        // A state is pushed again when a cheaper way to it turns up, and its older entry is
        // dropped here. Once an apple has been reached, everything dearer is dropped too.
        if (c != cost[id] || c > best) {
            continue;
        }
        // Entries leave the queue in rising order of cost, so the first apple fixes best. Further
        // apple states get this far only at the same cost, and their ways are added.
        if (g.goal(id)) {
            best = c;
            found = std::min(cap, found + ways[id]);
            continue; // a play ends on the apple
        }
        for (const Edge& e : g.edgesOf(id)) {
            if (e.to < 0) {
                continue;
            }
            const int64_t next = c + kFlick + (e.counted ? kCounted : 0);
            // A cheaper way makes the earlier count worthless, so the count is replaced, not added
            // to.
            if (next < cost[e.to]) {
                cost[e.to] = next;
                ways[e.to] = ways[id];
                open.push({next, e.to});
            } else if (next == cost[e.to]) {
                // An equally cheap way adds its count and needs no push: e.to costs more than the
                // state being handled, so its entry is still waiting in the queue. With cap 4, 3
                // ways and 2 more give 4.
                ways[e.to] = std::min(cap, ways[e.to] + ways[id]);
            }
        }
    }
    return found;
}

// The hint's steps on the graph and which of them are traps.
struct Walk {
    // One mask per step walked, with bit d set when flick d from there loses. A value of 8 means
    // that only direction 3 does.
    std::vector<unsigned> losingAtStep;
    int trapSteps = 0;
    int losingFirstMoves = 0;
    unsigned losingFirstMask = 0;
    int firstMoves = 0;
};

// Follows the flicks from the start and tries all four directions at every position on the way.
// The first position is also recorded separately, as the choice a player meets first.
Walk walkHint(const Graph& g, const std::vector<int>& flicks) {
    Walk w;
    Position p;
    for (size_t k = 0; k < flicks.size(); ++k) {
        bool trap = false;
        unsigned losing = 0;
        for (int d = 0; d < 4; ++d) {
            const auto q = g.after(p, d);
            if (!q) {
                continue;
            }
            const bool loses = g.lost(*q);
            losing |= loses ? 1u << d : 0u;
            if (k == 0) {
                ++w.firstMoves;
                if (loses) {
                    ++w.losingFirstMoves;
                    w.losingFirstMask |= 1u << d;
                }
            }
            // Only a losing flick other than the hint's own makes the step a trap, whereas the
            // mask above takes in the hint's flick as well.
            trap = trap || (d != flicks[k] && loses);
        }
        w.trapSteps += trap ? 1 : 0;
        w.losingAtStep.push_back(losing);
        const auto next = g.after(p, flicks[k]);
        // A flick that moves nothing ends the walk. The masks are then fewer than the flicks, so
        // the two must not be assumed to have equal length.
        if (!next) {
            break;
        }
        p = *next;
        if (g.goal(p.id)) {
            break;
        }
    }
    return w;
}

// ----- Simulated players -----

struct Option {
    // A flick with its result already worked out, so a choice can be judged and then carried out
    // without applying it again.
    int dir = 0;
    State after;
    MoveResult move;
};

struct PlayOutcome {
    bool cleared = false;
    int flicks = 0;
};

// Plays the stage by a given way of choosing. The dice belong to the player and run on from play
// to play, so an outcome depends on the seed and on the plays before it. The board is held by
// reference and must outlive the player.
class Player {
public:
    Player(const Board& board, int moveLimit, uint64_t seed)
        : mBoard(board), mLimit(moveLimit), mGoal(goalSquare(board)), mDice(seed) {}

    std::vector<Option> options(const State& s) const {
        std::vector<Option> out;
        std::array<State, 4> after;
        std::array<MoveResult, 4> results;
        mBoard.applyEach(s, after, results);
        for (int d = 0; d < 4; ++d) {
            // Flicks that bump or leave the state unchanged are no options. The list may therefore
            // be shorter than four, and an index into it is not a direction; that is what dir is
            // for.
            if (results[d].kind != MoveKind::Bump && !(after[d] == s)) {
                out.push_back({d, after[d], results[d]});
            }
        }
        return out;
    }
    int distance(const State& s) const { return distanceBetween(mBoard, s.seal, mGoal); }
    int limit() const { return mLimit; }
    Dice& dice() { return mDice; }
    const Board& board() const { return mBoard; }

    // Plays one attempt; choose picks among the options (or returns -1 to give up).
    template <class Choose> PlayOutcome play(Choose&& choose, std::vector<uint64_t>* seen = nullptr) {
        PlayOutcome o;
        State s = mBoard.initial();
        MoveCount moves(mLimit, 0); // the game's count and rules of the limit and the clear
        std::unordered_set<uint64_t> visited{s.hash()};
        // A limit of 10 allows 64 flicks. The limit alone would not end a play made up of
        // uncounted flicks.
        const int maxFlicks = 4 * mLimit + 24; // ground can be hopped on for free: end such wandering
        while (o.flicks < maxFlicks) {
            if (mBoard.stuck(s)) {
                return o;
            }
            std::vector<Option> opts = options(s);
            const int pick = choose(s, moves.get(), opts, visited);
            if (pick < 0) {
                return o;
            }
            const Option& chosen = opts[pick];
            s = chosen.after;
            ++o.flicks;
            if (chosen.move.counted) {
                moves.add();
            }
            visited.insert(s.hash());
            // Takes every position reached, repeats included, but not the start.
            if (seen) {
                seen->push_back(s.hash());
            }
            // The apple is checked before the limit, so a flick that spends the last move can
            // still clear the stage.
            if (chosen.move.reachedGoal) {
                o.cleared = moves.isClear(true);
                return o;
            }
            if (moves.isOverLimit(false)) {
                return o;
            }
        }
        return o;
    }

private:
    const Board& mBoard;
    int mLimit;
    int mGoal;
    Dice mDice;
};

// The flick whose slide ends closest to the apple, never back to a position of this play.
} // namespace

// Plays that always make for the nearest position and never return to one already visited. They
// differ from each other only in how ties fall, so without ties every play runs the same.
double greedyClearShare(const Board& board, int limit, uint64_t seed, int plays) {
    Player player(board, limit, seed);
    int cleared = 0;
    for (int k = 0; k < plays; ++k) {
        const auto outcome = player.play([&](const State&, int, const std::vector<Option>& opts,
                                             const std::unordered_set<uint64_t>& visited) {
            int best = -1;
            int bestDistance = 1 << 20;
            int ties = 0;
            for (int i = 0; i < static_cast<int>(opts.size()); ++i) {
                if (visited.count(opts[i].after.hash())) {
                    continue;
                }
                // Reaching the apple is set at -1 so that it beats every real distance, including
                // 0.
                const int dist = opts[i].move.reachedGoal ? -1 : player.distance(opts[i].after);
                if (dist < bestDistance) {
                    best = i;
                    bestDistance = dist;
                    // ties counts the equals met so far, and the n-th replaces the choice with a
                    // chance of 1 in n. Of three equals the first survives with 1/2 * 2/3 = 1/3,
                    // the same as the others.
                    ties = 1;
                } else if (dist == bestDistance && player.dice().below(++ties) == 0) {
                    best = i; // an even choice among equals
                }
            }
            // Still -1 when every option leads back to a visited position, which makes the player
            // give up.
            return best;
        });
        cleared += outcome.cleared ? 1 : 0;
    }
    // No plays give a share of 0 instead of a division by zero.
    return static_cast<double>(cleared) / std::max(1, plays);
}

namespace {

double randomShare(const Board& board, int limit, uint64_t seed, int plays) {
    Player player(board, limit, seed);
    int cleared = 0;
    for (int k = 0; k < plays; ++k) {
        const auto outcome = player.play(
            [&](const State&, int, const std::vector<Option>& opts, const std::unordered_set<uint64_t>&) {
                // Any option will do, including a way back, so such a play may wander until the
                // bound on flicks ends it.
                return opts.empty() ? -1 : player.dice().below(static_cast<int>(opts.size()));
            });
        cleared += outcome.cleared ? 1 : 0;
    }
    return static_cast<double>(cleared) / std::max(1, plays);
}

// A player who looks two flicks ahead, avoids the positions of this attempt, sees the moves left,
// sometimes slips (one flick in eight is any flick), and remembers where failed attempts went: a
// position met in a failed attempt looks worse by how often it was met so. It tries again after a
// failure, up to kAttempts times.
constexpr int kAttempts = 8;

struct LookaheadOutcome {
    bool firstTry = false;
    double flicksUntilClear = 0;
};

LookaheadOutcome lookaheadRun(Player& player) {
    // The memory lasts for the attempts of one run. The next run starts without it, though the
    // player's dice carry on.
    std::unordered_map<uint64_t, int> failedAt;
    LookaheadOutcome out;
    int spent = 0;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        std::vector<uint64_t> seen;
        const auto outcome = player.play(
            [&](const State&, int used, const std::vector<Option>& opts,
                const std::unordered_set<uint64_t>& visited) {
                if (opts.empty()) {
                    return -1;
                }
                // The slip draws from all the options, so it may happen to hit the best one.
                if (player.dice().below(8) == 0) {
                    return player.dice().below(static_cast<int>(opts.size()));
                }
                // Lower is better: -100 is a clear within the limit and 100 a lost play. In
                // between, a position at distance 4 that was visited in this attempt and met twice
                // in failed ones is worth 4 + 3 + 2 * 1.5 = 10.
                const auto value = [&](const Option& o, int usedAfter) {
                    if (o.move.reachedGoal) {
                        return usedAfter <= player.limit() ? -100.0 : 100.0;
                    }
                    if (usedAfter >= player.limit() || player.board().stuck(o.after)) {
                        return 100.0; // the play would be over
                    }
                    const uint64_t h = o.after.hash();
                    const auto failed = failedAt.find(h);
                    return static_cast<double>(player.distance(o.after)) + (visited.count(h) ? 3.0 : 0.0) +
                           (failed == failedAt.end() ? 0.0 : 1.5 * failed->second);
                };
                int best = -1;
                double bestValue = 1e9;
                int ties = 0;
                for (int i = 0; i < static_cast<int>(opts.size()); ++i) {
                    const int usedAfter = used + (opts[i].move.counted ? 1 : 0);
                    double v = value(opts[i], usedAfter);
                    // A flick that clears or ends the play already has its final value, so only
                    // the others are looked into further.
                    if (v > -100.0 && v < 100.0) {
                        // One flick further: the best of what this flick opens up.
                        for (const Option& next : player.options(opts[i].after)) {
                            // The extra 0.5 puts a gain now ahead of the same gain one flick
                            // later: clearing at once is worth -100, clearing with the next flick
                            // -99.5. The flick keeps its own value if nothing after it is better.
                            v = std::min(v, 0.5 + value(next, usedAfter + (next.move.counted ? 1 : 0)));
                        }
                    }
                    // bestValue starts far above the value of a lost play, so a flick is picked
                    // even when every option loses.
                    if (v < bestValue) {
                        best = i;
                        bestValue = v;
                        ties = 1;
                    } else if (v == bestValue && player.dice().below(++ties) == 0) {
                        best = i;
                    }
                }
                return best;
            },
            &seen);
        spent += outcome.flicks;
        if (outcome.cleared) {
            out.firstTry = attempt == 0;
            out.flicksUntilClear = spent;
            return out;
        }
        // Only failed attempts are remembered, and a position met twice in one attempt counts
        // twice.
        for (uint64_t h : seen) {
            ++failedAt[h];
        }
    }
    // After the last failed attempt the effort is the sum of all flicks spent, so a stage never
    // cleared still gets a finite figure.
    out.flicksUntilClear = spent;
    return out;
}

// The signature of a stage already solved with its graph.
Signature signatureFrom(const Board& board, const SolveResult& r, int moveLimit) {
    Signature s;
    // Without a full solution the signature stays as constructed.
    if (!r.complete || !r.optimum) {
        return s;
    }
    s.optimum = r.optimum;
    const Graph g(r, moveLimit);
    // The walk uses the solver's own play, not a hint stored with the stage, so a stage and its
    // copy without a piece are compared on the same footing.
    const Walk w = walkHint(g, r.safeSolution ? *r.safeSolution : r.solution);
    s.losingFirst = w.losingFirstMask;
    s.traps = w.trapSteps;
    // The small cap makes stages with four or more optimal solutions count as alike.
    s.optimalSolutions = countOptimalSolutions(g, 4);
    // Only whether greedy play ever clears is kept. The seed and the number of plays are fixed, so
    // equal boards under equal limits give equal answers.
    s.greedyClears = greedyClearShare(board, moveLimit, kGreedySeed, kGreedyPlays) > 0;
    return s;
}

} // namespace

Signature signatureOf(const StageDef& def, int moveLimit, size_t maxStates) {
    SolveLimits limits;
    limits.maxStates = maxStates;
    // signatureFrom reads the state graph, which has to be asked for before solving.
    limits.keepGraph = true;
    const Board board(def);
    return signatureFrom(board, solve(board, limits), moveLimit);
}

int optimalSolutionCount(const SolveResult& solved, int cap) {
    if (!solved.graph || !solved.optimum) {
        return 0;
    }
    // The count looks at edges and goals alone, so the limit given to Graph has no effect on it.
    return countOptimalSolutions(Graph(solved, kNoMoveLimit), cap);
}

PlayerShares simulatePlayers(const Board& board, const StageDef& def, const RateOptions& options) {
    PlayerShares s;
    const int limit = def.stage.moveLimit;
    // Multiplying by 3 and adding 1 to 3 gives every kind of player its own dice and keeps
    // neighbouring seeds apart: seed 1 uses 4, 5 and 6, seed 2 uses 7, 8 and 9.
    s.greedy = greedyClearShare(board, limit, options.seed * 3 + 1, options.greedyPlays);
    s.random = randomShare(board, limit, options.seed * 3 + 2, options.randomPlays);
    // One player serves all the runs. A new one each time would start from the same seed and
    // repeat the same run.
    Player player(board, limit, options.seed * 3 + 3);
    int firstTries = 0;
    double effort = 0;
    for (int k = 0; k < options.lookaheadPlays; ++k) {
        const LookaheadOutcome o = lookaheadRun(player);
        firstTries += o.firstTry ? 1 : 0;
        effort += o.flicksUntilClear;
    }
    s.lookahead = static_cast<double>(firstTries) / std::max(1, options.lookaheadPlays);
    s.lookaheadEffort = effort / std::max(1, options.lookaheadPlays);
    return s;
}

std::vector<RatingTerm> ratingTerms(const Features& f) {
    if (!f.solvable) {
        return {};
    }
    // See "The difficulty model" in the toolkit's README for what each term stands for.
    const double choice =
        f.firstMoves > 0 ? 1.0 - static_cast<double>(f.optimalFirstMoves) / f.firstMoves : 0.0;
    // The logarithms make each doubling worth a fixed amount: an effort of 32 flicks gives 30
    // points, 64 gives 36. Trap steps stop counting at 12, or 18 points. One optimal first move
    // out of four gives a choice of 0.75 and so 3 points. Only the last term takes points away:
    // four optimal solutions cost 6. The lower bounds of 1 keep log2 away from zero.
    return {
        {"optimum", 2.0 * f.optimum},
        {"lookahead effort", 6.0 * std::log2(std::max(1.0, f.lookaheadEffort))},
        {"states in play", 1.5 * std::log2(1.0 + static_cast<double>(f.statesInPlay))},
        {"trap steps", 1.5 * std::min(f.trapSteps, 12)},
        {"first-move choice", 4.0 * choice},
        {"detours", 2.0 * f.detours},
        {"greedy fails", 10.0 * (1.0 - f.greedyClear)},
        {"random fails", 8.0 * (1.0 - f.randomClear)},
        {"lookahead fails at first", 6.0 * (1.0 - f.lookaheadClear)},
        {"many ways", -3.0 * std::log2(static_cast<double>(std::max(1, f.optimalSolutions)))},
    };
}

// An unsolved stage has no terms and so rates 0. The floor is needed because "many ways" is
// negative and could outweigh the rest.
double ratingOf(const Features& f) {
    double r = 0;
    for (const RatingTerm& t : ratingTerms(f)) {
        r += t.points;
    }
    return std::max(0.0, r);
}

Features rateStage(const StageDef& def, const RateOptions& options) {
    Features f;
    f.moveLimit = def.stage.moveLimit;
    for (const auto& q : def.squares) {
        f.kindsPresent |= kindOfSquare(q.type);
        f.pieces += kindOfSquare(q.type) ? 1 : 0;
    }
    for (const auto& b : def.barricades) {
        f.kindsPresent |= kindOfBarricade(b.type);
        f.pieces += kindOfBarricade(b.type) ? 1 : 0;
    }
    const Board board(def);
    SolveLimits limits;
    limits.maxStates = options.maxStates;
    limits.keepGraph = true;
    const SolveResult r = solve(board, limits, options.cancel);
    f.states = r.states;
    // On this way out only the move limit, the piece counts, the kinds and the number of states
    // are filled in; solvable stays unset to say so.
    if (!r.complete || !r.optimum) {
        return f;
    }
    f.solvable = true;
    f.optimum = *r.optimum;
    const Graph g(r, f.moveLimit);
    for (size_t id = 0; id < r.states; ++id) {
        // A state that takes the whole limit to reach leaves no move to play from it, so it is not
        // counted.
        f.statesInPlay += (!g.goal(static_cast<int32_t>(id)) && r.distFromStart[id] < f.moveLimit) ? 1 : 0;
    }
    // The stage's own hint comes first, then the solver's safe solution, then its plain one.
    // Traps, detours, runs and reversals below all describe this one sequence.
    std::vector<int> hint = def.hintDirections();
    if (hint.empty()) {
        hint = r.safeSolution ? *r.safeSolution : r.solution;
    }
    f.flicks = static_cast<int>(hint.size());
    const Walk w = walkHint(g, hint);
    f.trapSteps = w.trapSteps;
    f.losingAtStep = w.losingAtStep;
    f.firstMoves = w.firstMoves;
    f.losingFirstMoves = w.losingFirstMoves;
    f.optimalFirstMoves = r.optimalFirstMoves;
    f.optimalSolutions = countOptimalSolutions(g, 99);

    const ModelPlay play = playModel(board, hint, kNoMoveLimit);
    const int apple = goalSquare(board);
    // Compares each position with the next and counts the flicks that end further from the apple.
    // Writing the bound as k + 1 keeps it right for an empty list, where size() - 1 would wrap
    // round.
    for (size_t k = 0; k + 1 < play.states.size(); ++k) {
        f.detours += distanceBetween(board, play.states[k + 1].seal, apple) >
                             distanceBetween(board, play.states[k].seal, apple)
                         ? 1
                         : 0;
    }
    int run = 0;
    for (size_t k = 0; k < hint.size(); ++k) {
        // The length of the current run of equal flicks: 2, 2, 2, 0 gives 1, 2, 3, 1, so the
        // longest is 3. The sequence 0, 1, 0 counts as two reversals.
        run = (k > 0 && hint[k] == hint[k - 1]) ? run + 1 : 1;
        f.longestRun = std::max(f.longestRun, run);
        f.reversals += (k > 0 && hint[k] == opposite(hint[k - 1])) ? 1 : 0;
    }

    const auto cancelled = [&] { return options.cancel != nullptr && options.cancel->load(); };
    if (options.pieces && !cancelled()) {
        // The yardstick for the tests below, taken from the solution already at hand so that the
        // full stage is not solved again.
        const Signature whole = signatureFrom(board, r, f.moveLimit);
        // Walks through the kinds bit by bit, which needs kAnimal to remain the highest of them; a
        // kind added above it would be passed over.
        for (unsigned bit = 1; bit <= kAnimal; bit <<= 1) {
            if ((f.kindsPresent & bit) &&
                !(signatureOf(withoutKinds(def, bit), f.moveLimit, options.maxStates) == whole)) {
                f.kindsMatter |= bit;
            }
        }
        const auto idleWithout = [&](const StageDef& less) {
            return signatureOf(less, f.moveLimit, options.maxStates) == whole;
        };
        const auto squares = pieceSquares(def);
        const auto lessEach = withoutEachPiece(def);
        // Every turn solves a whole stage, so the cancel flag is looked at again before each
        // piece.
        for (size_t k = 0; k < lessEach.size() && !cancelled(); ++k) {
            if (idleWithout(lessEach[k])) {
                ++f.idlePieces;
                f.idleSquares.push_back(squares[k]);
            }
        }
    }

    if (cancelled()) {
        f.solvable = false; // what is worked out so far is not the stage's
        return f;
    }
    const PlayerShares players = simulatePlayers(board, def, options);
    f.greedyClear = players.greedy;
    f.randomClear = players.random;
    f.lookaheadClear = players.lookahead;
    f.lookaheadEffort = players.lookaheadEffort;
    // Has to come after the players' shares, since ratingTerms reads them.
    f.rating = ratingOf(f);
    return f;
}

std::vector<std::string> weaknesses(const Features& f) {
    std::vector<std::string> out;
    const auto percent = [](double share) {
        // Rounded to whole per cent, so a share of 0.004 reads as 0%.
        return std::to_string(static_cast<int>(std::lround(100 * share))) + "%";
    };
    // The other features are not filled in for such a stage, so nothing more is said about it.
    if (!f.solvable) {
        out.push_back("not solved");
        return out;
    }
    if (f.greedyClear > 0) {
        out.push_back("greedy clears " + percent(f.greedyClear));
    }
    if (f.randomClear >= 0.2) {
        out.push_back("random flicks clear " + percent(f.randomClear));
    }
    if (f.trapSteps == 0) {
        out.push_back("no trap on the way");
    }
    // True when more than a third of the pieces are idle, in whole numbers: 2 of 5 gives 6 > 5,
    // while 2 of 6 gives 6 > 6 and is not reported.
    if (f.pieces > 0 && f.idlePieces * 3 > f.pieces) {
        out.push_back(std::to_string(f.idlePieces) + " of " + std::to_string(f.pieces) + " pieces idle");
    }
    if (f.optimalSolutions > 3) {
        out.push_back(std::to_string(f.optimalSolutions) + " optimal solutions");
    }
    if (f.reversals >= 2) {
        out.push_back(std::to_string(f.reversals) + " back-and-forth flicks");
    }
    if (f.longestRun >= 3) {
        out.push_back("a run of " + std::to_string(f.longestRun) + " flicks one way");
    }
    // Keeps the bits that are present but do not matter. Ground and rock are left out of the mask,
    // so they are not reported here.
    if ((f.kindsPresent & ~f.kindsMatter & (kCrack | kJump | kStone | kAnimal)) != 0) {
        out.push_back("a kind that does nothing");
    }
    return out;
}

// The names stand in the same order as the entries of featureValues. A new feature has to be added
// at the same place in both, or values end up under the wrong name.
std::vector<std::string> featureNames() {
    return {"optimum",
            "move_limit",
            "flicks",
            "states",
            "states_in_play",
            "trap_steps",
            "first_moves",
            "losing_first_moves",
            "optimal_first_moves",
            "optimal_solutions",
            "detours",
            "reversals",
            "longest_run",
            "kinds_present",
            "kinds_matter",
            "pieces",
            "idle_pieces",
            "greedy_clear",
            "random_clear",
            "lookahead_clear",
            "lookahead_effort",
            "rating"};
}

std::vector<std::string> featureValues(const Features& f) {
    const auto kinds = [](unsigned bits) {
        std::string text;
        // The letter at index b stands for bit b, so bits 0 and 3 together give "gj", and no bits
        // give an empty text.
        const char letters[] = "grcjsa";
        for (int b = 0; b < 6; ++b) {
            if (bits & (1u << b)) {
                text += letters[b];
            }
        }
        return text;
    };
    const auto real = [](double v) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.3f", v);
        return std::string(buf);
    };
    return {std::to_string(f.optimum),
            std::to_string(f.moveLimit),
            std::to_string(f.flicks),
            std::to_string(f.states),
            std::to_string(f.statesInPlay),
            std::to_string(f.trapSteps),
            std::to_string(f.firstMoves),
            std::to_string(f.losingFirstMoves),
            std::to_string(f.optimalFirstMoves),
            std::to_string(f.optimalSolutions),
            std::to_string(f.detours),
            std::to_string(f.reversals),
            std::to_string(f.longestRun),
            kinds(f.kindsPresent),
            kinds(f.kindsMatter),
            std::to_string(f.pieces),
            std::to_string(f.idlePieces),
            real(f.greedyClear),
            real(f.randomClear),
            real(f.lookaheadClear),
            real(f.lookaheadEffort),
            real(f.rating)};
}

} // namespace stagekit
