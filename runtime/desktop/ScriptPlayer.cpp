#include "ScriptPlayer.h"

#include "InputRecorder.h"
#include "engine/event/KeyboardDispatch.h"

namespace desktop {

namespace {
// Frame times are floats: 90 steps of 1/60 s must count as 1.5 s.
constexpr double kSecondsSlack = 1e-4;
} // namespace

bool ScriptPlayer::continueActive(float dt) {
    using Kind = ScriptCommand::Kind;
    switch (mActive->kind) {
    case Kind::WAIT_FRAMES:
        if (mFramesLeft > 0) {
            --mFramesLeft;
            return true;
        }
        return false;
    case Kind::WAIT_SECONDS:
        if (mElapsed + kSecondsSlack < mActive->seconds) {
            mElapsed += dt;
            return true;
        }
        return false;
    default: // gestures: done once the touch input has played them out
        return mTouch.isBusy();
    }
}

bool ScriptPlayer::start(const ScriptCommand& c, ScriptFrame& frame) {
    using Kind = ScriptCommand::Kind;
    using Key = ScriptCommand::Key;
    switch (c.kind) {
    case Kind::WAIT_FRAMES:
        mFramesLeft = c.frames;
        break;
    case Kind::WAIT_SECONDS:
        mElapsed = 0;
        break;
    case Kind::TAP:
        mTouch.queueGesture(makeTap(c.from), tapCommand(c.from));
        break;
    case Kind::SWIPE:
        mTouch.queueGesture(makeSwipe(c.from, c.to, int(c.frames)), swipeCommand(c.from, c.to, c.frames));
        break;
    case Kind::DOWN:
        mTouch.fingerDown(c.from);
        return false;
    case Kind::MOVE:
        mTouch.fingerMoved(c.from);
        return false;
    case Kind::UP:
        mTouch.fingerUp(c.from);
        return false;
    case Kind::CANCEL:
        mTouch.cancelMouse();
        return false;
    case Kind::RESIZE:
        if (mHost.resizeWindow)
            mHost.resizeWindow(c.width, c.height);
        return false;
    case Kind::KEY:
        switch (c.key) {
        case Key::ESCAPE:
            if (mHost.backKey)
                mHost.backKey();
            return false;
        case Key::UP:
            mTouch.queueGesture(makeFlick(FlickDirection::UP), "key up");
            break;
        case Key::DOWN:
            mTouch.queueGesture(makeFlick(FlickDirection::DOWN), "key down");
            break;
        case Key::LEFT:
            mTouch.queueGesture(makeFlick(FlickDirection::LEFT), "key left");
            break;
        case Key::RIGHT:
            mTouch.queueGesture(makeFlick(FlickDirection::RIGHT), "key right");
            break;
        }
        break;
    case Kind::SCREENSHOT:
        frame.screenshots.push_back(&c);
        if (mHost.screenshotAsked)
            mHost.screenshotAsked(c.path);
        return false;
    case Kind::QUIT:
        frame.quit = true;
        return false;
    }
    return true;
}

ScriptFrame ScriptPlayer::step(float dt) {
    ScriptFrame frame;
    while (!frame.quit) {
        if (mActive) {
            if (continueActive(dt))
                return frame;
            mActive = nullptr;
        }
        if (mNext >= mCommands.size())
            break;
        const ScriptCommand& command = mCommands[mNext++];
        if (start(command, frame))
            mActive = &command;
        // A picture shows the frame as it stood at the command: a resize or touch right after it
        // waits for the next frame (a wait, another picture or the end change nothing now).
        if (command.kind == ScriptCommand::Kind::SCREENSHOT && mNext < mCommands.size()) {
            using Kind = ScriptCommand::Kind;
            const Kind next = mCommands[mNext].kind;
            if (next != Kind::SCREENSHOT && next != Kind::QUIT && next != Kind::WAIT_FRAMES &&
                next != Kind::WAIT_SECONDS)
                return frame;
        }
    }
    return frame;
}

} // namespace desktop
