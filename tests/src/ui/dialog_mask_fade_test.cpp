// The full-screen touch blocker and the colour overlay.

#include "engine/scene/LayerColor.h"
#include "touch_test_support.h"
#include "ui/Fade.h"
#include "ui/Mask.h"
#include "ui/TouchLayer.h"

namespace {

// Checks that a Mask keeps touches from what lies behind it and covers the visible area, and that
// a Fade animates its opacity and calls back at the end. The touch test puts a full-screen button
// with a click counter behind the mask, so a touch that gets through shows in the count. The
// others take the colour layer as the widget's first child and read its box and colour. Fades
// advance only as frames() steps the director, 1/60 s at a time.
class MaskTest : public uitest::ScreenTest {
protected:
    // A touch rectangle covering the whole screen, behind whatever comes later.
    TouchLayer* addScreenButton(int& clicks) {
        TouchLayer* button = TouchLayer::create(floe::Size(640, 1136), floe::Vec2(0, 0), false);
        scene->addChild(button, 0);
        // The lambda holds a reference to the caller's counter, so the counter must outlive the
        // taps.
        button->addClickEvent([&clicks](TouchNode*) { ++clicks; });
        return button;
    }
};

TEST_F(MaskTest, AVisibleMaskBlocksEveryTouchBehindItAndAHiddenOneNone) {
    int clicks = 0;
    addScreenButton(clicks);
    Mask* mask = Mask::create();
    scene->addChild(mask, 1);

    // Two opposite corners, one point inside the edges, and the middle: a cover that is too small
    // or off-centre would let one of these through.
    for (auto [x, y] : {std::pair{1.0f, 1.0f}, {320.0f, 568.0f}, {639.0f, 1135.0f}})
        tap(x, y);
    EXPECT_EQ(clicks, 0);
    mask->setVisible(false);
    tap(320, 568);
    EXPECT_EQ(clicks, 1);
}

TEST_F(MaskTest, AMaskIsAColouredLayerOverTheVisibleArea) {
    Mask* plain = Mask::create();
    Mask* tinted = Mask::create(floe::Color4B(255, 255, 255, 50));
    for (Mask* mask : {plain, tinted}) {
        EXPECT_EQ(mask->getPosition(), floe::Vec2(320, 568));
        auto* layer = dynamic_cast<floe::LayerColor*>(mask->getChildren().at(0));
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->getColor(), floe::Color3B::WHITE);
        // The box is in the mask's own space. With the mask at 320, 568 it spans 320 - 320 = 0 to
        // 640 across and 568 - 568 = 0 to 1136 in height.
        EXPECT_EQ(layer->getBoundingBox(), floe::Rect(-320, -568, 640, 1136));
    }
    // With no colour given the layer has alpha 0, so the mask blocks touches without drawing
    // anything visible.
    EXPECT_EQ(dynamic_cast<floe::LayerColor*>(plain->getChildren()[0])->getFillAlpha(), 0);
    EXPECT_EQ(dynamic_cast<floe::LayerColor*>(tinted->getChildren()[0])->getFillAlpha(), 50);
}

TEST_F(MaskTest, AfterAResizeTheCoverLiesOverTheVisibleAreaWhereverTheOwnerPutTheMask) {
    // As the clear effect has it: the mask at the design's middle inside a board that a wide screen
    // moves to the middle; and a dialog's blocker at its dialog's origin.
    floe::Node* board = floe::Node::create();
    scene->addChild(board);
    Mask* effect = Mask::create();
    effect->setPosition(320, 568);
    board->addChild(effect);
    floe::Node* dialog = floe::Node::create();
    dialog->setPosition(320, 568);
    scene->addChild(dialog);
    Mask* blocker = Mask::create();
    blocker->setPosition(0, 0);
    dialog->addChild(blocker);

    director().setFrameSize(852, 1136);
    director().setDesignResolutionSize(640, 1136, floe::ResolutionPolicy::FIXED_HEIGHT);
    // (852 - 640) / 2 = 106 centres the 640-wide board. It moves before the scene is told of the
    // new size, so the covers can be fitted to their owners' final places.
    board->setPositionX(106);
    scene->visibleSizeChanged();
    const floe::Vec2 origin = director().getVisibleOrigin();
    const floe::Size visible = director().getVisibleSize();
    ASSERT_FLOAT_EQ(visible.width, 852);
    for (Mask* mask : {effect, blocker}) {
        auto* cover = dynamic_cast<floe::LayerColor*>(mask->getChildren().at(0));
        ASSERT_NE(cover, nullptr);
        const floe::Rect box = cover->getBoundingBox();
        // The masks now stand at x = 106 + 320 = 426 and 320 + 0 = 320, so their covers need
        // different local offsets and can be held against the visible origin only in world space.
        const floe::Vec2 low = mask->convertToWorldSpace(box.origin);
        EXPECT_NEAR(low.x, origin.x, 0.01f);
        EXPECT_NEAR(low.y, origin.y, 0.01f);
        EXPECT_NEAR(box.size.width, visible.width, 0.01f);
        EXPECT_NEAR(box.size.height, visible.height, 0.01f);
    }
}

TEST_F(MaskTest, AFadeStartsInvisibleAndFadesBothWaysThenCallsBack) {
    Fade* fade = Fade::create(floe::Size(640, 1136), floe::Color4B(0, 0, 0, 255));
    fade->setPosition(320, 568);
    scene->addChild(fade);
    auto* layer = dynamic_cast<floe::LayerColor*>(fade->getChildren().at(0));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getBoundingBox(), floe::Rect(-320, -568, 640, 1136));
    EXPECT_EQ(layer->getDrawnColor().a, 0);

    int done = 0;
    fade->fadeIn(0.3f, [&] { ++done; });
    // 0.3 s is 18 frames of 1/60 s: after 17 the callback must still be waiting, and the 18th runs
    // it.
    frames(17);
    EXPECT_EQ(done, 0);
    frames(1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(layer->getDrawnColor(), floe::Color4B(0, 0, 0, 255)) << "the opacity cascades to the layer";

    // Adding 10 rather than 1 tells the callbacks apart: 11 means each ran exactly once.
    fade->fadeOut(0.3f, [&] { done += 10; });
    frames(18);
    EXPECT_EQ(done, 11);
    EXPECT_EQ(layer->getDrawnColor().a, 0);

    fade->fadeIn(0.1f, nullptr); // no callable: nothing to call
    frames(6);
    EXPECT_EQ(fade->getOpacity(), 255);
}

} // namespace
