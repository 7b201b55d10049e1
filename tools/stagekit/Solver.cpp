#include "Solver.h"

#include <deque>
#include <functional>
#include <queue>

namespace stagekit {

namespace {

// Open addressing over state numbers; the states themselves live in one vector.
class StateTable {
public:
    explicit StateTable(std::vector<State>& states) : mStates(states) { mSlots.assign(1 << 12, -1); }

    // The number of the state, adding it when new.
    int32_t intern(const State& s, bool& added) {
        if ((mStates.size() + 1) * 2 > mSlots.size()) {
            grow();
        }
        const uint64_t h = s.hash();
        size_t slot = h & (mSlots.size() - 1);
        while (mSlots[slot] >= 0) {
            const int32_t id = mSlots[slot];
            if (mHashes[id] == h && mStates[id] == s) {
                added = false;
                return id;
            }
            slot = (slot + 1) & (mSlots.size() - 1);
        }
        added = true;
        mSlots[slot] = static_cast<int32_t>(mStates.size());
        mStates.push_back(s);
        mHashes.push_back(h);
        return mSlots[slot];
    }

private:
    void grow() {
        std::vector<int32_t> old(mSlots.size() * 2, -1);
        old.swap(mSlots);
        for (int32_t id : old) {
            if (id < 0) {
                continue;
            }
            size_t slot = mHashes[id] & (mSlots.size() - 1);
            while (mSlots[slot] >= 0) {
                slot = (slot + 1) & (mSlots.size() - 1);
            }
            mSlots[slot] = id;
        }
    }

    std::vector<State>& mStates;
    std::vector<uint64_t> mHashes; // by state number
    std::vector<int32_t> mSlots;
};

struct Edge {
    int32_t to = -1; // -1: the flick changes nothing
    bool counted = false;
    bool safe = false;
};

// Fewest (counted moves, flicks) from the start over the allowed edges; the path to the best goal.
struct Paths {
    std::vector<int64_t> cost;
    std::vector<int32_t> parent;
    std::vector<int8_t> parentDir;
};

constexpr int64_t kFlickBits = 20;
constexpr int64_t kInfinite = INT64_MAX;

Paths shortestPaths(const std::vector<std::array<Edge, 4>>& edges, bool safeOnly) {
    Paths p;
    p.cost.assign(edges.size(), kInfinite);
    p.parent.assign(edges.size(), -1);
    p.parentDir.assign(edges.size(), -1);
    using Item = std::pair<int64_t, int32_t>;
    std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
    p.cost[0] = 0;
    open.push({0, 0});
    while (!open.empty()) {
        const auto [c, id] = open.top();
        open.pop();
        if (c != p.cost[id]) {
            continue;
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
                open.push({next, e.to});
            }
        }
    }
    return p;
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

bool SolveResult::canFailWithin(int moveLimit) const {
    for (size_t i = 0; i < distFromStart.size(); ++i) {
        const int from = distFromStart[i];
        if (from > moveLimit || distToGoal[i] == 0) {
            continue;
        }
        if (distToGoal[i] == kUnreached || from + distToGoal[i] > moveLimit) {
            return true;
        }
    }
    return false;
}

SolveResult solve(const Board& board, const SolveLimits& limits) {
    SolveResult r;
    std::vector<State> states;
    StateTable table(states);
    std::vector<std::array<Edge, 4>> edges;
    std::vector<bool> goal;
    bool added = false;
    table.intern(board.initial(), added);
    // A seal that starts on the apple counts as having cleared there. The game would let it play on
    // unless it is boxed in, but no stage may start on the apple (check refuses it), and the
    // generator's search, which meets such drafts on its way, depends on this reading.
    r.complete = true;
    for (size_t id = 0; id < states.size(); ++id) {
        edges.emplace_back();
        const State from = states[id];
        goal.push_back(board.onGoal(from));
        if (goal.back()) {
            continue; // the stage is over
        }
        for (int d = 0; d < 4; ++d) {
            State to = from;
            const MoveResult m = board.apply(to, d);
            if (m.kind == MoveKind::Bump) {
                continue;
            }
            if (states.size() >= limits.maxStates) {
                r.complete = false;
                continue;
            }
            Edge e;
            e.to = table.intern(to, added);
            e.counted = m.counted;
            e.safe = m.unambiguous();
            edges[id][d] = e;
        }
    }
    r.states = states.size();

    const auto bestGoalOf = [&](const Paths& p) {
        int32_t best = -1;
        for (size_t id = 0; id < states.size(); ++id) {
            if (goal[id] && p.cost[id] != kInfinite && (best < 0 || p.cost[id] < p.cost[best])) {
                best = static_cast<int32_t>(id);
            }
        }
        return best;
    };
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

    r.distFromStart.assign(states.size(), SolveResult::kUnreached);
    for (size_t id = 0; id < states.size(); ++id) {
        if (all.cost[id] != kInfinite) {
            r.distFromStart[id] = static_cast<int>(all.cost[id] >> kFlickBits);
        }
    }

    // Counted moves still needed, by a 0-1 search backwards from every apple, over the moves turned
    // round (kept as one array of sources per target).
    std::vector<uint32_t> firstIn(states.size() + 1, 0);
    for (const auto& out : edges) {
        for (const Edge& e : out) {
            if (e.to >= 0) {
                ++firstIn[e.to + 1];
            }
        }
    }
    for (size_t id = 0; id < states.size(); ++id) {
        firstIn[id + 1] += firstIn[id];
    }
    std::vector<std::pair<int32_t, bool>> incoming(firstIn.back());
    {
        std::vector<uint32_t> fill(firstIn.begin(), firstIn.end() - 1);
        for (size_t id = 0; id < states.size(); ++id) {
            for (const Edge& e : edges[id]) {
                if (e.to >= 0) {
                    incoming[fill[e.to]++] = {static_cast<int32_t>(id), e.counted};
                }
            }
        }
    }
    r.distToGoal.assign(states.size(), SolveResult::kUnreached);
    std::deque<int32_t> open;
    for (size_t id = 0; id < states.size(); ++id) {
        if (goal[id]) {
            r.distToGoal[id] = 0;
            open.push_back(static_cast<int32_t>(id));
        }
    }
    while (!open.empty()) {
        const int32_t id = open.front();
        open.pop_front();
        for (uint32_t k = firstIn[id]; k < firstIn[id + 1]; ++k) {
            const auto [from, counted] = incoming[k];
            const int next = r.distToGoal[id] + (counted ? 1 : 0);
            if (next < r.distToGoal[from]) {
                r.distToGoal[from] = next;
                counted ? open.push_back(from) : open.push_front(from);
            }
        }
    }

    for (size_t id = 0; id < states.size(); ++id) {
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
    return r;
}

ModelPlay playModel(const Board& board, const std::vector<int>& flicks, int moveLimit) {
    ModelPlay p;
    State s = board.initial();
    p.states.push_back(s);
    const auto usedUp = [&](bool onGoal) {
        return p.count >= moveLimit && (p.count != moveLimit || !onGoal);
    };
    const auto end = [&](bool onGoal) {
        p.cleared = onGoal && !usedUp(true);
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
        p.count += m.counted ? 1 : 0;
        p.countIfOnlyLeftSquares += m.countedIfOnlyLeftSquares ? 1 : 0;
        p.countByReplay += m.countedByReplay ? 1 : 0;
        if (m.reachedGoal) {
            return end(true);
        }
        if ((m.counted && usedUp(false)) || board.stuck(s)) {
            return end(false);
        }
    }
    return p;
}

} // namespace stagekit
