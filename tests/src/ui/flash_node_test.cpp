// FlashNode: callbacks on the animation's named events, play and stop, the bitmap swap by texture
// name, and its handlers leaving with it.

#include "engine/backend/null/NullBackend.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "lwf/LWFNode.h"
#include "ui/FlashNode.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;

// The fixture moves one frame a tick and ends on frame 11, counted from 0.
constexpr int kFinishTick = 12; // ticks after playFlash() until the fixture's "finish"

class FlashNodeTest : public ::testing::Test {
protected:
    // The asset root is the folder of these tests, which is why the fixture paths start with
    // flash_fixtures/.
    void SetUp() override {
        floe::Director::getInstance().reset();
        floe::installNullBackend();
        floe::FileUtils::getInstance().setAssetRoot(std::string(CORVALISSE_SOURCE_DIR) + "/tests/src/ui");
        scene = floe::Scene::create();
        floe::Director::getInstance().runWithScene(scene);
    }
    void TearDown() override {
        floe::Director::getInstance().reset();
        floe::AutoreleasePool::getInstance().clear();
    }

    // As the effects make theirs: init at the design size, stopped at once, added to the scene.
    FlashNode* makeFlash(const std::string& path = "flash_fixtures/celebrate.lwf") {
        auto* flash = new FlashNode();
        // A non-fatal check, because the fatal ones of GoogleTest return without a value and
        // cannot be used in a function that returns a pointer.
        EXPECT_TRUE(flash->init(path, 640, 1136));
        flash->stopFlash();
        // From here on the scene and the pool hold the node. A test that wants it destroyed has to
        // remove it from the scene and clear the pool as well.
        flash->autorelease();
        scene->addChild(flash);
        return flash;
    }

    // In the fixture object 0 is the star and object 1 the badge.
    static std::string bitmapOf(FlashNode* flash, int object) {
        floe::Texture2D* texture = flash->getLwfNode()->getObjectSprite(object)->getTexture();
        return texture ? texture->getPath() : "(none)";
    }

    floe::Scene* scene = nullptr;
};

// The handlers are registered in mixed order, but run when the animation gets to their event. Only
// handlers of the same event keep the order of registration.
TEST_F(FlashNodeTest, AllCallbacksOfAnEventRunInOrderWhenTheAnimationReachesIt) {
    FlashNode* flash = makeFlash();
    std::vector<std::string> calls;
    flash->addEvent("finish", [&] { calls.push_back("finish 1"); });
    flash->addEvent("pop", [&] { calls.push_back("pop"); });
    flash->addEvent("finish", [&] { calls.push_back("finish 2"); });

    floe::Director::getInstance().stepFrames(30); // stopped: nothing happens
    EXPECT_TRUE(calls.empty());

    flash->playFlash();
    // After 11 ticks only "pop" has been reached, and the twelfth brings both "finish" handlers
    // together.
    floe::Director::getInstance().stepFrames(kFinishTick - 1);
    EXPECT_THAT(calls, ElementsAre("pop"));
    floe::Director::getInstance().stepFrames(1);
    EXPECT_THAT(calls, ElementsAre("pop", "finish 1", "finish 2"));
    // Nothing stops the animation here, and still no event may fire a second time.
    floe::Director::getInstance().stepFrames(30);
    EXPECT_EQ(calls.size(), 3u);
}

// Ten ticks past the end the root movie must still be on frame 11, so a stop from inside the
// callback has to take effect while the animation is being advanced.
TEST_F(FlashNodeTest, StopInTheFinishCallbackHoldsTheLastFrame) {
    FlashNode* flash = makeFlash();
    flash->addEvent("finish", [flash] { flash->stopFlash(); });
    flash->playFlash();
    floe::Director::getInstance().stepFrames(kFinishTick + 10);
    const floe::lwf::Movie& root = flash->getLwfNode()->lwf()->GetRootMovie();
    EXPECT_EQ(root.getCurrentFrame(), 11);
    EXPECT_FALSE(root.isPlaying());
    // The star has grown to its full size, twice the stage for the 640 x 1136 fit.
    EXPECT_FLOAT_EQ(flash->getLwfNode()->getObjectSprite(0)->getScaleX(), 2.0f);
}

