// Board geometry: index layout, the pixel origin of every board size, the conversions between indexes
// and points, and the neighbour rule at the board's edges.

#include "engine/core/Director.h"
#include "puzzle/GameCalculator.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <tuple>
#include <vector>

namespace {

// The display size and GameCalculator::mData are both global. Resetting the Director on both sides
// of a test keeps the 800-wide display set by one of them from reaching the others. The board size
// is not restored, so each test calls board() before using the calculator.
class GameCalculatorTest : public ::testing::Test {
protected:
    void SetUp() override { floe::Director::getInstance().reset(); }
    void TearDown() override { floe::Director::getInstance().reset(); }
    static void board(int width, int height) { GameCalculator::mData = {width, height}; }
};

TEST_F(GameCalculatorTest, IsEnableIndexCoversExactlyTheBoard) {
    board(6, 6);
    EXPECT_FALSE(GameCalculator::isEnableIndex(-1));
    EXPECT_TRUE(GameCalculator::isEnableIndex(0));
    EXPECT_TRUE(GameCalculator::isEnableIndex(35));
    EXPECT_FALSE(GameCalculator::isEnableIndex(36));
    // Indexes run along a row first, so (2, 3) on a board 6 wide is 2 + 3 * 6 = 20.
    EXPECT_EQ(GameCalculator::xyToIndex(2, 3), 20);
}

TEST_F(GameCalculatorTest, OriginsByBoardSize) {
    // The origin moves in whole squares, 79 across and 77 down: widths 4, 6 and 8 give 161.5, 82.5
    // and 3.5. Sizes 5 and 7 share the origin of 4 and 6, but 9 rows already use that of 10.
    const std::vector<std::tuple<int, int, float, float>> cases = {
        {4, 4, 161.5f, 386.5f}, {5, 5, 161.5f, 386.5f}, {6, 6, 82.5f, 309.5f}, {7, 7, 82.5f, 309.5f},
        {8, 8, 3.5f, 232.5f},   {8, 9, 3.5f, 155.5f},   {8, 10, 3.5f, 155.5f},
    };
    for (const auto& [w, h, x0, y0] : cases) {
        board(w, h);
        EXPECT_EQ(GameCalculator::boardOrigin(), floe::Vec2(x0, y0)) << w << "x" << h;
    }
}

TEST_F(GameCalculatorTest, SquareCentresOfA4x4BoardOnA640WideDisplay) {
    board(4, 4);
    // From the origin (161.5, 386.5) the plain centres would be x = 201, 280, 359, 438 and y =
    // 425, 502, 579, 656. Every row is expected one lower, and only the columns left of the
    // display centre at 320 lose one unit.
    const float columns[] = {200, 279, 359, 438};
    const float rows[] = {424, 501, 578, 655};
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(GameCalculator::indexToPosition(GameCalculator::xyToIndex(x, y)),
                      floe::Vec2(columns[x], rows[y]));
        }
    }
}

TEST_F(GameCalculatorTest, OnlySquaresRightOfTheDisplayCentreShiftOneUnit) {
    // A display 800 wide: its centre is x = 400, so only the last column of a 4x4 board moves.
    auto& director = floe::Director::getInstance();
    director.setFrameSize(800, 1136);
    director.setDesignResolutionSize(640, 1136, floe::ResolutionPolicy::FIXED_HEIGHT);
    board(4, 4);
    // The plain centre of column 2 is 161.5 + 2.5 * 79 = 359. That is now left of the display
    // centre, so one unit comes off, while on a 640 wide display it stays 359.
    EXPECT_EQ(GameCalculator::indexToPosition(2).x, 358.0f);
    EXPECT_EQ(GameCalculator::indexToPosition(3).x, 438.0f);
}

TEST_F(GameCalculatorTest, IndexOffTheBoardIsTheOrigin) {
    board(4, 4);
    // The result is the point (0, 0), not boardOrigin(), which is (161.5, 386.5) for this board.
    EXPECT_EQ(GameCalculator::indexToPosition(-1), floe::Vec2(0, 0));
    EXPECT_EQ(GameCalculator::indexToPosition(16), floe::Vec2(0, 0));
}

