#pragma once
// Per-frame work of the engine: node updates, one-shot timers, the run-on-main-thread queue, and
// the step of the action manager.
//
// Targets are not retained while merely scheduled (a node unschedules itself when it is destroyed),
// but every target is kept alive for the length of the pass that calls it, so a node removed or
// unscheduled by another node's update is simply not called again.

#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace floe {

class ActionManager;
class Node;

class Scheduler {
public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // The manager stepped at the start of every update; not owned.
    void setActionManager(ActionManager* manager) { mActionManager = manager; }

    // target->update(dt) every frame, in the order the targets were scheduled. Scheduling twice
    // keeps the first place. `paused` sets the target's pause state (a node not yet running).
    void scheduleUpdate(Node* target, bool paused);
    void unscheduleUpdate(Node* target);
    bool isUpdateScheduled(const Node* target) const;

    // callback(elapsed) once, after `delay` seconds of unpaused frame time. A key already in use on
    // the target replaces the earlier timer.
    void scheduleOnce(const std::function<void(float)>& callback, Node* target, float delay,
                      const std::string& key, bool paused);
    void unschedule(const std::string& key, Node* target);
    bool isScheduled(const std::string& key, const Node* target) const;
    // Drops the target's update and all its timers.
    void unscheduleAllForTarget(Node* target);

    // A paused target keeps its update and timers but is not called and its timers do not run.
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    // Thread-safe: queues fn to run on the main thread at the start of the next frame. Functions
    // queued while the queue drains run in the frame after.
    void performFunctionInMainThread(std::function<void()> fn);
    // Runs what was queued before the call (main thread; the director calls it once a frame).
    void runFunctionsQueuedForMainThread();

    // One frame: actions, then node updates, then timers.
    void update(float dt);

    // Forgets every update, timer and queued function (a fresh start for tests).
    void reset();

private:
    struct UpdateEntry {
        Node* target;
        bool alive;
    };
    struct Timer {
        Node* target;
        std::string key;
        std::function<void(float)> callback;
        double delay;
        double elapsed;
        bool alive;
    };
    struct TargetState {
        bool paused = false;
        bool hasUpdate = false;
        int timers = 0;
    };

    void forgetTargetIfIdle(Node* target);
    void compact();

    ActionManager* mActionManager = nullptr;
    std::vector<UpdateEntry> mUpdates;
    std::vector<Timer> mTimers;
    std::unordered_map<const Node*, TargetState> mTargets;
    bool mInPass = false;

    std::mutex mQueueMutex;
    std::vector<std::function<void()>> mQueue;
};

} // namespace floe
