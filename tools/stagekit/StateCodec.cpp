#include "StateCodec.h"

#include <algorithm>
#include <cstring>

namespace stagekit {

StateCodec::StateCodec(const Board& board) {
    const int cells = board.cells();
    const State start = board.initial();
    for (int w = 0; w < 2 && w * 64 < cells; ++w) {
        bool cracks = false;
        for (int i = w * 64; i < cells && i < (w + 1) * 64; ++i) {
            cracks = cracks || board.kind(i) == StageData::CRACK;
        }
        if (cracks) {
            mBrokenWords.push_back(w);
        }
        // Stones only ever roll from square to square, so a board that starts without any has none.
        if (start.stones.words[0] != 0 || start.stones.words[1] != 0) {
            mStoneWords.push_back(w);
        }
    }
    mAnimalsInline = std::min(board.animalCount(), kInlineAnimals);
    for (int a = 0; a < mAnimalsInline; ++a) {
        if (board.animalDirections(a).size() > 1) {
            mTurning.push_back(static_cast<uint8_t>(a));
        }
    }
    mMoreAnimalBytes = start.moreAnimals.size();
    mBytes = 1 + 8 * (mBrokenWords.size() + mStoneWords.size()) + static_cast<size_t>(mAnimalsInline) +
             mTurning.size() + mMoreAnimalBytes;
    mWords = (mBytes + 7) / 8;
}

void StateCodec::encode(const State& s, uint64_t* key) const {
    key[mWords - 1] = 0;
    auto* out = reinterpret_cast<unsigned char*>(key);
    for (int w : mBrokenWords) {
        std::memcpy(out, &s.broken.words[w], 8);
        out += 8;
    }
    for (int w : mStoneWords) {
        std::memcpy(out, &s.stones.words[w], 8);
        out += 8;
    }
    *out++ = s.seal;
    // Byte by byte: a board has a handful of animals, and a copy of a length known only here would
    // be a call.
    for (int a = 0; a < mAnimalsInline; ++a) {
        *out++ = s.animalAt[a];
    }
    for (uint8_t a : mTurning) {
        *out++ = s.animalTurn[a];
    }
    if (mMoreAnimalBytes > 0) {
        std::memcpy(out, s.moreAnimals.data(), mMoreAnimalBytes);
    }
}

void StateCodec::decode(const uint64_t* key, State& s) const {
    const auto* in = reinterpret_cast<const unsigned char*>(key);
    for (int w : mBrokenWords) {
        std::memcpy(&s.broken.words[w], in, 8);
        in += 8;
    }
    for (int w : mStoneWords) {
        std::memcpy(&s.stones.words[w], in, 8);
        in += 8;
    }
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
