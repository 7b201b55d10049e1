// The seal: the intro hop, slide speeds over ice and ground, the bounce and the bump, the jump arc
// and which square the seal is on while it flies, and the hint replay's placing and turning.

#include "engine/scene/Node.h"
#include "puzzle/Character.h"
#include "puzzle/GameCalculator.h"
#include "puzzle_test_support.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using puzzle_test::PuzzleTest;

// The fixture holds one seal at a time. A slide is moved by update() itself, while hops, bounces
// and bumps are actions that need frames() to run, so a test must drive the seal with the call
// that fits, or with ticksToStop(), which does both.
class CharacterTest : public PuzzleTest {
protected:
    void SetUp() override {
        PuzzleTest::SetUp();
        // The board size is static and shared, so it is set afresh for each test. With 4 columns,
        // index 5 is column 1, row 1: 6 lies to its right, 9 above it and 1 below it.
        GameCalculator::mData = {4, 4};
    }
    // Making another seal destroys the one before, so a reference from an earlier call is dead
    // once this returns.
    Character& seal(int index) {
        mSeal = std::make_unique<Character>(index);
        scene()->addChild(mSeal->getNode());
        return *mSeal;
    }
    // update() once a frame, as the controller does, until the seal rests again.
    int ticksToStop(Character& c) {
        int n = 0;
        // The cap turns a seal that never rests into a count of 1000, which a check on the result
        // can catch, instead of an endless loop.
        while (!c.isState(Character::STOP) && n < 1000) {
            c.update();
            frames(1);
            ++n;
        }
        return n;
    }
    void TearDown() override {
        // Without this the seal would live until gtest destroys the fixture object, which is after
        // the base class has cleaned up.
        mSeal.reset();
        PuzzleTest::TearDown();
    }

private:
    std::unique_ptr<Character> mSeal;
};

TEST_F(CharacterTest, StartsAtRestOnItsSquareShowingTheNormalPicture) {
    Character& c = seal(5);
    EXPECT_TRUE(c.isState(Character::STOP));
    EXPECT_EQ(c.getNowIndex(), 5);
    EXPECT_EQ(c.getBody()->getPosition(), GameCalculator::indexToPosition(5));
    EXPECT_EQ(c.getViewDirection(), -1);
}

TEST_F(CharacterTest, IntroHopGoesLeftThenRightAndEndsAtRestWithTheIdleAnimation) {
    Character& c = seal(5);
    const floe::Vec2 p = GameCalculator::indexToPosition(5);
    const floe::Node* normal = c.getBody()->getChildren().at(0); // the normal picture is added first
    c.startFirstAction();
    EXPECT_TRUE(c.isState(Character::START));

    // The top of each 0.3 s hop: 60 up, 15 to the side, tilted 15 degrees towards that side.
    frames(9);
    // At 60 frames a second, 9 frames are 0.15 s, the middle of the first hop; the 18 further
    // frames below reach 0.45 s, the middle of the second.
    EXPECT_NEAR(c.getBody()->getPositionX(), p.x - 15.0f, 0.5f);
    EXPECT_NEAR(c.getBody()->getPositionY(), p.y + 60.0f, 0.5f);
    EXPECT_NEAR(c.getBody()->getRotation(), -15.0f, 0.5f);
    frames(18);
    EXPECT_NEAR(c.getBody()->getPositionX(), p.x + 15.0f, 0.5f);
    EXPECT_NEAR(c.getBody()->getPositionY(), p.y + 60.0f, 0.5f);
    EXPECT_NEAR(c.getBody()->getRotation(), 15.0f, 0.5f);
    // The idle animation must stay off during the hops and is expected only once the seal rests.
    EXPECT_EQ(normal->getActionByTag(Character::IDLE_TAG), nullptr);

    const int ticks = ticksToStop(c);
    // Two hops of 0.3 s take 36 frames and 27 have run, so 9 ticks are left; the upper bound
    // allows one more.
    EXPECT_GE(ticks, 36 - 27);
    EXPECT_LE(ticks, 37 - 27);
    EXPECT_EQ(c.getBody()->getPosition(), p);
    EXPECT_FLOAT_EQ(c.getBody()->getRotation(), 0.0f);
    EXPECT_EQ(c.getViewDirection(), -1);
    EXPECT_NE(normal->getActionByTag(Character::IDLE_TAG), nullptr);
}

