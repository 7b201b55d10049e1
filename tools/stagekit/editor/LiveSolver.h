#pragma once
// Solves the board being edited off the main thread. Every change submits the board anew; a newer
// board supersedes the one being solved, whose search is called off (it stops within a few thousand
// states) and whose result is dropped unseen, and the newer one starts at once on a thread of its
// own. Only the newest board's result is ever handed out, so the panel never shows a verdict about
// a board that is no longer there.

#include "Analysis.h"

#include <atomic>
#include <condition_variable>
#include <list>
#include <mutex>
#include <optional>
#include <thread>

namespace stagekit::editor {

class LiveSolver {
public:
    explicit LiveSolver(SolveLimits limits, int maxThreads = 3);
    // Waits for the searches still running.
    ~LiveSolver();
    LiveSolver(const LiveSolver&) = delete;
    LiveSolver& operator=(const LiveSolver&) = delete;

    // The board at the given revision of the editor, superseding every earlier one.
    void submit(int revision, StageDef def);
    // The result for the newest submitted board once it is ready (once; later calls return nothing
    // until a newer board's result is ready).
    std::optional<Analysis> take();
    // The newest board is still being solved (or waits for a thread).
    bool busy() const;
    // Blocks until the newest board's result is ready (tests and scripted runs).
    void wait();
    // Searches that ended after being superseded (called off or not), their results dropped.
    int dropped() const;

private:
    struct Job {
        int revision;
        StageDef def;
    };
    void startLocked(Job job);
    void reapLocked();

    SolveLimits mLimits;
    int mMaxThreads;
    mutable std::mutex mMutex;
    std::condition_variable mChanged;
    int mNewest = -1;             // revision of the newest submitted board
    bool mNewestFinished = false; // its search has ended
    std::optional<Job> mWaiting;  // the newest board, when every thread was busy
    std::optional<Analysis> mResult;
    int mRunning = 0;
    int mDropped = 0;
    struct Worker {
        std::thread thread;
        bool done = false;
        std::atomic<bool> cancel{false}; // set when a newer board supersedes this one's
    };
    std::list<Worker> mWorkers;
};

} // namespace stagekit::editor
