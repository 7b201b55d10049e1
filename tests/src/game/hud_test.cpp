// The play's counters and buttons: moves remaining, the perfect badge and its "?", the stage board,
// and the two buttons right-aligned to the visible width.
#include "controller_test_env.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "game/UiButtons.h"
#include "game/UiPuzzle.h"
#include "puzzle/MoveCount.h"
#include "ui/TouchSprite.h"

#include <memory>

namespace {

using gametest::shownNumber;

// Checks the display by driving it as a play would: the fixture builds a UiPuzzle over a
// MoveCount, adds moves one at a time and reads back the shown numbers and visible sprites. The
// count and the display are separate objects, so a move shows only once the count is raised and
// the display is then told to update. Badge checks turn four visibility flags into one word, so a
// mixed state fails a comparison instead of passing for a valid look. The button tests need no
// puzzle; they set a screen size or send touches through the director.
class HudTest : public gametest::GameTest {
protected:
    std::unique_ptr<UiPuzzle> makePuzzle(int moveLimit, int perfectCount, bool cleared) {
        UiPuzzle::Data data;
        data.section.sectionId = 1;
        data.section.nameKey = "section_1";
        data.stage.stageId = 1003;
        data.stage.sectionId = 1;
        data.stage.stageNo = 3;
        data.stage.moveLimit = moveLimit;
        data.stage.perfectCount = perfectCount;
        data.cleared = cleared;
        // The display follows this object through later moves, so a second call within one test
        // would destroy the count an earlier display still depends on.
        moves = std::make_unique<MoveCount>(moveLimit, perfectCount);
        return std::make_unique<UiPuzzle>(data, *moves);
    }

    // A counted move, as the play reports it to the display.
    void countMove(UiPuzzle& hud) {
        // The count must go up first: updateCount() takes no number and shows whatever the count
        // holds at that moment.
        moves->add();
        hud.updateCount();
    }

    // Owned by the fixture, so it outlives the display, which is a local variable of each test
    // body.
    std::unique_ptr<MoveCount> moves; // the play's count the display shows

