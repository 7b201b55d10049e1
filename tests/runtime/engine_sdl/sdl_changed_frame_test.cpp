// Frames drawn only where they changed: after every change of a scene (a move, a fade, a turn, a
// tint, a new picture, a child added or taken away, a clip moved, a new clear colour) the target
// holds exactly the pixels of the same frame drawn whole, at one design point per pixel and at a
// scale that stretches every copy; and a frame that changes little draws little.

#include "engine/scene/ClippingRectangleNode.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"
#include "sdl_test_support.h"

#include <cstring>
#include <functional>
#include <vector>

namespace {

using namespace floe;

struct Step {
    const char* what;
    std::function<void()> change;
};

class SdlChangedFrameTest : public sdl_test::SdlDrawTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        // true: 640 x 1136, one design point per pixel; false: the fixture's 360 x 700 (0.5625).
        if (GetParam())
            openTarget(640, 1136);
        else
            SdlDrawTest::SetUp();
        writeQuadrantPictures();
        writePicture("ground.png", 640, 1136, [](int x, int y) {
            return 0xFF000000u | (uint32_t(x % 251) << 16) | (uint32_t(y % 241) << 8) | 0xFFu;
        });
        // Soft edges and a hole, so blending over what is behind shows.
        writePicture("soft.png", 60, 44, [](int x, int y) {
            const uint32_t alpha = (x < 6 || y < 6)                         ? 90u
                                   : (x > 20 && x < 30 && y > 16 && y < 26) ? 0u
                                                                            : 230u;
            return (uint32_t(40 + x * 3) << 24) | (uint32_t(200 - y * 2) << 16) | (0x60u << 8) | alpha;
        });
        writePicture("other.png", 60, 44,
                     [](int x, int y) { return ((x + y) % 7 ? 0x20C040FFu : 0xFFFFFF80u); });
    }

    std::vector<uint8_t> targetPixels() const {
        const auto* bytes = static_cast<const uint8_t*>(mTarget->pixels);
        return std::vector<uint8_t>(bytes, bytes + size_t(mTarget->pitch) * size_t(mTarget->h));
    }

    // Draws the frame as it changed, then the same frame whole: both must leave the same pixels.
    void expectSameAsWhole(Node* root, const char* what, const Color4B& clear = Color4B(0, 0, 0, 255)) {
        drawFrame(root, clear);
        const std::vector<uint8_t> changedOnly = targetPixels();
        const long long drawn = mRenderer->pixelsDrawnLastFrame();
        mRenderer->invalidate();
        drawFrame(root, clear);
        EXPECT_TRUE(changedOnly == targetPixels()) << "after: " << what << " (" << drawn << " pixels drawn)";
    }

    // The full-screen background and the soft picture over it, both added to `root`.
    struct Base {
        Sprite* ground;
        Sprite* soft;
    };
    static Base addBase(Node* root) {
        Base base{Sprite::create("ground.png"), Sprite::create("soft.png")};
        base.ground->setPosition(Vec2(320, 568));
        root->addChild(base.ground);
        base.soft->setPosition(Vec2(200, 700));
        root->addChild(base.soft, 2);
        return base;
    }
};

TEST_P(SdlChangedFrameTest, EveryKindOfChangeLeavesThePixelsOfTheWholeFrame) {
    ASSERT_TRUE(mRenderer->drawsOnlyChanges()) << "a software renderer's target keeps its pixels";
    RefPtr<Node> root = Node::create();
    auto [ground, soft] = addBase(root.get());
    Sprite* turned = Sprite::createWithSpriteFrameName("turned.png");
    turned->setPosition(Vec2(420, 300));
    root->addChild(turned, 1);
    Sprite* spun = Sprite::create("quad.png");
    spun->setPosition(Vec2(500, 900));
    spun->setRotation(30);
    root->addChild(spun, 1);
    auto* window = ClippingRectangleNode::create(Rect(100, 100, 240, 200));
    auto* wash = LayerColor::create(Color4B(255, 0, 128, 120), 640, 1136);
    window->addChild(wash);
    Sprite* clipped = Sprite::create("soft.png");
    clipped->setPosition(Vec2(110, 150));
    clipped->setScale(2.5f);
    window->addChild(clipped);
    root->addChild(window, 3);
    Sprite* added = nullptr;
    expectSameAsWhole(root.get(), "the first frame");

    const std::vector<Step> steps = {
        {"nothing", [] {}},
        {"a move by a pixel", [&] { soft->setPosition(Vec2(201, 700)); }},
        {"a move by a fraction", [&] { soft->setPosition(Vec2(233.4f, 689.7f)); }},
        {"a move over the clip's edge", [&] { soft->setPosition(Vec2(330, 290)); }},
        {"a fade", [&] { soft->setOpacity(100); }},
        {"a tint", [&] { turned->setColor(Color3B(255, 128, 0)); }},
        {"a turn", [&] { spun->setRotation(47); }},
        {"a stretch", [&] { turned->setScale(1.7f, 0.6f); }},
        {"a mirror", [&] { turned->setFlippedX(true); }},
        {"a child added",
         [&] {
             added = Sprite::create("other.png");
             added->setPosition(Vec2(560, 120));
             root->addChild(added, 1);
         }},
        {"a hidden child", [&] { soft->setVisible(false); }},
        {"a child taken away", [&] { added->removeFromParent(); }},
        {"a picture freed and another loaded in its place",
         [&] {
             TextureCache::getInstance().removeTextureForKey("other.png");
             spun->setTexture(TextureCache::getInstance().addImage("other.png"));
         }},
        {"a clip moved", [&] { window->setPosition(Vec2(60, 400)); }},
        {"the clipped content moved", [&] { clipped->setPosition(Vec2(180, 120)); }},
        {"the background moved", [&] { ground->setPosition(Vec2(318, 570)); }},
        {"two changes far apart",
         [&] {
             soft->setVisible(true);
             spun->setRotation(-12);
         }},
    };
    for (const Step& step : steps) {
        step.change();
        expectSameAsWhole(root.get(), step.what);
    }
    expectSameAsWhole(root.get(), "a new clear colour", Color4B(30, 60, 90, 255));
}

TEST_P(SdlChangedFrameTest, AFrameDrawsOnlyWhatChangedAndNothingWhenNothingDid) {
    RefPtr<Node> root = Node::create();
    Sprite* soft = addBase(root.get()).soft;
    const long long whole = (long long)mTarget->w * mTarget->h;
    drawFrame(root.get());
    EXPECT_EQ(mRenderer->pixelsDrawnLastFrame(), whole) << "the first frame is drawn whole";
    drawFrame(root.get());
    EXPECT_EQ(mRenderer->pixelsDrawnLastFrame(), 0);
    EXPECT_EQ(mRenderer->drawCallsThisFrame(), 2) << "an unchanged frame still holds its calls";

    soft->setPosition(Vec2(212, 700));
    drawFrame(root.get());
    if (GetParam()) {
        // Where the picture was and where it is: a little more than two of its 60 x 44.
        EXPECT_GT(mRenderer->pixelsDrawnLastFrame(), 0);
        EXPECT_LT(mRenderer->pixelsDrawnLastFrame(), 4 * 60 * 44);
    } else {
        // The stretched background cannot be cut exactly: the frame is drawn whole.
        EXPECT_EQ(mRenderer->pixelsDrawnLastFrame(), whole);
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, SdlChangedFrameTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("OnePointAPixel") : std::string("Stretched");
                         });

} // namespace
