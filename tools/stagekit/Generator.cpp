/*
 * Searches for stages that fit a theme, by hill climbing over random boards. generate() keeps one
 * Draft and its Evaluation, lets the Designer change a copy, and takes the copy when its score is
 * no worse; a climb that stalls starts over from another random board. Boards near the target that
 * would beat the best so far must also pass the costlier meetsTheme(). The winner is stripped of
 * needless pieces, solved again, and only then given its hints and limits. The randomness of the
 * search comes from the seed, so adding or reordering a dice call changes which boards a seed
 * gives.
 */
#include "Generator.h"

#include "Difficulty.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

namespace stagekit {

// Reads for example "6x6:grC:5" as width 6, height 6, the kinds ground, rock and crack, with crack
// in mustMatter, and target 5. Text that does not fit throws std::invalid_argument. Searching for
// the second colon from 0 when there is no first one keeps npos + 1 out of the sum; the check
// below then refuses the text.
Theme parseTheme(const std::string& text) {
    Theme t;
    const size_t x = text.find('x');
    const size_t c1 = text.find(':');
    const size_t c2 = text.find(':', c1 == std::string::npos ? 0 : c1 + 1);
    if (x == std::string::npos || c1 == std::string::npos || c2 == std::string::npos || x > c1) {
        throw std::invalid_argument("a theme is WxH:kinds:target, e.g. 6x6:grC:5, not \"" + text + "\"");
    }
    try {
        t.width = std::stoi(text.substr(0, x));
        t.height = std::stoi(text.substr(x + 1, c1 - x - 1));
        t.target = std::stoi(text.substr(c2 + 1));
    } catch (const std::exception&) {
        // Both a non-number and a number too large for int end here, so callers meet a single
        // exception type with the whole theme in its message.
        throw std::invalid_argument("a theme's size and target are numbers: \"" + text + "\"");
    }
    t.kinds = 0;
    for (char k : text.substr(c1 + 1, c2 - c1 - 1)) {
        unsigned bit = 0;
        // Setting bit 0x20 turns an ASCII capital into its small letter, so one case serves both
        // spellings; the capital is looked at again below for mustMatter.
        switch (k | 0x20) {
        case 'g':
            bit = kGround;
            break;
        case 'r':
            bit = kRock;
            break;
        case 'c':
            bit = kCrack;
            break;
        case 'j':
            bit = kJump;
            break;
        case 's':
            bit = kStone;
            break;
        case 'a':
            bit = kAnimal;
            break;
        default:
            throw std::invalid_argument(std::string("unknown kind '") + k + "' in theme \"" + text + "\"");
        }
        t.kinds |= bit;
        // A capital adds to mustMatter on top of kinds, so here mustMatter is always a subset of
        // kinds.
        if (k >= 'A' && k <= 'Z') {
            t.mustMatter |= bit;
        }
    }
    if (t.width < 4 || t.width > 8 || t.height < 4 || t.height > 10 || t.width * t.height > kMaxCells) {
        throw std::invalid_argument("a theme's board is 4-8 columns and 4-10 rows: \"" + text + "\"");
    }
    if (t.target < 1) {
        throw std::invalid_argument("a theme's target is at least 1 move: \"" + text + "\"");
    }
    // A target of 1 lowers the minimum to 1; for larger targets, optimum 1 is ruled out even where
    // it lies within two moves of the target.
    t.minOptimum = std::min(2, t.target);
    return t;
}

// Writes a theme back in the form parseTheme() reads, with the kinds in a fixed order and without
// repeats: "6x6:Crg:5" comes out as "6x6:grC:5". The letters stand in the order of the Kind bits,
// bit 0 first, so a new or moved bit needs the same change here and in the loop's count.
std::string themeName(const Theme& t) {
    std::string kinds;
    const char letters[] = "grcjsa";
    for (int b = 0; b < 6; ++b) {
        if (t.kinds & (1u << b)) {
            kinds += (t.mustMatter & (1u << b)) ? static_cast<char>(letters[b] - 0x20) : letters[b];
        }
    }
    return std::to_string(t.width) + "x" + std::to_string(t.height) + ":" + kinds + ":" +
           std::to_string(t.target);
}

namespace {

// A board being designed: one kind per square, at most one stone or animal per square.
struct Draft {
    // Squares are numbered row by row: index i is column i % w, row i / w. On a board 6 wide,
    // index 15 is x 3, y 2.
    int w = 0;
    int h = 0;
    std::vector<int> kind;  // StageData::eSQUARE_TYPE
    std::vector<int> thing; // -1 nothing, CRAP, ANIMAL
    std::vector<std::string> param;
    int start = 0;
    int goal = 0;

