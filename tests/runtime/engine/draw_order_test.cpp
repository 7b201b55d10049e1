// What a tree draws and in which order, through the recording renderer: z-order and arrival,
// reordering, hidden subtrees, colour layers and nested clipping.

#include "draw_support.h"
#include "engine/scene/ClippingRectangleNode.h"
#include "engine/scene/LayerColor.h"

#include <gtest/gtest.h>

namespace floe::testing {
namespace {

// Turns draw order into a list of numbers: the tests build trees of numbered markers and compare
// the red channels of the recorded quads.
class DrawOrderTest : public DrawTest {
protected:
    // A 1 x 1 fill whose red channel names it.
    static LayerColor* marker(uint8_t id) { return LayerColor::create(Color4B(id, 0, 0, 255), 1, 1); }

    // Draws the tree afresh and reads the fills in the order they were made. It clears the
    // recording of the previous draw, so it can be called again after each change to the tree.
    std::vector<int> drawnIds(Node* root) {
        drawTree(root);
        std::vector<int> ids;
        for (const RecordedDraw& quad : mRenderer.quads())
            ids.push_back(quad.color.r);
        return ids;
    }
};

// Children with negative z come before their parent, the others after it, and equal z keeps the
// order of adding. So 2 and 5 lead, then 100, then a's whole subtree (6, 1, 7) ahead of 4, which
// arrived later with the same z, and 3 last.
TEST_F(DrawOrderTest, NegativeZBeforeTheParentTiesByArrival) {
    LayerColor* root = marker(100);
    LayerColor* a = marker(1);
    root->addChild(a, 0);
    root->addChild(marker(2), -1);
    root->addChild(marker(3), 1);
    root->addChild(marker(4), 0);
    root->addChild(marker(5), -1);
    LayerColor* grandchild = marker(6);
    a->addChild(grandchild, -5); // behind a, but still in front of everything before a
    a->addChild(marker(7), 2);

    EXPECT_EQ(drawnIds(root), (std::vector<int>{2, 5, 100, 6, 1, 7, 4, 3}));

    // Reordering to the same z puts the child behind the others of that z.
    root->reorderChild(a, 0);
    EXPECT_EQ(drawnIds(root), (std::vector<int>{2, 5, 100, 4, 6, 1, 7, 3}));
    // Now lower than the -1 of markers 2 and 5, so a moves to the very front of the list and takes
    // its children along. Their own z counts only within a.
    root->reorderChild(a, -2);
    EXPECT_EQ(drawnIds(root), (std::vector<int>{6, 1, 7, 2, 5, 100, 4, 3}));

    // A hidden node hides its whole subtree.
    a->setVisible(false);
    EXPECT_EQ(drawnIds(root), (std::vector<int>{2, 5, 100, 4, 3}));
}

TEST_F(DrawOrderTest, ColourLayerFillsItsContentFromItsOrigin) {
    LayerColor* layer = LayerColor::create(Color4B(0, 0, 0, 50), 30, 40);
    ASSERT_NE(layer, nullptr);
    layer->setPosition(10, 20); // a layer's position places its origin, whatever its anchor
    drawTree(layer);
    auto quads = mRenderer.quads();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].kind, RecordedDraw::Kind::FillQuad);
    EXPECT_EQ(quads[0].corners[0], Vec2(10, 20));
    // Corner 0 is the lower left and corner 3 the upper right: (10 + 30, 20 + 40).
    EXPECT_EQ(quads[0].corners[3], Vec2(40, 60));
    EXPECT_EQ(quads[0].color, Color4B(0, 0, 0, 50));

    // Opacity multiplies the colour's own alpha; the same through a cascading parent.
    struct Case {
        uint8_t own, parent;
        // The colour's 50 times both opacities as fractions of 255: it stays 50 when both are full
        // and becomes 0 when either is 0.
        uint8_t alpha;
    } cases[] = {{255, 255, 50}, {0, 255, 0}, {255, 0, 0}};
    for (const Case& c : cases) {
        Node* parent = Node::create();
        // Without cascading, the parent's opacity would not reach the layer and the last case
        // would still show 50.
        parent->setCascadeOpacityEnabled(true);
        LayerColor* dim = LayerColor::create(Color4B(0, 0, 0, 50), 30, 40);
        parent->addChild(dim);
        dim->setOpacity(c.own);
        parent->setOpacity(c.parent);
        drawTree(parent);
        ASSERT_EQ(mRenderer.quads().size(), 1u);
        EXPECT_EQ(mRenderer.quads()[0].color.a, c.alpha) << int(c.own) << " " << int(c.parent);
    }
    layer->setOpacity(128);
    drawTree(layer);
    // Whole-number division cuts the fraction off: a displayed opacity of 128 gives 6400 / 255 =
    // 25.
    EXPECT_EQ(mRenderer.quads()[0].color.a, 50 * layer->getDisplayedOpacity() / 255);

