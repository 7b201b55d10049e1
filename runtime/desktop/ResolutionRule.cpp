#include "ResolutionRule.h"

#include "engine/core/Director.h"

namespace desktop {

floe::ResolutionPolicy chooseResolutionPolicy(float frameWidth, float frameHeight) {
    // Compared as cross products, so no division rounds the exact 640:1136 case the wrong way.
    return kDesignWidth * frameHeight < frameWidth * kDesignHeight ? floe::ResolutionPolicy::FIXED_HEIGHT
                                                                   : floe::ResolutionPolicy::SHOW_ALL;
}

void applyFrameSize(float frameWidth, float frameHeight) {
    floe::Director& director = floe::Director::getInstance();
    director.setFrameSize(frameWidth, frameHeight);
    director.setDesignResolutionSize(kDesignWidth, kDesignHeight,
                                     chooseResolutionPolicy(frameWidth, frameHeight));
}

} // namespace desktop
