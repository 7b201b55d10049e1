// The toolkit's model is separate code from the puzzle engine, so these tests hold the two together:
// on every shipped stage and on random boards played with random flicks, the model, the real board
// played tick by tick (Field + Character) and the hint replay (Simulator) must show the same board,
// the same move count and the same result.

#include "puzzle/Character.h"
#include "puzzle/Simulator.h"
#include "stagekit/Checker.h"
#include "stagekit/Generator.h"
#include "stagekit/Headless.h"
#include "stagekit/Model.h"
#include "stagekit/StageSource.h"
#include "stagekit/TickPlay.h"

#include <gtest/gtest.h>

namespace {

using namespace stagekit;

class Differential : public ::testing::Test {
protected:
    HeadlessEngine engine{CORVALISSE_ASSETS_DIR};
};

TEST_F(Differential, EveryShippedHintPlaysAlikeOnTheModelTheRealBoardAndTheReplay) {
    const std::vector<StageDef> stages = loadStages(CORVALISSE_ASSETS_DIR);
    ASSERT_FALSE(stages.empty());
    for (const StageDef& def : stages) {
        std::vector<std::string> problems;
        checkOnRealBoard(def, engine.scene(), problems);
        EXPECT_TRUE(problems.empty()) << "stage " << def.stage.stageId << ": " << problems.front();
    }
}

// A random board of the given size using the given kinds, anything but solvable on purpose: the
// rules must agree on boards no designer would make too.
StageDef randomBoard(Dice& dice, int width, int height, unsigned kinds, int id) {
    StageDef def;
    def.stage = {id, id / 1000, id % 1000, width, height, 0, 0, 99, 99};
    const int cells = width * height;
    const int start = dice.below(cells);
    def.stage.startX = start % width;
    def.stage.startY = start / width;
    int goal = dice.below(cells);
    while (goal == start) {
        goal = dice.below(cells);
    }
    for (int i = 0; i < cells; ++i) {
        const int x = i % width, y = i / width;
        int type = StageData::NORMAL;
        const int r = dice.below(100);
        if (i == goal) {
            type = StageData::GOAL;
        } else if (r < 14 && (kinds & kRock) && i != start) {
            type = StageData::ROCK;
        } else if (r < 24 && (kinds & kGround)) {
            type = StageData::GROUND;
        } else if (r < 38 && (kinds & kCrack) && i != start) {
            type = StageData::CRACK;
        } else if (r < 44 && (kinds & kJump) && i != start) {
            type = StageData::JUMP;
        }
        if (type != StageData::NORMAL) {
            def.squares.push_back({id, x, y, type, ""});
        }
        if (i == start || type == StageData::ROCK) {
            continue;
        }
        const int b = dice.below(100);
        if (b < 8 && (kinds & kStone)) {
            def.barricades.push_back({id, x, y, StageData::CRAP, ""});
        } else if (b < 16 && (kinds & kAnimal)) {
            static const char* const lists[] = {"2,3", "0,1", "0,2,1,3", "1", "3,0,2"};
            def.barricades.push_back({id, x, y, StageData::ANIMAL, lists[dice.below(5)]});
        }
    }
    return def;
}

struct Theme {
    int width, height;
    unsigned kinds;
};

TEST_F(Differential, RandomFlicksOnRandomBoardsAgreeMoveByMove) {
    const Theme themes[] = {
        {4, 4, kGround | kRock},
        {4, 4, kGround | kRock | kCrack | kJump},
        {6, 6, kGround | kRock | kCrack | kStone},
        {6, 6, kGround | kRock | kAnimal | kStone},
        {8, 8, kGround | kRock | kCrack | kJump | kStone | kAnimal},
        {8, 10, kGround | kRock | kCrack | kJump | kStone | kAnimal},
    };
    Dice dice(20260101);
    int boards = 0;
    int kindsSeen[4] = {}; // bumps, pushes, slides, jumps: the boards must exercise each
    for (const Theme& t : themes) {
        for (int n = 0; n < 20; ++n, ++boards) {
            const StageDef def = randomBoard(dice, t.width, t.height, t.kinds, 9000 + boards);
            std::vector<int> flicks;
            for (int k = 0; k < 30; ++k) {
                flicks.push_back(dice.below(4));
            }
            const Board board(def);
            State s = board.initial();
            TickPlay play(def, engine.scene());
            int count = 0;
            bool modelStuck = board.stuck(s);
            const std::string name = "board " + std::to_string(boards) + "\n" + board.describe(s);
            ASSERT_EQ(play.result() == TickPlay::Result::Failed, modelStuck) << name;
            std::vector<int> agreed; // flicks every counting agrees on, for the replay below
            bool replayable = true;
            for (size_t k = 0; k < flicks.size() && !modelStuck; ++k) {
                const MoveResult m = board.apply(s, flicks[k]);
                ++kindsSeen[static_cast<int>(m.kind)];
                count += m.counted ? 1 : 0;
                play.play(flicks[k]);
                const std::string at =
                    name + "after " + directionLetters({flicks.begin(), flicks.begin() + k + 1});
                ASSERT_EQ(play.describe(), board.describe(s)) << at;
                ASSERT_EQ(play.count(), count) << at;
                modelStuck = !m.reachedGoal && board.stuck(s);
                const auto expected = m.reachedGoal ? TickPlay::Result::Cleared
                                      : modelStuck  ? TickPlay::Result::Failed
                                                    : TickPlay::Result::Playing;
                ASSERT_EQ(play.result(), expected) << at;
                replayable = replayable && m.unambiguous();
                if (replayable) {
                    agreed.push_back(flicks[k]);
                }
                if (m.reachedGoal) {
                    break;
                }
            }

            // The replay of the agreed flicks, page by page.
            StageDef replayed = def;
            replayed.setHints(agreed);
            const ModelPlay model = playModel(board, agreed, 0);
            std::vector<size_t> pageMove;
            for (size_t k = 0; k < model.moves.size(); ++k) {
                if (model.moves[k].counted) {
                    pageMove.push_back(k);
                }
            }
            replayed.stage.perfectCount = static_cast<int>(pageMove.size());
            replayed.use();
            Simulator sim(replayed.stage, replayed.squares, replayed.barricades, replayed.hints);
            for (size_t p = 1; p <= pageMove.size(); ++p) {
                sim.simulate(static_cast<int>(p));
                const size_t k = pageMove[p - 1];
                ASSERT_EQ(describeField(sim.getField(), sim.getCharacter().getNowIndex()),
                          board.describe(model.states[k]))
                    << name << "replay page " << p << " of " << directionLetters(agreed);
                ASSERT_EQ(sim.getMoveCount(), static_cast<int>(p) - 1);
                ASSERT_EQ(sim.getViewDirection(), agreed[k]);
            }
        }
    }
    for (int k = 0; k < 4; ++k) {
        EXPECT_GT(kindsSeen[k], 5) << "move kind " << k << " hardly played";
    }
}

} // namespace
