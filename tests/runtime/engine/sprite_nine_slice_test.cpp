// Nine-slice sprites: the caps keep their size when the picture is resized, the bands between them
// stretch, and cap insets are measured from the picture's top-left.

#include "draw_support.h"
#include "engine/core/AssetError.h"
#include "engine/scene/Scale9Sprite.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace floe::testing {
namespace {

class NineSliceTest : public DrawTest {
protected:
    // Draws the sprite with its bottom-left at the world origin and returns its quads.
    std::vector<RecordedDraw> slices(Scale9Sprite* sprite) {
        sprite->setAnchorPoint({0, 0});
        drawTree(sprite);
        return mRenderer.quads();
    }
};

Rect drawnRect(const RecordedDraw& quad) {
    return Rect(quad.corners[0],
                Size(quad.corners[3].x - quad.corners[0].x, quad.corners[3].y - quad.corners[0].y));
}

TEST_F(NineSliceTest, CornersKeepTheirSizeAndTheCentreStretches) {
    // panel.png is 100 x 200; insets leave caps of 20 (left, right) and 30 (top, bottom).
    Scale9Sprite* sprite = Scale9Sprite::create("panel.png", Rect(20, 30, 60, 140));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(100, 200));
    sprite->setContentSize(Size(200, 400));
    auto quads = slices(sprite);
    ASSERT_EQ(quads.size(), 9u);
    // Rows from the top of the picture (the top of the node), columns from the left.
    const Rect expectedSource[9] = {{0, 0, 20, 30},   {20, 0, 60, 30},   {80, 0, 20, 30},
                                    {0, 30, 20, 140}, {20, 30, 60, 140}, {80, 30, 20, 140},
                                    {0, 170, 20, 30}, {20, 170, 60, 30}, {80, 170, 20, 30}};
    const Rect expectedDrawn[9] = {{0, 370, 20, 30}, {20, 370, 160, 30}, {180, 370, 20, 30},
                                   {0, 30, 20, 340}, {20, 30, 160, 340}, {180, 30, 20, 340},
                                   {0, 0, 20, 30},   {20, 0, 160, 30},   {180, 0, 20, 30}};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(quads[i].texturePath, "panel.png");
        EXPECT_EQ(quads[i].source, expectedSource[i]) << "slice " << i;
        EXPECT_EQ(drawnRect(quads[i]), expectedDrawn[i]) << "slice " << i;
    }
}

TEST_F(NineSliceTest, FullWidthBandOnlyGrowsTheMiddleRows) {
    // A dialog panel: the band 145 to 505 pixels from the top stretches; nothing stretches sideways.
    ScratchDir scratch;
    scratch.write("dialog.png", pngHeaderOnly(560, 520));
    FileUtils::getInstance().setAssetRoot(scratch.path());
    Scale9Sprite* panel = Scale9Sprite::create("dialog.png", Rect(0, 145, 560, 360));
    ASSERT_NE(panel, nullptr);

    auto natural = slices(panel);
    ASSERT_EQ(natural.size(), 3u); // zero-width side columns draw nothing
    EXPECT_EQ(drawnRect(natural[0]), Rect(0, 375, 560, 145));
    EXPECT_EQ(drawnRect(natural[1]), Rect(0, 15, 560, 360));
    EXPECT_EQ(drawnRect(natural[2]), Rect(0, 0, 560, 15));

    panel->setContentSize(Size(560, 600));
    auto grown = slices(panel);
    ASSERT_EQ(grown.size(), 3u);
    EXPECT_EQ(drawnRect(grown[0]), Rect(0, 455, 560, 145)); // top cap unstretched
    EXPECT_EQ(drawnRect(grown[1]), Rect(0, 15, 560, 440));
    EXPECT_EQ(grown[1].source, Rect(0, 145, 560, 360));
    EXPECT_EQ(drawnRect(grown[2]), Rect(0, 0, 560, 15));
    EXPECT_EQ(panel->getBoundingBox().size, Size(560, 600));
}

TEST_F(NineSliceTest, SmallerThanTheCapsShrinksThemInProportion) {
    Scale9Sprite* sprite = Scale9Sprite::create("panel.png", Rect(20, 30, 60, 140));
    sprite->setPreferredSize(Size(20, 30)); // half the caps in each direction
    auto quads = slices(sprite);
    ASSERT_EQ(quads.size(), 4u);
    EXPECT_EQ(drawnRect(quads[0]), Rect(0, 15, 10, 15));
    EXPECT_EQ(drawnRect(quads[3]), Rect(10, 0, 10, 15));
    EXPECT_EQ(quads[3].source, Rect(80, 170, 20, 30));
}

TEST_F(NineSliceTest, BadPicturesAndInsets) {
    EXPECT_THAT([] { Scale9Sprite::create("no/such.png", Rect(0, 0, 1, 1)); },
                ::testing::Throws<AssetError>(::testing::Property(&AssetError::path, "no/such.png")));

    // Insets reaching past the picture are cut back to it, with a warning.
    ::testing::internal::CaptureStderr();
    Scale9Sprite* sprite = Scale9Sprite::create("panel.png", Rect(0, 145, 100, 360));
    std::string log = ::testing::internal::GetCapturedStderr();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getCapInsets(), Rect(0, 145, 100, 55));
    EXPECT_NE(log.find("panel.png"), std::string::npos) << log;

    // No insets: the whole picture stretches as one slice.
    Scale9Sprite* plain = Scale9Sprite::create("panel.png", Rect());
    plain->setContentSize(Size(50, 50));
    auto quads = slices(plain);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].source, Rect(0, 0, 100, 200));
    EXPECT_EQ(drawnRect(quads[0]), Rect(0, 0, 50, 50));
}

} // namespace
} // namespace floe::testing
