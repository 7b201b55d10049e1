// The hint dialog paging between its two replays (odd pages on one, even on the other), its arrows,
// labels and slides, and the hint flow reporting back when the dialog is closed.

#include "data/StageData.h"
#include "engine/scene/ClippingRectangleNode.h"
#include "game/Hint.h"
#include "game/HintDialog.h"
#include "localize/MsgManager.h"
#include "menu_dialogs_test_support.h"
#include "puzzle/Character.h"
#include "puzzle/Field.h"
#include "puzzle/GameCalculator.h"
#include "puzzle/GameData.h"
#include "puzzle/Simulator.h"
#include "ui/TouchSprite.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;

// A round trip on an empty 4 x 4 board: up, right, down, left, each a counted slide to a corner.
struct LoopStage {
    // The stage number 9001 is repeated in the goal and in each hint. Tests change perfectCount,
    // width and height on this copy before they build simulators from it.
    StageData::Stage stage{9001, 9, 1, 4, 4, 0, 0, 8, 4};
    std::vector<StageData::StageSquare> squares{{9001, 1, 1, StageData::GOAL, ""}};
    std::vector<StageData::StageBarricade> barricades;
    // Page p names move p and shows the board after the p - 1 moves before it: page 1 says up on
    // an untouched board, page 4 says left after three moves.
    std::vector<StageData::StageHint> hints{{9001, 1, GameDefine::UP},
                                            {9001, 2, GameDefine::RIGHT},
                                            {9001, 3, GameDefine::DOWN},
                                            {9001, 4, GameDefine::LEFT}};
};

// Height of both board holders inside their window. Across, a board rests at -225 and waits 600
// points to either side, at 375 or -825.
constexpr float kBoardY = -295;
// 0.35 s is 21 frames at 60 a second, plus one.
constexpr int kSlideFrames = 22; // 0.35 s and the frame that runs the end of the slide

class HintTest : public gametest::DialogScreenTest {
protected:
    void SetUp() override {
        DialogScreenTest::SetUp();
        // The board size is a static shared by the whole program and has to match the stage when
        // simulators are built. Setting it here also undoes what a test with other sizes left
        // behind.
        GameCalculator::mData = {4, 4};
    }

    // Builds a dialog of pageCount pages and waits until it has popped in. Each call points odd
    // and even at new simulators, and since the dialog owns them, they must not be used after it
    // is gone.
    HintDialog* makeDialog(int pageCount) {
        loop.stage.perfectCount = pageCount;
        // Both simulators get the same stage and the same moves. Two are needed because the
        // outgoing and the incoming page are on screen together during a slide.
        odd = new Simulator(loop.stage, loop.squares, loop.barricades, loop.hints);
        even = new Simulator(loop.stage, loop.squares, loop.barricades, loop.hints);
        HintDialog* dialog = HintDialog::create(odd, even, pageCount, [this] { ++closes; });
        EXPECT_NE(dialog, nullptr);
        scene->addChild(dialog, 7);
        dialog->show();
        frames(gametest::kDialogFrames);
        return dialog;
    }

    static std::string directionText(const char* word) {
        MsgManager& msg = MsgManager::getInstance();
        // The word is looked up first and then put into the "hint_msg" sentence. The named string
        // keeps the characters behind c_str() alive during the second lookup.
        const std::string w = msg.getMsg(word);
        return msg.getMsg("hint_msg", w.c_str());
    }

    // What the page shows: its number, the move in words, the arrows on show, the resting board.
    static void expectPage(HintDialog* dialog, const char* pageText, const char* word, bool left, bool right,
                           int shownHolder) {
        // Good only for a page at rest: the texts change when a slide ends, and the last check
        // wants the dialog idle. Holder 0 carries the odd pages and holder 1 the even ones.
        EXPECT_EQ(dialog->getPageLabel()->getString(), pageText);
        EXPECT_EQ(dialog->getDirectionLabel()->getString(), directionText(word));
        EXPECT_EQ(dialog->getLeftArrow()->isVisible(), left);
        EXPECT_EQ(dialog->getRightArrow()->isVisible(), right);
        EXPECT_EQ(dialog->getBoardHolder(shownHolder)->getPosition(), floe::Vec2(-225, kBoardY));
        EXPECT_FALSE(dialog->isBusy());
    }

