// Actions reached through nodes in a running scene: tags, and what happens when nodes leave.

#include "action_test_support.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"

namespace floe::test {
namespace {

// Tells when it is destroyed.
class Probe : public Node {
public:
    // The flag is borrowed and written from the destructor, so it must outlive the probe. The
    // tests keep it on their stack and expect the node to be gone before they return.
    static Probe* create(bool* destroyed) {
        auto* probe = new Probe;
        probe->mDestroyed = destroyed;
        return createAutoreleased(probe);
    }
    ~Probe() override { *mDestroyed = true; }

private:
    bool* mDestroyed = nullptr;
};

class NodeActions : public ::testing::Test {
protected:
    void SetUp() override {
        // The director is one instance shared by all tests, so state left by an earlier one is
        // cleared first.
        director.reset();
        scene = Scene::create();
        director.runWithScene(scene.get());
        director.stepFrames(1);
    }
    void TearDown() override {
        // The fixture's reference to the scene goes last, so the scene is still alive while the
        // director resets.
        director.reset();
        scene.reset();
    }

    Director& director = Director::getInstance();
    RefPtr<Scene> scene;
};

TEST_F(NodeActions, TagsThroughTheNode) {
    Node* node = Node::create();
    scene->addChild(node);
    Action* hop = MoveBy::create(1, Vec2(10, 0));
    hop->setTag(100);
    node->runAction(hop);
    Action* idle = RepeatForever::create(DelayTime::create(0.6f));
    idle->setTag(99);
    node->runAction(idle);
    EXPECT_EQ(node->getActionByTag(100), hop);
    EXPECT_EQ(node->getActionByTag(99), idle);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);

    node->stopActionByTag(100);
    EXPECT_EQ(node->getActionByTag(100), nullptr);
    // Six frames would carry the hop 10 * 0.1 = 1 unit, so a position of 0 shows that it was
    // stopped before its first step.
    director.stepFrames(6);
    EXPECT_EQ(node->getPositionX(), 0.0f);

    node->stopAllActions();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(NodeActions, ActionsRunThroughTheFrameLoopWithExactTiming) {
    Node* node = Node::create();
    scene->addChild(node);
    // 0.15 s + 0.4 s = 0.55 s, which is 33 frames: still running after 32 (0.533 s), gone after
    // one more.
    node->runAction(Sequence::create(MoveBy::create(0.15f, Vec2(15, 0)), MoveBy::create(0.4f, Vec2(40, 0))));
    director.stepFrames(32);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    director.stepFrames(1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(node->getPositionX(), 55.0f);
}

TEST_F(NodeActions, RemovedNodeIsStoppedAndFreedAndNeverTouchedAgain) {
    bool destroyed = false;
    Probe* node = Probe::create(&destroyed);
    scene->addChild(node);
    node->runAction(MoveBy::create(1, Vec2(60, 0)));
    node->runAction(
        RepeatForever::create(Sequence::create(DelayTime::create(0.1f), CallFunc::create([] {}))));
    director.stepFrames(3);
    node->removeFromParent(); // the parent held the only reference besides the manager
    director.stepFrames(1);
    EXPECT_TRUE(destroyed);
    // Sixty frames cover the 57 the move had left and ten rounds of the 0.1 s loop.
    director.stepFrames(60); // under the sanitizers a stale action would report here
}

TEST_F(NodeActions, NodeCanRemoveItselfFromItsOwnCallback) {
    bool destroyed = false;
    int after = 0;
    Probe* node = Probe::create(&destroyed);
    scene->addChild(node);
    // The removal happens in frame 6, while this very sequence is being stepped. The last callback
    // takes no time and would follow in the same frame if the sequence went on. The lambda holds a
    // plain pointer, so it does not keep the node alive.
    node->runAction(Sequence::create(DelayTime::create(0.1f),
                                     CallFunc::create([node] { node->removeFromParent(); }),
                                     CallFunc::create([&] { ++after; })));
    // A second action on the same node, so the removal also has to deal with one that is not the
    // caller.
    node->runAction(MoveBy::create(1, Vec2(60, 0)));
    director.stepFrames(8);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(after, 0);
}

TEST_F(NodeActions, ActionsWaitOffstageAndSurviveARemovalWithoutCleanup) {
    // Held by a RefPtr because no parent owns the node during the first ten frames, nor between
    // the removal and the second addChild.
    RefPtr<Node> node = Node::create();
    node->runAction(MoveBy::create(0.1f, Vec2(6, 0)));
    director.stepFrames(10);
    EXPECT_EQ(node->getPositionX(), 0.0f); // not in the scene yet
    scene->addChild(node.get());
    director.stepFrames(3);
    EXPECT_NEAR(node->getPositionX(), 3.0f, 1e-3f);

    // Without cleanup the half-finished move is kept but stands still: ten frames pass at 3 units,
    // then three more frames on stage complete the 6.
    node->removeFromParentAndCleanup(false);
    director.stepFrames(10);
    EXPECT_NEAR(node->getPositionX(), 3.0f, 1e-3f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    scene->addChild(node.get());
    director.stepFrames(3);
    EXPECT_FLOAT_EQ(node->getPositionX(), 6.0f);
}

} // namespace
} // namespace floe::test
