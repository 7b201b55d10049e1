#include "StateSpace.h"

#include "StateCodec.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace stagekit {

namespace {

// State numbers have 30 bits in the edges, the sign included.
constexpr size_t kMostStates = (size_t{1} << 29) - 1;

// The keys of the states found, by number, in blocks that never move: helper threads read keys
// while more are added.
class KeyStore {
public:
    // Room for `most` keys. The table of blocks is made in full at the start and never grows, so
    // the address of a block a helper reads from it is never moved by the caller adding one.
    KeyStore(size_t words, size_t most)
        : mWords(words), mBlocks(std::make_unique<std::unique_ptr<uint64_t[]>[]>(most / kBlock + 1)) {}

    size_t size() const { return mSize; }
    const uint64_t* key(size_t id) const { return mBlocks[id / kBlock].get() + (id % kBlock) * mWords; }
    void append(const uint64_t* k) {
        if (mSize % kBlock == 0) {
            // Only the pages a search fills are ever touched, so a small board pays next to nothing
            // for the size of a block.
            mBlocks[mSize / kBlock] = std::make_unique_for_overwrite<uint64_t[]>(kBlock * mWords);
        }
        std::copy_n(k, mWords, mBlocks[mSize / kBlock].get() + (mSize % kBlock) * mWords);
        ++mSize;
    }

private:
    static constexpr size_t kBlock = size_t{1} << 16; // keys; room for the shipped boards in one
    size_t mWords;
    std::unique_ptr<std::unique_ptr<uint64_t[]>[]> mBlocks;
    size_t mSize = 0;
};

// Open addressing over state numbers. Each slot keeps the upper half of its state's hash beside the
// number, so a probe that misses costs no visit to the key elsewhere in memory; and a key of up to
// two words (every shipped board's) is kept in the slot too, so a probe that finds its state costs
// none either. Most flicks lead to a state already found, and the key store, read at random there,
// was the search's largest single wait.
class StateTable {
public:
    StateTable(const StateCodec& codec, KeyStore& keys)
        : mCodec(codec), mKeys(keys), mInline(codec.words() <= kInlineWords) {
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
        const std::array<uint64_t, kInlineWords> inlineKey =
            mInline ? inlined(k) : std::array<uint64_t, kInlineWords>{};
        size_t slot = h & (mSlots.size() - 1);
        while (mSlots[slot].id >= 0) {
            const Slot& at = mSlots[slot];
            // Word by word (the arrays' == would be a call to memcmp), and the key store visited
            // only when the tags agree.
            const auto same = [&] {
                return mInline ? ((at.key[0] ^ inlineKey[0]) | (at.key[1] ^ inlineKey[1])) == 0
                               : mCodec.equal(mKeys.key(static_cast<size_t>(at.id)), k);
            };
            if (at.tag == tag && same()) {
                return at.id;
            }
            slot = (slot + 1) & (mSlots.size() - 1);
        }
        mSlots[slot] = {static_cast<int32_t>(mKeys.size()), tag, inlineKey};
        mKeys.append(k);
        mLowHashes.push_back(static_cast<uint32_t>(h));
        return mSlots[slot].id;
    }

private:
    static constexpr size_t kInlineWords = 2;
    struct Slot {
        int32_t id = -1;
        uint32_t tag = 0;
        std::array<uint64_t, kInlineWords> key{}; // when the keys fit; the words past a key's are 0
    };
    std::array<uint64_t, kInlineWords> inlined(const uint64_t* k) const {
        return {k[0], mCodec.words() > 1 ? k[1] : 0};
    }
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
    const bool mInline;               // keys are kept in the slots
    std::vector<uint32_t> mLowHashes; // by state number: where a state goes when the table grows
    std::vector<Slot> mSlots;
};

// What the four flicks from a state lead to: a goal bit, then per direction d (shifted by 1 + 3 d)
// whether the flick changes something, counts, and is safe. The keys of the states it leads to
// are kept apart, one after another for the flicks that move.
struct Expansion {
    static constexpr uint16_t kGoal = 1; // the stage is over in the state: no flicks tried
    static constexpr uint16_t kMoves = 1, kCounted = 2, kSafe = 4;
    static bool has(uint16_t flags, int d, uint16_t what) { return ((flags >> (1 + 3 * d)) & what) != 0; }
};

// Works out a state's expansion from its key. Nothing in it depends on the numbering, so helper
// threads can do it ahead of the search, each with an Expander of its own.
class Expander {
public:
    Expander(const Board& board, const StateCodec& codec)
        : mBoard(board), mCodec(codec), mFrom(board.initial()) {}