    int cells() const { return w * h; }
    int countKind(int k) const { return static_cast<int>(std::count(kind.begin(), kind.end(), k)); }
    int countThing(int t) const { return static_cast<int>(std::count(thing.begin(), thing.end(), t)); }

    // Builds the stage without limits or hints, which generate() adds later. The apple needs no
    // field of its own, since it travels as a square of kind GOAL. An id such as 3012 gives
    // section 3, stage 12.
    StageDef toDef(int stageId) const {
        StageDef def;
        def.stage.stageId = stageId;
        def.stage.sectionId = stageId / 1000;
        def.stage.stageNo = stageId % 1000;
        def.stage.width = w;
        def.stage.height = h;
        def.stage.startX = start % w;
        def.stage.startY = start / w;
        for (int i = 0; i < cells(); ++i) {
            if (kind[i] != StageData::NORMAL) {
                def.squares.push_back({stageId, i % w, i / w, kind[i], ""});
            }
        }
        for (int i = 0; i < cells(); ++i) {
            // The param is read only where something stands, so text left behind by a removed
            // animal never reaches the stage.
            if (thing[i] >= 0) {
                def.barricades.push_back({stageId, i % w, i / w, thing[i], param[i]});
            }
        }
        return def;
    }
};

// Makes random boards and small changes to them for one theme. It holds the theme by reference, so
// the theme must outlive it. Changes that would hit the start or apple, or exceed a cap, are
// dropped silently in setKind() and placeThing(); a mutation may therefore do nothing, which
// generate() detects with sameDraft().
class Designer {
public:
    Designer(const Theme& theme, uint64_t seed) : mTheme(theme), mDice(seed) {}

    Draft random() {
        Draft d;
        d.w = mTheme.width;
        d.h = mTheme.height;
        d.kind.assign(static_cast<size_t>(d.cells()), StageData::NORMAL);
        d.thing.assign(static_cast<size_t>(d.cells()), -1);
        d.param.assign(static_cast<size_t>(d.cells()), "");
        const bool walls = mDice.chance(mTheme.motifPercent);
        // The scatter comes first and the apple and start afterwards, as they overwrite whatever
        // lies on their squares. Pads, stones and animals come last, because their placing has to
        // avoid both.
        for (int i = 0; i < d.cells(); ++i) {
            // Walls come on a sparser scatter, so that the board's shape is theirs.
            d.kind[i] = walls && mDice.chance(50) ? StageData::NORMAL : randomKind(d, /*initial=*/true);
        }
        if (walls) {
            const bool mirrored = mDice.chance(35);
            for (int n = 1 + mDice.below(d.w >= 6 ? 3 : 2); n > 0; --n) {
                layWall(d, mirrored);
            }
        }
        d.goal = mDice.below(d.cells());
        d.kind[d.goal] = StageData::GOAL;
        placeStart(d);
        if (mTheme.kinds & kJump) {
            for (int n = 1 + mDice.below(2); n > 0; --n) {
                setKind(d, freeCell(d), StageData::JUMP);
            }
        }
        if (mTheme.kinds & kStone) {
            for (int n = 1 + mDice.below(3); n > 0; --n) {
                placeThing(d, freeCell(d), StageData::CRAP);
            }
        }
        if (mTheme.kinds & kAnimal) {
            for (int n = 1 + mDice.below(2); n > 0; --n) {
                placeThing(d, freeCell(d), StageData::ANIMAL);
            }
        }
        return d;
    }

