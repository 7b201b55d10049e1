// Scene changes: the 1.5 s fade through black (who gets which callback in which frame, what is
// drawn, no touches meanwhile), direct replacement, and the stopped frame loop.

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/core/Scheduler.h"
#include "engine/core/TransitionFade.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "node_test_support.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace floe::test {
namespace {

using Log = std::vector<std::string>;

// Tests here write to two logs: `events` takes the life-cycle calls of the LifeNodes, `log` the
// touch callbacks.
class Transition : public EngineTest {
protected:
    Director& director = Director::getInstance();
    Log log;
    int frame = 0;

    // Runs n frames (at least one: a step of none would leave the last frame's records standing in
    // for a frame that never ran), counting them in `frame`.
    void step(int n) {
        // A failed ASSERT returns from step alone, and the test body that called it goes on.
        ASSERT_GE(n, 1) << "a step runs at least one frame";
        for (int i = 0; i < n; ++i) {
            // Counted before the loop runs, so a callback that reads `frame` gets the number of
            // the frame it is running in, starting from 1.
            ++frame;
            director.mainLoop(1.0f / 60.0f);
        }
    }
    // The entries come from the scene's LifeNode child, so they show that the scene passes its
    // life-cycle calls down the tree.
    Scene* sceneWith(const std::string& name) {
        Scene* s = Scene::create();
        s->addChild(LifeNode::create(name, &events));
        return s;
    }
    // The LifeNodes keep a raw pointer to this vector. As a fixture member it still exists while
    // TearDown resets the director, which a local of the test body would not.
    Log events;
};

// Follows the whole fade by frame number: the switch in frame 1, the middle at 0.75 * 60 = 45 and
// the end at 1.5 * 60 = 90, reached as 1 + 88 + 1 steps.
TEST_F(Transition, FadeTimelineFromReplaceToFinish) {
    director.runWithScene(sceneWith("A"));
    Scene* b = sceneWith("B");
    // Drops what A logged when it became the running scene.
    events.clear();
    director.replaceScene(TransitionFade::create(1.5f, b));
    int shownAt = 0;
    // B's actions already advance in the frame that switches to it. If they started one frame
    // later, this would fire in frame 46 instead of 45.
    b->runAction(Sequence::create(DelayTime::create(0.75f), CallFunc::create([&] { shownAt = frame; })));
    EXPECT_TRUE(events.empty()) << "the switch happens in the next frame";

    step(1);
    // A gets both exit calls at the start of the fade, although it is still the scene drawn until
    // the middle. B has entered but must wait for its finish call until the fade is over.
    EXPECT_EQ(events, (Log{"A.exitStart", "A.exit", "B.enter"}));
    EXPECT_TRUE(director.isInTransition());

    events.clear();
    step(88);
    EXPECT_EQ(shownAt, 45) << "0.75 s of 1/60 s frames";
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(director.isInTransition());

    step(1);
    EXPECT_EQ(events, (Log{"B.finish"})) << "at 1.5 s";
    EXPECT_FALSE(director.isInTransition());
    // The running scene is B itself, not the transition that wrapped it.
    EXPECT_EQ(director.getRunningScene(), b);
}

TEST_F(Transition, DrawsOldSceneDarkeningThenNewSceneBrightening) {
    Log drawn;
    RecordingRenderer renderer;
    director.setRenderer(&renderer);
    Scene* a = Scene::create();
    a->addChild(NamedNode::create("A", &drawn));
    director.runWithScene(a);
    Scene* b = Scene::create();
    b->addChild(NamedNode::create("B", &drawn));
    director.replaceScene(TransitionFade::create(1.5f, b));

    // Frame n of 90 has an overlay alpha of 255 * n / 45 up to the middle and 255 * (90 - n) / 45
    // after it: frame 15 gives 85, frame 60 gives 170, and frames 1 and 89 give 5.67, close to 6.
    struct Sample {
        int frame;
        const char* scene;
        int alpha;
    };
    // The old scene darkens to full black at the middle, then the new one brightens out of it.
    const Sample samples[] = {{1, "A", 6},    {15, "A", 85},  {44, "A", 249},
                              {45, "B", 255}, {60, "B", 170}, {89, "B", 6}};
    for (const Sample& s : samples) {
        // Runs up to the frame before the sample, so that the single step below is the sampled
        // one. From frame 1 to sample 15 that is 13 steps. For neighbours such as 44 and 45
        // nothing is left to skip, and step refuses a count of 0.
        if (s.frame - 1 > frame)
            step(s.frame - 1 - frame);
        drawn.clear();
        step(1);
        EXPECT_EQ(drawn, (Log{s.scene})) << "frame " << s.frame;
        // Fatal, because the lines below index the first fill.
        ASSERT_EQ(renderer.lastFrameFills.size(), 1u) << "frame " << s.frame;
        // The tolerance of 1 accepts an alpha that is either rounded or cut down to a whole
        // number.
        EXPECT_NEAR(renderer.lastFrameFills[0].color.a, s.alpha, 1) << "frame " << s.frame;
        // Compares with the fill's own alpha, so that this line tests just for black.
        EXPECT_EQ(renderer.lastFrameFills[0].color, Color4B(0, 0, 0, renderer.lastFrameFills[0].color.a));
        expectNear(renderer.lastFrameFills[0].corners[3], Vec2(640, 1136));
    }
    // The last sample left the count at 89, so this is frame 90, where the fade ends.
    drawn.clear();
    step(1);
    EXPECT_EQ(drawn, (Log{"B"}));
    EXPECT_TRUE(renderer.lastFrameFills.empty()) << "no overlay once the fade is over";
}

// A listener on every scene records its callbacks.
EventListenerTouchOneByOne* listenOn(Node* node, const std::string& name, Log& log) {
    auto* l = EventListenerTouchOneByOne::create();
    // The name is copied into the callbacks because the parameter may refer to a temporary made
    // from a literal. The log is held by reference and must outlive the listener.
    l->onTouchBegan = [&log, name](Touch*, Event*) {
        log.push_back(name + ".began");
        // Takes the touch, so that the listener can then be told how it goes on: moved, ended or
        // cancelled.
        return true;
    };
    l->onTouchMoved = [&log, name](Touch*, Event*) { log.push_back(name + ".moved"); };
    l->onTouchEnded = [&log, name](Touch*, Event*) { log.push_back(name + ".ended"); };
    l->onTouchCancelled = [&log, name](Touch*, Event*) { log.push_back(name + ".cancelled"); };
    Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(l, node);
    return l;
}

TEST_F(Transition, NoTouchesReachAnySceneDuringTheFade) {
    Scene* a = Scene::create();
    director.runWithScene(a);
    listenOn(a, "A", log);
    Scene* b = Scene::create();
    // B's listener is added before B runs. It must stay silent until the fade has ended and then
    // work without being added again.
    listenOn(b, "B", log);

    director.handleTouchBegan(Vec2(10, 10));
    director.replaceScene(TransitionFade::create(1.5f, b));
    step(1);
    EXPECT_EQ(log, (Log{"A.began", "A.cancelled"})) << "the touch in progress is cancelled";

    log.clear();
    // These belong to the touch that was cancelled at the switch, so neither the scene that had it
    // nor the new one may hear of them.
    director.handleTouchMoved(Vec2(20, 20));
    director.handleTouchEnded(Vec2(20, 20));
    // Taps before each of frames 2 to 89, which covers the fade up to its last frame. Frame 90,
    // run after the loop, ends it.
    for (int i = 0; i < 88; ++i) {
        director.handleTouchBegan(Vec2(10, 10));
        director.handleTouchEnded(Vec2(10, 10));
        step(1);
    }
    EXPECT_TRUE(log.empty());

    step(1);
    director.handleTouchBegan(Vec2(10, 10));
    director.handleTouchEnded(Vec2(10, 10));
    EXPECT_EQ(log, (Log{"B.began", "B.ended"}));
}

TEST_F(Transition, DirectReplaceSwitchesAtTheNextFrameAndCleansUpTheOldScene) {
    // The reference keeps A alive after the switch. The timer must then stay quiet because it was
    // removed, not because its node was destroyed.
    RefPtr<Scene> a = sceneWith("A");
    director.runWithScene(a);
    int fired = 0;
    a->scheduleOnce([&](float) { ++fired; }, 0.5f, "later");
    Scene* b = sceneWith("B");
    events.clear();
    director.replaceScene(b);
    step(1);
    // With no fade in between, B's finish call follows its enter call within the same frame.
    EXPECT_EQ(events, (Log{"A.exitStart", "A.exit", "B.enter", "B.finish"}));
    EXPECT_EQ(director.getRunningScene(), b);
    // A full second, well past the 0.5 s at which the timer would have fired.
    step(60);
    EXPECT_EQ(fired, 0) << "the old scene's timers went with it";
}

TEST_F(Transition, ReplacingDuringAFadeFinishesItFirst) {
    director.runWithScene(sceneWith("A"));
    Scene* b = sceneWith("B");
    director.replaceScene(TransitionFade::create(1.5f, b));
    // Far enough for A to have exited and B to have entered, but short of the 90 frames after
    // which B would get its finish call.
    step(10);
    events.clear();
    director.replaceScene(sceneWith("C"));
    step(1);
    // B's finish call comes before its exit calls, so a scene cut off during its fade still sees
    // the complete sequence. A does not appear because it left in the first frame of the fade.
    EXPECT_EQ(events, (Log{"B.finish", "B.exitStart", "B.exit", "C.enter", "C.finish"}));
    EXPECT_FALSE(director.isInTransition());
}

TEST_F(Transition, StoppedLoopDrawsAndAdvancesNothing) {
    RecordingRenderer renderer;
    director.setRenderer(&renderer);
    Scene* a = Scene::create();
    director.runWithScene(a);
    int fired = 0, queued = 0;
    // Due at once, like the queued function below, so the first frame that really runs would set
    // off both.
    a->scheduleOnce([&](float) { ++fired; }, 0.0f, "now");
    director.getScheduler().performFunctionInMainThread([&] { ++queued; });

    director.stopAnimation();
    step(30);
    EXPECT_EQ(renderer.frames, 0);
    EXPECT_EQ(fired + queued, 0);

    // What was waiting is kept through the stop, not dropped: the first frame after the restart
    // runs the timer and the queued function once each.
    director.startAnimation();
    step(1);
    EXPECT_EQ(renderer.frames, 1);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(queued, 1);
}

TEST_F(Transition, AnimationIntervalDefaultsToSixtiethAndRefusesNonsense) {
    EXPECT_FLOAT_EQ(director.getAnimationInterval(), 0.016666668f);
    // A value other than the default is set first. A refused call that fell back to 1/60 would
    // therefore be noticed.
    director.setAnimationInterval(1.0f / 30.0f);
    EXPECT_FLOAT_EQ(director.getAnimationInterval(), 1.0f / 30.0f);
    director.setAnimationInterval(0.0f);
    director.setAnimationInterval(-1.0f);
    EXPECT_FLOAT_EQ(director.getAnimationInterval(), 1.0f / 30.0f);
}

} // namespace
} // namespace floe::test