TEST_F(GameCalculatorTest, CentreOfEverySquareMapsBackToItOnEverySupportedBoard) {
    const std::vector<std::pair<int, int>> sizes = {{4, 4}, {4, 6}, {5, 5}, {6, 6},
                                                    {7, 7}, {8, 8}, {8, 9}, {8, 10}};
    for (const auto& [w, h] : sizes) {
        board(w, h);
        for (int i = 0; i < w * h; ++i) {
            // The centres carry the one-unit shift, so this also shows that the shift never moves
            // a point into the next square.
            ASSERT_EQ(GameCalculator::positionToIndex(GameCalculator::indexToPosition(i)), i)
                << w << "x" << h;
        }
    }
}

TEST_F(GameCalculatorTest, PointsOffTheBoardFallOnTheNearestSquareExceptAboveTheTop) {
    const std::vector<std::pair<int, int>> sizes = {{4, 4}, {6, 6}, {8, 8}, {8, 10}};
    for (const auto& [w, h] : sizes) {
        board(w, h);
        const floe::Vec2 origin = GameCalculator::boardOrigin();
        const float right = origin.x + 79.0f * w;
        const float midY = GameCalculator::indexToPosition(GameCalculator::xyToIndex(0, 1)).y;
        const float midX = GameCalculator::indexToPosition(1).x;
        // Misses to the left, right and below are clamped. On a 4x4 board the right edge is 161.5
        // + 316 = 477.5, and x = 487.5 in row 1 still gives index 7.
        EXPECT_EQ(GameCalculator::positionToIndex({origin.x - 10, midY}), GameCalculator::xyToIndex(0, 1));
        EXPECT_EQ(GameCalculator::positionToIndex({right + 10, midY}), GameCalculator::xyToIndex(w - 1, 1));
        EXPECT_EQ(GameCalculator::positionToIndex({midX, origin.y - 10}), 1);
        const floe::Vec2 top = GameCalculator::indexToPosition(GameCalculator::xyToIndex(1, h - 1));
        // A row is 77 high, so 80 above the top centre lies in row h, which does not exist. The
        // index must come out invalid instead of being clamped.
        EXPECT_FALSE(GameCalculator::isEnableIndex(GameCalculator::positionToIndex({top.x, top.y + 80})))
            << w << "x" << h;
    }
}

TEST_F(GameCalculatorTest, NeighbourRuleNeverWrapsOrLeavesTheBoard) {
    board(4, 3);
    struct Case {
        int index;
        GameDefine::eDIRECTION dir;
        int expected;
    };
    // Plain index arithmetic would get these wrong: 3 + 1 = 4 and 4 - 1 = 3 are valid indexes in
    // another row. The last two cases start off the board, where -1 + 4 = 3 and 12 - 4 = 8 would
    // land on it, so the start has to be checked too.
    const std::vector<Case> cases = {
        {5, GameDefine::UP, 9},     {5, GameDefine::DOWN, 1},   {5, GameDefine::RIGHT, 6},
        {5, GameDefine::LEFT, 4},   {3, GameDefine::RIGHT, -1}, {4, GameDefine::LEFT, -1},
        {7, GameDefine::RIGHT, -1}, {8, GameDefine::LEFT, -1},  {9, GameDefine::UP, -1},
        {2, GameDefine::DOWN, -1},  {11, GameDefine::UP, -1},   {0, GameDefine::NONE, -1},
        {-1, GameDefine::UP, -1},   {12, GameDefine::DOWN, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GameCalculator::neighborIndex(c.index, c.dir), c.expected)
            << "from " << c.index << " towards " << c.dir;
    }
}

TEST_F(GameCalculatorTest, UnsupportedWidthsAreRefused) {
    for (int w : {3, 9}) {
        board(w, 4);
        // Index 0 is on the board, so the exception comes from the width alone.
        EXPECT_THROW(GameCalculator::indexToPosition(0), std::out_of_range) << w;
        EXPECT_THROW(GameCalculator::positionToIndex({100, 400}), std::out_of_range) << w;
    }
}

} // namespace