    // Returns the flags and writes the next keys from nextKeys on; the number of words written is
    // words() for each flick that moves.
    uint16_t expand(const uint64_t* key, uint64_t* nextKeys) {
        mCodec.decode(key, mFrom);
        if (mBoard.onGoal(mFrom)) {
            return Expansion::kGoal;
        }
        mBoard.applyEach(mFrom, mAfter, mMoves);
        uint16_t flags = 0;
        for (int d = 0; d < 4; ++d) {
            const MoveResult& m = mMoves[d];
            if (m.kind == MoveKind::Bump) {
                continue;
            }
            mCodec.encodeNext(mFrom, key, mAfter[d], nextKeys);
            nextKeys += mCodec.words();
            const uint16_t bits = Expansion::kMoves | (m.counted ? Expansion::kCounted : 0) |
                                  (m.unambiguous() ? Expansion::kSafe : 0);
            flags |= static_cast<uint16_t>(bits << (1 + 3 * d));
        }
        return flags;
    }

private:
    const Board& mBoard;
    const StateCodec& mCodec;
    State mFrom;
    std::array<State, 4> mAfter;
    std::array<MoveResult, 4> mMoves;
};

// Flicks that move in an expansion's flags (counted bit by bit: a popcount is a call on a build
// for any x86-64).
int moves(uint16_t flags) {
    const auto moved = [&](int d) { return (flags >> (1 + 3 * d)) & Expansion::kMoves; };
    return moved(0) + moved(1) + moved(2) + moved(3);
}

void relax() {
#if defined(__x86_64__) || defined(__i386__)
    _mm_pause();
#else
    std::this_thread::yield();
#endif
}

// Where a thread with nothing to do waits for another to change something: spinning a little first,
// as what it waits for (the next chunk of states) mostly comes within microseconds, then asleep
// until told. Spinning without end held a core for every helper whenever the search had little for
// them, and the editor's live solver can have nine of them.
class Waiting {
public:
    // Until ready() holds: spinning a while, then asleep, over again. While spinning it calls
    // meanwhile(), which says whether it found something else to do.
    template <class Ready, class Meanwhile> void until(const Ready& ready, const Meanwhile& meanwhile) {
        while (!spin(ready, meanwhile)) {
            sleep(ready);
        }
    }
    // Spins for a short while: whether ready() came to hold meanwhile.
    template <class Ready, class Meanwhile> bool spin(const Ready& ready, const Meanwhile& meanwhile) {
        const auto spinUntil = std::chrono::steady_clock::now() + kSpin;
        for (unsigned k = 1;; ++k) {
            if (ready()) {
                return true;
            }
            if (!meanwhile()) {
                relax();
            }
            if (k % 64 == 0 && std::chrono::steady_clock::now() >= spinUntil) {
                return false;
            }
        }
    }
    // Asleep until ready() holds or wakeAll() is called.
    template <class Ready> void sleep(const Ready& ready) {
        // The count goes up before ready() is looked at again, and a thread that has changed
        // something looks at the count after its change (all sequentially consistent), so either
        // this thread sees the change or the other sees it asleep and wakes it.
        std::unique_lock lock(mMutex);
        mAsleep.fetch_add(1);
        const uint64_t told = mTold;
        mWake.wait(lock, [&] { return mTold != told || ready(); });
        mAsleep.fetch_sub(1);
    }
    bool anyAsleep() const { return mAsleep.load() > 0; }
    void wakeAll() {
        {
            std::lock_guard lock(mMutex);
            ++mTold;
        }
        mWake.notify_all();
    }
    void wakeOne() {
        {
            std::lock_guard lock(mMutex);
            ++mTold;
        }
        mWake.notify_one();
    }

private:
    static constexpr auto kSpin = std::chrono::microseconds(50);
    std::mutex mMutex;
    std::condition_variable mWake;
    uint64_t mTold = 0; // wakeAll calls, under mMutex
    std::atomic<int> mAsleep{0};
};

// The helpers' part of a search: whole chunks of states expanded ahead of it. The search numbers
// states in order on the caller's thread, as it must for the numbering to stay the same; it takes a
// chunk's expansions from a helper when one has done it, and expands the chunk itself otherwise
// (near the start and the end, where fewer states are waiting than a chunk holds). A helper takes
// up the chunks in order, each once the whole chunk is known and its slot free; the atomics are
// sequentially consistent so that a change and a look at who sleeps never pass each other (see
// Waiting).
class Helpers final : public SearchHelpers::Job {
public:
    static constexpr size_t kChunk = 64; // states
    static constexpr size_t kSlots = 64; // chunks done ahead at most

