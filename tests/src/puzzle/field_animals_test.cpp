// The animals' passes: who walks after a move (scan order, lines of animals, the seal and other
// obstacles), who turns when the effect phase ends, and the end of the phase itself.

#include "puzzle/Barricade.h"
#include "puzzle/Character.h"
#include "puzzle/Field.h"
#include "puzzle/GameCalculator.h"
#include "puzzle_test_support.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using puzzle_test::makeStage;
using puzzle_test::PuzzleTest;
using puzzle_test::StageFixture;

class FieldAnimalsTest : public PuzzleTest {
protected:
    Field& build(StageFixture fixture) {
        mFixture = std::move(fixture);
        mFixture.use();
        mField = std::make_unique<Field>(mFixture.stage, mFixture.squares, mFixture.barricades, false);
        scene()->addChild(mField->getNode());
        mField->prepareFirstMove();
        return *mField;
    }
    void TearDown() override {
        mField.reset();
        PuzzleTest::TearDown();
    }
    // One move's animal phase, ended at once as the hint replay does.
    std::string afterMove(int seal) {
        mField->prepareNextMove(seal);
        mField->updateForceEnd(seal);
        EXPECT_TRUE(puzzle_test::barricadesOnTheirCells(*mField));
        return puzzle_test::describe(*mField, seal);
    }
    int at(int x, int y) const { return GameCalculator::xyToIndex(x, y); }

    StageFixture mFixture;
    std::unique_ptr<Field> mField;
};

TEST_F(FieldAnimalsTest, PassesOverTypicalBoards) {
    struct Case {
        const char* name;
        std::vector<std::string> squares, barricades;
        std::map<char, std::string> animals;
        std::string after; // the board after one move and the end of its phase
    };
    const std::vector<Case> cases = {
        {"two in a row facing right with room in front: both walk",
         {"....", "....", "....", "...S"},
         {"....", "....", "AA..", "...."},
         {{'A', "2,3"}},
         ".. .. .. ..\n.. .. .. ..\n.. .> .> ..\n.. .. .. .@\n"},
        {"a line of three walks one square each",
         {"....", "....", "....", "...S"},
         {"....", "....", "AAA.", "...."},
         {{'A', "2"}},
         ".. .. .. ..\n.. .. .. ..\n.. .> .> .>\n.. .. .. .@\n"},
        {"two in a row facing right, the front one blocked by a rock: neither walks, both turn",
         {"....", "....", "..#.", "...S"},
         {"....", "....", "AA..", "...."},
         {{'A', "2,3"}},
         ".. .. .. ..\n.. .. .. ..\n.< .< #. ..\n.. .. .. .@\n"},
        {"facing the seal: stays and turns",
         {"....", "....", "....", ".S.."},
         {"....", "....", ".A..", "...."},
         {{'A', "1,0"}},
         ".. .. .. ..\n.. .. .. ..\n.. .^ .. ..\n.. .@ .. ..\n"},
        {"facing each other across one free square: the first scanned walks, then both turn",
         {"....", "....", "....", "...S"},
         {"....", "....", "A.B.", "...."},
         {{'A', "2,3"}, {'B', "3,2"}},
         ".. .. .. ..\n.. .. .. ..\n.. .< .> ..\n.. .. .. .@\n"},
        {"facing each other, side by side: both turn",
         {"....", "....", "....", "...S"},
         {"....", "....", "AB..", "...."},
         {{'A', "2,3"}, {'B', "3,2"}},
         ".. .. .. ..\n.. .. .. ..\n.< .> .. ..\n.. .. .. .@\n"},
        {"the edge, a stone and a rock stop an animal",
         {"....", "....", "..#.", "...S"},
         {"A...", ".Bo.", "...C", "...."},
         {{'A', "0,1"}, {'B', "2,3"}, {'C', "3,1"}},
         ".v .. .. ..\n.. .< .o ..\n.. .. #. .v\n.. .. .. .@\n"},
        {"walking off an intact crack leaves a hole",
         {"....", "....", "c...", "...S"},
         {"....", "....", "A...", "...."},
         {{'A', "0"}},
         ".. .. .. ..\n.^ .. .. ..\nh. .. .. ..\n.. .. .. .@\n"},
        {"a line walking up: the top one goes first",
         {"....", "....", "....", "...S"},
         {"....", "A...", "A...", "...."},
         {{'A', "0"}},
         ".^ .. .. ..\n.^ .. .. ..\n.. .. .. ..\n.. .. .. .@\n"},
        {"a line walking down: the bottom one walks, the top one follows",
         {"....", "....", "....", "...S"},
         {"....", "A...", "A...", "...."},
         {{'A', "1"}},
         ".. .. .. ..\n.. .. .. ..\n.v .. .. ..\n.v .. .. .@\n"},
    };
    for (const auto& c : cases) {
        build(makeStage(c.squares, c.barricades, c.animals));
        const int seal = mFixture.startIndex();
        EXPECT_EQ(afterMove(seal), c.after) << c.name;
    }
}

