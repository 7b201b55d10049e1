// The board: construction and drawing order, and the movement rules the controller and the hint
// replay ask about (slides, stone pushes, jumps, cracks, being stuck, the play area).

#include "engine/core/Director.h"
#include "engine/scene/Sprite.h"
#include "puzzle/Barricade.h"
#include "puzzle/Field.h"
#include "puzzle/GameCalculator.h"
#include "puzzle/Square.h"
#include "puzzle_test_support.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using puzzle_test::makeStage;
using puzzle_test::PuzzleTest;
using puzzle_test::StageFixture;

constexpr auto U = GameDefine::UP;
constexpr auto D = GameDefine::DOWN;
constexpr auto R = GameDefine::RIGHT;
constexpr auto L = GameDefine::LEFT;

// The tests lay a board out as text, build a Field from it and ask the Field about moves, without
// a controller or a running game. Questions such as canMoveTo leave the board as it is, while
// moved, moveend, moveIn and jump change it or start effects. A test that needs a hole or a pushed
// stone therefore makes those calls first and asks afterwards.
class FieldTest : public PuzzleTest {
protected:
    // A second build in the same test destroys the previous board, so a reference returned earlier
    // must not be used after it.
    Field& build(StageFixture fixture, bool hintView = false) {
        mFixture = std::move(fixture);
        mFixture.use();
        mField = std::make_unique<Field>(mFixture.stage, mFixture.squares, mFixture.barricades, hintView);
        scene()->addChild(mField->getNode());
        return *mField;
    }
    // The board is released first, before the base fixture takes down its own part.
    void TearDown() override {
        mField.reset();
        PuzzleTest::TearDown();
    }
    // Rows are written top first but y counts from the bottom: on a board of four rows, at(0, 3)
    // is the first character of the first string and at(0, 0) the first of the last.
    int at(int x, int y) const { return GameCalculator::xyToIndex(x, y); }
    // With the default of -1 no seal is drawn, so its square shows only what the board itself
    // holds there.
    std::string board(int seal = -1) const { return puzzle_test::describe(*mField, seal); }
    // The file names of the board's own pictures (not its squares' and barricades'), in drawing
    // order, those of the frame holder included.
    std::vector<std::string> pictures() const {
        std::vector<std::string> names;
        // The walk goes depth first and names a parent before its children. Squares and barricades
        // are skipped with everything below them, while a node without a picture is still
        // searched, which is how the frame inside its holder is found. The lambda needs a
        // std::function because it calls itself.
        const std::function<void(floe::Node*)> visit = [&](floe::Node* node) {
            for (floe::Node* child : node->getChildren()) {
                if (dynamic_cast<Square*>(child) || dynamic_cast<Barricade*>(child)) {
                    continue;
                }
                if (auto* sprite = dynamic_cast<floe::Sprite*>(child); sprite && sprite->getTexture()) {
                    names.push_back(sprite->getTexture()->getPath());
                }
                visit(child);
            }
        };
        visit(mField->getNode());
        return names;
    }
    static size_t countOf(const std::vector<std::string>& names, const std::string& name) {
        return static_cast<size_t>(std::count(names.begin(), names.end(), name));
    }

    StageFixture mFixture;
    std::unique_ptr<Field> mField;
};

TEST_F(FieldTest, EmptyFourByFourBoardHasPlainIceAndItsPictures) {
    Field& f = build(makeStage({"....", "....", "....", "S..."}));
    // A free square still has a barricade node, of type EMPTY, so sixteen squares bring thirty-two
    // nodes; the board's own parts add four, making 36.
    EXPECT_EQ(f.getNode()->getChildrenCount(), 16u + 16u + 4u);
    const auto names = pictures();
    EXPECT_EQ(countOf(names, "image/game_main/background/bg_stage.png"), 1u);
    EXPECT_EQ(countOf(names, "image/game_main/background/bg_top_4x4.png"), 1u);
    EXPECT_EQ(countOf(names, "image/game_main/background/bg_bottom.png"), 1u);
    for (int i = 0; i < 16; ++i) {
        EXPECT_TRUE(f.getSquare(i)->isType(StageData::NORMAL));
        EXPECT_TRUE(f.getBarricade(i)->isType(StageData::EMPTY));
        EXPECT_EQ(f.getSquare(i)->getPosition(), GameCalculator::indexToPosition(i));
    }
}

