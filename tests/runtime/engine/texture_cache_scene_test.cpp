// The texture cache across scene changes: once a change is over, what only the scene that left used
// goes; what the next scene shows, what something else still holds, the frames of a loaded sheet and
// what was preloaded in the frame that asked for the change stay. Between changes nothing goes.

#include "draw_support.h"
#include "engine/core/Director.h"
#include "engine/core/TransitionFade.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"

#include <gtest/gtest.h>

namespace floe::testing {
namespace {

class SceneTextures : public DrawTest {
protected:
    void SetUp() override {
        DrawTest::SetUp();
        Director::getInstance().reset();
        // Every picture is the same file under its own name.
        for (const char* name : {"old.png", "shared.png", "held.png", "early.png", "late.png", "next.png"})
            mScratch.write(name, readFixture("panel.png"));
        mScratch.copyFixture("sheet.png");
        mScratch.copyFixture("sheet.plist");
        FileUtils::getInstance().setAssetRoot(mScratch.path());
    }
    void TearDown() override {
        mHeld.reset();
        Director::getInstance().reset();
        DrawTest::TearDown();
    }

    void step(int frames) {
        for (int i = 0; i < frames; ++i)
            Director::getInstance().mainLoop(1.0f / 60.0f);
    }
    static Scene* sceneShowing(std::initializer_list<const char*> pictures) {
        Scene* scene = Scene::create();
        for (const char* picture : pictures)
            scene->addChild(Sprite::create(picture));
        return scene;
    }
    static bool cached(const char* picture) {
        return TextureCache::getInstance().getTextureForKey(picture) != nullptr;
    }
    // The old scene: its own picture, one the next scene shows too, one a node outside any scene
    // holds, and a sheet frame; a picture preloaded a few frames before the change is asked for.
    void runOldScene() {
        ASSERT_TRUE(SpriteFrameCache::getInstance().addSpriteFramesWithFile("sheet.plist"));
        Scene* old = sceneShowing({"old.png", "shared.png", "held.png"});
        old->addChild(Sprite::createWithSpriteFrameName("plain.png"));
        mHeld = Sprite::create("held.png");
        Director::getInstance().runWithScene(old);
        step(3);
        ASSERT_NE(TextureCache::getInstance().addImage("early.png"), nullptr);
        step(2);
    }

    ScratchDir mScratch;
    RefPtr<Sprite> mHeld;
};

TEST_F(SceneTextures, ADirectReplacementDropsWhatOnlyTheSceneThatLeftUsed) {
    runOldScene();
    // Nothing goes while no scene changes: the early preload is kept for a later use.
    step(30);
    EXPECT_TRUE(cached("early.png"));

    // The next scene is made, and a picture preloaded for it, in the frame that asks for it.
    Director::getInstance().replaceScene(sceneShowing({"shared.png", "next.png"}));
    ASSERT_NE(TextureCache::getInstance().addImage("late.png"), nullptr);
    EXPECT_TRUE(cached("old.png")) << "nothing goes before the change is made";
    step(1);

    EXPECT_FALSE(cached("old.png"));
    EXPECT_FALSE(cached("early.png")) << "preloaded before the change was asked for, never used";
    for (const char* kept : {"shared.png", "next.png", "held.png", "late.png", "sheet.png"})
        EXPECT_TRUE(cached(kept)) << kept;
    EXPECT_NE(SpriteFrameCache::getInstance().getSpriteFrameByName("plain.png"), nullptr);

    // A picture that went loads again when asked for.
    Texture2D* again = TextureCache::getInstance().addImage("old.png");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getPixelsWide(), 100);
}

TEST_F(SceneTextures, AFadeKeepsTheOldScenesPicturesUntilItIsOver) {
    runOldScene();
    Director::getInstance().replaceScene(
        TransitionFade::create(1.5f, sceneShowing({"shared.png", "next.png"})));
    step(89);
    ASSERT_TRUE(Director::getInstance().isInTransition());
    EXPECT_TRUE(cached("old.png")) << "the old scene is still drawn during the fade";
    EXPECT_TRUE(cached("early.png"));

    step(1); // the fade ends at 1.5 s
    ASSERT_FALSE(Director::getInstance().isInTransition());
    EXPECT_FALSE(cached("old.png"));
    EXPECT_FALSE(cached("early.png"));
    for (const char* kept : {"shared.png", "next.png", "held.png", "sheet.png"})
        EXPECT_TRUE(cached(kept)) << kept;
}

TEST_F(SceneTextures, AChangeAskedForDuringAFadeDropsTheScenesOfBoth) {
    runOldScene();
    Director::getInstance().replaceScene(TransitionFade::create(1.5f, sceneShowing({"next.png"})));
    step(10);
    // The scene coming in is replaced before its fade is over: it ends at once, then the new one
    // comes in directly.
    Director::getInstance().replaceScene(sceneShowing({"shared.png"}));
    step(1);
    EXPECT_FALSE(cached("old.png"));
    EXPECT_FALSE(cached("next.png"));
    EXPECT_TRUE(cached("shared.png"));
}

} // namespace
} // namespace floe::testing
