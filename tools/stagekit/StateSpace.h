#pragma once
// Every state a stage can reach from its start, and the flicks between them. States are numbered
// in the order a breadth-first search meets them (the start is 0, then state by state and flick by
// flick): the shortest paths the solver picks among equals, and so every answer it gives, depend on
// that order.

#include "Model.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace stagekit {

// Four bytes: the later passes walk the edges of every state, some of them in no order, and half
// the size is half the cache they take.
struct Edge {
    int32_t to : 30 = -1; // -1: the flick changes nothing
    uint32_t counted : 1 = 0;
    uint32_t safe : 1 = 0; // every reading of the counting rule and the hint replay agree on it
};
static_assert(sizeof(Edge) == 4);

struct StateGraph {
    std::vector<std::array<Edge, 4>> edges; // by state number and direction
    std::vector<bool> goal;                 // the seal is on the apple: the stage is over there
    size_t states = 0;                      // distinct states found, the start included
    bool complete = true;                   // false: maxStates was reached, or the search was called off
    bool cancelled = false;                 // *cancel was set; edges and goal are then incomplete
};

// Starts a thread running the function; throws (std::system_error) when the system refuses one.
// Tests put one in that refuses on purpose.
using ThreadStarter = std::function<std::thread(std::function<void()>)>;
std::thread startThread(std::function<void()> run);

// Threads that help one search at a time along (see explore), kept from search to search and asleep
// between them: the editor's live solver searches after every change, and starting threads for
// each search cost it a good part of a small search's time.
class SearchHelpers {
public:
    // What a search hands its helpers: each of them calls help() once, and it returns when the
    // search needs them no more.
    class Job {
    public:
        virtual void help() = 0;

    protected:
        ~Job() = default;
    };

    // Starts up to `threads` threads. When the system refuses one, no more are tried, the reason is
    // written to stderr and kept in startFailure(), and the searches go on with those that started
    // (alone when none did).
    explicit SearchHelpers(int threads, const ThreadStarter& start = startThread);
    ~SearchHelpers();
    SearchHelpers(const SearchHelpers&) = delete;
    SearchHelpers& operator=(const SearchHelpers&) = delete;

    int threads() const { return static_cast<int>(mThreads.size()); }
    const std::string& startFailure() const { return mStartFailure; }

    // Hands the job to every thread; false, doing nothing, while another search has them (or there
    // are none).
    bool attach(Job& job);
    // Once the job's help() returns at once for any thread that calls it: waits until every thread
    // that took the job up has left it, after which the job may go.
    void detach();

private:
    void run();

    std::mutex mMutex;
    std::condition_variable mWake; // a job, or the end
    std::condition_variable mLeft; // a thread has left the job
    Job* mJob = nullptr;
    uint64_t mJobNumber = 0; // counts the jobs handed out, so no thread takes one up twice
    int mInside = 0;         // threads in the current job's help()
    bool mStopping = false;
    std::string mStartFailure;
    std::vector<std::thread> mThreads;
};

// How threads beside the caller's take part in a search.
struct SearchHelp {
    // Threads started for this search alone, once enough states wait (none: the caller's alone).
    int threads = 0;
    // Kept threads to use instead; when another search has them, this one goes alone until they
    // are free.
    SearchHelpers* pool = nullptr;
    // For tests: how many chunks of states the helpers may work out ahead of the caller (2-64), and
    // a call on the caller's thread each time it takes up a chunk a helper worked out, before it
    // reads it (its number, and how many states are known then).
    size_t chunksAhead = 64;
    std::function<void(size_t chunk, size_t known)> onChunkTaken;
};

// Stops adding states at maxStates (the start is always added); a set *cancel ends the search
// within a few thousand states. Helper threads work out the flicks of states ahead of the search
// once it has enough of them waiting; the states and their numbers are the same with any number of
// helpers.
StateGraph explore(const Board& board, size_t maxStates, const std::atomic<bool>* cancel,
                   const SearchHelp& help);
inline StateGraph explore(const Board& board, size_t maxStates, const std::atomic<bool>* cancel,
                          int helperThreads = 0) {
    SearchHelp help;
    help.threads = helperThreads;
    return explore(board, maxStates, cancel, help);
}

} // namespace stagekit
