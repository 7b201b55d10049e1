#pragma once
// How the design resolution is fitted into the frame (the window or screen in pixels).

namespace floe {

enum class ResolutionPolicy {
    // The whole design area scaled uniformly to fit the frame, centred, with bars where the aspect
    // ratios differ. Visible size = design size.
    SHOW_ALL,
    // The design height fills the frame height exactly; the visible (and effective design) width is
    // whatever the frame's aspect ratio gives.
    FIXED_HEIGHT,
};

} // namespace floe
