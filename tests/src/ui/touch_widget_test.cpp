// Picture buttons and touch rectangles: what presses, cancels and clicks them, their feedback, the
// click mask, swallowing, disabling and visibility.

#include "engine/core/AssetError.h"
#include "touch_test_support.h"
#include "ui/Mask.h"
#include "ui/TouchLayer.h"
#include "ui/TouchSprite.h"

#include <gmock/gmock.h>
#include <vector>

namespace {

// 200 x 80 points.
constexpr const char* kPicture = "image/common/dialog/btn_close.png";
// 190 x 80 points.
constexpr const char* kDisabledPicture = "image/common/dialog/btn_no.png";

class TouchWidgetTest : public uitest::ScreenTest {
protected:
    // A button centred at (320, 568), so it covers x 220..420 and y 528..608.
    TouchSprite* addButton(bool swallow = false) {
        TouchSprite* button = TouchSprite::create(kPicture, swallow);
        button->setPosition(320, 568);
        scene->addChild(button);
        return button;
    }
    // The counter is captured by reference, so it must live for as long as the widget can still
    // click. The tests use locals and step frames only within their own body.
    void countClicks(TouchNode* widget, int& clicks) {
        widget->addClickEvent([&clicks](TouchNode*) { ++clicks; });
    }
    // Looks by type among the scene's direct children, since the widget puts the mask there itself
    // and the test has no handle on it. Null means that no bounce is holding the screen.
    Mask* clickMask() const {
        for (floe::Node* child : scene->getChildren()) {
            if (auto* mask = dynamic_cast<Mask*>(child))
                return mask;
        }
        return nullptr;
    }
};

// Frames last 1/60 s, so the press takes 6 of them, the way up 9 and the way back 6. From release
// to click that makes 15 frames, which is why other tests step 20 to be past the click.
TEST_F(TouchWidgetTest, PressShrinksReleaseBouncesAndClicksAfterTheBounce) {
    TouchSprite* button = addButton();
    int clicks = 0;
    countClicks(button, clicks);

    touchDown(320, 568);
    frames(6); // the 0.1 s press
    EXPECT_FLOAT_EQ(button->getScale(), 0.85f);

    touchUp(320, 568);
    EXPECT_EQ(buttonSounds(), 1) << "the sound comes at once";
    EXPECT_EQ(clicks, 0) << "the click waits for the bounce";
    ASSERT_NE(clickMask(), nullptr);
    EXPECT_EQ(clickMask()->getLocalZOrder(), 99999);

    frames(9); // 0.15 s up
    EXPECT_FLOAT_EQ(button->getScale(), 1.15f);
    EXPECT_EQ(clicks, 0);
    frames(6); // 0.1 s back
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
    EXPECT_EQ(clickMask(), nullptr);
    // Running on well past the bounce shows that the click fires once and is not repeated.
    frames(30);
    EXPECT_EQ(clicks, 1);
}

// The feedback adds and subtracts 0.15 instead of multiplying. From 1.2 it goes to 1.05 and then
// 1.35; a factor of 0.85 would have given 1.02. The starting scale has to be remembered at the
// press, because by the release the widget has already shrunk.
TEST_F(TouchWidgetTest, BounceReturnsToTheScaleTheWidgetHadWhenPressed) {
    TouchSprite* button = addButton();
    button->setScale(1.2f);
    int clicks = 0;
    countClicks(button, clicks);
    touchDown(320, 568);
    frames(6);
    EXPECT_FLOAT_EQ(button->getScale(), 1.05f);
    touchUp(320, 568);
    frames(9);
    EXPECT_FLOAT_EQ(button->getScale(), 1.35f);
    frames(6);
    EXPECT_FLOAT_EQ(button->getScale(), 1.2f);
    EXPECT_EQ(clicks, 1);
}

struct DriftCase {
    float dx, dy;
    bool clicks;
};

class TouchDriftTest : public TouchWidgetTest, public ::testing::WithParamInterface<DriftCase> {};

// Each axis is compared with 50 by itself, not the straight-line distance: a drift of (49, 49) is
// about 69 points long and still clicks, while (50, 0) cancels. The sign does not matter.
TEST_P(TouchDriftTest, OnlyADriftOf50PointsOnEitherAxisCancelsThePress) {
    const DriftCase c = GetParam();
    TouchSprite* button = addButton();
    int clicks = 0;
    countClicks(button, clicks);

    // The picture ends at x 420 and y 608, so a drift of (49, 49) ends outside it at (449, 639)
    // and still has to click. Leaving the picture is therefore not what cancels a press.
    touchDown(400, 590); // near a corner, so a 49-point drift leaves the picture
    // Three frames leave the shrink half done, so the scale is not 1 when the move arrives. No
    // frame is stepped between the move and the scale check, so the restore cannot be an
    // animation.
    frames(3);
    touchMove(400 + c.dx, 590 + c.dy);
    if (!c.clicks) {
        EXPECT_FLOAT_EQ(button->getScale(), 1.0f) << "a cancel restores the scale at once";
    }
    frames(3);
    touchUp(400 + c.dx, 590 + c.dy);
    frames(20);
    EXPECT_EQ(clicks, c.clicks ? 1 : 0);
    EXPECT_EQ(buttonSounds(), c.clicks ? 1 : 0);
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Drifts, TouchDriftTest,
                         ::testing::Values(DriftCase{49, 49, true}, DriftCase{-49, -49, true},
                                           DriftCase{50, 0, false}, DriftCase{0, -50, false},
                                           DriftCase{-80, 10, false}));

// The began and ended callables run once each even though there is nothing to click. The direct
// call to click() adds no sound, no mask and no further log entry.
TEST_F(TouchWidgetTest, WithoutAClickCallableNothingScalesOrSounds) {
    TouchSprite* button = addButton();
    std::vector<std::string> log;
    button->addBeganEvent([&](floe::Touch*, floe::Event*) { log.push_back("began"); });
    button->addEndedEvent([&](floe::Touch*, floe::Event*) { log.push_back("ended"); });
    touchDown(320, 568);
    frames(6);
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
    touchUp(320, 568);
    button->click();
    frames(20);
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
    EXPECT_EQ(buttonSounds(), 0);
    EXPECT_EQ(clickMask(), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"began", "ended"}));
}

