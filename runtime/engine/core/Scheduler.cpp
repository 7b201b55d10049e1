/*
 * Runs the engine's per-frame work from two flat lists, node updates and one-shot timers, and a
 * locked queue of functions posted by other threads. A map keyed by target holds the pause flag
 * and counts what is still scheduled, and an entry there goes away with the target's last piece of
 * work. Entries are cancelled by clearing their alive flag; compact() removes them, but not while
 * update() is walking the lists by index. Only the queue is locked, so the rest belongs to the
 * main thread.
 */
#include "engine/core/Scheduler.h"

#include "engine/action/ActionManager.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace floe {

namespace {
// Frame steps are floats (1/60 s is 0.016666668); timers accumulate in double and forgive this much
// so that a delay of n frames fires in the n-th frame.
constexpr double kTimerTolerance = 1e-6;
} // namespace

// The pause flag belongs to the target, not to the update: passing it here also pauses or resumes
// the target's timers, even when the update was already scheduled.
void Scheduler::scheduleUpdate(Node* target, bool paused) {
    if (!target)
        return;
    TargetState& state = mTargets[target];
    state.paused = paused;
    if (state.hasUpdate)
        return;
    state.hasUpdate = true;
    mUpdates.push_back({target, true});
}

void Scheduler::unscheduleUpdate(Node* target) {
    auto it = mTargets.find(target);
    if (it == mTargets.end() || !it->second.hasUpdate)
        return;
    it->second.hasUpdate = false;
    // The entry is only marked, because a running pass may be indexing this list. Scheduling again
    // within the pass appends a new entry, so the node moves to the end of the order.
    for (UpdateEntry& e : mUpdates)
        if (e.target == target)
            e.alive = false;
    forgetTargetIfIdle(target);
}

bool Scheduler::isUpdateScheduled(const Node* target) const {
    auto it = mTargets.find(target);
    return it != mTargets.end() && it->second.hasUpdate;
}

void Scheduler::scheduleOnce(const std::function<void(float)>& callback, Node* target, float delay,
                             const std::string& key, bool paused) {
    if (!target || !callback)
        return;
    // Has to come before the map lookup: dropping the target's last timer erases its state, which
    // would leave an earlier reference dangling.
    unschedule(key, target);
    TargetState& state = mTargets[target];
    state.paused = paused;
    ++state.timers;
    // A negative delay counts as zero; such a timer still waits for a timer pass and is not called
    // from here.
    mTimers.push_back({target, key, callback, std::max(0.0, static_cast<double>(delay)), 0.0, true});
}

void Scheduler::unschedule(const std::string& key, Node* target) {
    auto it = mTargets.find(target);
    if (it == mTargets.end() || it->second.timers == 0)
        return;
    for (Timer& t : mTimers) {
        if (t.alive && t.target == target && t.key == key) {
            t.alive = false;
            --it->second.timers;
        }
    }
    forgetTargetIfIdle(target);
}

bool Scheduler::isScheduled(const std::string& key, const Node* target) const {
    if (!mTargets.contains(target))
        return false;
    return std::any_of(mTimers.begin(), mTimers.end(),
                       [&](const Timer& t) { return t.alive && t.target == target && t.key == key; });
}

void Scheduler::unscheduleAllForTarget(Node* target) {
    auto it = mTargets.find(target);
    if (it == mTargets.end())
        return;
    mTargets.erase(it);
    for (UpdateEntry& e : mUpdates)
        if (e.target == target)
            e.alive = false;
    for (Timer& t : mTimers)
        if (t.target == target)
            t.alive = false;
    if (!mInPass)
        compact();
}

// Erasing the state loses the pause flag with it, which is why both schedule calls take the flag
// anew. Callers must not use their map iterator after this call.
void Scheduler::forgetTargetIfIdle(Node* target) {
    auto it = mTargets.find(target);
    if (it != mTargets.end() && !it->second.hasUpdate && it->second.timers == 0)
        mTargets.erase(it);
    if (!mInPass)
        compact();
}

// Does nothing for a target with no update or timer; the pause is not remembered for later
// scheduling.
void Scheduler::pauseTarget(Node* target) {
    if (auto it = mTargets.find(target); it != mTargets.end())
        it->second.paused = true;
}

void Scheduler::resumeTarget(Node* target) {
    if (auto it = mTargets.find(target); it != mTargets.end())
        it->second.paused = false;
}

