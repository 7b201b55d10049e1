#pragma once
// How the seal, stones and animals travel: a fixed number of units per frame in a straight line.

#include "engine/base/Geometry.h"

namespace floe {
class Node;
}

namespace PuzzleMotion {

// Moves the node one step of speed units towards target. A step that reaches or passes the target
// lands exactly on it, so a slide never overshoots a square's centre; returns true then.
bool stepTowards(floe::Node& node, const floe::Vec2& target, float speed);

} // namespace PuzzleMotion