TEST_F(FieldTest, ZOrdersPutBackRowsBehindAndGroundBehindEverything) {
    Field& f = build(makeStage({"g...", "....", "..#.", "S..G"}, {"....", ".o..", "....", "...."}));
    EXPECT_EQ(f.getSquare(at(0, 3))->getLocalZOrder(), Field::Z_GROUND);
    // A square in row y has order 50 - 2y and a barricade 51 - 2y. A barricade in row 1 gets 49,
    // in front of its own row's squares at 48 but behind the squares of row 0 at 50. Ground leaves
    // this scheme and has one order for every row.
    EXPECT_EQ(f.getSquare(at(2, 1))->getLocalZOrder(), 50 - 2);
    EXPECT_EQ(f.getSquare(at(3, 0))->getLocalZOrder(), 50);
    EXPECT_EQ(f.getBarricade(at(1, 2))->getLocalZOrder(), 51 - 4);
    EXPECT_EQ(f.getBarricade(at(0, 3))->getLocalZOrder(), 51 - 6);
}

TEST_F(FieldTest, EightColumnFrameOnlyWhereItFits) {
    const std::vector<std::string> rows8(8, "S.......");
    std::vector<std::string> rows10(10, "........");
    rows10[9] = "S.......";
    const std::string frame = "image/game_main/background/bg_top_8x8.png";
    const std::string edge = "image/game_main/background/bg_top_edge_8x8.png";

    build(makeStage(rows8));
    EXPECT_EQ(countOf(pictures(), frame), 0u);
    EXPECT_EQ(countOf(pictures(), edge), 2u);

    build(makeStage(rows8), true);
    EXPECT_EQ(countOf(pictures(), frame), 1u);
    EXPECT_EQ(countOf(pictures(), edge), 2u);

    // Eight columns alone do not bring the edge pictures: this board has ten rows and gets none.
    build(makeStage(rows10));
    EXPECT_EQ(countOf(pictures(), edge), 0u);

    // The frame needs the display to reach more than 10 units beyond x = 640.
    auto& director = floe::Director::getInstance();
    // The height is fixed at 1136 and the display is just as high, so one pixel is one unit. A
    // display of 650 is ten units wider than the design and still gets no frame, while 700 is
    // sixty wider and gets it.
    director.setDesignResolutionSize(640, 1136, floe::ResolutionPolicy::FIXED_HEIGHT);
    director.setFrameSize(650, 1136);
    build(makeStage(rows8));
    EXPECT_EQ(countOf(pictures(), frame), 0u);
    director.setFrameSize(700, 1136);
    build(makeStage(rows8));
    EXPECT_EQ(countOf(pictures(), frame), 1u);
}