    // The fill follows the content size at the next draw: (10 + 5, 20 + 6) is the new upper right
    // corner.
    layer->setContentSize(Size(5, 6));
    drawTree(layer);
    EXPECT_EQ(mRenderer.quads()[0].corners[3], Vec2(15, 26));
}

// The inner clip reaches beyond the outer one, so the area in force must be their overlap, and it
// must widen again as each clip is popped.
TEST_F(DrawOrderTest, NestedClipsIntersectAndUnwind) {
    Node* root = Node::create();
    ClippingRectangleNode* outer = ClippingRectangleNode::create(Rect(0, 0, 50, 50));
    outer->setPosition(100, 100);
    ClippingRectangleNode* inner = ClippingRectangleNode::create(Rect(0, 0, 100, 100));
    inner->setPosition(20, 20);
    root->addChild(outer);
    outer->addChild(inner);
    inner->addChild(marker(1));
    outer->addChild(marker(2));
    root->addChild(marker(3));

    // Refers to the renderer's own list, which the next drawTree clears.
    const auto& calls = drawTree(root);
    using K = RecordedDraw::Kind;
    std::vector<K> kinds;
    for (const RecordedDraw& call : calls)
        kinds.push_back(call.kind);
    EXPECT_EQ(kinds, (std::vector<K>{K::PushClip, K::PushClip, K::FillQuad, K::PopClip, K::FillQuad,
                                     K::PopClip, K::FillQuad}));
    // `pushed` is the rectangle a node asks for, in world coordinates and not yet cut by the clips
    // around it. `clip` is the one in force for a draw.
    EXPECT_EQ(calls[0].pushed, Rect(100, 100, 50, 50));
    EXPECT_EQ(calls[1].pushed, Rect(120, 120, 100, 100));
    // The inner clip starts at 120 and the outer one ends at 150 on both axes, which leaves 30 x
    // 30.
    EXPECT_EQ(calls[2].clip, Rect(120, 120, 30, 30));
    // Marker 2 is drawn after the inner pop and sees the outer clip again. Marker 3, outside both,
    // sees none.
    EXPECT_EQ(calls[4].clip, Rect(100, 100, 50, 50));
    EXPECT_FALSE(calls[6].clip.has_value());
    EXPECT_EQ(mRenderer.clipDepth(), 0u);
}

TEST_F(DrawOrderTest, ClipFollowsScaleAndRotation) {
    struct Case {
        const char* what;
        float scale, rotation;
        // Scaling by 0.9 turns -275 into -247.5 and 550 into 495. A clockwise quarter turn sends
        // (x, y) to (y, -x), so y from -210 to 365 becomes the x range and the sides swap to 575 x
        // 550.
        Rect world;
    } cases[] = {
        {"scaled", 0.9f, 0, Rect(-247.5f, -189, 495, 517.5f)},
        {"quarter turn: axis-aligned bounds", 1, 90, Rect(-210, -275, 575, 550)},
    };
    for (const Case& c : cases) {
        ClippingRectangleNode* clip = ClippingRectangleNode::create(Rect(-275, -210, 550, 575));
        clip->setScale(c.scale);
        clip->setRotation(c.rotation);
        drawTree(clip);
        // One push and one pop: the clipping node draws nothing of its own.
        ASSERT_EQ(mRenderer.calls().size(), 2u) << c.what;
        const Rect& pushed = mRenderer.calls()[0].pushed;
        EXPECT_TRUE(nearPoint(pushed.origin, c.world.origin)) << c.what;
        EXPECT_TRUE(nearPoint(Vec2(pushed.size.width, pushed.size.height),
                              Vec2(c.world.size.width, c.world.size.height)))
            << c.what;
    }

    // Hidden or switched off: nothing is pushed.
    ClippingRectangleNode* clip = ClippingRectangleNode::create(Rect(0, 0, 10, 10));
    clip->addChild(marker(1));
    // Switching clipping off leaves the child visible, so its fill is the one call recorded.
    // Hiding the node removes that too.
    clip->setClippingEnabled(false);
    drawTree(clip);
    ASSERT_EQ(mRenderer.calls().size(), 1u);
    EXPECT_FALSE(mRenderer.calls()[0].clip.has_value());
    clip->setVisible(false);
    drawTree(clip);
    EXPECT_TRUE(mRenderer.calls().empty());
}

// A pop without a matching push throws, so a node that loses count of its clips fails its test at
// once.
TEST(NullRenderer, UnbalancedPopIsABug) {
    NullRenderer renderer;
    EXPECT_THROW(renderer.popClip(), std::logic_error);
}

} // namespace
} // namespace floe::testing
