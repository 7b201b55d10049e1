#include "LiveSolver.h"

namespace stagekit::editor {

LiveSolver::LiveSolver(SolveLimits limits, int maxThreads)
    : mLimits(limits), mMaxThreads(std::max(1, maxThreads)) {}

LiveSolver::~LiveSolver() {
    std::unique_lock lock(mMutex);
    mWaiting.reset();
    mNewest = -1;
    for (auto& w : mWorkers) {
        w.cancel = true;
    }
    mChanged.wait(lock, [&] { return mRunning == 0; });
    for (auto& w : mWorkers) {
        w.thread.join();
    }
}

void LiveSolver::submit(int revision, StageDef def) {
    std::lock_guard lock(mMutex);
    mNewest = revision;
    mNewestFinished = false;
    mResult.reset();
    reapLocked();
    for (auto& w : mWorkers) {
        w.cancel = true;
    }
    Job job{revision, std::move(def)};
    if (mRunning < mMaxThreads) {
        mWaiting.reset();
        startLocked(std::move(job));
    } else {
        mWaiting = std::move(job);
    }
}

void LiveSolver::startLocked(Job job) {
    ++mRunning;
    auto it = mWorkers.emplace(mWorkers.end());
    it->thread = std::thread([this, it, job = std::move(job)] {
        Analysis result = analyze(job.def, mLimits, job.revision, &it->cancel);
        std::lock_guard lock(mMutex);
        --mRunning;
        it->done = true;
        if (job.revision == mNewest) {
            mResult = std::move(result);
            mNewestFinished = true;
        } else {
            ++mDropped;
        }
        if (mWaiting && mRunning < mMaxThreads) {
            Job next = std::move(*mWaiting);
            mWaiting.reset();
            startLocked(std::move(next));
        }
        mChanged.notify_all();
    });
}

void LiveSolver::reapLocked() {
    for (auto it = mWorkers.begin(); it != mWorkers.end();) {
        if (it->done) {
            it->thread.join();
            it = mWorkers.erase(it);
        } else {
            ++it;
        }
    }
}

std::optional<Analysis> LiveSolver::take() {
    std::lock_guard lock(mMutex);
    reapLocked();
    std::optional<Analysis> out = std::move(mResult);
    mResult.reset();
    return out;
}

bool LiveSolver::busy() const {
    std::lock_guard lock(mMutex);
    return mNewest >= 0 && !mNewestFinished;
}

void LiveSolver::wait() {
    std::unique_lock lock(mMutex);
    mChanged.wait(lock, [&] { return mNewest < 0 || mNewestFinished; });
}

int LiveSolver::dropped() const {
    std::lock_guard lock(mMutex);
    return mDropped;
}

} // namespace stagekit::editor