    // Makes one change, picked by a roll of 0 to 99. Branches the theme does not allow fall
    // through to the next ones: walls get rolls 46 to 51 with animals, 38 to 51 with stones only,
    // and 18 to 51 with neither.
    void mutate(Draft& d) {
        const int roll = mDice.below(100);
        const bool things = (mTheme.kinds & (kStone | kAnimal)) != 0;
        if (roll < 10) {
            placeStart(d);
        } else if (roll < 18) {
            // Drawn while the old apple is still in place, so the new square is certain to differ
            // from it.
            const int g = freeCell(d);
            d.kind[d.goal] = StageData::NORMAL;
            d.goal = g;
            d.kind[g] = StageData::GOAL;
            d.thing[g] = -1;
        } else if (things && roll < 38) {
            const int c = freeCell(d);
            if (d.thing[c] >= 0) {
                d.thing[c] = -1;
            } else {
                const bool stone = (mTheme.kinds & kStone) && (!(mTheme.kinds & kAnimal) || mDice.chance(50));
                placeThing(d, c, stone ? StageData::CRAP : StageData::ANIMAL);
            }
        } else if ((mTheme.kinds & kAnimal) && roll < 46) {
            for (int i = 0; i < d.cells(); ++i) {
                // Earlier animals are likelier to be picked: the first with chance 1/2, the second
                // 1/4. When none is picked, the draft stays as it was.
                if (d.thing[i] == StageData::ANIMAL && mDice.chance(50)) {
                    d.param[i] = randomDirections();
                    break;
                }
            }
        } else if (roll < 52) {
            layWall(d, mDice.chance(25));
        } else {
            const int c = freeCell(d);
            setKind(d, c, randomKind(d, false));
        }
    }

    // A line of two to four clods or ice blocks along a row or a column (and its mirror image
    // across the board's middle column when asked): walls and corridors rather than an even scatter.
    void layWall(Draft& d, bool mirrored) {
        const bool across = mDice.chance(50);
        // The length stays below the board's side: a side of 4 gives 2 or 3 squares, a side of 5
        // or more gives 2 to 4. The start position is then drawn so that the last square still
        // fits, for example x0 from 0 to 2 for length 4 on width 6.
        const int length = 2 + mDice.below(std::min(3, (across ? d.w : d.h) - 2));
        const int type = (mTheme.kinds & kGround) && mDice.chance(30) ? StageData::GROUND : StageData::ROCK;
        const int x0 = mDice.below(across ? d.w - length + 1 : d.w);
        const int y0 = mDice.below(across ? d.h : d.h - length + 1);
        for (int k = 0; k < length; ++k) {
            const int x = across ? x0 + k : x0;
            const int y = across ? y0 : y0 + k;
            // setKind() passes over the apple and the start, so a wall crossing either is left
            // with a gap there.
            setKind(d, x + y * d.w, type);
            if (mirrored) {
                setKind(d, (d.w - 1 - x) + y * d.w, type);
            }
        }
    }

private:
    // Draws a square type by weight among plain ice and the theme's kinds. With only rock and
    // crack allowed and initial false, the total is 45 + 28 + 12 = 85; a draw of 75 goes past ice
    // (30 left) and rock (2 left), skips ground, and lands on crack. Pads have weight 0 on a first
    // board, since random() places them itself.
    int randomKind(const Draft& d, bool initial) {
        struct Weighted {
            unsigned kind;
            int type;
            int weight;
        };
        const Weighted palette[] = {
            {0, StageData::NORMAL, initial ? 62 : 45},      {kRock, StageData::ROCK, initial ? 18 : 28},
            {kGround, StageData::GROUND, initial ? 6 : 10}, {kCrack, StageData::CRACK, initial ? 8 : 12},
            {kJump, StageData::JUMP, initial ? 0 : 4},
        };
        int total = 0;
        for (const auto& p : palette) {
            total += (p.kind == 0 || (mTheme.kinds & p.kind)) ? p.weight : 0;
        }
        int r = mDice.below(total);
        for (const auto& p : palette) {
            if (p.kind != 0 && !(mTheme.kinds & p.kind)) {
                continue;
            }
            if (r < p.weight) {
                // At the cap the draw becomes plain ice rather than another try, so in mutate() it
                // can clear a square.
                if ((p.type == StageData::JUMP && d.countKind(StageData::JUMP) >= maxPads()) ||
                    (p.type == StageData::CRACK && d.countKind(StageData::CRACK) >= maxCracks())) {
                    return StageData::NORMAL;
                }
                return p.type;
            }
            r -= p.weight;
        }
        return StageData::NORMAL;
    }

