/*
 * Animates a node's scale and rotation over time. Each create() goes through init(), which checks
 * the values and the duration; startWithTarget() then reads the node's current state, and update()
 * sets the node from that start for a progress t. Start values are read at start rather than at
 * creation, so startWithTarget() must run before update(). clone() rebuilds an action from its
 * parameters alone, so a copy carries no state from a run.
 */
#include "engine/action/TransformActions.h"

#include "engine/action/ActionLog.h"
#include "engine/scene/Node.h"

#include <cmath>

namespace floe {

namespace {

// Callers with a single value pass 0.0f as b, which always passes.
bool finiteOrLog(float a, float b, const char* who) {
    if (std::isfinite(a) && std::isfinite(b))
        return true;
    logActionError(who, "needs finite values");
    return false;
}

float lerp(float from, float to, float t) {
    return from + (to - from) * t;
}

} // namespace

// --- ScaleTo / ScaleBy -----------------------------------------------------------------------

ScaleTo* ScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return createAutoreleased(new ScaleTo, duration, scaleX, scaleY);
}

bool ScaleTo::init(float duration, float scaleX, float scaleY) {
    mEndX = scaleX;
    mEndY = scaleY;
    // The && skips the duration check when a scale is not finite.
    return finiteOrLog(scaleX, scaleY, "ScaleTo") && setDurationChecked(duration, "ScaleTo");
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    mStartX = target->getScaleX();
    mStartY = target->getScaleY();
}

void ScaleTo::update(float t) {
    // The end is set directly because from + (to - from) * t can miss it by a rounding error.
    if (t >= 1.0f)
        mTarget->setScale(mEndX, mEndY);
    else
        mTarget->setScale(lerp(mStartX, mEndX, t), lerp(mStartY, mEndY, t));
}

ScaleTo* ScaleTo::clone() const {
    return ScaleTo::create(mDuration, mEndX, mEndY);
}

ScaleBy* ScaleBy::create(float duration, float factor) {
    return create(duration, factor, factor);
}

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    return createAutoreleased(new ScaleBy, duration, factorX, factorY);
}

bool ScaleBy::init(float duration, float factorX, float factorY) {
    mFactorX = factorX;
    mFactorY = factorY;
    return finiteOrLog(factorX, factorY, "ScaleBy") && setDurationChecked(duration, "ScaleBy");
}

// Turns the factors into an end scale and leaves the rest to ScaleTo::update(). The base call must
// come first, since it fills mStartX and mStartY: a node at 2 with factor 1.5 ends at 3.
void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    mEndX = mStartX * mFactorX;
    mEndY = mStartY * mFactorY;
}

ScaleBy* ScaleBy::clone() const {
    // Passes the factors, not mEndX and mEndY, which depend on the node this action last started
    // on.
    return ScaleBy::create(mDuration, mFactorX, mFactorY);
}

// --- RotateTo / RotateBy ---------------------------------------------------------------------

RotateTo* RotateTo::create(float duration, float degrees) {
    return createAutoreleased(new RotateTo, duration, degrees);
}

bool RotateTo::init(float duration, float degrees) {
    mEndAngle = degrees;
    return finiteOrLog(degrees, 0.0f, "RotateTo") && setDurationChecked(duration, "RotateTo");
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    mStartAngle = target->getRotation();
    // The difference folded into (-180, 180]: the shorter way round.
    float turn = std::fmod(mEndAngle - mStartAngle, 360.0f);
    // fmod keeps the sign of the difference, so both sides need folding. From 350 to 10 the
    // difference is -340, which becomes a turn of +20.
    if (turn > 180.0f)
        turn -= 360.0f;
    else if (turn <= -180.0f)
        turn += 360.0f;
    mTurn = turn;
}

void RotateTo::update(float t) {
    // Start plus turn may be a full turn away from the requested angle: 350 + 20 gives 370, so the
    // last step sets 10 itself.
    mTarget->setRotation(t >= 1.0f ? mEndAngle : mStartAngle + mTurn * t);
}

RotateTo* RotateTo::clone() const {
    return RotateTo::create(mDuration, mEndAngle);
}

RotateBy* RotateBy::create(float duration, float degrees) {
    return createAutoreleased(new RotateBy, duration, degrees);
}

bool RotateBy::init(float duration, float degrees) {
    mTurn = degrees;
    return finiteOrLog(degrees, 0.0f, "RotateBy") && setDurationChecked(duration, "RotateBy");
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    mStartAngle = target->getRotation();
}

void RotateBy::update(float t) {
    // The turn is not folded, so 720 from a start of 90 runs through two full turns and sets 810
    // at t = 1.
    mTarget->setRotation(mStartAngle + mTurn * t);
}

RotateBy* RotateBy::clone() const {
    return RotateBy::create(mDuration, mTurn);
}

} // namespace floe
