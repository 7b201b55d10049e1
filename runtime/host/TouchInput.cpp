/*
 * Turns mouse positions and queued gestures into the director's touch calls. Mouse points become
 * design points in toDesign and pass through the finger methods, while queued gestures wait in
 * mQueue until advanceFrame hands one step at a time to deliver. mMouseDown and the queue keep the
 * two sources apart: a press is refused while the queue holds anything, and a gesture does not
 * begin while a press is held.
 */
#include "host/TouchInput.h"

#include "engine/core/Director.h"

namespace hostcore {

using floe::Director;
using floe::Vec2;

Gesture makeTap(const Vec2& at) {
    return {{TouchStep::Phase::BEGAN, at}, {TouchStep::Phase::ENDED, at}};
}

Gesture makeSwipe(const Vec2& from, const Vec2& to, int moves) {
    if (moves < 1)
        moves = 1;
    Gesture gesture{{TouchStep::Phase::BEGAN, from}};
    for (int i = 1; i <= moves; ++i) {
        const float t = float(i) / float(moves);
        // The last move uses `to` itself, so float rounding cannot leave the finger short of it.
        // With 2 moves from x 0 to x 60, t is 0.5 and gives 30, then `to` gives 60.
        gesture.push_back({TouchStep::Phase::MOVED, i == moves ? to : from + (to - from) * t});
    }
    gesture.push_back({TouchStep::Phase::ENDED, to});
    return gesture;
}

Vec2 flickStartPoint() {
    const Director& director = Director::getInstance();
    const Vec2 origin = director.getVisibleOrigin();
    // With a visible origin of (0, 0) and a visible width of 450 this is (224.5, 540.5).
    return Vec2(origin.x + director.getVisibleSize().width * 0.5f - 0.5f, origin.y + 540.5f);
}

Gesture makeFlick(FlickDirection direction) {
    Vec2 step;
    switch (direction) {
    case FlickDirection::UP:
        step = Vec2(0, 1);
        break;
    case FlickDirection::DOWN:
        step = Vec2(0, -1);
        break;
    case FlickDirection::LEFT:
        step = Vec2(-1, 0);
        break;
    case FlickDirection::RIGHT:
        step = Vec2(1, 0);
        break;
    }
    const Vec2 start = flickStartPoint();
    return makeSwipe(start, start + step * kFlickDistance, 2);
}

const char* flickCommand(FlickDirection direction) {
    // Indexed by the enum's value, so the order must stay that of FlickDirection.
    static const char* const kCommands[] = {"key up", "key down", "key left", "key right"};
    return kCommands[int(direction)];
}

Vec2 TouchInput::toDesign(const Vec2& framePixel) {
    return Director::getInstance().convertFramePointToDesign(framePixel);
}

void TouchInput::mouseDown(const Vec2& framePixel) {
    // The border round the scene is not part of it: a press there starts nothing.
    if (!Director::getInstance().getViewport().containsPoint(framePixel))
        return;
    fingerDown(toDesign(framePixel));
}

void TouchInput::mouseMoved(const Vec2& framePixel) {
    fingerMoved(toDesign(framePixel));
}

void TouchInput::mouseUp(const Vec2& framePixel) {
    // Unlike a press, a release is not tested against the viewport, so a touch dragged onto the
    // border still ends.
    fingerUp(toDesign(framePixel));
}

void TouchInput::fingerDown(const Vec2& design) {
    // A refused press leaves mMouseDown false, so its later moves and release are dropped too, and
    // the director never hears an end without a beginning.
    if (isBusy() || mMouseDown)
        return;
    mMouseDown = true;
    if (mObserver)
        mObserver->mouseDown(design);
    Director::getInstance().handleTouchBegan(design);
}

void TouchInput::fingerMoved(const Vec2& design) {
    if (!mMouseDown)
        return;
    if (mObserver)
        mObserver->mouseMoved(design);
    Director::getInstance().handleTouchMoved(design);
}

void TouchInput::fingerUp(const Vec2& design) {
    if (!mMouseDown)
        return;
    mMouseDown = false;
    if (mObserver)
        mObserver->mouseUp(design);
    Director::getInstance().handleTouchEnded(design);
}

void TouchInput::cancelMouse() {
    if (!mMouseDown)
        return;
    mMouseDown = false;
    if (mObserver)
        mObserver->mouseCancelled();
    Director::getInstance().handleTouchCancelled(Vec2());
}

void TouchInput::queueGesture(Gesture gesture, std::string command) {
    // An empty gesture must not enter the queue, because advanceFrame reads a step of the front
    // gesture before it compares mNextStep with the size.
    if (!gesture.empty())
        mQueue.push_back({std::move(gesture), std::move(command)});
}

void TouchInput::deliver(const TouchStep& step) {
    // Through frame pixels and back, as a mouse at that spot would go.
    const Director& director = Director::getInstance();
    const Vec2 design = toDesign(director.convertDesignPointToFrame(step.design));
    Director& d = Director::getInstance();
    switch (step.phase) {
    case TouchStep::Phase::BEGAN:
        d.handleTouchBegan(design);
        break;
    case TouchStep::Phase::MOVED:
        d.handleTouchMoved(design);
        break;
    case TouchStep::Phase::ENDED:
        d.handleTouchEnded(design);
        break;
    }
}

void TouchInput::advanceFrame() {
    // A held mouse delays only a gesture that has not begun; one in progress plays to its end.
    if (mQueue.empty() || (mNextStep == 0 && mMouseDown))
        return;
    const Queued& front = mQueue.front();
    if (mNextStep == 0 && mObserver)
        mObserver->gestureStarted(front.command, front.gesture.size());
    deliver(front.gesture[mNextStep++]);
    // A tap has 2 steps: BEGAN leaves mNextStep at 1, and the next frame's ENDED makes it 2 and
    // removes the gesture. Removal follows delivery, so isBusy() is still true while the last step
    // is handled.
    if (mNextStep >= front.gesture.size()) {
        mQueue.pop_front();
        mNextStep = 0;
    }
}

} // namespace hostcore
