#include "Model.h"

#include "stagekit/board/BoardLetters.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace stagekit {

namespace {

// What stands on a square: nothing, a stone, or the number of an animal (0 and up).
using Occupant = int8_t; // a board holds at most kMaxCells (128) animals, numbered 0 to 127
constexpr Occupant kEmpty = -1;
constexpr Occupant kStone = -2;

// The animals waiting for the one in front, in the order they were found. At most one entry per
// animal, and never more animals than squares, so a fixed array does; erasing keeps the order.
class WaitList {
public:
    bool empty() const { return mSize == 0; }
    void push_back(int i) { mItems[mSize++] = i; }
    // Calls visit(i) for each entry in order; an entry is dropped when visit returns true.
    template <typename Visit> void sweep(Visit visit) {
        int kept = 0;
        for (int k = 0; k < mSize; ++k) {
            if (!visit(mItems[k])) {
                mItems[kept++] = mItems[k];
            }
        }
        mSize = kept;
    }

private:
    // Left uninitialised: only the first mSize entries are ever read, and clearing the whole array
    // twice per move was a good part of the solver's time.
    std::array<int, kMaxCells> mItems;
    int mSize = 0;
};

bool isAnimalCode(Occupant code) {
    return code >= 0;
}

// Calls visit(i) for each square of the set, lowest first.
template <typename Visit> void forEachSquare(const CellSet& set, Visit visit) {
    for (int w = 0; w < 2; ++w) {
        for (uint64_t bits = set.words[w]; bits != 0; bits &= bits - 1) {
            visit(w * 64 + __builtin_ctzll(bits));
        }
    }
}

uint64_t mix(uint64_t h, uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    return h * 0xbf58476d1ce4e5b9ULL;
}

} // namespace

void State::setAnimalSquare(int a, int i) {
    if (a < kInlineAnimals) {
        animalAt[a] = static_cast<uint8_t>(i);
    } else {
        moreAnimals[2 * (a - kInlineAnimals)] = static_cast<uint8_t>(i);
    }
}

void State::setAnimalTurnIndex(int a, int t) {
    if (a < kInlineAnimals) {
        animalTurn[a] = static_cast<uint8_t>(t);
    } else {
        moreAnimals[2 * (a - kInlineAnimals) + 1] = static_cast<uint8_t>(t);
    }
}

uint64_t State::hash() const {
    static_assert(kInlineAnimals % 8 == 0, "animals are hashed eight at a time");
    uint64_t h = mix(seal, broken.words[0]);
    h = mix(h, broken.words[1]);
    h = mix(h, stones.words[0]);
    h = mix(h, stones.words[1]);
    for (int k = 0; k < kInlineAnimals; k += 8) {
        uint64_t a = 0;
        uint64_t t = 0;
        std::memcpy(&a, animalAt.data() + k, sizeof a);
        std::memcpy(&t, animalTurn.data() + k, sizeof t);
        h = mix(mix(h, a), t);
    }
    for (uint8_t b : moreAnimals) {
        h = mix(h, b);
    }
    return h ^ (h >> 31);
}

// Who stands on each square: kEmpty, kStone or the animal's number. Rebuilt for every move.
struct Board::Occupancy {
    std::array<Occupant, kMaxCells> at;
};

