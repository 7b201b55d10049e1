#pragma once
// Random stages for a theme: a board size, the kinds that may appear, and a difficulty target in
// optimal counted moves. A board is grown by random changes that bring its optimum towards the
// target (hill climbing from a random start), and kept only when it is solvable with a hint that
// counts the same under every reading of the counting rule and in the hint replay, is not trivially
// solved, and (when the theme asks) needs its theme's kind of square or obstacle. Everything is
// drawn from one seeded generator, so a seed always gives the same stage.

#include "Solver.h"
#include "StageDef.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>

namespace stagekit {

enum Kind : unsigned {
    kGround = 1u << 0,
    kRock = 1u << 1,
    kCrack = 1u << 2,
    kJump = 1u << 3,
    kStone = 1u << 4,
    kAnimal = 1u << 5,
};

struct Theme {
    int width = 4;
    int height = 4;
    unsigned kinds = kGround | kRock; // what may appear
    unsigned mustMatter = 0;          // kinds without which the optimum would change (or vanish)
    int target = 3;                   // optimal counted moves aimed at
    int minOptimum = 2;               // fewer is trivially solved
    int steps = 600;                  // random changes tried
    // Boards where a play can be in more states than this before its moves run out are dropped.
    // States beyond the move limit (an animal walking its rounds while the seal wastes moves) are
    // not counted: they are not choices the player faces.
    size_t maxStates = 40'000;
    size_t maxSearchStates = 150'000; // the whole search gives up here
    bool greedyProof = false;         // no play of the greedy player may clear the stage
    int maxOptimalSolutions = 3;      // the hint should be the way, not one of many
    int maxFlicks = 0;                // flicks the hint may take, counted or not (0: any number)
    bool declutter = true;            // take off every piece that changes nothing a player meets
    int motifPercent = 50;            // starts that lay walls of clods or blocks instead of a scatter
};

// "WxH:kinds:target", kinds a string of g (ground), r (rocks), c (cracks), j (jump pads), s (stones),
// a (animals); a capital letter marks a kind that must matter. E.g. "6x6:grC:5". Throws
// std::invalid_argument with the reason.
Theme parseTheme(const std::string& text);
std::string themeName(const Theme& theme);

// A deterministic source of numbers (the same on every platform: only the engine's raw output is
// used, no library distributions).
class Dice {
public:
    explicit Dice(uint64_t seed) : mEngine(static_cast<std::mt19937::result_type>(seed ^ (seed >> 32))) {}
    int below(int n) { return static_cast<int>(mEngine() % static_cast<uint32_t>(n)); }
    bool chance(int percent) { return below(100) < percent; }

private:
    std::mt19937 mEngine;
};

struct Generated {
    StageDef def; // stage row (ids and size), squares, barricades, hint; limits set from the optimum
    SolveResult solved;
    int attempts = 0;
};

// One stage for the theme from the seed, or nothing when no board met the theme. stageId names the
// rows; moveLimit becomes optimum + slack.
std::optional<Generated> generate(const Theme& theme, uint64_t seed, int stageId, int slack);

// What makes a solution tedious to follow: bouncing back and forth (a flick, its reverse and the
// flick again) to wait for something, or three flicks or more in one direction.
bool tediousSolution(const std::vector<int>& flicks);

// Everything a stage must be beyond its closeness to the target: solved in `optimum` counted moves
// by a hint every reading agrees on (and no longer than theme.maxFlicks), not tedious, its theme's kinds
// needed, at most theme.maxOptimalSolutions optimal solutions, and (when the theme asks) never cleared by the
// greedy player within its move limit.
bool meetsTheme(const StageDef& def, const Theme& theme, int optimum);

// Takes off, one at a time, every piece (square kind, stone or animal) whose removal changes
// neither the optimum, nor which first flicks lose, nor the trap steps, as long as the board still
// meets `keep`. The board's hint is solved again. Pieces are tried in an order drawn from seed.
StageDef declutter(const StageDef& def, size_t maxStates, uint64_t seed,
                   const std::function<bool(const StageDef&)>& keep);

// Whether the optimum of def changes when the given kinds are taken off the board (cracks and pads
// become plain ice, stones and animals are removed).
bool kindsMatter(const StageDef& def, unsigned kinds, int optimum, size_t maxStates);

} // namespace stagekit
