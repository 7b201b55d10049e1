// The difficulty model on boards small enough to work out by hand, and the generator's tools built
// on it: the tedium rule and the declutter pass.

#include "stagekit/Difficulty.h"
#include "stagekit/Generator.h"

#include <gtest/gtest.h>

namespace {

using namespace stagekit;

StageDef withLimit(StageDef def, int limit, const std::string& hint) {
    def.stage.moveLimit = limit;
    std::vector<int> dirs;
    for (char c : hint) {
        dirs.push_back(directionFromLetter(c));
    }
    def.setHints(dirs);
    return def;
}

// Two ways of two moves: up the left side then right along the top, or right then up. Any other
// second flick goes back and, with a limit of 2, loses.
const std::vector<std::string> kOpen = {".. .. .. G.", ".. .. .. ..", ".. .. .. ..", ".@ .. .. .."};

TEST(Difficulty, CountsWhatThePlayerFacesOnAnOpenBoard) {
    const Features f = rateStage(withLimit(parseStage(kOpen), 2, "UR"));
    ASSERT_TRUE(f.solvable);
    EXPECT_EQ(f.optimum, 2);
    EXPECT_EQ(f.firstMoves, 2);        // left and down move nothing
    EXPECT_EQ(f.optimalFirstMoves, 2); // both lead on to the apple
    EXPECT_EQ(f.losingFirstMoves, 0);
    EXPECT_EQ(f.optimalSolutions, 2); // UR and RU
    EXPECT_EQ(f.trapSteps, 1);        // after U, a flick down wastes the last move
    EXPECT_EQ(f.longestRun, 1);
    EXPECT_EQ(f.reversals, 0);
    EXPECT_EQ(f.pieces, 0);
    // Either first flick ends as close to the apple as the other, and both go on to it.
    EXPECT_DOUBLE_EQ(f.greedyClear, 1.0);
    // Random flicks: from either corner one of the two flicks that move anything clears.
    EXPECT_GT(f.randomClear, 0.3);
    EXPECT_LT(f.randomClear, 0.7);
    EXPECT_GT(f.rating, 0.0);
}

TEST(Difficulty, APieceThatChangesNothingIsIdleAndOneThatRemovesAWayIsNot) {
    // The block under the apple stops "right, up" one square short, leaving "up, right" the only
    // way; the block in the middle is in nobody's way.
    const StageDef def =
        withLimit(parseStage({".. .. .. G.", ".. .. .. #.", ".. #. .. ..", ".@ .. .. .."}), 2, "UR");
    const Features f = rateStage(def);
    EXPECT_EQ(f.pieces, 2);
    EXPECT_EQ(f.idlePieces, 1);
    EXPECT_EQ(f.optimalSolutions, 1);
    EXPECT_EQ(f.losingFirstMoves, 1); // right: from there the apple is four moves away
    EXPECT_EQ(f.trapSteps, 2);
    EXPECT_EQ(f.kindsMatter, unsigned{kRock});

    const StageDef tidy = declutter(def, 100000, 1, [](const StageDef&) { return true; });
    ASSERT_EQ(tidy.squares.size(), 2u); // the apple and the block under it
    for (const auto& q : tidy.squares) {
        EXPECT_EQ(q.x, 3);
    }
    // A board may refuse to lose a piece.
    const StageDef kept = declutter(def, 100000, 1, [](const StageDef&) { return false; });
    EXPECT_EQ(kept.squares.size(), def.squares.size());
}

TEST(Difficulty, FewerMovesToSpareRateHigher) {
    // The same board with the slack of a late stage and of an early one.
    const Features tight = rateStage(withLimit(parseStage(kOpen), 2, "UR"));
    const Features loose = rateStage(withLimit(parseStage(kOpen), 5, "UR"));
    EXPECT_EQ(loose.trapSteps, 0);
    EXPECT_GT(loose.randomClear, tight.randomClear);
    EXPECT_GT(tight.rating, loose.rating);
}

TEST(Difficulty, AnUnsolvableStageIsRatedZeroAndSaysSo) {
    const Features f = rateStage(withLimit(parseStage({".@ #. G."}), 3, ""));
    EXPECT_FALSE(f.solvable);
    EXPECT_EQ(f.rating, 0.0);
    EXPECT_EQ(weaknesses(f), std::vector<std::string>{"not solved"});
}

TEST(Difficulty, FeatureNamesAndValuesLineUp) {
    const Features f = rateStage(withLimit(parseStage(kOpen), 2, "UR"));
    EXPECT_EQ(featureNames().size(), featureValues(f).size());
}

TEST(Generator, TediousSolutionsAreTold) {
    const struct {
        const char* flicks;
        bool tedious;
    } cases[] = {
        {"URDL", false}, {"UU", false}, {"UUU", true},        {"UDU", true},
        {"UDLR", false}, {"RLR", true}, {"URDUDUDUDL", true}, {"", false},
    };
    for (const auto& c : cases) {
        std::vector<int> dirs;
        for (const char* p = c.flicks; *p; ++p) {
            dirs.push_back(directionFromLetter(*p));
        }
        EXPECT_EQ(tediousSolution(dirs), c.tedious) << c.flicks;
    }
}

TEST(Generator, AGreedyProofThemeGivesAStageTheGreedyPlayerNeverClearsWithEveryPieceAtWork) {
    Theme theme = parseTheme("6x6:grC:6");
    theme.greedyProof = true;
    std::optional<Generated> g;
    for (uint64_t seed = 21; !g && seed < 33; ++seed) {
        g = generate(theme, seed, 2020, 2); // not every seed meets the theme
    }
    ASSERT_TRUE(g);
    const StageDef& def = g->def;
    EXPECT_EQ(greedyClearShare(Board(def), def.stage.moveLimit, kGreedySeed, kGreedyPlays), 0.0);
    EXPECT_FALSE(tediousSolution(def.hintDirections()));
    const Features f = rateStage(def);
    EXPECT_LE(f.optimalSolutions, 3);
    EXPECT_NE(f.kindsMatter & kCrack, 0u);
    EXPECT_EQ(f.idlePieces, 0) << f.pieces << " pieces";
}

} // namespace
