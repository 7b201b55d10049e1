#pragma once
// Work the frames must not wait for: the database build, sound decoding, reports that go out.
//
// Where the platform has threads, each task runs on a thread of its own, from its first slice to its
// last. A page built without threads (the browser's, which then needs no cross-origin isolation)
// has only the main thread: there the host calls runSlices() once a frame, and every task started
// so far advances by slices between frames, within a time budget, so the page keeps answering and
// a loading counter keeps moving. Code that starts a task reads the same either way.
//
// A task is cut into slices by the code that starts it: each call of the step does one piece and
// says whether there is more. A task reaches the main thread only through the scheduler's queue
// (Scheduler::performFunctionInMainThread), as a thread's must, so its results arrive on a later
// frame in both modes.

#include <functional>

namespace floe {

class TaskRunner {
public:
    // One slice of a task: true while there is more to do.
    using Step = std::function<bool()>;

    // Runs the task to its end away from the frames. On a thread, the task must not throw; between
    // frames, what a slice throws ends the task and leaves runSlices() (the host's frame, where the
    // application's handlers take it).
    static void start(Step task);
    // A task in one piece.
    static void startWhole(std::function<void()> job);

    // From now on tasks wait for runSlices() instead of getting threads (or, with false, get
    // threads again). For a host without threads, before anything starts a task.
    static void useFrameSlices(bool sliced = true);
    static bool usesFrameSlices();

    // Advances the waiting tasks in turn, one slice each round, until `budgetMs` have passed
    // (always at least one slice while any waits). Returns how many tasks are left.
    static int runSlices(double budgetMs);
};

} // namespace floe
