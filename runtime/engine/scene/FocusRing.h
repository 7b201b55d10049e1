#pragma once
// The ring round the button the keys' focus is on (FocusNavigator.h), drawn over the whole scene:
// a bright amber band between two dark ones, so it shows on ice, snow, panels and the dark border
// alike, pulsing gently so the eye finds it.

#include "engine/base/Geometry.h"

namespace floe {

class Renderer;

// Around `area` (world coordinates) with a little room; `seconds` drives the pulse. `pixelsPerPoint`
// keeps the bands a few pixels wide on a small window, where design points shrink.
void drawFocusRing(Renderer& renderer, const Rect& area, float seconds, float pixelsPerPoint);

} // namespace floe
