#pragma once
// Plays an input script frame by frame. Each frame, before the director runs it, step() carries
// out commands until one needs frames to pass:
//   wait N         takes N frames; wait Xs takes frames until their frame time adds up to X seconds;
//   tap / swipe    queue a gesture on the touch input and take the frames it plays in;
//   key NAME       the host's key: a flick or a button's tap it queues takes its frames, a move of
//                  the focus none;
//   pad ...        the virtual game controller: connect takes the frames until the game has it
//                  (at most a second), disconnect until it is gone; a button is held for one frame
//                  and let go, the stick pushed for one frame and let go, each then taking the
//                  frames of the flick or tap the game made of it;
//   down / move / up / cancel
//                  the touch input's held finger (the mouse's touch), at once, taking no frame: a
//                  recording puts a `wait 1` between frames, so a press and its first motion (or
//                  the last motion and the release) may share one, as they do with a real mouse;
//   resize W H     asked of the host at once, in order with the touches;
//   screenshot     asks for the frame being drawn now (taken after it is drawn);
//   quit           ends the run before this frame is drawn.
// A command after a tap therefore starts on the frame after the finger has lifted.

#include "InputScript.h"
#include "TouchInput.h"

#include <functional>
#include <vector>

namespace desktop {

struct ScriptFrame {
    std::vector<const ScriptCommand*> screenshots; // of this frame, once drawn
    bool quit = false;
};

// What a script asks of the host itself, so that a recording hears it as it would the player's.
struct ScriptHostActions {
    // A key, heard as the player's would be.
    std::function<void(floe::KeyCode)> key;
    std::function<void(int width, int height)> resizeWindow;
    // A screenshot was asked for (it is taken once the frame is drawn): heard in order with the
    // rest, so a recording writes it where the script had it.
    std::function<void(const std::string& path)> screenshotAsked;
    // The virtual game controller: plugged in or out; whether the game has it open now; a button
    // held or let go; the left stick's position.
    std::function<void(bool plugged)> padPlug;
    std::function<bool()> padHeard;
    std::function<void(SDL_GameControllerButton button, bool down)> padButton;
    std::function<void(Sint16 x, Sint16 y)> padStick;
};

class ScriptPlayer {
public:
    ScriptPlayer(std::vector<ScriptCommand> commands, TouchInput& touch, ScriptHostActions host)
        : mCommands(std::move(commands)), mTouch(touch), mHost(std::move(host)) {}

    // This frame's share of the script; `dt` is the frame time this frame will advance by.
    ScriptFrame step(float dt);
    bool isFinished() const { return mNext >= mCommands.size() && !mActive; }

private:
    // Starts commands[mNext]; true when it needs this frame (and maybe more).
    bool start(const ScriptCommand& command, ScriptFrame& frame);
    // Whether the running command still needs this frame.
    bool continueActive(float dt);
    bool continuePad();
    // A gesture the command queued is still playing (one waiting for the held finger is not waited for).
    bool gesturePlaying() const { return mTouch.isBusy() && !mTouch.isMouseDown(); }
    void startPad(const ScriptCommand& command);

    std::vector<ScriptCommand> mCommands;
    TouchInput& mTouch;
    ScriptHostActions mHost;
    size_t mNext = 0;
    const ScriptCommand* mActive = nullptr;
    long mFramesLeft = 0; // a wait's frames; a pad's frames until its button or stick is let go
    double mElapsed = 0;
};

} // namespace desktop
