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
#include "stagekit/board/TickPlay.h"

#include <array>
#include <cstdlib>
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

// A random board: a size, the kinds that may appear and how crowded its animals are. Anything but
// solvable on purpose: the rules must agree on boards no designer would make too.
struct Theme {
    int width, height;
    unsigned kinds;
    int animalPercent = 8; // of the squares that could hold one
};

StageDef randomBoard(Dice& dice, const Theme& t, int id) {
    StageDef def;
    def.stage = {id, id / 1000, id % 1000, t.width, t.height, 0, 0, 99, 99};
    // Now and then a tight limit, down to none at all, so the limit's ends are played too.
    if (dice.chance(30)) {
        def.stage.moveLimit = dice.below(5);
    }
    const int cells = t.width * t.height;
    const int start = dice.below(cells);
    def.stage.startX = start % t.width;
    def.stage.startY = start / t.width;
    // Now and then the seal starts on the apple.
    int goal = dice.chance(12) ? start : dice.below(cells);
    while (goal == start && !dice.chance(12)) {
        goal = dice.below(cells);
    }
    for (int i = 0; i < cells; ++i) {
        const int x = i % t.width, y = i / t.width;
        int type = StageData::NORMAL;
        const int r = dice.below(100);
        if (i == goal) {
            type = StageData::GOAL;
        } else if (r < 14 && (t.kinds & kRock) && i != start) {
            type = StageData::ROCK;
        } else if (r < 24 && (t.kinds & kGround)) {
            type = StageData::GROUND;
        } else if (r < 38 && (t.kinds & kCrack) && i != start) {
            type = StageData::CRACK;
        } else if (r < 44 && (t.kinds & kJump) && i != start) {
            type = StageData::JUMP;
        }
        if (type != StageData::NORMAL) {
            def.squares.push_back({id, x, y, type, ""});
        }
        if (i == start || type == StageData::ROCK) {
            continue;
        }
        const int b = dice.below(100);
        if (b < 8 && (t.kinds & kStone)) {
            def.barricades.push_back({id, x, y, StageData::CRAP, ""});
        } else if (b < 8 + t.animalPercent && (t.kinds & kAnimal)) {
            static const char* const lists[] = {"2,3", "0,1", "0,2,1,3", "1", "3,0,2"};
            def.barricades.push_back({id, x, y, StageData::ANIMAL, lists[dice.below(5)]});
        }
    }
    return def;
}

const char* resultName(TickPlay::Result r) {
    return r == TickPlay::Result::Cleared ? "cleared" : r == TickPlay::Result::Failed ? "failed" : "playing";
}

TickPlay::Result resultOf(const ModelPlay& model, size_t flicksPlayed) {
    if (flicksPlayed < model.flicksUsed || (!model.cleared && !model.failed)) {
        return TickPlay::Result::Playing;
    }
    return model.cleared ? TickPlay::Result::Cleared : TickPlay::Result::Failed;
}

// Flick by flick, the real board (settled after every flick, also the one that decides the stage)
// shows the model's board, count and result; the flicks every counting agrees on replay page by page
// to the model's boards too. Returns how often each kind of move was played.
void playAlike(const StageDef& def, const std::vector<int>& flicks, floe::Node* parent,
               const std::string& name, std::array<int, 4>& kindsSeen) {
    const Board board(def);
    const ModelPlay model = playModel(board, flicks, def.stage.moveLimit);
    TickPlay play(def, parent);
    const std::string title =
        name + " (limit " + std::to_string(def.stage.moveLimit) + ")\n" + board.describe(board.initial());
    ASSERT_STREQ(resultName(play.result()), resultName(resultOf(model, 0))) << title;
    std::vector<int> agreed; // flicks every counting agrees on, for the replay below
    bool replayable = true;
    int count = 0;
    for (size_t k = 0; k < model.flicksUsed; ++k) {
        const MoveResult& m = model.moves[k];
        ++kindsSeen[static_cast<int>(m.kind)];
        count += m.counted ? 1 : 0;
        ASSERT_TRUE(play.play(flicks[k])) << title << "the real board ended before flick " << k + 1;
        const std::string at = title + "after " + directionLetters({flicks.begin(), flicks.begin() + k + 1});
        ASSERT_EQ(play.describe(), board.describe(model.states[k + 1])) << at;
        ASSERT_EQ(play.count(), count) << at;
        ASSERT_STREQ(resultName(play.result()), resultName(resultOf(model, k + 1))) << at;
        replayable = replayable && m.unambiguous();
        if (replayable) {
            agreed.push_back(flicks[k]);
        }
    }
    if (model.cleared || model.failed) {
        EXPECT_FALSE(play.play(0)) << title << "a decided stage takes no further flick";
    }

    // The replay of the agreed flicks, page by page. Not for a seal that starts on the apple: no
    // stage may (check refuses it), and the replay finds its pages by slippery squares, which the
    // apple is not, so a first move off the apple onto ground counts without showing as a page.
    if (board.onGoal(board.initial())) {
        return;
    }
    StageDef replayed = def;
    replayed.setHints(agreed);
    const ModelPlay unlimited = playModel(board, agreed, kNoMoveLimit);
    std::vector<size_t> pageMove;
    for (size_t k = 0; k < unlimited.moves.size(); ++k) {
        if (unlimited.moves[k].counted) {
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
                  board.describe(unlimited.states[k]))
            << title << "replay page " << p << " of " << directionLetters(agreed);
        ASSERT_EQ(sim.getMoveCount(), static_cast<int>(p) - 1);
        ASSERT_EQ(sim.getViewDirection(), agreed[k]);
    }
}

