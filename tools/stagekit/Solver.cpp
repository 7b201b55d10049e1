#include "Solver.h"

#include "StateSpace.h"
#include "puzzle/MoveCount.h"

#ifdef __linux__
#include <sched.h>
#endif

#include <algorithm>
#include <future>
#include <thread>

namespace stagekit {

namespace {

// Fewest (counted moves, flicks) from the start over the allowed edges; the path to the best goal.
struct Paths {
    std::vector<int64_t> cost;
    std::vector<int32_t> parent;
    std::vector<int8_t> parentDir;
};

constexpr int64_t kFlickBits = 20;
constexpr int64_t kInfinite = INT64_MAX;

// Nodes are settled in order of (cost, state number), the order a binary heap of (cost, number)
// pairs would pop them in, so the paths (ties included) are the same. Every move adds one flick, so
// a node never lands in the bucket being settled: one sorted bucket per distinct cost does the work
// of the heap at a fraction of its price. And a move adds at most one counted move, so the buckets
// are two rows by flicks, the counted moves being settled and the next.
Paths shortestPaths(const std::vector<std::array<Edge, 4>>& edges, bool safeOnly) {
    Paths p;
    p.cost.assign(edges.size(), kInfinite);
    p.parent.assign(edges.size(), -1);
    p.parentDir.assign(edges.size(), -1);
    std::vector<std::vector<int32_t>> row;     // by flicks, this many counted moves
    std::vector<std::vector<int32_t>> nextRow; // one counted move more
    const auto put = [](std::vector<std::vector<int32_t>>& into, int64_t flicks, int32_t id) {
        if (into.size() <= static_cast<size_t>(flicks)) {
            into.resize(static_cast<size_t>(flicks) + 1);
        }
        into[static_cast<size_t>(flicks)].push_back(id);
    };
    p.cost[0] = 0;
    put(row, 0, 0);
    std::vector<int32_t> settle;
    for (int64_t counted = 0;; ++counted) {
        bool further = false; // anything put in the next row
        for (size_t flicks = 0; flicks < row.size(); ++flicks) {
            if (row[flicks].empty()) {
                continue;
            }
            settle.swap(row[flicks]);
            std::sort(settle.begin(), settle.end());
            const int64_t c = (counted << kFlickBits) + static_cast<int64_t>(flicks);
            // The costs of the states a few ahead fetched early: the states a move leads to lie
            // anywhere in memory, and waiting for each in turn was most of this search's time.
            constexpr size_t kAhead = 8;
            const auto fetchTargetsOf = [&](size_t j) {
                if (j < settle.size()) {
                    for (const Edge& e : edges[settle[j]]) {
                        __builtin_prefetch(&p.cost[e.to < 0 ? 0 : e.to]);
                    }
                }
            };
            for (size_t j = 0; j < kAhead; ++j) {
                fetchTargetsOf(j);
            }
            for (size_t j = 0; j < settle.size(); ++j) {
                fetchTargetsOf(j + kAhead);
                const int32_t id = settle[j];
                if (c != p.cost[id]) {
                    continue; // reached more cheaply since
                }
                for (int d = 0; d < 4; ++d) {
                    const Edge& e = edges[id][d];
                    if (e.to < 0 || (safeOnly && !e.safe)) {
                        continue;
                    }
                    const int64_t next = c + (e.counted ? (int64_t{1} << kFlickBits) : 0) + 1;
                    if (next < p.cost[e.to]) {
                        p.cost[e.to] = next;
                        p.parent[e.to] = id;
                        p.parentDir[e.to] = static_cast<int8_t>(d);
                        put(e.counted ? nextRow : row, static_cast<int64_t>(flicks) + 1, e.to);
                        further = further || e.counted;
                    }
                }
            }
            settle.clear();
        }
        if (!further) {
            break;
        }
        row.swap(nextRow);
        for (auto& bucket : nextRow) {
            bucket.clear();
        }
    }
    return p;
}

// Counted moves still needed from every state, by a 0-1 search backwards from every apple, over the
// moves turned round (kept as one array of sources per target).
std::vector<int> movesToGoal(const std::vector<std::array<Edge, 4>>& edges, const std::vector<bool>& goal) {
    std::vector<uint32_t> firstIn(edges.size() + 1, 0);
    for (const auto& out : edges) {
        for (const Edge& e : out) {
            if (e.to >= 0) {
                ++firstIn[e.to + 1];
            }
        }
    }
    for (size_t id = 0; id < edges.size(); ++id) {
        firstIn[id + 1] += firstIn[id];
    }
    // The source of each move with its counted bit below it: four bytes a move.
    std::vector<uint32_t> incoming(firstIn.back());
    {
        std::vector<uint32_t> fill(firstIn.begin(), firstIn.end() - 1);
        for (size_t id = 0; id < edges.size(); ++id) {
            for (const Edge& e : edges[id]) {
                if (e.to >= 0) {
                    incoming[fill[e.to]++] = static_cast<uint32_t>(id << 1) | e.counted;
                }
            }
        }
    }
    // Level by level: the states k counted moves away are settled from a stack (free moves stay on
    // the level), and the counted moves found fill the next level. Distances are the same whichever
    // order finds them; two plain vectors are cheaper than a double-ended queue.
    std::vector<int> dist(edges.size(), SolveResult::kUnreached);
    std::vector<int32_t> level;
    std::vector<int32_t> nextLevel;
    for (size_t id = 0; id < edges.size(); ++id) {
        if (goal[id]) {
            dist[id] = 0;
            level.push_back(static_cast<int32_t>(id));
        }
    }
    for (int k = 0; !level.empty(); ++k) {
        while (!level.empty()) {
            const int32_t id = level.back();
            level.pop_back();
            if (dist[id] != k) {
                continue; // settled on an earlier level
            }
            for (uint32_t e = firstIn[id]; e < firstIn[id + 1]; ++e) {
                const uint32_t from = incoming[e] >> 1;
                const bool counted = (incoming[e] & 1) != 0;
                const int next = k + (counted ? 1 : 0);
                if (next < dist[from]) {
                    dist[from] = next;
                    (counted ? nextLevel : level).push_back(from);
                }
            }
        }
        level.swap(nextLevel);
    }
    return dist;
}

std::vector<int> pathTo(const Paths& p, int32_t id) {
    std::vector<int> dirs;
    while (p.parent[id] >= 0) {
        dirs.push_back(p.parentDir[id]);
        id = p.parent[id];
    }
    return {dirs.rbegin(), dirs.rend()};
}

} // namespace

int usableProcessors() {
    // hardware_concurrency counts the machine's processors, not the ones this process may use.
    int cores = static_cast<int>(std::thread::hardware_concurrency());
#ifdef __linux__
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
        cores = CPU_COUNT(&allowed);
    }
#endif
    return std::max(cores, 1);
}