    Helpers(const Board& board, const StateCodec& codec, const KeyStore& keys, size_t limit, size_t ahead)
        : mBoard(board), mCodec(codec), mKeys(keys), mAhead(std::clamp<size_t>(ahead, 2, kSlots)),
          mRefill(std::max<size_t>(1, mAhead / 4)), mChunks(std::min(limit, kMostChunkStates) / kChunk + 1),
          mState(std::make_unique<std::atomic<uint8_t>[]>(mChunks)) {
        for (auto& slot : mSlots) {
            slot.keys.resize(kChunk * 4 * codec.words());
        }
    }

    // Helping from chunk `first` on (the caller has already begun the one before it); before any
    // helper has the job.
    void begin(size_t first) {
        mDone.store(first);
        mNext.store(first);
    }

    // A helper's whole part: chunk after chunk, asleep while there is none to take up.
    void help() override {
        // Copies of its own: the originals sit beside the caller's busiest variables, and every
        // write there took the line away from the helpers reading the board.
        const Board board = mBoard;
        const StateCodec codec = mCodec;
        Expander expander(board, codec);
        const auto nothing = [] { return false; };
        mAwake.fetch_add(1);
        while (!finished()) {
            if (helpOnce(expander, true)) {
                continue;
            }
            // Chunks to come that are not known yet come a chunk of the caller's work later: worth a
            // short spin. With every slot full, the caller has a good many chunks to go through
            // first, so the helper sleeps at once, and until a share of the slots is free again:
            // woken for every chunk, the helpers of a caller that lags behind spent as much time
            // waking as working.
            if (!slotsFull() &&
                mWaitingHelpers.spin([&] { return finished() || nextAvailable(); }, nothing)) {
                continue;
            }
            mAwake.fetch_sub(1);
            mWaitingHelpers.sleep([&] { return finished() || worthWaking(); });
            mAwake.fetch_add(1);
        }
        mAwake.fetch_sub(1);
    }

    // From the caller: every help() returns soon after.
    void stop() {
        mStop.store(true);
        if (mWaitingHelpers.anyAsleep()) {
            mWaitingHelpers.wakeAll();
        }
    }

    // The keys below `known` exist; only whole chunks are taken up, so once per chunk is enough.
    void publish(size_t known) {
        mKnown.store(known);
        wakeHelpersIfWorthIt();
    }

    // At the first state of chunk c (every earlier chunk done with): its expansions and next keys
    // from a helper, or false when the caller is to expand the chunk itself.
    // While a helper is still at chunk c, the caller expands a later chunk with `own` rather than
    // wait idle.
    bool take(size_t c, Expander& own, const uint16_t*& flags, const uint64_t*& nextKeys) {
        mDone.store(c); // the slots of the chunks before c are free
        if (c >= mChunks) {
            return false;
        }
        uint8_t free = kFree;
        const bool mine = mState[c].compare_exchange_strong(free, kMine);
        // Helpers take up the chunks after the caller's only.
        for (size_t next = mNext.load(); next <= c && !mNext.compare_exchange_weak(next, c + 1);) {
        }
        wakeHelpersIfWorthIt();
        if (mine) {
            return false;
        }
        mWaitingCaller.until([&] { return mState[c].load() == kReady; },
                             [&] { return helpOnce(own, false); });
        const Slot& slot = mSlots[c % mAhead];
        flags = slot.flags.data();
        nextKeys = slot.keys.data();
        return true;
    }

private:
    static constexpr size_t kMostChunkStates = size_t{1} << 24; // past these, the caller goes alone
    enum : uint8_t { kFree, kMine, kHelping, kReady };
    struct Slot {
        // Kept small: the caller reads them from another core, a cache line at a time.
        std::array<uint16_t, kChunk> flags;
        std::vector<uint64_t> keys; // the next keys of the chunk's states, one after another
    };

