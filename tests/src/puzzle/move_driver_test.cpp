// The move driver's report to whoever plays: each counted move before the end it leads to, the end
// exactly once, and no flick taken after it.

#include "engine/scene/Node.h"
#include "puzzle/Character.h"
#include "puzzle/Field.h"
#include "puzzle/MoveDriver.h"
#include "puzzle_test_support.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using puzzle_test::makeStage;
using puzzle_test::PuzzleTest;

struct EndCase {
    const char* name;
    std::vector<std::string> rows;
    int moveLimit;
    std::string moves;
    std::string events; // 'c' a counted move, then the end: 'G' apple, 'L' over the limit, 'S' stuck
    bool cleared;
};

class MoveDriverTest : public PuzzleTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(MoveDriverTest, ReportsCountsBeforeTheEndAndTheEndOnce) {
    const EndCase& k = GetParam();
    puzzle_test::StageFixture fixture = makeStage(k.rows);
    fixture.stage.moveLimit = k.moveLimit;
    fixture.use();
    Field field(fixture.stage, fixture.squares, fixture.barricades, false);
    Character seal(fixture.startIndex());
    scene()->addChild(field.getNode());
    scene()->addChild(seal.getNode());

    std::string events;
    MoveDriver::Events on;
    on.counted = [&] { events += 'c'; };
    on.ended = [&](MoveDriver::eEND end) { events += "?GLS"[end]; };
    MoveDriver driver(field, seal, MoveCount(k.moveLimit, k.moveLimit), on);
    driver.begin();
    for (const char letter : k.moves) {
        driver.playMove(puzzle_test::directionOf(letter), [] { PuzzleTest::frames(1); });
    }
    EXPECT_EQ(events, k.events);
    EXPECT_EQ(driver.getCount(), static_cast<int>(events.find_first_not_of('c')));
    EXPECT_EQ(driver.isCleared(), k.cleared);

    // Decided: a further flick is refused and nothing more is reported.
    const int at = seal.getNowIndex();
    EXPECT_FALSE(driver.playMove(GameDefine::LEFT, [] { PuzzleTest::frames(1); }));
    for (int n = 0; n < 30; ++n) {
        driver.tick();
    }
    EXPECT_EQ(events, k.events);
    EXPECT_EQ(seal.getNowIndex(), at);
    field.getNode()->removeFromParent();
    seal.getNode()->removeFromParent();
}

INSTANTIATE_TEST_SUITE_P(
    Ends, MoveDriverTest,
    ::testing::Values(
        // The last allowed move ending on the apple still clears.
        EndCase{"AppleOnTheLastMove", {"...G", "....", "....", "S..."}, 2, "UR", "ccG", true},
        // The same move count ending elsewhere uses up the limit.
        EndCase{"LimitUsedUpElsewhere", {"...G", "....", "....", "S..."}, 2, "UD", "ccL", false},
        // A limit of 0 allows no counted move, not any number of them.
        EndCase{"NoMoveAllowed", {"....", "....", "....", "S..G"}, 0, "R", "cG", false},
        EndCase{"NoMoveAllowedElsewhere", {"...G", "....", "....", "S..."}, 0, "R", "cL", false},
        // Rocks on both open sides: stuck before any move.
        EndCase{"StuckAtTheStart", {"...G", "....", "#...", "S#.."}, 5, "L", "S", false},
        // Boxed in on the apple it starts on: nothing to do but it has cleared.
        EndCase{"StuckOnTheApple", {"....", "....", "#...", "A#.."}, 5, "L", "S", true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
