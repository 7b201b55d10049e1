#include "StateSpace.h"

#include "StateCodec.h"

#include <algorithm>

namespace stagekit {

namespace {

// State numbers have 30 bits in the edges, the sign included.
constexpr size_t kMostStates = (size_t{1} << 29) - 1;

// The keys of the states found, by number, one after another.
class KeyStore {
public:
    KeyStore(size_t words, size_t reserved) : mWords(words) { mKeys.reserve(reserved * words); }

    size_t size() const { return mSize; }
    // Moves when a key is added.
    const uint64_t* key(size_t id) const { return mKeys.data() + id * mWords; }
    void append(const uint64_t* k) {
        mKeys.insert(mKeys.end(), k, k + mWords);
        ++mSize;
    }

private:
    size_t mWords;
    std::vector<uint64_t> mKeys;
    size_t mSize = 0;
};

// Open addressing over state numbers. Each slot keeps the upper half of its state's hash beside the
// number, so a probe that misses costs no visit to the key elsewhere in memory.
class StateTable {
public:
    StateTable(const StateCodec& codec, KeyStore& keys) : mCodec(codec), mKeys(keys) {
        mSlots.assign(1 << 12, Slot{});
    }

    // Starts fetching the slot a hash goes to, for an intern() a little later.
    void prefetch(uint64_t h) const { __builtin_prefetch(&mSlots[h & (mSlots.size() - 1)]); }

    // The number of the state with key k and hash h, adding it when new.
    int32_t intern(const uint64_t* k, uint64_t h) {
        // Up to three quarters full: a probe rarely leaves its cache line, and a smaller table
        // keeps more of itself in the cache.
        if ((mKeys.size() + 1) * 4 > mSlots.size() * 3) {
            grow();
        }
        const auto tag = static_cast<uint32_t>(h >> 32);
        size_t slot = h & (mSlots.size() - 1);
        while (mSlots[slot].id >= 0) {
            const int32_t id = mSlots[slot].id;
            if (mSlots[slot].tag == tag && mCodec.equal(mKeys.key(static_cast<size_t>(id)), k)) {
                return id;
            }
            slot = (slot + 1) & (mSlots.size() - 1);
        }
        mSlots[slot] = {static_cast<int32_t>(mKeys.size()), tag};
        mKeys.append(k);
        mLowHashes.push_back(static_cast<uint32_t>(h));
        return mSlots[slot].id;
    }

private:
    struct Slot {
        int32_t id = -1;
        uint32_t tag = 0;
    };
    void grow() {
        std::vector<Slot> old(mSlots.size() * 2);
        old.swap(mSlots);
        for (const Slot& s : old) {
            if (s.id < 0) {
                continue;
            }
            size_t slot = mLowHashes[s.id] & (mSlots.size() - 1);
            while (mSlots[slot].id >= 0) {
                slot = (slot + 1) & (mSlots.size() - 1);
            }
            mSlots[slot] = s;
        }
    }

    const StateCodec& mCodec;
    KeyStore& mKeys;
    std::vector<uint32_t> mLowHashes; // by state number: where a state goes when the table grows
    std::vector<Slot> mSlots;
};

} // namespace

StateGraph explore(const Board& board, size_t maxStates, const std::atomic<bool>* cancel) {
    StateGraph g;
    const size_t limit = std::min(maxStates, kMostStates);
    const StateCodec codec(board);
    // Room for the state spaces of the shipped boards from the start: growing there copied every
    // state several times over. Only the pages a search fills are ever touched, so a small board
    // pays next to nothing for it.
    constexpr size_t kStatesReserved = size_t{1} << 16;
    KeyStore keys(codec.words(), std::min(limit, kStatesReserved));
    StateTable table(codec, keys);
    g.edges.reserve(std::min(limit, kStatesReserved));
    g.goal.reserve(std::min(limit, kStatesReserved));
    std::vector<uint64_t> key(codec.words());
    codec.encode(board.initial(), key.data());
    table.intern(key.data(), codec.hash(key.data()));

    std::vector<uint64_t> fromKey(codec.words());
    std::vector<uint64_t> next(4 * codec.words()); // the keys of the four flicks of a state
    std::array<uint64_t, 4> hashes{};
    State from = board.initial();
    std::array<State, 4> after;
    std::array<MoveResult, 4> moves;
    constexpr size_t kCancelCheckEvery = 4096;
    for (size_t id = 0; id < keys.size(); ++id) {
        if (cancel != nullptr && id % kCancelCheckEvery == 0 && cancel->load(std::memory_order_relaxed)) {
            g.complete = false;
            g.cancelled = true;
            g.states = keys.size();
            return g;
        }
        // A copy: the store moves as keys are added.
        std::copy_n(keys.key(id), codec.words(), fromKey.data());
        codec.decode(fromKey.data(), from);
        g.edges.emplace_back();
        g.goal.push_back(board.onGoal(from));
        if (g.goal.back()) {
            continue; // the stage is over
        }
        board.applyEach(from, after, moves);
        // The four keys and hashes first, and their slots fetched together: a slot is most often a
        // miss in the cache, and four waited for at once cost little more than one.
        for (int d = 0; d < 4; ++d) {
            if (moves[d].kind != MoveKind::Bump) {
                uint64_t* k = next.data() + static_cast<size_t>(d) * codec.words();
                codec.encodeNext(from, fromKey.data(), after[d], k);
                hashes[d] = codec.hash(k);
                table.prefetch(hashes[d]);
            }
        }
        for (int d = 0; d < 4; ++d) {
            const MoveResult& m = moves[d];
            if (m.kind == MoveKind::Bump) {
                continue;
            }
            if (keys.size() >= limit) {
                g.complete = false;
                continue;
            }
            Edge& e = g.edges[id][d];
            e.to = table.intern(next.data() + static_cast<size_t>(d) * codec.words(), hashes[d]);
            e.counted = m.counted;
            e.safe = m.unambiguous();
        }
    }
    g.states = keys.size();
    return g;
}

} // namespace stagekit
