#pragma once
// Questions about the visible part of the design area.

#include "engine/base/Geometry.h"

class Util {
public:
    // Visible origin + visible size x 0.5.
    static floe::Vec2 getDisplayCenterPos();
    // Visible origin + visible size: the top-right corner of the visible area (the visible size itself
    // with the game's resolution policies, whose origin is always (0, 0)).
    static floe::Size getDisplayVisibleSize();
    // True when the visible width exceeds the 640-point design width.
    static bool isWidthLongerScreen();
};
