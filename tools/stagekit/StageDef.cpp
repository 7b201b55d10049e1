/*
 * Turns text into StageDef records and gives mirrored boards one common name. parseStage checks
 * the drawn rows cell by cell and throws on the first thing it cannot read, so a StageDef it
 * returns has one start and rows of equal width. Flicks pass between hint rows, direction numbers
 * and letters, the letters themselves coming from the shared board alphabet. canonicalLayout
 * writes the board out under each symmetry through layoutUnder, which moves the cells and turns
 * the animals' directions alike, and keeps the smallest text.
 */
#include "StageDef.h"

#include "puzzle/GameCalculator.h"
#include "stagekit/board/BoardLetters.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace stagekit {

void StageDef::use() const {
    // The size lives in one static shared by the whole program, so it holds only until the next
    // stage's use() replaces it.
    GameCalculator::mData = {stage.width, stage.height};
}

void StageDef::setHints(const std::vector<int>& directions) {
    hints.clear();
    int moveNo = 1;
    for (int d : directions) {
        hints.push_back({stage.stageId, moveNo++, d});
    }
}

std::vector<int> StageDef::hintDirections() const {
    // Sorts a copy, since the rows may be stored in any order; rows with the same moveNo keep
    // their stored order.
    std::vector<StageData::StageHint> ordered = hints;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a.moveNo < b.moveNo; });
    std::vector<int> dirs;
    for (const auto& h : ordered) {
        dirs.push_back(h.direction);
    }
    return dirs;
}

char directionLetter(int dir) {
    return letters::direction(dir);
}

int directionFromLetter(char letter) {
    return letters::directionOf(letter);
}

std::string directionLetters(const std::vector<int>& dirs) {
    std::string text;
    for (int d : dirs) {
        text += directionLetter(d);
    }
    return text;
}