    // What the badge looks like: "perfect N", "fail" or "?".
    static std::string badge(const UiPuzzle& hud) {
        // A stage cleared before has no "?" label at all, so the pointer is tested before its
        // visibility.
        const bool question = hud.getQuestionLabel() && hud.getQuestionLabel()->isVisible();
        const bool perfect = hud.getPerfectSprite()->isVisible();
        const bool fail = hud.getPerfectFailSprite()->isVisible();
        const bool number = hud.getPerfectNum()->isVisible();
        if (question && perfect && !fail && !number)
            return "?";
        if (!question && perfect && !fail && number)
            return "perfect " + std::to_string(shownNumber(hud.getPerfectNum()));
        if (!question && !perfect && fail && !number)
            return "fail";
        // Any other mix of the four flags, such as both badges visible at once, ends here and
        // matches no expected word.
        return "inconsistent";
    }
};

// With a limit of 6 and a perfect count of 4, three moves leave 6 - 3 = 3 and 4 - 3 = 1. The
// fourth uses up the perfect count, and the badge then depends on whether the stage was cleared by
// that move.
TEST_F(HudTest, ClearedStageCountsDownMovesAndThePerfectBadge) {
    auto hud = makePuzzle(6, 4, true);
    EXPECT_EQ(shownNumber(hud->getCountNum()), 6);
    EXPECT_EQ(badge(*hud), "perfect 4");
    EXPECT_EQ(hud->getQuestionLabel(), nullptr);

    for (int i = 0; i < 3; ++i)
        countMove(*hud);
    EXPECT_EQ(shownNumber(hud->getCountNum()), 3);
    EXPECT_EQ(badge(*hud), "perfect 1");

    // The fourth move leaves no perfect move, and the stage is not cleared (yet).
    countMove(*hud);
    EXPECT_EQ(moves->get(), 4);
    EXPECT_EQ(shownNumber(hud->getCountNum()), 2);
    EXPECT_EQ(badge(*hud), "fail");

    // If that fourth move reached the apple, the clear keeps the badge with 0.
    hud->clearGame();
    EXPECT_EQ(badge(*hud), "perfect 0");
}

// Three moves against a perfect count of 2 are one too many, so clearGame() must not bring the
// perfect badge back as it does for an exact hit.
TEST_F(HudTest, ClearedOverThePerfectCountKeepsTheFailBadge) {
    auto hud = makePuzzle(6, 2, true);
    for (int i = 0; i < 3; ++i)
        countMove(*hud);
    hud->clearGame();
    EXPECT_EQ(badge(*hud), "fail");
}

// Four moves against a limit of 2 would give -2; the shown number stops at 0.
TEST_F(HudTest, CounterNeverShowsANegativeNumber) {
    auto hud = makePuzzle(2, 1, true);
    for (int i = 0; i < 4; ++i)
        countMove(*hud);
    EXPECT_EQ(shownNumber(hud->getCountNum()), 0);
}

TEST_F(HudTest, NeverClearedStageHidesThePerfectCountUntilAHint) {
    auto hud = makePuzzle(6, 4, false);
    ASSERT_NE(hud->getQuestionLabel(), nullptr);
    EXPECT_EQ(hud->getQuestionLabel()->getString(), "?");
    EXPECT_EQ(badge(*hud), "?");

    // Moves change the counter only; past the perfect count the badge still keeps its "?" look.
    for (int i = 0; i < 5; ++i)
        countMove(*hud);
    EXPECT_EQ(shownNumber(hud->getCountNum()), 1);
    EXPECT_EQ(badge(*hud), "?");

    // The revealed badge follows the moves already made: five are past the perfect count of 4, so
    // the "?" turns straight into the fail badge without showing a number.
    hud->showPerfectCount();
    EXPECT_EQ(badge(*hud), "fail");
    hud->showPerfectCount(); // a second hint changes nothing
    EXPECT_EQ(badge(*hud), "fail");
}

TEST_F(HudTest, HintShownEarlyRevealsTheRemainingPerfectMoves) {
    auto hud = makePuzzle(6, 4, false);
    countMove(*hud);
    hud->showPerfectCount();
    EXPECT_EQ(badge(*hud), "perfect 3");
    EXPECT_TRUE(hud->isPerfectShown());
}

// The section's name is itself a message and goes as an argument into the board's message. The
// label is then found among the direct children by its finished text.
TEST_F(HudTest, StageBoardNamesTheSectionAndTheStage) {
    auto hud = makePuzzle(6, 4, true);
    const std::string expected = MsgManager::getInstance().getMsg(
        "game_stage_board", MsgManager::getInstance().getMsg("section_1").c_str(), 3);
    bool found = false;
    for (floe::Node* child : hud->getNode()->getChildren()) {
        if (auto* label = dynamic_cast<floe::Label*>(child); label && label->getString() == expected) {
            found = true;
            EXPECT_FLOAT_EQ(label->getPositionX(), 400);
        }
    }
    EXPECT_TRUE(found) << expected;
    // Both sides of the search come from the same message, so a text that dropped the stage number
    // would still match; this catches it.
    EXPECT_NE(expected.find("3"), std::string::npos);
}

TEST_F(HudTest, PartsOfTheDisplayStandInDrawingOrderWithTheirLook) {
    auto hud = makePuzzle(6, 4, false);
    const std::vector<floe::Node*>& children = hud->getNode()->getChildren();
    // This has to stop the test: the loop below runs over the children but indexes a table of
    // seven entries, so an eighth child would read past its end.
    ASSERT_EQ(children.size(), 7u);
    struct Placed {
        const char* name;
        floe::Vec2 position;
        float rotation;
        bool visible;
    };
    // Later children draw above earlier ones: the "?" over the badge, the text over its board.
    const Placed expected[] = {
        {"perfect badge", {210, 1040}, 0, true},
        {"fail badge", {210, 1040}, 0, false},
        {"moves left", {158, 1005}, 0, true},
        {"perfect moves left", {207, 1066}, -3, false},
        {"?", {207, 1066}, -5, true},
        {"stage board", {400, 996}, 0, true},
        {"stage text", {400, 1004}, 0, true},
    };
    for (size_t i = 0; i < children.size(); ++i) {
        EXPECT_EQ(children[i]->getPosition(), expected[i].position) << expected[i].name;
        EXPECT_FLOAT_EQ(children[i]->getRotation(), expected[i].rotation) << expected[i].name;
        EXPECT_EQ(children[i]->isVisible(), expected[i].visible) << expected[i].name;
    }
    // The table above checks places by index only; these lines tie the indexes to the parts the
    // getters return, so two parts at the same position, like the two badges, cannot be swapped
    // unnoticed.
    EXPECT_EQ(children[0], hud->getPerfectSprite());
    EXPECT_EQ(children[1], hud->getPerfectFailSprite());
    EXPECT_EQ(children[2], hud->getCountNum());
    EXPECT_EQ(children[3], hud->getPerfectNum());
    EXPECT_EQ(children[4], hud->getQuestionLabel());
    const floe::Color4B textColor(105, 57, 68, 255);
    EXPECT_EQ(hud->getQuestionLabel()->getTextColor(), textColor);
    auto* text = dynamic_cast<floe::Label*>(children[6]);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getTextColor(), textColor);
}