Board::Board(const StageDef& def) : mWidth(def.stage.width), mHeight(def.stage.height) {
    if (mWidth < 1 || mHeight < 1 || mWidth * mHeight > kMaxCells) {
        throw std::invalid_argument("a board of " + std::to_string(mWidth) + " x " + std::to_string(mHeight) +
                                    " squares is outside what the model holds");
    }
    const auto onBoard = [&](int x, int y) { return x >= 0 && y >= 0 && x < mWidth && y < mHeight; };
    mKind.fill(StageData::NORMAL);
    // Later rows for the same square replace earlier ones, as on the real board; rows off the board
    // are ignored there too.
    for (const auto& s : def.squares) {
        if (onBoard(s.x, s.y)) {
            mKind[s.x + s.y * mWidth] = s.type >= 0 && s.type <= 4 ? s.type : StageData::NORMAL;
        }
    }
    std::map<int, const StageData::StageBarricade*> barricadeAt;
    for (const auto& b : def.barricades) {
        if (onBoard(b.x, b.y)) {
            barricadeAt[b.x + b.y * mWidth] = &b;
        }
    }
    for (const auto& [i, b] : barricadeAt) {
        if (b->type == StageData::CRAP) {
            mInitial.stones.add(i);
        } else if (b->type == StageData::ANIMAL) {
            std::vector<int> dirs = parseAnimalDirections(b->param);
            if (dirs.size() > 256) {
                throw std::invalid_argument("an animal with " + std::to_string(dirs.size()) +
                                            " directions (the model holds 256)");
            }
            for (int dir : dirs) {
                if (dir < 0 || dir > 3) {
                    throw std::invalid_argument("an animal with the direction " + std::to_string(dir) +
                                                " (directions are 0-3)");
                }
            }
            const int a = animalCount();
            if (a >= kInlineAnimals) {
                mInitial.moreAnimals.resize(2 * static_cast<size_t>(a + 1 - kInlineAnimals));
            }
            mInitial.setAnimalSquare(a, i);
            mDirStart.push_back(static_cast<uint32_t>(mDirFlat.size()));
            mDirCount.push_back(static_cast<uint32_t>(dirs.size()));
            for (int dir : dirs) {
                mDirFlat.push_back(static_cast<uint8_t>(dir));
            }
            if (dirs.empty()) {
                mDirFlat.push_back(4); // looks nowhere; its turn stays 0
            }
            mAnimalDirs.push_back(std::move(dirs));
        }
    }
    if (!onBoard(def.stage.startX, def.stage.startY)) {
        throw std::invalid_argument("the start square is off the board");
    }
    mInitial.seal = static_cast<uint8_t>(def.stage.startX + def.stage.startY * mWidth);
    for (int i = 0; i < cells(); ++i) {
        for (int d = 0; d < kSteps; ++d) {
            mNeighbors[i * kSteps + d] = static_cast<int8_t>(stepOnBoard(i, d));
        }
    }
}

int Board::stepOnBoard(int i, int d) const {
    switch (d) {
    case 0:
        return i / mWidth < mHeight - 1 ? i + mWidth : -1;
    case 1:
        return i / mWidth > 0 ? i - mWidth : -1;
    case 2:
        return i % mWidth < mWidth - 1 ? i + 1 : -1;
    case 3:
        return i % mWidth > 0 ? i - 1 : -1;
    default:
        return -1;
    }
}

int Board::animalFacing(const State& s, int a) const {
    return mDirFlat[mDirStart[a] + s.animalTurnIndex(a)];
}

bool Board::squareOpen(const State& s, int i) const {
    const int k = mKind[i];
    return k != StageData::ROCK && !(k == StageData::CRACK && s.broken.has(i));
}

void Board::leave(State& s, int i) const {
    if (mKind[i] == StageData::CRACK) {
        s.broken.add(i);
    }
}

int Board::jumpLanding(const State& s, const Occupancy& occ, int pad, int d) const {
    int c = pad;
    while (true) {
        c = step(c, d);
        if (c < 0) {
            return pad; // nothing free before the edge: back onto the pad
        }
        if (squareOpen(s, c) && occ.at[c] == kEmpty) {
            return c;
        }
    }
}

CellSet Board::animalTargets(const State& s, std::array<int8_t, kMaxCells>& targetAt) const {
    // The lists in locals: the loop writes bytes, after each of which the compiler must assume a
    // pointer kept in the board may have changed.
    const uint8_t* const dirFlat = mDirFlat.data();
    const uint32_t* const dirStart = mDirStart.data();
    const int animals = animalCount();
    // The set built in two words held apart rather than through its array: writing a word of it by
    // index and then reading the whole set back at once stalls the load until the stores are done.
    uint64_t low = 0;
    uint64_t high = 0;
    for (int a = 0; a < animals; ++a) {
        const int i = s.animalSquare(a);
        targetAt[i] = static_cast<int8_t>(step(i, dirFlat[dirStart[a] + s.animalTurnIndex(a)]));
        (i < 64 ? low : high) |= uint64_t{1} << (i & 63);
    }
    CellSet set;
    set.words = {low, high};
    return set;
}