    bool finished() const { return mStop.load() || mNext.load() >= mChunks; }

    // The whole chunk exists and its slot is free: the caller is done with the chunk that had the
    // slot before (chunk c - mAhead), and it is not the one the caller reads (chunk mDone).
    bool available(size_t c) const { return mKnown.load() >= (c + 1) * kChunk && mDone.load() + mAhead > c; }
    bool nextAvailable() const {
        const size_t c = mNext.load();
        return c < mChunks && available(c);
    }
    // The next chunk waits for its slot alone.
    bool slotsFull() const {
        const size_t c = mNext.load();
        return c < mChunks && mDone.load() + mAhead <= c;
    }
    // The next chunk is known, and a quarter of the slots from it on are free.
    bool worthWaking() const {
        const size_t c = mNext.load();
        return c < mChunks && mKnown.load() >= (c + 1) * kChunk && mDone.load() + mAhead >= c + mRefill;
    }

    // The caller wakes a helper only when all of them sleep and there is work for them; the helper
    // wakes the next when there is more (see helpOnce). A wake is a system call, and the caller's
    // time is the search's: waking them all at every chunk took it a good share of its time where
    // the chunks come one by one.
    void wakeHelpersIfWorthIt() {
        if (mAwake.load() == 0 && mWaitingHelpers.anyAsleep() && worthWaking()) {
            mWaitingHelpers.wakeOne();
        }
    }

    // Takes up the next chunk, if it can be taken up at once: it exists, its slot is free, nobody
    // has it. A helper wakes another when there is a chunk after it.
    bool helpOnce(Expander& expander, bool helper) {
        size_t c = mNext.load();
        if (c >= mChunks || !available(c) || !mNext.compare_exchange_strong(c, c + 1)) {
            return false;
        }
        if (helper && mWaitingHelpers.anyAsleep() && nextAvailable()) {
            mWaitingHelpers.wakeOne();
        }
        uint8_t free = kFree;
        if (mState[c].compare_exchange_strong(free, kHelping)) {
            expand(expander, c);
        }
        return true;
    }

    void expand(Expander& expander, size_t c) {
        const size_t words = mCodec.words();
        Slot& slot = mSlots[c % mAhead];
        uint64_t* next = slot.keys.data();
        for (size_t k = 0; k < kChunk; ++k) {
            slot.flags[k] = expander.expand(mKeys.key(c * kChunk + k), next);
            next += static_cast<size_t>(moves(slot.flags[k])) * words;
        }
        mState[c].store(kReady);
        if (mWaitingCaller.anyAsleep() && mDone.load() == c) {
            mWaitingCaller.wakeAll();
        }
    }

    const Board& mBoard;
    const StateCodec& mCodec;
    const KeyStore& mKeys;
    const size_t mAhead;  // chunks done ahead at most, and the slots in use
    const size_t mRefill; // free slots that wake the helpers sleeping on full slots
    const size_t mChunks; // chunks a helper may take up
    std::unique_ptr<std::atomic<uint8_t>[]> mState;
    std::array<Slot, kSlots> mSlots;
    // Each on a cache line of its own: the caller writes two of them, the helpers poll them.
    alignas(64) std::atomic<size_t> mKnown{0};
    alignas(64) std::atomic<size_t> mDone{0};
    alignas(64) std::atomic<size_t> mNext{0};
    alignas(64) std::atomic<bool> mStop{false};
    alignas(64) std::atomic<int> mAwake{0}; // helpers in help() and not asleep
    Waiting mWaitingHelpers;                // for a chunk to take up
    Waiting mWaitingCaller;                 // for the chunk it is at
};

} // namespace

std::thread startThread(std::function<void()> run) {
    return std::thread(std::move(run));
}

