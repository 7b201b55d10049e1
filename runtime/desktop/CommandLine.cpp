/*
 * Turns the program's arguments into HostOptions and builds the matching --help text.
 * parseCommandLine walks the arguments from left to right, splits "--name=value" into its parts,
 * and stores each setting as soon as it is read; the first bad argument ends the walk with a
 * message in `error`. Numbers go through parseLong, and window sizes through parseSize, which
 * builds on it. The options are listed twice, in the parser's chain of comparisons and in the
 * usage text, so a new one has to be added to both.
 */
#include "CommandLine.h"

#include <algorithm>
#include <charconv>

namespace desktop {

namespace {

// The whole string must be a decimal number: from_chars skips no blanks and takes no leading '+',
// and the `ptr == end` test turns down a tail as in "12px". In that last case `out` already holds
// 12, so callers must go by the result, not by `out`.
bool parseLong(const std::string& s, long& out) {
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Splits at the first x, so "800x600x2" fails because "600x2" is no number, and "x600" fails on
// its empty width. The outputs are written only when both halves are good.
bool parseSize(const std::string& s, int& width, int& height) {
    const auto x = s.find_first_of("xX");
    if (x == std::string::npos)
        return false;
    long w = 0, h = 0;
    if (!parseLong(s.substr(0, x), w) || !parseLong(s.substr(x + 1), h))
        return false;
    // Checked while still long, so the casts to int below cannot lose anything.
    constexpr long kLargest = 16384;
    if (w < 1 || h < 1 || w > kLargest || h > kLargest)
        return false;
    width = int(w);
    height = int(h);
    return true;
}

} // namespace

// Options read before a HELP, VERSION or ERROR result stay set in `options`. When an option is
// repeated, the later value replaces the earlier one.
ParseOutcome parseCommandLine(const std::vector<std::string>& args, HostOptions& options, std::string& error,
                              const std::vector<AppOption>& appOptions) {
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::string value;
        bool hasValue = false;
        // Only names starting with "--" are split, and at the first '=', so "--script=a=b" gives
        // the value "a=b".
        if (auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
            hasValue = true;
        }
        auto takeValue = [&](std::string& out) {
            if (!hasValue) {
                if (i + 1 >= args.size()) {
                    error = name + " needs a value";
                    return false;
                }
                // Moving `i` on keeps the loop from reading the value as an option. The next
                // argument is taken whatever it looks like, even with leading dashes.
                value = args[++i];
            }
            // Catches "--script=" as well as an empty separate argument.
            if (value.empty()) {
                error = name + " needs a value";
                return false;
            }
            out = value;
            return true;
        };
        auto noValue = [&] {
            if (hasValue) {
                error = name + " takes no value";
                return false;
            }
            return true;
        };

        if (name == "--help" || name == "-h")
            return ParseOutcome::HELP;
        if (name == "--version")
            return ParseOutcome::VERSION;
        // The program's own options are looked up before the host's, so one with the same name as
        // a host option below takes its place.
        const AppOption* appOption = nullptr;
        for (const AppOption& o : appOptions)
            if (o.name == name)
                appOption = &o;
        if (appOption) {
            if (!takeValue(options.appValues[name]))
                return ParseOutcome::ERROR;
        } else if (name == "--headless") {
            if (!noValue())
                return ParseOutcome::ERROR;
            options.headless = true;
        } else if (name == "--fixed-step") {
            if (!noValue())
                return ParseOutcome::ERROR;
            options.fixedStep = true;
        } else if (name == "--fullscreen") {
            if (!noValue())
                return ParseOutcome::ERROR;
            options.fullscreen = true;
        } else if (name == "--verbose") {
            if (!noValue())
                return ParseOutcome::ERROR;
            options.verbose = true;
        } else if (name == "--record") {
            if (!takeValue(options.recordFile))
                return ParseOutcome::ERROR;
        } else if (name == "--data-dir") {
            if (!takeValue(options.dataDir))
                return ParseOutcome::ERROR;
        } else if (name == "--assets") {
            if (!takeValue(options.assetsDir))
                return ParseOutcome::ERROR;
        } else if (name == "--script") {
            if (!takeValue(options.scriptFile))
                return ParseOutcome::ERROR;
        } else if (name == "--screenshot") {
            if (!takeValue(options.screenshotPath))
                return ParseOutcome::ERROR;
        } else if (name == "--size") {
            std::string size;
            if (!takeValue(size))
                return ParseOutcome::ERROR;
            if (!parseSize(size, options.width, options.height)) {
                error = "--size wants WIDTHxHEIGHT in pixels (1 to 16384 each), not '" + size + "'";
                return ParseOutcome::ERROR;
            }
            options.sizeGiven = true;
        } else if (name == "--frames") {
            std::string count;
            if (!takeValue(count))
                return ParseOutcome::ERROR;
            if (!parseLong(count, options.frames) || options.frames < 1) {
                error = "--frames wants a whole number of frames, 1 or more, not '" + count + "'";
                return ParseOutcome::ERROR;
            }
        } else {
            // Quotes the argument as typed, with any "=value" part that was cut from `name`.
            error = "unknown option '" + args[i] + "' (--help lists them)";
            return ParseOutcome::ERROR;
        }
    }
    return ParseOutcome::RUN;
}

std::string usageText(const std::string& program, const std::string& summary,
                      const std::vector<AppOption>& appOptions) {
    std::string text = "Usage: " + program + " [OPTION]...\n";
    if (!summary.empty())
        text += summary + "\n";
    text += "\n"
            "Options:\n"
            "  --headless          no window: offscreen video, dummy audio, software drawing\n"
            "  --fixed-step        advance exactly one frame interval per frame, as fast as possible\n"
            "  --fullscreen        start fullscreen (F11 or Alt+Enter switch at any time)\n"
            "  --data-dir DIR      keep the database and settings in DIR\n"
            "  --assets DIR        load the assets from DIR\n"
            "  --script FILE       play an input script\n"
            "  --record FILE       write what the player does as an input script\n"
            "  --screenshot PATH   write the last frame as a PNG when the run ends\n"
            "  --size WxH          window size in pixels (default 450x800, else the last size)\n"
            "  --frames N          quit after N frames\n"
            "  --verbose           write the program's debug lines on stderr\n";
    for (const AppOption& o : appOptions) {
        std::string left = "  " + o.name + " " + o.valueName;
        // Help starts at column 22, in line with the fixed text above, or two blanks after a
        // longer left part: "  --language ja|zh-HK" is 21 characters, so its help starts at column
        // 23.
        left.resize(std::max<size_t>(left.size() + 2, 22), ' ');
        text += left + o.help + "\n";
    }
    text += "  --help              this text, then exit\n"
            "  --version           the version, then exit\n";
    return text;
}

} // namespace desktop
