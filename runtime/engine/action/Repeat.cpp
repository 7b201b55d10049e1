/*
 * Runs one inner action again and again, a fixed number of rounds or without end. Both classes
 * override advance: it starts the inner action when no round is running, hands it the time that
 * remains, stops it once it is done and passes its leftover on to the next round. mInnerRunning
 * records whether the inner action has been started and not yet stopped, which is what stop relies
 * on.
 */
#include "engine/action/Repeat.h"

#include "engine/action/ActionLog.h"

#include <algorithm>

namespace floe {

// --- Repeat ----------------------------------------------------------------------------------

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    return createAutoreleased(new Repeat, action, times);
}

bool Repeat::init(FiniteTimeAction* action, unsigned times) {
    if (!action) {
        logActionError("Repeat", "no action to repeat (did its create() fail?)");
        return false;
    }
    mInner = action;
    mTimes = times;
    mDuration = static_cast<float>(static_cast<double>(action->getDuration()) * times);
    return true;
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    mRound = 0;
    mInnerRunning = false;
}

double Repeat::advance(double dt) {
    // A finished or unattached repeat uses no time and hands all of it back to the caller.
    if (mDone || !mTarget)
        return dt;
    // Remembered because the inner action may run a callback that stops or restarts this object;
    // the members then belong to another run and must not be touched.
    const unsigned run = mRunId;
    double remaining = std::max(0.0, dt);
    mElapsed += remaining;
    // With 0 times the loop is skipped, so the action is done at once and returns the whole dt.
    // Rounds that take no time all run within this one call.
    while (mRound < mTimes) {
        if (!mInnerRunning) {
            mInner->startWithTarget(mTarget);
            mInnerRunning = true;
        }
        const double left = mInner->advance(remaining);
        if (run != mRunId || !mTarget)
            return 0.0; // a callback stopped or restarted this repeat
        if (!mInner->isDone())
            return 0.0;
        // Cleared before the call, so that a stop() of this repeat reached from there does not
        // stop the inner action a second time.
        mInnerRunning = false;
        mInner->stop();
        ++mRound;
        remaining = left;
    }
    mDone = true;
    return remaining;
}

void Repeat::stop() {
    if (mInnerRunning) {
        mInnerRunning = false;
        mInner->stop();
    }
    ActionInterval::stop();
}

Repeat* Repeat::clone() const {
    // The inner action is cloned too, since it holds the progress of its own run and cannot serve
    // two repeats at once.
    return Repeat::create(mInner->clone(), mTimes);
}

// --- RepeatForever ---------------------------------------------------------------------------

RepeatForever* RepeatForever::create(FiniteTimeAction* action) {
    return createAutoreleased(new RepeatForever, action);
}

bool RepeatForever::init(FiniteTimeAction* action) {
    if (!action) {
        logActionError("RepeatForever", "no action to repeat (did its create() fail?)");
        return false;
    }
    mInner = action;
    mDuration = action->getDuration();
    return true;
}

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    mInnerRunning = false;
}

double RepeatForever::advance(double dt) {
    if (!mTarget)
        return dt;
    const unsigned run = mRunId;
    double remaining = std::max(0.0, dt);
    mElapsed += remaining;
    // A round of 0.4 s given dt = 1 leaves 0.6, then 0.2; the third round is still running when
    // the time is used up, which ends the loop.
    for (;;) {
        if (!mInnerRunning) {
            mInner->startWithTarget(mTarget);
            mInnerRunning = true;
        }
        const double left = mInner->advance(remaining);
        if (run != mRunId || !mTarget)
            return 0.0; // a callback stopped or restarted this repeat
        if (!mInner->isDone())
            return 0.0;
        mInnerRunning = false;
        mInner->stop();
        // Compared before remaining is overwritten. An inner action that hands back all it was
        // given would otherwise keep this loop going for ever.
        const bool tookNoTime = remaining - left < kTimeEpsilon;
        remaining = left;
        if (tookNoTime)
            return 0.0; // the next round starts with the next frame
    }
}

void RepeatForever::stop() {
    if (mInnerRunning) {
        mInnerRunning = false;
        mInner->stop();
    }
    ActionInterval::stop();
}

RepeatForever* RepeatForever::clone() const {
    return RepeatForever::create(mInner->clone());
}

} // namespace floe
