/*
 * Moves a node by one straight step per call and reports arrival.
 */
#include "puzzle/PuzzleMotion.h"

#include "engine/scene/Node.h"

bool PuzzleMotion::stepTowards(floe::Node& node, const floe::Vec2& target, float speed) {
    const floe::Vec2 p = node.getPosition();
    const floe::Vec2 toTarget = target - p;
    const float distance = toTarget.length();
    // Already there: no direction to step in.
    const floe::Vec2 step = distance > 0.0f ? toTarget * (speed / distance) : floe::Vec2();
    const floe::Vec2 next = p + step;
    const floe::Vec2 rest = target - next;
    // The dot product is zero or negative once the step reaches or passes the target: speed 10 at
    // distance 4 gives 10 * -6 = -60.
    if (step.x * rest.x + step.y * rest.y <= 0.0f) {
        node.setPosition(target);
        return true;
    }
    node.setPosition(next);
    return false;
}
