// The SDL renderer on real pixels: the letterbox, picture orientation (rotation, mirroring, turned
// sheet frames), colour and opacity, colour layers and nested clips.

#include "engine/scene/ClippingRectangleNode.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "sdl_test_support.h"

namespace {

using namespace floe;
using sdl_test::Rgb;

// Draws small scenes with the SDL renderer and compares pixels read back from the frame with
// expected colours. The fixture writes the pictures, each test builds a node tree, drawFrame
// renders it, and the result is sampled either in output pixels (pixel) or in design points with y
// going up (pixelAt). The 640 x 1136 design area is shown at 0.5625 in a 360 x 700 frame, so both
// kinds of coordinates appear side by side. The last test also calls the renderer directly,
// without nodes.
constexpr Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kYellow{255, 255, 0}, kBlack{0, 0, 0};

class SdlRendererTest : public sdl_test::SdlDrawTest {
protected:
    void SetUp() override {
        SdlDrawTest::SetUp();
        writeQuadrantPictures();
        // Opaque white takes on a tint unchanged, so expected colours follow from tint and opacity
        // alone.
        writePicture("white.png", 8, 8, [](int, int) { return 0xFFFFFFFF; });
    }

    // The colours of the four quadrants as shown, sampled a quarter of the way in from each corner.
    std::array<Rgb, 4> quadrantsAround(const Vec2& centre, float halfW, float halfH) {
        // For halves of 128 and 96 the samples lie 64 and 48 points from the centre, in the middle
        // of each quadrant and far from edges where filtering mixes colours. Since y goes up, +qy
        // is the top row.
        const float qx = halfW / 2, qy = halfH / 2;
        return {pixelAt(centre + Vec2(-qx, qy)), pixelAt(centre + Vec2(qx, qy)),
                pixelAt(centre + Vec2(-qx, -qy)), pixelAt(centre + Vec2(qx, -qy))};
    }
};

TEST_F(SdlRendererTest, LetterboxBarsStayBlackAndTheClearColourFillsTheDesignArea) {
    // 360 x 700 shows all of 640 x 1136 at 0.5625: 639 pixels high, bars of 30 above and below.
    RefPtr<Node> root = Node::create();
    // Reaches from -500 to 1500 across and to 2500 up, far past the design area, so only clipping
    // can keep the bars black.
    auto* everywhere = LayerColor::create(Color4B(0, 255, 0, 255), 2000, 3000);
    everywhere->setPosition(Vec2(-500, -500));
    // Has no children, so the first frame shows nothing but the clear colour and the bars.
    auto* lowerHalf = Node::create();
    root->addChild(lowerHalf);
    drawFrame(lowerHalf, Color4B(10, 20, 30, 255));
    EXPECT_EQ(pixel(180, 10), kBlack);
    EXPECT_EQ(pixel(180, 350), (Rgb{10, 20, 30}));

    root->addChild(everywhere);
    drawFrame(root.get());
    EXPECT_EQ(pixel(180, 350), kGreen);
    // 700 - 639 leaves 61 rows for two bars, so the edges fall close to rows 30 and 669. The rows
    // checked avoid those two, where rounding decides: 31 and 668 must be green, 29 and 670 black.
    EXPECT_EQ(pixel(180, 31), kGreen);
    EXPECT_EQ(pixel(180, 668), kGreen);
    for (int y : {0, 29, 670, 699})
        EXPECT_EQ(pixel(180, y), kBlack) << "bar row " << y;
}

struct OrientationCase {
    const char* name;
    bool fromSheet;
    // In degrees, positive values turning clockwise.
    float rotation;
    bool flipX;
    std::array<Rgb, 4> shown; // top-left, top-right, bottom-left, bottom-right
};

TEST_F(SdlRendererTest, PicturesKeepTheirOrientationUnderRotationMirroringAndTurnedSheetFrames) {
    // Upright, the picture shows red and green above blue and yellow. A clockwise quarter turn
    // moves the bottom-left blue to the top left and the top-left red to the top right, which
    // gives blue, red, yellow, green. Mirroring swaps left and right within each row.
    const OrientationCase cases[] = {
        {"file", false, 0, false, {kRed, kGreen, kBlue, kYellow}},
        {"sheet frame stored turned", true, 0, false, {kRed, kGreen, kBlue, kYellow}},
        {"file turned 90 clockwise", false, 90, false, {kBlue, kRed, kYellow, kGreen}},
        {"sheet frame turned 90 clockwise", true, 90, false, {kBlue, kRed, kYellow, kGreen}},
        {"file turned 180", false, 180, false, {kYellow, kBlue, kGreen, kRed}},
        {"sheet frame mirrored", true, 0, true, {kGreen, kRed, kYellow, kBlue}},
    };
    for (const OrientationCase& c : cases) {
        SCOPED_TRACE(c.name);
        Sprite* sprite =
            c.fromSheet ? Sprite::createWithSpriteFrameName("turned.png") : Sprite::create("quad.png");
        ASSERT_NE(sprite, nullptr);
        RefPtr<Node> root = Node::create();
        root->addChild(sprite);
        const Vec2 centre(320, 568);
        sprite->setPosition(centre);
        sprite->setScale(8); // 256 x 192 design points
        sprite->setRotation(c.rotation);
        sprite->setFlippedX(c.flipX);
        drawFrame(root.get());
        // The picture is wider than high, so a quarter turn makes it cover 192 x 256 points and
        // the two half sizes change places.
        const bool quarterTurn = c.rotation == 90;
        const auto shown = quadrantsAround(centre, quarterTurn ? 96 : 128, quarterTurn ? 128 : 96);
        for (int q = 0; q < 4; ++q)
            EXPECT_EQ(shown[q], c.shown[q]) << "quadrant " << q;
    }
}

TEST_F(SdlRendererTest, ColourAndOpacityModulateThePictureAndBlendOverWhatIsBehind) {
    struct Case {
        const char* name;
        Color3B tint;
        uint8_t opacity;
        Color4B behind;
        Rgb expected;
    };
    // Opacity 128 is 128 / 255, about 0.502. Red over white therefore keeps red at 255, while
    // green and blue keep 255 * 0.498, about 127, of the white behind.
    const Case cases[] = {
        {"tinted red", Color3B{255, 0, 0}, 255, Color4B(0, 0, 0, 255), {255, 0, 0}},
        {"half opacity over black", Color3B{255, 255, 255}, 128, Color4B(0, 0, 0, 255), {128, 128, 128}},
        {"red at half over white", Color3B{255, 0, 0}, 128, Color4B(255, 255, 255, 255), {255, 127, 127}},
        {"invisible", Color3B{255, 255, 255}, 0, Color4B(0, 0, 255, 255), {0, 0, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RefPtr<Node> root = Node::create();
        root->addChild(LayerColor::create(c.behind, 640, 1136));
        Sprite* sprite = Sprite::create("white.png");
        sprite->setPosition(Vec2(320, 568));
        sprite->setScale(20);
        sprite->setColor(c.tint);
        sprite->setOpacity(c.opacity);
        root->addChild(sprite);
        drawFrame(root.get());
        // A tolerance of 2 per channel absorbs rounding in the modulation and blending.
        EXPECT_TRUE(sdl_test::near(pixelAt(Vec2(320, 568)), c.expected, 2)) << pixelAt(Vec2(320, 568));
    }
}

TEST_F(SdlRendererTest, ColourLayerAlphaBlendsAndIsScaledByOpacity) {
    RefPtr<Node> root = Node::create();
    root->addChild(LayerColor::create(Color4B(255, 255, 255, 255), 640, 1136));
    auto* veil = LayerColor::create(Color4B(0, 0, 255, 50), 320, 1136);
    root->addChild(veil);
    auto* faded = LayerColor::create(Color4B(0, 0, 255, 255), 320, 1136);
    faded->setPosition(Vec2(320, 0));
    faded->setOpacity(51); // a fifth
    root->addChild(faded);
    drawFrame(root.get());
    // 50 / 255 of blue over white.
    EXPECT_TRUE(sdl_test::near(pixelAt(Vec2(160, 568)), (Rgb{205, 205, 255}), 2)) << pixelAt(Vec2(160, 568));
    // Opacity 51 brings the layer's own alpha of 255 down to 51, so four fifths of the white stays
    // in red and green: 255 * 0.8 = 204.
    EXPECT_TRUE(sdl_test::near(pixelAt(Vec2(480, 568)), (Rgb{204, 204, 255}), 2)) << pixelAt(Vec2(480, 568));
}

TEST_F(SdlRendererTest, NestedClipsIntersectAndEndWithTheirNode) {
    // Outer clip: x 100..400, y 200..700. Inner (in the outer's space, placed at its origin): x 300..600,
    // y 500..900. Only x 300..400, y 500..700 may show the green fill; a sibling after the clips is
    // drawn unclipped.
    RefPtr<Node> root = Node::create();
    // Rect takes x, y, width and height, so this one ends at x 400 and y 700.
    auto* outer = ClippingRectangleNode::create(Rect(100, 200, 300, 500));
    auto* inner = ClippingRectangleNode::create(Rect(300, 500, 300, 400));
    inner->addChild(LayerColor::create(Color4B(0, 255, 0, 255), 640, 1136));
    outer->addChild(inner);
    root->addChild(outer);
    auto* after = LayerColor::create(Color4B(0, 0, 255, 255), 60, 60);
    // Covers x 20..80, y 1000..1060, outside both clips, so it would vanish if either were still
    // in force.
    after->setPosition(Vec2(20, 1000));
    root->addChild(after);
    drawFrame(root.get());

    EXPECT_EQ(pixelAt(Vec2(350, 600)), kGreen) << "inside both";
    EXPECT_EQ(pixelAt(Vec2(200, 600)), kBlack) << "outer only";
    EXPECT_EQ(pixelAt(Vec2(500, 600)), kBlack) << "inner only";
    EXPECT_EQ(pixelAt(Vec2(350, 800)), kBlack) << "inner only, above";
    EXPECT_EQ(pixelAt(Vec2(350, 300)), kBlack) << "outer only, below";
    EXPECT_EQ(pixelAt(Vec2(50, 1030)), kBlue) << "sibling drawn after the clips";
}

TEST_F(SdlRendererTest, ClipsThatDoNotOverlapHideEverythingAndAStrayPopIsIgnored) {
    RefPtr<Node> root = Node::create();
    // This covers 0..100 and the other 300..400 on both axes, so they share no area. An empty
    // intersection must hide everything and not be taken for having no clip; the points sampled
    // lie in the left clip, in the right clip and in neither.
    auto* left = ClippingRectangleNode::create(Rect(0, 0, 100, 100));
    auto* right = ClippingRectangleNode::create(Rect(300, 300, 100, 100));
    right->addChild(LayerColor::create(Color4B(0, 255, 0, 255), 640, 1136));
    left->addChild(right);
    root->addChild(left);
    drawFrame(root.get());
    for (const Vec2& p : {Vec2(50, 50), Vec2(350, 350), Vec2(320, 568)})
        EXPECT_EQ(pixelAt(p), kBlack);

    // Calls the renderer directly, because a pop without a matching push is needed here.
    mRenderer->beginFrame(Color4B(0, 0, 0, 255));
    mRenderer->popClip(); // nothing pushed: reported and ignored, the viewport still clips
    // The corners go row by row, bottom left, bottom right, top left, top right, not around the
    // outline. They lie 100 points outside the design area, about 56 pixels and thus more than a
    // bar's height, so the quad would paint over the bars if the viewport clip were lost.
    const Vec2 all[4] = {{-100, -100}, {740, -100}, {-100, 1236}, {740, 1236}};
    mRenderer->fillQuad(all, Color4B(0, 255, 0, 255));
    mRenderer->endFrame();
    EXPECT_EQ(pixel(180, 350), kGreen);
    EXPECT_EQ(pixel(180, 5), kBlack);
}

} // namespace