struct ButtonLayout {
    float frameWidth;
    float menuX;
    float hintX;
};

class HudButtonsTest : public gametest::GameTest, public ::testing::WithParamInterface<ButtonLayout> {};

// Frame and design height are both 1136, so the visible width equals the frame width. The menu
// button stands 60 from the right edge and the hint button 160: 640 gives 580 and 480, 720 gives
// 660 and 560.
TEST_P(HudButtonsTest, ButtonsStandAtTheRightEdgeOfTheVisibleArea) {
    const ButtonLayout layout = GetParam();
    // The size is set before the buttons are built, because their positions are read right after
    // construction with no layout call in between.
    director().setFrameSize(layout.frameWidth, 1136);
    director().setDesignResolutionSize(640, 1136, floe::ResolutionPolicy::FIXED_HEIGHT);
    UiButtons buttons(UiButtons::Events{});
    EXPECT_FLOAT_EQ(buttons.getMenuButton()->getPositionX(), layout.menuX);
    EXPECT_FLOAT_EQ(buttons.getHintButton()->getPositionX(), layout.hintX);
    EXPECT_FLOAT_EQ(buttons.getKiraIcon()->getPositionX(), layout.hintX - 35);
    EXPECT_FLOAT_EQ(buttons.getKiraIcon()->getPositionY(), 1111);
    EXPECT_TRUE(buttons.getKiraIcon()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Widths, HudButtonsTest,
                         ::testing::Values(ButtonLayout{640, 580, 480}, ButtonLayout{720, 660, 560}));

TEST_F(HudTest, ButtonClicksReachTheirEvents) {
    int menus = 0;
    int hints = 0;
    UiButtons buttons(UiButtons::Events{[&] { ++menus; }, [&] { ++hints; }});
    floe::Scene* scene = floe::Scene::create();
    scene->addChild(buttons.getNode());
    director().runWithScene(scene);
    director().stepFrames(1);

    // The button's position within its parent serves directly as the touch point, which works only
    // while the parent node stands unscaled at the origin.
    const floe::Vec2 menu = buttons.getMenuButton()->getPosition();
    director().handleTouchBegan(menu);
    director().handleTouchEnded(menu);
    // A click runs after the press bounce of 0.25 s, so checking the counters right after the
    // touch ends would be too early.
    director().stepFrames(60);
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(hints, 0);

    const floe::Vec2 hint = buttons.getHintButton()->getPosition();
    director().handleTouchBegan(hint);
    director().handleTouchEnded(hint);
    director().stepFrames(60);
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(hints, 1);
}

} // namespace