TEST_F(FieldAnimalsTest, AnimalTurnsOncePerPhaseEvenWhenItsNewWayIsBlockedToo) {
    // Rocks on both sides: it turns once per phase even when the new direction is blocked as well.
    build(makeStage({"....", "....", "#.#.", "...S"}, {"....", "....", ".A..", "...."}, {{'A', "2,3,0"}}));
    const int seal = mFixture.startIndex();
    EXPECT_EQ(afterMove(seal), ".. .. .. ..\n.. .. .. ..\n#. .< #. ..\n.. .. .. .@\n");
    EXPECT_EQ(afterMove(seal), ".. .. .. ..\n.. .. .. ..\n#. .^ #. ..\n.. .. .. .@\n");
    EXPECT_EQ(afterMove(seal), ".. .. .. ..\n.. .^ .. ..\n#. .. #. ..\n.. .. .. .@\n");
}

TEST_F(FieldAnimalsTest, FirstMoveGivesTargetsButMovesNothing) {
    Field& f = build(makeStage({"....", "....", "....", "...S"}, {"....", "....", ".A..", "B..."},
                               {{'A', "0"}, {'B', "3"}}));
    EXPECT_EQ(f.getBarricade(at(1, 1))->getTartgetPosition(), GameCalculator::indexToPosition(at(1, 2)));
    EXPECT_EQ(f.getBarricade(at(0, 0))->getTartgetPosition(), floe::Vec2(0, 0)); // off the board: none
    EXPECT_FALSE(f.isEffect());
    EXPECT_EQ(f.getBarricade(at(1, 1))->getPosition(), GameCalculator::indexToPosition(at(1, 1)));
}

TEST_F(FieldAnimalsTest, PhaseEndsInTheUpdateAfterAMoveThatStartedNothing) {
    // The animal is blocked: nothing moves, so the very next update ends the phase and it turns once.
    Field& f =
        build(makeStage({"....", "....", ".#..", "...S"}, {"....", "....", "A...", "...."}, {{'A', "2,3"}}));
    const int seal = mFixture.startIndex();
    f.prepareNextMove(seal);
    EXPECT_TRUE(f.isFinishing());
    f.update(seal);
    EXPECT_FALSE(f.isFinishing());
    EXPECT_EQ(f.getBarricade(at(0, 1))->getTartgetDirection(), GameDefine::LEFT);
    f.update(seal);
    f.update(seal);
    EXPECT_EQ(f.getBarricade(at(0, 1))->getTartgetDirection(), GameDefine::LEFT);
}

TEST_F(FieldAnimalsTest, AForcedEndEndsThePhaseSoALaterUpdateTurnsNobodyAgain) {
    // A replay board: the blocked animal's phase is ended at once, as the hint replay does after a
    // move; the board is then updated as the dialog's frames go on.
    mFixture =
        makeStage({"....", "....", ".#..", "...S"}, {"....", "....", "A...", "...."}, {{'A', "2,3,0"}});
    mFixture.use();
    mField = std::make_unique<Field>(mFixture.stage, mFixture.squares, mFixture.barricades, true);
    scene()->addChild(mField->getNode());
    mField->prepareFirstMove();
    const int seal = mFixture.startIndex();
    mField->prepareNextMove(seal);
    mField->updateForceEnd(seal);
    EXPECT_FALSE(mField->isFinishing());
    EXPECT_EQ(mField->getBarricade(at(0, 1))->getTartgetDirection(), GameDefine::LEFT);
    mField->update(seal);
    EXPECT_EQ(mField->getBarricade(at(0, 1))->getTartgetDirection(), GameDefine::LEFT) << "turned twice";
}

