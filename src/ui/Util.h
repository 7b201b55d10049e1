#pragma once
// Questions about the visible part of the design area.

#include "engine/base/Geometry.h"

namespace floe {
class Node;
class LayerColor;
} // namespace floe

class Util {
public:
    // Visible origin + visible size x 0.5.
    static floe::Vec2 getDisplayCenterPos();
    // Visible origin + visible size: the top-right corner of the visible area (the visible size itself
    // with the game's resolution policies, whose origin is always (0, 0)).
    static floe::Size getDisplayVisibleSize();
    // True when the visible width exceeds the 640-point design width.
    static bool isWidthLongerScreen();
    // Puts `holder` on the display centre and stretches `cover` (its child) over the whole visible
    // area: the dims, masks and curtains that must cover the screen at any window shape.
    static void coverVisibleArea(floe::Node* holder, floe::LayerColor* cover);
};
