// Touch dispatch: front-most listener first, claiming and swallowing, moved / ended to the claimers
// only, hidden or detached nodes, listeners that die with their node or change during dispatch.

#include "engine/event/Event.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "node_test_support.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace floe::test {
namespace {

using Log = std::vector<std::string>;

// Touches are fed in through the Director and every listener callback appends its node's name and
// the phase to one shared log, so most tests compare that log with an exact sequence. A running
// scene is set up first; nodes are then added and named, and listeners are tied to them, which
// gives each listener its place in the order and its lifetime. Some tests change nodes or
// listeners between phases, or from inside a callback, to see who still hears the touch.
class TouchTest : public EngineTest {
protected:
    Director& director = Director::getInstance();
    EventDispatcher& dispatcher = director.getEventDispatcher();
    Log log;
    Scene* scene = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        scene = Scene::create();
        director.runWithScene(scene);
    }
    Node* child(Node* parent, const std::string& name, int z = 0) {
        Node* n = Node::create();
        n->setName(name);
        parent->addChild(n, z);
        return n;
    }
    // claims: what onTouchBegan answers.
    EventListenerTouchOneByOne* listen(Node* node, bool claims, bool swallows) {
        auto* l = EventListenerTouchOneByOne::create();
        // The name is copied into the callbacks, so they do not need the node later. The node must
        // therefore be named before this call.
        std::string name = node->getName();
        l->setSwallowTouches(swallows);
        l->onTouchBegan = [this, name, claims](Touch*, Event* e) {
            EXPECT_EQ(e->getEventCode(), Event::Code::BEGAN);
            log.push_back(name + ".began");
            return claims;
        };
        l->onTouchMoved = [this, name](Touch*, Event*) { log.push_back(name + ".moved"); };
        l->onTouchEnded = [this, name](Touch*, Event*) { log.push_back(name + ".ended"); };
        l->onTouchCancelled = [this, name](Touch*, Event*) { log.push_back(name + ".cancelled"); };
        // Registering against the node, not with a fixed number, makes priority follow the drawing
        // order.
        dispatcher.addEventListenerWithSceneGraphPriority(l, node);
        return l;
    }
    void tap() {
        director.handleTouchBegan(Vec2(5, 5));
        director.handleTouchMoved(Vec2(6, 6));
        director.handleTouchEnded(Vec2(7, 7));
    }
};

TEST_F(TouchTest, BeganGoesFrontMostFirstInDrawingOrder) {
    Node* back = child(scene, "back", 0);
    Node* front = child(scene, "front", 1);
    Node* behindBack = child(back, "behindBack", -1); // drawn before its parent
    Node* onBack = child(back, "onBack", 0);
    Node* tie = child(scene, "tie", 1); // same z as front, added later: drawn over it
    // These listeners ask to swallow but refuse the touch, so the began travels through all of
    // them and the log shows the full order.
    for (Node* n : {back, front, behindBack, onBack, tie})
        listen(n, false, true);
    // The scene was given no name, so its entry is just ".began". It is drawn beneath its children
    // and comes last.
    listen(scene, false, true);
    director.handleTouchBegan(Vec2(1, 1));
    EXPECT_EQ(log,
              (Log{"tie.began", "front.began", "onBack.began", "back.began", "behindBack.began", ".began"}));

    // Reordering changes the priority at once.
    log.clear();
    // Moving back to z 5 lifts its whole subtree over tie and front. Within the subtree the order
    // stays onBack, back, behindBack.
    scene->reorderChild(back, 5);
    director.handleTouchBegan(Vec2(1, 1));
    EXPECT_EQ(log,
              (Log{"onBack.began", "back.began", "behindBack.began", "tie.began", "front.began", ".began"}));
}