TEST_F(FieldAnimalsTest, ABoardAndASealGoneWithoutEverBeingShownLeaveNoAnimationBehind) {
    // A hint replay's board and seal that never reach the screen: their endless animations must
    // end with them, or they would hold their pictures and be stepped every frame from then on.
    StageFixture fixture =
        makeStage({"....", "....", "....", "...S"}, {"....", "....", "A...", "...."}, {{'A', "0"}});
    fixture.use();
    auto field = std::make_unique<Field>(fixture.stage, fixture.squares, fixture.barricades, true);
    auto seal = std::make_unique<Character>(fixture.startIndex());
    seal->startFirstAction();
    const floe::RefPtr<floe::Node> walking =
        field->getBarricade(at(0, 1))->getChildren().at(0)->getChildren().at(0);
    const floe::RefPtr<floe::Node> body = seal->getNode()->getChildren().at(0);
    ASSERT_GT(walking->getNumberOfRunningActions(), 0u);
    ASSERT_GT(body->getNumberOfRunningActions(), 0u);
    field.reset();
    seal.reset();
    frames(1); // the release pool and the finished actions are let go at the end of a frame
    EXPECT_EQ(walking->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(walking->getReferenceCount(), 1u) << "something still holds the animal's picture";
    EXPECT_EQ(body->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(body->getReferenceCount(), 1u) << "something still holds the seal";
}

TEST_F(FieldAnimalsTest, PhaseEndsInTheFrameTheLastWalkEndsAndWalkersAreDrawnInTheirNewRow) {
    // The animal walks up under a rock: it turns when its walk has ended, not before.
    Field& f =
        build(makeStage({"#...", "....", "....", "...S"}, {"....", "....", "A...", "...."}, {{'A', "0,2"}}));
    const int seal = mFixture.startIndex();
    Barricade* animal = f.getBarricade(at(0, 1));
    f.prepareNextMove(seal);
    EXPECT_FALSE(f.isFinishing());
    EXPECT_EQ(f.getBarricade(at(0, 2)), animal); // the vector already holds it at its destination
    int frames = 0;
    bool reordered = false;
    while (f.isEffect() && frames < 100) {
        EXPECT_EQ(animal->getTartgetDirection(), GameDefine::UP) << "frame " << frames;
        f.update(seal);
        ++frames;
        if (animal->getLocalZOrder() == Field::barricadeZOrder(2)) {
            reordered = reordered || animal->isEffect();
        }
    }
    EXPECT_EQ(frames, 14); // 77 units at 5.5 a frame
    EXPECT_TRUE(reordered);
    EXPECT_EQ(animal->getPosition(), GameCalculator::indexToPosition(at(0, 2)));
    EXPECT_EQ(animal->getTartgetDirection(), GameDefine::RIGHT); // turned in that last frame
    f.update(seal);
    EXPECT_EQ(animal->getTartgetDirection(), GameDefine::RIGHT); // and only once
}

TEST_F(FieldAnimalsTest, ForceEndPutsARollingStoneOnItsSquare) {
    Field& f = build(makeStage({"....", "....", "....", "S..."}, {"....", "....", "....", ".o.."}));
    f.moveend(at(0, 0), GameDefine::RIGHT, true);
    f.update(at(0, 0));
    EXPECT_TRUE(f.isEffect());
    f.updateForceEnd(at(0, 0));
    EXPECT_FALSE(f.isEffect());
    EXPECT_EQ(f.getBarricade(at(2, 0))->getPosition(), GameCalculator::indexToPosition(at(2, 0)));
}

} // namespace
