// The search with helper threads finds the very graph the caller's thread finds alone: the same
// states under the same numbers, with the same flicks between them, also where the state limit
// cuts it short; and a search called off with helpers running still ends.

#include "stagekit/StageSource.h"
#include "stagekit/StateSpace.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace {

using stagekit::Board;
using stagekit::explore;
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
