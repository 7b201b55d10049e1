// The animation node: loading from the assets (and refusing broken files without crashing), sprites
// that follow the play head frame by frame under the engine scheduler, and bitmap swaps.

#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "lwf/LWFNode.h"
#include "lwf_test_support.h"

#include <gmock/gmock.h>

namespace floe::lwf::test {
namespace {

using ::testing::HasSubstr;

// Loads animation files through LWFNode, steps the director and compares the node's sprites with
// the stage values in the file. Stage y runs downwards and node y upwards, so expected positions
// are flipped as well as scaled. The node has to be in the running scene for stepFrames() to move
// its play head. In this shared movie the ball goes from the bottom-left corner at frame 0 to (90,
// 478) at frame 9, the bar has its first key at frame 5, and "finish" fires on the last frame.
const std::string kMoving =
    animation("    <object texture=\"ball\">\n"
              "      <key frame=\"0\" x=\"0\" y=\"568\"/>\n"
              "      <key frame=\"9\" x=\"90\" y=\"478\" rotation=\"45\" alpha=\"0.2\"/>\n"
              "    </object>\n"
              "    <object texture=\"bar\"><key frame=\"5\" x=\"10\" y=\"20\"/></object>\n"
              "    <event frame=\"9\" name=\"finish\"/>\n");

class LwfNodeTest : public LwfTest {};

TEST_F(LwfNodeTest, UnloadableFilesGiveNoNodeAndSayWhy) {
    // 200 characters end inside the first key tag, after both textures have been declared in full.
    write("anim/truncated.lwf", kMoving.substr(0, 200));
    // The first "bar" in the text is the texture's name, so the file stays well formed but asks
    // for anim/cat.png, which does not exist.
    write("anim/nobitmap.lwf", animation("").replace(animation("").find("bar"), 3, "cat"));
    write("anim/notpng.lwf", animation(""));
    write("other/away.lwf", animation("")); // its bitmaps are in anim/, not beside it
    std::filesystem::remove(root / "anim" / "bar.png");
    write("anim/bar.png", "this is not a picture");

    struct Case {
        const char* path;
        const char* reason;
    } cases[] = {
        {"anim/none.lwf", "anim/none.lwf: file not found"},
        {"anim/truncated.lwf", "anim/truncated.lwf: not a well-formed animation file"},
        {"anim/nobitmap.lwf", "bitmap of texture \"cat\" cannot be loaded (anim/cat.png)"},
        {"anim/notpng.lwf", "bitmap of texture \"bar\" cannot be loaded (anim/bar.png)"},
        {"other/away.lwf", "bitmap of texture \"ball\" cannot be loaded (other/ball.png)"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(LWFNode::create(c.path, nullptr, nullptr, &error), nullptr) << c.path;
        EXPECT_THAT(error, HasSubstr(c.reason)) << c.path;
    }
}

TEST_F(LwfNodeTest, TextureNameHandlerChoosesWhereBitmapsComeFrom) {
    write("other/away.lwf", animation(""));
    // The handler receives the bitmap's file name and returns the asset path to load, here
    // anim/ball.png and anim/bar.png. Without it the pictures would be looked for in other/, as
    // the test above shows.
    LWFNode* node =
        LWFNode::create("other/away.lwf", nullptr, [](const std::string& file) { return "anim/" + file; });
    ASSERT_NE(node, nullptr);
}

TEST_F(LwfNodeTest, SpritesFollowTheFramesUnderTheScheduler) {
    write("anim/moving.lwf", kMoving);
    int userData = 7;
    LWFNode* node = LWFNode::create("anim/moving.lwf", &userData);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getUserData(), &userData);
    // 1136 / 568 = 2, the factor behind the positions and scales expected below.
    node->lwf()->FitForHeight(640, 1136); // twice the stage
    Scene* scene = Scene::create();
    scene->addChild(node);
    Director::getInstance().runWithScene(scene);

    int finished = 0;
    // Registered before the first step, so the event on frame 9 cannot be missed.
    node->lwf()->AddEventHandler("finish", [&](Movie*, Button*) { ++finished; });
    Sprite* ball = node->getObjectSprite(0);
    Sprite* bar = node->getObjectSprite(1);
    ASSERT_NE(ball->getTexture(), nullptr);
    EXPECT_EQ(ball->getTexture()->getPath(), "anim/ball.png");
    EXPECT_EQ(ball->getContentSize(), Size(10, 10));

    // The first step shows frame 0 rather than frame 1, so nine more are needed to reach frame 9.
    Director::getInstance().stepFrames(1); // frame 0
    EXPECT_EQ(ball->getPosition(), Vec2(0, 0));
    EXPECT_FALSE(bar->isVisible());
    EXPECT_FLOAT_EQ(ball->getScaleX(), 2.0f);

    Director::getInstance().stepFrames(9); // frame 9, the last
    EXPECT_EQ(finished, 1);
    // x is 90 * 2 = 180 and y is (568 - 478) * 2 = 180.
    EXPECT_FLOAT_EQ(ball->getPositionX(), 180.0f);
    EXPECT_FLOAT_EQ(ball->getPositionY(), 180.0f);
    EXPECT_FLOAT_EQ(ball->getRotation(), 45.0f);
    // alpha 0.2 of 255 is 51.
    EXPECT_EQ(ball->getOpacity(), 51);
    ASSERT_TRUE(bar->isVisible());
    // The bar's anchor is its bottom-left corner (stage anchor 0, 1: left, bottom).
    EXPECT_EQ(bar->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(bar->getPosition(), Vec2(20, (568 - 20) * 2));

    // The movie ends with "stop", so further steps must neither fire the event again nor move the
    // ball.
    Director::getInstance().stepFrames(30);
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(ball->getPositionX(), 180.0f);
}

TEST_F(LwfNodeTest, NodeOutsideTheRunningSceneDoesNotAdvance) {
    write("anim/moving.lwf", kMoving);
    // The test keeps its own reference, so the node outlives the steps spent outside a scene and
    // the removal below.
    RefPtr<LWFNode> node = LWFNode::create("anim/moving.lwf");
    ASSERT_TRUE(node);
    Director::getInstance().runWithScene(Scene::create());
    Director::getInstance().stepFrames(5);
    EXPECT_EQ(node->lwf()->GetRootMovie().getCurrentFrame(), 0);

    // Removed with cleanup and added again: it plays on.
    Director::getInstance().getRunningScene()->addChild(node);
    Director::getInstance().stepFrames(3);
    node->removeFromParent();
    Director::getInstance().getRunningScene()->addChild(node);
    Director::getInstance().stepFrames(2);
    // 3 + 2 = 5 steps inside the scene, the first of them on frame 0, give frame 4. The five steps
    // before it was added do not count, and the removal does not rewind it.
    EXPECT_EQ(node->lwf()->GetRootMovie().getCurrentFrame(), 4);
}

TEST_F(LwfNodeTest, SwappedBitmapIsDrawnAndAMissingOneLeavesTheSpriteEmpty) {
    write("anim/moving.lwf", kMoving);
    // The bar's picture under a new name: its 40 x 8 size differs from the ball's 10 x 10, so both
    // path and size reveal the swap.
    std::filesystem::copy_file(kFixtures + "bar.png", root / "anim" / "wide.png");
    LWFNode* node = LWFNode::create("anim/moving.lwf");
    ASSERT_NE(node, nullptr);
    Data& data = node->lwf()->GetData();
    Sprite* ball = node->getObjectSprite(0);

    // stringMap stays keyed by the original name, so "ball.png" leads to the same entry after each
    // swap. syncSprites() then applies the new name without a frame being stepped.
    data.strings[data.stringMap.at("ball.png")] = "wide.png";
    node->syncSprites();
    ASSERT_NE(ball->getTexture(), nullptr);
    EXPECT_EQ(ball->getTexture()->getPath(), "anim/wide.png");
    EXPECT_EQ(ball->getContentSize(), Size(40, 8));

    data.strings[data.stringMap.at("ball.png")] = "gone.png";
    node->syncSprites();
    EXPECT_EQ(ball->getTexture(), nullptr);

    data.strings[data.stringMap.at("ball.png")] = "ball.png";
    node->syncSprites();
    ASSERT_NE(ball->getTexture(), nullptr);
    EXPECT_EQ(ball->getTexture()->getPath(), "anim/ball.png");
}

TEST_F(LwfNodeTest, HandlerMayReleaseTheLastReferenceToTheNode) {
    write("anim/moving.lwf", kMoving);
    Director::getInstance().runWithScene(Scene::create());
    LWFNode* node = LWFNode::create("anim/moving.lwf");
    ASSERT_NE(node, nullptr);
    Director::getInstance().getRunningScene()->addChild(node);
    int calls = 0;
    node->lwf()->AddEventHandler("finish", [&](Movie*, Button*) {
        // Counted before the removal, which may destroy the node while its own event is being
        // delivered; the handler does not touch the node afterwards.
        ++calls;
        node->removeFromParent();
    });
    // "finish" comes on the tenth step, so five more run after the node has gone.
    Director::getInstance().stepFrames(15);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Director::getInstance().getRunningScene()->getChildrenCount(), 0u);
}

} // namespace
} // namespace floe::lwf::test