void Board::animalsWalk(State& s, Occupancy& occ, int seal) const {
    if (mAnimalDirs.empty()) {
        return;
    }
    WaitList waiting;
    // By square: the animal standing there waits. Cleared only once one has to wait, which is rare.
    std::array<bool, kMaxCells> waitsAt;
    // Asked only of animals that have not walked yet, so the targets found at the start hold.
    std::array<int8_t, kMaxCells> targetAt;
    const CellSet squares = animalTargets(s, targetAt);
    const auto target = [&](int i) { return static_cast<int>(targetAt[i]); };
    const auto free = [&](int t) { return t >= 0 && squareOpen(s, t) && occ.at[t] == kEmpty && t != seal; };
    const auto walk = [&](int from, int to) {
        const Occupant a = occ.at[from];
        occ.at[to] = a;
        occ.at[from] = kEmpty;
        s.setAnimalSquare(a, to);
        leave(s, from);
    };
    // Bottom row first, left to right: an animal blocked by one the scan has not reached yet waits.
    // Only the squares animals stood on before the step are visited, and each still holds its own
    // animal when the scan comes to it: an animal only walks onto a free square, so never onto one
    // the scan has still to reach.
    forEachSquare(squares, [&](int i) {
        const int t = target(i);
        if (free(t)) {
            walk(i, t);
        } else if (t > i && isAnimalCode(occ.at[t])) {
            if (waiting.empty()) {
                waitsAt.fill(false);
            }
            waiting.push_back(i);
            waitsAt[i] = true;
        }
    });
    // A waiting animal walks once the one in front has gone, and gives up once that one is done
    // waiting without going. (A waiting animal has not moved, so the square in front names it.)
    while (!waiting.empty()) {
        waiting.sweep([&](int i) {
            const int t = target(i);
            if (free(t)) {
                walk(i, t);
            } else if (t > i && isAnimalCode(occ.at[t]) && waitsAt[t]) {
                return false;
            }
            waitsAt[i] = false;
            return true;
        });
    }
}

void Board::animalsTurn(State& s, const Occupancy& occ, int seal) const {
    if (mAnimalDirs.empty()) {
        return;
    }
    constexpr int kUndecided = -2;
    // By animal (the animals stay where they are while they turn, so the one on a square is fixed):
    // the square it would move on to, or its own when it turns. A square without an animal is never
    // decided. Squares fit a byte, and the whole array is cleared at once, which is cheaper than
    // clearing as many entries as there are animals.
    std::array<int8_t, kMaxCells> nextOfAnimal;
    nextOfAnimal.fill(kUndecided);
    const auto next = [&](int i) { return isAnimalCode(occ.at[i]) ? nextOfAnimal[occ.at[i]] : kUndecided; };
    const auto decide = [&](int i, int to) { nextOfAnimal[occ.at[i]] = static_cast<int8_t>(to); };
    WaitList waiting;
    // Asked only of animals still undecided, which have not turned yet: the targets found at the
    // start hold.
    std::array<int8_t, kMaxCells> targetAt;
    const CellSet squares = animalTargets(s, targetAt);
    const auto target = [&](int i) { return static_cast<int>(targetAt[i]); };
    const auto free = [&](int t) { return t >= 0 && squareOpen(s, t) && occ.at[t] == kEmpty && t != seal; };
    const auto turn = [&](int i) {
        const int a = occ.at[i];
        if (mDirCount[a] > 1) {
            s.setAnimalTurnIndex(a, static_cast<int>((s.animalTurnIndex(a) + 1) % mDirCount[a]));
        }
        decide(i, i);
    };
    const auto follow = [&](int i, int t) {
        if (next(t) == t) {
            turn(i);
        } else {
            decide(i, t);
        }
    };
    // Each animal's square comes up once, in order.
    forEachSquare(squares, [&](int i) {
        const int t = target(i);
        if (free(t)) {
            decide(i, t);
        } else if (t >= 0 && next(t) != kUndecided) {
            follow(i, t);
        } else if (t > i && isAnimalCode(occ.at[t])) {
            waiting.push_back(i);
        } else {
            turn(i);
        }
    });
    while (!waiting.empty()) {
        waiting.sweep([&](int i) {
            const int t = target(i);
            if (free(t)) {
                return true;
            }
            if (t <= i || !isAnimalCode(occ.at[t])) {
                turn(i);
                return true;
            }
            if (next(t) != kUndecided) {
                follow(i, t);
                return true;
            }
            return false;
        });
    }
}

void Board::occupy(const State& s, Occupancy& occ) const {
    occ.at.fill(kEmpty);
    for (int w = 0; w < 2; ++w) {
        for (uint64_t bits = s.stones.words[w]; bits != 0; bits &= bits - 1) {
            occ.at[w * 64 + __builtin_ctzll(bits)] = kStone;
        }
    }
    for (int a = 0; a < animalCount(); ++a) {
        occ.at[s.animalSquare(a)] = static_cast<Occupant>(a);
    }
}

MoveResult Board::apply(State& s, int d) const {
    if (static_cast<unsigned>(d) >= 4) {
        MoveResult none;
        none.rest = s.seal;
        return none; // no such flick: nothing moves
    }
    Occupancy occ;
    occupy(s, occ);
    return move(s, d, occ);
}

int Board::pushTarget(const State& s, const Occupancy& occ, int from, int d) const {
    const int n = step(from, d);
    if (n < 0 || occ.at[n] != kStone) {
        return -1;
    }
    const int m = step(n, d);
    if (m < 0 || occ.at[m] != kEmpty || !squareOpen(s, m)) {
        return -1;
    }
    return m;
}

