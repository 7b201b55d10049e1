// Node transforms: anchor, ignore-anchor, clockwise rotation, non-uniform scale, parents, and the
// conversions and bounding box built on them.

#include "node_test_support.h"

#include <gtest/gtest.h>

namespace floe::test {
namespace {

// One node set-up with the results worked out by hand, so that the expected numbers do not come
// from the code under test.
struct TransformCase {
    const char* name;
    Vec2 position;
    Vec2 anchor;
    Size size;
    // The rotation is in degrees, positive clockwise, while y grows upwards.
    float scaleX, scaleY, rotation;
    bool ignoreAnchor;
    // Where two content points land in the parent, and the resulting bounds.
    Vec2 local1, parent1;
    Vec2 local2, parent2;
    Rect bounds;
};

// A point lands at position + turn(scale * (point - anchor * size)), where a quarter turn sends
// (x, y) to (y, -x). In the third row (40, 10) is (20, 0) from the anchor and lands at (0, -20).
// Ignoring the anchor adds anchor * size to the result: in the last row (0, 0) gives (-50, -25),
// doubled to (-100, -50), plus (50, 25) is (-50, -25). In the fourth row (10, 0) is stretched to
// (20, 0) before it turns, giving (5, 5 - 20). Turning first would give (5, -5).
const TransformCase kCases[] = {
    {"anchor places position",
     {100, 50},
     {0.5f, 0.5f},
     {40, 20},
     1,
     1,
     0,
     false,
     {0, 0},
     {80, 40},
     {40, 20},
     {120, 60},
     {80, 40, 40, 20}},
    {"non-uniform scale about a corner anchor",
     {10, 10},
     {0, 0},
     {10, 10},
     2,
     3,
     0,
     false,
     {0, 0},
     {10, 10},
     {10, 10},
     {30, 40},
     {10, 10, 20, 30}},
    {"clockwise quarter turn about the centre",
     {0, 0},
     {0.5f, 0.5f},
     {40, 20},
     1,
     1,
     90,
     false,
     {40, 10},
     {0, -20},
     {20, 20},
     {10, 0},
     {-10, -20, 20, 40}},
    {"scale applies before rotation",
     {5, 5},
     {0, 0},
     {10, 10},
     2,
     1,
     90,
     false,
     {10, 0},
     {5, -15},
     {0, 10},
     {15, 5},
     {5, -15, 10, 20}},
    {"negative rotation turns counter-clockwise",
     {0, 0},
     {0, 0},
     {10, 10},
     1,
     1,
     -90,
     false,
     {10, 0},
     {0, 10},
     {0, 10},
     {-10, 0},
     {-10, 0, 10, 10}},
    {"ignore anchor: position places the origin",
     {10, 20},
     {0.5f, 0.5f},
     {100, 50},
     1,
     1,
     0,
     true,
     {0, 0},
     {10, 20},
     {100, 50},
     {110, 70},
     {10, 20, 100, 50}},
    {"ignore anchor still turns about the anchor",
     {10, 20},
     {0.5f, 0.5f},
     {100, 50},
     1,
     1,
     180,
     true,
     {0, 0},
     {110, 70},
     {100, 50},
     {10, 20},
     {10, 20, 100, 50}},
    {"ignore anchor still scales about the anchor",
     {0, 0},
     {0.5f, 0.5f},
     {100, 50},
     2,
     2,
     0,
     true,
     {0, 0},
     {-50, -25},
     {100, 50},
     {150, 75},
     {-50, -25, 200, 100}},
};

class NodeTransform : public EngineTest, public ::testing::WithParamInterface<TransformCase> {};

TEST_P(NodeTransform, MapsContentIntoParentAndBounds) {
    const TransformCase& c = GetParam();
    Node* n = Node::create();
    n->setContentSize(c.size);
    n->setAnchorPoint(c.anchor);
    n->setIgnoreAnchorPointForPosition(c.ignoreAnchor);
    n->setPosition(c.position);
    n->setScale(c.scaleX, c.scaleY);
    n->setRotation(c.rotation);

    AffineTransform t = n->getNodeToParentTransform();
    expectNear(t.apply(c.local1), c.parent1);
    expectNear(t.apply(c.local2), c.parent2);
    // The box is the upright rectangle around the turned corners, so a 40 x 20 node after a
    // quarter turn reports 20 x 40.
    Rect box = n->getBoundingBox();
    expectNear(box.origin, c.bounds.origin);
    EXPECT_NEAR(box.size.width, c.bounds.size.width, 1e-3f);
    EXPECT_NEAR(box.size.height, c.bounds.size.height, 1e-3f);
    // A detached node's world is its parent space, and the conversions invert each other.
    expectNear(n->convertToWorldSpace(c.local1), c.parent1);
    // Goes back from the second point, so both mapped points take part in the check of the
    // inverse.
    expectNear(n->convertToNodeSpace(c.parent2), c.local2);
}

// Characters GoogleTest does not allow in names become underscores one by one, so the colon and
// the space after "ignore anchor" give two in a row.
INSTANTIATE_TEST_SUITE_P(Cases, NodeTransform, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string s = info.param.name;
    for (char& ch : s)
        if (!isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return s;
});

// Three levels, with scale and rotation in the middle one, so a conversion that skips an ancestor
// or combines them in the wrong order misses the expected points.
TEST_F(EngineTest, WorldConversionsComposeEveryAncestor) {
    Node* root = Node::create();
    Node* parent = Node::create();
    parent->setPosition(100, 100);
    parent->setScale(2);
    parent->setRotation(90);
    Node* child = Node::create();
    child->setPosition(10, 0);
    child->setContentSize(Size(4, 6));
    // Puts the anchor at (2, 3) in the child's content. The calls ending in AR measure from there,
    // the others from the content's lower left corner, which is why (0, 0) and (2, 3) mean the
    // same place below.
    child->setAnchorPoint(Vec2(0.5f, 0.5f));
    root->setPosition(1000, 0);
    root->addChild(parent);
    parent->addChild(child);

    // The child's anchor sits at (10, 0) in the parent: scaled (20, 0), turned clockwise (0, -20).
    expectNear(child->convertToWorldSpaceAR(Vec2()), Vec2(1100, 80));
    // The parent adds (100, 100) and the root (1000, 0) to the turned offset (0, -20), giving
    // (1100, 80).
    expectNear(child->convertToWorldSpace(Vec2(2, 3)), Vec2(1100, 80));
    expectNear(child->convertToNodeSpaceAR(Vec2(1100, 80)), Vec2());
    expectNear(child->convertToNodeSpace(Vec2(1100, 80)), Vec2(2, 3));
    // One point to the child's right is two to the parent's right, i.e. two down in the world.
    expectNear(child->convertToWorldSpaceAR(Vec2(1, 0)), Vec2(1100, 78));
}

} // namespace
} // namespace floe::test
