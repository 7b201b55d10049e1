// The shipped animations keep the promises the clear and fail effects rely on: each loads at the
// design size, ends by firing "finish" and then holds its last frame; the clear animations carry the
// "perfect" texture game_clear_5 and the empty dummy bitmap that replaces it.

#include "engine/backend/null/NullBackend.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "lwf/LWFNode.h"
#include "ui/FlashNode.h"

#include <gtest/gtest.h>
#include <string>

namespace {

class FlashAssetsTest : public ::testing::Test {
protected:
    // The director is reset before the backend is installed, so nothing from an earlier test is
    // left running. The scene has to be the running one for stepFrames() to advance the animations
    // in it.
    void SetUp() override {
        floe::Director::getInstance().reset();
        floe::installNullBackend();
        floe::FileUtils::getInstance().setAssetRoot(CORVALISSE_ASSETS_DIR);
        scene = floe::Scene::create();
        floe::Director::getInstance().runWithScene(scene);
    }
    void TearDown() override {
        // The reset lets go of the running scene first, then clearing the pool drops the
        // autoreleased objects that are left, so none reach the next test.
        floe::Director::getInstance().reset();
        floe::AutoreleasePool::getInstance().clear();
    }
    floe::Scene* scene = nullptr;
};

// The order matters: the perfect picture test takes entries 0 and 1 as the clear animations.
const char* const kAnimations[] = {"flash/game_clear/game_clear.lwf", "flash/game_clear_jp/game_clear.lwf",
                                   "flash/game_fail/game_fail.lwf", "flash/game_fail_jp/game_fail.lwf"};

TEST_F(FlashAssetsTest, EachAnimationFinishesOnceAndHoldsItsLastFrame) {
    for (const char* path : kAnimations) {
        auto* flash = new FlashNode();
        ASSERT_TRUE(flash->init(path, 640, 1136)) << path;
        flash->autorelease();
        // Stopped at once, so that no event can fire before the handler below is registered.
        flash->stopFlash();
        scene->addChild(flash);
        floe::lwf::LWF* lwf = flash->getLwfNode()->lwf();
        // Scale 1 and offset 0 mean that the stage is exactly as large as the 640 x 1136 passed to
        // init().
        EXPECT_FLOAT_EQ(lwf->GetScale(), 1.0f) << path;
        EXPECT_FLOAT_EQ(lwf->GetOffsetX(), 0.0f) << path;

        int finished = 0;
        // No real frame has this number, so a callback that never ran cannot pass for one that
        // did.
        int frameAtFinish = -1;
        flash->addEvent("finish", [&] {
            ++finished;
            frameAtFinish = lwf->GetRootMovie().getCurrentFrame();
            flash->stopFlash();
        });
        flash->playFlash();
        const int frames = lwf->GetRootMovie().getTotalFrames();
        // Short enough that the player is not kept waiting for the buttons.
        EXPECT_LE(frames / lwf->GetData().frameRate, 3.0f) << path;
        // Twice as many steps as there are frames. "finish" has to come within them exactly once,
        // on frame frames - 1, as frames count from 0.
        floe::Director::getInstance().stepFrames(frames * 2);
        EXPECT_EQ(finished, 1) << path;
        EXPECT_EQ(frameAtFinish, frames - 1) << path;
        flash->removeFromParent();
    }
}

TEST_F(FlashAssetsTest, ClearAnimationsDrawTheirPerfectPictureOnlyWhenAsked) {
    for (const char* path : {kAnimations[0], kAnimations[1]}) {
        // The path up to and including its last slash, for example "flash/game_clear/", since the
        // pictures lie next to the animation.
        const std::string folder = std::string(path).substr(0, std::string(path).rfind('/') + 1);
        // The first round replaces the texture by itself and must show the perfect picture, the
        // second must show the empty one in the same place.
        for (const char* image : {"game_clear_5", "dummy"}) {
            auto* flash = new FlashNode();
            ASSERT_TRUE(flash->init(path, 640, 1136)) << path;
            flash->autorelease();
            scene->addChild(flash);
            flash->changeImage("game_clear_5", image);
            flash->playFlash();
            // At 60 steps a second this is about 3.3 seconds, past the 3 seconds the test above
            // allows an animation.
            floe::Director::getInstance().stepFrames(200);

            const floe::lwf::Data& data = flash->getLwfNode()->lwf()->GetData();
            // The texture is still found under its old name after the swap, so changeImage()
            // changes the bitmap and not the name.
            const int perfect = data.findTexture("game_clear_5");
            ASSERT_GE(perfect, 0) << path;
            int drawn = 0;
            // The index of an object in the data is also the index of its sprite.
            for (size_t i = 0; i < data.root.objects.size(); ++i) {
                if (data.root.objects[i].texture != perfect)
                    continue;
                floe::Sprite* sprite = flash->getLwfNode()->getObjectSprite(i);
                ASSERT_NE(sprite->getTexture(), nullptr) << path << " " << image;
                EXPECT_EQ(sprite->getTexture()->getPath(), folder + image + ".png");
                EXPECT_TRUE(sprite->isVisible());
                ++drawn;
            }
            // Without this count the test would pass if no object used the texture at all.
            EXPECT_GE(drawn, 1) << path << ": the perfect picture is on the last frame";
            flash->removeFromParent();
        }
    }
}

} // namespace
