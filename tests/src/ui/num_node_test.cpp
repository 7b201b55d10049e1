// Digit layout of NumNode with 30-point-wide fixture digits.
#include "engine/backend/null/NullBackend.h"
#include "engine/core/FileUtils.h"
#include "ui/NumNode.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

struct NumCase {
    int value;
    int spacing;
    std::vector<float> xs; // ones digit first
};

class NumNodeTest : public ::testing::TestWithParam<NumCase> {
protected:
    void SetUp() override {
        floe::installNullBackend();
        floe::FileUtils::getInstance().setAssetRoot(CORVALISSE_SOURCE_DIR "/tests/src/ui");
    }
    // Sprites are handed to the auto-release pool, which the frame loop would drain.
    void TearDown() override { floe::AutoreleasePool::getInstance().clear(); }
};

TEST_P(NumNodeTest, PlacesDigitsFromTheOnesDigitLeftwards) {
    const NumCase& c = GetParam();
    floe::RefPtr<NumNode> node(new NumNode());
    node->release(); // the RefPtr holds the only reference
    ASSERT_TRUE(node->init("fixtures/num_", c.value, c.spacing));

    // Children are added ones digit first, so the child order is the digit order.
    const auto& children = node->getChildren();
    ASSERT_EQ(children.size(), c.xs.size());
    for (size_t i = 0; i < c.xs.size(); ++i) {
        EXPECT_FLOAT_EQ(children[i]->getPositionX(), c.xs[i]) << "digit " << i;
        EXPECT_FLOAT_EQ(children[i]->getPositionY(), 0.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, NumNodeTest,
                         ::testing::Values(NumCase{0, 0, {0}},            // a single 0 at the origin
                                           NumCase{305, 0, {30, 0, -30}}, // centred on the origin
                                           NumCase{12, -10, {5, -15}},    // shifted by the spacing
                                           NumCase{7, 12, {0}},           // one digit ignores spacing
                                           NumCase{1000, 2, {51, 19, -13, -45}}));

TEST_F(NumNodeTest, UpdateReplacesTheDigits) {
    floe::RefPtr<NumNode> node(new NumNode());
    node->release();
    ASSERT_TRUE(node->init("fixtures/num_", 123, 0));
    ASSERT_EQ(node->getChildrenCount(), 3u);
    node->updateNum(4);
    ASSERT_EQ(node->getChildrenCount(), 1u);
    EXPECT_FLOAT_EQ(node->getChildren()[0]->getPositionX(), 0.0f);
}

} // namespace
