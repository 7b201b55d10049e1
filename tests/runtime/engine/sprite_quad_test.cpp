// Sprites: the quad they emit under every transform (own and inherited), trimmed and rotated sheet
// frames, mirroring, colour and opacity, and the ways a sprite gets (or fails to get) its picture.

#include "draw_support.h"
#include "engine/core/AssetError.h"
#include "engine/scene/QuadTextureCoords.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace floe::testing {
namespace {

class SpriteTest : public DrawTest {};

void expectCorners(const RecordedDraw& quad, const Vec2 (&expected)[4], const std::string& what) {
    static const char* names[4] = {"bottom-left", "bottom-right", "top-left", "top-right"};
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(nearPoint(quad.corners[i], expected[i])) << what << ", " << names[i];
}

TEST_F(SpriteTest, QuadFollowsTheWholeTransformChain) {
    // panel.png is 100 x 200; clockwise rotation by 90 degrees maps (x, y) to (y, -x).
    struct Case {
        const char* what;
        std::function<void(Node* parent, Sprite* sprite)> setUp;
        Vec2 corners[4];
    } cases[] = {
        {"centred anchor",
         [](Node*, Sprite* s) { s->setPosition(50, 60); },
         {{0, -40}, {100, -40}, {0, 160}, {100, 160}}},
        {"anchor at the origin",
         [](Node*, Sprite* s) {
             s->setAnchorPoint({0, 0}), s->setPosition(5, 5);
         },
         {{5, 5}, {105, 5}, {5, 205}, {105, 205}}},
        {"rotated clockwise about the anchor",
         [](Node*, Sprite* s) { s->setRotation(90); },
         {{-100, 50}, {-100, -50}, {100, 50}, {100, -50}}},
        {"non-uniform scale about the anchor",
         [](Node*, Sprite* s) { s->setScale(2, 0.5f), s->setPosition(10, 10); },
         {{-90, -40}, {110, -40}, {-90, 60}, {110, 60}}},
        {"scale applies before rotation",
         [](Node*, Sprite* s) {
             s->setAnchorPoint({0, 0}), s->setScale(2, 1), s->setRotation(90);
         },
         {{0, 0}, {0, -200}, {200, 0}, {200, -200}}},
        {"inside a moved, rotated parent",
         [](Node* p, Sprite* s) { p->setPosition(100, 100), p->setRotation(90), s->setPosition(10, 0); },
         {{0, 140}, {0, 40}, {200, 140}, {200, 40}}},
        {"inside a scaled parent",
         [](Node* p, Sprite* s) {
             p->setScale(0.5f), s->setAnchorPoint({0, 0});
         },
         {{0, 0}, {50, 0}, {0, 100}, {50, 100}}},
    };
    for (const Case& c : cases) {
        Node* parent = Node::create();
        Sprite* sprite = Sprite::create("panel.png");
        ASSERT_NE(sprite, nullptr);
        parent->addChild(sprite);
        c.setUp(parent, sprite);
        drawTree(parent);
        auto quads = mRenderer.quads();
        ASSERT_EQ(quads.size(), 1u) << c.what;
        EXPECT_EQ(quads[0].texturePath, "panel.png");
        EXPECT_EQ(quads[0].source, Rect(0, 0, 100, 200)) << c.what;
        expectCorners(quads[0], c.corners, c.what);
    }
}

TEST_F(SpriteTest, TrimmedRotatedFrameKeepsItsPlaceInTheOriginal) {
    ASSERT_TRUE(SpriteFrameCache::getInstance().addSpriteFramesWithFile("sheet.plist"));
    // turned.png: a 10 x 20 picture trimmed from 14 x 26, its centre moved by (1, -2), stored turned.
    Sprite* sprite = Sprite::createWithSpriteFrameName("turned.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(14, 26));
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));

    drawTree(sprite);
    auto quads = mRenderer.quads();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_TRUE(quads[0].rotated);
    EXPECT_EQ(quads[0].source, Rect(16, 0, 20, 10));
    expectCorners(quads[0], {{-4, -12}, {6, -12}, {-4, 8}, {6, 8}}, "trimmed");

    // Mirroring flips the picture about the content's centre, offset included.
    sprite->setFlippedX(true);
    drawTree(sprite);
    expectCorners(mRenderer.quads()[0], {{4, -12}, {-6, -12}, {4, 8}, {-6, 8}}, "flipped x");
    sprite->setFlippedX(false);
    sprite->setFlippedY(true);
    drawTree(sprite);
    expectCorners(mRenderer.quads()[0], {{-4, 12}, {6, 12}, {-4, -8}, {6, -8}}, "flipped y");
}

