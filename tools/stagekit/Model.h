#pragma once
// The toolkit's own compact model of a board: the fixed squares, and a small value for everything a
// move can change (where the seal is, which cracks are holes, where the stones and animals stand and
// where each animal looks). A move applies the puzzle's rules to that value directly, with no
// pictures and no frames, so the solver can try millions of them. The differential tests hold it to
// the real board played tick by tick.

#include "StageDef.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace stagekit {

constexpr int kMaxCells = 128;
// Animals held in the state itself; boards with more (as many as squares) keep the rest beside it.
constexpr int kInlineAnimals = 16;

// A set of board squares.
struct CellSet {
    std::array<uint64_t, 2> words{};
    bool has(int i) const { return (words[i >> 6] >> (i & 63)) & 1u; }
    void add(int i) { words[i >> 6] |= uint64_t{1} << (i & 63); }
    void remove(int i) { words[i >> 6] &= ~(uint64_t{1} << (i & 63)); }
    bool operator==(const CellSet&) const = default;
};

// Everything a move can change. Animals keep the order of the stage's barricade rows, so each one
// stays itself (with its own direction list) wherever it walks.
struct State {
    CellSet broken; // cracks that have become holes
    CellSet stones;
    std::array<uint8_t, kInlineAnimals> animalAt{};
    std::array<uint8_t, kInlineAnimals> animalTurn{}; // index into the animal's direction list
    // Square and turn of each animal past the first kInlineAnimals, two bytes per animal. Empty on
    // every shipped board, so copying a state stays cheap where the solver copies millions.
    std::vector<uint8_t> moreAnimals;
    uint8_t seal = 0;

    int animalSquare(int a) const {
        return a < kInlineAnimals ? animalAt[a] : moreAnimals[2 * (a - kInlineAnimals)];
    }
    int animalTurnIndex(int a) const {
        return a < kInlineAnimals ? animalTurn[a] : moreAnimals[2 * (a - kInlineAnimals) + 1];
    }
    void setAnimalSquare(int a, int i);
    void setAnimalTurnIndex(int a, int t);

    // Word by word rather than member by member: the solver compares a state with every one it
    // meets again, and the byte arrays would each cost a call to memcmp.
    bool operator==(const State& o) const {
        uint64_t diff = (broken.words[0] ^ o.broken.words[0]) | (broken.words[1] ^ o.broken.words[1]) |
                        (stones.words[0] ^ o.stones.words[0]) | (stones.words[1] ^ o.stones.words[1]) |
                        static_cast<uint64_t>(seal ^ o.seal);
        for (int k = 0; k < kInlineAnimals; k += 8) {
            uint64_t a = 0, b = 0, t = 0, u = 0;
            std::memcpy(&a, animalAt.data() + k, sizeof a);
            std::memcpy(&b, o.animalAt.data() + k, sizeof b);
            std::memcpy(&t, animalTurn.data() + k, sizeof t);
            std::memcpy(&u, o.animalTurn.data() + k, sizeof u);
            diff |= (a ^ b) | (t ^ u);
        }
        return diff == 0 && moreAnimals == o.moreAnimals;
    }
    uint64_t hash() const;
};

enum class MoveKind {
    Bump,  // nothing can move: nothing changes
    Push,  // a stone in front is pushed from a standstill
    Slide, // the seal slides and stops (on ground, in front of something, or on the apple)
    Jump,  // the slide reached a spring pad and the seal flew to where it lands
};

struct MoveResult {
    MoveKind kind = MoveKind::Bump;
    // The move counts: its slide passed a square that is not ground, the start square and the
    // square it stops on (or the pad it jumps from) included.
    bool counted = false;
    // The other reading: only the squares the seal slid off count, not where the slide ended.
    bool countedIfOnlyLeftSquares = false;
    // What the hint replay counts: the squares slid off and the square the seal comes to rest on
    // (for a jump: where it lands, the pad itself untested).
    bool countedByReplay = false;
    bool reachedGoal = false;
    int rest = -1; // where the seal ends up
    // Every reading and the hint replay agree on this move.
    bool unambiguous() const { return counted == countedIfOnlyLeftSquares && counted == countedByReplay; }
};

