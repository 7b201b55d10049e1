#pragma once
// A state written down in only the bytes that can change on its board: a board without cracks
// keeps no holes, one without stones no stones, a board of 64 squares or fewer no second word of
// either, and an animal with a single direction never turns. The solver keeps every state it has
// seen, and a key of a few dozen bytes instead of the whole state lets far more of them share the
// cache, which is where a search spends its time. Two states of the board are equal exactly when
// their keys are.

#include "Model.h"

#include <cstdint>
#include <vector>

namespace stagekit {

class StateCodec {
public:
    explicit StateCodec(const Board& board);

    // A key's length in 64-bit words (the last one padded with zeros).
    size_t words() const { return mWords; }

    void encode(const State& s, uint64_t* key) const;
    // Writes the key's fields into s. The fields a key leaves out never change on the board, so s
    // must be a state of the same board (its start, say, or an earlier decode).
    void decode(const uint64_t* key, State& s) const;

    // Both asked for at every probe of the solver's table, so they stay here to be inlined.
    uint64_t hash(const uint64_t* key) const {
        uint64_t h = 0;
        for (size_t k = 0; k < mWords; ++k) {
            h ^= key[k] + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
            h *= 0xbf58476d1ce4e5b9ULL;
        }
        return h ^ (h >> 31);
    }
    bool equal(const uint64_t* a, const uint64_t* b) const {
        uint64_t diff = 0;
        for (size_t k = 0; k < mWords; ++k) {
            diff |= a[k] ^ b[k];
        }
        return diff == 0;
    }

private:
    std::vector<int> mBrokenWords; // which words of the hole set are kept
    std::vector<int> mStoneWords;
    int mAnimalsInline = 0;        // animals whose squares are kept from the inline array
    std::vector<uint8_t> mTurning; // the inline animals that have more than one direction
    size_t mMoreAnimalBytes = 0;   // the square-and-turn pairs of the animals past the inline ones
    size_t mBytes = 0;
    size_t mWords = 0;
};

} // namespace stagekit
