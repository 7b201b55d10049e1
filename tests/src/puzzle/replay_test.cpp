// The hint replay against real play: on hand-made stages using every kind of square and barricade,
// the board the simulator shows for each page must be the board reached by playing the same moves
// tick by tick, just before that page's counted move.

#include "puzzle/Character.h"
#include "puzzle/Field.h"
#include "puzzle/Simulator.h"
#include "puzzle_test_support.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

using puzzle_test::makeStage;
using puzzle_test::PuzzleTest;
using puzzle_test::StageFixture;

struct Page {
    std::string board;
    GameDefine::eDIRECTION direction;
};

class ReplayTest : public PuzzleTest {
protected:
    // Plays the stage's hint rows tick by tick and records, for each counted move, the board just
    // before it. Rows after a clear are dropped from the fixture, as stored hints end at the apple.
    std::vector<Page> playPages(StageFixture& fixture) {
        std::vector<Page> pages;
        puzzle_test::TickPlayer player(fixture, scene());
        size_t played = 0;
        for (const auto& row : fixture.hints) {
            if (player.cleared()) {
                break;
            }
            const auto dir = static_cast<GameDefine::eDIRECTION>(row.direction);
            const std::string before = puzzle_test::describe(player.field(), player.sealIndex());
            const int countBefore = player.count();
            player.play(dir);
            ++played;
            EXPECT_TRUE(player.count() == countBefore || player.count() == countBefore + 1);
            if (player.count() > countBefore) {
                pages.push_back({before, dir});
            }
            EXPECT_TRUE(puzzle_test::barricadesOnTheirCells(player.field()));
        }
        fixture.hints.resize(played);
        return pages;
    }

    void expectSamePages(StageFixture fixture, const std::string& name) {
        const std::vector<Page> pages = playPages(fixture);
        fixture.stage.perfectCount = static_cast<int>(pages.size());
        fixture.use();
        Simulator simulator(fixture.stage, fixture.squares, fixture.barricades, fixture.hints);
        const auto check = [&](int page) {
            simulator.simulate(page);
            const Page& expected = pages[page - 1];
            EXPECT_EQ(puzzle_test::describe(simulator.getField(), simulator.getCharacter().getNowIndex()),
                      expected.board)
                << name << ", page " << page;
            EXPECT_EQ(simulator.getViewDirection(), expected.direction) << name << ", page " << page;
            EXPECT_EQ(simulator.getCharacter().getViewDirection(), expected.direction)
                << name << ", page " << page;
            EXPECT_TRUE(puzzle_test::barricadesOnTheirCells(simulator.getField()))
                << name << ", page " << page;
        };
        const int count = static_cast<int>(pages.size());
        for (int page = 1; page <= count; ++page) {
            check(page);
        }
        for (int page = count; page >= 1; --page) { // paging back rebuilds the replay every time
            check(page);
        }
    }
};

// Stages that use every kind. Ground never touches an apple or a pad, where the replay is known to
// count differently from play (see the simulator tests).
std::vector<StageFixture> stages() {
    return {
        makeStage({"..#..G", ".c....", "..J..#", "g.....", "...c..", "S....g"},
                  {"......", "......", "...o..", "....A.", "......", "......"}, {{'A', "0,1"}}),
        makeStage({"G.....", "..c.#.", "......", ".J....", "c....g", "S....."},
                  {"......", "B.....", "......", "....o.", "......", "...C.."},
                  {{'B', "2,3"}, {'C', "0,3,1,2"}}),
        makeStage({"g...", "..#.", "J..G", "Sc.."}, {"....", ".A..", "..o.", "...."}, {{'A', "3,2"}}),
        makeStage({"........", ".#....c.", "...J....", "..c...#.", "g.......", "....J..G", ".c......",
                   "........", "....#...", "S......."},
                  {"........", "...A....", "........", "......o.", ".o......", "........", "...B....",
                   "........", ".....C..", "........"},
                  {{'A', "1,0"}, {'B', "2,3"}, {'C', "3,0,2,1"}}),
    };
}

TEST_F(ReplayTest, EveryPageMatchesTickByTickPlayOnRandomMoveSequences) {
    std::mt19937 random(20240601);
    const char letters[] = {'U', 'D', 'R', 'L'};
    int stageNo = 0;
    for (StageFixture stage : stages()) {
        ++stageNo;
        for (int sequence = 0; sequence < 12; ++sequence) {
            StageFixture fixture = stage;
            std::string moves;
            for (int m = 0; m < 14; ++m) {
                moves += letters[random() % 4];
            }
            int moveNo = 1;
            for (char letter : moves) {
                fixture.hints.push_back({fixture.stage.stageId, moveNo++, puzzle_test::directionOf(letter)});
            }
            expectSamePages(fixture, "stage " + std::to_string(stageNo) + " moves " + moves);
            if (HasFailure()) {
                return;
            }
        }
    }
}

TEST_F(ReplayTest, HandPickedMovesThroughEveryKind) {
    struct Case {
        const char* name;
        StageFixture stage;
        std::string moves;
    };
    const std::vector<Case> cases = {
        {"a jump landing in front of a stone",
         makeStage({"......", "......", "......", "......", "......", "SJ...G"},
                   {"......", "......", "......", "......", "......", "...o.."}),
         "RURD"},
        {"a push from a standstill between slides",
         makeStage({"....", "....", "#...", "S..."}, {"....", "....", "....", ".o.."}), "RUDRUL"},
        {"animals walking behind and in front of the seal",
         makeStage({"G...", "....", "....", "S..."}, {"....", "A...", "..B.", "...."},
                   {{'A', "2,3"}, {'B', "1,0"}}),
         "RULDRUUL"},
    };
    for (const auto& c : cases) {
        StageFixture fixture = c.stage;
        int moveNo = 1;
        for (char letter : c.moves) {
            fixture.hints.push_back({fixture.stage.stageId, moveNo++, puzzle_test::directionOf(letter)});
        }
        expectSamePages(fixture, c.name);
    }
}

} // namespace