SearchHelpers::SearchHelpers(int threads, const ThreadStarter& start) {
    // Room first: a thread that has started is never dropped unjoined by a vector that failed to
    // grow.
    mThreads.reserve(static_cast<size_t>(std::max(threads, 0)));
    for (int t = 0; t < threads; ++t) {
        try {
            mThreads.push_back(start([this] { run(); }));
        } catch (const std::exception& e) {
            mStartFailure = "helper thread " + std::to_string(t + 1) + " of " + std::to_string(threads) +
                            " could not be started (" + e.what() + "); the searches go on with " +
                            std::to_string(t);
            std::fprintf(stderr, "stagekit: %s\n", mStartFailure.c_str());
            break;
        }
    }
}

SearchHelpers::~SearchHelpers() {
    {
        std::lock_guard lock(mMutex);
        mStopping = true;
    }
    mWake.notify_all();
    for (auto& t : mThreads) {
        t.join();
    }
}

bool SearchHelpers::attach(Job& job) {
    {
        std::lock_guard lock(mMutex);
        if (mJob != nullptr || mThreads.empty()) {
            return false;
        }
        mJob = &job;
        ++mJobNumber;
    }
    mWake.notify_all();
    return true;
}

void SearchHelpers::detach() {
    std::unique_lock lock(mMutex);
    mJob = nullptr;
    mLeft.wait(lock, [&] { return mInside == 0; });
}

void SearchHelpers::run() {
    std::unique_lock lock(mMutex);
    uint64_t taken = 0;
    while (true) {
        mWake.wait(lock, [&] { return mStopping || (mJob != nullptr && mJobNumber != taken); });
        if (mStopping) {
            return;
        }
        taken = mJobNumber;
        Job* job = mJob;
        ++mInside;
        lock.unlock();
        job->help();
        lock.lock();
        if (--mInside == 0) {
            mLeft.notify_all();
        }
    }
}

