/*
 * Runs its parts in order, one at a time, with mIndex naming the current part and mPartRunning
 * telling whether it has been started. advance gives the current part the remaining time, and once
 * that part is done it stops it and moves on with the leftover.
 */
#include "engine/action/Sequence.h"

#include "engine/action/ActionLog.h"

#include <algorithm>

namespace floe {

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return createAutoreleased(new Sequence, actions);
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
    if (std::find(actions.begin(), actions.end(), nullptr) != actions.end()) {
        logActionError("Sequence", "a part is nullptr (did its create() fail?)");
        return false;
    }
    double total = 0.0;
    for (FiniteTimeAction* action : actions) {
        // The same object may be listed twice, since a part is stopped before the next one starts.
        mActions.emplace_back(action);
        total += action->getDuration();
    }
    mDuration = static_cast<float>(total);
    return true;
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    mIndex = 0;
    mPartRunning = false;
}

double Sequence::advance(double dt) {
    if (mDone || !mTarget)
        return dt;
    const unsigned run = mRunId;
    double remaining = std::max(0.0, dt);
    mElapsed += remaining;
    // Parts of 0.3 s and 0.5 s with dt = 0.4: the first leaves 0.1, the second takes it and is not
    // done, so 0 is returned. An empty sequence is done at once and returns the whole dt.
    while (mIndex < mActions.size()) {
        FiniteTimeAction* part = mActions[mIndex].get();
        if (!mPartRunning) {
            part->startWithTarget(mTarget);
            mPartRunning = true;
        }
        const double left = part->advance(remaining);
        if (run != mRunId || !mTarget)
            return 0.0; // a callback stopped or restarted this sequence
        if (!part->isDone())
            return 0.0;
        mPartRunning = false;
        part->stop();
        ++mIndex;
        remaining = left;
    }
    mDone = true;
    return remaining;
}

void Sequence::stop() {
    // Only the part at mIndex can be running: earlier ones were stopped in advance, later ones not
    // yet started.
    if (mPartRunning && mIndex < mActions.size()) {
        mPartRunning = false;
        mActions[mIndex]->stop();
    }
    ActionInterval::stop();
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    copies.reserve(mActions.size());
    for (const auto& action : mActions)
        copies.push_back(action->clone());
    return Sequence::create(copies);
}

} // namespace floe