    int maxPads() const { return mTheme.width <= 4 ? 2 : 3; }
    // Each crack doubles what the seal may have broken; a handful makes a puzzle, more a maze.
    int maxCracks() const { return std::max(3, mTheme.width * mTheme.height / 8); }
    int maxStones() const { return mTheme.width <= 4 ? 2 : 4; }
    int maxAnimals() const { return mTheme.width <= 4 ? 2 : 3; }

    void setKind(Draft& d, int c, int type) {
        // The apple's square must keep its GOAL kind, or toDef() would write a stage without an
        // apple; the start must not be blocked.
        if (c == d.goal || c == d.start) {
            return;
        }
        if ((type == StageData::JUMP && d.countKind(StageData::JUMP) >= maxPads()) ||
            (type == StageData::CRACK && d.countKind(StageData::CRACK) >= maxCracks())) {
            return;
        }
        d.kind[c] = type;
        if (type == StageData::ROCK || type == StageData::JUMP) {
            d.thing[c] = -1; // nothing stands on a block, and pads are for the seal
        }
    }

    void placeThing(Draft& d, int c, int type) {
        if (c == d.goal || c == d.start || d.kind[c] == StageData::ROCK || d.kind[c] == StageData::JUMP) {
            return;
        }
        if (type == StageData::CRAP && d.countThing(StageData::CRAP) >= maxStones()) {
            return;
        }
        if (type == StageData::ANIMAL && d.countThing(StageData::ANIMAL) >= maxAnimals()) {
            return;
        }
        d.thing[c] = type;
        d.param[c] = type == StageData::ANIMAL ? randomDirections() : "";
    }

    // Tries for a square that is already fit to stand on, up to 50 redraws. If the last draw is
    // still unfit, that square is cleared instead, so a crowded board cannot stall the search.
    // Ground is kept under the start.
    void placeStart(Draft& d) {
        int s = freeCell(d);
        for (int guard = 0; guard < 50 && (d.kind[s] == StageData::ROCK || d.kind[s] == StageData::CRACK ||
                                           d.kind[s] == StageData::JUMP || d.thing[s] >= 0);
             ++guard) {
            s = freeCell(d);
        }
        if (s == d.goal) {
            return;
        }
        if (d.kind[s] != StageData::GROUND) {
            d.kind[s] = StageData::NORMAL;
        }
        d.thing[s] = -1;
        d.start = s;
    }

    // Any square but the apple's.
    int freeCell(const Draft& d) {
        int c = mDice.below(d.cells());
        while (c == d.goal) {
            c = mDice.below(d.cells());
        }
        return c;
    }

    std::string randomDirections() {
        static const char* const lists[] = {"2,3",     "3,2",     "0,1",     "1,0",
                                            "0,2,1,3", "2,1,3,0", "3,0,2,1", "1,3,0,2"};
        return lists[mDice.below(8)];
    }

