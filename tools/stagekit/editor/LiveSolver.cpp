#include "LiveSolver.h"

#include <algorithm>

namespace stagekit::editor {

LiveSolver::LiveSolver(SolveLimits limits, int maxThreads) : mLimits(limits) {
    for (int k = 0; k < std::max(1, maxThreads); ++k) {
        Worker& w = mWorkers.emplace_back();
        w.thread = std::thread([this, &w] { work(w); });
    }
}

LiveSolver::~LiveSolver() {
    {
        std::lock_guard lock(mMutex);
        mStopping = true;
        mWaiting.reset();
        mNewest = -1;
        for (auto& w : mWorkers) {
            w.cancel = true;
        }
    }
    mWork.notify_all();
    mChanged.notify_all();
    for (auto& w : mWorkers) {
        w.thread.join();
    }
}

void LiveSolver::submit(int revision, StageDef def) {
    {
        std::lock_guard lock(mMutex);
        mNewest = revision;
        mNewestFinished = false;
        mResult.reset();
        for (auto& w : mWorkers) {
            if (w.busy) {
                w.cancel = true;
            }
        }
        // Taken by an idle thread at once; when every thread still winds down a superseded search,
        // by the first that is done.
        mWaiting = Job{revision, std::move(def)};
    }
    mWork.notify_one();
}

void LiveSolver::work(Worker& w) {
    std::unique_lock lock(mMutex);
    while (true) {
        mWork.wait(lock, [&] { return mStopping || mWaiting.has_value(); });
        if (mStopping) {
            return;
        }
        const Job job = std::move(*mWaiting);
        mWaiting.reset();
        w.busy = true;
        w.cancel = false;
        lock.unlock();
        Analysis result = analyze(job.def, mLimits, job.revision, &w.cancel);
        lock.lock();
        w.busy = false;
        if (job.revision == mNewest) {
            mResult = std::move(result);
            mNewestFinished = true;
        } else {
            ++mDropped;
        }
        mChanged.notify_all();
    }
}

std::optional<Analysis> LiveSolver::take() {
    std::lock_guard lock(mMutex);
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