TEST_F(TouchTest, SwallowingClaimerStopsTheBeganOthersShareIt) {
    struct Case {
        const char* name;
        bool frontClaims, frontSwallows;
        Log expected;
    };
    // The back listener claims and shares in each case, so only the front one's answers vary. In
    // the last case the front refuses, and so gets neither moved nor ended.
    const Case cases[] = {
        {"swallowing claimer keeps it", true, true, {"front.began", "front.moved", "front.ended"}},
        {"sharing claimer passes the began on",
         true,
         false,
         {"front.began", "back.began", "front.moved", "back.moved", "front.ended", "back.ended"}},
        {"a refusal never swallows", false, true, {"front.began", "back.began", "back.moved", "back.ended"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Node names repeat from case to case, so old listeners, log entries and nodes are cleared
        // to keep one case out of the next.
        dispatcher.removeAllEventListeners();
        log.clear();
        scene->removeAllChildren();
        Node* back = child(scene, "back", 0);
        Node* front = child(scene, "front", 1);
        listen(front, c.frontClaims, c.frontSwallows);
        listen(back, true, false);
        tap();
        EXPECT_EQ(log, c.expected);
    }
}

TEST_F(TouchTest, TouchCarriesStartPreviousAndCurrentLocations) {
    Node* n = child(scene, "n");
    auto* l = EventListenerTouchOneByOne::create();
    std::vector<Vec2> seen;
    l->onTouchBegan = [&](Touch*, Event* e) {
        EXPECT_EQ(e->getCurrentTarget(), n);
        return true;
    };
    l->onTouchMoved = [&](Touch* t, Event*) {
        // Each move overwrites the record, so the second one remains: the start is still (100,
        // 200), the previous point is (120, 190), and the delta is (170 - 120, 180 - 190) = (50,
        // -10).
        seen = {t->getStartLocation(), t->getPreviousLocation(), t->getLocation(), t->getDelta()};
    };
    dispatcher.addEventListenerWithSceneGraphPriority(l, n);
    director.handleTouchBegan(Vec2(100, 200));
    director.handleTouchMoved(Vec2(120, 190));
    director.handleTouchMoved(Vec2(170, 180));
    EXPECT_EQ(seen, (std::vector<Vec2>{{100, 200}, {120, 190}, {170, 180}, {50, -10}}));
}

TEST_F(TouchTest, HiddenAncestorsDetachedAndDisabledListenersHearNothing) {
    Node* parent = child(scene, "parent");
    Node* inner = child(parent, "inner");
    listen(inner, true, false);
    // No parent holds this node, so the RefPtr keeps it alive. Its listener stays silent because
    // the node is outside the scene, not because it was destroyed.
    RefPtr<Node> detached = Node::create();
    detached->setName("detached");
    listen(detached, true, false);
    // This node is visible and in the scene, so the disabled flag alone must silence the listener.
    EventListenerTouchOneByOne* disabled = listen(child(scene, "disabled"), true, false);
    disabled->setEnabled(false);

    parent->setVisible(false);
    tap();
    EXPECT_TRUE(log.empty());
    // Showing the parent again is enough for inner to hear touches; hiding it did not drop the
    // registration.
    parent->setVisible(true);
    tap();
    EXPECT_EQ(log, (Log{"inner.began", "inner.moved", "inner.ended"}));
}

TEST_F(TouchTest, ListenerGoesWithItsNode) {
    bool gone = false;
    {
        // Destroyed: the last reference goes.
        Node* n = child(scene, "n");
        EventListenerTouchOneByOne* l = listen(n, true, false);
        // The extra reference lets the test examine the listener after its node is gone.
        l->retain();
        // Passing false skips the cleanup, so the listener's removal has to come from the node's
        // destruction, once the pool gives up its references.
        n->removeFromParentAndCleanup(false);
        AutoreleasePool::getInstance().clear();
        EXPECT_FALSE(l->isRegistered());
        // A count of one is the reference retained above. It is read before release(), after which
        // l may no longer be used.
        gone = l->getReferenceCount() == 1;
        l->release();
    }
    EXPECT_TRUE(gone) << "the dispatcher let go of the listener";

    // Cleaned up: removed from the scene with cleanup, though still alive.
    RefPtr<Node> kept = child(scene, "kept");
    listen(kept, true, false);
    // This removal does clean up, while the RefPtr keeps the node alive. Adding the node back to
    // the scene does not bring the listener back.
    kept->removeFromParent();
    scene->addChild(kept);
    tap();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(dispatcher.getListenerCount(), 0u);
}

TEST_F(TouchTest, ClaimerRemovedMidTouchHearsNoMore) {
    Node* a = child(scene, "a", 1);
    Node* b = child(scene, "b", 0);
    listen(a, true, false);
    listen(b, true, false);
    // Neither listener swallows, so both a and b claim this touch and would normally hear its
    // later phases.
    director.handleTouchBegan(Vec2());
    a->removeFromParent();
    AutoreleasePool::getInstance().clear(); // a is destroyed mid-touch
    director.handleTouchMoved(Vec2(1, 1));
    director.handleTouchEnded(Vec2(1, 1));
    // The destroyed claimer gets no cancelled entry either; b carries on undisturbed.
    EXPECT_EQ(log, (Log{"a.began", "b.began", "b.moved", "b.ended"}));
}

TEST_F(TouchTest, ListenersAddedOrRemovedDuringDispatchAreSafe) {
    Node* front = child(scene, "front", 2);
    Node* middle = child(scene, "middle", 1);
    Node* back = child(scene, "back", 0);
    EventListenerTouchOneByOne* middleListener = listen(middle, true, false);
    listen(back, true, false);
    auto* remover = EventListenerTouchOneByOne::create();
    remover->onTouchBegan = [&](Touch*, Event*) {
        log.push_back("front.began");
        // The callback alters the list while the began is being delivered. It returns false, so
        // the touch would go on to middle and back, but both are unregistered by then. The added
        // node is frontmost, yet it joined too late for this began.
        dispatcher.removeEventListener(middleListener);
        Node* added = child(scene, "added", 3);
        listen(added, true, false);
        back->removeFromParent(); // its listener goes with the cleanup
        return false;
    };
    dispatcher.addEventListenerWithSceneGraphPriority(remover, front);
    director.handleTouchBegan(Vec2());
    director.handleTouchEnded(Vec2());
    // Nobody claimed the touch, so the ended sent above reaches no listener, the new one included.
    EXPECT_EQ(log, (Log{"front.began"}));

    log.clear();
    // With no began callback the front listener claims nothing, and the next touch no longer adds
    // nodes. The new listener now gets a complete touch.
    remover->onTouchBegan = nullptr;
    tap();
    EXPECT_EQ(log, (Log{"added.began", "added.moved", "added.ended"}));
}

TEST_F(TouchTest, SecondRegistrationAndNullsAreRefused) {
    Node* a = child(scene, "a");
    Node* b = child(scene, "b");
    EventListenerTouchOneByOne* l = listen(a, true, false);
    // The listener already belongs to a, so this second registration is ignored instead of moving
    // it to b.
    dispatcher.addEventListenerWithSceneGraphPriority(l, b);
    dispatcher.addEventListenerWithSceneGraphPriority(nullptr, b);
    dispatcher.addEventListenerWithSceneGraphPriority(EventListenerTouchOneByOne::create(), nullptr);
    // One listener remains of four attempts: the repeat, the null listener and the null node each
    // add nothing.
    EXPECT_EQ(dispatcher.getListenerCount(), 1u);
    EXPECT_EQ(l->getAssociatedNode(), a);
}

TEST_F(TouchTest, NewBeganCancelsAnUnfinishedTouch) {
    listen(child(scene, "n"), true, false);
    director.handleTouchBegan(Vec2());
    // A second began while the first touch is open closes that touch with a cancel before the new
    // one is delivered, so the claimer sees each touch finish.
    director.handleTouchBegan(Vec2());
    director.handleTouchEnded(Vec2());
    director.handleTouchEnded(Vec2()); // nothing left to end
    EXPECT_EQ(log, (Log{"n.began", "n.cancelled", "n.began", "n.ended"}));
}

} // namespace
} // namespace floe::test
