/*
 * Creates and copies waits; a copy takes the duration, not the progress.
 */
#include "engine/action/DelayTime.h"

namespace floe {

DelayTime* DelayTime::create(float duration) {
    return createAutoreleased(new DelayTime, duration);
}

DelayTime* DelayTime::clone() const {
    return DelayTime::create(mDuration);
}

} // namespace floe