TEST_F(TouchWidgetTest, WithoutPressFeedbackTheClickComesAtOnceAndThenTheSound) {
    TouchLayer* area = TouchLayer::create(floe::Size(100, 100), floe::Vec2(0.5f, 0.5f), false);
    area->setPosition(200, 300);
    scene->addChild(area);
    // Starts at -1 so that a callable that never ran cannot be mistaken for one that ran before
    // any sound, which stores 0.
    int soundsAtClick = -1;
    area->addClickEvent([&](TouchNode*) { soundsAtClick = buttonSounds(); });
    tap(200, 300);
    EXPECT_EQ(soundsAtClick, 0);
    EXPECT_EQ(buttonSounds(), 1);
    EXPECT_EQ(clickMask(), nullptr);

    // The count stays at 1 after the second tap, so this flag silences the sound of a click.
    area->_clickSound = false;
    tap(200, 300);
    EXPECT_EQ(buttonSounds(), 1);
}

// The other layer lies far from the button, so overlap cannot explain why its tap is lost; only
// the mask can. The 5 and 10 frames add up to the 15 of the bounce, after which the mask is gone
// and the same tap clicks.
TEST_F(TouchWidgetTest, TheClickMaskKeepsEveryOtherWidgetOutDuringTheBounce) {
    TouchSprite* button = addButton();
    int clicks = 0;
    countClicks(button, clicks);
    TouchLayer* other = TouchLayer::create(floe::Size(100, 100), floe::Vec2(0.5f, 0.5f), false);
    other->setPosition(100, 100);
    scene->addChild(other, 5);
    int otherClicks = 0;
    countClicks(other, otherClicks);

    tap(320, 568);
    frames(5);
    tap(100, 100); // mid-bounce
    tap(320, 568); // the button itself is blocked too
    EXPECT_EQ(otherClicks, 0);
    frames(10);
    EXPECT_EQ(clicks, 1);
    tap(100, 100);
    EXPECT_EQ(otherClicks, 1);
}

TEST_F(TouchWidgetTest, SwallowingKeepsWidgetsBehindFromTheTouch) {
    for (bool swallow : {false, true}) {
        SCOPED_TRACE(swallow ? "swallowing" : "not swallowing");
        // Clears the layers of the previous pass, which would otherwise lie under the same point
        // and whose callables refer to counters that no longer exist.
        scene->removeAllChildren();
        TouchLayer* back = TouchLayer::create(floe::Size(100, 100), floe::Vec2(0.5f, 0.5f), false);
        back->setPosition(200, 300);
        scene->addChild(back, 0);
        TouchLayer* front = TouchLayer::create(floe::Size(100, 100), floe::Vec2(0.5f, 0.5f), swallow);
        front->setPosition(200, 300);
        scene->addChild(front, 1);
        int backClicks = 0, frontClicks = 0;
        countClicks(back, backClicks);
        countClicks(front, frontClicks);
        // Both layers click at once, without a bounce, so no frames need to be stepped before the
        // counts are read.
        tap(200, 300);
        EXPECT_EQ(frontClicks, 1);
        EXPECT_EQ(backClicks, swallow ? 0 : 1);
    }
}