TEST_F(CharacterTest, SlidesTwelveUnitsAFrameOverIceAndFourOverGround) {
    struct Row {
        StageData::eSQUARE_TYPE under;
        int from, to;
        int expectedTicks;
    };
    // 79 / 12 -> 7 frames (the last one shortened); 79 / 4 -> 20; 77 / 12 -> 7; 77 / 4 -> 20.
    for (const Row& row : std::vector<Row>{{StageData::NORMAL, 5, 6, 7},
                                           {StageData::GROUND, 5, 6, 20},
                                           {StageData::NORMAL, 5, 9, 7},
                                           {StageData::GROUND, 5, 1, 20}}) {
        Character& c = seal(row.from);
        c.changeNowOnSquare(row.under);
        c.startMove(GameCalculator::indexToPosition(row.to));
        EXPECT_TRUE(c.isState(Character::MOVE));
        // Right is tested first because 6 is also greater than 5 and would otherwise count as up.
        EXPECT_EQ(c.getViewDirection(), row.to == row.from + 1 ? GameDefine::RIGHT
                                        : row.to > row.from    ? GameDefine::UP
                                                               : GameDefine::DOWN);
        int ticks = 0;
        while (c.isState(Character::MOVE) && ticks < 100) {
            c.update();
            ++ticks;
        }
        EXPECT_EQ(ticks, row.expectedTicks) << row.from << " -> " << row.to;
        // Seven full steps of 12 would make 84 units on a way of 79. The last step covers just the
        // 7 units left after 72, which is why the position can be compared exactly.
        EXPECT_EQ(c.getBody()->getPosition(), GameCalculator::indexToPosition(row.to));
        EXPECT_EQ(c.getViewDirection(), -1);
    }
}

TEST_F(CharacterTest, SpeedFollowsTheSquareRecordedEachFrame) {
    // From ground onto ice: 4 a frame until the body is over the ice square, then 12.
    Character& c = seal(4);
    c.startMove(GameCalculator::indexToPosition(5));
    const float startX = c.getBody()->getPositionX();
    c.changeNowOnSquare(StageData::GROUND);
    c.update();
    EXPECT_FLOAT_EQ(c.getBody()->getPositionX() - startX, 4.0f);
    // The body is only 4 units out, far from the next square, yet the next step is 12. The speed
    // comes from the last recorded type and not from the position, so the caller has to keep the
    // record current.
    c.changeNowOnSquare(StageData::NORMAL);
    c.update();
    EXPECT_FLOAT_EQ(c.getBody()->getPositionX() - startX, 16.0f);
}

TEST_F(CharacterTest, IndexChangesWhenTheBodyCrossesIntoTheNextSquare) {
    Character& c = seal(5);
    c.startMove(GameCalculator::indexToPosition(6));
    c.update();
    c.update();
    c.update(); // 36 units: still over square 5
    // The index follows the body and not the target: it changes between 36 and 48 of the 79 units,
    // while the seal is still sliding.
    EXPECT_EQ(c.getNowIndex(), 5);
    c.update(); // 48 units
    EXPECT_EQ(c.getNowIndex(), 6);
}

TEST_F(CharacterTest, BounceOnGroundAfterASlideIsSkippedButAPushStillBounces) {
    Character& c = seal(5);
    c.changeNowOnSquare(StageData::GROUND);
    // The second argument says whether the seal arrived by sliding. On ground that case starts no
    // action and leaves the state at STOP.
    c.startMoveend(GameDefine::RIGHT, true);
    EXPECT_TRUE(c.isState(Character::STOP));
    EXPECT_EQ(c.getBody()->getActionByTag(Character::ACTION_TAG), nullptr);

    c.startMoveend(GameDefine::RIGHT, false);
    EXPECT_TRUE(c.isState(Character::MOVEEND));
    EXPECT_EQ(c.getViewDirection(), GameDefine::RIGHT);
    frames(6); // halfway out: 40 units right, squashed across
    EXPECT_FLOAT_EQ(c.getBody()->getPositionX(), GameCalculator::indexToPosition(5).x + 40.0f);
    EXPECT_FLOAT_EQ(c.getBody()->getScaleX(), 0.9f);
    // This counts only what remains after the 6 frames above, not the whole bounce.
    EXPECT_EQ(ticksToStop(c), 7);
    EXPECT_EQ(c.getBody()->getPosition(), GameCalculator::indexToPosition(5));
    EXPECT_EQ(c.getViewDirection(), -1);
}

