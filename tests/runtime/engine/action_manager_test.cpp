// The action manager: tags, pausing, and staying safe when callbacks stop actions or drop nodes.

#include "action_test_support.h"

namespace floe::test {
namespace {

// Returns the same action so that tagging fits inside a run() call. The action must not be null,
// which is what create() gives for bad input.
Action* tagged(Action* action, int tag) {
    action->setTag(tag);
    return action;
}

// Tags need not be unique: two actions share 100, and a lookup gives the one added first.
TEST_F(ActionFixture, FindsAndRemovesActionsByTag) {
    Action* first = run(tagged(MoveBy::create(1, Vec2(60, 0)), 100));
    Action* second = run(tagged(ScaleTo::create(1, 2), 100));
    run(tagged(DelayTime::create(1), 7));
    EXPECT_EQ(manager.getActionByTag(100, node.get()), first);
    EXPECT_EQ(manager.getActionByTag(5, node.get()), nullptr);

    manager.removeActionByTag(100, node.get()); // the first with the tag only
    EXPECT_EQ(manager.getActionByTag(100, node.get()), second);
    EXPECT_EQ(manager.getNumberOfRunningActionsInTarget(node.get()), 2u);
    // Six frames of 1/60 s would have carried the move to x = 6 had it still been running.
    frames(6);
    EXPECT_EQ(node->getPositionX(), 0.0f); // the removed move never ran

    manager.removeAllActionsFromTarget(node.get());
    EXPECT_FALSE(running());
    EXPECT_EQ(manager.getActionByTag(7, node.get()), nullptr);
}

// 0.1 s is six frames: after five (0.083 s) the action is still listed, and the sixth both
// finishes and removes it, with no extra frame in between.
TEST_F(ActionFixture, FinishedActionIsGoneByTagInItsLastFrame) {
    run(tagged(MoveBy::create(0.1f, Vec2(1, 0)), 100));
    frames(5);
    EXPECT_NE(manager.getActionByTag(100, node.get()), nullptr);
    frame();
    EXPECT_EQ(manager.getActionByTag(100, node.get()), nullptr);
}

TEST_F(ActionFixture, RemoveAllActionsCoversEveryTarget) {
    RefPtr<Node> other = Node::create();
    run(DelayTime::create(1));
    run(DelayTime::create(1), other.get());
    manager.removeAllActions();
    EXPECT_FALSE(running());
    EXPECT_FALSE(running(other.get()));
}

TEST_F(ActionFixture, PausedTargetWaitsAndResumesWhereItWas) {
    run(MoveBy::create(0.2f, Vec2(12, 0)));
    // The move covers one point a frame. Time spent paused must not count, or the 30 waiting
    // frames would take it past its end at 12 instead of leaving it at 6.
    frames(6);
    manager.pauseTarget(node.get());
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 6.0f, 1e-3f);
    manager.resumeTarget(node.get());
    frames(6);
    EXPECT_FLOAT_EQ(node->getPositionX(), 12.0f);
    EXPECT_FALSE(running());

    RefPtr<Node> offstage = Node::create();
    // The last argument adds the target already paused, so ten frames, more than the six the move
    // needs, leave it unmoved and still listed.
    manager.addAction(MoveBy::create(0.1f, Vec2(1, 0)), offstage.get(), true);
    frames(10);
    EXPECT_EQ(offstage->getPositionX(), 0.0f);
    EXPECT_TRUE(running(offstage.get()));
}

TEST_F(ActionFixture, ManagerKeepsTargetAndActionAliveWhileRunning) {
    Node* loose = Node::create();
    Action* action = MoveBy::create(0.1f, Vec2(1, 0));
    run(action, loose);
    // Clearing the pool drops the reference that create() left there, so the counts of 1 below are
    // the manager's own.
    AutoreleasePool::getInstance().clear(); // nobody else holds either of them now
    EXPECT_EQ(loose->getReferenceCount(), 1u);
    EXPECT_EQ(action->getReferenceCount(), 1u);
    // Taken before the frames run: the move ends in the sixth, the manager releases the node, and
    // without this reference the checks that follow would read a destroyed object.
    RefPtr<Node> watch = loose; // to look at it after the manager lets go
    frames(6);
    EXPECT_FALSE(running(loose));
    EXPECT_EQ(watch->getReferenceCount(), 1u);
    EXPECT_FLOAT_EQ(watch->getPositionX(), 1.0f);
}

TEST_F(ActionFixture, CallbackThatStopsItsOwnSequenceEndsIt) {
    Sequence* seq = nullptr;
    int after = 0;
    // The lambda captures seq by reference because the pointer is assigned only after create()
    // returns; it is read when the callback runs, about three frames later.
    seq = Sequence::create(DelayTime::create(0.05f), CallFunc::create([&] { manager.removeAction(seq); }),
                           CallFunc::create([&] { ++after; }), MoveBy::create(0.1f, Vec2(10, 0)));
    run(seq);
    // 20 frames (0.33 s) outlast the whole 0.15 s sequence, so a sequence that survived its own
    // removal would have raised the counter and moved the node to 10.
    frames(20);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(node->getPositionX(), 0.0f);
    EXPECT_FALSE(running());
}

TEST_F(ActionFixture, CallbackThatStopsEveryActionOfItsNodeAndStartsAnother) {
    int ran = 0;
    run(MoveBy::create(1, Vec2(60, 0)));
    run(RepeatForever::create(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] {
                                                   ++ran;
                                                   manager.removeAllActionsFromTarget(node.get());
                                                   run(tagged(ScaleTo::create(0.1f, 3), 42));
                                               }))));
    run(ScaleTo::create(1, 0.5f)); // after the callback's action in the list: must not step again
    // In the sixth frame the move steps first and reaches 6, then the callback clears the list
    // before the shrinking action gets its turn.
    frames(6);
    EXPECT_EQ(ran, 1);
    EXPECT_NEAR(node->getPositionX(), 6.0f, 1e-3f); // the move stopped where it was
    // Five steps of shrinking leave about 1 - 0.5 * 5 / 60 = 0.958. A value below 1 also shows
    // that the new ScaleTo did not step in the frame that added it, since one step towards 3 would
    // have lifted the scale above 1.
    const float scaleAtStop = node->getScale();
    EXPECT_EQ(manager.getNumberOfRunningActionsInTarget(node.get()), 1u);
    EXPECT_NE(manager.getActionByTag(42, node.get()), nullptr);
    // Six frames complete the new 0.1 s action. The removed loop would have fired again in this
    // time, so ran staying at 1 shows that it is gone.
    frames(6);
    EXPECT_EQ(node->getScale(), 3.0f);
    EXPECT_LT(scaleAtStop, 1.0f);
    EXPECT_EQ(ran, 1);
}

