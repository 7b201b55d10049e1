/*
 * Moves a node along a path computed from its start point, its end point and the progress t. The
 * shared base records the start, and each subclass then sets the end in its own startWithTarget,
 * so the base call has to come first. On each step the base asks pathAt for the undisturbed
 * position and adds whatever displacement others caused since the last step.
 */
#include "engine/action/MoveActions.h"

#include "engine/action/ActionLog.h"
#include "engine/scene/Node.h"

#include <cmath>

namespace floe {

void PositionInterval::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    mStart = target->getPosition();
    mEnd = mStart;
    mStacked = Vec2();
    // Must equal the node's position here, or the first update would take the difference for a
    // displacement made by someone else.
    mLastSet = mStart;
}

void PositionInterval::update(float t) {
    const Vec2 now = mTarget->getPosition();
    // Anything that moved the node since the last step shows up as now - mLastSet. If 10 was set
    // last and the node is now at 13, mStacked grows by 3, and a path value of 20 puts the node at
    // 23.
    mStacked += now - mLastSet;
    // The last step uses the stored end point, not start + delta * 1, so it lands exactly.
    mLastSet = (t >= 1.0f ? mEnd : pathAt(t)) + mStacked;
    mTarget->setPosition(mLastSet);
}

// --- MoveBy / MoveTo -------------------------------------------------------------------------

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    return createAutoreleased(new MoveBy, duration, delta);
}

bool MoveBy::init(float duration, const Vec2& delta) {
    mDelta = delta;
    return setDurationChecked(duration, "MoveBy");
}

void MoveBy::startWithTarget(Node* target) {
    PositionInterval::startWithTarget(target);
    // Computed from the fresh start on each run, so repeating the move carries the node further by
    // the same delta.
    mEnd = mStart + mDelta;
}

Vec2 MoveBy::pathAt(float t) const {
    // Goes by mEnd rather than mDelta, which lets MoveTo reuse it after setting only mEnd.
    return mStart + (mEnd - mStart) * t;
}

MoveBy* MoveBy::clone() const {
    return MoveBy::create(mDuration, mDelta);
}

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    return createAutoreleased(new MoveTo, duration, position);
}

bool MoveTo::init(float duration, const Vec2& position) {
    mTargetPosition = position;
    return setDurationChecked(duration, "MoveTo");
}

void MoveTo::startWithTarget(Node* target) {
    // Skips MoveBy's version, as mDelta is not set for this class.
    PositionInterval::startWithTarget(target);
    mEnd = mTargetPosition;
}

MoveTo* MoveTo::clone() const {
    return MoveTo::create(mDuration, mTargetPosition);
}

// --- JumpBy / JumpTo -------------------------------------------------------------------------

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    return createAutoreleased(new JumpBy, duration, delta, height, jumps);
}

bool JumpBy::init(float duration, const Vec2& delta, float height, int jumps) {
    // With 0 jumps the phase in pathAt stays 0, so the lift is 0 and the path is a straight line.
    if (jumps < 0 || !std::isfinite(height)) {
        logActionError("JumpBy/JumpTo", "needs a finite height and 0 or more jumps");
        return false;
    }
    mDelta = delta;
    mHeight = height;
    mJumps = jumps;
    return setDurationChecked(duration, "JumpBy/JumpTo");
}

void JumpBy::startWithTarget(Node* target) {
    PositionInterval::startWithTarget(target);
    mEnd = mStart + mDelta;
}

Vec2 JumpBy::pathAt(float t) const {
    // Each hop is a parabola over one of `jumps` equal slices of the time: 0 at both ends of the
    // slice, `height` in its middle.
    const float phase = t * static_cast<float>(mJumps);
    // With 2 jumps of height 40, t = 0.25 gives phase 0.5, frac 0.5 and a lift of 40 * 4 * 0.25 =
    // 40; t = 0.5 gives phase 1, frac 0 and no lift.
    const float frac = phase - std::floor(phase);
    const float lift = mHeight * 4.0f * frac * (1.0f - frac);
    return mStart + (mEnd - mStart) * t + Vec2(0.0f, lift);
}

JumpBy* JumpBy::clone() const {
    return JumpBy::create(mDuration, mDelta, mHeight, mJumps);
}

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    return createAutoreleased(new JumpTo, duration, position, height, jumps);
}

bool JumpTo::init(float duration, const Vec2& position, float height, int jumps) {
    mTargetPosition = position;
    // The delta passed here is a filler: startWithTarget takes the end from mTargetPosition
    // instead.
    return JumpBy::init(duration, Vec2(), height, jumps);
}

void JumpTo::startWithTarget(Node* target) {
    PositionInterval::startWithTarget(target);
    mEnd = mTargetPosition;
}

JumpTo* JumpTo::clone() const {
    return JumpTo::create(mDuration, mTargetPosition, mHeight, mJumps);
}

} // namespace floe
