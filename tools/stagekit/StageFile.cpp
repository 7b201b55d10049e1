/*
 * Reads a stage from a text of board rows mixed with "key: value" lines. parseStageFile first
 * gathers rows and values in whatever order they come, then has parseStage build the board, and
 * only then lays the hint and limits over it. Whatever is wrong ends in std::invalid_argument
 * naming the source.
 */
#include "StageFile.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace stagekit {

namespace {

std::string trim(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t\r");
    const size_t b = s.find_last_not_of(" \t\r");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

int number(const std::string& value, const std::string& where) {
    try {
        size_t used = 0;
        // stoi stops at the first character it cannot use, so "12x" reads as 12 with used = 2 and
        // is refused for the leftover. Its own exceptions, for no digits or overflow, end in the
        // same message.
        const int n = std::stoi(value, &used);
        if (used == value.size()) {
            return n;
        }
    } catch (const std::exception&) {
    }
    throw std::invalid_argument(where + ": not a number: \"" + value + "\"");
}

} // namespace

StageDef parseStageFile(const std::string& text, const std::string& name, StageFileKeys* keys) {
    std::vector<std::string> rows;
    int id = 9001;
    bool hasId = false;
    std::vector<std::string> animals;
    std::string hint;
    int limit = -1;
    int perfect = -1;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        const std::string where = name + ":" + std::to_string(lineNo);
        line = trim(line);
        // "# " starts a comment; a row may begin with "#." (an ice block), never with "# ".
        if (line.empty() || line == "#" || line.rfind("# ", 0) == 0) {
            continue;
        }
        // No board cell contains a colon, so one is enough to tell a key line from a row.
        const size_t colon = line.find(':');
        if (colon == std::string::npos) {
            rows.push_back(line);
            continue;
        }
        const std::string key = trim(line.substr(0, colon));
        const std::string value = trim(line.substr(colon + 1));
        if (key == "animals") {
            std::istringstream list(value);
            std::string piece;
            while (std::getline(list, piece, ';')) {
                animals.push_back(trim(piece));
            }
        } else if (key == "hint") {
            hint = value;
        } else if (key == "id") {
            id = number(value, where);
            hasId = true;
            // 12003 is section 12, stage 3; 2000 is refused because its stage number would be 0.
            if (id < 1001 || id % 1000 == 0 || id > 99'999) {
                throw std::invalid_argument(
                    where + ": a stage id is section x 1000 + stage number (from 1), not " + value);
            }
        } else if (key == "limit") {
            limit = number(value, where);
        } else if (key == "perfect") {
            perfect = number(value, where);
        } else {
            throw std::invalid_argument(where + ": unknown key \"" + key + "\"");
        }
    }
    StageDef def;
    try {
        def = parseStage(rows, animals, id);
    } catch (const std::invalid_argument& e) {
        // parseStage counts board rows only, so a row number in its message can differ from the
        // line in the text.
        throw std::invalid_argument(name + ": " + e.what());
    }
    std::vector<int> dirs;
    for (char c : hint) {
        const int d = directionFromLetter(c);
        if (d < 0) {
            throw std::invalid_argument(name + ": the hint has a letter other than U, D, R, L: " + hint);
        }
        dirs.push_back(d);
    }
    // Must follow parseStage, as setHints stamps each hint row with the stage's id.
    def.setHints(dirs);
    // Without a limit the 99 set by parseStage stays.
    if (limit >= 0) {
        def.stage.moveLimit = limit;
    }
    if (perfect >= 0) {
        def.stage.perfectCount = perfect;
    }
    if (keys) {
        *keys = {hasId, limit >= 0};
    }
    return def;
}

StageDef loadStageFile(const std::string& path, StageFileKeys* keys) {
    // Binary mode may leave a carriage return at each line's end; trim removes it.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::invalid_argument("cannot read " + path);
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parseStageFile(text.str(), path, keys);
}

} // namespace stagekit
