// Background work in its two modes: a thread per task, or slices between frames on the main thread.

#include "engine/core/TaskRunner.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <thread>

using floe::TaskRunner;
using namespace std::chrono_literals;

namespace {

// Puts the process-wide runner into slice mode for each test and back to threads afterwards, so
// tasks advance only when a test calls runSlices.
class SlicedTasks : public ::testing::Test {
protected:
    void SetUp() override { TaskRunner::useFrameSlices(); }
    void TearDown() override {
        // The queue is emptied before the mode changes back, so no task is left over for the next
        // test.
        while (TaskRunner::runSlices(1000) > 0) {
        }
        TaskRunner::useFrameSlices(false);
    }
};

// A task of `slices` slices that writes its letter into `trace` at each.
TaskRunner::Step lettered(std::string& trace, char letter, int slices) {
    // The count lives in the closure, hence mutable. With slices = 3, left goes 2, 1, 0 and the
    // step returns true, true, false, leaving three letters.
    return [&trace, letter, left = slices]() mutable {
        trace += letter;
        return --left > 0;
    };
}

TEST_F(SlicedTasks, NothingRunsUntilTheFrameAsksAndTasksTakeTurns) {
    std::string trace;
    TaskRunner::start(lettered(trace, 'a', 3));
    TaskRunner::start(lettered(trace, 'b', 1));
    TaskRunner::startWhole([&] { trace += 'c'; });
    EXPECT_EQ(trace, "") << "a task must not run inside start()";
    EXPECT_EQ(TaskRunner::runSlices(1000), 0);
    // The first round gives each task one slice in starting order, "abc". Only a has slices left,
    // and they follow as "aa".
    EXPECT_EQ(trace, "abcaa");
}

TEST_F(SlicedTasks, ABudgetSpentStopsTheRoundButOneSliceAlwaysRuns) {
    std::string trace;
    TaskRunner::start([&] {
        trace += 's';
        std::this_thread::sleep_for(3ms);
        return trace.size() < 3;
    });
    // Even with a budget of 0 one slice runs. The result is the number of tasks still unfinished.
    EXPECT_EQ(TaskRunner::runSlices(0), 1);
    EXPECT_EQ(trace, "s");
    EXPECT_EQ(TaskRunner::runSlices(0), 1);
    EXPECT_EQ(trace, "ss");
    EXPECT_EQ(TaskRunner::runSlices(1000), 0);
    EXPECT_EQ(trace, "sss");
}

TEST_F(SlicedTasks, ATaskStartedByASliceQueuesBehindTheOthers) {
    std::string trace;
    TaskRunner::start([&] {
        trace += 'a';
        TaskRunner::start(lettered(trace, 'n', 1));
        return false;
    });
    TaskRunner::start(lettered(trace, 'b', 1));
    TaskRunner::runSlices(1000);
    // When a's slice starts n, b is already queued, so n comes after it.
    EXPECT_EQ(trace, "abn");
}

TEST_F(SlicedTasks, WhatASliceThrowsEndsItsTaskAndReachesTheFrame) {
    std::string trace;
    TaskRunner::start([]() -> bool { throw std::runtime_error("slice failed"); });
    TaskRunner::start(lettered(trace, 'b', 2));
    EXPECT_THROW(TaskRunner::runSlices(1000), std::runtime_error);
    // The exception left runSlices, but b stays queued, and this call finishes whatever it has
    // left.
    EXPECT_EQ(TaskRunner::runSlices(1000), 0) << "the failed task must not run again";
    EXPECT_EQ(trace, "bb");
}

TEST(ThreadedTasks, ATaskRunsToItsEndWithoutTheFrame) {
    ASSERT_FALSE(TaskRunner::usesFrameSlices());
    std::atomic<int> slices{0};
    std::atomic<bool> done{false};
    const auto caller = std::this_thread::get_id();
    std::atomic<bool> offThread{false};
    TaskRunner::start([&] {
        offThread = std::this_thread::get_id() != caller;
        if (++slices < 4)
            return true;
        // Set last, so once the waiting loop sees it, slices and offThread hold their final
        // values.
        done = true;
        return false;
    });
    // Gives up after 2000 waits of 1 ms, so a task that never ends fails the test instead of
    // hanging it.
    for (int i = 0; i < 2000 && !done; ++i)
        std::this_thread::sleep_for(1ms);
    EXPECT_TRUE(done);
    EXPECT_TRUE(offThread);
    EXPECT_EQ(slices, 4);
    EXPECT_EQ(TaskRunner::runSlices(1000), 0);
}

} // namespace
