#pragma once
// The design resolution follows the window: 640 x 1136 design points, fitted by height when the
// window is relatively wider than the design (the visible width grows past 640), shown whole with
// bars otherwise. The comparison is strict: a window of exactly 640:1136 shows all.

#include "engine/core/ResolutionPolicy.h"

namespace desktop {

constexpr float kDesignWidth = 640;
constexpr float kDesignHeight = 1136;

floe::ResolutionPolicy chooseResolutionPolicy(float frameWidth, float frameHeight);

// Tells the director the frame size and sets the design resolution with the policy it calls for.
void applyFrameSize(float frameWidth, float frameHeight);

} // namespace desktop
