// The hint replay: which board each page shows, restarts when paging back, the moves it replays
// without counting, and its silence.

#include "puzzle/Character.h"
#include "puzzle/Field.h"
#include "puzzle/GameCalculator.h"
#include "puzzle/GameData.h"
#include "puzzle/Simulator.h"
#include "puzzle_test_support.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using puzzle_test::makeStage;
using puzzle_test::PuzzleTest;
using puzzle_test::StageFixture;

class SimulatorTest : public PuzzleTest {
protected:
    Simulator& simulator(StageFixture fixture, int perfectCount) {
        mFixture = std::move(fixture);
        mFixture.stage.perfectCount = perfectCount;
        mFixture.use();
        mSimulator = std::make_unique<Simulator>(mFixture.stage, mFixture.squares, mFixture.barricades,
                                                 mFixture.hints);
        return *mSimulator;
    }
    std::string board() const {
        return puzzle_test::describe(mSimulator->getField(), mSimulator->getCharacter().getNowIndex());
    }
    void TearDown() override {
        mSimulator.reset();
        PuzzleTest::TearDown();
    }

    StageFixture mFixture;
    std::unique_ptr<Simulator> mSimulator;
};

StageFixture pushFirst() {
    // A stone right of the seal: "R" pushes it from a standstill, then the seal slides around.
    return makeStage({"....", "....", "....", "S..."}, {"....", "....", "....", ".o.."}, {}, "RURDL");
}

TEST_F(SimulatorTest, FirstPageShowsTheStartFacingTheFirstCountedMove) {
    Simulator& s = simulator(makeStage({"....", "....", "c...", "S..."}, {}, {}, "URD"), 3);
    const std::string start = board();
    s.simulate(1);
    EXPECT_EQ(board(), start);
    EXPECT_EQ(s.getViewDirection(), GameDefine::UP);
    EXPECT_EQ(s.getCharacter().getViewDirection(), GameDefine::UP);
    EXPECT_EQ(s.getMoveCount(), 0);
    EXPECT_FALSE(GameData::isSimulate);
}

TEST_F(SimulatorTest, PagesShowTheBoardBeforeEachCountedMove) {
    Simulator& s = simulator(makeStage({"....", "....", "c...", "S..."}, {}, {}, "URD"), 3);
    s.simulate(2);
    EXPECT_EQ(s.getMoveCount(), 1);
    EXPECT_EQ(s.getViewDirection(), GameDefine::RIGHT);
    EXPECT_EQ(board(), ".@ .. .. ..\n"
                       ".. .. .. ..\n"
                       "h. .. .. ..\n"
                       ".. .. .. ..\n");
    s.simulate(3);
    EXPECT_EQ(s.getMoveCount(), 2);
    EXPECT_EQ(s.getViewDirection(), GameDefine::DOWN);
    EXPECT_EQ(board(), ".. .. .. .@\n"
                       ".. .. .. ..\n"
                       "h. .. .. ..\n"
                       ".. .. .. ..\n");
}

TEST_F(SimulatorTest, PagingBackRebuildsTheReplay) {
    Simulator& s = simulator(makeStage({"....", "....", "c...", "S..."}, {}, {}, "URDLURDL"), 8);
    s.simulate(5);
    EXPECT_EQ(s.getMoveCount(), 4);
    s.simulate(3);
    EXPECT_EQ(s.getMoveCount(), 2);
    const std::string paged = board();

    Simulator fresh(mFixture.stage, mFixture.squares, mFixture.barricades, mFixture.hints);
    fresh.simulate(3);
    EXPECT_EQ(puzzle_test::describe(fresh.getField(), fresh.getCharacter().getNowIndex()), paged);
    EXPECT_EQ(s.getNode()->getChildrenCount(), 1u); // the old replay is gone
}

TEST_F(SimulatorTest, TheShownPageAndPageZeroOnAFreshReplayChangeNothing) {
    Simulator& s = simulator(makeStage({"....", "....", "c...", "S..."}, {}, {}, "URD"), 3);
    const std::string start = board();
    s.simulate(0);
    EXPECT_EQ(board(), start);
    EXPECT_EQ(s.getViewDirection(), GameDefine::NONE);
    s.simulate(2);
    const std::string page2 = board();
    s.simulate(2);
    EXPECT_EQ(board(), page2);
    EXPECT_EQ(s.getMoveCount(), 1);
    EXPECT_FALSE(GameData::isSimulate);
}

