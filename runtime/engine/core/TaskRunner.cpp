#include "engine/core/TaskRunner.h"

#include <chrono>
#include <deque>
#include <thread>
#include <utility>

namespace floe {

namespace {
bool gSliced = false;
// Only the main thread touches it: between frames, tasks are started and sliced there alone.
std::deque<TaskRunner::Step> gWaiting;
} // namespace

void TaskRunner::start(Step task) {
    if (gSliced) {
        gWaiting.push_back(std::move(task));
        return;
    }
    std::thread([task = std::move(task)] {
        while (task()) {
        }
    }).detach();
}

void TaskRunner::startWhole(std::function<void()> job) {
    start([job = std::move(job)] {
        job();
        return false;
    });
}

void TaskRunner::useFrameSlices(bool sliced) {
    gSliced = sliced;
}

bool TaskRunner::usesFrameSlices() {
    return gSliced;
}

int TaskRunner::runSlices(double budgetMs) {
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::duration<double, std::milli>(budgetMs);
    do {
        if (gWaiting.empty())
            break;
        // Taken out while it runs: a slice may start another task, which queues behind it.
        Step task = std::move(gWaiting.front());
        gWaiting.pop_front();
        if (task())
            gWaiting.push_back(std::move(task));
    } while (Clock::now() < end);
    return static_cast<int>(gWaiting.size());
}

} // namespace floe
