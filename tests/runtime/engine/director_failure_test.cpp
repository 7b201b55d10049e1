// Whatever the game's code throws (a plain integer, a standard exception, a text, a type of its
// own) in a scene's construction or entry, a timer, a queued function or a touch: the director hands
// it, described in words, to the failure handler, the handler's scene comes in before anything is
// drawn, and the loop keeps running. An asset error still goes to its own handler.

#include "engine/core/AssetError.h"
#include "engine/core/ExceptionText.h"
#include "engine/core/HostAlert.h"
#include "engine/core/Scheduler.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouch.h"
#include "engine/scene/Scene.h"
#include "node_test_support.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace floe::test {
namespace {

// The last row of the table below expects this type's full name, namespaces included, so renaming
// or moving it changes the expected text.
struct OwnProblem {}; // a type no handler knows by name

// One row of the case table: `raise` throws, `described` is the exact text expected for it. Both
// the description test and the director test read it, so the two agree on the wording; `kind` only
// labels the trace of a failed check.
struct Thrown {
    const char* kind;
    std::function<void()> raise;
    const char* described; // what describeCurrentException() says of it
};

const Thrown kThrown[] = {
    {"an integer", [] { throw 1; }, "the integer 1"},
    {"a runtime_error", [] { throw std::runtime_error("no such stage"); },
     "std::runtime_error: no such stage"},
    {"an out_of_range", [] { throw std::out_of_range("map::at"); }, "std::out_of_range: map::at"},
    {"a text", [] { throw "broken"; }, "the text \"broken\""},
    {"a type of its own", [] { throw OwnProblem{}; },
     "an exception of type floe::test::(anonymous namespace)::OwnProblem"},
};

// describeCurrentException() takes no argument and reads the exception being handled, so it has to
// be called inside the catch block. The call after the loop, with nothing being handled, covers
// the empty case.
TEST(ExceptionTextTest, NamesWhatWasThrown) {
    for (const Thrown& t : kThrown) {
        SCOPED_TRACE(t.kind);
        try {
            t.raise();
            FAIL() << "nothing was thrown";
        } catch (...) {
            EXPECT_EQ(describeCurrentException(), t.described);
        }
    }
    EXPECT_EQ(describeCurrentException(), "no exception");
}

// A scene whose construction fails, the way a scene that reads the database in its init does.
class SceneFailingInInit : public Scene {
public:
    // `mRaise` has to be set before init(), which calls it. The unique_ptr owns the scene
    // meanwhile, so when init() throws, unwinding deletes it; only a scene that got through init()
    // goes to the autorelease pool, and release() then gives up the unique_ptr's claim.
    static SceneFailingInInit* create(const std::function<void()>& raise) {
        std::unique_ptr<SceneFailingInInit> scene(new SceneFailingInInit);
        scene->mRaise = raise;
        if (!scene->init())
            return nullptr;
        scene->autorelease();
        return scene.release();
    }
    bool init() override {
        if (!Scene::init())
            return false;
        mRaise();
        return true;
    }

private:
    std::function<void()> mRaise;
};

// Unlike the scene above, this one is built without trouble and fails only when the director
// enters it.
class SceneFailingOnEnter : public Scene {
public:
    static SceneFailingOnEnter* create(std::function<void()> raise) {
        auto* scene = new SceneFailingOnEnter;
        scene->init();
        scene->mRaise = std::move(raise);
        scene->autorelease();
        return scene;
    }
    // The base entry runs first, so the exception leaves a scene that has already been entered.
    void onEnter() override {
        Scene::onEnter();
        mRaise();
    }

private:
    std::function<void()> mRaise;
};

class DirectorFailureTest : public EngineTest {
public: // the case table below reaches in
    Director& director = Director::getInstance();
    RecordingRenderer renderer;
    Scene* scene = nullptr;
    Scene* errorScene = nullptr;
    std::vector<std::string> failures;
    std::vector<std::string> assetErrors;

