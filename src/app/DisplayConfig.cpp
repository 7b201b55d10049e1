/*
 * Fits the 640 x 1136 design to the current frame. apply() reads the frame size once, derives both
 * the policy and the content scale from it, and hands them to the view or the director; it keeps
 * no state, so it can be called again on every resize.
 */
#include "app/DisplayConfig.h"

#include "engine/core/Director.h"

#include <algorithm>

namespace DisplayConfig {

floe::ResolutionPolicy chooseResolutionPolicy(const floe::Size& frameSize) {
    const float designAspect = DESIGN_RESOLUTION.width / DESIGN_RESOLUTION.height;
    const float frameAspect = frameSize.width / frameSize.height;
    // 640 / 1136 is about 0.563: a 768 x 1024 frame (0.75) gets FIXED_HEIGHT, a 1080 x 1920 one
    // (0.5625) SHOW_ALL.
    return designAspect < frameAspect ? floe::ResolutionPolicy::FIXED_HEIGHT
                                      : floe::ResolutionPolicy::SHOW_ALL;
}

float chooseContentScaleFactor(float frameHeight) {
    const floe::Size* band = &SMALL_RESOURCE_SIZE;
    // A height equal to a band's own stays in that band, as both comparisons are strict.
    if (frameHeight > MEDIUM_RESOURCE_SIZE.height)
        band = &LARGE_RESOURCE_SIZE;
    else if (frameHeight > SMALL_RESOURCE_SIZE.height)
        band = &MEDIUM_RESOURCE_SIZE;
    return std::min(band->height / DESIGN_RESOLUTION.height, band->width / DESIGN_RESOLUTION.width);
}

void apply() {
    floe::Director& director = floe::Director::getInstance();
    floe::GLView* view = director.getOpenGLView();
    const floe::Size frame = view ? view->getFrameSize() : director.getFrameSize();
    const floe::ResolutionPolicy policy = chooseResolutionPolicy(frame);
    director.setBorderColor(BORDER_COLOR);
    director.setMaxVisibleWidth(WIDEST_VISIBLE_WIDTH);
    if (view)
        view->setDesignResolutionSize(DESIGN_RESOLUTION.width, DESIGN_RESOLUTION.height, policy);
    else
        director.setDesignResolutionSize(DESIGN_RESOLUTION.width, DESIGN_RESOLUTION.height, policy);
    director.setContentScaleFactor(chooseContentScaleFactor(frame.height));
}

} // namespace DisplayConfig
