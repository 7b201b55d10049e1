#pragma once
// Plays an input script frame by frame. Each frame, before the director runs it, step() carries
// out commands until one needs frames to pass:
//   wait N       takes N frames; wait Xs takes frames until their frame time adds up to X seconds;
//   tap / swipe  queue a gesture on the touch input and take the frames it plays in;
//   key ARROW    queues a flick and takes its frames; key escape asks the host to pass the back key on at
//   once; screenshot   asks for the frame being drawn now (taken after it is drawn); quit         ends the
//   run before this frame is drawn.
// A command after a tap therefore starts on the frame after the finger has lifted.

#include "InputScript.h"
#include "TouchInput.h"

#include <vector>

namespace desktop {

struct ScriptFrame {
    std::vector<const ScriptCommand*> screenshots; // of this frame, once drawn
    int backKeys = 0;                              // to pass on now, before the frame runs
    bool quit = false;
};

class ScriptPlayer {
public:
    ScriptPlayer(std::vector<ScriptCommand> commands, TouchInput& touch)
        : mCommands(std::move(commands)), mTouch(touch) {}

    // This frame's share of the script; `dt` is the frame time this frame will advance by.
    ScriptFrame step(float dt);
    bool isFinished() const { return mNext >= mCommands.size() && !mActive; }

private:
    // Starts commands[mNext]; true when it needs this frame (and maybe more).
    bool start(const ScriptCommand& command, ScriptFrame& frame);
    // Whether the running command still needs this frame.
    bool continueActive(float dt);

    std::vector<ScriptCommand> mCommands;
    TouchInput& mTouch;
    size_t mNext = 0;
    const ScriptCommand* mActive = nullptr;
    long mFramesLeft = 0;
    double mElapsed = 0;
};

} // namespace desktop
