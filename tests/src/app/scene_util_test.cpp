// The scene switch: a 1.5 s fade whose completion runs once, 0.75 s in.

#include "AppTestEnv.h"
#include "app/SceneUtil.h"

namespace {

using apptest::AppTest;

TEST_F(AppTest, ReplaceSceneCallsOnShownOnceHalfWayThroughTheFade) {
    director().runWithScene(floe::Scene::create());
    floe::Scene* next = floe::Scene::create();
    int shown = 0;
    SceneUtil::replaceScene(next, [&] { ++shown; });
    frames(1); // the switch starts at the next frame
    EXPECT_TRUE(director().isInTransition());
    frames(43);
    EXPECT_EQ(shown, 0);
    frames(2); // 0.75 s after the new scene started running
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(director().isInTransition());
    frames(60);
    EXPECT_FALSE(director().isInTransition());
    EXPECT_EQ(director().getRunningScene(), next);
    frames(120);
    EXPECT_EQ(shown, 1);
}

TEST_F(AppTest, ReplaceSceneWithoutCompletionOrWithAnEmptyOneStillSwitches) {
    director().runWithScene(floe::Scene::create());
    floe::Scene* next = floe::Scene::create();
    SceneUtil::replaceScene(next);
    frames(100);
    EXPECT_EQ(director().getRunningScene(), next);

    floe::Scene* last = floe::Scene::create();
    SceneUtil::replaceScene(last, std::function<void()>());
    frames(100);
    EXPECT_EQ(director().getRunningScene(), last);
}

} // namespace
