// A file that cannot be loaded, wherever in a frame's work it fails: the director hands the error
// to the installed handler, the frame goes on, the scene the handler asks for comes in before
// anything is drawn, and the scheduler, the actions and the main-thread queue keep working.

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/MoveActions.h"
#include "engine/action/Sequence.h"
#include "engine/core/AssetError.h"
#include "engine/core/Scheduler.h"
#include "engine/core/TransitionFade.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouch.h"
#include "engine/event/KeyboardDispatch.h"
#include "engine/scene/Scene.h"
#include "node_test_support.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace floe::test {
namespace {

// Being noreturn lets this stand as the whole body of a lambda that has to return bool. The path
// is the one the tests look for in the handled list.
[[noreturn]] void failToLoad() {
    throw AssetError("image/broken.png", "file not found");
}

class Updater : public Node {
public:
    // The work runs only after scheduleUpdate() has been called on the node, then once per update
    // pass. Whatever it captures by reference must last as long as the node stays scheduled.
    static Updater* create(std::function<void()> work) {
        auto* node = new Updater;
        node->mWork = std::move(work);
        node->autorelease();
        return node;
    }
    void update(float) override { mWork(); }

private:
    std::function<void()> mWork;
};

class FailingScene : public Scene {
public:
    static FailingScene* create() {
        auto* scene = new FailingScene;
        scene->init();
        scene->autorelease();
        return scene;
    }
    void onEnter() override {
        // The base class enters first, so the error strikes when the scene is already on stage and
        // the switch is half done.
        Scene::onEnter();
        failToLoad();
    }
};

class DirectorAssetErrorTest : public EngineTest {
public: // the case table below reaches in
    Director& director = Director::getInstance();
    RecordingRenderer renderer;
    Scene* scene = nullptr;
    Scene* errorScene = nullptr;
    std::vector<std::string> handled;

    // The case table calls SetUp and TearDown itself for each case, so both must work repeatedly
    // on the same fixture object; hence the list is cleared here.
    void SetUp() override {
        EngineTest::SetUp();
        handled.clear();
        // Key listeners live in a shared instance outside the scene and would otherwise leak from
        // one test or case into the next.
        KeyboardDispatch::getInstance().removeAllListeners();
        director.setRenderer(&renderer);
        scene = Scene::create();
        director.runWithScene(scene);
        errorScene = Scene::create();
        // The fixture keeps its own reference because the error scene may wait many frames before
        // it is shown, or never be shown at all.
        errorScene->retain();
        // The handler only asks for the new scene. The switch itself is made by the main loop, so
        // a failure outside a frame needs one more frame before the error scene runs.
        director.setAssetErrorHandler([this](const AssetError& error) {
            handled.push_back(error.path());
            director.replaceScene(errorScene);
        });
    }
    void TearDown() override {
        KeyboardDispatch::getInstance().removeAllListeners();
        EngineTest::TearDown();
        // Released after the base teardown, so the error scene is still alive while that runs.
        errorScene->release();
    }
    // The listener is tied to a node, which has to be in the scene for the touch to find it. The
    // result of began tells whether the listener claims the touch.
    void listenTouches(std::function<bool()> began, std::function<void()> ended) {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [began](Touch*, Event*) { return began(); };
        listener->onTouchEnded = [ended](Touch*, Event*) { ended(); };
        Node* target = Node::create();
        scene->addChild(target);
        director.getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, target);
    }
};

