#pragma once
// The visible part of the design space, as the puzzle needs it.

#include "engine/base/Geometry.h"

namespace DisplayArea {
// Visible origin + visible size / 2.
floe::Vec2 center();
// The top-right corner of the visible rectangle (visible origin + visible size).
floe::Vec2 topRight();
} // namespace DisplayArea