void Board::applyEach(const State& s, std::array<State, 4>& after, std::array<MoveResult, 4>& results) const {
    Occupancy start;
    occupy(s, start);
    for (int d = 0; d < 4; ++d) {
        // A flick into a wall moves nothing: told apart here, before anything is copied (the seal
        // is against something in about half the flicks a search tries).
        const int first = step(s.seal, d);
        const bool enterable = first >= 0 && squareOpen(s, first) && start.at[first] == kEmpty;
        if (!enterable && pushTarget(s, start, s.seal, d) < 0) {
            results[d] = MoveResult{};
            results[d].rest = s.seal;
            continue;
        }
        Occupancy occ = start;
        after[d] = s;
        results[d] = move(after[d], d, occ);
    }
}

MoveResult Board::move(State& s, int d, Occupancy& occ) const {
    const auto enterable = [&](int i) { return i >= 0 && squareOpen(s, i) && occ.at[i] == kEmpty; };
    const auto slips = [&](int i) { return mKind[i] != StageData::GROUND; };
    // A stone in front of `from` rolls one square on, when the square beyond is free and takes it.
    const auto pushFrom = [&](int from) {
        const int m = pushTarget(s, occ, from, d);
        if (m < 0) {
            return false;
        }
        const int n = step(from, d);
        s.stones.remove(n);
        s.stones.add(m);
        occ.at[m] = kStone;
        occ.at[n] = kEmpty;
        leave(s, n);
        return true;
    };

    MoveResult r;
    const int start = s.seal;
    r.rest = start;
    const int first = step(start, d);
    if (!enterable(first)) {
        if (pushFrom(start)) {
            // The animals stay, but the end of the stone's roll lets the blocked ones turn.
            r.kind = MoveKind::Push;
            animalsTurn(s, occ, start);
        }
        return r;
    }

    r.kind = MoveKind::Slide;
    r.counted = r.countedIfOnlyLeftSquares = r.countedByReplay = slips(start);
    leave(s, start);
    int c = first;
    while (true) {
        r.counted = r.counted || slips(c);
        if (mKind[c] == StageData::GOAL) {
            r.reachedGoal = true;
            r.countedByReplay = true; // the apple is not ground
            break;
        }
        if (mKind[c] == StageData::JUMP) {
            r.kind = MoveKind::Jump;
            c = jumpLanding(s, occ, c, d);
            r.countedByReplay = r.countedByReplay || slips(c);
            r.reachedGoal = mKind[c] == StageData::GOAL;
            break;
        }
        const int next = step(c, d);
        if (mKind[c] != StageData::GROUND && enterable(next)) {
            r.countedIfOnlyLeftSquares = r.countedIfOnlyLeftSquares || slips(c);
            r.countedByReplay = r.countedByReplay || slips(c);
            leave(s, c);
            c = next;
            continue;
        }
        r.countedByReplay = r.countedByReplay || slips(c);
        if (slips(c)) {
            pushFrom(c);
        }
        break;
    }
    s.seal = static_cast<uint8_t>(c);
    r.rest = c;
    if (!r.reachedGoal) {
        animalsWalk(s, occ, c);
        animalsTurn(s, occ, c);
    } else if (r.kind == MoveKind::Jump) {
        // On the apple the animals no longer walk, but the pad's spring is still an effect: when it
        // ends, the blocked animals turn.
        animalsTurn(s, occ, c);
    }
    return r;
}

bool Board::stuck(const State& s) const {
    State probe = s;
    for (int d = 0; d < 4; ++d) {
        probe = s;
        if (apply(probe, d).kind != MoveKind::Bump) {
            return false;
        }
    }
    return true;
}

std::string Board::describe(const State& s) const {
    std::vector<char> thing(static_cast<size_t>(cells()), '.');
    for (int i = 0; i < cells(); ++i) {
        if (s.stones.has(i)) {
            thing[i] = 'o';
        }
    }
    for (int a = 0; a < animalCount(); ++a) {
        const int f = animalFacing(s, a);
        thing[s.animalSquare(a)] = letters::facing(f);
    }
    thing[s.seal] = thing[s.seal] == '.' ? '@' : '!';
    std::string text;
    for (int y = mHeight - 1; y >= 0; --y) {
        for (int x = 0; x < mWidth; ++x) {
            const int i = x + y * mWidth;
            char k = letters::square(mKind[i]);
            if (mKind[i] == StageData::CRACK && s.broken.has(i)) {
                k = letters::kBrokenCrack;
            }
            text += k;
            text += thing[i];
            text += x + 1 < mWidth ? ' ' : '\n';
        }
    }
    return text;
}

} // namespace stagekit
