// The node tree: drawing order, z-order ties and reorder, opacity and colour cascading, ownership,
// and the life-cycle callbacks.

#include "engine/core/Scheduler.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "node_test_support.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace floe::test {
namespace {

using Log = std::vector<std::string>;

// The nodes write to the log they were created with, so pass that same log here. Clearing it first
// keeps the previous pass out of the result, and the returned copy stays intact when a later call
// clears the log again.
Log drawOrder(Node* root, Log& log) {
    log.clear();
    RecordingRenderer renderer;
    root->visit(renderer, AffineTransform::identity());
    return log;
}

// Children with a negative z come before P, the rest after it, and equal z keeps the order of
// adding: b and e share -1, a and c share 0.
TEST_F(EngineTest, DrawsNegativeZBeforeParentAndTiesInArrivalOrder) {
    Log log;
    Node* p = NamedNode::create("P", &log);
    p->addChild(NamedNode::create("a", &log), 0);
    p->addChild(NamedNode::create("b", &log), -1);
    p->addChild(NamedNode::create("c", &log), 0);
    p->addChild(NamedNode::create("d", &log), 1);
    p->addChild(NamedNode::create("e", &log), -1);
    EXPECT_EQ(drawOrder(p, log), (Log{"b", "e", "P", "a", "c", "d"}));

    // A reorder goes behind the others of its z-order, even to the same z.
    p->reorderChild(p->getChildByName("a"), 0);
    // The z of a stays 0, yet it moves behind c: a reorder counts as a new arrival.
    EXPECT_EQ(drawOrder(p, log), (Log{"b", "e", "P", "c", "a", "d"}));
    // Setting the z on the child is enough to make its parent sort again; d goes from last (1) to
    // first (-5), ahead of b and e at -1.
    p->getChildByName("d")->setLocalZOrder(-5);
    EXPECT_EQ(drawOrder(p, log), (Log{"d", "b", "e", "P", "c", "a"}));
    // getChildren reports the same drawing order.
    std::vector<std::string> names;
    for (Node* child : p->getChildren())
        names.push_back(child->getName());
    // The parent itself is not in the list, so P is missing between the negative and the other
    // children.
    EXPECT_EQ(names, (Log{"d", "b", "e", "c", "a"}));
}

TEST_F(EngineTest, InvisibleNodeSkipsItsWholeSubtree) {
    Log log;
    Node* root = NamedNode::create("root", &log);
    Node* hidden = NamedNode::create("hidden", &log);
    // At -1 this child would draw before its parent does, so visibility has to be tested before
    // the negative children are visited, not just before the node's own drawing.
    hidden->addChild(NamedNode::create("under", &log), -1);
    hidden->addChild(NamedNode::create("over", &log), 1);
    root->addChild(hidden);
    root->addChild(NamedNode::create("sibling", &log));
    hidden->setVisible(false);
    EXPECT_EQ(drawOrder(root, log), (Log{"root", "sibling"}));
}

// Displayed opacity is the node's own value times the parent's displayed value over 255, provided
// the parent cascades; otherwise it is the node's own value.
TEST_F(EngineTest, OpacityCascadesOnlyThroughCascadingParents) {
    Node* parent = Node::create();
    Node* child = Node::create();
    Node* grandchild = Node::create();
    parent->addChild(child);
    child->addChild(grandchild);
    child->setOpacity(128);
    parent->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 128) << "parent does not cascade yet";

    // The opacities were set earlier, so switching the cascade on must itself push the values
    // down: 128 * 128 / 255 gives 64.
    parent->setCascadeOpacityEnabled(true);
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 255) << "the child does not cascade";
    child->setCascadeOpacityEnabled(true);
    // The grandchild multiplies by the child's displayed 64, not its own 128: 255 * 64 / 255 = 64.
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 64);

    parent->setOpacity(0);
    EXPECT_EQ(child->getDisplayedOpacity(), 0);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 0);
    EXPECT_EQ(child->getOpacity(), 128) << "own opacity is kept";

    // A child added later picks the cascade up at once; a removed one loses it.
    Node* late = Node::create();
    // Coming back from 0 loses nothing, because the product is formed from the kept own values and
    // not from the last displayed one.
    parent->setOpacity(255);
    parent->addChild(late);
    late->setOpacity(100);
    EXPECT_EQ(late->getDisplayedOpacity(), 100);
    parent->setOpacity(51);
    // 100 * 51 / 255 = 20.
    EXPECT_EQ(late->getDisplayedOpacity(), 20);
    // Holds the node through its removal, so that it can still be read whatever the parent's
    // release does.
    late->retain();
    parent->removeChild(late);
    EXPECT_EQ(late->getDisplayedOpacity(), 100);
    late->release();

    // Switching the cascade off must refresh the children as well, which fall back to their own
    // opacity.
    parent->setCascadeOpacityEnabled(false);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
}

// The rule is the one for opacity, applied to red, green and blue apart: 255 * 255 / 255 = 255,
// 255 * 0 / 255 = 0 and 128 * 128 / 255 = 64.
TEST_F(EngineTest, ColourCascadesPerChannel) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setCascadeColorEnabled(true);
    parent->setColor(Color3B{255, 0, 128});
    child->setColor(Color3B{255, 255, 128});
    EXPECT_EQ(child->getDisplayedColor(), (Color3B{255, 0, 64}));
    EXPECT_EQ(child->getColor(), (Color3B{255, 255, 128}));
}

