// Fitting the 640 x 1136 design into frames of other shapes, and mapping frame pixels back.

#include "node_test_support.h"

#include <gtest/gtest.h>

namespace floe::test {
namespace {

// One frame shape with the fit expected for it. The test hands these rows to the director and
// reads the results back, so a new shape needs no new code.
struct ResolutionCase {
    const char* name;
    Size frame;
    ResolutionPolicy policy; // as the start-up rule picks it: fixed height only when wider than 640:1136
    // Under SHOW_ALL this is the smaller of the two side ratios: for 1080 x 1920, 1080/640 =
    // 1.6875 against 1920/1136 = 1.690. The picture is then 1136 * 1.6875 = 1917 pixels high, and
    // the 3 left over are split into margins of 1.5.
    float scale;
    // In design units. FIXED_HEIGHT keeps 1136 and widens the other side to frame width / scale:
    // 1536 / (2048/1136) = 852.
    Size visible;
    Rect viewport; // in frame pixels, from the top-left
};

const ResolutionCase kCases[] = {
    {"phone 1080x1920 show all",
     {1080, 1920},
     ResolutionPolicy::SHOW_ALL,
     1.6875f,
     {640, 1136},
     {0, 1.5f, 1080, 1917}},
    {"tablet 1536x2048 fixed height",
     {1536, 2048},
     ResolutionPolicy::FIXED_HEIGHT,
     2048.0f / 1136.0f,
     {852, 1136},
     {0, 0, 1536, 2048}},
    {"exactly 640 to 1136 show all",
     {1280, 2272},
     ResolutionPolicy::SHOW_ALL,
     2.0f,
     {640, 1136},
     {0, 0, 1280, 2272}},
    {"desktop window 450x800 show all",
     {450, 800},
     ResolutionPolicy::SHOW_ALL,
     0.703125f,
     {640, 1136},
     {0, 0.625f, 450, 798.75f}},
    {"landscape 2048x1536 fixed height",
     {2048, 1536},
     ResolutionPolicy::FIXED_HEIGHT,
     1536.0f / 1136.0f,
     {2048.0f * 1136.0f / 1536.0f, 1136},
     {0, 0, 2048, 1536}},
};

class Resolution : public EngineTest, public ::testing::WithParamInterface<ResolutionCase> {};

TEST_P(Resolution, ScaleVisibleAreaAndViewport) {
    const ResolutionCase& c = GetParam();
    Director& d = Director::getInstance();
    d.setFrameSize(c.frame.width, c.frame.height);
    d.setDesignResolutionSize(640, 1136, c.policy);

    EXPECT_FLOAT_EQ(d.getScaleX(), c.scale);
    EXPECT_FLOAT_EQ(d.getScaleY(), c.scale);
    EXPECT_NEAR(d.getVisibleSize().width, c.visible.width, 1e-3f);
    EXPECT_FLOAT_EQ(d.getVisibleSize().height, c.visible.height);
    EXPECT_EQ(d.getVisibleOrigin(), Vec2());
    EXPECT_NEAR(d.getWinSize().width, c.visible.width, 1e-3f);
    Rect vp = d.getViewport();
    expectNear(vp.origin, c.viewport.origin);
    EXPECT_NEAR(vp.size.width, c.viewport.size.width, 1e-2f);
    EXPECT_NEAR(vp.size.height, c.viewport.size.height, 1e-2f);
    // Stays 1 however far the design is stretched, even in the row whose scale is 2.
    EXPECT_FLOAT_EQ(d.getContentScaleFactor(), 1.0f);

    // Frame y grows down, design y up: the viewport's bottom-left pixel is the design origin and its
    // top-right the far corner of the visible area.
    expectNear(d.convertFramePointToDesign(Vec2(vp.getMinX(), vp.getMaxY())), Vec2(), 1e-2f);
    expectNear(d.convertFramePointToDesign(Vec2(vp.getMaxX(), vp.getMinY())), c.visible, 1e-2f);
    // The margins are equal on opposite sides, so the middle of the frame is also the middle of
    // the visible area.
    Vec2 centre(c.frame.width / 2, c.frame.height / 2);
    expectNear(d.convertFramePointToDesign(centre), c.visible * 0.5f, 1e-2f);
    expectNear(d.convertDesignPointToFrame(d.convertFramePointToDesign(Vec2(17, 33))), Vec2(17, 33), 1e-2f);
}

// GoogleTest accepts only letters, digits and underscores in these names, and they must be unique,
// so two rows must still differ after the replacement.
INSTANTIATE_TEST_SUITE_P(Cases, Resolution, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string s = info.param.name;
    for (char& ch : s)
        if (!isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return s;
});

TEST_F(EngineTest, UnusableSizesAreRefusedAndTheResolutionKept) {
    Director& d = Director::getInstance();
    d.setFrameSize(1080, 1920);
    d.setDesignResolutionSize(640, 1136, ResolutionPolicy::SHOW_ALL);
    // Zero and negative sides are both tried. The second call also carries another policy, so the
    // checks below notice a call that is refused for its size but still changes the policy.
    d.setFrameSize(0, 1920);
    d.setDesignResolutionSize(640, -1, ResolutionPolicy::FIXED_HEIGHT);
    EXPECT_EQ(d.getFrameSize(), Size(1080, 1920));
    EXPECT_EQ(d.getResolutionPolicy(), ResolutionPolicy::SHOW_ALL);
    EXPECT_FLOAT_EQ(d.getScaleX(), 1.6875f);
}

} // namespace
} // namespace floe::test