// A window resized (or put fullscreen) during a play: the board shows the frame a play started at
// the new width would, each time, and the hint view keeps its frame at every width.
TEST_F(FieldTest, TheFrameFollowsTheVisibleWidthWhenItChanges) {
    const std::string frame = "image/game_main/background/bg_top_8x8.png";
    const std::string edge = "image/game_main/background/bg_top_edge_8x8.png";
    const floe::Rect framed(-40, 100, 720, 864); // the frame picture, 720 x 864 about (320, 532)
    auto& director = floe::Director::getInstance();
    director.setDesignResolutionSize(640, 1136, floe::ResolutionPolicy::FIXED_HEIGHT);
    // Starting from 640, every step flips the play board's frame: it appears, goes, appears and
    // goes again. A board that only ever added or only ever removed it would fail at the next
    // width.
    const struct {
        float frameWidth;
        bool framed; // on a play's board
    } widths[] = {{852, true}, {650, false}, {700, true}, {640, false}};
    for (const bool hintView : {false, true}) {
        // Each pass builds at the narrow width, so a play's board starts without the frame and can
        // get it only through a resize.
        director.setFrameSize(640, 1136);
        build(makeStage(std::vector<std::string>(8, "S.......")), hintView);
        // The frame must come and go without changing the number of the board's direct children,
        // so the count from before the first resize holds for every width.
        const size_t children = mField->getNode()->getChildrenCount();
        for (const auto& width : widths) {
            SCOPED_TRACE(testing::Message()
                         << "width " << width.frameWidth << (hintView ? ", hint view" : ""));
            director.setFrameSize(width.frameWidth, 1136);
            mField->getNode()->visibleSizeChanged(); // told twice: the same pictures, once each
            const bool shown = hintView || width.framed;
            EXPECT_EQ(countOf(pictures(), frame), shown ? 1u : 0u);
            EXPECT_EQ(countOf(pictures(), edge), 2u);
            EXPECT_EQ(mField->getFrameArea(), shown ? framed : floe::Rect());
            EXPECT_EQ(mField->getNode()->getChildrenCount(), children);
        }
    }
    // The smaller boards have their one frame at every width.
    director.setFrameSize(640, 1136);
    build(makeStage({"....", "....", "....", "S..."}));
    director.setFrameSize(852, 1136);
    EXPECT_EQ(countOf(pictures(), "image/game_main/background/bg_top_4x4.png"), 1u);
    EXPECT_EQ(mField->getFrameArea(), framed);
}

TEST_F(FieldTest, RowsOffTheBoardAreIgnoredAndLaterRowsReplaceEarlierOnes) {
    StageFixture fixture = makeStage({"....", "....", "....", "S..."});
    // An index is y * 4 + x here, so without a check of x this row would land on 4, which is (0,
    // 1), and the next one on 4 - 1 = 3, which is (3, 0).
    fixture.squares.push_back({9001, 4, 0, StageData::ROCK, ""});  // right of the board, not (0, 1)
    fixture.squares.push_back({9001, -1, 1, StageData::ROCK, ""}); // left of the board, not (3, 0)
    fixture.squares.push_back({9001, 1, 1, StageData::ROCK, ""});
    fixture.squares.push_back({9001, 1, 1, StageData::GOAL, ""});
    fixture.barricades.push_back({9001, 0, 9, StageData::CRAP, ""});
    Field& f = build(fixture);
    EXPECT_EQ(board(), ".. .. .. ..\n"
                       ".. .. .. ..\n"
                       ".. G. .. ..\n"
                       ".. .. .. ..\n");
    (void)f;
}

TEST_F(FieldTest, UnsupportedWidthIsRefused) {
    StageFixture fixture = makeStage({"...", "...", "S.."});
    fixture.use();
    // The Field is made inside the check instead of through build, so the exception can come only
    // from its constructor and mField stays empty.
    EXPECT_THROW(Field(fixture.stage, fixture.squares, fixture.barricades, false), std::out_of_range);
}