    // The table test calls this again on the same fixture object, so the recorded lists are
    // emptied here. The renderer's frame count is not, which is why that test compares it with an
    // earlier reading.
    void SetUp() override {
        EngineTest::SetUp();
        failures.clear();
        assetErrors.clear();
        director.setRenderer(&renderer);
        scene = Scene::create();
        director.runWithScene(scene);
        errorScene = Scene::create();
        // The error scene waits outside the director until something fails, so the fixture holds
        // its own reference; TearDown() gives it back.
        errorScene->retain();
        director.setFailureHandler([this](const std::string& cause) {
            failures.push_back(cause);
            director.replaceScene(errorScene);
        });
        director.setAssetErrorHandler(
            [this](const AssetError& error) { assetErrors.push_back(error.path()); });
    }
    // The fixture's reference goes last, so the error scene, which may be the running one by now,
    // outlives the base class's teardown.
    void TearDown() override {
        EngineTest::TearDown();
        errorScene->release();
    }
    Node* addNode() {
        Node* node = Node::create();
        scene->addChild(node);
        return node;
    }
};

// Crosses five places with the five rows of kThrown, 25 runs in all. `arm` only prepares the
// failure; the exception comes later, in handleTouchBegan() or mainLoop().
TEST_F(DirectorFailureTest, EveryKindThrownAnywhereEndsInTheHandlersSceneAndTheLoopRunsOn) {
    struct Place {
        const char* where;
        std::function<void(DirectorFailureTest&, const std::function<void()>&)> arm;
        bool betweenFrames; // raised by a touch, not by a frame's work
    };
    const Place places[] = {
        {"a scene's init, called from a timer",
         [](DirectorFailureTest& t, const std::function<void()>& raise) {
             // The exception comes while the argument is being built, so this replaceScene() is
             // never reached and the only replacement is the handler's.
             t.addNode()->scheduleOnce(
                 [raise](float) { Director::getInstance().replaceScene(SceneFailingInInit::create(raise)); },
                 0, "next");
         },
         false},
        {"a scene's entry",
         [](DirectorFailureTest& t, const std::function<void()>& raise) {
             // Nothing guards the call to `arm`, so this relies on replaceScene() leaving the
             // entry, and with it the exception, to the next mainLoop().
             t.director.replaceScene(SceneFailingOnEnter::create(raise));
         },
         false},
        {"a scheduled callback",
         [](DirectorFailureTest& t, const std::function<void()>& raise) {
             t.addNode()->scheduleOnce([raise](float) { raise(); }, 0, "load");
         },
         false},
        {"a function queued for the main thread",
         [](DirectorFailureTest& t, const std::function<void()>& raise) {
             t.director.getScheduler().performFunctionInMainThread(raise);
         },
         false},
        {"a touch",
         [](DirectorFailureTest& t, const std::function<void()>& raise) {
             auto* listener = EventListenerTouchOneByOne::create();
             listener->onTouchBegan = [raise](Touch*, Event*) {
                 raise();
                 return true;
             };
             t.director.getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, t.addNode());
         },
         true},
    };
    for (const Place& place : places) {
        for (const Thrown& thrown : kThrown) {
            SCOPED_TRACE(std::string(thrown.kind) + " from " + place.where);
            // The framework has already run SetUp() once, so each run first tears down and then
            // sets up afresh. The last set-up is left for the framework's own TearDown().
            TearDown();
            SetUp();
            place.arm(*this, thrown.raise);
            // A touch fails here, outside mainLoop(), so handleTouchBegan() has to catch it
            // itself; the frame below then only brings in the error scene.
            if (place.betweenFrames)
                director.handleTouchBegan(Vec2(10, 10));
            const int drawnBefore = renderer.frames;
            director.mainLoop(1.0f / 60);
            // Comparing the whole list checks both the wording and that the handler was called
            // exactly once.
            ASSERT_EQ(failures, std::vector<std::string>{thrown.described});
            EXPECT_EQ(director.getRunningScene(), errorScene) << "the error scene did not come in that frame";
            EXPECT_EQ(renderer.frames, drawnBefore + 1);
            // The loop goes on: frames are drawn, timers fire, nothing fails again.
            bool later = false;
            Node* node = Node::create();
            errorScene->addChild(node);
            node->scheduleOnce([&later](float) { later = true; }, 0.1f, "later");
            director.stepFrames(10);
            EXPECT_TRUE(later);
            // One frame from mainLoop() and ten from stepFrames() make 11.
            EXPECT_EQ(renderer.frames, drawnBefore + 11);
            EXPECT_EQ(failures.size(), 1u) << "the failed work ran again";
            // The node's callback refers to the local `later`, which ends with this pass.
            node->removeFromParent();
        }
    }
    EXPECT_TRUE(assetErrors.empty());
}