    LoopStage loop;
    Simulator* odd = nullptr; // owned by the dialog
    Simulator* even = nullptr;
    int closes = 0;
};

TEST_F(HintTest, TheFirstPageShowsTheStartOnTheOddBoardWithTheEvenOneWaitingOffToTheRight) {
    HintDialog* dialog = makeDialog(4);
    expectPage(dialog, "1 / 4", "hint_up", false, true, 0);
    EXPECT_EQ(dialog->getBoardHolder(0)->getChildren().at(0), odd->getNode());
    EXPECT_EQ(dialog->getBoardHolder(1)->getChildren().at(0), even->getNode());
    EXPECT_EQ(dialog->getBoardHolder(1)->getPosition(), floe::Vec2(375, kBoardY));
    EXPECT_FLOAT_EQ(dialog->getBoardHolder(0)->getScale(), 0.7f);
    EXPECT_EQ(odd->getMoveCount(), 0);
    EXPECT_EQ(odd->getCharacter().getNowIndex(), 0) << "the seal at its start";
    // The flag is global, so building and replaying the boards must leave it lowered for whatever
    // runs next.
    EXPECT_FALSE(GameData::isSimulate);
}

TEST_F(HintTest, PagingAlternatesTheBoardsAndReplaysEachToItsPage) {
    HintDialog* dialog = makeDialog(4);
    floe::Node* oddHolder = dialog->getBoardHolder(0);
    floe::Node* evenHolder = dialog->getBoardHolder(1);

    dialog->movePage(true);
    EXPECT_TRUE(dialog->isBusy());
    // The incoming board is replayed up to its page at once, before it slides into view.
    EXPECT_EQ(even->getMoveCount(), 1);
    // 18 frames are 0.3 s, the far point of the slide. The new board is then at -225 - 15 = -240
    // and the old one at -825 - 15 = -840; the remaining 4 frames bring both back by 15.
    frames(18);
    // The new board overshoots by 15 points while the old one leaves to the left.
    EXPECT_NEAR(evenHolder->getPositionX(), -240, 0.01f);
    EXPECT_NEAR(oddHolder->getPositionX(), -840, 0.01f);
    EXPECT_EQ(dialog->getPageLabel()->getString(), "1 / 4") << "the texts change when the slide ends";
    frames(kSlideFrames - 18);
    expectPage(dialog, "2 / 4", "hint_right", true, true, 1);
    EXPECT_EQ(oddHolder->getPosition(), floe::Vec2(-825, kBoardY));

    dialog->movePage(true);
    // Page 3 needs two moves made. The odd board last stood at page 1 with none, so it has two to
    // catch up on while the even board keeps its one.
    EXPECT_EQ(odd->getMoveCount(), 2) << "the odd board carries on from page 1 to page 3";
    frames(kSlideFrames);
    expectPage(dialog, "3 / 4", "hint_down", true, true, 0);

    // Back: the even board comes in from the left, overshooting to the right; the odd one leaves right.
    dialog->movePage(false);
    // Going back, the incoming board must start on the left, whichever side it was left on. The
    // overshoot is mirrored: -225 + 15 = -210 for the even board and 375 + 15 = 390 for the odd
    // one.
    EXPECT_EQ(evenHolder->getPosition(), floe::Vec2(-825, kBoardY));
    frames(18);
    EXPECT_NEAR(evenHolder->getPositionX(), -210, 0.01f);
    EXPECT_NEAR(oddHolder->getPositionX(), 390, 0.01f);
    frames(kSlideFrames - 18);
    expectPage(dialog, "2 / 4", "hint_right", true, true, 1);
    EXPECT_EQ(oddHolder->getPosition(), floe::Vec2(375, kBoardY));
    // Still the one move of page 2: coming back to a page must not play its moves a second time.
    EXPECT_EQ(even->getMoveCount(), 1);

    // Forward twice, from page 2 to 4. The even board goes from one move to three, skipping the
    // page that the odd board shows.
    dialog->movePage(true);
    frames(kSlideFrames);
    dialog->movePage(true);
    frames(kSlideFrames);
    expectPage(dialog, "4 / 4", "hint_left", true, false, 1);
    EXPECT_EQ(even->getMoveCount(), 3);
    EXPECT_FALSE(GameData::isSimulate);
}