int helperThreadsToSpare() {
    const int cores = usableProcessors();
    // Three at most: past them the caller, which numbers the states, cannot keep up.
    return std::clamp(cores - 2, 0, 3);
}

bool SolveResult::hasTrapWithin(int moveLimit) const {
    for (size_t i = 0; i < distFromStart.size(); ++i) {
        const int from = distFromStart[i];
        // No play gets to a state with more counted moves than even a clear may end with.
        if (MoveCount::isOverLimitAfter(from, moveLimit, true) || distToGoal[i] == 0) {
            continue;
        }
        if (distToGoal[i] == kUnreached ||
            MoveCount::isOverLimitAfter(from + distToGoal[i], moveLimit, true)) {
            return true;
        }
    }
    return false;
}

SolveResult solve(const Board& board, const SolveLimits& limits, const std::atomic<bool>* cancel) {
    SolveResult r;
    // A seal that starts on the apple counts as having cleared there. The game would let it play on
    // unless it is boxed in, but no stage may start on the apple (check refuses it), and the
    // generator's search, which meets such drafts on its way, depends on this reading.
    SearchHelp help;
    help.threads = limits.helperThreads;
    help.pool = limits.helpers;
    StateGraph graph = explore(board, limits.maxStates, cancel, help);
    r.complete = graph.complete;
    r.cancelled = graph.cancelled;
    r.states = graph.states;
    if (graph.cancelled) {
        return r;
    }
    const auto& edges = graph.edges;
    const auto& goal = graph.goal;

    const auto bestGoalOf = [&](const Paths& p) {
        int32_t best = -1;
        for (size_t id = 0; id < r.states; ++id) {
            if (goal[id] && p.cost[id] != kInfinite && (best < 0 || p.cost[id] < p.cost[best])) {
                best = static_cast<int32_t>(id);
            }
        }
        return best;
    };
    // The search backwards from the apples needs nothing the forward one finds, so on a large
    // state space it runs beside it (a thread costs more than the whole search of a small one).
    constexpr size_t kBackwardBesideFrom = 16384;
    std::future<std::vector<int>> backward;
    if (r.states >= kBackwardBesideFrom) {
        backward = std::async(std::launch::async, [&] { return movesToGoal(edges, goal); });
    } else {
        r.distToGoal = movesToGoal(edges, goal);
    }
    const Paths all = shortestPaths(edges, false);
    const int32_t bestGoal = bestGoalOf(all);
    if (bestGoal >= 0) {
        r.optimum = static_cast<int>(all.cost[bestGoal] >> kFlickBits);
        r.solution = pathTo(all, bestGoal);
        // The best path of all is the best safe one when all its moves are safe; otherwise search
        // again over the safe moves only.
        bool allSafe = true;
        for (int32_t id = bestGoal; all.parent[id] >= 0; id = all.parent[id]) {
            allSafe = allSafe && edges[all.parent[id]][all.parentDir[id]].safe;
        }
        if (allSafe) {
            r.safeSolution = r.solution;
        } else {
            const Paths safe = shortestPaths(edges, true);
            const int32_t bestSafe = bestGoalOf(safe);
            if (bestSafe >= 0 && (safe.cost[bestSafe] >> kFlickBits) == *r.optimum) {
                r.safeSolution = pathTo(safe, bestSafe);
            }
        }
    }

    if (backward.valid()) {
        r.distToGoal = backward.get();
    }
    r.distFromStart.assign(r.states, SolveResult::kUnreached);
    for (size_t id = 0; id < r.states; ++id) {
        if (all.cost[id] != kInfinite) {
            r.distFromStart[id] = static_cast<int>(all.cost[id] >> kFlickBits);
        }
    }

    for (size_t id = 0; id < r.states; ++id) {
        if (goal[id]) {
            continue;
        }
        bool anyMove = false;
        for (const Edge& e : edges[id]) {
            anyMove = anyMove || e.to >= 0;
        }
        r.stuckStates += anyMove ? 0 : 1;
        r.deadStates += r.distToGoal[id] == SolveResult::kUnreached ? 1 : 0;
    }
    if (r.optimum) {
        for (const Edge& e : edges[0]) {
            if (e.to >= 0 && r.distToGoal[e.to] != SolveResult::kUnreached &&
                r.distToGoal[e.to] + (e.counted ? 1 : 0) == *r.optimum) {
                ++r.optimalFirstMoves;
            }
        }
    }
    if (limits.keepGraph) {
        r.graph = std::make_shared<const StateGraph>(std::move(graph));
    }
    return r;
}

ModelPlay playModel(const Board& board, const std::vector<int>& flicks, int moveLimit) {
    ModelPlay p;
    State s = board.initial();
    p.states.push_back(s);
    // The game's own count and its rules of the limit and the clear.
    MoveCount moves(moveLimit, 0);
    const auto end = [&](bool onGoal) {
        p.cleared = moves.isClear(onGoal);
        p.failed = !p.cleared;
        return p;
    };
    if (board.stuck(s)) {
        return end(board.onGoal(s));
    }
    for (int d : flicks) {
        const MoveResult m = board.apply(s, d);
        ++p.flicksUsed;
        p.moves.push_back(m);
        p.states.push_back(s);
        if (m.counted) {
            moves.add();
        }
        p.count = moves.get();
        p.countIfOnlyLeftSquares += m.countedIfOnlyLeftSquares ? 1 : 0;
        p.countByReplay += m.countedByReplay ? 1 : 0;
        if (m.reachedGoal) {
            return end(true);
        }
        if ((m.counted && moves.isOverLimit(false)) || board.stuck(s)) {
            return end(false);
        }
    }
    return p;
}

} // namespace stagekit
