// The search with helper threads finds the very graph the caller's thread finds alone: the same
// states under the same numbers, with the same flicks between them, also where the state limit
// cuts it short, with helpers kept from search to search, with a caller that lags behind them and
// with helpers that could not be started; and a search called off with helpers running still ends.

#include "stagekit/StageSource.h"
#include "stagekit/StateSpace.h"

#include <chrono>
#include <gtest/gtest.h>
#include <system_error>
#include <thread>

namespace {

using stagekit::Board;
using stagekit::explore;
using stagekit::SearchHelp;
using stagekit::SearchHelpers;
using stagekit::StateGraph;

// The shipped boards with the largest state spaces of two sizes: tens of thousands of states,
// wide enough for the helpers to take up most of the search.
const std::vector<Board>& largeBoards() {
    static const std::vector<Board> boards = [] {
        std::vector<Board> found;
        for (const auto& def : stagekit::loadStages(CORVALISSE_ASSETS_DIR)) {
            if (def.stage.stageId == 5060 || def.stage.stageId == 5027) {
                found.emplace_back(def);
            }
        }
        return found;
    }();
    return boards;
}

void expectSameGraph(const StateGraph& a, const StateGraph& b, const std::string& what) {
    ASSERT_EQ(a.states, b.states) << what;
    ASSERT_EQ(a.complete, b.complete) << what;
    ASSERT_EQ(a.edges.size(), b.edges.size()) << what;
    ASSERT_EQ(a.goal, b.goal) << what;
    for (size_t id = 0; id < a.edges.size(); ++id) {
        for (int d = 0; d < 4; ++d) {
            const auto& x = a.edges[id][d];
            const auto& y = b.edges[id][d];
            ASSERT_TRUE(x.to == y.to && x.counted == y.counted && x.safe == y.safe)
                << what << ": state " << id << " flick " << d;
        }
    }
}

TEST(StateSpace, HelperThreadsFindTheSameGraph) {
    ASSERT_EQ(largeBoards().size(), 2u);
    for (const Board& board : largeBoards()) {
        const StateGraph alone = explore(board, 1'000'000, nullptr);
        ASSERT_GT(alone.states, 30'000u);
        for (int helpers : {1, 3}) {
            expectSameGraph(alone, explore(board, 1'000'000, nullptr, helpers),
                            std::to_string(helpers) + " helpers");
        }
        // Cut short in the middle of a chunk the helpers would have taken.
        for (size_t limit : {size_t{5'000}, size_t{20'001}}) {
            const StateGraph cut = explore(board, limit, nullptr);
            ASSERT_FALSE(cut.complete);
            expectSameGraph(cut, explore(board, limit, nullptr, 2), "limit " + std::to_string(limit));
        }
    }
}

// One set of helpers for search after search, as the editor keeps them: boards of different sizes
// and limits in turn, each search handing the helpers back for the next.
TEST(StateSpace, KeptHelpersFindTheSameGraphSearchAfterSearch) {
    SearchHelpers pool(3);
    ASSERT_EQ(pool.threads(), 3);
    SearchHelp help;
    help.pool = &pool;
    for (int round = 0; round < 2; ++round) {
        for (const Board& board : largeBoards()) {
            expectSameGraph(explore(board, 1'000'000, nullptr), explore(board, 1'000'000, nullptr, help),
                            "kept helpers, round " + std::to_string(round));
            expectSameGraph(explore(board, 7'000, nullptr), explore(board, 7'000, nullptr, help),
                            "kept helpers, limit 7000, round " + std::to_string(round));
        }
    }
}

// A caller that falls behind its helpers: they work out as many chunks ahead as they may and then
// wait, and none of them writes into the slot of the chunk the caller is reading meanwhile. Few
// slots make the helpers reach that slot at once, and the caller stops for a while at a chunk
// where many states wait.
TEST(StateSpace, HelpersAheadOfALaggingCallerLeaveItsChunkAlone) {
    for (const Board& board : largeBoards()) {
        const StateGraph alone = explore(board, 1'000'000, nullptr);
        for (size_t ahead : {size_t{2}, size_t{3}, size_t{5}}) {
            SearchHelp help;
            help.threads = 3;
            help.chunksAhead = ahead;
            int lagged = 0;
            help.onChunkTaken = [&](size_t chunk, size_t known) {
                if ((chunk % 100 == 50 || lagged == 0) && chunk >= 20 && known >= (chunk + 16) * 64 &&
                    lagged < 3) {
                    ++lagged;
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                }
            };
            expectSameGraph(alone, explore(board, 1'000'000, nullptr, help),
                            std::to_string(ahead) + " chunks ahead");
            EXPECT_GT(lagged, 0) << "the caller never took a chunk from a helper where many states wait";
        }
    }
}

// Where the limit cuts the search, it holds exactly that many states, helped or not, and no flick
// leads past them.
TEST(StateSpace, ASearchHoldsAtMostItsStateLimit) {
    const Board& board = largeBoards().at(0);
    for (size_t limit : {size_t{1}, size_t{2}, size_t{63}, size_t{64}, size_t{65}, size_t{257}, size_t{4'097},
                         size_t{20'001}}) {
        for (int helpers : {0, 3}) {
            const std::string what =
                "limit " + std::to_string(limit) + ", " + std::to_string(helpers) + " helpers";
            const StateGraph g = explore(board, limit, nullptr, helpers);
            EXPECT_FALSE(g.complete) << what;
            EXPECT_EQ(g.states, limit) << what;
            ASSERT_LE(g.edges.size(), limit) << what;
            for (const auto& flicks : g.edges) {
                for (const auto& e : flicks) {
                    ASSERT_LT(e.to, static_cast<int32_t>(limit)) << what;
                }
            }
        }
    }
}

// A system that refuses threads: the helpers that did start are used, the failure is told, and
// with none started the search goes on alone, all with the same answers (and no abort).
TEST(StateSpace, HelpersThatCannotBeStartedLeaveTheSearchToThoseThatCould) {
    const Board& board = largeBoards().at(0);
    const StateGraph alone = explore(board, 1'000'000, nullptr);
    for (int refusedFrom : {0, 1, 2}) {
        int started = 0;
        SearchHelpers pool(3, [&](std::function<void()> run) {
            if (started == refusedFrom) {
                throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
            }
            ++started;
            return std::thread(std::move(run));
        });
        EXPECT_EQ(pool.threads(), refusedFrom);
        EXPECT_NE(pool.startFailure().find("could not be started"), std::string::npos) << pool.startFailure();
        SearchHelp help;
        help.pool = &pool;
        expectSameGraph(alone, explore(board, 1'000'000, nullptr, help),
                        std::to_string(refusedFrom) + " helpers started");
    }
}

// Every shipped stage whose search is wide enough to start the helpers.
TEST(StateSpace, HelperThreadsFindTheSameGraphOnEveryShippedStage) {
    size_t helped = 0;
    for (const auto& def : stagekit::loadStages(CORVALISSE_ASSETS_DIR)) {
        const Board board(def);
        const StateGraph alone = explore(board, 1'000'000, nullptr);
        if (alone.states < 2'000) {
            continue; // the helpers never start
        }
        ++helped;
        expectSameGraph(alone, explore(board, 1'000'000, nullptr, 3),
                        "stage " + std::to_string(def.stage.stageId));
    }
    EXPECT_GT(helped, 20u);
}

// Called off from another thread while the helpers are at work: the search returns (a helper left
// waiting would hang it) and says it was called off.
TEST(StateSpace, ASearchCalledOffWithHelpersEnds) {
    const Board& board = largeBoards().at(0);
    int calledOff = 0;
    for (int micros : {300, 1'000, 3'000}) {
        std::atomic<bool> cancel{false};
        std::thread caller([&] {
            std::this_thread::sleep_for(std::chrono::microseconds(micros));
            cancel = true;
        });
        const StateGraph g = explore(board, 1'000'000, &cancel, 2);
        caller.join();
        EXPECT_NE(g.cancelled, g.complete) << micros << " us";
        calledOff += g.cancelled ? 1 : 0;
    }
    EXPECT_GT(calledOff, 0); // the whole search takes several milliseconds
}

} // namespace
