/*
 * Fades opacity linearly from the value read at the start to a stored end value; the in and out
 * variants only fix that end at 255 or 0.
 */
#include "engine/action/FadeActions.h"

#include "engine/scene/Node.h"

#include <cmath>

namespace floe {

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    return createAutoreleased(new FadeTo, duration, opacity);
}

bool FadeTo::init(float duration, uint8_t opacity) {
    mTo = opacity;
    return setDurationChecked(duration, "FadeTo/FadeIn/FadeOut");
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read on every start, so a repeated fade begins from the opacity the node has by then.
    mFrom = target->getOpacity();
}

void FadeTo::update(float t) {
    const float value = static_cast<float>(mFrom) + (static_cast<float>(mTo) - static_cast<float>(mFrom)) * t;
    // Rounds to the nearest step: from 0 to 255, t = 0.5 gives 127.5 and sets 128. The end value
    // is set without arithmetic.
    mTarget->setOpacity(t >= 1.0f ? mTo : static_cast<uint8_t>(std::lround(value)));
}

FadeTo* FadeTo::clone() const {
    return FadeTo::create(mDuration, mTo);
}

FadeIn* FadeIn::create(float duration) {
    return createAutoreleased(new FadeIn, duration, uint8_t{255});
}

FadeIn* FadeIn::clone() const {
    return FadeIn::create(mDuration);
}

FadeOut* FadeOut::create(float duration) {
    return createAutoreleased(new FadeOut, duration, uint8_t{0});
}

FadeOut* FadeOut::clone() const {
    return FadeOut::create(mDuration);
}

} // namespace floe
