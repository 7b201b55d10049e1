#pragma once
// A state written down in only the bits that can change on its board: one bit per square a stone
// can stand on (none on a board without stones), one per crack for the holes, then the seal's
// square, the animals' squares and the turns of the animals that have more than one direction.
// The solver keeps every state it has seen, and a key of a word or two instead of a whole state
// lets far more of them share the cache, which is where a search spends its time. Two states of
// the board are equal exactly when their keys are.

#include "Model.h"

#include <array>
#include <cstdint>
#include <vector>

namespace stagekit {

class StateCodec {
public:
    explicit StateCodec(const Board& board);

    // A key's length in 64-bit words (the bits past its fields are zero).
    size_t words() const { return mWords; }

    void encode(const State& s, uint64_t* key) const;
    // encode(s) for a state one move away from `from`, whose key is fromKey: only the stones and
    // holes that changed are rewritten, since a move changes one or two of them at most.
    void encodeNext(const State& from, const uint64_t* fromKey, const State& s, uint64_t* key) const;
    // Writes the key's fields into s. The fields a key leaves out never change on the board, so s
    // must be a state of the same board (its start, say, or an earlier decode).
    void decode(const uint64_t* key, State& s) const;

    // Both asked for at every probe of the solver's table, so they stay here to be inlined. Every
    // bit of the key reaches every bit of the hash (the table takes its low bits, and a key's
    // busiest field, the seal's square, may sit in its top byte).
    uint64_t hash(const uint64_t* key) const {
        uint64_t h = 0x9e3779b97f4a7c15ULL;
        for (size_t k = 0; k < mWords; ++k) {
            h ^= key[k];
            h ^= h >> 33;
            h *= 0xff51afd7ed558ccdULL;
            h ^= h >> 33;
            h *= 0xc4ceb9fe1a85ec53ULL;
            h ^= h >> 33;
        }
        return h;
    }
    bool equal(const uint64_t* a, const uint64_t* b) const {
        uint64_t diff = 0;
        for (size_t k = 0; k < mWords; ++k) {
            diff |= a[k] ^ b[k];
        }
        return diff == 0;
    }

private:
    void encodeBytes(const State& s, uint64_t* key) const; // everything after the bit fields

    // Writes and reads the bits of a set of squares, one bit per square of `squares`, from `at`.
    struct BitField {
        size_t at = 0;
        std::vector<uint8_t> squares;           // by bit
        std::array<int16_t, kMaxCells> bitOf{}; // by square; -1 off the field
        // Flips the bits of the squares in `changed` (a key's bits are one per square, so the key
        // of a set changed by `changed` is the old key with those bits flipped).
        void flip(const CellSet& changed, uint64_t* key) const;
        void decode(const uint64_t* key, CellSet& set) const;
    };
    BitField mStones;
    BitField mHoles;
    size_t mByteAt = 0;            // where the bytes start, in bytes
    int mAnimalsInline = 0;        // animals whose squares are kept from the inline array
    std::vector<uint8_t> mTurning; // the inline animals that have more than one direction
    size_t mMoreAnimalBytes = 0;   // the square-and-turn pairs of the animals past the inline ones
    size_t mWords = 0;
};

} // namespace stagekit