TEST_F(FieldTest, SlideQueriesFollowSquaresBarricadesAndEdges) {
    Field& f = build(makeStage({"G#..", "gc..", "J...", "S..."}, {"....", "....", ".o..", "...."}));
    EXPECT_TRUE(f.canMoveTo(at(0, 0), U));  // onto a jump pad
    EXPECT_FALSE(f.canMoveTo(at(0, 0), D)); // the edge
    EXPECT_FALSE(f.canMoveTo(at(0, 0), L));
    EXPECT_FALSE(f.canMoveTo(at(0, 1), R)); // a stone
    EXPECT_FALSE(f.canMoveTo(at(1, 2), U)); // a rock
    EXPECT_TRUE(f.canMoveTo(at(0, 2), R));  // an intact crack
    EXPECT_FALSE(f.canMoveTo(at(3, 3), GameDefine::NONE));
    // Plain index arithmetic would give 4 here, the first square of the row above, so the edge has
    // to be recognised by column. A start of -1 is accepted and gives -1 as well.
    EXPECT_EQ(f.getSlipToIndex(at(3, 0), R), -1);
    EXPECT_EQ(f.getSlipToIndex(-1, U), -1);
    // A position has no value that could mean "none", so this variant throws where the index
    // variant returns -1.
    EXPECT_THROW(f.getSlipToPosition(at(3, 0), R), std::out_of_range);
    EXPECT_EQ(f.getSlipToPosition(at(0, 0), R), GameCalculator::indexToPosition(at(1, 0)));

    // Stopping and being slippery are separate questions: the apple stops the seal and is still a
    // slip square, ground stops it and is not, and a crack lets it slide on.
    EXPECT_TRUE(f.isStop(at(0, 3)));  // apple
    EXPECT_TRUE(f.isStop(at(0, 2)));  // ground
    EXPECT_FALSE(f.isStop(at(1, 2))); // crack
    EXPECT_FALSE(f.isSlipSquare(at(0, 2)));
    EXPECT_TRUE(f.isSlipSquare(at(0, 3)));
    EXPECT_EQ(f.getSquareType(at(1, 2)), StageData::CRACK);
    EXPECT_EQ(f.getSquareType(at(2, 2)), StageData::NORMAL);
}

TEST_F(FieldTest, SlipMoveNeedsAWayAndSlipperinessAtEitherEnd) {
    Field& f = build(makeStage({"....", "gg..", "gG..", "gS.."}));
    EXPECT_TRUE(f.isSlipMove(at(1, 0), R));  // ice to ice
    EXPECT_TRUE(f.isSlipMove(at(0, 0), R));  // ground to ice
    EXPECT_FALSE(f.isSlipMove(at(0, 1), U)); // ground to ground
    // The apple is a slip square, yet it does not turn a step from ground into a slide; ice at the
    // start does, as the next check shows.
    EXPECT_FALSE(f.isSlipMove(at(0, 1), R)); // ground to the apple
    EXPECT_TRUE(f.isSlipMove(at(1, 0), U));  // ice to the apple
    EXPECT_FALSE(f.isSlipMove(at(3, 0), R)); // the edge
    EXPECT_FALSE(f.isSlipMove(-1, R));
}

TEST_F(FieldTest, StonePushNeedsAFreeSquareThatAcceptsStones) {
    struct Row {
        const char* name;
        char square;
        char barricade;
        bool pushable;
    };
    const std::vector<Row> rows = {
        {"ice", '.', '.', true},
        {"apple", 'G', '.', true},
        {"ground", 'g', '.', true},
        {"jump pad", 'J', '.', true},
        {"intact crack", 'c', '.', true},
        {"rock", '#', '.', false},
        {"another stone", '.', 'o', false},
        {"an animal", '.', 'A', false},
    };
    for (const auto& row : rows) {
        // The seal stands at (0, 2) with the stone at (1, 2), and each case changes only what lies
        // behind the stone at (2, 2). The animal's directions are given every time, though one
        // case alone uses them.
        build(makeStage({"....", std::string("S.") + row.square + ".", "....", "...."},
                        {"....", std::string(".o") + row.barricade + ".", "....", "...."}, {{'A', "0"}}));
        // The index is the square the push comes from, not the stone's own.
        EXPECT_EQ(mField->isMoveoutEnable(at(0, 2), R), row.pushable) << row.name;
    }

    // A broken crack behind the stone, and the board edge.
    Field& f = build(makeStage({"....", "S.c.", "....", "...."}, {"....", ".o..", "...o", "...."}));
    // Leaving the crack breaks it. The same square accepted a stone in the table above while it
    // was intact.
    f.moved(at(2, 2));
    EXPECT_FALSE(f.isMoveoutEnable(at(0, 2), R));
    EXPECT_FALSE(f.isMoveoutEnable(at(2, 1), R));
}