TEST_F(TouchWidgetTest, DisablingSwapsThePictureAndIgnoresTouches) {
    TouchSprite* button = TouchSprite::create(kPicture, kDisabledPicture);
    button->setPosition(320, 568);
    scene->addChild(button);
    int clicks = 0;
    countClicks(button, clicks);
    // The child order matters below: the normal picture comes first and the disabled one second.
    // The width of 190 instead of 200 proves that the second child really shows the other picture.
    ASSERT_EQ(button->getChildrenCount(), 2u);
    floe::Node* normal = button->getChildren()[0];
    auto* disabled = dynamic_cast<floe::Sprite*>(button->getChildren()[1]);
    ASSERT_NE(disabled, nullptr);
    EXPECT_FALSE(disabled->isVisible());
    EXPECT_EQ(disabled->getContentSize(), floe::Size(190, 80));

    button->setEnable(false);
    EXPECT_FALSE(normal->isVisible());
    EXPECT_TRUE(disabled->isVisible());
    tap(320, 568);
    frames(20);
    EXPECT_EQ(clicks, 0);

    button->setEnable(true);
    EXPECT_TRUE(normal->isVisible());
    EXPECT_FALSE(disabled->isVisible());
    tap(320, 568);
    frames(20);
    EXPECT_EQ(clicks, 1);
}

// A child passes if it is hidden or has no texture, so the test holds whether the button keeps an
// empty sprite for the disabled state or none at all.
TEST_F(TouchWidgetTest, WithoutADisabledPictureADisabledButtonShowsNothing) {
    TouchSprite* button = addButton();
    button->setEnable(false);
    for (floe::Node* child : button->getChildren()) {
        auto* sprite = dynamic_cast<floe::Sprite*>(child);
        ASSERT_NE(sprite, nullptr);
        EXPECT_TRUE(!sprite->isVisible() || sprite->getTexture() == nullptr);
    }
}

// The edges belong to the picture: the corners (220, 528) and (420, 608) click, and one point
// further out on any side does not.
TEST_F(TouchWidgetTest, PictureButtonsReactInsideTheirPictureOnly) {
    TouchSprite* button = addButton();
    EXPECT_EQ(button->getSpriteSize(), floe::Size(200, 80));
    int clicks = 0;
    countClicks(button, clicks);
    // With the bounce on, the mask of the first tap would block the taps that follow it without a
    // frame in between.
    button->_pushEffect = false; // clicks at once
    for (auto [x, y] : {std::pair{220.0f, 528.0f}, {420.0f, 608.0f}, {320.0f, 568.0f}})
        tap(x, y);
    EXPECT_EQ(clicks, 3);
    for (auto [x, y] : {std::pair{219.0f, 568.0f}, {421.0f, 568.0f}, {320.0f, 527.0f}, {320.0f, 609.0f}})
        tap(x, y);
    EXPECT_EQ(clicks, 3);
}

struct AreaCase {
    floe::Vec2 anchor;
    floe::Vec2 inside[2];  // opposite corners of the hit rectangle
    floe::Vec2 outside[2]; // just beyond them
};

class TouchAreaTest : public TouchWidgetTest, public ::testing::WithParamInterface<AreaCase> {};

