#include "ScriptPlayer.h"

#include "InputRecorder.h"
#include "engine/core/Director.h"
#include "engine/event/FocusNavigator.h"

namespace desktop {

namespace {
// Frame times are floats: 90 steps of 1/60 s must count as 1.5 s.
constexpr double kSecondsSlack = 1e-4;
// How long a plugged-in or unplugged pad may take to reach the game.
constexpr long kPadPlugFrames = 60;
constexpr Sint16 kStickPushed = 32767;

// A scripted finger is a pointer: the keys' focus hides, as it does for the mouse.
void pointerUsed() {
    floe::Director::getInstance().getFocusNavigator().pointerUsed();
}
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
    case Kind::KEY:
        return gesturePlaying();
    case Kind::PAD:
        return continuePad();
    default: // gestures: done once the touch input has played them out
        return mTouch.isBusy();
    }
}

void ScriptPlayer::startPad(const ScriptCommand& c) {
    using Pad = ScriptCommand::Pad;
    switch (c.pad) {
    case Pad::CONNECT:
    case Pad::DISCONNECT:
        if (mHost.padPlug)
            mHost.padPlug(c.pad == Pad::CONNECT);
        mFramesLeft = kPadPlugFrames;
        break;
    case Pad::BUTTON:
        if (mHost.padButton)
            mHost.padButton(c.button, true);
        mFramesLeft = 2; // this frame, and the next in which the game hears it
        break;
    case Pad::STICK: {
        const Sint16 x = c.key == floe::KeyCode::LEFT    ? -kStickPushed
                         : c.key == floe::KeyCode::RIGHT ? kStickPushed
                                                         : 0;
        const Sint16 y = c.key == floe::KeyCode::UP     ? -kStickPushed
                         : c.key == floe::KeyCode::DOWN ? kStickPushed
                                                        : 0;
        if (mHost.padStick)
            mHost.padStick(x, y);
        mFramesLeft = 2;
        break;
    }
    }
}

bool ScriptPlayer::continuePad() {
    using Pad = ScriptCommand::Pad;
    switch (mActive->pad) {
    case Pad::CONNECT:
    case Pad::DISCONNECT: {
        const bool heard = mHost.padHeard && mHost.padHeard();
        if (heard == (mActive->pad == Pad::CONNECT))
            return false;
        return --mFramesLeft > 0;
    }
    case Pad::BUTTON:
    case Pad::STICK:
        // Held until the frame in which the game hears it, then let go.
        if (mFramesLeft > 0) {
            if (--mFramesLeft > 0)
                return true;
            if (mActive->pad == Pad::BUTTON && mHost.padButton)
                mHost.padButton(mActive->button, false);
            if (mActive->pad == Pad::STICK && mHost.padStick)
                mHost.padStick(0, 0);
            return true;
        }
        return gesturePlaying();
    }
    return false;
}

bool ScriptPlayer::start(const ScriptCommand& c, ScriptFrame& frame) {
    using Kind = ScriptCommand::Kind;
    switch (c.kind) {
    case Kind::WAIT_FRAMES:
        mFramesLeft = c.frames;
        break;
    case Kind::WAIT_SECONDS:
        mElapsed = 0;
        break;
    case Kind::TAP:
        pointerUsed();
        mTouch.queueGesture(makeTap(c.from), tapCommand(c.from));
        break;
    case Kind::SWIPE:
        pointerUsed();
        mTouch.queueGesture(makeSwipe(c.from, c.to, int(c.frames)), swipeCommand(c.from, c.to, c.frames));
        break;
    case Kind::DOWN:
        pointerUsed();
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
        if (mHost.key)
            mHost.key(c.key);
        return gesturePlaying();
    case Kind::PAD:
        startPad(c);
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
