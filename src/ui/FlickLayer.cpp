/*
 * Turns the moves of a touch into flick directions. init registers detectFlick as the move
 * callable, which TouchNode::onTouchMoved runs instead of its drift check. The distance is taken
 * from the start of the touch, so once past the limit further moves report again.
 */
#include "ui/FlickLayer.h"

#include <cmath>

FlickLayer* FlickLayer::create(const floe::Size& size, const floe::Vec2& anchor, bool swallow) {
    return floe::createAutoreleased(new FlickLayer(), size, anchor, swallow);
}

bool FlickLayer::init(const floe::Size& size, const floe::Vec2& anchor, bool swallow) {
    TouchLayer::init(size, anchor, swallow);
    // Taking the moves also turns off drift cancelling: a flick keeps the touch tracked.
    addMoveEvent([this](floe::Touch* touch, floe::Event*) { detectFlick(touch); });
    return true;
}

void FlickLayer::addFlickEvent(FlickEvent event) {
    _flickEvent = std::move(event);
}

void FlickLayer::detectFlick(floe::Touch* touch) {
    const floe::Vec2 moved = touch->getLocation() - touch->getStartLocation();
    if (std::fabs(moved.x) < kCancelDistance && std::fabs(moved.y) < kCancelDistance)
        return;
    _cancel();
    if (!_flickEvent)
        return;
    // Vertical is tested first, so a move of (80, 55) is UP. The early return above leaves only x
    // at or below minus the limit for the last branch.
    eFLICK_DIRECTION direction;
    if (moved.y >= kCancelDistance)
        direction = UP;
    else if (moved.y <= -kCancelDistance)
        direction = DOWN;
    else if (moved.x >= kCancelDistance)
        direction = RIGHT;
    else
        direction = LEFT;
    auto flicked = _flickEvent; // the callable may replace itself
    flicked(direction);
}
