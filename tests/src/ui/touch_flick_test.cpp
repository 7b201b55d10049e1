// The flick area: which direction a move reports, that it reports again on every further move, and
// that a flick never clicks.

#include "touch_test_support.h"
#include "ui/FlickLayer.h"

#include <vector>

namespace {

struct FlickCase {
    float dx, dy;
    std::vector<FlickLayer::eFLICK_DIRECTION> reported;
};

// GoogleTest builds a new fixture object for each test, so the list of reported directions starts
// empty every time.
class FlickTest : public uitest::ScreenTest, public ::testing::WithParamInterface<FlickCase> {
protected:
    // Covers the whole width, y 100 to 900.
    FlickLayer* addFlickArea() {
        FlickLayer* area = FlickLayer::create(floe::Size(640, 800), floe::Vec2(0.5f, 0.5f), false);
        area->setPosition(320, 500);
        scene->addChild(area);
        area->addFlickEvent([this](FlickLayer::eFLICK_DIRECTION d) { reported.push_back(d); });
        return area;
    }
    std::vector<FlickLayer::eFLICK_DIRECTION> reported;
};

// The move (60, 70) is far enough on both axes but reports only UP, and (-90, -50) reports DOWN
// although its horizontal part is larger. A distance of exactly 50 counts and 49 does not, so (50,
// 49) falls through to RIGHT and (49, -49) reports nothing.
TEST_P(FlickTest, TheVerticalAxisIsTestedFirst) {
    const FlickCase c = GetParam();
    addFlickArea();
    touchDown(300, 500);
    touchMove(300 + c.dx, 500 + c.dy);
    touchUp(300 + c.dx, 500 + c.dy);
    EXPECT_EQ(reported, c.reported);
}

using D = FlickLayer::eFLICK_DIRECTION;
INSTANTIATE_TEST_SUITE_P(Moves, FlickTest,
                         ::testing::Values(FlickCase{60, 70, {D::UP}}, FlickCase{-90, -50, {D::DOWN}},
                                           FlickCase{50, 49, {D::RIGHT}}, FlickCase{-50, -49, {D::LEFT}},
                                           FlickCase{49, -49, {}}));

// Distances are measured from where the touch began, not from the previous move. At x 320 the
// distance is 20 and nothing is reported; at 360 it is 60, and at 400 it is 100, although that
// last step was only 40. The final point is 100 across and 60 up, so the vertical axis wins.
TEST_F(FlickTest, EveryFurtherMoveBeyondTheThresholdReportsAgainAndNothingClicks) {
    FlickLayer* area = addFlickArea();
    int clicks = 0;
    area->addClickEvent([&](TouchNode*) { ++clicks; }); // a flick area normally has none
    area->addClickEvent(nullptr);
    touchDown(300, 500);
    touchMove(320, 500);
    touchMove(360, 500);
    touchMove(400, 500);
    touchMove(400, 560);
    touchUp(400, 560);
    EXPECT_EQ(reported, (std::vector<D>{D::RIGHT, D::RIGHT, D::UP}));
    EXPECT_FALSE(area->_touching);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(buttonSounds(), 0);
}

TEST_F(FlickTest, WithoutAFlickCallableNothingIsReported) {
    FlickLayer* area = FlickLayer::create(floe::Size(640, 800), floe::Vec2(0.5f, 0.5f), false);
    area->setPosition(320, 500);
    scene->addChild(area);
    touchDown(300, 500);
    touchMove(300, 700);
    touchUp(300, 700);
    EXPECT_TRUE(reported.empty());
}

} // namespace
