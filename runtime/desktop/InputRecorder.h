#pragma once
// Writes what the player does as an input script (the language of InputScript.h), so that
// `--script FILE --fixed-step` plays it again to the same frames:
//
//   a gesture that starts playing in frame n (an arrow key, a pad's d-pad or stick, a scripted tap
//   or swipe)                  -> "key left", "tap X Y", "swipe X1 Y1 X2 Y2 M" in frame n;
//   a key that plays no gesture (the back key, a move of the focus)
//                              -> "key escape", "key tab", ...; a key whose press is a button's
//                                 tap, as the gesture: "key enter";
//   a mouse click released on the next frame at the same point, with nothing else in those two
//   frames                     -> "tap X Y";
//   any other press            -> "down X Y", then for each frame it moves in "move X Y" (the last
//                                 point of that frame: motion is coalesced to one move a frame),
//                                 then "up X Y", or "cancel" when the window lost the mouse;
//   the window's new size      -> "resize W H";
//   a script's screenshot      -> "screenshot PATH", so a replay takes the same pictures;
//   the end of the run         -> "quit".
//
// Waits between commands are counted in frames: the recording starts each command in the frame
// its original happened, unless the one before it still plays then (a replayed gesture finishes
// before the next command starts), in which case it follows straight after. The held finger's
// commands take no frame, so they keep their frames exactly, and their order with the back key
// and resizes within a frame. Each line is written as soon as it is known (a press as soon as it
// cannot be a tap any more), so a run that crashes leaves what it did so far.

#include "TouchInput.h"
#include "engine/event/KeyCode.h"

#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace desktop {

// A number exactly as the script parser will read it back.
std::string scriptNumber(float value);
std::string tapCommand(const floe::Vec2& at);
std::string swipeCommand(const floe::Vec2& from, const floe::Vec2& to, long moves);
// "down X Y", "move X Y", "up X Y".
std::string fingerCommand(const char* verb, const floe::Vec2& at);

class InputRecorder : public TouchObserver {
public:
    // Opens (truncates) the file; false with `error` when it cannot be written.
    bool open(const std::string& path, const std::string& header, std::string& error);
    bool isOpen() const { return mOut.is_open(); }

    // The frame the host is in now (0 for the first); everything recorded belongs to it. A new frame
    // ends the coalescing of the last one's motion.
    void setFrame(long frame);

    // A "# text" line, for whoever reads the recording.
    void comment(const std::string& text);
    void key(floe::KeyCode key);
    void backKey() { key(floe::KeyCode::BACK); }
    void screenshot(const std::string& path);
    void resize(int width, int height);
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
    struct Touch {
        long frame;
        floe::Vec2 at;
    };
    // Writes what is held back, then `line`.
    void emit(const Line& line);
    void place(const Line& line);
    void write(const std::string& text);
    // Writes the press, tap or motion held back, as far as frame `frame` decides them: everything
    // when `all`, else only what can no longer change.
    void settle(long frame, bool all);

    std::ofstream mOut;
    std::string mText;
    long mFrame = 0;
    long mCursor = 0; // the frame in which a replay would start the next command

    bool mMouseDown = false;
    std::optional<Touch> mPress; // a press not yet written: it may still become a tap
    std::optional<Touch> mTap;   // released on the next frame: a tap unless that frame has more
    std::optional<Touch> mMove;  // the last motion of its frame, not yet written
};

} // namespace desktop
