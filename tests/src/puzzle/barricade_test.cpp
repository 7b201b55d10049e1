// Stones and animals: their kinds, the animals' direction lists and turning, the stepping speeds
// towards a target, ending a movement at once, and silence in a hint replay.

#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "puzzle/Animal.h"
#include "puzzle/BarricadeFactory.h"
#include "puzzle/Crap.h"
#include "puzzle/GameData.h"
#include "puzzle_test_support.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using puzzle_test::PuzzleTest;

class BarricadeTest : public PuzzleTest {
protected:
    // The base set-up comes first. The field's sprite frames are loaded before a test can make any
    // stone or animal, and a failed load stops the test here.
    void SetUp() override {
        PuzzleTest::SetUp();
        ASSERT_TRUE(floe::SpriteFrameCache::getInstance().addSpriteFramesWithFile(
            "image/game_main/field_object/field_object.plist"));
    }
    // The new object joins the scene before it is returned. The cast gives null when the factory
    // built another kind than T, so a wrong kind shows up as a null pointer.
    template <class T = Barricade> T* make(int type, const std::string& param = "") {
        Barricade* barricade = BarricadeFactory::make(static_cast<StageData::eBARRICADE_TYPE>(type), param);
        EXPECT_NE(barricade, nullptr);
        scene()->addChild(barricade);
        return dynamic_cast<T*>(barricade);
    }
    // Frames of update() until the movement ends.
    static int framesToArrive(Barricade* barricade) {
        int n = 0;
        // The limit turns a movement that never ends into a wrong count of 1000 instead of a test
        // that hangs.
        while (barricade->isEffect() && n < 1000) {
            barricade->update();
            ++n;
        }
        return n;
    }
};

// Types 5 and -3 are expected to report type 2, so a number without a kind of its own becomes a
// free cell. The inner loop checks that each object answers to exactly one of the three types.
TEST_F(BarricadeTest, KindsBlockOrFreeTheCell) {
    struct Row {
        int type;
        bool free;
        int ownType;
    };
    for (const Row& row :
         std::vector<Row>{{0, false, 0}, {1, false, 1}, {2, true, 2}, {5, true, 2}, {-3, true, 2}}) {
        Barricade* barricade = make(row.type, "0");
        EXPECT_EQ(barricade->canSlipTo(), row.free) << row.type;
        EXPECT_FALSE(barricade->isStop()) << row.type;
        for (int t = 0; t <= 2; ++t) {
            EXPECT_EQ(barricade->isType(static_cast<StageData::eBARRICADE_TYPE>(t)), t == row.ownType)
                << row.type;
        }
    }
    EXPECT_EQ(make(StageData::EMPTY)->getTartgetDirection(), GameDefine::NONE);
    EXPECT_EQ(make(StageData::CRAP)->getTartgetDirection(), GameDefine::NONE);
}

// The list wraps round: "0,2,1,3" faces 0, 2, 1, 3 and then 0 again. Repeated entries are kept as
// separate turns, so "0,0,1" faces 0 twice before it turns to 1.
TEST_F(BarricadeTest, AnimalsCycleThroughTheirDirectionList) {
    struct Row {
        std::string param;
        std::vector<int> facing; // after 0, 1, 2, ... turns
    };
    const std::vector<Row> rows = {
        {"1", {1, 1, 1}},   {"0,0,1", {0, 0, 1, 0}}, {"2,3", {2, 3, 2}}, {"0,2,1,3", {0, 2, 1, 3, 0}},
        {"x,3", {0, 3, 0}}, // a piece without digits is 0
        {"2,", {2, 2}},     // nothing after the last comma
        {"", {4, 4}},       // no direction: stands still
    };
    for (const auto& row : rows) {
        auto* animal = make<Animal>(StageData::ANIMAL, row.param);
        ASSERT_NE(animal, nullptr) << row.param;
        for (size_t turn = 0; turn < row.facing.size(); ++turn) {
            // With no direction d is 4, which matches none of the pictures 0 to 3, so all four
            // must be hidden.
            const int d = row.facing[turn];
            EXPECT_EQ(animal->getTartgetDirection(), d)
                << '"' << row.param << "\" after " << turn << " turns";
            for (int picture = 0; picture < 4; ++picture) {
                EXPECT_EQ(animal->getDirectionPicture(picture)->isVisible(), picture == d)
                    << '"' << row.param << "\" picture " << picture;
            }
            // Turning comes after the checks, so the first entry of a row describes the animal as
            // it was built.
            animal->changeState();
        }
    }
}