TEST_F(DirectorAssetErrorTest, EveryPlaceOfAFramesWorkEndsInTheHandlersScene) {
    // Arm prepares the failure without setting it off, and trigger sets it off, either by running
    // a frame or by sending input directly.
    struct Case {
        const char* where;
        std::function<void(DirectorAssetErrorTest&)> arm;
        std::function<void(DirectorAssetErrorTest&)> trigger;
    };
    auto frame = [](DirectorAssetErrorTest& t) { t.director.mainLoop(1.0f / 60); };
    const Case cases[] = {
        {"an update",
         [](DirectorAssetErrorTest& t) {
             Updater* node = Updater::create(failToLoad);
             t.scene->addChild(node);
             node->scheduleUpdate();
         },
         frame},
        {"an action's callback",
         [](DirectorAssetErrorTest& t) {
             Node* node = Node::create();
             t.scene->addChild(node);
             node->runAction(CallFunc::create(failToLoad));
         },
         frame},
        {"a timer",
         [](DirectorAssetErrorTest& t) {
             Node* node = Node::create();
             t.scene->addChild(node);
             // With a delay of 0 the timer is due in the next frame, which is the one the trigger
             // runs.
             node->scheduleOnce([](float) { failToLoad(); }, 0, "load");
         },
         frame},
        {"a function queued for the main thread",
         [](DirectorAssetErrorTest& t) { t.director.getScheduler().performFunctionInMainThread(failToLoad); },
         frame},
        {"a scene's entry",
         [](DirectorAssetErrorTest& t) { t.director.replaceScene(FailingScene::create()); }, frame},
        {"a touch began",
         [](DirectorAssetErrorTest& t) { t.listenTouches([]() -> bool { failToLoad(); }, [] {}); },
         [](DirectorAssetErrorTest& t) { t.director.handleTouchBegan(Vec2(10, 10)); }},
        {"a touch ended",
         [](DirectorAssetErrorTest& t) {
             t.listenTouches([] { return true; }, failToLoad);
             // A touch can end only after it has begun, so the beginning belongs to the
             // preparation and must not fail.
             t.director.handleTouchBegan(Vec2(10, 10));
         },
         [](DirectorAssetErrorTest& t) { t.director.handleTouchEnded(Vec2(10, 10)); }},
        {"the back key",
         [](DirectorAssetErrorTest&) {
             KeyboardDispatch::getInstance().addListener([](KeyCode) -> bool { failToLoad(); });
         },
         [](DirectorAssetErrorTest&) {
             // The press must still count as handled although the listener threw instead of
             // returning a value.
             EXPECT_TRUE(KeyboardDispatch::getInstance().dispatchKeyPressed(KeyCode::BACK));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        // GoogleTest has already run SetUp before the body, so each round first takes down the
        // previous state. The state left by the last case is taken down by the regular TearDown.
        TearDown();
        SetUp();
        c.arm(*this);
        // The renderer lives as long as the fixture and its count runs on across cases, so only
        // the difference says anything.
        const int framesBefore = renderer.frames;
        c.trigger(*this);
        // Exactly one entry: the error is neither lost nor reported twice. The assertion also
        // stops the loop, since later checks make no sense without the handler's scene.
        ASSERT_EQ(handled, std::vector<std::string>{"image/broken.png"});
        // Touches and keys come between frames: the next frame brings the scene in.
        if (renderer.frames == framesBefore)
            director.mainLoop(1.0f / 60);
        EXPECT_EQ(renderer.frames, framesBefore + 1) << "the failing frame was still drawn";
        EXPECT_EQ(director.getRunningScene(), errorScene);
        // One more frame would run the failed work again if it were still registered somewhere.
        director.mainLoop(1.0f / 60);
        EXPECT_EQ(handled.size(), 1u) << "the failed work ran again";
    }
}

TEST_F(DirectorAssetErrorTest, AFailureInATransitionsCallbackEndsTheTransition) {
    // The way the game switches scenes: a fade, and the next scene built in a callback half-way.
    Scene* next = Scene::create();
    // The delay is half of the 1.5 s fade, so the error comes while the transition is in charge of
    // both scenes.
    next->runAction(Sequence::create(DelayTime::create(0.75f), CallFunc::create(failToLoad)));
    director.replaceScene(TransitionFade::create(1.5f, next));
    // 44 frames are 0.733 s, just short of 0.75 s. Two more make 0.767 s, which passes it with a
    // frame to spare.
    director.stepFrames(44);
    EXPECT_TRUE(handled.empty());
    EXPECT_TRUE(director.isInTransition());
    director.stepFrames(2);
    ASSERT_EQ(handled.size(), 1u);
    EXPECT_EQ(director.getRunningScene(), errorScene);
    EXPECT_FALSE(director.isInTransition());
}

TEST_F(DirectorAssetErrorTest, TheSchedulerAndTheActionsKeepWorkingAfterAFailure) {
    int healthyUpdates = 0;
    bool failNow = true;
    // Fails a single time; the flag drops before the throw because nothing after it would run. It
    // is scheduled ahead of the healthy updater, so its failure also costs that one an update.
    Updater* failing = Updater::create([&] {
        if (failNow) {
            failNow = false;
            failToLoad();
        }
    });
    Updater* healthy = Updater::create([&] { ++healthyUpdates; });
    Node* mover = Node::create();
    for (Node* node : {static_cast<Node*>(failing), static_cast<Node*>(healthy), mover})
        scene->addChild(node);
    failing->scheduleUpdate();
    healthy->scheduleUpdate();
    mover->runAction(MoveTo::create(0.5f, Vec2(60, 0)));
    // An action that fails once: the actions behind it still step in later frames.
    Node* actor = Node::create();
    scene->addChild(actor);
    actor->runAction(CallFunc::create(failToLoad));
    // Replaces the fixture's handler with one that only records, so the scene and its nodes stay
    // on stage and can be watched after the errors.
    director.setAssetErrorHandler([&](const AssetError& error) { handled.push_back(error.path()); });

    // A failure ends the piece of the frame it happened in: the action's takes that frame's
    // updates with it, the failing update the ones behind it in the next frame.
    director.stepFrames(2);
    EXPECT_EQ(handled.size(), 2u);
    director.stepFrames(40);
    EXPECT_EQ(handled.size(), 2u) << "a failed action or update ran again";
    // The healthy updater gets nothing in the first frame (the action failed) or the second (the
    // update before it failed), then one call in each of the 40 that follow.
    EXPECT_EQ(healthyUpdates, 40);
    // The move needs 30 frames, so it is done well within these 42 even if a failure costs it a
    // step.
    expectNear(mover->getPosition(), Vec2(60, 0));
    EXPECT_EQ(actor->getNumberOfRunningActions(), 0u) << "the failed action was never swept";
    // Updates can still be removed and added, which needs the pass to have ended properly.
    healthy->unscheduleUpdate();
    const int frozen = healthyUpdates;
    // Removal has to take effect for good: a count that still rose would mean the scheduler had
    // not recovered.
    director.stepFrames(2);
    EXPECT_EQ(healthyUpdates, frozen);
}

TEST_F(DirectorAssetErrorTest, QueuedFunctionsBehindAFailedOneRunNextFrameInOrder) {
    std::vector<int> ran;
    Scheduler& scheduler = director.getScheduler();
    // The first frame runs 1 and stops at the failure; 3 and 4 stay queued and run in the next.
    // The failed function itself is dropped, not retried, so the handler is called once.
    scheduler.performFunctionInMainThread([&] { ran.push_back(1); });
    scheduler.performFunctionInMainThread(failToLoad);
    scheduler.performFunctionInMainThread([&] { ran.push_back(3); });
    scheduler.performFunctionInMainThread([&] { ran.push_back(4); });
    director.mainLoop(1.0f / 60);
    EXPECT_EQ(ran, (std::vector<int>{1}));
    director.mainLoop(1.0f / 60);
    EXPECT_EQ(ran, (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(handled.size(), 1u);
}

TEST_F(DirectorAssetErrorTest, WithoutAHandlerTheErrorReachesTheCaller) {
    director.setAssetErrorHandler(nullptr);
    Updater* node = Updater::create(failToLoad);
    scene->addChild(node);
    node->scheduleUpdate();
    EXPECT_THROW(director.mainLoop(1.0f / 60), AssetError);
    // The node would throw again on each further update, so it is taken off before the loop is
    // tried once more.
    node->unscheduleUpdate();
    director.mainLoop(1.0f / 60); // the loop is usable again
    EXPECT_TRUE(handled.empty());
}

TEST(AssetErrorTest, NamesTheFileAndTheCause) {
    const AssetError error("fonts/GenJyuuGothic-Bold.ttf", "not a font file");
    EXPECT_EQ(error.path(), "fonts/GenJyuuGothic-Bold.ttf");
    EXPECT_EQ(error.reason(), "not a font file");
    // what() gives a C string, so its contents are compared, not the pointers.
    EXPECT_STREQ(error.what(), "cannot load \"fonts/GenJyuuGothic-Bold.ttf\": not a font file");
}

} // namespace
} // namespace floe::test
