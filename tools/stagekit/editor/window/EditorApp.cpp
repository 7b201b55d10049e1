/*
 * Turns the command line of the edit command into EditOptions, then builds an Editor from them and
 * runs it. Mistakes by the user travel as invalid_argument, from the parsing here as well as from
 * the editor's start, and end as a message on stderr with exit code 2. Other exceptions, such as a
 * window that cannot be opened, pass through to the caller. Otherwise the exit code is 0 for help
 * or whatever the editor returns.
 */
#include "EditorApp.h"

#include "Editor.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace stagekit::editor {

// Kept by hand: an option added to parseEditOptions appears in the help only if it is written here
// too.
const char* const kEditUsage =
    R"(  edit     [--stage ID | --file FILE | --code CODE | --new WxH] [--assets DIR] [--section N] [--version V]
           [--out FILE] [--language ja|zh-hk] [--headless] [--script FILE] [--screenshot OUT.png]
           [--size WxH] [--state-limit N]
           the stage editor: paint a board, see the solver's verdict live, watch the
           solution, play it in the game, save it as a file or into the data scripts;
           --code opens a stage code (the editor's "Copy code" makes them)
)";

namespace {

// Reads WxH and insists that both numbers use up their whole part. "6x8" passes, while "6x8y"
// fails because stoi stops after one of two characters. Negative numbers get through, so limits on
// the range are the caller's concern.
std::pair<int, int> sizeOf(const std::string& flag, const std::string& text) {
    const size_t x = text.find('x');
    try {
        if (x != std::string::npos) {
            size_t usedW = 0;
            size_t usedH = 0;
            const int w = std::stoi(text.substr(0, x), &usedW);
            const int h = std::stoi(text.substr(x + 1), &usedH);
            if (usedW == x && usedH == text.size() - x - 1) {
                return {w, h};
            }
        }
    } catch (const std::exception&) {
    }
    // Text without an x, trailing characters and the exceptions stoi throws for non-numbers or
    // overflow all end here with the same message.
    throw std::invalid_argument(flag + " wants WxH, such as 6x6, not \"" + text + "\"");
}

// Accepts the text only if stoi consumed all of it: "12a" stops after 2 of 3 characters and is
// refused. Overflow is caught and reported the same way.
int numberOf(const std::string& flag, const std::string& text) {
    try {
        size_t used = 0;
        const int n = std::stoi(text, &used);
        if (used == text.size()) {
            return n;
        }
    } catch (const std::exception&) {
    }
    throw std::invalid_argument(flag + " wants a number, not \"" + text + "\"");
}

// Reads flags from left to right, then checks what can only be judged once all are known. A
// repeated option other than a source takes its last value.
EditOptions parseEditOptions(const std::vector<std::string>& args) {
    EditOptions o;
    // Counts source flags as they come, so --file given twice is refused just as --file with
    // --stage is.
    int sources = 0;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        if (flag == "--headless") {
            o.headless = true;
            continue;
        }
        // Only --headless stands alone; a last word without a follower is either an option lacking
        // its value or a stray argument, and the leading dashes decide which message fits.
        if (i + 1 >= args.size()) {
            throw std::invalid_argument(flag.rfind("--", 0) == 0 ? flag + " needs a value"
                                                                 : "unexpected argument \"" + flag + "\"");
        }
        const std::string& value = args[++i];
        if (flag == "--stage") {
            o.stageId = numberOf(flag, value);
            ++sources;
        } else if (flag == "--file") {
            o.file = value;
            ++sources;
        } else if (flag == "--code") {
            o.code = value;
            ++sources;
        } else if (flag == "--new") {
            std::tie(o.newWidth, o.newHeight) = sizeOf(flag, value);
            ++sources;
        } else if (flag == "--assets") {
            o.assets = value;
        } else if (flag == "--section") {
            o.section = numberOf(flag, value);
        } else if (flag == "--version") {
            o.version = value;
        } else if (flag == "--out") {
            o.out = value;
        } else if (flag == "--language") {
            if (value != "ja" && value != "zh-hk") {
                throw std::invalid_argument("--language is ja or zh-hk, not \"" + value + "\"");
            }
            o.language = value == "ja" ? GamePlay::Language::Japanese : GamePlay::Language::HongKongChinese;
        } else if (flag == "--script") {
            o.script = value;
        } else if (flag == "--screenshot") {
            o.screenshot = value;
        } else if (flag == "--size") {
            std::tie(o.width, o.height) = sizeOf(flag, value);
            if (o.width < 800 || o.height < 600) {
                throw std::invalid_argument("--size: the editor needs at least 800x600");
            }
        } else if (flag == "--state-limit") {
            const int n = numberOf(flag, value);
            // Tested before the cast, since a negative number turned into size_t would become an
            // enormous limit.
            if (n < 1) {
                throw std::invalid_argument("--state-limit wants a positive number");
            }
            o.stateLimit = static_cast<size_t>(n);
        } else {
            throw std::invalid_argument("unknown option " + flag + " for edit");
        }
    }
    if (sources > 1) {
        throw std::invalid_argument("edit takes one of --stage, --file, --code and --new");
    }
    if (sources == 0) {
        o.newWidth = 6;
        o.newHeight = 6;
    }
    if (o.section < 1 || o.section > 99) {
        throw std::invalid_argument("--section is 1-99");
    }
    if (o.stageId != 0) {
        // The thousands of a stage id are its section, so 3012 gives 3, and this overrides a
        // --section given alongside.
        o.section = o.stageId / 1000;
    }
    if (sources == 1 && o.newWidth != 0 && !sizeFits(o.newWidth, o.newHeight)) {
        throw std::invalid_argument(
            "--new: a board is 4-8 squares wide and 4 up to the width high (10 when 8 "
            "wide), not " +
            std::to_string(o.newWidth) + "x" + std::to_string(o.newHeight));
    }
    return o;
}

} // namespace

int runEdit(const std::vector<std::string>& args) {
    // As on every other command: --help anywhere prints the usage, never "needs a value".
    if (std::any_of(args.begin(), args.end(),
                    [](const std::string& w) { return w == "--help" || w == "-h"; })) {
        std::printf("usage: stagekit edit [options]\n%s", kEditUsage);
        return 0;
    }
    // Declared outside the try block so it outlives the parsing, whose errors carry the extra hint
    // about help that the editor's own errors below do not.
    EditOptions options;
    try {
        options = parseEditOptions(args);
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "stagekit edit: %s\n(stagekit help lists the commands and options)\n", e.what());
        return 2;
    }
    try {
        // Lives inside the try block, so on an exception its destructor has closed the window
        // before the message is printed.
        Editor editor(std::move(options));
        return editor.run();
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "stagekit edit: %s\n", e.what());
        return 2;
    }
}

} // namespace stagekit::editor
