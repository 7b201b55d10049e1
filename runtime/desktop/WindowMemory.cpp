/*
 * Reads and writes the window's geometry as key=value lines. Loading is all or nothing: lines that
 * do not parse are skipped, then one missing key or an empty size rejects the whole file.
 */
#include "WindowMemory.h"

#include "engine/core/FileUtils.h"

#include <charconv>
#include <fstream>
#include <map>

namespace desktop {

namespace {
// Larger than any screen, small enough that adding a position to a size cannot overflow.
constexpr long kLargest = 16384;
} // namespace

std::optional<WindowGeometry> loadWindowGeometry(const std::string& path) {
    std::ifstream in(path);
    if (!in)
        return std::nullopt;
    std::map<std::string, long> values;
    for (std::string line; std::getline(in, line);) {
        const auto eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        long value = 0;
        const char* begin = line.data() + eq + 1;
        const char* end = line.data() + line.size();
        auto [ptr, ec] = std::from_chars(begin, end, value);
        // The number must fill the rest of the line, so "80px" or "80 " is skipped. Negative
        // positions pass, as a window may sit left of or above the origin. If a key repeats, its
        // last valid line wins.
        if (ec == std::errc() && ptr == end && value >= -kLargest && value <= kLargest)
            values[line.substr(0, eq)] = value;
    }
    for (const char* key : {"x", "y", "width", "height"})
        if (!values.count(key))
            return std::nullopt;
    WindowGeometry g{int(values["x"]), int(values["y"]), int(values["width"]), int(values["height"])};
    // The range check above lets zero and negative sizes through, so they are refused here.
    if (g.width < 1 || g.height < 1)
        return std::nullopt;
    return g;
}

bool saveWindowGeometry(const std::string& path, const WindowGeometry& g) {
    return floe::FileUtils::writeFileAtomically(
        path, "x=" + std::to_string(g.x) + "\ny=" + std::to_string(g.y) +
                  "\nwidth=" + std::to_string(g.width) + "\nheight=" + std::to_string(g.height) + "\n");
}

} // namespace desktop
