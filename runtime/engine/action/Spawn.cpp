/*
 * Runs its parts side by side on one target. All parts are started together, and each advance then
 * gives every part still running the same dt. mRunning has one flag per part, in the order of
 * mActions, so a finished part is stopped once and left out of later steps. The whole is done when
 * no part is left running.
 */
#include "engine/action/Spawn.h"

#include "engine/action/ActionLog.h"

#include <algorithm>
#include <limits>

namespace floe {

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    return createAutoreleased(new Spawn, actions);
}

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
    if (std::find(actions.begin(), actions.end(), nullptr) != actions.end()) {
        logActionError("Spawn", "a part is nullptr (did its create() fail?)");
        return false;
    }
    float longest = 0.0f;
    for (FiniteTimeAction* action : actions) {
        // Parts run at the same time, and one object can hold the progress of only one run, so a
        // repeated pointer is refused.
        if (std::find(mActions.begin(), mActions.end(), action) != mActions.end()) {
            logActionError("Spawn", "the same action object twice; pass a clone()");
            return false;
        }
        mActions.emplace_back(action);
        longest = std::max(longest, action->getDuration());
    }
    mDuration = longest;
    mRunning.assign(mActions.size(), 0);
    return true;
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    const unsigned run = mRunId;
    for (size_t i = 0; i < mActions.size(); ++i) {
        mActions[i]->startWithTarget(target);
        mRunning[i] = 1;
        // Starting a part may have stopped or restarted this spawn; going on would start parts on
        // behalf of a run that is over.
        if (run != mRunId)
            return;
    }
}

double Spawn::advance(double dt) {
    if (mDone || !mTarget)
        return dt;
    const unsigned run = mRunId;
    dt = std::max(0.0, dt);
    mElapsed += dt;
    // The leftover of the whole is that of the part that finished last, i.e. the smallest.
    double leftover = std::numeric_limits<double>::infinity();
    bool allDone = true;
    for (size_t i = 0; i < mActions.size(); ++i) {
        if (!mRunning[i])
            continue;
        FiniteTimeAction* part = mActions[i].get();
        const double left = part->advance(dt);
        if (run != mRunId || !mTarget)
            return 0.0; // a callback stopped or restarted this spawn
        if (!part->isDone()) {
            allDone = false;
            continue;
        }
        // Parts of 0.2 s and 0.5 s with dt = 0.6 leave 0.4 and 0.1, so the spawn returns 0.1.
        // Parts that ended in an earlier step were skipped above and do not count.
        leftover = std::min(leftover, left);
        // Cleared before the part is stopped, so a stop() of the spawn from inside that call
        // passes over it.
        mRunning[i] = 0;
        part->stop();
    }
    if (!allDone)
        return 0.0;
    mDone = true;
    // Infinity remains when no part finished in this call, as in an empty spawn, which uses no
    // time and returns all of dt.
    return leftover == std::numeric_limits<double>::infinity() ? dt : leftover;
}

void Spawn::stop() {
    for (size_t i = 0; i < mActions.size(); ++i) {
        // Parts that already finished were stopped in advance and are not stopped again.
        if (mRunning[i]) {
            mRunning[i] = 0;
            mActions[i]->stop();
        }
    }
    ActionInterval::stop();
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    copies.reserve(mActions.size());
    for (const auto& action : mActions)
        copies.push_back(action->clone());
    return Spawn::create(copies);
}

} // namespace floe