TEST_F(BarricadeTest, AnimalPicturesAnimateWithTheirTwoFrames) {
    auto* animal = make<Animal>(StageData::ANIMAL, "2");
    auto& cache = floe::SpriteFrameCache::getInstance();
    const floe::Sprite* picture = animal->getDirectionPicture(2);
    EXPECT_EQ(picture->getSpriteFrame(), cache.getSpriteFrameByName("game_animal_2_0.png"));
    // One frame more than 36, which is 0.6 s at 60 frames a second, so the picture has just
    // changed to its second frame.
    frames(37); // 0.6 s per frame
    EXPECT_EQ(picture->getSpriteFrame(), cache.getSpriteFrameByName("game_animal_2_1.png"));
}

TEST_F(BarricadeTest, StonesAndAnimalsStepAtTheirSpeeds) {
    struct Row {
        int type;
        floe::Vec2 delta;
        int expectedFrames;
    };
    // A stone (5 a frame) needs 16 frames for either step; an animal (5.5) 15 across and 14 up.
    for (const Row& row :
         std::vector<Row>{{0, {79, 0}, 16}, {0, {0, 77}, 16}, {1, {79, 0}, 15}, {1, {0, -77}, 14}}) {
        Barricade* barricade = make(row.type, "0");
        barricade->setPosition(200, 400);
        const floe::Vec2 target = floe::Vec2(200, 400) + row.delta;
        // A stone is given its target with the move itself, while an animal has its target set
        // beforehand and then starts with a move that takes none.
        if (row.type == StageData::CRAP) {
            barricade->move(target);
        } else {
            barricade->setTartgetPosition(target);
            barricade->move();
        }
        EXPECT_TRUE(barricade->isEffect());
        EXPECT_EQ(framesToArrive(barricade), row.expectedFrames) << row.type;
        EXPECT_EQ(barricade->getPosition(), target) << row.type;
    }
}

TEST_F(BarricadeTest, ForceEndPutsAMovingOneOnItsTargetAndLeavesAnIdleOneAlone) {
    auto* stone = make<Crap>(StageData::CRAP);
    stone->setPosition(100, 100);
    stone->updateForceEnd();
    EXPECT_EQ(stone->getPosition(), floe::Vec2(100, 100));

    stone->move({179, 100});
    // One frame takes the stone only part of the way, so the forced end has to cover the rest of
    // the distance.
    stone->update();
    stone->updateForceEnd();
    EXPECT_EQ(stone->getPosition(), floe::Vec2(179, 100));
    EXPECT_FALSE(stone->isEffect());

    auto* animal = make<Animal>(StageData::ANIMAL, "0");
    animal->setPosition(100, 100);
    animal->setTartgetPosition({100, 177});
    // Having a target is not enough: until move() starts the movement, a forced end must not jump
    // the animal to it.
    animal->updateForceEnd(); // not moving yet
    EXPECT_EQ(animal->getPosition(), floe::Vec2(100, 100));
    animal->move();
    animal->updateForceEnd();
    EXPECT_EQ(animal->getPosition(), floe::Vec2(100, 177));
    EXPECT_FALSE(animal->isEffect());
}

TEST_F(BarricadeTest, StoneRollsWithSoundInPlayAndSilentlyInAHintReplay) {
    auto* played = make<Crap>(StageData::CRAP);
    played->move({79, 0});
    EXPECT_EQ(sounds, std::vector<AudioManager::eAUDIO_TYPE>{AudioManager::SE_ROCK_MOVE});

    auto* replayed = make<Crap>(StageData::CRAP);
    // The flag is shared by the whole program, so it is set just around the move and cleared at
    // once; left on, it would silence stones in later tests.
    GameData::isSimulate = true;
    replayed->move({79, 0});
    GameData::isSimulate = false;
    // The one sound is still the first stone's. The silent stone must otherwise move the same way,
    // taking 16 frames for 79.
    EXPECT_EQ(sounds.size(), 1u);
    EXPECT_EQ(framesToArrive(replayed), 16);
    EXPECT_EQ(replayed->getPosition(), floe::Vec2(79, 0));
}

} // namespace