TEST_F(SimulatorTest, OnePageBackShowsThatPageAgain) {
    // After page 2 the replay has made one counted move; asking for page 1 must go back to the start.
    Simulator& s = simulator(makeStage({"....", "....", "c...", "S..."}, {}, {}, "URD"), 3);
    const std::string start = board();
    s.simulate(2);
    s.simulate(1);
    EXPECT_EQ(board(), start);
    EXPECT_EQ(s.getViewDirection(), GameDefine::UP);
    EXPECT_EQ(s.getMoveCount(), 0);
    s.simulate(0);
    EXPECT_EQ(board(), start);
    EXPECT_FALSE(GameData::isSimulate);
}

TEST_F(SimulatorTest, PushFromAStandstillIsReplayedWithoutCounting) {
    Simulator& s = simulator(pushFirst(), 4);
    s.simulate(1);
    EXPECT_EQ(s.getMoveCount(), 0);
    EXPECT_EQ(s.getViewDirection(), GameDefine::UP);
    EXPECT_EQ(board(), ".. .. .. ..\n"
                       ".. .. .. ..\n"
                       ".. .. .. ..\n"
                       ".@ .. .o ..\n");
    EXPECT_TRUE(puzzle_test::barricadesOnTheirCells(s.getField()));
    EXPECT_TRUE(sounds.empty());
}

TEST_F(SimulatorTest, UsedUpRowsKeepThePreviousDirection) {
    Simulator& s = simulator(makeStage({"....", "....", "....", "S..."}, {}, {}, "UR"), 5);
    s.simulate(2);
    EXPECT_EQ(s.getViewDirection(), GameDefine::RIGHT);
    s.simulate(4); // only two moves are stored
    EXPECT_EQ(s.getViewDirection(), GameDefine::RIGHT);
    EXPECT_EQ(s.getCharacter().getViewDirection(), GameDefine::RIGHT);

    Simulator& none = simulator(makeStage({"....", "....", "....", "S..."}, {}, {}, ""), 2);
    none.simulate(1);
    EXPECT_EQ(none.getViewDirection(), GameDefine::NONE);
    EXPECT_EQ(none.getCharacter().getViewDirection(), GameDefine::NONE); // hidden
}

TEST_F(SimulatorTest, TheAppleEndsTheReplayWithTheSealWhereThatMoveBegan) {
    // Fewer counted moves are stored than the page asks for: the slide onto the apple is replayed, the
    // rows after it are not, and the seal stays where that slide began. Its stop on the apple pushes
    // the stone in front, as the end of any slide does.
    Simulator& s = simulator(makeStage({"S.G..."}, {"...o.."}, {}, "RU"), 3);
    s.simulate(3);
    EXPECT_EQ(board(), ".@ .. G. .. .o ..\n");
    EXPECT_EQ(s.getMoveCount(), 1);
    EXPECT_EQ(s.getViewDirection(), GameDefine::NONE);
    EXPECT_EQ(s.getCharacter().getViewDirection(), GameDefine::NONE);
}

TEST_F(SimulatorTest, PagesStopAtThePerfectCount) {
    Simulator& s = simulator(makeStage({"....", "....", "....", "S..."}, {}, {}, "URDL"), 2);
    s.simulate(4);
    EXPECT_EQ(s.getMoveCount(), 1);
    EXPECT_EQ(s.getViewDirection(), GameDefine::RIGHT);
}

TEST_F(SimulatorTest, AGroundToGroundJumpIsNotCountedByTheReplayAlthoughPlayCountsIt) {
    // From ground over a pad onto ground: the replay tests only the squares left and the landing
    // square, all ground; play counts the move because the seal passed over the pad.
    StageFixture fixture = makeStage({"....", "....", "....", "sJ#g"}, {}, {}, "RU");
    Simulator& s = simulator(fixture, 2);
    s.simulate(1);
    EXPECT_EQ(s.getViewDirection(), GameDefine::RIGHT);
    s.simulate(2);
    EXPECT_EQ(s.getMoveCount(), 1);
    EXPECT_EQ(s.getCharacter().getNowIndex(), GameCalculator::xyToIndex(3, 3));
    EXPECT_EQ(s.getViewDirection(), GameDefine::RIGHT); // no second page was found

    puzzle_test::TickPlayer play(fixture, scene());
    play.play(GameDefine::RIGHT);
    EXPECT_EQ(play.count(), 1);
}

TEST_F(SimulatorTest, AJumpLandingInFrontOfAStonePushesNothing) {
    // Play ends a jump where the seal lands, so the stone beyond the landing square stays put.
    Simulator& s =
        simulator(makeStage({"......", "......", "......", "......", "......", "SJ...."},
                            {"......", "......", "......", "......", "......", "...o.."}, {}, "RU"),
                  2);
    s.simulate(2);
    EXPECT_EQ(board().substr(board().size() - 18), ".. J. .@ .o .. ..\n");
}

} // namespace
