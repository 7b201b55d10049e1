// The square kinds: what each one lets through, the crack breaking for good, the jump pad's cycle,
// and the factory's fallback to plain ice.

#include "engine/core/AssetError.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "puzzle/Crack.h"
#include "puzzle/GameData.h"
#include "puzzle/Jump.h"
#include "puzzle/SquareFactory.h"
#include "puzzle_test_support.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <vector>

namespace {

using puzzle_test::PuzzleTest;

// Each test gets the field-object sprite frames loaded and a running scene. The factory looks its
// pictures up by frame name and throws when one is missing, so the frames must be there before any
// square is made. Sounds, frame stepping and the scene itself come from PuzzleTest.
class SquareTest : public PuzzleTest {
protected:
    void SetUp() override {
        PuzzleTest::SetUp();
        // A fatal failure here makes the test framework skip the test body, so no test runs
        // without its pictures.
        ASSERT_TRUE(floe::SpriteFrameCache::getInstance().addSpriteFramesWithFile(
            "image/game_main/field_object/field_object.plist"));
    }
    // Made and kept alive past the frame's pool drain, in the running scene so its actions run.
    template <class T = Square> T* make(int type) {
        // The cast lets the tables pass plain ints, including 7 and -1, which have no kind of
        // their own and take the factory's fallback.
        Square* square = SquareFactory::make(static_cast<StageData::eSQUARE_TYPE>(type));
        EXPECT_NE(square, nullptr);
        scene()->addChild(square);
        // Yields null when the factory built another kind than the caller asked for.
        return dynamic_cast<T*>(square);
    }
};

TEST_F(SquareTest, EachKindSaysWhatItLetsThrough) {
    struct Row {
        int type;
        bool canSlipTo, isStop, isSliping, acceptsStone;
        int ownType;
    };
    // Columns follow Row. The last two rows are the fallback: 7 and -1 behave like kind 5 and also
    // answer to type 5, not to the number they were asked for with.
    const std::vector<Row> rows = {
        {0, true, true, false, true, 0}, {1, true, true, false, true, 1},  {2, false, false, false, false, 2},
        {3, true, false, true, true, 3}, {4, true, false, true, true, 4},  {5, true, false, true, true, 5},
        {7, true, false, true, true, 5}, {-1, true, false, true, true, 5},
    };
    for (const auto& row : rows) {
        Square* square = make(row.type);
        ASSERT_NE(square, nullptr) << row.type;
        EXPECT_EQ(square->canSlipTo(), row.canSlipTo) << row.type;
        EXPECT_EQ(square->isStop(), row.isStop) << row.type;
        EXPECT_EQ(square->isSlipingSquare(), row.isSliping) << row.type;
        EXPECT_EQ(square->isEnableBarricadeOn(), row.acceptsStone) << row.type;
        // Exactly one of the six types may match. For row 7, t = 5 must be true and the other five
        // false.
        for (int t = 0; t <= 5; ++t) {
            EXPECT_EQ(square->isType(static_cast<StageData::eSQUARE_TYPE>(t)), t == row.ownType)
                << "kind " << row.type << " asked for " << t;
        }
        EXPECT_FALSE(square->isEffect()) << row.type;
    }
}

TEST_F(SquareTest, CrackBreaksIntoAHoleForTheRestOfTheStage) {
    auto* crack = make<Crack>(StageData::CRACK);
    ASSERT_NE(crack, nullptr);
    EXPECT_TRUE(crack->getCrazingPicture()->isVisible());
    EXPECT_FALSE(crack->getHolePicture()->isVisible());

    // The break is immediate: everything below is checked before a single frame runs.
    crack->slipped();
    EXPECT_FALSE(crack->canSlipTo());
    EXPECT_FALSE(crack->isSlipingSquare());
    EXPECT_FALSE(crack->isEnableBarricadeOn());
    // A broken crack answers the movement questions like kind 2 but keeps its own type, so code
    // that asks for the type still finds a crack.
    EXPECT_TRUE(crack->isType(StageData::CRACK));
    EXPECT_EQ(crack->getCrazingPicture()->getParent(), nullptr);
    EXPECT_TRUE(crack->getHolePicture()->isVisible());
    // Comparing the whole list also proves that the sound played once and that nothing else did.
    EXPECT_EQ(sounds, std::vector<AudioManager::eAUDIO_TYPE>{AudioManager::SE_ICE_BREAK});

    frames(3); // nothing mends it
    EXPECT_FALSE(crack->canSlipTo());
}

TEST_F(SquareTest, CrackInAHintReplayBreaksTheSameWayWithoutSound) {
    auto* crack = make<Crack>(StageData::CRACK);
    // The flag is static and outlives the test, so it is put back straight after the one call that
    // needs it.
    GameData::isSimulate = true;
    crack->slipped();
    GameData::isSimulate = false;
    EXPECT_FALSE(crack->canSlipTo());
    EXPECT_TRUE(crack->getHolePicture()->isVisible());
    EXPECT_TRUE(sounds.empty());
}

TEST_F(SquareTest, JumpPadPictureScalesFromItsBottomEdge) {
    auto* pad = make<Jump>(StageData::JUMP);
    const floe::Sprite* picture = pad->getPicture();
    EXPECT_EQ(picture->getAnchorPoint(), floe::Vec2(0.5f, 0.0f));
    // With the anchor on the bottom edge, the picture is lowered by half its height to stay
    // centred on the square. At a height of 80 it spans -40 to 40, and a vertical scale of 0.4
    // brings the top down to -8 while the bottom stays put.
    EXPECT_EQ(picture->getPosition(), floe::Vec2(0.0f, -picture->getContentSize().height / 2));
}

// changeState() moves the pad from idle to standby and from standby to springing, elapsed time
// alone takes it to done, and update() brings it from done back to idle. Calls in the other states
// change nothing.
TEST_F(SquareTest, JumpPadStandsBySpringsSettlesAndReturnsToIdle) {
    auto* pad = make<Jump>(StageData::JUMP);
    pad->update();
    EXPECT_EQ(pad->getState(), Jump::IDLE);

    pad->changeState();
    EXPECT_EQ(pad->getState(), Jump::STANDBY);
    EXPECT_TRUE(pad->isEffect());
    frames(12); // the 0.2 s squash
    EXPECT_FLOAT_EQ(pad->getPicture()->getScaleY(), 0.4f);
    pad->update();
    EXPECT_EQ(pad->getState(), Jump::STANDBY);

    pad->changeState();
    EXPECT_EQ(pad->getState(), Jump::SPRINGING);
    EXPECT_EQ(sounds, std::vector<AudioManager::eAUDIO_TYPE>{AudioManager::SE_JUMP});
    pad->changeState(); // springing: ignored
    pad->update();
    EXPECT_EQ(pad->getState(), Jump::SPRINGING);
    EXPECT_EQ(sounds.size(), 1u);

    // No frame has run since the spring began, so 65 frames stop one short of its end and the next
    // one completes it.
    frames(65); // the spring lasts 1.1 s = 66 frames
    EXPECT_EQ(pad->getState(), Jump::SPRINGING);
    frames(1);
    EXPECT_EQ(pad->getState(), Jump::DONE);
    EXPECT_FLOAT_EQ(pad->getPicture()->getScaleY(), 1.0f);
    pad->changeState(); // done: ignored
    EXPECT_EQ(pad->getState(), Jump::DONE);
    EXPECT_TRUE(pad->isEffect());

    pad->update();
    EXPECT_EQ(pad->getState(), Jump::IDLE);
    EXPECT_FALSE(pad->isEffect());
}

TEST_F(SquareTest, AMissingFrameIsAnErrorNamingIt) {
    // Undoes what SetUp loaded, so a kind that needs a picture must now fail.
    floe::SpriteFrameCache::getInstance().removeSpriteFrames();
    using testing::Property;
    using testing::Throws;
    EXPECT_THAT([] { SquareFactory::make(StageData::GOAL); },
                Throws<floe::AssetError>(Property(&floe::AssetError::path, "game_apple.png")));
    EXPECT_THAT([] { SquareFactory::make(StageData::CRACK); },
                Throws<floe::AssetError>(Property(&floe::AssetError::path, "game_crazing.png")));
    EXPECT_NE(SquareFactory::make(), nullptr); // plain ice has no picture
}

} // namespace