TEST_F(EngineTest, ParentKeepsChildrenAliveAndRemovalReleasesThem) {
    Node* parent = Node::create();
    Node* child = Node::create();
    // Nothing else owns the parent once the pool is cleared below.
    parent->retain();
    parent->addChild(child, 0, 7);
    // Drops the references left from creation, so the count of 1 that follows is the parent's hold
    // on the child.
    AutoreleasePool::getInstance().clear();
    ASSERT_EQ(child->getReferenceCount(), 1u);
    EXPECT_EQ(parent->getChildByTag(7), child);
    EXPECT_EQ(child->getParent(), parent);

    // Raises the count to 2, and removal takes it back to 1. Without this the removal would
    // destroy the child before the checks read it.
    child->retain();
    parent->removeChildByTag(7);
    EXPECT_EQ(child->getParent(), nullptr);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_EQ(child->getReferenceCount(), 1u);
    child->release();
    parent->release();
}

// The valid calls build the chain a, b, c; the four after them must leave it as it is.
TEST_F(EngineTest, AddChildRefusesBadInputAndKeepsTheTree) {
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    a->addChild(b);
    b->addChild(c);
    // The root a has no parent, so the rule against a second parent does not catch this; the
    // ancestors of c have to be looked at.
    c->addChild(a); // a cycle
    a->addChild(c); // c already has a parent
    a->addChild(nullptr);
    b->addChild(b);
    EXPECT_EQ(a->getParent(), nullptr);
    EXPECT_EQ(c->getParent(), b);
    EXPECT_EQ(a->getChildrenCount(), 1u);
    EXPECT_EQ(b->getChildrenCount(), 1u);
}

// Each phase goes through the whole subtree before the next one starts, and the log shows children
// ahead of their parent.
TEST_F(EngineTest, LifeCycleReachesChildrenAndLateArrivals) {
    Log log;
    Scene* scene = Scene::create();
    Node* parent = LifeNode::create("parent", &log);
    parent->addChild(LifeNode::create("child", &log));
    scene->addChild(parent);
    EXPECT_TRUE(log.empty()) << "nothing runs before the scene does";

    // The callbacks arrive within this call; no frame is stepped before the log is checked.
    Director::getInstance().runWithScene(scene);
    EXPECT_EQ(log, (Log{"child.enter", "parent.enter", "child.finish", "parent.finish"}));
    EXPECT_TRUE(parent->isRunning());
    EXPECT_EQ(parent->getScene(), scene);

    log.clear();
    // The parent is already running, so the newcomer gets both callbacks at once, and those
    // already there are not told again.
    parent->addChild(LifeNode::create("late", &log));
    EXPECT_EQ(log, (Log{"late.enter", "late.finish"}));

    log.clear();
    parent->removeFromParent();
    EXPECT_EQ(log, (Log{"child.exitStart", "late.exitStart", "parent.exitStart", "child.exit", "late.exit",
                        "parent.exit"}));
    // The removed parent keeps its children; they have merely stopped running.
    EXPECT_FALSE(parent->getChildren().front()->isRunning());
}

// Fixed height keeps 1136 and takes the width from the frame's shape: 1136 * 1536 / 2048 = 852.
TEST_F(EngineTest, SceneAndLayerCoverTheVisibleAreaFromTheirOrigin) {
    Director::getInstance().setFrameSize(1536, 2048);
    Director::getInstance().setDesignResolutionSize(640, 1136, ResolutionPolicy::FIXED_HEIGHT);
    for (Node* n : {static_cast<Node*>(Scene::create()), static_cast<Node*>(Layer::create())}) {
        EXPECT_EQ(n->getContentSize(), Size(852, 1136));
        EXPECT_EQ(n->getAnchorPoint(), Vec2(0.5f, 0.5f));
        n->setPosition(10, 20);
        // The anchor does not shift these nodes. If it did, the local origin would land at (10 -
        // 426, 20 - 568).
        expectNear(n->convertToWorldSpace(Vec2()), Vec2(10, 20));
    }
}

TEST_F(EngineTest, TimersWaitForTheNodeToRunAndCleanupDropsThem) {
    RefPtr<Node> node = Node::create();
    RefPtr<Scene> scene = Scene::create(); // kept across the frames before it runs
    int fired = 0;
    // Even with no delay the timer has to wait until the node runs.
    node->scheduleOnce([&](float) { ++fired; }, 0.0f, "t");
    scene->addChild(node);
    Director::getInstance().stepFrames(3);
    EXPECT_EQ(fired, 0) << "the scene is not running";

    Director::getInstance().runWithScene(scene);
    Director::getInstance().stepFrames(1);
    EXPECT_EQ(fired, 1);

    node->scheduleOnce([&](float) { ++fired; }, 1.0f, "t");
    node->removeFromParent(); // cleanup
    scene->addChild(node);
    // Two seconds of frames, twice the dropped timer's delay; adding the node again does not bring
    // the timer back.
    Director::getInstance().stepFrames(120);
    EXPECT_EQ(fired, 1);
}

} // namespace
} // namespace floe::test
