/*
 * Steps finite actions and hands back the frame time they did not use; nothing advances before a
 * start has set the target.
 */
#include "engine/action/ActionInterval.h"

#include "engine/action/ActionLog.h"

#include <algorithm>
#include <cmath>

namespace floe {

bool FiniteTimeAction::setDurationChecked(float duration, const char* who) {
    // NaN needs the isfinite test, since it compares false with 0.
    if (!std::isfinite(duration) || duration < 0.0f) {
        logActionError(who, "duration must be a finite number of seconds, 0 or more");
        return false;
    }
    mDuration = duration;
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    mElapsed = 0.0;
    mDone = false;
    ++mRunId;
}

double ActionInterval::advance(double dt) {
    if (mDone || !mTarget)
        return dt;
    mElapsed += std::max(0.0, dt);
    const bool finished = mElapsed >= mDuration - kTimeEpsilon;
    mDone = finished;
    // A zero duration always counts as finished, so the division never sees it.
    update(finished ? 1.0f : static_cast<float>(mElapsed / mDuration));
    // With duration 0.5, elapsed 0.48 and dt 0.05, this returns about 0.03.
    return finished ? std::max(0.0, mElapsed - mDuration) : 0.0;
}

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    mDone = false;
}

double ActionInstant::advance(double dt) {
    if (!mDone && mTarget) {
        mDone = true;
        execute();
    }
    return std::max(0.0, dt);
}

} // namespace floe
