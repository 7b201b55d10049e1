// The window's shape picks the resolution policy; the comparison with 640:1136 is strict.

#include "ResolutionRule.h"

#include <gtest/gtest.h>

namespace {

using floe::ResolutionPolicy;

TEST(HostResolutionRule, WiderThanTheDesignFitsTheHeightOtherwiseShowAll) {
    struct Case {
        float w, h;
        ResolutionPolicy policy;
    };
    const Case cases[] = {
        {1080, 1920, ResolutionPolicy::SHOW_ALL},     // 0.5625, just narrower than 0.5634
        {1536, 2048, ResolutionPolicy::FIXED_HEIGHT}, // a tablet
        {640, 1136, ResolutionPolicy::SHOW_ALL},      // exactly the design
        {1280, 2272, ResolutionPolicy::SHOW_ALL},     // exactly the design, doubled
        {641, 1136, ResolutionPolicy::FIXED_HEIGHT},  {450, 800, ResolutionPolicy::SHOW_ALL},
        {800, 450, ResolutionPolicy::FIXED_HEIGHT},
    };
    for (const Case& c : cases)
        EXPECT_EQ(desktop::chooseResolutionPolicy(c.w, c.h), c.policy) << c.w << "x" << c.h;
}

} // namespace