// The anchor is the share of the size that lies left of and below the position. For (1, 0.25) with
// 100 x 100 at (200, 300), x runs from 200 - 100 = 100 to 200 and y from 300 - 25 = 275 to 375.
// Both corners are tapped inside, hence two clicks.
TEST_P(TouchAreaTest, TheRectangleLiesAroundThePositionAsIfAnchored) {
    const AreaCase c = GetParam();
    TouchLayer* area = TouchLayer::create(floe::Size(100, 100), c.anchor, false);
    area->setPosition(200, 300);
    scene->addChild(area);
    int clicks = 0;
    countClicks(area, clicks);
    for (const floe::Vec2& p : c.inside)
        tap(p.x, p.y);
    EXPECT_EQ(clicks, 2);
    for (const floe::Vec2& p : c.outside)
        tap(p.x, p.y);
    EXPECT_EQ(clicks, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Anchors, TouchAreaTest,
    ::testing::Values(AreaCase{{0.5f, 0.5f}, {{150, 250}, {250, 350}}, {{149, 300}, {200, 351}}},
                      AreaCase{{0, 0}, {{200, 300}, {300, 400}}, {{199, 350}, {250, 299}}},
                      AreaCase{{1, 0.25f}, {{100, 275}, {200, 375}}, {{201, 300}, {150, 274}}}));

// Only the holder's flag is switched; the area itself stays visible throughout. Its answer
// therefore has to come from its ancestors too, and it must be worked out anew after each change.
TEST_F(TouchWidgetTest, AHiddenAncestorSilencesAVisibleWidget) {
    floe::Node* holder = floe::Node::create();
    scene->addChild(holder);
    TouchLayer* area = TouchLayer::create(floe::Size(100, 100), floe::Vec2(0.5f, 0.5f), false);
    area->setPosition(200, 300);
    holder->addChild(area);
    int clicks = 0;
    countClicks(area, clicks);

    holder->setVisible(false);
    EXPECT_FALSE(area->isVisibleOnDisplay());
    tap(200, 300);
    EXPECT_EQ(clicks, 0);
    holder->setVisible(true);
    EXPECT_TRUE(area->isVisibleOnDisplay());
    tap(200, 300);
    EXPECT_EQ(clicks, 1);
}

// The first move drifts 132 points up, far beyond the 50 that would normally cancel. Here both
// moves go to the callable, the press stays alive, and the release clicks although it happens
// outside the picture.
TEST_F(TouchWidgetTest, AMoveCallableTakesTheMovesAndTurnsOffDriftCancelling) {
    TouchSprite* button = addButton();
    int clicks = 0, moves = 0;
    countClicks(button, clicks);
    button->addMoveEvent([&](floe::Touch*, floe::Event*) { ++moves; });
    touchDown(320, 568);
    touchMove(320, 700);
    touchMove(500, 700);
    touchUp(500, 700);
    frames(20);
    EXPECT_EQ(moves, 2);
    EXPECT_EQ(clicks, 1);
}

TEST_F(TouchWidgetTest, CancelDropsThePressAndRestoresTheScale) {
    TouchSprite* button = addButton();
    int clicks = 0;
    countClicks(button, clicks);
    touchDown(320, 568);
    frames(3);
    button->cancel();
    EXPECT_FALSE(button->_touching);
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
    // The shrink had 3 frames left when it was cancelled, so 6 more would show it if it were still
    // running.
    frames(6);
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f) << "the shrink was stopped";
    touchUp(320, 568);
    frames(20);
    EXPECT_EQ(clicks, 0);
}

// The click hangs on the end of the bounce, so stopping the bounce has to drop the click and also
// remove the mask, which nothing else would then do. The second button covers y 160 to 240, apart
// from the first, and proves that touches get through again.
TEST_F(TouchWidgetTest, CancellingDuringTheBounceDropsTheClickAndFreesTheScreen) {
    TouchSprite* button = addButton();
    int clicks = 0;
    countClicks(button, clicks);
    TouchSprite* other = TouchSprite::create(kPicture, false);
    other->setPosition(320, 200);
    scene->addChild(other);
    int otherClicks = 0;
    countClicks(other, otherClicks);

    touchDown(320, 568);
    frames(6);
    touchUp(320, 568);
    frames(3); // mid-bounce
    button->cancel();
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
    EXPECT_EQ(clickMask(), nullptr) << "a stopped bounce must not leave its mask over the screen";
    frames(20);
    EXPECT_EQ(clicks, 0);

    tap(320, 200);
    frames(20);
    EXPECT_EQ(otherClicks, 1) << "the rest of the screen still reacts";
}

// The callable runs at the end of the bounce and takes the widget out of the scene while the
// widget's own click is still being handled. The mask has to go all the same, leaving the scene
// without children.
TEST_F(TouchWidgetTest, AClickThatRemovesItsOwnWidgetLeavesNoMaskBehind) {
    TouchSprite* button = addButton();
    int clicks = 0;
    button->addClickEvent([&clicks](TouchNode* widget) {
        ++clicks;
        widget->removeFromParent();
    });
    tap(320, 568);
    frames(20);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(clickMask(), nullptr);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

// The mask is a child of the scene, not of the button, so removing the button does not remove it
// by itself; the widget has to take it along. The pending click is dropped as well.
TEST_F(TouchWidgetTest, AWidgetRemovedDuringItsBounceTakesTheMaskWithIt) {
    TouchSprite* button = addButton();
    int clicks = 0;
    countClicks(button, clicks);
    tap(320, 568);
    frames(5);
    ASSERT_NE(clickMask(), nullptr);
    button->removeFromParent();
    EXPECT_EQ(clickMask(), nullptr);
    frames(20);
    EXPECT_EQ(clicks, 0);
}

TEST_F(TouchWidgetTest, AMissingPictureIsAnErrorNamingIt) {
    using testing::Property;
    using testing::Throws;
    EXPECT_THAT([] { TouchSprite::create("image/none.png", false); },
                Throws<floe::AssetError>(Property(&floe::AssetError::path, "image/none.png")));
    // The first picture exists, so the error has to name the second one, which shows that the
    // disabled picture is already loaded on creation.
    EXPECT_THAT([] { TouchSprite::create(kPicture, "image/none.png"); },
                Throws<floe::AssetError>(Property(&floe::AssetError::path, "image/none.png")));
}

} // namespace