TEST_F(ActionFixture, CallbackDroppingTheLastReferenceToItsNodeIsSafe) {
    // The node is held only by `holder`; the callback drops it while its own actions step.
    RefPtr<Node> holder = Node::create();
    Node* target = holder.get();
    int calls = 0;
    run(Sequence::create(CallFunc::create([&] {
                             ++calls;
                             holder.reset();
                             manager.removeAllActionsFromTarget(target);
                         }),
                         MoveBy::create(0.1f, Vec2(1, 0))),
        target);
    run(MoveBy::create(0.1f, Vec2(1, 0)), target);
    // Must come before the frames: a reference left in the pool would keep the node alive and hide
    // the case being tested. From here only holder and the manager own it, and the callback gives
    // up both while the node's actions are being stepped.
    AutoreleasePool::getInstance().clear();
    frames(3); // under the sanitizers this would report a use after free
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(running(target));
}

TEST_F(ActionFixture, DestroyingTheManagerStopsAndReleasesEverything) {
    RefPtr<Node> target = Node::create();
    {
        ActionManager local;
        // An endless action never finishes by itself, so only the manager's destructor can release
        // the target here.
        local.addAction(RepeatForever::create(MoveBy::create(0.1f, Vec2(1, 0))), target.get(), false);
        local.update(kFrame);
        // Leaves two owners, the RefPtr and the local manager; the count falls to 1 when the
        // manager goes out of scope.
        AutoreleasePool::getInstance().clear();
        EXPECT_EQ(target->getReferenceCount(), 2u);
    }
    EXPECT_EQ(target->getReferenceCount(), 1u);
}

TEST_F(ActionFixture, BadInputIsRefusedAndChangesNothing) {
    EXPECT_EQ(MoveBy::create(-1, Vec2()), nullptr);
    EXPECT_EQ(DelayTime::create(NAN), nullptr);
    EXPECT_EQ(JumpBy::create(1, Vec2(), 10, -1), nullptr);
    // The negative delay gives null, and a group with a null child is refused as a whole instead
    // of running the valid part.
    EXPECT_EQ(Sequence::create(DelayTime::create(1), DelayTime::create(-1)), nullptr);
    EXPECT_EQ(Spawn::create(MoveBy::create(-1, Vec2())), nullptr);
    EXPECT_EQ(Repeat::create(nullptr, 2), nullptr);
    EXPECT_EQ(RepeatForever::create(nullptr), nullptr);
    DelayTime* twice = DelayTime::create(1);
    // Both children are valid here, but the same object may not fill two places in one group.
    EXPECT_EQ(Spawn::create(twice, twice), nullptr);

    manager.addAction(nullptr, node.get(), false);
    manager.addAction(DelayTime::create(1), nullptr, false);
    EXPECT_FALSE(running());

    // An action already running cannot be started a second time; the first run goes on.
    RefPtr<Node> other = Node::create();
    Action* move = run(MoveBy::create(0.1f, Vec2(6, 0)));
    run(move, other.get());
    EXPECT_FALSE(running(other.get()));
    frames(6);
    EXPECT_FLOAT_EQ(node->getPositionX(), 6.0f);
}

} // namespace
} // namespace floe::test
