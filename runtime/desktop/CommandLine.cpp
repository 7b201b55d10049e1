#include "CommandLine.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>

#ifndef CORVALISSE_SOURCE_ASSETS
#define CORVALISSE_SOURCE_ASSETS "assets"
#endif

namespace desktop {

namespace {

bool parseLong(const std::string& s, long& out) {
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && ptr == end;
}

bool parseSize(const std::string& s, int& width, int& height) {
    const auto x = s.find_first_of("xX");
    if (x == std::string::npos)
        return false;
    long w = 0, h = 0;
    if (!parseLong(s.substr(0, x), w) || !parseLong(s.substr(x + 1), h))
        return false;
    constexpr long kLargest = 16384;
    if (w < 1 || h < 1 || w > kLargest || h > kLargest)
        return false;
    width = int(w);
    height = int(h);
    return true;
}

} // namespace

ParseOutcome parseCommandLine(const std::vector<std::string>& args, HostOptions& options,
                              std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::string value;
        bool hasValue = false;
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
                value = args[++i];
            }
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
        if (name == "--headless") {
            if (!noValue())
                return ParseOutcome::ERROR;
            options.headless = true;
        } else if (name == "--fixed-step") {
            if (!noValue())
                return ParseOutcome::ERROR;
            options.fixedStep = true;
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
        } else if (name == "--frames") {
            std::string count;
            if (!takeValue(count))
                return ParseOutcome::ERROR;
            if (!parseLong(count, options.frames) || options.frames < 1) {
                error = "--frames wants a whole number of frames, 1 or more, not '" + count + "'";
                return ParseOutcome::ERROR;
            }
        } else {
            error = "unknown option '" + args[i] + "' (--help lists them)";
            return ParseOutcome::ERROR;
        }
    }
    return ParseOutcome::RUN;
}

std::string usageText(const std::string& program) {
    return "usage: " + program +
           " [options]\n"
           "  --headless          no window: offscreen video, dummy audio, software drawing\n"
           "  --fixed-step        advance exactly 1/60 s per frame, as fast as possible\n"
           "  --data-dir DIR      keep the database and settings in DIR\n"
           "  --assets DIR        load the game's assets from DIR\n"
           "  --script FILE       play an input script (see runtime/desktop/README.md)\n"
           "  --screenshot PATH   write the last frame as a PNG when the run ends\n"
           "  --size WxH          window size in pixels (default 450x800)\n"
           "  --frames N          quit after N frames\n"
           "  --help              this text\n";
}

std::string findAssetRoot() {
    if (const char* env = std::getenv("CORVALISSE_ASSETS"); env && *env)
        return env;
    std::error_code ec;
    if (std::filesystem::is_directory("assets", ec))
        return "assets";
    return CORVALISSE_SOURCE_ASSETS;
}

} // namespace desktop