TEST_F(FlashNodeTest, ChangeImageSwapsTheBitmapOfOneTextureByName) {
    // The texture to replace and the picture to use, then the bitmaps expected for both objects,
    // and whether the string table of the data stays as it was. Replacing "star" by "badge"
    // therefore makes both objects show badge.png.
    struct Case {
        const char* texture;
        const char* image;
        const char* star;
        const char* badge;
        bool stringsUnchanged;
    } cases[] = {
        {"badge", "blank", "flash_fixtures/star.png", "flash_fixtures/blank.png", false},
        {"badge", "badge", "flash_fixtures/star.png", "flash_fixtures/badge.png", true},
        {"star", "badge", "flash_fixtures/badge.png", "flash_fixtures/badge.png", false},
        {"ribbon", "blank", "flash_fixtures/star.png", "flash_fixtures/badge.png", true}, // no such texture
        {"badge.png", "blank", "flash_fixtures/star.png", "flash_fixtures/badge.png",
         true}, // names, not files
    };
    for (const Case& c : cases) {
        // A new node for each case. Later rows expect the original bitmaps again, so a swap in one
        // node must not leak into the next one loaded.
        FlashNode* flash = makeFlash();
        // A copy, not a reference, because changeImage() may alter the table it is compared with.
        const std::vector<std::string> before = flash->getLwfNode()->lwf()->GetData().strings;
        flash->changeImage(c.texture, c.image);
        flash->playFlash();
        floe::Director::getInstance().stepFrames(2);
        EXPECT_EQ(bitmapOf(flash, 0), c.star) << c.texture << " -> " << c.image;
        EXPECT_EQ(bitmapOf(flash, 1), c.badge) << c.texture << " -> " << c.image;
        EXPECT_EQ(flash->getLwfNode()->lwf()->GetData().strings == before, c.stringsUnchanged)
            << c.texture << " -> " << c.image;
        flash->removeFromParent();
    }
}

// The handlers refer to variables of whoever added them, so they have to go with the FlashNode
// even when the animation node lives on.
TEST_F(FlashNodeTest, DestroyingTheNodeUnregistersItsHandlers) {
    FlashNode* flash = makeFlash();
    int calls = 0;
    flash->addEvent("finish", [&] { ++calls; });
    flash->addEvent("finish", [&] { ++calls; });
    flash->addEvent("pop", [&] { ++calls; });
    // Someone else keeps the animation node; the FlashNode itself goes.
    floe::RefPtr<floe::lwf::LWFNode> lwfNode(flash->getLwfNode());
    // Valid after the FlashNode has gone only because lwfNode above keeps the animation node.
    floe::lwf::LWF* lwf = lwfNode->lwf();
    EXPECT_EQ(lwf->CountEventHandlers("finish"), 2u);
    flash->removeFromParent();
    floe::AutoreleasePool::getInstance().clear(); // the last reference to the FlashNode

    EXPECT_EQ(lwf->CountEventHandlers("finish"), 0u);
    EXPECT_EQ(lwf->CountEventHandlers("pop"), 0u);
    // The FlashNode can no longer play the movie, so the test starts it and advances it by hand.
    lwf->PlayMovie("_root");
    for (int tick = 0; tick < kFinishTick + 5; ++tick)
        lwf->Exec(1.0f / 60.0f);
    // The animation did reach its last frame, so the zero below means that the handlers were gone,
    // not that their events never came.
    EXPECT_EQ(lwf->GetRootMovie().getCurrentFrame(), 11);
    EXPECT_EQ(calls, 0);
}

// addEvent() accepts an empty callable without complaint, and the error shows up only when the
// event fires. Unlike with the dialogs, callers have to pass something that can be called.
TEST_F(FlashNodeTest, EmptyCallbackThrowsWhenItsEventFires) {
    FlashNode* flash = makeFlash();
    flash->addEvent("pop", std::function<void()>());
    floe::lwf::LWF* lwf = flash->getLwfNode()->lwf();
    lwf->PlayMovie("_root");
    // Three ticks pass quietly, and "pop" comes on the fourth. Exec() is called directly so that
    // the exception reaches the check.
    for (int frame = 0; frame < 3; ++frame)
        lwf->Exec(1.0f / 60.0f);
    EXPECT_THROW(lwf->Exec(1.0f / 60.0f), std::bad_function_call);
}

// After a failed init() there is no animation node and no child, so each call below has to do
// nothing rather than use a null pointer.
TEST_F(FlashNodeTest, AnimationThatCannotBeLoadedLeavesAnEmptyNodeThatIgnoresCalls) {
    auto* flash = new FlashNode();
    EXPECT_FALSE(flash->init("flash_fixtures/missing.lwf", 640, 1136));
    EXPECT_EQ(flash->getLwfNode(), nullptr);
    EXPECT_EQ(flash->getChildrenCount(), 0u);
    int calls = 0;
    flash->addEvent("finish", [&] { ++calls; });
    flash->changeImage("badge", "blank");
    flash->playFlash();
    flash->stopFlash();
    // This node was neither autoreleased nor added to a scene, so the test still owns it and
    // deletes it itself.
    delete flash;
    EXPECT_EQ(calls, 0);
}

} // namespace