TEST_F(DirectorFailureTest, AnAssetErrorKeepsItsOwnHandlerAndFallsBackOnTheFailureHandler) {
    director.getScheduler().performFunctionInMainThread(
        [] { throw AssetError("image/a.png", "file not found"); });
    director.mainLoop(1.0f / 60);
    EXPECT_EQ(assetErrors, std::vector<std::string>{"image/a.png"});
    EXPECT_TRUE(failures.empty());

    // With its own handler gone, an asset error takes the general path, and the description must
    // still name the file.
    director.setAssetErrorHandler(nullptr);
    director.getScheduler().performFunctionInMainThread(
        [] { throw AssetError("image/b.png", "file not found"); });
    director.mainLoop(1.0f / 60);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("image/b.png"), std::string::npos) << failures[0];
}

// The handler's own exception must not leave mainLoop(); its text has to appear on stderr, and
// later frames must run as usual.
TEST_F(DirectorFailureTest, AHandlerThatFailsItselfIsSaidAndGoesNoFurther) {
    director.setFailureHandler([](const std::string&) { throw std::runtime_error("the screen broke too"); });
    director.getScheduler().performFunctionInMainThread([] { throw 2; });
    ::testing::internal::CaptureStderr();
    EXPECT_NO_THROW(director.mainLoop(1.0f / 60));
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("the screen broke too"), std::string::npos) << said;
    EXPECT_NO_THROW(director.stepFrames(3));
}

// The integer leaves mainLoop() with its type intact. runGuarded() returns false when the work
// threw and a handler took the exception.
TEST_F(DirectorFailureTest, WithoutAFailureHandlerOtherExceptionsReachTheCaller) {
    director.setFailureHandler(nullptr);
    director.getScheduler().performFunctionInMainThread([] { throw 3; });
    EXPECT_THROW(director.mainLoop(1.0f / 60), int);
    EXPECT_FALSE(director.runGuarded([] { throw AssetError("image/c.png", "file not found"); }))
        << "the asset handler still takes its own";
    EXPECT_EQ(assetErrors, std::vector<std::string>{"image/c.png"});
}

// The second text restarts the wait. With a settling time of N frames, 2N - 2 have passed since
// the first text at the first check but only N - 1 since the second, so nothing is handed over;
// one more frame completes it. Taking the text also clears it from pending().
TEST_F(DirectorFailureTest, AHostAlertIsHandedOverOnceAfterItHasSettled) {
    HostAlert::raise("first file");
    director.stepFrames(int(HostAlert::kSettleFrames) - 1);
    HostAlert::raise("first file\nsecond file"); // a burst: the later text replaces the earlier
    director.stepFrames(int(HostAlert::kSettleFrames) - 1);
    EXPECT_EQ(HostAlert::takeSettled(), std::nullopt) << "handed over while failures still came in";
    director.stepFrames(1);
    EXPECT_EQ(HostAlert::takeSettled(), "first file\nsecond file");
    EXPECT_EQ(HostAlert::takeSettled(), std::nullopt) << "handed over twice";
    EXPECT_EQ(HostAlert::pending(), std::nullopt);
}

} // namespace
} // namespace floe::test
