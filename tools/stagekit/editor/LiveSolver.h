#pragma once
// Solves the board being edited off the main thread. Every change submits the board anew; a newer
// board supersedes the one being solved, whose search is called off (it stops within a few thousand
// states) and whose result is dropped unseen, and the newer one starts at once on another of a few
// threads kept for the editor's whole run (a thread of its own for every change started each search
// on cold memory, a good part of its time). The searches' helper threads are kept too, asleep
// between searches. Only the newest board's result is ever handed out, so the panel never shows a
// verdict about a board that is no longer there.

#include "Analysis.h"
#include "stagekit/StateSpace.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace stagekit::editor {

// What solves a board for the live solver (analyze, unless a test puts in another) and what
// starts its threads.
struct LiveSolverSeams {
    std::function<Analysis(const StageDef&, const SolveLimits&, int revision, const std::atomic<bool>*)>
        analyze = [](const StageDef& def, const SolveLimits& limits, int revision,
                     const std::atomic<bool>* cancel) {
            return editor::analyze(def, limits, revision, cancel, false);
        };
    // The rating, worked out after the verdict is out (it takes longer: a solve per piece).
    std::function<void(const StageDef&, const SolveLimits&, Analysis&, const std::atomic<bool>*)> rate =
        [](const StageDef& def, const SolveLimits& limits, Analysis& a, const std::atomic<bool>* cancel) {
            editor::addRating(def, limits, a, cancel);
        };
    ThreadStarter start = startThread;
};

class LiveSolver {
public:
    // maxThreads searches at most run at once: the newest and those winding down after being
    // superseded. They share limits.helperThreads helpers, kept for the solver's life, unless
    // limits.helpers brings kept ones already. A thread the system refuses is reported on stderr
    // and the solver goes on with those that started; with none, it throws std::runtime_error.
    explicit LiveSolver(SolveLimits limits, int maxThreads = 3, LiveSolverSeams seams = {});
    // Calls off the searches still running and waits for them.
    ~LiveSolver();
    LiveSolver(const LiveSolver&) = delete;
    LiveSolver& operator=(const LiveSolver&) = delete;

    // The board at the given revision of the editor, superseding every board submitted before
    // (whatever their revisions).
    void submit(int revision, StageDef def);
    // The result for the newest submitted board once it is ready (once; later calls return nothing
    // until a newer result is ready): first the verdict (ratingToCome set when a rating follows),
    // then the same with the rating.
    std::optional<Analysis> take();
    // The newest board is still being solved or rated (or waits for a thread).
    bool busy() const;
    // Blocks until the newest board's analysis is complete, its rating included (tests and
    // scripted runs).
    void wait();
    // Blocks until the newest board's verdict is out.
    void waitVerdict();
    // Searches that ended after being superseded (called off or not), their results dropped.
    int dropped() const;
    // The searches' threads that were started: the solver's own, and the helpers.
    int threads() const { return static_cast<int>(mWorkers.size()); }
    int helperThreads() const { return mHelpers ? mHelpers->threads() : 0; }

private:
    struct Job {
        uint64_t number; // in the order of submit()
        int revision;
        StageDef def;
    };
    struct Worker {
        std::thread thread;
        std::condition_variable wake;    // a board for it, or the solver is going
        std::optional<Job> job;          // handed to it, not yet taken up
        bool busy = false;               // has a board (taken up or not)
        std::atomic<bool> cancel{false}; // set when a newer board supersedes the one it has
    };
    void work(Worker& w);
    void handLocked(Worker& w, Job job);

    SolveLimits mLimits;
    LiveSolverSeams mSeams;
    std::unique_ptr<SearchHelpers> mHelpers; // when the limits bring none
    mutable std::mutex mMutex;
    std::condition_variable mChanged; // a search has ended
    bool mStopping = false;
    // The newest board by the number submit() gave it, not by its revision: a caller may submit
    // two boards under one revision, and the older's verdict must not pass for the newer's.
    uint64_t mSubmitted = 0;      // boards submitted
    uint64_t mNewest = 0;         // number of the newest board; 0 for none (or the solver going)
    bool mNewestFinished = false; // its search and rating have ended
    bool mNewestJudged = false;   // its verdict is out
    std::optional<Job> mWaiting;  // the newest board, until a thread takes it
    std::optional<Analysis> mResult;
    int mDropped = 0;
    std::list<Worker> mWorkers; // a list: each thread keeps a reference to its own
    // The idle threads, the last to finish last. A new board goes to that one: its memory and its
    // processor's cache still hold the last search's, which makes its search a good deal faster
    // than one on a thread that has slept longer.
    std::vector<Worker*> mIdle;
};

} // namespace stagekit::editor
