#include "StateCodec.h"

#include <algorithm>
#include <cstring>

namespace stagekit {

StateCodec::StateCodec(const Board& board) {
    const int cells = board.cells();
    const State start = board.initial();
    mStones.bitOf.fill(-1);
    mHoles.bitOf.fill(-1);
    // A stone is only ever pushed onto an open square, so it stands where one started or on a
    // square that is not rock; a board that starts without stones has none.
    const bool stones = start.stones.words[0] != 0 || start.stones.words[1] != 0;
    for (int i = 0; i < cells; ++i) {
        if (stones && (board.kind(i) != StageData::ROCK || start.stones.has(i))) {
            mStones.bitOf[i] = static_cast<int16_t>(mStones.squares.size());
            mStones.squares.push_back(static_cast<uint8_t>(i));
        }
    }
    // Holes are only ever made on cracks.
    mHoles.at = mStones.squares.size();
    for (int i = 0; i < cells; ++i) {
        if (board.kind(i) == StageData::CRACK) {
            mHoles.bitOf[i] = static_cast<int16_t>(mHoles.squares.size());
            mHoles.squares.push_back(static_cast<uint8_t>(i));
        }
    }
    mByteAt = (mHoles.at + mHoles.squares.size() + 7) / 8;
    mAnimalsInline = std::min(board.animalCount(), kInlineAnimals);
    for (int a = 0; a < mAnimalsInline; ++a) {
        if (board.animalDirections(a).size() > 1) {
            mTurning.push_back(static_cast<uint8_t>(a));
        }
    }
    mMoreAnimalBytes = start.moreAnimals.size();
    const size_t bytes =
        mByteAt + 1 + static_cast<size_t>(mAnimalsInline) + mTurning.size() + mMoreAnimalBytes;
    mWords = (bytes + 7) / 8;
}

void StateCodec::BitField::flip(const CellSet& changed, uint64_t* key) const {
    for (int w = 0; w < 2; ++w) {
        for (uint64_t bits = changed.words[w]; bits != 0; bits &= bits - 1) {
            const size_t bit = at + static_cast<size_t>(bitOf[w * 64 + __builtin_ctzll(bits)]);
            key[bit / 64] ^= uint64_t{1} << (bit % 64);
        }
    }
}

void StateCodec::BitField::decode(const uint64_t* key, CellSet& set) const {
    set = CellSet{};
    const size_t end = at + squares.size();
    for (size_t w = at / 64; w * 64 < end; ++w) {
        uint64_t bits = key[w];
        if (w * 64 < at) {
            bits &= ~uint64_t{0} << (at - w * 64);
        }
        if ((w + 1) * 64 > end) {
            bits &= (uint64_t{1} << (end - w * 64)) - 1; // end - w * 64 < 64 here
        }
        for (; bits != 0; bits &= bits - 1) {
            set.add(squares[w * 64 + __builtin_ctzll(bits) - at]);
        }
    }
}

void StateCodec::encode(const State& s, uint64_t* key) const {
    // From a key of zeros, flipping the bits of a set's squares writes the set.
    std::fill_n(key, mWords, 0);
    mStones.flip(s.stones, key);
    mHoles.flip(s.broken, key);
    encodeBytes(s, key);
}

void StateCodec::encodeNext(const State& from, const uint64_t* fromKey, const State& s, uint64_t* key) const {
    // Word by word: a key is a word or two, and a copy of a length known only here would be a call.
    for (size_t k = 0; k < mWords; ++k) {
        key[k] = fromKey[k];
    }
    const auto changed = [](const CellSet& a, const CellSet& b) {
        CellSet c;
        c.words = {a.words[0] ^ b.words[0], a.words[1] ^ b.words[1]};
        return c;
    };
    mStones.flip(changed(from.stones, s.stones), key);
    mHoles.flip(changed(from.broken, s.broken), key);
    encodeBytes(s, key);
}

void StateCodec::encodeBytes(const State& s, uint64_t* key) const {
    auto* out = reinterpret_cast<unsigned char*>(key) + mByteAt;
    *out++ = s.seal;
    // Byte by byte: a board has a handful of animals, and a copy of a length known only here would
    // be a call. The counts and the list are read once: the compiler must assume each byte written
    // could change them.
    const int animals = mAnimalsInline;
    for (int a = 0; a < animals; ++a) {
        *out++ = s.animalAt[a];
    }
    const uint8_t* const turning = mTurning.data();
    const size_t turningCount = mTurning.size();
    for (size_t k = 0; k < turningCount; ++k) {
        *out++ = s.animalTurn[turning[k]];
    }
    if (mMoreAnimalBytes > 0) {
        std::memcpy(out, s.moreAnimals.data(), mMoreAnimalBytes);
    }
}

void StateCodec::decode(const uint64_t* key, State& s) const {
    mStones.decode(key, s.stones);
    mHoles.decode(key, s.broken);
    const auto* in = reinterpret_cast<const unsigned char*>(key) + mByteAt;
    s.seal = *in++;
    for (int a = 0; a < mAnimalsInline; ++a) {
        s.animalAt[a] = *in++;
    }
    for (uint8_t a : mTurning) {
        s.animalTurn[a] = *in++;
    }
    if (mMoreAnimalBytes > 0) {
        s.moreAnimals.resize(mMoreAnimalBytes);
        std::memcpy(s.moreAnimals.data(), in, mMoreAnimalBytes);
    }
}

} // namespace stagekit
