// Nothing the application throws leaves the host: with the application's own handlers the failure
// becomes its error screen and the run goes on; without them the run ends with exit code 1 and the
// cause on stderr. An alert the application raises (it cannot draw why it stopped) reaches the
// player in a message box, or only stderr and the exit code when headless.

#include "engine/core/HostAlert.h"
#include "host_test_support.h"

#include <stdexcept>

namespace {

using desktop::DesktopHost;
using floe::Director;

// Makes its view and a scene; then does what the test asks at launch, on a touch and when sent to
// the background.
class FailingApplication : public floe::Application {
public:
    std::function<void()> atLaunch = [] {};
    std::function<void()> onTouch = [] {};
    std::function<void()> onBackground = [] {};

    bool applicationDidFinishLaunching() override {
        using namespace floe;
        GLView* view = GLView::create("Failing test");
        if (!view)
            return false;
        Director& director = Director::getInstance();
        director.setOpenGLView(view);
        view->setDesignResolutionSize(640, 1136, ResolutionPolicy::SHOW_ALL);
        Scene* scene = Scene::create();
        auto* listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](Touch*, Event*) {
            onTouch();
            return true;
        };
        director.getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, scene);
        director.runWithScene(scene);
        atLaunch();
        return true;
    }
    void applicationDidEnterBackground() override { onBackground(); }
    void applicationWillEnterForeground() override {}
};

class HostFailuresTest : public ::testing::Test {
protected:
    void SetUp() override { Director::getInstance().reset(); }
    void TearDown() override { Director::getInstance().reset(); }

    desktop::HostOptions options(const std::string& script) {
        auto o = host_test::headlessOptions(450, 800);
        o.dataDir = mDir.file("data");
        o.scriptFile = mDir.write("run.txt", script);
        return o;
    }
    host_test::TempDir mDir;
};

TEST_F(HostFailuresTest, WhatNoHandlerTakesEndsTheRunWithItsCause) {
    struct Case {
        const char* where;
        std::function<void(FailingApplication&)> arm;
        const char* said;
    };
    const Case cases[] = {
        {"the launch", [](FailingApplication& app) { app.atLaunch = [] { throw 7; }; },
         "the launch failed: the integer 7"},
        {"a touch",
         [](FailingApplication& app) { app.onTouch = [] { throw std::runtime_error("no such stage"); }; },
         "a touch failed: std::runtime_error: no such stage"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        Director::getInstance().reset();
        DesktopHost host(options("wait 2\ntap 320 568\nwait 2\nquit\n"));
        std::string error;
        ASSERT_TRUE(host.open(error)) << error;
        FailingApplication app;
        c.arm(app);
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(host.run(app), 1);
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
    }
}

TEST_F(HostFailuresTest, TheApplicationsHandlerTakesFailuresBetweenFramesAndTheRunGoesOn) {
    DesktopHost host(options("wait 2\ntap 320 568\nwait 2\nquit\n"));
    std::string error;
    ASSERT_TRUE(host.open(error)) << error;
    std::vector<std::string> failures;
    FailingApplication app;
    app.atLaunch = [&failures] {
        Director::getInstance().setFailureHandler(
            [&failures](const std::string& cause) { failures.push_back(cause); });
        throw 1; // after the view: the application's screen is there to be seen
    };
    app.onTouch = [] { throw std::out_of_range("map::at"); };
    app.onBackground = [] { throw "paused badly"; };
    ASSERT_TRUE(host.launch(app));
    SDL_Event minimised{};
    minimised.type = SDL_WINDOWEVENT;
    minimised.window.event = SDL_WINDOWEVENT_MINIMIZED;
    SDL_PushEvent(&minimised);
    EXPECT_TRUE(host.runFrame());
    SDL_Event restored = minimised;
    restored.window.event = SDL_WINDOWEVENT_RESTORED;
    SDL_PushEvent(&restored);
    while (host.runFrame()) {
    }
    EXPECT_EQ(failures, (std::vector<std::string>{"the integer 1", "the text \"paused badly\"",
                                                  "std::out_of_range: map::at"}));
    EXPECT_TRUE(host.failure().empty()) << host.failure();
    EXPECT_GE(host.frameCount(), 5);
}

TEST_F(HostFailuresTest, AnAlertIsAMessageBoxUnlessHeadlessAndEndsTheRunWithExitCodeOne) {
    for (const bool headless : {true, false}) {
        SCOPED_TRACE(headless ? "headless" : "windowed");
        Director::getInstance().reset();
        // A windowed run on SDL's offscreen driver: the host takes it for a display. Software
        // drawing, as headless: a GL driver would only add its own allocations to the run.
        host_test::ScopedEnv driver("SDL_VIDEODRIVER", headless ? nullptr : "offscreen"),
            renderer("SDL_RENDER_DRIVER", "software"), framebuffer("SDL_FRAMEBUFFER_ACCELERATION", "0");
        auto o = options("wait 5s\nquit\n");
        o.headless = headless;
        DesktopHost host(o);
        std::vector<std::pair<std::string, std::string>> shown;
        host.setMessagePresenter(
            [&shown](const std::string& title, const std::string& text) { shown.emplace_back(title, text); });
        std::string error;
        ASSERT_TRUE(host.open(error)) << error;
        FailingApplication app;
        app.atLaunch = [] { floe::HostAlert::raise("ゲームを始められません\nFiles are missing."); };
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(host.run(app), 1);
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("ゲームを始められません\nFiles are missing."), std::string::npos) << said;
        EXPECT_LT(host.frameCount(), 300) << "the run went on after the alert";
        if (headless) {
            EXPECT_TRUE(shown.empty());
        } else {
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].first, "Failing test");
            EXPECT_EQ(shown[0].second, "ゲームを始められません\nFiles are missing.");
        }
    }
}

} // namespace
