// The scheduler: per-frame updates in a stable order that survive nodes leaving mid-pass,
// one-shot timers, and the run-on-main-thread queue fed from other threads.

#include "engine/core/Scheduler.h"
#include "engine/scene/Scene.h"
#include "node_test_support.h"

#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace floe::test {
namespace {

// Runs a hook on every update and notes its own destruction.
class Ticker : public Node {
public:
    // The ticker keeps the bare pointers, so the list and the flag must outlive it. It is handed
    // out autoreleased: add it to a parent or retain it before the pool lets go.
    static Ticker* create(int id, std::vector<int>* calls, bool* destroyed = nullptr) {
        auto* t = new Ticker;
        t->mId = id;
        t->mCalls = calls;
        t->mDestroyed = destroyed;
        t->autorelease();
        return t;
    }
    ~Ticker() override {
        if (mDestroyed)
            *mDestroyed = true;
    }
    void update(float) override {
        // Noted before the hook runs, so the order of calls stays true whatever the hook does to
        // the tree.
        mCalls->push_back(mId);
        if (onUpdate)
            onUpdate();
    }
    std::function<void()> onUpdate;

private:
    int mId = 0;
    std::vector<int>* mCalls = nullptr;
    bool* mDestroyed = nullptr;
};

// Starts every test with a running scene, so nodes added to it run at once and their updates and
// timers count from the next frame.
class SchedulerTest : public EngineTest {
protected:
    Director& director = Director::getInstance();
    std::vector<int> calls;
    Scene* scene = nullptr;

    void SetUp() override {
        // The base set-up has to come first, since the scene and the director are used right after
        // it.
        EngineTest::SetUp();
        scene = Scene::create();
        director.runWithScene(scene);
    }
    // The scene owns the ticker that is returned; a test that takes it out and still needs it must
    // retain it.
    Ticker* ticker(int id, bool* destroyed = nullptr) {
        Ticker* t = Ticker::create(id, &calls, destroyed);
        scene->addChild(t);
        t->scheduleUpdate();
        return t;
    }
};

TEST_F(SchedulerTest, UpdatesRunInSchedulingOrderAndSkipNodesThatLeftMidPass) {
    bool thirdDestroyed = false;
    Ticker* first = ticker(1);
    Ticker* second = ticker(2);
    Ticker* third = ticker(3, &thirdDestroyed);
    ticker(4);
    director.stepFrames(1);
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3, 4}));

    // The first one unschedules the second and removes the third (its last owner) during the pass.
    first->onUpdate = [&] {
        // Both targets come later in the same pass, so the scheduler must check again before each
        // call and not trust the list it began with.
        second->unscheduleUpdate();
        third->removeFromParent();
        // The hook works once. In the next frame it would reach for the third node, which is
        // destroyed by then.
        first->onUpdate = nullptr;
    };
    calls.clear();
    director.stepFrames(1);
    EXPECT_EQ(calls, (std::vector<int>{1, 4}));
    EXPECT_TRUE(thirdDestroyed) << "released once the pass is over";

    calls.clear();
    director.stepFrames(1);
    EXPECT_EQ(calls, (std::vector<int>{1, 4}));
}

TEST_F(SchedulerTest, ScheduledDuringThePassStartsNextFrameAndPausedNodesWait) {
    Ticker* first = ticker(1);
    // Made without the helper, which would schedule the update straight away.
    Ticker* late = Ticker::create(2, &calls);
    scene->addChild(late);
    first->onUpdate = [&] {
        late->scheduleUpdate();
        first->onUpdate = nullptr;
    };
    director.stepFrames(1);
    EXPECT_EQ(calls, (std::vector<int>{1}));
    calls.clear();
    director.stepFrames(1);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));

    // Off the scene (without cleanup) a node keeps its update but is not called.
    late->retain();
    late->removeFromParentAndCleanup(false);
    calls.clear();
    director.stepFrames(1);
    EXPECT_EQ(calls, (std::vector<int>{1}));
    // The update resumes without being scheduled again, because leaving without cleanup only
    // paused it.
    scene->addChild(late);
    late->release();
    calls.clear();
    director.stepFrames(1);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
}

