#pragma once
// Writes what the player does as an input script (the language of InputScript.h), so that
// `--script FILE --fixed-step` plays it again to the same frames:
//
//   a gesture that starts playing in frame n (an arrow key, a pad's d-pad or stick, a scripted tap
//   or swipe)                  -> "key left", "tap X Y", "swipe X1 Y1 X2 Y2 M" in frame n;
//   the back key               -> "key escape";
//   a mouse press and release  -> "tap X Y" when released on the next frame at the same point,
//                                 otherwise "swipe" from the press to the release point over the
//                                 same frames (the moves in between become equal steps);
//   a script's screenshot      -> "screenshot PATH", so a replay takes the same pictures;
//   the end of the run         -> "quit".
//
// Waits between commands are counted in frames: the recording starts each command in the frame
// its original happened, unless the one before it still plays then (a replayed gesture finishes
// before the next command starts), in which case it follows straight after. Each line is written
// as soon as it is known, so a run that crashes leaves what it did so far.

#include "TouchInput.h"

#include <fstream>
#include <string>
#include <vector>

namespace desktop {

// A number exactly as the script parser will read it back.
std::string scriptNumber(float value);
std::string tapCommand(const floe::Vec2& at);
std::string swipeCommand(const floe::Vec2& from, const floe::Vec2& to, long moves);

class InputRecorder : public TouchObserver {
public:
    // Opens (truncates) the file; false with `error` when it cannot be written.
    bool open(const std::string& path, const std::string& header, std::string& error);
    bool isOpen() const { return mOut.is_open(); }

    // The frame the host is in now (0 for the first); everything recorded belongs to it.
    void setFrame(long frame) { mFrame = frame; }

    // A "# text" line, for whoever reads the recording.
    void comment(const std::string& text);
    void backKey();
    void screenshot(const std::string& path);
    // The run ends before frame `frame` is drawn.
    void finish();

    // TouchObserver
    void gestureStarted(const std::string& command, size_t steps) override;
    void mouseDown(const floe::Vec2& design) override;
    void mouseMoved(const floe::Vec2& design) override;
    void mouseUp(const floe::Vec2& design) override;
    void mouseCancelled() override;

    // What has been written so far (also kept in memory, for tests).
    const std::string& text() const { return mText; }

private:
    struct Line {
        long frame;
        std::string command;
        long frames; // how many frames the command plays
    };
    void emit(const Line& line);
    void write(const std::string& text);
    void releaseMouse(const floe::Vec2& at);

    std::ofstream mOut;
    std::string mText;
    long mFrame = 0;
    long mCursor = 0; // the frame in which a replay would start the next command

    bool mMouseDown = false;
    long mDownFrame = 0;
    floe::Vec2 mDownAt, mLastAt;
    std::vector<Line> mHeld; // what happened while the mouse was held: written after its gesture
};

} // namespace desktop
