/*
 * Turns script text into a list of checked commands and stops at the first bad line.
 * loadInputScript reads the whole file and hands it to parseInputScript, which strips comments,
 * splits each line into words and has parseLine build one command from them. The command then
 * passes through a HeldFinger that lives for the whole parse, because whether a touch is allowed
 * depends on the lines before it. The helpers describe only what is wrong; parseInputScript puts
 * the name and line number in front.
 */
#include "InputScript.h"

#include "engine/base/MessageText.h"
#include "host/Keys.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace desktop {

namespace {

// Runs of whitespace count as one gap, so a blank line gives an empty vector, which
// parseInputScript takes as its sign to skip the line.
std::vector<std::string> splitWords(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

// A word of the script in a message: cut short when it is long, so a damaged script's megabyte line
// does not flood the terminal.
std::string quoted(const std::string& word) {
    return "'" + floe::shortenForMessage(word) + "'";
}

// The carriage return is in the set because loadInputScript reads in binary, so a line ending in
// CR LF still carries its CR after getline.
std::string trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return "";
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// The whole word must be used up: "1.5x" stops at the x and is refused. from_chars also reads
// "inf" and "nan", which is why the result must be finite too. Negative numbers pass, so a caller
// that needs a range checks it itself.
bool parseFloat(const std::string& word, float& out) {
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

enum class Count { OK, NOT_A_COUNT, TOO_LARGE };

// A whole number from 0 to `most`; a number past `most` (or past what a long holds) is told apart
// from one that is not a number at all.
Count parseCount(const std::string& word, long most, long& out) {
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, out);
    // This comes before the range test so that a long run of digits with a letter after it is "not
    // a count" rather than "too large". The sign is tested here because -5 parses well and would
    // slip under the upper limit.
    if (ptr != end || word.empty() || word.front() == '-')
        return Count::NOT_A_COUNT;
    // On overflow from_chars leaves `out` as it was, so `out` is compared only when the parse
    // succeeded.
    if (ec == std::errc::result_out_of_range || (ec == std::errc() && out > most))
        return Count::TOO_LARGE;
    return ec == std::errc() ? Count::OK : Count::NOT_A_COUNT;
}

struct PadButton {
    const char* name;
    SDL_GameControllerButton button;
};
// Names are matched exactly, in lower case. kPadUsage spells out the same names by hand, so a
// button added here must be added there too.
const PadButton kPadButtons[] = {
    {"a", SDL_CONTROLLER_BUTTON_A},
    {"b", SDL_CONTROLLER_BUTTON_B},
    {"x", SDL_CONTROLLER_BUTTON_X},
    {"y", SDL_CONTROLLER_BUTTON_Y},
    {"start", SDL_CONTROLLER_BUTTON_START},
    {"back", SDL_CONTROLLER_BUTTON_BACK},
    {"lb", SDL_CONTROLLER_BUTTON_LEFTSHOULDER},
    {"rb", SDL_CONTROLLER_BUTTON_RIGHTSHOULDER},
    {"up", SDL_CONTROLLER_BUTTON_DPAD_UP},
    {"down", SDL_CONTROLLER_BUTTON_DPAD_DOWN},
    {"left", SDL_CONTROLLER_BUTTON_DPAD_LEFT},
    {"right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
};
constexpr const char* kPadUsage =
    "connect, disconnect, a button (a, b, x, y, start, back, lb, rb, up, down, left, right) or "
    "stick up|down|left|right";

// Expects the verb in w[0], so w is never empty and the subtraction below cannot wrap. On failure
// `c` may be half filled; parseLine then drops it.
bool parsePad(const std::vector<std::string>& w, ScriptCommand& c, std::string& error) {
    using Pad = ScriptCommand::Pad;
    c.kind = ScriptCommand::Kind::PAD;
    const size_t n = w.size() - 1;
    // Tested first so that a bare "pad stick" gets this message; with its single argument it would
    // otherwise reach the button search and be called an unknown pad input.
    if (n >= 1 && w[1] == "stick" && n != 2) {
        error = "'pad stick' takes one way: up, down, left or right";
        return false;
    }
    if (n == 2 && w[1] == "stick") {
        // The stick shares the key names, so a word such as "tab" is found here as well; the
        // direction test narrows it to the four ways.
        const std::optional<floe::KeyCode> way = hostcore::keyNamed(w[2]);
        if (!way || !floe::isDirectionKey(*way)) {
            error = quoted(w[2]) + " is not a way to push the stick (up, down, left or right)";
            return false;
        }
        c.pad = Pad::STICK;
        c.key = *way;
        return true;
    }
    if (n != 1) {
        error = std::string("'pad' takes ") + kPadUsage;
        return false;
    }
    if (w[1] == "connect" || w[1] == "disconnect") {
        c.pad = w[1] == "connect" ? Pad::CONNECT : Pad::DISCONNECT;
        return true;
    }
    for (const PadButton& b : kPadButtons) {
        if (w[1] == b.name) {
            c.pad = Pad::BUTTON;
            c.button = b.button;
            return true;
        }
    }
    error = "unknown pad input " + quoted(w[1]) + " (" + kPadUsage + ")";
    return false;
}

// One line's command, or an error message without the location.
std::optional<ScriptCommand> parseLine(const std::vector<std::string>& w, std::string& error) {
    // A fresh command is a QUIT, so each branch below has to set the kind, or its line would end
    // the run.
    ScriptCommand c;
    const std::string& verb = w[0];
    // Counts the words after the verb. The branches call it before they index into w, and rely on
    // || to skip the rest when it fails.
    auto wantArgs = [&](size_t least, size_t most, const char* usage) {
        const size_t n = w.size() - 1;
        if (n < least || n > most) {
            error = std::string("'") + verb + "' takes " + usage;
            return false;
        }
        return true;
    };
    // Reads w[at] and w[at + 1] without a bounds check, so wantArgs must have passed first. A
    // swipe uses it at 1 and at 3.
    auto point = [&](size_t at, floe::Vec2& p) {
        if (!parseFloat(w[at], p.x) || !parseFloat(w[at + 1], p.y)) {
            error = quoted(w[at] + " " + w[at + 1]) + " is not a point (two numbers)";
            return false;
        }
        return true;
    };

    if (verb == "wait") {
        if (!wantArgs(1, 1, "a number of frames (wait 30) or seconds (wait 1.5s)"))
            return std::nullopt;
        const std::string& arg = w[1];
        // "1.5s" goes this way and is parsed as "1.5". A lone "s" has no number to cut out, so it
        // falls to the frame branch and is refused there.
        if (arg.size() > 1 && arg.back() == 's') {
            float seconds = 0;
            if (!parseFloat(arg.substr(0, arg.size() - 1), seconds) || seconds < 0) {
                error = quoted(arg) + " is not a number of seconds";
                return std::nullopt;
            }
            // The seconds were read as a float, which near this limit holds only every fourth
            // whole number: 35791394s is stored as 35791392 and passes, while 35791396s is
            // refused.
            if (seconds > kMaxWaitSeconds) {
                error = quoted(arg) + " is too long a wait (at most " +
                        std::to_string(long(kMaxWaitSeconds)) + "s)";
                return std::nullopt;
            }
            c.kind = ScriptCommand::Kind::WAIT_SECONDS;
            c.seconds = seconds;
        } else {
            // Zero is accepted: "wait 0" is a valid command that lets no frame pass.
            const Count count = parseCount(arg, kMaxWaitFrames, c.frames);
            if (count == Count::TOO_LARGE) {
                error = quoted(arg) + " is too many frames (at most " + std::to_string(kMaxWaitFrames) + ")";
                return std::nullopt;
            }
            if (count != Count::OK) {
                error = quoted(arg) + " is not a number of frames (a whole number, or seconds as 1.5s)";
                return std::nullopt;
            }
            c.kind = ScriptCommand::Kind::WAIT_FRAMES;
        }
    } else if (verb == "tap") {
        if (!wantArgs(2, 2, "a point: tap X Y") || !point(1, c.from))
            return std::nullopt;
        c.kind = ScriptCommand::Kind::TAP;
    } else if (verb == "swipe") {
        // Six words in all means that the optional number of moves was given: the verb, four
        // coordinates and the count.
        if (!wantArgs(4, 5, "two points and an optional number of moves: swipe X1 Y1 X2 Y2 [moves]") ||
            !point(1, c.from) || !point(3, c.to))
            return std::nullopt;
        c.kind = ScriptCommand::Kind::SWIPE;
        c.frames = kDefaultSwipeMoves;
        if (w.size() == 6) {
            const Count count = parseCount(w[5], kMaxSwipeMoves, c.frames);
            if (count == Count::TOO_LARGE) {
                error = quoted(w[5]) + " is too many moves (at most " + std::to_string(kMaxSwipeMoves) + ")";
                return std::nullopt;
            }
            // Zero is a good count to parseCount, but a swipe needs at least one move, so it is
            // refused here.
            if (count != Count::OK || c.frames < 1) {
                error = quoted(w[5]) + " is not a number of moves (1 or more)";
                return std::nullopt;
            }
        }
    } else if (verb == "down" || verb == "move" || verb == "up") {
        // The usage text is a temporary string that lives until the whole condition has been
        // evaluated, so its c_str() stays valid during the call.
        if (!wantArgs(2, 2, ("a point: " + verb + " X Y").c_str()) || !point(1, c.from))
            return std::nullopt;
        c.kind = verb == "down"   ? ScriptCommand::Kind::DOWN
                 : verb == "move" ? ScriptCommand::Kind::MOVE
                                  : ScriptCommand::Kind::UP;
    } else if (verb == "cancel") {
        if (!wantArgs(0, 0, "nothing"))
            return std::nullopt;
        c.kind = ScriptCommand::Kind::CANCEL;
    } else if (verb == "resize") {
        if (!wantArgs(2, 2, "a window size: resize WIDTH HEIGHT"))
            return std::nullopt;
        // parseCount fills longs; the limit of 16384 is what lets the casts to int below keep the
        // value.
        long side[2] = {0, 0};
        for (int i = 0; i < 2; ++i) {
            const Count count = parseCount(w[1 + i], kMaxWindowSide, side[i]);
            if (count != Count::OK || side[i] < 1) {
                error =
                    quoted(w[1 + i]) + " is not a window side (1 to " + std::to_string(kMaxWindowSide) + ")";
                return std::nullopt;
            }
        }
        c.kind = ScriptCommand::Kind::RESIZE;
        c.width = int(side[0]);
        c.height = int(side[1]);
    } else if (verb == "key") {
        if (!wantArgs(1, 1, (std::string("one key: ") + hostcore::keyNameList()).c_str()))
            return std::nullopt;
        const std::optional<floe::KeyCode> key = hostcore::keyNamed(w[1]);
        if (!key) {
            error = "unknown key " + quoted(w[1]) + " (" + hostcore::keyNameList() + ")";
            return std::nullopt;
        }
        c.key = *key;
        c.kind = ScriptCommand::Kind::KEY;
    } else if (verb == "pad") {
        if (!parsePad(w, c, error))
            return std::nullopt;
    } else if (verb == "screenshot") {
        // There is no upper limit on words, since a path may hold spaces. parseInputScript fills
        // in the path from the raw line, because splitting has lost the exact spacing.
        if (w.size() < 2) {
            error = "'screenshot' takes a file path";
            return std::nullopt;
        }
        c.kind = ScriptCommand::Kind::SCREENSHOT;
    } else if (verb == "quit") {
        if (!wantArgs(0, 0, "nothing"))
            return std::nullopt;
        c.kind = ScriptCommand::Kind::QUIT;
    } else {
        error = "unknown command " + quoted(verb) +
                " (wait, tap, swipe, down, move, up, cancel, resize, key, pad, screenshot, quit)";
        return std::nullopt;
    }
    return c;
}

// The held finger across lines: one down at a time, moves and lifts only while it is down, and no
// gesture of the player's own while it is (the touch input would hold that gesture back until the
// finger lifts, and the script would wait for it for ever).
class HeldFinger {
public:
    bool check(const ScriptCommand& c, const std::string& verb, std::string& error) {
        using Kind = ScriptCommand::Kind;
        switch (c.kind) {
        case Kind::DOWN:
            if (mDownLine) {
                error =
                    "'down' while the finger is already down (since line " + std::to_string(mDownLine) + ")";
                return false;
            }
            mDownLine = c.line;
            return true;
        case Kind::MOVE:
        case Kind::UP:
        case Kind::CANCEL:
            if (!mDownLine) {
                error = "'" + verb + "' with no finger down (a 'down X Y' comes first)";
                return false;
            }
            // A move keeps the finger down; 'up' and 'cancel' both free it for the next 'down'.
            if (c.kind != Kind::MOVE)
                mDownLine = 0;
            return true;
        case Kind::TAP:
        case Kind::SWIPE:
            break;
        case Kind::KEY:
            // Other keys go on to the finger test below, since the game may turn them into a flick
            // or a tap. Pad buttons and the stick do so for the same reason.
            if (c.key == ScriptCommand::Key::BACK)
                return true;
            break;
        case Kind::PAD:
            if (c.pad == ScriptCommand::Pad::CONNECT || c.pad == ScriptCommand::Pad::DISCONNECT)
                return true;
            break;
        // Waits, resizes, screenshots and quit are allowed with the finger up or down.
        default:
            return true;
        }
        if (mDownLine) {
            error = "'" + verb + "' while the finger is down (since line " + std::to_string(mDownLine) +
                    "; 'up X Y' lifts it)";
            return false;
        }
        return true;
    }

private:
    // Zero means no finger is down, which works because script lines are numbered from 1.
    int mDownLine = 0;
};

} // namespace

// Text with no commands gives an empty list, not nullopt. One bad line discards the commands
// already read.
std::optional<std::vector<ScriptCommand>> parseInputScript(const std::string& text, const std::string& name,
                                                           std::string& error) {
    std::vector<ScriptCommand> commands;
    std::istringstream in(text);
    int lineNumber = 0;
    HeldFinger finger;
    for (std::string line; std::getline(in, line);) {
        // Counted before blank and comment lines are skipped, so messages match the numbering of
        // the file.
        ++lineNumber;
        // The cut is made wherever the '#' stands, so a screenshot path cannot hold one:
        // "screenshot a#1.png" keeps only "a".
        if (auto hash = line.find('#'); hash != std::string::npos)
            line.erase(hash);
        const std::vector<std::string> words = splitWords(line);
        if (words.empty())
            continue;
        std::string problem;
        std::optional<ScriptCommand> command = parseLine(words, problem);
        // Set before the finger check, because a 'down' stores this number as its mark; left at 0
        // it would read as no finger down.
        if (command)
            command->line = lineNumber;
        if (!command || !finger.check(*command, words[0], problem)) {
            error = name + ":" + std::to_string(lineNumber) + ": " + problem;
            return std::nullopt;
        }
        // The inner trim drops the indent so that the verb's length is the right offset: "
        // screenshot  my shot.png" loses its indent, then 10 characters, then the gap, leaving "my
        // shot.png".
        if (command->kind == ScriptCommand::Kind::SCREENSHOT) // the rest of the line: paths may hold spaces
            command->path = trim(trim(line).substr(words[0].size()));
        commands.push_back(std::move(*command));
    }
    return commands;
}

std::optional<std::vector<ScriptCommand>> loadInputScript(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the input script " + path;
        return std::nullopt;
    }
    std::ostringstream text;
    // An empty file makes this insertion fail, but str() still gives an empty string, which parses
    // to an empty script.
    text << in.rdbuf();
    return parseInputScript(text.str(), path, error);
}

} // namespace desktop
