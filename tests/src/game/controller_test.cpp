// The controller played tick by tick through the game scene with synthetic touches: flicks, the
// slide, move counting, clear and failure, the clear record, the menu, the hint and the tutorials.
#include "audio/AudioManager.h"
#include "controller_play_env.h"
#include "game/EffectClear.h"
#include "game/EffectFail.h"
#include "game/Hint.h"
#include "game/HintDialog.h"
#include "game/MenuDialog.h"
#include "game/Tutorial1Dialog.h"
#include "game/Tutorial2Dialog.h"
#include "game/UiButtons.h"
#include "game/UiMenu.h"
#include "jni/JniHelper.h"
#include "puzzle/GameCalculator.h"
#include "src/platform/PlatformEnv.h"
#include "ui/TouchSprite.h"

#include <algorithm>
#include <cmath>

namespace {

using gametest::PlayTest;

// A 4 x 4 field of ice: start bottom left, the apple on the right column one row up.
//   R U reaches it in two moves; U D U R D in five; U D U R L ends the fifth move elsewhere.
const std::vector<std::string> kOpenBoard = {
    "....",
    "....",
    "...G",
    "S...",
};

class ControllerTest : public PlayTest {
protected:
    // A button click with its bounce played out.
    static void press(TouchNode* button) {
        button->click();
        director().stepFrames(30);
    }
    int slideSounds() const {
        const std::string slide = std::string("play ") + AudioManager::getFilePath(AudioManager::SE_SLIP);
        return int(std::count_if(audio->calls.begin(), audio->calls.end(),
                                 [&](const std::string& call) { return call.rfind(slide, 0) == 0; }));
    }
};

TEST_F(ControllerTest, EveryShippedStageClearsWithItsHintInExactlyPerfectCountMoves) {
    exec("insert or ignore into stage_user select stage_id, 1 from stage");
    std::vector<int> ids;
    for (const SectionData::Section& section : SectionData::selectSectionList())
        for (const StageData::Stage& stage : StageData::selectStageList(section.sectionId))
            ids.push_back(stage.stageId);
    ASSERT_FALSE(ids.empty());

    for (int stageId : ids) {
        SCOPED_TRACE("stage " + std::to_string(stageId));
        begin(stageId);
        for (const StageData::StageHint& hint : StageData::selectStageHintList(stageId)) {
            ASSERT_TRUE(c().isState(GameController::NORMAL)) << "the play ended before move " << hint.moveNo;
            play(GameDefine::eDIRECTION(hint.direction));
        }
        EXPECT_TRUE(c().isState(GameController::RESULT));
        EXPECT_TRUE(c().isGameClear());
        EXPECT_EQ(count(), c().getData().stage.perfectCount);
        EXPECT_EQ(queryInt("select status from stage_user where stage_id = " + std::to_string(stageId)),
                  StageUserData::PERFECT);
    }
}

TEST_F(ControllerTest, FirstClearOfTheFirstStageIsRecordedAndLeadsToTheNextStage) {
    // A run with failures, restarts and its report behind it.
    SceneGameMain::Param param = paramFor(1001);
    param.failManySent = true;
    param.failCount = 3;
    param.retryCount = 2;
    begin(param);
    for (const StageData::StageHint& hint : StageData::selectStageHintList(1001))
        play(GameDefine::eDIRECTION(hint.direction));
    ASSERT_TRUE(c().isResultDone());
    EXPECT_TRUE(c().getEffectClear()->getEffectNode()->isVisible());

    EXPECT_EQ(queryInt("select status from stage_user where stage_id = 1001"), StageUserData::PERFECT);
    EXPECT_EQ(queryInt("select apple_count from section_user where section_id = 1"), 2);
    EXPECT_EQ(queryInt("select count(*) from stage_user where stage_id in (1002, 1003, 1004) and status = 1"),
              3);
    EXPECT_EQ(UserDefaultManager::getInstance().getInt(UserDefaultManager::FOCUS_STAGE_ID), 1002);
    EXPECT_TRUE(c().getClearMessages().empty());
    ASSERT_TRUE(c().hasNext());

    // "Next" starts stage 1002 with fresh run counters, through the fade.
    c().playGameNext();
    EXPECT_TRUE(c().isState(GameController::END));
    runUntil([&] {
        auto* next = dynamic_cast<SceneGameMain*>(director().getRunningScene()->getChildren().empty()
                                                      ? nullptr
                                                      : director().getRunningScene()->getChildren().at(0));
        return !director().isInTransition() && next && next != layer;
    });
    layer = dynamic_cast<SceneGameMain*>(director().getRunningScene()->getChildren().at(0));
    EXPECT_EQ(layer->getParam().stage.stageId, 1002);
    EXPECT_EQ(layer->getParam().stageUser.status, StageUserData::OPEN);
    EXPECT_EQ(layer->getParam().sectionUser.appleCount, 2);
    EXPECT_FALSE(layer->getParam().failManySent);
    EXPECT_EQ(layer->getParam().failCount, 0);
    EXPECT_EQ(layer->getParam().retryCount, 0);
}

TEST_F(ControllerTest, PartsAreLayeredBoardBelowButtonsBelowMenuBelowEffectsAndHint) {
    begin(addStage(1, kOpenBoard, 9, 9));
    struct Layered {
        const char* name;
        floe::Node* node;
        floe::Node* parent;
        int z;
    };
    floe::Node* board = layer->getBoardNode();
    const Layered parts[] = {
        {"field", c().getField()->getNode(), board, 0},
        {"seal", c().getCharacter()->getNode(), board, 1},
        {"counter", c().getUiPuzzle()->getNode(), board, 2},
        {"fail effect", c().getEffectFail()->getNode(), board, 5},
        {"clear effect", c().getEffectClear()->getEffectNode(), board, 6},
        {"buttons", c().getUiButtons()->getNode(), layer, 3},
        {"menu", c().getUiMenu()->getNode(), layer, 4},
        {"clear dialog", c().getEffectClear()->getDialogNode(), layer, 6},
        {"hint", c().getHint()->getNode(), layer, 7},
    };
    for (const Layered& part : parts) {
        EXPECT_EQ(part.node->getParent(), part.parent) << part.name;
        EXPECT_EQ(part.node->getLocalZOrder(), part.z) << part.name;
    }
}

TEST_F(ControllerTest, MovesAreCountedOnTheCounterAndTheGoalOnTheLastMoveClears) {
    const int stage = addStage(1, kOpenBoard, 5, 4);
    begin(stage);
    play("UDU");
    EXPECT_EQ(count(), 3);
    EXPECT_EQ(gametest::shownNumber(c().getUiPuzzle()->getCountNum()), 2);
    EXPECT_EQ(slideSounds(), 3);
    play("RD");
    EXPECT_EQ(count(), 5);
    EXPECT_TRUE(c().isState(GameController::RESULT));
    EXPECT_TRUE(c().isGameClear());
    // Five moves against a perfect count of four: cleared, not perfectly.
    EXPECT_EQ(queryInt("select status from stage_user where stage_id = " + std::to_string(stage)),
              StageUserData::CLEAR);
}

TEST_F(ControllerTest, StoppingElsewhereOnTheLastMoveFailsAtOnce) {
    const int stage = addStage(1, kOpenBoard, 5, 4);
    begin(stage);
    play("UDURL");
    EXPECT_EQ(count(), 5);
    EXPECT_TRUE(c().isState(GameController::RESULT));
    EXPECT_TRUE(c().isGameFail());
    EXPECT_TRUE(c().getEffectFail()->isStarted());
    EXPECT_EQ(c().getEffectFail()->getWaitTime(), 0); // no wait, unlike the stuck failure
    EXPECT_EQ(queryInt("select status from stage_user where stage_id = " + std::to_string(stage)),
              StageUserData::OPEN);
    // Flicks on the result screen change nothing.
    const int at = seal();
    play(GameDefine::UP);
    EXPECT_EQ(seal(), at);
    EXPECT_EQ(count(), 5);
}

struct CountCase {
    const char* name;
    std::vector<std::string> rows;
    std::string moves;
    int count;
    bool cleared;
};

class ControllerCountTest : public ControllerTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(ControllerCountTest, OnlySlidesOverSlipperySquaresCount) {
    const CountCase& k = GetParam();
    begin(addStage(1, k.rows, 9, 9));
    play(k.moves);
    EXPECT_EQ(count(), k.count);
    EXPECT_EQ(c().isResultDone() && c().isGameClear(), k.cleared);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, ControllerCountTest,
    ::testing::Values(
        // A bump against the edge does not slide.
        CountCase{"BumpAtTheEdge", {"...G", "....", "....", "S..."}, "LD", 0, false},
        // A crawl from ground onto ground ends at once and slides over nothing slippery.
        CountCase{"GroundToGround", {"...G", "....", "....", "sg.."}, "R", 0, false},
        // From ground straight onto the apple: the apple is not ground, so the move counts.
        CountCase{"GroundOntoTheApple", {"....", "....", "....", "sG.."}, "R", 1, true},
        // Ice onto ground: counted once the seal rests on the ground.
        CountCase{"IceOntoGround", {"...G", "....", "....", "S..g"}, "R", 1, false},
        // A rock stops the slide in front of it; the bump back against it is not a move.
        CountCase{"RockAhead", {"...G", "....", "....", "S.#."}, "RR", 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControllerTest, StuckSealFailsAfterTheBoardHasBeenShownFor120Ticks) {
    // Rocks on both open sides of the start.
    const int stage = addStage(1, {"...G", "....", "#...", "S#.."}, 5, 2);
    begin(stage);
    runUntil([&] { return c().isResultDone(); }, 5);
    // A failure, and not one of the moves: none was made.
    EXPECT_FALSE(c().isGameClear());
    EXPECT_FALSE(c().isGameFail());
    EXPECT_FALSE(c().getEffectClear()->getEffectNode()->isVisible());
    EXPECT_EQ(queryInt("select status from stage_user where stage_id = " + std::to_string(stage)),
              StageUserData::OPEN);
    EXPECT_TRUE(c().getEffectFail()->isStarted());
    EXPECT_FALSE(c().getEffectFail()->getNode()->isVisible());
    director().stepFrames(119);
    EXPECT_FALSE(c().getEffectFail()->getNode()->isVisible());
    director().stepFrames(1);
    EXPECT_TRUE(c().getEffectFail()->getNode()->isVisible());
}

TEST_F(ControllerTest, ASealBoxedInOnTheAppleItStartsOnHasClearedAtOnce) {
    const int stage = addStage(1, {"....", "....", "#...", "A#.."}, 5, 2);
    begin(stage);
    runUntil([&] { return c().isResultDone(); }, 5);
    EXPECT_TRUE(c().isGameClear());
    EXPECT_FALSE(c().getEffectFail()->isStarted());
    EXPECT_TRUE(c().getEffectClear()->getEffectNode()->isVisible());
    // No move made: within the perfect count.
    EXPECT_EQ(queryInt("select status from stage_user where stage_id = " + std::to_string(stage)),
              StageUserData::PERFECT);
}

struct SwipeCase {
    float dx;
    float dy;
    bool flicks;
    GameDefine::eDIRECTION dir;
};

class ControllerSwipeTest : public ControllerTest, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(ControllerSwipeTest, FiftyPointsOnOneAxisMakeAFlickAndVerticalWins) {
    const SwipeCase k = GetParam();
    // The start in the middle of open ice: every direction slides.
    begin(addStage(1, {"G...", "....", ".S..", "...."}, 9, 9));
    swipe(k.dx, k.dy);
    EXPECT_EQ(!c().getCharacter()->isState(Character::STOP), k.flicks);
    settle();
    if (!k.flicks)
        return;
    const int start = GameCalculator::xyToIndex(1, 1);
    int expected = start;
    while (GameCalculator::neighborIndex(expected, k.dir) >= 0)
        expected = GameCalculator::neighborIndex(expected, k.dir);
    EXPECT_EQ(seal(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Swipes, ControllerSwipeTest,
    ::testing::Values(SwipeCase{0, 50, true, GameDefine::UP}, SwipeCase{0, 49.9f, false, GameDefine::NONE},
                      SwipeCase{49.9f, -49.9f, false, GameDefine::NONE},
                      SwipeCase{0, -50, true, GameDefine::DOWN}, SwipeCase{50, 10, true, GameDefine::RIGHT},
                      SwipeCase{-50, 0, true, GameDefine::LEFT}, SwipeCase{60, 60, true, GameDefine::UP},
                      SwipeCase{-60, -70, true, GameDefine::DOWN}),
    [](const auto& info) {
        auto part = [](float v) { return (v < 0 ? "minus" : "") + std::to_string(int(std::abs(v) * 10)); };
        return "dx" + part(info.param.dx) + "_dy" + part(info.param.dy);
    });

TEST_F(ControllerTest, SwipesOutsideTheBoardOrDuringASlideAreLost) {
    begin(addStage(1, {"G...", "....", "....", "S..."}, 9, 9));
    // Above the play area (y > 950): no flick.
    swipe(60, 0, kTouchX, 960);
    EXPECT_TRUE(c().getCharacter()->isState(Character::STOP));

    // A second swipe while the seal still slides right is dropped, not queued.
    flick(GameDefine::RIGHT);
    ASSERT_TRUE(c().getCharacter()->isState(Character::MOVE));
    director().handleTouchBegan(floe::Vec2(kTouchX, kTouchY));
    director().handleTouchMoved(floe::Vec2(kTouchX, kTouchY + 60));
    EXPECT_FALSE(c().isTouchActive());
    director().handleTouchEnded(floe::Vec2(kTouchX, kTouchY + 60));
    settle();
    director().stepFrames(30);
    EXPECT_EQ(seal(), GameCalculator::xyToIndex(3, 0));
    EXPECT_EQ(count(), 1);

    // One touch gives one flick: moving on after the flick does nothing more.
    director().handleTouchBegan(floe::Vec2(kTouchX, kTouchY));
    director().handleTouchMoved(floe::Vec2(kTouchX, kTouchY + 60));
    settle();
    director().handleTouchMoved(floe::Vec2(kTouchX - 120, kTouchY + 60));
    director().handleTouchEnded(floe::Vec2(kTouchX - 120, kTouchY + 60));
    settle();
    EXPECT_EQ(seal(), GameCalculator::xyToIndex(3, 3));
}

TEST_F(ControllerTest, SwipeFinishedWhileAnAnimalStillWalksIsLost) {
    // An animal walks left along the second row after every move.
    const int stageId = addStage(1, {"G...", "....", "....", "S..."}, 9, 9);
    exec("insert into stage_barricade values (" + std::to_string(stageId) + ", 3, 2, 1, '3');");
    begin(stageId);

    // The finger goes down while the seal slides, when nothing on the board moves yet ...
    flick(GameDefine::RIGHT);
    ASSERT_TRUE(c().getCharacter()->isState(Character::MOVE));
    ASSERT_FALSE(c().getField()->isEffect());
    director().handleTouchBegan(floe::Vec2(kTouchX, kTouchY));
    ASSERT_TRUE(c().isTouchActive());
    // ... and only passes the flick distance once the seal rests and the animal walks.
    runUntil([&] { return c().getCharacter()->isState(Character::STOP) && c().getField()->isEffect(); });
    director().handleTouchMoved(floe::Vec2(kTouchX, kTouchY + 60));
    EXPECT_FALSE(c().isTouchActive());
    EXPECT_TRUE(c().getCharacter()->isState(Character::STOP));
    director().handleTouchEnded(floe::Vec2(kTouchX, kTouchY + 60));
    settle();
    EXPECT_EQ(seal(), GameCalculator::xyToIndex(3, 0));
    EXPECT_EQ(count(), 1);

    // Once the board is still, the same swipe flicks.
    play(GameDefine::UP);
    EXPECT_EQ(seal(), GameCalculator::xyToIndex(3, 3));
}

TEST_F(ControllerTest, MenuPausesPlayAndClosingItResumes) {
    begin(addStage(1, kOpenBoard, 9, 9));
    press(c().getUiButtons()->getMenuButton());
    EXPECT_TRUE(c().isState(GameController::PAUSE));
    EXPECT_TRUE(c().getUiMenu()->getMenuDialog()->isVisible());
    // Ticks do nothing while paused.
    flick(GameDefine::RIGHT);
    director().stepFrames(60);
    EXPECT_EQ(seal(), GameCalculator::xyToIndex(0, 0));

    c().closedDialog();
    EXPECT_TRUE(c().isState(GameController::NORMAL));
    // The hint button acts only during play.
    c().changeState(GameController::PAUSE);
    c().showHint();
    EXPECT_FALSE(c().getHint()->getDialog()->isVisible());
}

// Finds the close button of a dialog: its only button that is not one of the given ones.
TouchSprite* closeButtonOf(floe::Node* node, const std::vector<floe::Node*>& others) {
    for (floe::Node* child : node->getChildren()) {
        if (auto* button = dynamic_cast<TouchSprite*>(child);
            button && std::find(others.begin(), others.end(), button) == others.end())
            return button;
        if (TouchSprite* found = closeButtonOf(child, others))
            return found;
    }
    return nullptr;
}

TEST_F(ControllerTest, HintDuringPlayRevealsThePerfectCountAndPlayGoesOn) {
    begin(addStage(1, kOpenBoard, 9, 2));
    ASSERT_NE(c().getUiPuzzle()->getQuestionLabel(), nullptr); // never cleared: "?"
    press(c().getUiButtons()->getHintButton());
    ASSERT_TRUE(c().isState(GameController::PAUSE));
    HintDialog* dialog = c().getHint()->getDialog();
    ASSERT_TRUE(dialog->isVisible());
    director().stepFrames(60);

    TouchSprite* close = closeButtonOf(dialog, {dialog->getLeftArrow(), dialog->getRightArrow()});
    ASSERT_NE(close, nullptr);
    press(close);
    runUntil([&] { return c().isState(GameController::NORMAL); });
    EXPECT_TRUE(c().getUiPuzzle()->isPerfectShown());
    EXPECT_FALSE(c().getUiPuzzle()->getQuestionLabel()->isVisible());
    director().stepFrames(60);
    play("RU");
    EXPECT_TRUE(c().isGameClear());
}

TEST_F(ControllerTest, HintFromTheFailScreenRestartsTheStageWhenClosed) {
    const int stage = addStage(1, kOpenBoard, 1, 1);
    begin(stage);
    play(GameDefine::UP);
    ASSERT_TRUE(c().isState(GameController::RESULT));
    runUntil([&] { return c().getEffectFail()->getHintButton()->isVisible(); });
    press(c().getEffectFail()->getHintButton());
    ASSERT_TRUE(c().isState(GameController::PAUSE));
    director().stepFrames(60);
    HintDialog* dialog = c().getHint()->getDialog();
    press(closeButtonOf(dialog, {dialog->getLeftArrow(), dialog->getRightArrow()}));
    runUntil([&] { return c().isState(GameController::END); });

    // A fresh play: the failure is carried in the run, the restart from a result screen is not.
    SceneGameMain* old = layer;
    runUntil([&] {
        const auto& children = director().getRunningScene()->getChildren();
        return !director().isInTransition() && !children.empty() && children[0] != old;
    });
    layer = dynamic_cast<SceneGameMain*>(director().getRunningScene()->getChildren().at(0));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getParam().stage.stageId, stage);
    EXPECT_EQ(layer->getParam().failCount, 1);
    EXPECT_EQ(layer->getParam().retryCount, 0);
    // Not cleared before: the new play hides the perfect count again.
    EXPECT_FALSE(c().getUiPuzzle()->isPerfectShown());
}

struct FailReportCase {
    const char* name;
    int failCount;
    int retryCount;
    bool sent;
    int status;
    bool menuRestart; // the play ends with a restart from the menu, else with a failure
    bool reported;
};

class ControllerFailReportTest : public ControllerTest,
                                 public ::testing::WithParamInterface<FailReportCase> {};

TEST_P(ControllerFailReportTest, RepeatedFailureIsReportedOncePerRun) {
    const FailReportCase k = GetParam();
    platformtest::ActivityRecorder activity(floe::JniHelper::SEND_ANALYTICS_METHOD,
                                            floe::JniHelper::SEND_ANALYTICS_SIGNATURE);
    const int stage = addStage(1, kOpenBoard, 1, 1);
    exec("update stage_user set status = " + std::to_string(k.status) +
         " where stage_id = " + std::to_string(stage));
    SceneGameMain::Param param = paramFor(stage);
    param.failCount = k.failCount;
    param.retryCount = k.retryCount;
    param.failManySent = k.sent;
    begin(param);

    if (k.menuRestart) {
        c().playGameAgain();
        EXPECT_EQ(c().getData().retryCount, k.retryCount + 1);
    } else {
        play(GameDefine::UP);
        ASSERT_TRUE(c().isGameFail());
        EXPECT_EQ(c().getData().failCount, k.failCount + 1);
        // A restart from the result screen is not counted.
        c().playGameAgain();
        EXPECT_EQ(c().getData().retryCount, k.retryCount);
    }
    const std::vector<std::vector<std::string>> expected =
        k.reported ? std::vector<std::vector<std::string>>{{"stage_" + std::to_string(stage) + "_fail_many"}}
                   : std::vector<std::vector<std::string>>{};
    EXPECT_EQ(activity.calls(), expected);
    EXPECT_EQ(c().getData().failManySent, k.sent || k.reported);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, ControllerFailReportTest,
    ::testing::Values(FailReportCase{"ThirdFailure", 2, 0, false, 1, false, true},
                      FailReportCase{"SecondFailure", 1, 0, false, 1, false, false},
                      FailReportCase{"FirstFailureAfterThreeRestarts", 0, 3, false, 1, false, true},
                      FailReportCase{"SecondFailureAfterTwoRestarts", 1, 2, false, 1, false, false},
                      FailReportCase{"ThirdFailureAlreadySent", 2, 0, true, 1, false, false},
                      FailReportCase{"ThirdFailureOfAPerfectStage", 2, 0, false, 3, false, false},
                      FailReportCase{"ThirdFailureOfAClearedStage", 2, 0, false, 2, false, true},
                      FailReportCase{"FifthRestartWithoutFailure", 0, 4, false, 1, true, true},
                      FailReportCase{"FourthRestartWithoutFailure", 0, 3, false, 1, true, false},
                      FailReportCase{"ThirdRestartAfterAFailure", 1, 2, false, 1, true, true},
                      FailReportCase{"SecondRestartAfterAFailure", 1, 1, false, 1, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControllerTest, FirstPlayEverShowsTheFirstTutorial) {
    UserDefaultManager::getInstance().setBool(UserDefaultManager::TUTORIAL_DONE, false);
    begin(1001);
    EXPECT_TRUE(c().getUiMenu()->getTutorial1()->isVisible());
}

TEST_F(ControllerTest, NewKindsAreExplainedOnceAndMarkedBeforehand) {
    UserDefaultManager& settings = UserDefaultManager::getInstance();
    settings.setBool(UserDefaultManager::SQUARE_TUTORIAL_SHOWN, "3", false); // crack
    settings.setBool(UserDefaultManager::SQUARE_TUTORIAL_SHOWN, "0", false); // the apple is never explained
    settings.setBool(UserDefaultManager::BARRICADE_TUTORIAL_SHOWN, "0", false); // stone
    const std::vector<std::string> rows = {"...G", "..c.", "....", "S..."};
    const std::vector<std::string> stones = {"....", "....", ".o..", "...."};
    begin(addStage(1, rows, 9, 9, stones));
    EXPECT_TRUE(c().getUiMenu()->getTutorial2()->isVisible());
    EXPECT_TRUE(settings.getBool(UserDefaultManager::SQUARE_TUTORIAL_SHOWN, "3"));
    EXPECT_TRUE(settings.getBool(UserDefaultManager::BARRICADE_TUTORIAL_SHOWN, "0"));
    EXPECT_FALSE(settings.getBool(UserDefaultManager::SQUARE_TUTORIAL_SHOWN, "0"));

    // The next play of the same stage explains nothing.
    begin(paramFor(c().getData().stage.stageId));
    EXPECT_FALSE(c().getUiMenu()->getTutorial2()->isVisible());
}

} // namespace