TEST_F(FieldTest, MoveendPushesOnlyAfterASlipAndLeavesAHoleBehindACrack) {
    Field& f = build(makeStage({"....", "Sc..", "....", "...."}, {"....", ".o..", "....", "...."}));
    // The last argument says whether the seal arrived by a slip; without one the stone stays and
    // nothing is heard.
    f.moveend(at(0, 2), R, false);
    EXPECT_TRUE(f.getBarricade(at(1, 2))->isType(StageData::CRAP));
    EXPECT_TRUE(sounds.empty());

    Barricade* stone = f.getBarricade(at(1, 2));
    f.moveend(at(0, 2), R, true);
    // The board holds the stone at its destination at once, while its picture is still rolling.
    // Code that asks what stands on a square gets the new state during the effect.
    EXPECT_EQ(f.getBarricade(at(2, 2)), stone);
    EXPECT_TRUE(stone->isEffect());
    EXPECT_TRUE(f.getBarricade(at(1, 2))->isType(StageData::EMPTY));
    // The empty barricade now in the stone's old place must have that square's position and order,
    // 51 - 2 * 2 = 47, or a later move there would be drawn in the wrong place.
    EXPECT_EQ(f.getBarricade(at(1, 2))->getPosition(), GameCalculator::indexToPosition(at(1, 2)));
    EXPECT_EQ(f.getBarricade(at(1, 2))->getLocalZOrder(), 51 - 4);
    EXPECT_EQ(board(), ".. .. .. ..\n"
                       ".. h. .o ..\n"
                       ".. .. .. ..\n"
                       ".. .. .. ..\n");
    EXPECT_EQ(sounds, (std::vector<AudioManager::eAUDIO_TYPE>{AudioManager::SE_ROCK_MOVE,
                                                              AudioManager::SE_ICE_BREAK}));
    EXPECT_TRUE(f.isEffect());
    f.updateForceEnd(at(0, 2));
    EXPECT_FALSE(f.isEffect());
    EXPECT_TRUE(puzzle_test::barricadesOnTheirCells(f));
}

TEST_F(FieldTest, JumpLandsOnTheNearestFreeSquareOrBackOnThePad) {
    struct Row {
        const char* name;
        std::vector<std::string> squares;
        std::vector<std::string> barricades;
        GameDefine::eDIRECTION dir;
        int expectedX, expectedY;
    };
    const std::vector<Row> rows = {
        {"the next square", {"....", "....", "....", "SJ.."}, {}, R, 2, 0},
        {"over two rocks", {"....", "....", "....", "J##."}, {}, R, 3, 0},
        {"over a hole, a stone and an animal",
         {"....", "....", "....", "Jc.."},
         {"....", "....", "....", "..oA"},
         R,
         0,
         0},
        {"over an animal upwards",
         {"....", "....", "....", "J..."},
         {"....", "....", "A...", "...."},
         U,
         0,
         2},
        {"from the rightmost column", {"....", "....", "....", "..SJ"}, {}, R, 3, 0},
        {"over the top row", {"J...", "....", "....", "S..."}, {}, U, 0, 3},
        {"down over a rock onto ground", {"....", "J...", "#...", "g..."}, {}, D, 0, 0},
        {"left onto a goal", {"....", "....", "....", "G#J."}, {}, L, 0, 0},
    };
    for (const auto& row : rows) {
        StageFixture fixture = makeStage(row.squares, row.barricades, {{'A', "0"}});
        Field& f = build(fixture);
        if (std::string(row.name) == "over a hole, a stone and an animal") {
            // A layout can only contain intact cracks, so the hole this case needs is made here.
            // With hole, stone and animal in squares 1 to 3, the search reaches the edge and the
            // answer is the pad itself.
            f.moved(at(1, 0)); // break the crack
        }
        int pad = -1;
        // Each layout has exactly one pad, so the scan finds the start without a further column in
        // the table.
        for (int i = 0; i < 16; ++i) {
            if (f.isSquare(i, StageData::JUMP)) {
                pad = i;
            }
        }
        EXPECT_EQ(f.getJumpIndex(pad, row.dir), at(row.expectedX, row.expectedY)) << row.name;
    }
}

