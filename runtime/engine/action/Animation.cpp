/*
 * Checks and stores the frames and timing of a frame animation; nothing is stored unless every
 * check passes, and the duration is worked out from the stored values on each call.
 */
#include "engine/action/Animation.h"

#include "engine/action/ActionLog.h"
#include "engine/scene/SpriteFrame.h"

#include <algorithm>
#include <cmath>

namespace floe {

Animation* Animation::create(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops) {
    return createAutoreleased(new Animation, frames, delayPerUnit, loops);
}

Animation::~Animation() = default;

bool Animation::init(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops) {
    if (frames.empty() || std::find(frames.begin(), frames.end(), nullptr) != frames.end()) {
        logActionError("Animation",
                       "needs at least one frame and no nullptr frame (missing from the cache?)");
        return false;
    }
    // The isfinite test is needed because NaN compares false with `<= 0` and would get through.
    if (!std::isfinite(delayPerUnit) || delayPerUnit <= 0.0f || loops == 0) {
        logActionError("Animation", "needs a positive delay per frame and at least one loop");
        return false;
    }
    mFrames.assign(frames.begin(), frames.end());
    mDelayPerUnit = delayPerUnit;
    mLoops = loops;
    return true;
}

float Animation::getDuration() const {
    // Multiplied in double and rounded to float once: 4 frames of 0.25 s in 2 loops give 2 s.
    return static_cast<float>(static_cast<double>(mDelayPerUnit) * static_cast<double>(mFrames.size()) *
                              mLoops);
}

} // namespace floe