    const Theme& mTheme;
    Dice mDice;
};

// Width and height are not compared because both drafts come from the same theme. A new Draft
// field belongs here and in keyOf().
bool sameDraft(const Draft& a, const Draft& b) {
    return a.kind == b.kind && a.thing == b.thing && a.param == b.param && a.start == b.start &&
           a.goal == b.goal;
}

struct Evaluation {
    bool usable = false;
    int optimum = 0;
    bool matters = false;
    // Boards that cannot be used keep this score. Since they all tie, the climb can wander from
    // one to another until it meets a usable board.
    double score = -1e18;
    size_t statesInPlay = 0;
    SolveResult solved;
};

} // namespace

// True for three equal flicks in a row or for a flick, its reverse and the flick again, such as 0,
// 1, 0. A single reversal passes, as does 0, 0, 1, 1. The ^ 1 relies on opposite directions
// differing only in their lowest bit. Lists of fewer than three flicks are never tedious.
bool tediousSolution(const std::vector<int>& flicks) {
    int run = 1;
    for (size_t k = 1; k < flicks.size(); ++k) {
        run = flicks[k] == flicks[k - 1] ? run + 1 : 1;
        if (run >= 3) {
            return true;
        }
        const bool back = (flicks[k] ^ 1) == flicks[k - 1];
        if (back && k >= 2 && flicks[k - 2] == flicks[k]) {
            return true; // there, back and there again: waiting, not solving
        }
    }
    return false;
}

// Takes pieces off one at a time while the signature stays equal to that of the stage passed in
// and keep() agrees. It ends when no single piece can go, though a pair might still be removable
// together. The stage's moveLimit must be set beforehand, as the signature depends on it.
StageDef declutter(const StageDef& def, size_t maxStates, uint64_t seed,
                   const std::function<bool(const StageDef&)>& keep) {
    Dice dice(seed);
    StageDef current = def;
    Signature mark = signatureOf(current, current.stage.moveLimit, maxStates);
    for (bool changed = true; changed;) {
        changed = false;
        std::vector<StageDef> fewer = withoutEachPiece(current);
        // A fixed shuffle: which of two interchangeable pieces stays is the seed's choice.
        for (size_t k = fewer.size(); k > 1; --k) {
            std::swap(fewer[k - 1], fewer[static_cast<size_t>(dice.below(static_cast<int>(k)))]);
        }
        for (StageDef& less : fewer) {
            // Compared with the first signature, not the previous round's, so small changes cannot
            // add up over many removals.
            if (signatureOf(less, less.stage.moveLimit, maxStates) == mark && keep(less)) {
                current = std::move(less);
                changed = true;
                break; // the other boards still hold the piece just taken off
            }
        }
    }
    return current;
}

// Takes all the given kinds off at once, so the answer is about them jointly and not about each
// kind. A board that becomes unsolvable counts as mattering, and so does one whose search runs out
// of states, since an unchanged optimum is then not shown.
bool kindsMatter(const StageDef& def, unsigned kinds, int optimum, size_t maxStates) {
    const SolveResult r = solve(Board(withoutKinds(def, kinds)), {maxStates});
    return !r.complete || !r.optimum || *r.optimum != optimum;
}

// Looked at only for boards that would be kept: the costlier checks (every optimal solution, the
// greedy player) come last.
bool meetsTheme(const StageDef& def, const Theme& theme, int optimum) {
    SolveLimits limits;
    limits.maxStates = theme.maxSearchStates;
    // optimalSolutionCount() below walks the solver's graph, so it has to be kept here; the plain
    // solves elsewhere in the search do without it.
    limits.keepGraph = true;
    const Board board(def);
    const SolveResult r = solve(board, limits);
    if (!r.complete || !r.optimum || *r.optimum != optimum || !r.safeSolution) {
        return false;
    }
    if (theme.maxFlicks > 0 && r.safeSolution->size() > static_cast<size_t>(theme.maxFlicks)) {
        return false;
    }
    if (tediousSolution(*r.safeSolution)) {
        return false;
    }
    if (theme.mustMatter && !kindsMatter(def, theme.mustMatter, optimum, theme.maxSearchStates)) {
        return false;
    }
    // Counting one past the allowed number is enough to tell that there are too many: with 3
    // allowed, the count stops at 4.
    if (optimalSolutionCount(r, theme.maxOptimalSolutions + 1) > theme.maxOptimalSolutions) {
        return false;
    }
    // The greedy player is played under def.stage.moveLimit, so the caller must have set the limit
    // first. A single clear in the 48 plays refuses the board.
    return !theme.greedyProof || greedyClearShare(board, def.stage.moveLimit, kGreedySeed, kGreedyPlays) == 0;
}

// Returns the best board found within theme.steps, or nullopt when none passed every check. A
// slack below 1 is raised to 1, so the move limit always exceeds the optimum.
std::optional<Generated> generate(const Theme& theme, uint64_t seed, int stageId, int slack) {
    Designer designer(theme, seed);
    const int limitSlack = std::max(1, slack);
    const auto evaluate = [&](const Draft& d) {
        Evaluation e;
        const StageDef def = d.toDef(stageId);
        const Board board(def);
        if (board.stuck(board.initial())) {
            return e;
        }
        e.solved = solve(board, {theme.maxSearchStates});
        if (!e.solved.complete || !e.solved.optimum || !e.solved.safeSolution) {
            return e;
        }
        e.optimum = *e.solved.optimum;
        const int limit = e.optimum + limitSlack;
        for (size_t id = 0; id < e.solved.states; ++id) {
            // With optimum 5 and slack 2 the limit is 7, so states reached in 0 to 6 moves count,
            // except those already on the apple.
            e.statesInPlay += (e.solved.distFromStart[id] < limit && e.solved.distToGoal[id] != 0) ? 1 : 0;
        }
        if (e.statesInPlay > theme.maxStates) {
            return e;
        }
        e.usable = true;
        const int off = std::abs(e.optimum - theme.target);
        e.matters = theme.mustMatter == 0 ||
                    (off <= 2 && kindsMatter(def, theme.mustMatter, e.optimum, theme.maxSearchStates));
        // Closeness to the target first; then boards whose kinds matter, with fewer right first
        // moves and more for the player to explore before the moves run out.
        e.score = -100.0 * off - (e.optimum < theme.target ? 10.0 : 0.0) - (e.matters ? 0.0 : 60.0) -
                  3.0 * std::max(0, e.solved.optimalFirstMoves - 1) +
                  std::log2(1.0 + static_cast<double>(e.statesInPlay));
        return e;
    };
    const auto good = [&](const Evaluation& e) {
        return e.usable && e.matters && e.optimum >= theme.minOptimum &&
               std::abs(e.optimum - theme.target) <= 2;
    };
    const auto withLimits = [&](StageDef def, int optimum) {
        def.stage.perfectCount = optimum;
        def.stage.moveLimit = optimum + limitSlack;
        return def;
    };

    std::optional<Generated> best;
    double bestScore = -1e18;
    // Boards good enough to keep but refused by the costlier checks.
    std::set<std::string> refused;
    // Packs everything sameDraft() compares into one string, so that a refused board is recognised
    // when the climb returns to it or stays on it after a rejected change.
    const auto keyOf = [](const Draft& d) {
        std::string key(d.kind.begin(), d.kind.end());
        key.append(d.thing.begin(), d.thing.end());
        for (const auto& p : d.param) {
            key += p + ";";
        }
        return key + std::to_string(d.start) + ":" + std::to_string(d.goal);
    };
    int attempts = 0;
    Draft draft = designer.random();
    Evaluation current = evaluate(draft);
    int sinceBetter = 0;
    for (int step = 0; step < theme.steps; ++step) {
        ++attempts;
        // The strict comparison also keeps the current best from going through meetsTheme() again
        // while the climb stands on it.
        if (good(current) && current.score > bestScore && !refused.count(keyOf(draft))) {
            const StageDef def = withLimits(draft.toDef(stageId), current.optimum);
            if (meetsTheme(def, theme, current.optimum)) {
                bestScore = current.score;
                sinceBetter = 0;
                Generated g;
                g.def = def;
                g.solved = current.solved;
                best = std::move(g);
                // On target with just one right first move is good enough to stop early, even if
                // more steps could still raise the score through the states in play.
                if (current.optimum == theme.target && current.solved.optimalFirstMoves == 1) {
                    break;
                }
            } else {
                refused.insert(keyOf(draft)); // not to be asked again; the climb goes on from it
            }
        }
        // A climb that has stopped getting anywhere starts afresh from another random board.
        if (++sinceBetter > (best ? 200 : 120)) {
            draft = designer.random();
            current = evaluate(draft);
            sinceBetter = 0;
            continue;
        }
        Draft next = draft;
        designer.mutate(next);
        if (sameDraft(next, draft)) {
            continue;
        }
        Evaluation e = evaluate(next);
        // Equal scores are accepted so that the climb can cross level ground, but only a real gain
        // resets the counter; otherwise it could drift there without ever restarting.
        if (e.score >= current.score) {
            if (e.score > current.score) {
                sinceBetter = 0;
            }
            draft = std::move(next);
            current = std::move(e);
        }
    }
    if (!best) {
        return std::nullopt;
    }
    const int optimum = *best->solved.optimum;
    if (theme.declutter) {
        // keep() runs the full theme check with the same optimum, so decluttering cannot change
        // the length of the solution or let in a board the search would have refused.
        best->def = declutter(best->def, theme.maxSearchStates, seed ^ 0xdec1u,
                              [&](const StageDef& less) { return meetsTheme(less, theme, optimum); });
        // The earlier result belongs to the board before pieces were taken off, and the hints
        // below must come from the final one. The solve uses the same state limit that
        // meetsTheme() passed under.
        best->solved = solve(Board(best->def), {theme.maxSearchStates});
    }
    best->def.setHints(*best->solved.safeSolution);
    best->def.stage.perfectCount = optimum;
    best->def.stage.moveLimit = optimum + limitSlack;
    best->attempts = attempts;
    return best;
}

} // namespace stagekit