std::vector<int> parseAnimalDirections(const std::string& param) {
    std::vector<int> dirs;
    size_t start = 0;
    // "2,3" gives 2 and 3. An empty piece between commas reads as 0 through atoi, so "2,,3" gives
    // 2, 0, 3, while a trailing comma adds nothing because start has then reached the end.
    while (start < param.size()) {
        const size_t comma = param.find(',', start);
        const size_t end = comma == std::string::npos ? param.size() : comma;
        dirs.push_back(std::atoi(param.substr(start, end - start).c_str()));
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    return dirs;
}

StageDef parseStage(const std::vector<std::string>& rows, const std::vector<std::string>& animals,
                    int stageId) {
    if (rows.empty()) {
        throw std::invalid_argument("a board needs at least one row");
    }
    StageDef def;
    def.stage.stageId = stageId;
    def.stage.sectionId = stageId / 1000;
    def.stage.stageNo = stageId % 1000;
    def.stage.height = static_cast<int>(rows.size());
    // Each cell takes two characters and a space, the last one no space: 11 characters make (11 +
    // 1) / 3 = 4 cells. The division rounds down, so the length check below also has to hold for
    // the first row; an empty one gives width 0 and is refused there.
    def.stage.width = static_cast<int>((rows[0].size() + 1) / 3);
    def.stage.moveLimit = 99;
    def.stage.perfectCount = 99;
    bool haveStart = false;
    for (size_t r = 0; r < rows.size(); ++r) {
        const std::string& row = rows[r];
        if (row.size() != static_cast<size_t>(def.stage.width * 3 - 1)) {
            throw std::invalid_argument("row " + std::to_string(r + 1) + " is not " +
                                        std::to_string(def.stage.width) + " cells wide: \"" + row + "\"");
        }
        // Text runs from the top down but y grows upwards: of four rows, the first has y = 3 and
        // the last y = 0.
        const int y = def.stage.height - 1 - static_cast<int>(r);
        for (int x = 0; x < def.stage.width; ++x) {
            const char s = row[x * 3];
            const char b = row[x * 3 + 1];
            const std::optional<int> type = letters::squareKind(s);
            if (!type) {
                throw std::invalid_argument(std::string("unknown square '") + s + "' in row " +
                                            std::to_string(r + 1));
            }
            if (*type != StageData::NORMAL) { // plain ice has no row
                def.squares.push_back({stageId, x, y, *type, ""});
            }
            if (b == '@') {
                if (haveStart) {
                    throw std::invalid_argument("more than one start '@'");
                }
                haveStart = true;
                def.stage.startX = x;
                def.stage.startY = y;
            } else if (b == 'o') {
                def.barricades.push_back({stageId, x, y, StageData::CRAP, ""});
            } else if (b >= '0' && b <= '9') {
                // One digit names the animal, so a board can refer to ten lists at most; several
                // animals may share one.
                const size_t n = static_cast<size_t>(b - '0');
                if (n >= animals.size()) {
                    throw std::invalid_argument(std::string("animal ") + b + " has no directions");
                }
                def.barricades.push_back({stageId, x, y, StageData::ANIMAL, animals[n]});
            } else if (b != '.') {
                throw std::invalid_argument(std::string("unknown barricade '") + b + "' in row " +
                                            std::to_string(r + 1));
            }
        }
    }
    if (!haveStart) {
        throw std::invalid_argument("no start '@'");
    }
    return def;
}

namespace {

// One of the board's symmetries: optionally swap the axes (square boards only), then flip.
struct Symmetry {
    bool swap;
    bool flipX;
    bool flipY;
};

// Turns a flick the way layoutUnder's place() turns the cells, so the order must be the same: swap
// first, then the flips. With swap and flipX, up (0) becomes right (2) and then left (5 - 2 = 3).
// Numbers that are no direction pass unchanged and still tell two layouts apart.
int mapDirection(int d, const Symmetry& s) {
    if (d < 0 || d > 3) {
        return d;
    }
    if (s.swap) {
        static const int swapped[] = {2, 3, 0, 1}; // up <-> right, down <-> left
        d = swapped[d];
    }
    if (s.flipX && (d == 2 || d == 3)) {
        d = 5 - d;
    }
    if (s.flipY && (d == 0 || d == 1)) {
        d = 1 - d;
    }
    return d;
}

std::string layoutUnder(const StageDef& def, const Symmetry& sym) {
    const int w0 = def.stage.width;
    const int h0 = def.stage.height;
    const int w = sym.swap ? h0 : w0;
    const int h = sym.swap ? w0 : h0;
    std::vector<std::string> cells(static_cast<size_t>(w * h), "..");
    const auto place = [&](int x, int y) {
        int nx = sym.swap ? y : x;
        int ny = sym.swap ? x : y;
        // The flips use the size after the swap, because nx and ny are already coordinates on the
        // turned board.
        if (sym.flipX) {
            nx = w - 1 - nx;
        }
        if (sym.flipY) {
            ny = h - 1 - ny;
        }
        return ny * w + nx;
    };
    const auto onBoard = [&](int x, int y) { return x >= 0 && y >= 0 && x < w0 && y < h0; };
    // Squares go first: they overwrite the whole cell, and would wipe out a barricade or the start
    // written before them.
    for (const auto& s : def.squares) {
        if (onBoard(s.x, s.y) && s.type >= 0 && s.type <= 4) {
            cells[place(s.x, s.y)] = std::string(1, letters::square(s.type)) + ".";
        }
    }
    std::string animals;
    for (const auto& b : def.barricades) {
        if (!onBoard(b.x, b.y)) {
            continue;
        }
        std::string& cell = cells[place(b.x, b.y)];
        if (b.type == StageData::CRAP) {
            cell[1] = 'o';
        } else if (b.type == StageData::ANIMAL) {
            cell[1] = 'a';
            std::string dirs;
            for (int d : parseAnimalDirections(b.param)) {
                // The directions keep their order in the param, so "2,3" and "3,2" give different
                // texts.
                dirs += std::to_string(mapDirection(d, sym)) + ",";
            }
            cell += "(" + dirs + ")";
        }
    }
    if (onBoard(def.stage.startX, def.stage.startY)) {
        cells[place(def.stage.startX, def.stage.startY)][1] = '@';
    }
    std::string text = std::to_string(w) + "x" + std::to_string(h) + ":";
    for (const auto& c : cells) {
        text += c + " ";
    }
    return text;
}

} // namespace

// Only the size, squares, barricades and start enter the text, so stages that differ just in id,
// limits or hint get the same name.
std::string canonicalLayout(const StageDef& def) {
    std::string best;
    const bool square = def.stage.width == def.stage.height;
    for (int swap = 0; swap <= (square ? 1 : 0); ++swap) {
        for (int fx = 0; fx <= 1; ++fx) {
            for (int fy = 0; fy <= 1; ++fy) {
                const std::string text = layoutUnder(def, {swap == 1, fx == 1, fy == 1});
                if (best.empty() || text < best) {
                    best = text;
                }
            }
        }
    }
    return best;
}

} // namespace stagekit
