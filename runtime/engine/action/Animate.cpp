#include "engine/action/Animate.h"

#include "engine/action/ActionLog.h"
#include "engine/action/Animation.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"

#include <algorithm>
#include <cmath>

namespace floe {

Animate* Animate::create(Animation* animation) {
    return createAutoreleased(new Animate, animation);
}

Animate::~Animate() = default;

bool Animate::init(Animation* animation) {
    if (!animation) {
        logActionError("Animate", "no animation (did its create() fail?)");
        return false;
    }
    mAnimation = animation;
    mDuration = animation->getDuration();
    return true;
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    mSprite = dynamic_cast<Sprite*>(target);
    if (!mSprite)
        logActionError("Animate", "the target is not a sprite; nothing is shown");
    mOriginalFrame = mSprite ? mSprite->getSpriteFrame() : nullptr;
    mShownUnit = -1;
}

void Animate::update(float t) {
    if (!mSprite)
        return;
    const auto& frames = mAnimation->getFrames();
    const long units = static_cast<long>(frames.size()) * mAnimation->getLoops();
    // From the elapsed time rather than t, with the same slack as the end of the action, so a
    // frame boundary that falls on a frame step is not missed through rounding.
    long unit =
        t >= 1.0f ? units - 1
                  : static_cast<long>(std::floor((mElapsed + kTimeEpsilon) / mAnimation->getDelayPerUnit()));
    unit = std::clamp(unit, 0L, units - 1);
    if (unit == mShownUnit)
        return;
    mShownUnit = unit;
    mSprite->setSpriteFrame(frames[static_cast<size_t>(unit) % frames.size()].get());
}

void Animate::stop() {
    if (mSprite && mAnimation->getRestoreOriginalFrame() && mOriginalFrame)
        mSprite->setSpriteFrame(mOriginalFrame.get());
    mSprite = nullptr;
    mOriginalFrame.reset();
    ActionInterval::stop();
}

// The animation itself is only read while playing, so copies share it.
Animate* Animate::clone() const {
    return Animate::create(mAnimation.get());
}

} // namespace floe