bool Scheduler::isTargetPaused(const Node* target) const {
    auto it = mTargets.find(target);
    return it != mTargets.end() && it->second.paused;
}

void Scheduler::performFunctionInMainThread(std::function<void()> fn) {
    if (!fn)
        return;
    std::lock_guard lock(mQueueMutex);
    mQueue.push_back(std::move(fn));
}

void Scheduler::runFunctionsQueuedForMainThread() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mQueueMutex);
        // Swapping under the lock and running without it lets a queued function call
        // performFunctionInMainThread() itself; what it adds lands in mQueue, not in this batch.
        batch.swap(mQueue);
    }
    size_t next = 0;
    // A function that throws ends this batch; the ones behind it run first next frame, in order.
    struct Requeue {
        Scheduler& self;
        std::vector<std::function<void()>>& batch;
        size_t& next;
        ~Requeue() {
            if (next >= batch.size())
                return;
            std::lock_guard lock(self.mQueueMutex);
            self.mQueue.insert(self.mQueue.begin(), std::make_move_iterator(batch.begin() + next),
                               std::make_move_iterator(batch.end()));
        }
    } requeue{*this, batch, next};
    while (next < batch.size()) {
        // The index moves on before the call, so a function that throws is not retried. If the
        // second of four throws, next is 2 and the last two go back to the front of the queue.
        std::function<void()> fn = std::move(batch[next++]);
        fn();
    }
}

void Scheduler::update(float dt) {
    if (mActionManager)
        mActionManager->update(dt);

    // Keep every target of this pass alive until the pass is over; a node released mid-pass is
    // then destroyed afterwards, when its destructor can safely unschedule it.
    std::vector<RefPtr<Node>> keepAlive;
    keepAlive.reserve(mUpdates.size() + mTimers.size());
    for (const UpdateEntry& e : mUpdates)
        if (e.alive)
            keepAlive.emplace_back(e.target);
    for (const Timer& t : mTimers)
        if (t.alive)
            keepAlive.emplace_back(t.target);

    // From here on cancelled entries stay in place, so indices remain valid. Since keepAlive is
    // declared before endPass, it is destroyed after it: the lists are compacted first, and only
    // then are the nodes released, whose destructors may unschedule and compact again.
    mInPass = true;
    // An update or timer that throws ends the pass early; the bookkeeping is done all the same.
    struct EndPass {
        Scheduler& self;
        ~EndPass() {
            self.mInPass = false;
            self.compact();
        }
    } endPass{*this};
    // Entries added during the pass are appended and wait for the next frame.
    const size_t updateCount = mUpdates.size();
    for (size_t i = 0; i < updateCount; ++i) {
        // Copied because update() may schedule more work and reallocate the list. The alive flag
        // is read at the node's turn, so a cancellation by an earlier node takes effect in this
        // same pass.
        UpdateEntry e = mUpdates[i];
        if (e.alive && !isTargetPaused(e.target))
            e.target->update(dt);
    }
    const size_t timerCount = mTimers.size();
    for (size_t i = 0; i < timerCount; ++i) {
        Timer& t = mTimers[i];
        if (!t.alive || isTargetPaused(t.target))
            continue;
        t.elapsed += dt;
        // With steps of 0.1f and a delay of 0.3f, three steps add up to about 0.3000000045 against
        // 0.3000000119. Without the tolerance the timer would fire one frame late.
        if (t.elapsed + kTimerTolerance < t.delay)
            continue;
        // The timer is retired before its callback runs, so the callback sees its key as free and
        // can schedule it again without cancelling anything.
        t.alive = false;
        auto callback = std::move(t.callback);
        float elapsed = static_cast<float>(t.elapsed);
        if (auto it = mTargets.find(t.target); it != mTargets.end()) {
            --it->second.timers;
            Node* target = t.target;
            forgetTargetIfIdle(target);
        }
        callback(elapsed); // may schedule more timers: `t` is not used after this
    }
}

void Scheduler::compact() {
    std::erase_if(mUpdates, [](const UpdateEntry& e) { return !e.alive; });
    std::erase_if(mTimers, [](const Timer& t) { return !t.alive; });
}

void Scheduler::reset() {
    mUpdates.clear();
    mTimers.clear();
    mTargets.clear();
    // The queue alone is shared with other threads, so it alone needs the lock. The action manager
    // pointer is kept.
    std::lock_guard lock(mQueueMutex);
    mQueue.clear();
}

} // namespace floe
