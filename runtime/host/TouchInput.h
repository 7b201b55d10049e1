#pragma once
// The single touch the director hears, from three sources: the mouse (frame pixels), gestures of
// an input script (design points) and flicks made from the arrow keys. Scripted gestures and flicks
// are played one step per frame, one after another; none starts while the mouse button is down,
// and the mouse is ignored while one plays, so two fingers never overlap.
//
// Every point goes the same way a mouse position does: frame pixel -> design point through the
// director's mapping, so a scripted tap lands exactly where a click on that spot would.

#include "engine/base/Geometry.h"

#include <deque>
#include <string>
#include <vector>

namespace hostcore {

enum class FlickDirection { UP, DOWN, LEFT, RIGHT };

struct TouchStep {
    enum class Phase { BEGAN, MOVED, ENDED };
    Phase phase;
    floe::Vec2 design; // where the finger is, in design points
};
using Gesture = std::vector<TouchStep>; // one step per frame

// A tap: down, then up on the next frame.
Gesture makeTap(const floe::Vec2& at);
// Down at `from`, `moves` equal steps (at least 1) reaching `to`, then up at `to`.
Gesture makeSwipe(const floe::Vec2& from, const floe::Vec2& to, int moves);

// Where an arrow-key flick starts: the middle of the board, which the game centres on the visible
// width: (visible origin x + visible width / 2 - 0.5, visible origin y + 540.5).
floe::Vec2 flickStartPoint();
constexpr float kFlickDistance = 60;
// Down at the board middle, two moves of 30 points, up 60 points away.
Gesture makeFlick(FlickDirection direction);
// The input-script command that plays the same flick ("key left"), which a recording writes for it.
const char* flickCommand(FlickDirection direction);

// Hears what reaches the director through the touch input: the start of each queued gesture (with
// the script command it came from, if any) and the mouse's touches (in design points).
class TouchObserver {
public:
    virtual ~TouchObserver() = default;
    virtual void gestureStarted(const std::string& command, size_t steps) = 0;
    virtual void mouseDown(const floe::Vec2& design) = 0;
    virtual void mouseMoved(const floe::Vec2& design) = 0;
    virtual void mouseUp(const floe::Vec2& design) = 0;
    virtual void mouseCancelled() = 0;
};

class TouchInput {
public:
    void setObserver(TouchObserver* observer) { mObserver = observer; }

    void mouseDown(const floe::Vec2& framePixel);
    void mouseMoved(const floe::Vec2& framePixel);
    void mouseUp(const floe::Vec2& framePixel);
    // The same touch at a design point, for a script's down / move / up: a recorded point is where
    // the mouse already landed, so it is not passed through pixels again (that could move it by a
    // rounding step).
    void fingerDown(const floe::Vec2& design);
    void fingerMoved(const floe::Vec2& design);
    void fingerUp(const floe::Vec2& design);
    bool isMouseDown() const { return mMouseDown; }
    // The window lost the mouse (focus gone): the touch in progress is cancelled.
    void cancelMouse();

    // `command`: the input-script command that plays the same gesture ("key left", "tap 10 20"),
    // told to the observer when the gesture starts.
    void queueGesture(Gesture gesture, std::string command = {});
    // A gesture is playing or waiting.
    bool isBusy() const { return !mQueue.empty(); }
    // Plays the next step of the gesture in progress; call once per frame, before the director's.
    void advanceFrame();

private:
    static floe::Vec2 toDesign(const floe::Vec2& framePixel);
    void deliver(const TouchStep& step);

    struct Queued {
        Gesture gesture;
        std::string command;
    };
    bool mMouseDown = false;
    TouchObserver* mObserver = nullptr;
    std::deque<Queued> mQueue;
    size_t mNextStep = 0; // in mQueue.front()
};

} // namespace hostcore