StateGraph explore(const Board& board, size_t maxStates, const std::atomic<bool>* cancel,
                   const SearchHelp& help) {
    StateGraph g;
    const size_t limit = std::min(maxStates, kMostStates);
    const StateCodec codec(board);
    const size_t words = codec.words();
    KeyStore keys(words, std::max<size_t>(limit, 1));
    StateTable table(codec, keys);
    // Room for the state spaces of the shipped boards from the start: growing there copied every
    // state several times over. Only the pages a search fills are ever touched, so a small board
    // pays next to nothing for it.
    constexpr size_t kStatesReserved = size_t{1} << 16;
    g.edges.reserve(std::min(limit, kStatesReserved));
    g.goal.reserve(std::min(limit, kStatesReserved));
    {
        std::vector<uint64_t> key(words);
        codec.encode(board.initial(), key.data());
        table.intern(key.data(), codec.hash(key.data()));
    }

    // The helpers join once this many states wait: a small search is over before they would be
    // awake. Kept threads busy with another search are asked again at every chunk.
    constexpr size_t kHelpersFrom = 4 * Helpers::kChunk;
    SearchHelpers* pool = help.pool;
    std::unique_ptr<SearchHelpers> ownPool; // started for this search when no pool is given
    bool wantHelp = help.pool != nullptr ? help.pool->threads() > 0 : help.threads > 0;
    std::unique_ptr<Helpers> job;
    Helpers* helpers = nullptr; // the job, once the helpers have it
    // Declared after what the helpers read, so it ends their part first however the search ends.
    struct Detach {
        SearchHelpers*& pool;
        Helpers*& helpers;
        ~Detach() {
            if (helpers != nullptr) {
                helpers->stop();
                pool->detach();
            }
        }
    } detach{pool, helpers};
    size_t published = 0;

    Expander expander(board, codec);
    std::vector<uint64_t> ownKeys(4 * words); // of a state the caller expands itself
    std::array<uint64_t, 4> ownHashes{};
    // The current chunk's, when a helper expanded it: the flags and next keys, the hashes of those
    // keys and where each state's first key is. The hashes are worked out for the whole chunk at
    // once, so the table slots can be fetched a few states ahead of their use.
    const uint16_t* chunkFlags = nullptr;
    const uint64_t* chunkKeys = nullptr;
    std::vector<uint64_t> chunkHashes(Helpers::kChunk * 4);
    std::array<uint32_t, Helpers::kChunk + 1> chunkFirst{};
    constexpr size_t kFetchAhead = 4; // states
    const auto fetchSlotsOf = [&](size_t inChunk) {
        for (uint32_t k = chunkFirst[inChunk]; k < chunkFirst[inChunk + 1]; ++k) {
            table.prefetch(chunkHashes[k]);
        }
    };
    constexpr size_t kCancelCheckEvery = 4096;
    for (size_t id = 0; id < keys.size(); ++id) {
        if (cancel != nullptr && id % kCancelCheckEvery == 0 && cancel->load(std::memory_order_relaxed)) {
            g.complete = false;
            g.cancelled = true;
            g.states = keys.size();
            return g;
        }
        const size_t inChunk = id % Helpers::kChunk;
        if (wantHelp && helpers == nullptr && inChunk == 0 && keys.size() - id >= kHelpersFrom) {
            if (pool == nullptr) {
                ownPool = std::make_unique<SearchHelpers>(help.threads);
                pool = ownPool.get();
            }
            if (pool->threads() == 0) {
                wantHelp = false; // none could be started
            } else {
                if (job == nullptr) {
                    job = std::make_unique<Helpers>(board, codec, keys, limit, help.chunksAhead);
                }
                job->begin(id / Helpers::kChunk + 1);
                if (pool->attach(*job)) {
                    helpers = job.get();
                    published = 0;
                }
            }
        }
        if (helpers != nullptr && keys.size() - published >= Helpers::kChunk) {
            published = keys.size();
            helpers->publish(published);
        }
        if (inChunk == 0) {
            if (helpers != nullptr && helpers->take(id / Helpers::kChunk, expander, chunkFlags, chunkKeys)) {
                if (help.onChunkTaken) {
                    help.onChunkTaken(id / Helpers::kChunk, keys.size());
                }
                uint32_t k = 0;
                for (size_t c = 0; c < Helpers::kChunk; ++c) {
                    chunkFirst[c] = k;
                    for (int m = moves(chunkFlags[c]); m > 0; --m, ++k) {
                        chunkHashes[k] = codec.hash(chunkKeys + k * words);
                    }
                }
                chunkFirst[Helpers::kChunk] = k;
                for (size_t c = 0; c < kFetchAhead; ++c) {
                    fetchSlotsOf(c);
                }
            } else {
                chunkFlags = nullptr;
            }
        }
        uint16_t flags = 0;
        const uint64_t* next = ownKeys.data();
        const uint64_t* hashes = ownHashes.data();
        if (chunkFlags != nullptr) {
            flags = chunkFlags[inChunk];
            next = chunkKeys + chunkFirst[inChunk] * words;
            hashes = chunkHashes.data() + chunkFirst[inChunk];
            if (inChunk + kFetchAhead < Helpers::kChunk) {
                fetchSlotsOf(inChunk + kFetchAhead);
            }
        } else {
            flags = expander.expand(keys.key(id), ownKeys.data());
            // The four slots fetched together: a slot is most often a miss in the cache, and four
            // waited for at once cost little more than one.
            for (int k = 0; k < moves(flags); ++k) {
                ownHashes[k] = codec.hash(ownKeys.data() + static_cast<size_t>(k) * words);
                table.prefetch(ownHashes[k]);
            }
        }
        g.edges.emplace_back();
        const bool goal = (flags & Expansion::kGoal) != 0;
        g.goal.push_back(goal);
        if (goal) {
            continue; // the stage is over
        }
        for (int d = 0, k = 0; d < 4; ++d) {
            if (!Expansion::has(flags, d, Expansion::kMoves)) {
                continue;
            }
            const uint64_t* key = next + static_cast<size_t>(k) * words;
            const uint64_t hash = hashes[k++];
            if (keys.size() >= limit) {
                g.complete = false;
                continue;
            }
            Edge& edge = g.edges[id][d];
            edge.to = table.intern(key, hash);
            edge.counted = Expansion::has(flags, d, Expansion::kCounted);
            edge.safe = Expansion::has(flags, d, Expansion::kSafe);
        }
    }
    g.states = keys.size();
    return g;
}

} // namespace stagekit
