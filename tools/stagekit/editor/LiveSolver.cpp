/*
 * Solves submitted boards on a few long-lived threads and publishes each outcome in two steps,
 * verdict then rating. submit() numbers a board, raises the cancel flag of every busy thread and
 * hands the job to an idle one or parks it. work() takes the job up, searches with the mutex
 * released and publishes only while the job's number is still the newest. The one mutex guards the
 * state they share; the cancel flags are atomic because searches are given them to read without
 * it.
 */
#include "LiveSolver.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace stagekit::editor {

LiveSolver::LiveSolver(SolveLimits limits, int maxThreads, LiveSolverSeams seams)
    : mLimits(limits), mSeams(std::move(seams)) {
    if (mLimits.helpers == nullptr && mLimits.helperThreads > 0) {
        mHelpers = std::make_unique<SearchHelpers>(mLimits.helperThreads, mSeams.start);
        mLimits.helpers = mHelpers.get();
    }
    const int wanted = std::max(1, maxThreads);
    for (int k = 0; k < wanted; ++k) {
        Worker& w = mWorkers.emplace_back();
        try {
            // The thread may run before the next Worker is added, which is fine: list elements
            // stay put, so its reference holds. With 3 wanted and the second refused, k is 1 and
            // the solver goes on with one thread.
            w.thread = mSeams.start([this, &w] { work(w); });
        } catch (const std::exception& e) {
            mWorkers.pop_back();
            const std::string why = "the live solver's thread " + std::to_string(k + 1) + " of " +
                                    std::to_string(wanted) + " could not be started (" + e.what() + ")";
            if (mWorkers.empty()) {
                throw std::runtime_error(why);
            }
            std::fprintf(stderr, "stagekit: %s; it goes on with %d\n", why.c_str(), k);
            break;
        }
    }
}

LiveSolver::~LiveSolver() {
    {
        std::lock_guard lock(mMutex);
        mStopping = true;
        mWaiting.reset();
        // Job numbers start at 1, so 0 matches no running job, whose result is then dropped, and
        // it also releases callers blocked in wait() and waitVerdict().
        mNewest = 0;
        for (auto& w : mWorkers) {
            w.cancel = true;
        }
    }
    for (auto& w : mWorkers) {
        w.wake.notify_one();
    }
    mChanged.notify_all();
    for (auto& w : mWorkers) {
        w.thread.join();
    }
}

void LiveSolver::submit(int revision, StageDef def) {
    std::lock_guard lock(mMutex);
    mNewest = ++mSubmitted;
    mNewestFinished = false;
    mNewestJudged = false;
    mResult.reset();
    for (auto& w : mWorkers) {
        if (w.busy) {
            w.cancel = true;
        }
    }
    Job job{mNewest, revision, std::move(def)};
    if (mIdle.empty()) {
        // Every thread still winds down a superseded search: the first that is done takes it.
        mWaiting = std::move(job);
    } else {
        mWaiting.reset();
        Worker& w = *mIdle.back();
        mIdle.pop_back();
        handLocked(w, std::move(job));
    }
}

void LiveSolver::handLocked(Worker& w, Job job) {
    w.job = std::move(job);
    w.busy = true;
    w.cancel = false;
    w.wake.notify_one();
}

void LiveSolver::work(Worker& w) {
    std::unique_lock lock(mMutex);
    while (true) {
        if (!w.job && mWaiting) {
            handLocked(w, std::move(*mWaiting));
            // Moving from an optional leaves it engaged, so without the reset another thread would
            // take the emptied job.
            mWaiting.reset();
        }
        if (!w.job) {
            mIdle.push_back(&w);
            w.wake.wait(lock, [&] { return mStopping || w.job.has_value(); });
        }
        if (mStopping) {
            return;
        }
        const Job job = std::move(*w.job);
        w.job.reset();
        lock.unlock();
        Analysis result = mSeams.analyze(job.def, mLimits, job.revision, &w.cancel);
        lock.lock();
        // The verdict at once; the rating, which takes longer, follows for the same board.
        const bool rate = result.optimum.has_value() && job.number == mNewest;
        if (job.number == mNewest) {
            mResult = result;
            mResult->ratingToCome = rate;
            mNewestJudged = true;
            mChanged.notify_all();
        }
        if (rate) {
            lock.unlock();
            mSeams.rate(job.def, mLimits, result, &w.cancel);
            lock.lock();
            // Asked again because submit() may have run while the lock was released for the
            // rating.
            if (job.number == mNewest) {
                mResult = std::move(result);
            }
        }
        // The lock is held from here until the loop looks at mWaiting, so a board parked meanwhile
        // is not missed.
        w.busy = false;
        if (job.number == mNewest) {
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
    return mNewest != 0 && !mNewestFinished;
}

void LiveSolver::wait() {
    std::unique_lock lock(mMutex);
    mChanged.wait(lock, [&] { return mNewest == 0 || mNewestFinished; });
}

void LiveSolver::waitVerdict() {
    std::unique_lock lock(mMutex);
    mChanged.wait(lock, [&] { return mNewest == 0 || mNewestJudged || mNewestFinished; });
}

int LiveSolver::dropped() const {
    std::lock_guard lock(mMutex);
    return mDropped;
}

} // namespace stagekit::editor