TEST(QuadTextureCoords, RotatedFramesSampleTheTurnedRegion) {
    TexturedQuad quad;
    quad.source = Rect(16, 0, 20, 10);
    Vec2 uv[4];
    quadTextureCoords(quad, uv);
    EXPECT_EQ(uv[0], Vec2(16, 10)); // bottom-left of the picture: bottom-left of the region
    EXPECT_EQ(uv[3], Vec2(36, 0));
    // Stored turned clockwise: the picture's bottom-left is the region's top-left, and its top-right
    // the region's bottom-right.
    quad.rotated = true;
    quadTextureCoords(quad, uv);
    EXPECT_EQ(uv[0], Vec2(16, 0));
    EXPECT_EQ(uv[1], Vec2(16, 10));
    EXPECT_EQ(uv[2], Vec2(36, 0));
    EXPECT_EQ(uv[3], Vec2(36, 10));
}

TEST_F(SpriteTest, ColourAndOpacityModulateTheQuad) {
    Node* parent = Node::create();
    Sprite* sprite = Sprite::create("panel.png");
    parent->addChild(sprite);
    sprite->setColor(Color3B{10, 20, 30});
    sprite->setOpacity(128);
    drawTree(parent);
    EXPECT_EQ(mRenderer.quads()[0].color, Color4B(10, 20, 30, 128));

    // A cascading parent's opacity multiplies in; the drawn alpha is the displayed opacity.
    parent->setCascadeOpacityEnabled(true);
    parent->setOpacity(128);
    drawTree(parent);
    const Color4B drawn = mRenderer.quads()[0].color;
    EXPECT_EQ(drawn.a, sprite->getDisplayedOpacity());
    EXPECT_NEAR(drawn.a, 64, 1);
}

TEST_F(SpriteTest, GettingAPicture) {
    // A picture or frame that cannot be had is an error naming it; a null frame object is no file.
    using ::testing::Property;
    using ::testing::Throws;
    EXPECT_THAT([] { Sprite::create("no/such.png"); },
                Throws<AssetError>(Property(&AssetError::path, "no/such.png")));
    EXPECT_THAT([] { Sprite::createWithSpriteFrameName("absent.png"); },
                Throws<AssetError>(Property(&AssetError::path, "absent.png")));
    EXPECT_EQ(Sprite::createWithSpriteFrame(nullptr), nullptr);

    // An empty sprite draws nothing until it is given a picture, then takes the picture's size.
    Sprite* sprite = Sprite::create();
    ASSERT_NE(sprite, nullptr);
    drawTree(sprite);
    EXPECT_TRUE(mRenderer.quads().empty());
    EXPECT_FALSE(sprite->setTexture("no/such.png"));
    EXPECT_EQ(sprite->getContentSize(), Size());
    ASSERT_TRUE(sprite->setTexture("wide.png"));
    EXPECT_EQ(sprite->getContentSize(), Size(300, 7));
    drawTree(sprite);
    EXPECT_EQ(mRenderer.quads().size(), 1u);

    // Part of the texture.
    sprite->setTextureRect(Rect(10, 1, 50, 4));
    EXPECT_EQ(sprite->getContentSize(), Size(50, 4));
    drawTree(sprite);
    EXPECT_EQ(mRenderer.quads()[0].source, Rect(10, 1, 50, 4));

    // Frames swap in place, as a frame animation does.
    ASSERT_TRUE(SpriteFrameCache::getInstance().addSpriteFramesWithFile("sheet.plist"));
    SpriteFrame* plain = SpriteFrameCache::getInstance().getSpriteFrameByName("plain.png");
    sprite->setSpriteFrame(plain);
    EXPECT_EQ(sprite->getSpriteFrame(), plain);
    EXPECT_EQ(sprite->getContentSize(), Size(16, 16));
    EXPECT_FALSE(sprite->setSpriteFrame("absent.png"));
    EXPECT_EQ(sprite->getSpriteFrame(), plain);
}

TEST_F(SpriteTest, SpriteKeepsItsTextureWhenTheCacheLetsGo) {
    RefPtr<Sprite> sprite(Sprite::create("panel.png"));
    AutoreleasePool::getInstance().clear();
    TextureCache::getInstance().removeAll();
    SpriteFrameCache::getInstance().removeSpriteFrames();
    drawTree(sprite.get());
    ASSERT_EQ(mRenderer.quads().size(), 1u);
    EXPECT_EQ(mRenderer.quads()[0].texturePath, "panel.png");
}

} // namespace
} // namespace floe::testing