TEST_F(FieldTest, JumpPadStandsByWhenEnteredAndSpringsWhenLeft) {
    Field& f = build(makeStage({"....", "....", "....", "SJ.."}));
    // The second argument is the square the seal came from, with -1 for none.
    f.moveIn(at(0, 0), -1); // not a pad: nothing
    EXPECT_FALSE(f.isEffect());
    f.moveIn(at(1, 0), at(0, 0));
    EXPECT_TRUE(f.isEffect());
    // The landing square comes first, then the pad. Only the jump is heard, so the single expected
    // sound also shows that entering the pad was silent.
    f.jump(at(2, 0), at(1, 0));
    EXPECT_EQ(sounds, std::vector<AudioManager::eAUDIO_TYPE>{AudioManager::SE_JUMP});
}

TEST_F(FieldTest, CrackBreaksWhenTheSealLeavesIt) {
    Field& f = build(makeStage({"....", "....", "....", "c..."}));
    EXPECT_TRUE(f.canMoveTo(at(0, 1), D));
    f.moved(at(0, 0));
    EXPECT_FALSE(f.canMoveTo(at(0, 1), D));
    EXPECT_FALSE(f.isSlipMove(at(0, 1), D));
    // The type stays CRACK after the break, so it cannot tell a hole from an intact crack;
    // canMoveTo and isSlipMove can.
    EXPECT_EQ(f.getSquareType(at(0, 0)), StageData::CRACK);
}

TEST_F(FieldTest, CanMoveAnyIsFalseOnlyWhenEveryWayIsShut) {
    // A rock above, a hole below, an animal to the left and a stone with a rock behind it to the right.
    Field& stuck =
        build(makeStage({"....", ".#..", ".S.#", ".c.."}, {"....", "....", "A.o.", "...."}, {{'A', "0"}}));
    // The crack below the seal is still a way out until it is broken.
    stuck.moved(at(1, 0));
    EXPECT_FALSE(stuck.canMoveAny(at(1, 1)));

    // A stone that cannot be pushed changes nothing; one that can be pushed frees the seal.
    Field& blocked = build(makeStage({"....", "....", "#...", "S.#."}, {"....", "....", "....", ".o.."}));
    EXPECT_FALSE(blocked.canMoveAny(at(0, 0)));
    // The only difference from the board before is the rock at (2, 0). With it gone the stone can
    // roll on, and that push alone counts as a move, since the edges and the rock above shut the
    // other ways.
    Field& pushable = build(makeStage({"....", "....", "#...", "S..."}, {"....", "....", "....", ".o.."}));
    EXPECT_TRUE(pushable.canMoveAny(at(0, 0)));
}

TEST_F(FieldTest, PlayAreaIsBetweenHeights100And950) {
    Field& f = build(makeStage({"....", "....", "....", "S..."}));
    // Both height limits belong to the area, and so does x = 640; one unit beyond any of them is
    // outside.
    EXPECT_FALSE(f.isInField({320, 99}));
    EXPECT_TRUE(f.isInField({320, 100}));
    EXPECT_TRUE(f.isInField({320, 950}));
    EXPECT_FALSE(f.isInField({320, 951}));
    EXPECT_TRUE(f.isInField({640, 500}));
    EXPECT_FALSE(f.isInField({641, 500}));
    EXPECT_FALSE(f.isInField({-1, 500}));
}

} // namespace
