#pragma once
// The input-script language of the desktop host (documented in README.md beside this file): one
// command a line, '#' starts a comment, coordinates are design points.
//
//   wait N | wait Xs      let N frames / X seconds of frame time pass
//   tap X Y               finger down, up on the next frame
//   swipe X1 Y1 X2 Y2 [M] finger down, M moves (default 4) one frame apart, up at the end
//   down X Y | move X Y | up X Y | cancel
//                         the held finger, one touch each, in the frame the script reaches it
//   resize W H            the window's new size (what a player's resize does)
//   key NAME              a key: up, down, left, right, escape, tab, backtab, enter, space,
//                         pageup, pagedown, button-x, button-y, start, a to z (host/Keys.h)
//   pad connect|disconnect
//                         plugs the virtual game controller in or out (VirtualPad.h)
//   pad BUTTON            presses and lets go a button of it: a, b, x, y, start, back, lb, rb, or
//                         the d-pad's up, down, left, right
//   pad stick up|down|left|right
//                         pushes its left stick that way and lets it go
//   screenshot PATH       the frame being drawn, as a PNG
//   quit                  end the run

#include "TouchInput.h"
#include "engine/base/Geometry.h"
#include "engine/event/KeyCode.h"

#include <SDL.h>
#include <optional>
#include <string>
#include <vector>

namespace desktop {

struct ScriptCommand {
    enum class Kind {
        WAIT_FRAMES,
        WAIT_SECONDS,
        TAP,
        SWIPE,
        DOWN,
        MOVE,
        UP,
        CANCEL,
        RESIZE,
        KEY,
        PAD,
        SCREENSHOT,
        QUIT
    };
    using Key = floe::KeyCode;
    enum class Pad { CONNECT, DISCONNECT, BUTTON, STICK };

    Kind kind = Kind::QUIT;
    int line = 0;        // 1-based, for messages
    long frames = 0;     // WAIT_FRAMES; SWIPE: the number of moves
    double seconds = 0;  // WAIT_SECONDS
    floe::Vec2 from;     // TAP, DOWN, MOVE, UP: the point; SWIPE: the start
    floe::Vec2 to;       // SWIPE: the end
    Key key = Key::BACK; // KEY; PAD STICK: the way the stick is pushed
    Pad pad = Pad::CONNECT;
    SDL_GameControllerButton button = SDL_CONTROLLER_BUTTON_A; // PAD BUTTON
    std::string path;                                          // SCREENSHOT
    int width = 0, height = 0;                                 // RESIZE, in window units (those of --size)
};

constexpr long kDefaultSwipeMoves = 4;
// Limits a script must keep to. A swipe holds one step per move in memory, and the player counts
// frames in an int, so larger numbers are refused when the script is read, not met mid-run.
constexpr long kMaxSwipeMoves = 3600;        // a minute of frames
constexpr long kMaxWaitFrames = 2147483647;  // 2^31 - 1
constexpr double kMaxWaitSeconds = 35791394; // as many frames at 60 a second
constexpr long kMaxWindowSide = 16384;       // what SDL's renderers can hold

// The commands of a script, or nullopt with `error` = "NAME:LINE: what is wrong" for the first bad
// line. `name` is only used in messages.
std::optional<std::vector<ScriptCommand>> parseInputScript(const std::string& text, const std::string& name,
                                                           std::string& error);

// Reads and parses a script file; a file that cannot be read is an error too.
std::optional<std::vector<ScriptCommand>> loadInputScript(const std::string& path, std::string& error);

} // namespace desktop