TEST_F(Differential, RandomFlicksOnRandomBoardsAgreeMoveByMoveOnTheSettledBoard) {
    const Theme themes[] = {
        {4, 4, kGround | kRock},
        {4, 4, kGround | kRock | kCrack | kJump},
        {6, 6, kGround | kRock | kCrack | kStone},
        {6, 6, kGround | kRock | kAnimal | kStone},
        {6, 6, kGround | kRock | kJump | kAnimal, 20},
        {8, 8, kGround | kRock | kCrack | kJump | kStone | kAnimal},
        {8, 10, kGround | kRock | kCrack | kJump | kStone | kAnimal},
        // More animals than the model keeps inline.
        {8, 10, kGround | kRock | kJump | kAnimal, 40},
    };
    // A longer run on other boards: STAGEKIT_RANDOM_SEED and STAGEKIT_RANDOM_BOARDS (per theme).
    const char* seed = std::getenv("STAGEKIT_RANDOM_SEED");
    const char* perTheme = std::getenv("STAGEKIT_RANDOM_BOARDS");
    Dice dice(seed != nullptr ? std::strtoull(seed, nullptr, 10) : 20260101);
    const int boardsPerTheme = perTheme != nullptr ? std::atoi(perTheme) : 60;
    int boards = 0;
    std::array<int, 4> kindsSeen{}; // bumps, pushes, slides, jumps: the boards must exercise each
    int manyAnimals = 0;
    for (const Theme& t : themes) {
        for (int n = 0; n < boardsPerTheme; ++n, ++boards) {
            const StageDef def = randomBoard(dice, t, 9000 + boards);
            std::vector<int> flicks;
            for (int k = 0; k < 30; ++k) {
                flicks.push_back(dice.below(4));
            }
            manyAnimals += Board(def).animalCount() > kInlineAnimals ? 1 : 0;
            playAlike(def, flicks, engine.scene(), "board " + std::to_string(boards), kindsSeen);
            if (HasFatalFailure()) {
                return;
            }
        }
    }
    for (int k = 0; k < 4; ++k) {
        EXPECT_GT(kindsSeen[k], 5) << "move kind " << k << " hardly played";
    }
    EXPECT_GT(manyAnimals, 5) << "boards with more animals than the model keeps inline";
}

// The places where a model and the game are easiest to tell apart, each on a board made for it.
struct EdgeBoard {
    const char* name;
    std::vector<std::string> rows; // parseStage's cells
    std::vector<std::string> animals;
    int moveLimit;
    const char* flicks;
    TickPlay::Result result;
    const char* settled; // the board once everything has settled
};

TEST_F(Differential, EdgeBoardsEndAlikeOnTheSettledBoard) {
    const EdgeBoard boards[] = {
        // The pad's spring ends after the seal is on the apple: the animal facing the ice block
        // turns then.
        {"a jump onto the apple",
         {"#. .. .. ..", ".0 .. .. ..", ".@ J. #. G."},
         {"0,2"},
         9,
         "R",
         TickPlay::Result::Cleared,
         "#. .. .. ..\n.> .. .. ..\n.. J. #. G@\n"},
        {"boxed in on the apple it starts on",
         {"G@ #. .. ..", "#. .. .. .."},
         {},
         9,
         "",
         TickPlay::Result::Cleared,
         "G@ #. .. ..\n#. .. .. ..\n"},
        {"a limit of 0, onto the apple",
         {".@ .. .. G.", ".. .. .. .."},
         {},
         0,
         "R",
         TickPlay::Result::Failed,
         ".. .. .. G@\n.. .. .. ..\n"},
        // A crawl from ground to ground does not count, so it does not end the play either.
        {"a limit of 0, a crawl then a slide",
         {"g@ g. .. G.", ".. .. .. .."},
         {},
         0,
         "RR",
         TickPlay::Result::Failed,
         "g. g. .. G@\n.. .. .. ..\n"},
    };
    for (const EdgeBoard& b : boards) {
        StageDef def = parseStage(b.rows, b.animals);
        def.stage.moveLimit = b.moveLimit;
        std::vector<int> flicks;
        for (const char* f = b.flicks; *f != 0; ++f) {
            flicks.push_back(directionFromLetter(*f));
        }
        std::array<int, 4> kinds{};
        playAlike(def, flicks, engine.scene(), b.name, kinds);
        const Board board(def);
        const ModelPlay model = playModel(board, flicks, def.stage.moveLimit);
        EXPECT_STREQ(resultName(resultOf(model, flicks.size())), resultName(b.result)) << b.name;
        EXPECT_EQ(board.describe(model.states.back()), b.settled) << b.name;
    }
}

} // namespace