class Board {
public:
    // Throws std::invalid_argument when the stage cannot be modelled (a start off the board, a board
    // larger than the model holds, an animal with more than 256 directions or one outside 0-3).
    explicit Board(const StageDef& def);

    int width() const { return mWidth; }
    int height() const { return mHeight; }
    int cells() const { return mWidth * mHeight; }
    int kind(int i) const { return mKind[i]; }
    int animalCount() const { return static_cast<int>(mAnimalDirs.size()); }
    const std::vector<int>& animalDirections(int a) const { return mAnimalDirs[a]; }
    // The direction animal a looks in (4 when its list is empty).
    int animalFacing(const State& s, int a) const;

    State initial() const { return mInitial; }
    // The neighbour of i in d by the board's rule (no wrapping); -1 for none, and for the direction 4
    // of an animal without directions. Looked up: the moves ask for it at every square they pass.
    int neighbor(int i, int d) const {
        if (static_cast<unsigned>(i) >= static_cast<unsigned>(cells()) ||
            static_cast<unsigned>(d) >= kSteps) {
            return -1;
        }
        return mNeighbors[i * kSteps + d];
    }

    // One flick in d. The state becomes the board after the move, the animals' step and their turns
    // included.
    MoveResult apply(State& s, int d) const;
    // All four flicks from s: results[d] is apply(s, d) on a copy of s, and after[d] that copy (left
    // as it was when the flick moves nothing). What the four share is worked out once.
    void applyEach(const State& s, std::array<State, 4>& after, std::array<MoveResult, 4>& results) const;
    // No direction allows a slide or a push: the stage is lost.
    bool stuck(const State& s) const;
    bool onGoal(const State& s) const { return mKind[s.seal] == StageData::GOAL; }

    // The board as text, top row first: per square its kind ('.', 'G', 'g', '#', 'c', 'h' for a
    // hole, 'J') and what stands on it ('.', 'o', '^' 'v' '>' '<' for an animal, '@' the seal).
    std::string describe(const State& s) const;

private:
    static constexpr int kSteps = 5; // the four directions and 4, no direction
    int stepOnBoard(int i, int d) const;
    // neighbor() for a square on the board and a direction 0-4, unchecked: the moves' inner loops.
    int step(int i, int d) const { return mNeighbors[i * kSteps + d]; }
    struct Occupancy;
    void occupy(const State& s, Occupancy& occ) const;      // occ from s
    MoveResult move(State& s, int d, Occupancy& occ) const; // apply() with occ built from s
    // Where the stone in front of `from` rolls to when pushed in d; -1 when nothing can be pushed.
    int pushTarget(const State& s, const Occupancy& occ, int from, int d) const;
    bool squareOpen(const State& s, int i) const; // the square lets things in
    void leave(State& s, int i) const;            // something leaves the square: a crack breaks
    int jumpLanding(const State& s, const Occupancy& occ, int pad, int d) const;
    // The squares the animals stand on, and by each the square its animal looks at (-1 at the edge
    // or for no direction); entries off the set are left as they were.
    CellSet animalTargets(const State& s, std::array<int8_t, kMaxCells>& targetAt) const;
    void animalsWalk(State& s, Occupancy& occ, int seal) const;
    void animalsTurn(State& s, const Occupancy& occ, int seal) const;

    int mWidth = 0;
    int mHeight = 0;
    // Fixed arrays rather than vectors: the moves write bytes of a state, which the compiler must
    // assume could be a vector's own pointer, so a vector's data would be fetched again after
    // every such write.
    std::array<uint8_t, kMaxCells> mKind;
    std::vector<std::vector<int>> mAnimalDirs;
    // The same lists end to end, for the moves: animal a's start in it and its length. An animal
    // without directions has the one entry 4 there (it looks nowhere), so the moves need not ask.
    std::vector<uint8_t> mDirFlat;
    std::vector<uint32_t> mDirStart;
    std::vector<uint32_t> mDirCount;
    State mInitial;
    std::array<int8_t, kMaxCells * kSteps> mNeighbors; // neighbor(i, d) at i * kSteps + d
};

} // namespace stagekit
