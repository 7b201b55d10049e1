// The game scene: fixed ticks from variable frames, nothing before the entry fade has finished, the
// board centred on wide screens, and a fresh scene for every play.
#include "app/SceneUtil.h"
#include "audio/AudioManager.h"
#include "controller_play_env.h"
#include "engine/core/Director.h"
#include "puzzle/GameCalculator.h"

#include <algorithm>

namespace {

using gametest::PlayTest;

// Drives the game scene frame by frame through the director and judges it from outside, by the
// tick time left over, the controller's state, node positions and the recorded audio calls. Most
// tests get a running play from begin() and then read it through layer and c(); the entry fade
// test puts its scene up by hand, because it has to look at the frames before play starts. The
// board's rows are written from the top down, so the S that opens the last string is square (0,
// 0), where the restart test expects the seal.
const std::vector<std::string> kBoard = {"...G", "....", "....", "S..."};

class SceneTest : public PlayTest {
protected:
    bool heard(const std::string& prefix) const {
        // rfind from position 0 can match only at the very start, so a call counts whatever
        // follows the prefix.
        return std::any_of(audio->calls.begin(), audio->calls.end(),
                           [&](const std::string& call) { return call.rfind(prefix, 0) == 0; });
    }
    // Null when the running scene has no child or its first child is some other node, so code that
    // polls during a scene change must test the result before using it.
    SceneGameMain* runningLayer() const {
        const auto& children = director().getRunningScene()->getChildren();
        return children.empty() ? nullptr : dynamic_cast<SceneGameMain*>(children[0]);
    }
};

TEST_F(SceneTest, FramesRunWholeTicksAndKeepTheRest) {
    begin(addStage(1, kBoard, 9, 9));
    ASSERT_FLOAT_EQ(layer->getTickTime(), 0.0f);
    // The seal slides 12 units a tick: two ticks from a 0.04 s frame move it 24.
    flick(GameDefine::RIGHT);
    // The seal's x is its body's plus its node's; reading one alone could miss part of the slide.
    const float x0 =
        c().getCharacter()->getBody()->getPositionX() + c().getCharacter()->getNode()->getPositionX();
    // 0.04 s holds two ticks of 1/60 s (0.0333 s) and leaves 0.00667 s in hand, too little for a
    // third.
    director().mainLoop(0.04f);
    EXPECT_NEAR(layer->getTickTime(), 0.04f - 2.0f / 60.0f, 1e-5);
    const float x1 =
        c().getCharacter()->getBody()->getPositionX() + c().getCharacter()->getNode()->getPositionX();
    EXPECT_NEAR(x1 - x0, 2 * Character::SLIDE_SPEED, 1e-3);

    director().mainLoop(0.001f); // 0.00767: still no tick
    EXPECT_NEAR(layer->getTickTime(), 0.04f - 2.0f / 60.0f + 0.001f, 1e-5);
    const float x2 =
        c().getCharacter()->getBody()->getPositionX() + c().getCharacter()->getNode()->getPositionX();
    EXPECT_FLOAT_EQ(x2, x1);
}

TEST_F(SceneTest, ShortFrameRunsNoTick) {
    begin(addStage(1, kBoard, 9, 9));
    director().mainLoop(0.01f);
    EXPECT_NEAR(layer->getTickTime(), 0.01f, 1e-6);
}

TEST_F(SceneTest, NothingTicksOrBuildsUpUntilTheEntryFadeHasFinished) {
    const int stage = addStage(1, kBoard, 9, 9);
    // An empty scene runs first so that the replacement has something to fade from.
    director().runWithScene(floe::Scene::create());
    director().stepFrames(1);
    floe::Scene* scene = SceneGameMain::createScene(paramFor(stage));
    auto* entering = dynamic_cast<SceneGameMain*>(scene->getChildren().at(0));
    SceneUtil::replaceScene(scene);
    director().stepFrames(2);
    ASSERT_TRUE(director().isInTransition());
    const std::string bgm =
        std::string("play ") + AudioManager::getFilePath(AudioManager::BGM_PUZZLE) + " loop";
    while (director().isInTransition()) {
        EXPECT_TRUE(entering->getController()->isState(GameController::PREPARE));
        EXPECT_FLOAT_EQ(entering->getTickTime(), 0.0f);
        EXPECT_FALSE(heard(bgm)); // the puzzle music starts with the play, not with the fade
        director().stepFrames(1);
    }
    director().stepFrames(1);
    EXPECT_FALSE(entering->getController()->isState(GameController::PREPARE));
    EXPECT_TRUE(heard(bgm));
}

struct BoardPlacement {
    float frameWidth;
    float boardX;
};

class SceneBoardTest : public SceneTest, public ::testing::WithParamInterface<BoardPlacement> {};

TEST_P(SceneBoardTest, BoardIsCentredOnWideScreens) {
    // Frame and design are both 1136 high, so the scale is 1 and the visible width is the frame's:
    // 640 leaves nothing over, 720 leaves 80, and half of that is the expected x of 40. Both are
    // set before begin(), so the scene is built for that width.
    director().setFrameSize(GetParam().frameWidth, 1136);
    director().setDesignResolutionSize(640, 1136, floe::ResolutionPolicy::FIXED_HEIGHT);
    begin(addStage(1, kBoard, 9, 9));
    EXPECT_FLOAT_EQ(layer->getBoardNode()->getPositionX(), GetParam().boardX);
    EXPECT_FLOAT_EQ(layer->getBoardNode()->getPositionY(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Widths, SceneBoardTest,
                         ::testing::Values(BoardPlacement{640, 0}, BoardPlacement{720, 40}));

TEST_F(SceneTest, AgainFromTheMenuBuildsAFreshPlayThatCarriesTheRunCounters) {
    const int stage = addStage(1, kBoard, 9, 9);
    SceneGameMain::Param param = paramFor(stage);
    // Counters start above zero so that a restart which cleared them would show: the retry count
    // must go from 1 to 2 while the fail count stays at 1.
    param.failCount = 1;
    param.retryCount = 1;
    begin(param);
    play(GameDefine::RIGHT);
    ASSERT_EQ(count(), 1);
    SceneGameMain* old = layer;

    c().playGameAgain();
    EXPECT_TRUE(c().isState(GameController::END));
    const float frozen = old->getTickTime();
    director().stepFrames(10);
    EXPECT_FLOAT_EQ(old->getTickTime(), frozen); // no more ticks while the fade runs
    // During the change the running layer can be null or still the old one, hence the three
    // conditions. From here on old is only compared, never read, as its scene has been replaced.
    runUntil([&] { return !director().isInTransition() && runningLayer() && runningLayer() != old; });
    layer = runningLayer();
    EXPECT_EQ(layer->getParam().failCount, 1);
    EXPECT_EQ(layer->getParam().retryCount, 2);
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(seal(), GameCalculator::xyToIndex(0, 0));
    EXPECT_TRUE(heard("stopAll"));
}

} // namespace