TEST_F(HintTest, PagingPastEitherEndOrDuringASlideDoesNothing) {
    HintDialog* dialog = makeDialog(3);
    dialog->movePage(false);
    EXPECT_FALSE(dialog->isBusy());
    EXPECT_EQ(dialog->getPage(), 1);

    dialog->movePage(true);
    // Dropped, not queued: if it were remembered, the dialog would end on page 3.
    dialog->movePage(true); // falls into the slide
    frames(kSlideFrames);
    EXPECT_EQ(dialog->getPage(), 2);

    dialog->movePage(true);
    frames(kSlideFrames);
    // Already on the last of the three pages, so no slide may begin, although the stage holds a
    // fourth move.
    dialog->movePage(true);
    EXPECT_FALSE(dialog->isBusy());
    EXPECT_EQ(dialog->getPage(), 3);
    EXPECT_FALSE(dialog->getRightArrow()->isVisible());
}

TEST_F(HintTest, TheArrowsTurnThePages) {
    HintDialog* dialog = makeDialog(4);
    // The arrow stands 200 to the right of the screen's centre, at height 288.
    EXPECT_EQ(dialog->getRightArrow()->convertToWorldSpace({0, 0}), floe::Vec2(520, 568 + 40 + 15 - 335));
    tapNode(dialog->getRightArrow());
    frames(kSlideFrames);
    EXPECT_EQ(dialog->getPage(), 2);
    tapNode(dialog->getLeftArrow());
    frames(kSlideFrames);
    EXPECT_EQ(dialog->getPage(), 1);
    EXPECT_FALSE(dialog->getLeftArrow()->isVisible());
}

// The window the boards slide through shows the resting board's frame and nothing beyond it: past
// the frame lies the play's background, whose side pines the window would cut in half. Every board
// size, on the narrowest and the widest screen.
TEST_F(HintTest, TheWindowShowsNothingPastTheRestingBoardsFrame) {
    const std::pair<int, int> sizes[] = {{4, 4}, {5, 6}, {6, 6}, {7, 8}, {8, 8}, {8, 10}};
    for (const float width : {640.0f, 852.0f}) {
        // The screen is resized before any dialog is built, so each one is laid out for the width
        // under test.
        director().setFrameSize(width, 1136);
        director().setDesignResolutionSize(640, 1136, floe::ResolutionPolicy::FIXED_HEIGHT);
        for (const auto& [columns, rows] : sizes) {
            SCOPED_TRACE(testing::Message() << columns << " x " << rows << " at width " << width);
            // The shared size and the stage's own size have to change together, before
            // makeDialog() builds the simulators from them.
            GameCalculator::mData = {columns, rows};
            loop.stage.width = columns;
            loop.stage.height = rows;
            HintDialog* dialog = makeDialog(4);
            auto* window = dynamic_cast<floe::ClippingRectangleNode*>(dialog->getBoardHolder(0)->getParent());
            ASSERT_NE(window, nullptr);
            // Window and frame belong to different nodes, and the board is drawn at a reduced
            // scale, so both are turned into world rectangles before they are compared.
            const floe::Rect shown =
                window->getNodeToWorldTransform().applyToRect(window->getClippingRegion());
            const Field& field = odd->getField();
            const floe::Rect frame =
                field.getNode()->getNodeToWorldTransform().applyToRect(field.getFrameArea());
            // The window must lie inside the frame on all four sides. The width check after it
            // stops a window that is far too small from passing.
            EXPECT_TRUE(frame.getMinX() <= shown.getMinX() && shown.getMaxX() <= frame.getMaxX() &&
                        frame.getMinY() <= shown.getMinY() && shown.getMaxY() <= frame.getMaxY())
                << "the window (" << shown.getMinX() << ".." << shown.getMaxX() << " x " << shown.getMinY()
                << ".." << shown.getMaxY() << ") reaches past the frame (" << frame.getMinX() << ".."
                << frame.getMaxX() << " x " << frame.getMinY() << ".." << frame.getMaxY() << ")";
            // Still the board's whole width and the height of its content area, less the frame's rim.
            EXPECT_GT(shown.size.width, frame.size.width - 10);
            // Takes this size's dialog off the scene before the next is built. The odd and even
            // pointers are not to be used again until makeDialog() sets them.
            dialog->removeFromParent();
        }
    }
}