// A frame is 1/60 s, so 0.5 s is reached in frame 30 and 0.25 s in frame 15. The second "replaced"
// timer takes the place of the first and records 1000 + 15; -1 and -2 mark timers that must not
// fire.
TEST_F(SchedulerTest, OneShotTimersFireOnceInTheFrameReachingTheirDelay) {
    Node* node = Node::create();
    scene->addChild(node);
    std::vector<int> fired;
    node->scheduleOnce([&](float) { fired.push_back(director.getTotalFrames()); }, 0.5f, "half");
    node->scheduleOnce([&](float) { fired.push_back(-1); }, 0.2f, "replaced");
    node->scheduleOnce([&](float) { fired.push_back(-2); }, 0.1f, "dropped");
    node->scheduleOnce([&](float elapsed) { fired.push_back(1000 + static_cast<int>(elapsed * 60 + 0.5f)); },
                       0.25f, "replaced");
    node->unschedule("dropped");
    // Far beyond the longest delay, so a timer that repeated would show up.
    director.stepFrames(120);
    EXPECT_EQ(fired, (std::vector<int>{1015, 30}));
}

TEST_F(SchedulerTest, TimersPauseWithTheirNodeAndGoWithCleanup) {
    // The reference keeps the node alive through the 100 frames it spends outside the scene.
    RefPtr<Node> node = Node::create();
    scene->addChild(node);
    int fired = 0;
    node->scheduleOnce([&](float) { ++fired; }, 10.0f / 60.0f, "t");
    director.stepFrames(5);
    node->removeFromParentAndCleanup(false);
    director.stepFrames(100);
    EXPECT_EQ(fired, 0) << "paused while off the scene";
    scene->addChild(node);
    // Brings the running frames to 5 + 4 = 9, one short of the delay.
    director.stepFrames(4);
    EXPECT_EQ(fired, 0);
    director.stepFrames(1);
    EXPECT_EQ(fired, 1) << "5 + 5 running frames";

    node->scheduleOnce([&](float) { ++fired; }, 0.0f, "a");
    node->scheduleOnce([&](float) { ++fired; }, 0.0f, "b");
    node->unscheduleAllCallbacks();
    director.stepFrames(2);
    EXPECT_EQ(fired, 1);
}

TEST_F(SchedulerTest, TimerCallbackMayRescheduleItsOwnKey) {
    Node* node = Node::create();
    scene->addChild(node);
    int fired = 0;
    // Needs a name so that it can pass itself on. The timer's key is in use while the callback
    // runs, so clearing the fired timer must not take the new one with it.
    std::function<void(float)> again = [&](float) {
        if (++fired < 3)
            node->scheduleOnce(again, 0.0f, "loop");
    };
    node->scheduleOnce(again, 0.0f, "loop");
    director.stepFrames(10);
    EXPECT_EQ(fired, 3);
}

TEST_F(SchedulerTest, MainThreadQueueRunsOtherThreadsWorkOnTheMainThread) {
    constexpr int kPosts = 2000;
    const std::thread::id mainThread = std::this_thread::get_id();
    // A plain int will do, as it is touched on the main thread; the counter below is atomic
    // because a misplaced call would raise it from the worker.
    int ran = 0;
    std::atomic<int> offMain{0};
    std::vector<int> order;
    std::thread worker([&] {
        for (int i = 0; i < kPosts; ++i)
            director.getScheduler().performFunctionInMainThread([&, i] {
                if (std::this_thread::get_id() != mainThread)
                    ++offMain;
                order.push_back(i);
                ++ran;
            });
    });
    // The bound makes a lost function end in a failed check instead of an endless loop.
    for (int frame = 0; frame < 100000 && ran < kPosts; ++frame) {
        director.stepFrames(1);
        std::this_thread::yield();
    }
    // Joined before the last frame, so that frame finds whatever was still posted after the loop.
    worker.join();
    director.stepFrames(1);
    EXPECT_EQ(ran, kPosts);
    EXPECT_EQ(offMain.load(), 0);
    ASSERT_EQ(order.size(), static_cast<size_t>(kPosts));
    for (int i = 0; i < kPosts; ++i)
        ASSERT_EQ(order[i], i) << "posting order is kept";
}

// The queue runs what it held when draining began. Taking in new work at once would give {1, 1},
// and a function that posts itself again would keep the frame from ending.
TEST_F(SchedulerTest, FunctionsPostedWhileDrainingRunNextFrame) {
    Scheduler& s = director.getScheduler();
    std::vector<unsigned long> ranIn;
    s.performFunctionInMainThread([&] {
        ranIn.push_back(director.getTotalFrames());
        s.performFunctionInMainThread([&] { ranIn.push_back(director.getTotalFrames()); });
    });
    director.stepFrames(2);
    EXPECT_EQ(ranIn, (std::vector<unsigned long>{1, 2}));
}

} // namespace
} // namespace floe::test
