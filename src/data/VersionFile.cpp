/*
 * Splits the text at each ";" and collects the trimmed, checked names in the order they appear.
 * The first bad or repeated name ends the parse with an error and an emptied list, so a result
 * never carries both versions and an error.
 */
#include "data/VersionFile.h"

#include <algorithm>
#include <cstdio>

namespace VersionFile {

namespace {

constexpr std::size_t kLongestName = 64;

// A fixed list avoids isspace, which depends on the locale and is undefined for negative char
// values.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

bool isNameChar(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '.' ||
           c == '_' || c == '-';
}

// A name as it can be shown in one line: control and non-ASCII bytes escaped, long names cut.
std::string printable(const std::string& name) {
    std::string shown;
    // c is unsigned so that byte 0xE9 is written as \xe9; a negative char would widen to an int
    // and print as ffffffe9.
    for (unsigned char c : name.substr(0, 40)) {
        if (c >= 0x20 && c < 0x7f) {
            shown += static_cast<char>(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            shown += escaped;
        }
    }
    if (name.size() > 40)
        shown += "...";
    return shown;
}

// For a piece of blanks only, begin runs up to end, the second loop does nothing and the result is
// empty.
std::string trimmed(const std::string& piece) {
    std::size_t begin = 0;
    std::size_t end = piece.size();
    while (begin < end && isBlank(piece[begin]))
        ++begin;
    while (end > begin && isBlank(piece[end - 1]))
        --end;
    return piece.substr(begin, end - begin);
}

} // namespace

Parsed parse(const std::string& text) {
    Parsed parsed;
    std::string body = text;
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test.
    if (body.rfind("\xEF\xBB\xBF", 0) == 0)
        body.erase(0, 3);

    std::size_t start = 0;
    // The last piece sets end to the size, so start becomes size + 1 and the loop stops: "1;2" has
    // size 3 and ends with start at 4.
    while (start <= body.size()) {
        std::size_t end = body.find(';', start);
        if (end == std::string::npos)
            end = body.size();
        const std::string name = trimmed(body.substr(start, end - start));
        start = end + 1;
        if (name.empty())
            continue;
        // The test for a leading dot is needed because "." and ".." consist of allowed characters
        // only.
        const bool usable = name.size() <= kLongestName && name.front() != '.' &&
                            std::all_of(name.begin(), name.end(), isNameChar);
        if (!usable) {
            parsed.versions.clear();
            parsed.error = "\"" + printable(name) + "\" is not a version name";
            return parsed;
        }
        // The name has passed the character check by now, so the message can show it unescaped.
        if (std::find(parsed.versions.begin(), parsed.versions.end(), name) != parsed.versions.end()) {
            parsed.versions.clear();
            parsed.error = "version " + name + " is listed twice";
            return parsed;
        }
        parsed.versions.push_back(name);
    }
    if (parsed.versions.empty())
        parsed.error = "no version is listed";
    return parsed;
}

} // namespace VersionFile
