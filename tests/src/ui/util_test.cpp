// The visible-area questions under the two resolution policies the game uses.
#include "engine/core/Director.h"
#include "ui/Util.h"

#include <gtest/gtest.h>

namespace {

struct ScreenCase {
    float frameWidth, frameHeight;
    floe::ResolutionPolicy policy;
    float visibleWidth;
    bool wider;
};

class UtilTest : public ::testing::TestWithParam<ScreenCase> {};

// Under SHOW_ALL the visible area is the design area whatever the frame, so 1080 x 1920 still
// gives 640. Under FIXED_HEIGHT the width follows the frame's proportions: 1536 / 2048 * 1136 =
// 852. Widths get a tolerance because they come out of a division in floating point.
TEST_P(UtilTest, AnswersFromTheVisibleArea) {
    const ScreenCase& c = GetParam();
    auto& director = floe::Director::getInstance();
    // The director is shared by all cases, so each one sets both the frame and the policy and
    // depends on nothing left by the case before.
    director.setFrameSize(c.frameWidth, c.frameHeight);
    director.setDesignResolutionSize(640, 1136, c.policy);

    EXPECT_NEAR(Util::getDisplayVisibleSize().width, c.visibleWidth, 0.01);
    EXPECT_FLOAT_EQ(Util::getDisplayVisibleSize().height, 1136);
    EXPECT_NEAR(Util::getDisplayCenterPos().x, c.visibleWidth / 2, 0.01);
    EXPECT_FLOAT_EQ(Util::getDisplayCenterPos().y, 568);
    EXPECT_EQ(Util::isWidthLongerScreen(), c.wider);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, UtilTest,
    ::testing::Values(ScreenCase{640, 1136, floe::ResolutionPolicy::SHOW_ALL, 640, false},
                      ScreenCase{1080, 1920, floe::ResolutionPolicy::SHOW_ALL, 640, false},
                      ScreenCase{1536, 2048, floe::ResolutionPolicy::FIXED_HEIGHT, 852, true},
                      // exactly the design width under fixed height is not "longer"
                      ScreenCase{1280, 2272, floe::ResolutionPolicy::FIXED_HEIGHT, 640, false}));

} // namespace