// A single page is the first and the last at once, so both ends hide their arrow.
TEST_F(HintTest, WithOnePageNeitherArrowShows) {
    HintDialog* dialog = makeDialog(1);
    expectPage(dialog, "1 / 1", "hint_up", false, false, 0);
}

TEST_F(HintTest, TheCloseButtonRunsTheCloseCallable) {
    HintDialog* dialog = makeDialog(4);
    // The dialog only reports the tap. Hint, which owns the flow, does the hiding, as the tests
    // below show.
    tapNode(gametest::closeButtonOf(dialog));
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(dialog->isVisible()) << "hiding is the owner's business";
}

TEST_F(HintTest, TheHintFlowShowsTheStoredSolutionAndReportsItShownWhenClosed) {
    StageData::Stage stage = StageData::selectStage(1001);
    std::vector<StageData::StageSquare> squares = StageData::selectStageSquareList(1001);
    std::vector<StageData::StageBarricade> barricades = StageData::selectStageBarricadeList(1001);
    GameCalculator::mData = {stage.width, stage.height};
    std::vector<bool> reports;
    // Without a list of moves, this constructor gets the stage's stored solution by itself; the
    // next test hands the moves in.
    Hint hint(stage, squares, barricades, Hint::Events{[&](bool shown) { reports.push_back(shown); }});
    scene->addChild(hint.getNode(), 7);
    HintDialog* dialog = hint.getDialog();
    EXPECT_FALSE(dialog->isVisible());

    hint.showHint();
    frames(gametest::kDialogFrames);
    EXPECT_TRUE(dialog->isVisible());
    // One page for each move of the shortest solution, so the count comes from the stage and not
    // from the dialog.
    EXPECT_EQ(dialog->getPageCount(), stage.perfectCount);
    EXPECT_EQ(dialog->getPageLabel()->getString(), "1 / " + std::to_string(stage.perfectCount));
    EXPECT_NE(dialog->getDirectionLabel()->getString(), "") << "the stored solution names a first move";

    tapNode(gametest::closeButtonOf(dialog));
    // The report comes with the click, before the dialog has finished shrinking.
    EXPECT_THAT(reports, ElementsAre(true));
    frames(gametest::kDialogFrames);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->getParent(), hint.getNode()) << "kept for the next hint of the play";

    // The same dialog must open a second time, so closing may hide it but not take it apart.
    hint.showHint();
    frames(gametest::kDialogFrames);
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(HintTest, ASecondTapOnTheShrinkingCloseButtonReportsNothingMore) {
    std::vector<bool> reports;
    Hint hint(loop.stage, loop.squares, loop.barricades, loop.hints,
              Hint::Events{[&](bool shown) { reports.push_back(shown); }});
    scene->addChild(hint.getNode(), 7);
    hint.showHint();
    frames(gametest::kDialogFrames);
    // Taken once, while the dialog is at full size, so that both taps land on the same spot of the
    // screen even though the button shrinks in between.
    const floe::Vec2 close = gametest::closeButtonOf(hint.getDialog())->convertToWorldSpace({0, 0});
    tap(close.x, close.y);
    frames(gametest::kClickFrames); // the dialog has just begun to shrink when the second tap lands
    tap(close.x, close.y);
    // Waits out the second tap's click and the rest of the shrinking, so a late second report
    // would be in the list by now.
    frames(gametest::kClickFrames + gametest::kDialogFrames);
    EXPECT_THAT(reports, ElementsAre(true))
        << "one close, one report (a second would restart the stage twice)";
    EXPECT_FALSE(hint.getDialog()->isVisible());

    // Whatever blocks the second tap has to be lifted by showHint(), or the dialog could be closed
    // only once in a play.
    hint.showHint();
    frames(gametest::kDialogFrames);
    tap(close.x, close.y);
    frames(gametest::kClickFrames + gametest::kDialogFrames);
    EXPECT_THAT(reports, ElementsAre(true, true)) << "closing works again once the dialog is shown again";
}

} // namespace