TEST_F(CharacterTest, BumpGoesThirtyUnitsAndBack) {
    Character& c = seal(5);
    c.startMoveout(GameDefine::UP);
    EXPECT_TRUE(c.isState(Character::MOVEOUT));
    EXPECT_EQ(c.getViewDirection(), GameDefine::UP);
    frames(6);
    EXPECT_FLOAT_EQ(c.getBody()->getPositionY(), GameCalculator::indexToPosition(5).y + 30.0f);
    // The squash lies along the direction of travel: y for a bump upwards, x for the bounce to the
    // right.
    EXPECT_FLOAT_EQ(c.getBody()->getScaleY(), 0.95f);
    ticksToStop(c);
    EXPECT_EQ(c.getBody()->getPosition(), GameCalculator::indexToPosition(5));
}

TEST_F(CharacterTest, NoDirectionIsRefusedForBounceAndBump) {
    Character& c = seal(5);
    EXPECT_THROW(c.startMoveend(GameDefine::NONE, false), std::out_of_range);
    EXPECT_THROW(c.startMoveout(GameDefine::NONE), std::out_of_range);
    // A refused call must leave the state alone, or the seal would count as moving with no move
    // under way.
    EXPECT_TRUE(c.isState(Character::STOP));
}

TEST_F(CharacterTest, JumpBackOntoThePadShowsTheNormalPictureAndStillHops) {
    Character& c = seal(5);
    // Target and start are the same, so there is no direction to show. The hop still lasts its
    // full 0.9 s, 54 frames, because its length does not depend on the distance.
    c.startJump(GameCalculator::indexToPosition(5));
    EXPECT_TRUE(c.isState(Character::JUMP));
    EXPECT_EQ(c.getViewDirection(), -1);
    const int ticks = ticksToStop(c); // 0.9 s
    EXPECT_GE(ticks, 54);
    EXPECT_LE(ticks, 55);
}

TEST_F(CharacterTest, WhileFlyingAboveTheTopRowTheSealIsOnThePad) {
    Character& c = seal(13); // top row of the 4x4 board
    c.startJump(GameCalculator::indexToPosition(15));
    EXPECT_EQ(c.getViewDirection(), GameDefine::RIGHT);
    bool sawOffBoardPosition = false;
    for (int tick = 0; tick < 30; ++tick) {
        frames(1);
        const int under = GameCalculator::positionToIndex(c.getBody()->getPosition());
        if (!GameCalculator::isEnableIndex(under)) {
            sawOffBoardPosition = true;
            // In flight the index falls back to the square the seal took off from, so it stays a
            // valid index while the arc is above the board.
            EXPECT_EQ(c.getNowIndex(), 13);
        }
    }
    // The check in the loop runs only if the arc leaves the board; without this assertion a flat
    // jump would pass with nothing tested.
    ASSERT_TRUE(sawOffBoardPosition);

    // The same point while sliding is simply off the board.
    Character& sliding = seal(13);
    // 80 units is more than one row of 77, so the body is above the top row. startMove() then puts
    // the seal in MOVE, where the fallback to the pad does not apply.
    sliding.getBody()->setPosition(GameCalculator::indexToPosition(13) + floe::Vec2(0, 80));
    sliding.startMove(GameCalculator::indexToPosition(14));
    EXPECT_FALSE(GameCalculator::isEnableIndex(sliding.getNowIndex()));
}

TEST_F(CharacterTest, HintReplayPlacesAndTurnsTheSeal) {
    Character& c = seal(0);
    c.setCharacterIndex(10);
    EXPECT_EQ(c.getBody()->getPosition(), GameCalculator::indexToPosition(10));
    // The cast relies on the four directions having the values 0 to 3, the same numbers
    // getViewDirection() returns.
    for (int d = 0; d < 4; ++d) {
        c.setCharacterViewDirection(static_cast<GameDefine::eDIRECTION>(d));
        EXPECT_EQ(c.getViewDirection(), d);
    }
    c.setCharacterViewDirection(GameDefine::NONE);
    EXPECT_EQ(c.getViewDirection(), GameDefine::NONE); // all five pictures hidden
}

} // namespace
