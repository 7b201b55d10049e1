// The start-up: the screen fitting, the order of the first steps, the ten preloads that gate the
// first scene, a broken install, and the background / foreground pair.

#include "AppTestEnv.h"
#include "app/DisplayConfig.h"
#include "app/NativeStart.h"
#include "app/SceneSplash.h"
#include "app/StartupErrorLayer.h"
#include "audio/AudioManager.h"
#include "engine/core/GLView.h"
#include "localize/LocalizeManager.h"

#include <algorithm>

namespace {

using apptest::AppTest;
using floe::ResolutionPolicy;

// Launches the application headlessly and drives it from outside: the recording audio engine keeps
// each preload's completion, and the tests fire those in the order and with the result they need,
// then look at the director's running scene. launch() sets the frame size before it starts the
// application, and completePreload() then plays the part of the sound loader. The fitting is
// checked twice, as plain functions of a size and through a view with a settable frame. The
// application holder, the view factory and the director's view are shared state, so the fixture or
// the test clears them at its end.
struct ScreenCase {
    float width, height;
    ResolutionPolicy policy;
};

// The limit is the design's own ratio, 640 / 1136 or about 0.5634. One extra pixel gives 641 /
// 1136, about 0.5643, which is enough for FIXED_HEIGHT, while equality stays with SHOW_ALL.
TEST(DisplayConfigTest, PolicyIsFixedHeightOnlyForScreensStrictlyWiderThanTheDesign) {
    const ScreenCase cases[] = {
        {1080, 1920, ResolutionPolicy::SHOW_ALL},     // 0.5625: a little narrower than 640/1136
        {1536, 2048, ResolutionPolicy::FIXED_HEIGHT}, // tablet, 0.75
        {640, 1136, ResolutionPolicy::SHOW_ALL},      // exactly the design: the test is strict
        {1280, 2272, ResolutionPolicy::SHOW_ALL},     // the same ratio, larger
        {1125, 2436, ResolutionPolicy::SHOW_ALL},     // tall phone
        {641, 1136, ResolutionPolicy::FIXED_HEIGHT},  // one pixel wider
        {800, 450, ResolutionPolicy::FIXED_HEIGHT},   // landscape window
    };
    for (const auto& c : cases)
        EXPECT_EQ(DisplayConfig::chooseResolutionPolicy(floe::Size(c.width, c.height)), c.policy)
            << c.width << " x " << c.height;
}

TEST(DisplayConfigTest, ContentScaleIsOneForEveryHeight) {
    // 1136 and 1137 sit on both sides of the design height, so a scale that switched there would
    // show up.
    for (float height : {480.0f, 1136.0f, 1137.0f, 1920.0f, 2048.0f, 4000.0f})
        EXPECT_FLOAT_EQ(DisplayConfig::chooseContentScaleFactor(height), 1.0f) << height;
}

TEST(DisplayConfigTest, ContextAsksForEightBitColourDepthAndStencilWithoutMultisampling) {
    // Each of the seven values differs from the one expected below, so a field that
    // initGLContextAttrs() left untouched would fail its check.
    floe::GLView::setGLContextAttrs(floe::GLContextAttrs{1, 1, 1, 1, 1, 1, 4});
    GameApplication app;
    app.initGLContextAttrs();
    const floe::GLContextAttrs attrs = floe::GLView::getGLContextAttrs();
    EXPECT_EQ(attrs.redBits, 8);
    EXPECT_EQ(attrs.greenBits, 8);
    EXPECT_EQ(attrs.blueBits, 8);
    EXPECT_EQ(attrs.alphaBits, 8);
    EXPECT_EQ(attrs.depthBits, 24);
    EXPECT_EQ(attrs.stencilBits, 8);
    EXPECT_EQ(attrs.multisamplingCount, 0);
}

class StartupTest : public AppTest {
protected:
    // The application goes first, while the director and the audio engine it uses are still in
    // place; the base tear-down then resets or removes those.
    void TearDown() override {
        applicationHolder().reset();
        AppTest::TearDown();
    }

    // The frame size has to be set before the launch, which picks the resolution policy from it.
    // The returned reference is good until the holder is reset or another start replaces the
    // object. The launch is checked with EXPECT because gtest's ASSERT macros only work in
    // functions that return void.
    GameApplication& launch(float frameWidth, float frameHeight) {
        director().setFrameSize(frameWidth, frameHeight);
        GameApplication& app = startNativeApplication(nullptr);
        EXPECT_TRUE(app.applicationDidFinishLaunching());
        return app;
    }

    std::vector<std::string> preloadedPaths() const {
        std::vector<std::string> paths;
        for (const auto& p : audio->preloads)
            paths.push_back(p.path);
        return paths;
    }

    // A completion stays in the list after it is called, so a test can report the same sound
    // twice. at() throws when fewer sounds were requested than the index needs, which fails the
    // test instead of reading past the end.
    void completePreload(size_t index, bool ok) { audio->preloads.at(index).completion(ok); }
};

TEST_F(StartupTest, LaunchFitsTheScreenDecidesTheLanguageAndPreloadsAllTenSoundsInOrder) {
    launch(1536, 2048);
    EXPECT_EQ(director().getResolutionPolicy(), ResolutionPolicy::FIXED_HEIGHT);
    EXPECT_FLOAT_EQ(director().getVisibleSize().height, 1136);
    // The height is pinned to the design's 1136 and the width follows the screen: 1536 * 1136 /
    // 2048 = 852, wider than the design's 640.
    EXPECT_FLOAT_EQ(director().getVisibleSize().width, 1536.0f * 1136.0f / 2048.0f);
    EXPECT_FLOAT_EQ(director().getContentScaleFactor(), 1.0f);
    EXPECT_FLOAT_EQ(director().getAnimationInterval(), 1.0f / 60.0f);
    // A fresh install starts in Hong Kong Chinese, decided before any text exists.
    EXPECT_EQ(LocalizeManager::getInstance().getLocalizeType(), LocalizeManager::CHINESE_HK);

    std::vector<std::string> expected;
    // The requests follow the enum's order, so the index given to completePreload() is also the
    // sound's type.
    for (int type = 0; type < 10; ++type)
        expected.push_back(AudioManager::getFilePath(AudioManager::eAUDIO_TYPE(type)));
    EXPECT_EQ(preloadedPaths(), expected);
    // Nothing is shown while the sounds load.
    EXPECT_EQ(director().getRunningScene(), nullptr);
}

// A platform's view whose frame the test sets, as a window manager would.
class PlatformView : public floe::GLView {
public:
    using GLView::GLView;
    floe::Size getFrameSize() const override { return frame; }
    // Assigning it tells nobody; the test calls frameSizeChanged() afterwards to trigger the new
    // fit.
    floe::Size frame{1080, 1920};
};

TEST_F(StartupTest, WithoutAViewLaunchAsksThePlatformForCorvalisseWithItsAttributesAndRefitsOnResize) {
    // Owns the view, since the factory hands out only a raw pointer.
    std::unique_ptr<PlatformView> made;
    std::string askedTitle;
    floe::GLContextAttrs askedAttrs{0, 0, 0, 0, 0, 0, 0};
    int asked = 0;
    floe::GLView::setFactory([&](const std::string& title, const floe::GLContextAttrs& attrs) {
        ++asked;
        askedTitle = title;
        askedAttrs = attrs;
        made = std::make_unique<PlatformView>(title);
        return made.get();
    });
    GameApplication& app = startNativeApplication(nullptr);
    // The attributes must be set before the launch, because the launch passes them to the factory
    // when it asks for the view.
    app.initGLContextAttrs();
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    // The factory captures this test's locals by reference, so it is removed before they go out of
    // scope.
    floe::GLView::setFactory(nullptr);

    EXPECT_EQ(asked, 1);
    EXPECT_EQ(askedTitle, "Corvalisse");
    EXPECT_EQ(askedAttrs, (floe::GLContextAttrs{8, 8, 8, 8, 24, 8, 0}));
    ASSERT_EQ(director().getOpenGLView(), made.get());
    EXPECT_EQ(director().getFrameSize(), floe::Size(1080, 1920));
    EXPECT_EQ(director().getResolutionPolicy(), ResolutionPolicy::SHOW_ALL);

    made->frame = floe::Size(1536, 2048); // the window grew wider than the design
    // The ratio goes from 0.5625 to 0.75, across the limit, so both the policy and the visible
    // width have to change without a new launch.
    made->frameSizeChanged();
    EXPECT_EQ(director().getResolutionPolicy(), ResolutionPolicy::FIXED_HEIGHT);
    EXPECT_FLOAT_EQ(director().getVisibleSize().width, 1536.0f * 1136.0f / 2048.0f);
    // The view is destroyed when the test body ends, before TearDown() runs, so the director has
    // to let go of it here.
    director().setOpenGLView(nullptr);
}

TEST_F(StartupTest, AViewThePlatformAlreadyMadeIsUsedAsItIs) {
    PlatformView existing("made by the platform");
    existing.frame = floe::Size(1536, 2048);
    director().setOpenGLView(&existing);
    int asked = 0;
    // Counts requests and returns no view, so a launch that ignored the existing one would fail as
    // well as be counted.
    floe::GLView::setFactory([&](const std::string&, const floe::GLContextAttrs&) -> floe::GLView* {
        ++asked;
        return nullptr;
    });
    GameApplication& app = startNativeApplication(nullptr);
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    floe::GLView::setFactory(nullptr);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(director().getOpenGLView(), &existing);
    EXPECT_EQ(director().getResolutionPolicy(), ResolutionPolicy::FIXED_HEIGHT);
    director().setOpenGLView(nullptr);
}

TEST_F(StartupTest, APlatformThatCannotMakeTheViewFailsTheLaunch) {
    floe::GLView::setFactory(
        [](const std::string&, const floe::GLContextAttrs&) -> floe::GLView* { return nullptr; });
    GameApplication& app = startNativeApplication(nullptr);
    // The launch reports the failure through its result and stops before the first preload is
    // requested.
    EXPECT_FALSE(app.applicationDidFinishLaunching());
    floe::GLView::setFactory(nullptr);
    EXPECT_TRUE(audio->preloads.empty()) << "nothing starts without a screen";
}

TEST_F(StartupTest, TheSplashRunsOnlyOnTheTenthSuccessfulPreload) {
    launch(1080, 1920);
    EXPECT_EQ(director().getResolutionPolicy(), ResolutionPolicy::SHOW_ALL);
    ASSERT_EQ(audio->preloads.size(), 10u);
    for (size_t i = 0; i < 9; ++i)
        completePreload(i, true);
    // Gives a scene switch put off to the next frame the chance to show itself before the check.
    frames(1);
    EXPECT_EQ(director().getRunningScene(), nullptr);

    completePreload(9, true);
    // No frame is stepped in between: the scene is already running when the tenth completion
    // returns.
    floe::Scene* scene = director().getRunningScene();
    ASSERT_NE(scene, nullptr);
    ASSERT_FALSE(scene->getChildren().empty());
    EXPECT_NE(dynamic_cast<SceneSplash*>(scene->getChildren()[0]), nullptr);
    // The cloud services started: the remote configuration holds its defaults.
    EXPECT_EQ(FirebaseRemoteConfig::getInstance().getValue(FirebaseRemoteConfig::KEY_PRIVACY_POLICY_LINK),
              FirebaseRemoteConfig::defaultPrivacyPolicyLink());
}

TEST_F(StartupTest, ABrokenSoundShowsWhatIsWrongInsteadOfAnEmptyScreen) {
    GameApplication& app = launch(640, 1136);
    ASSERT_EQ(audio->preloads.size(), 10u);
    completePreload(0, true);
    // Types 3 and 7 are slip.mp3 and ice_break.mp3, and the screen lists them in the order they
    // failed.
    completePreload(3, false);
    completePreload(7, false);
    completePreload(3, false); // reported twice: listed once
    // Successes that arrive after a failure must leave the error screen standing.
    for (size_t i : {1, 2, 4, 5, 6, 8, 9})
        completePreload(i, true);

    StartupErrorLayer* error = app.getStartupError();
    ASSERT_NE(error, nullptr);
    floe::Scene* scene = director().getRunningScene();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getChildren()[0], error);
    EXPECT_EQ(error->getBrokenFiles(),
              (std::vector<std::string>{"audio/se/slip.mp3", "audio/se/ice_break.mp3"}));
    ASSERT_NE(error->getMessageLabel(), nullptr);
    const std::string shown = error->getMessageLabel()->getString();
    EXPECT_NE(shown.find("audio/se/slip.mp3"), std::string::npos) << shown;
    EXPECT_NE(shown.find("audio/se/ice_break.mp3"), std::string::npos) << shown;
    // Eight good preloads never reach ten: the game does not start over the error.
    frames(120);
    EXPECT_EQ(director().getRunningScene()->getChildren()[0], error);
}

TEST_F(StartupTest, BackgroundStopsTheLoopAndPausesSoundForegroundRestartsBoth) {
    GameApplication& app = launch(640, 1136);
    // Drops whatever the launch recorded, so that the comparison at the end sees just this pair of
    // calls.
    audio->calls.clear();
    app.applicationDidEnterBackground();
    EXPECT_FALSE(director().isAnimating());
    const auto before = director().getTotalFrames();
    // A tick that still arrives while the loop is stopped must not count as a frame.
    director().mainLoop(1.0f / 60);
    EXPECT_EQ(director().getTotalFrames(), before);

    app.applicationWillEnterForeground();
    EXPECT_TRUE(director().isAnimating());
    EXPECT_EQ(audio->calls, (std::vector<std::string>{"pauseAll", "resumeAll"}));
}

TEST_F(StartupTest, ASecondStartReplacesTheApplicationObjectAndDestroysTheFirst) {
    GameApplication& first = launch(640, 1136);
    EXPECT_EQ(floe::Application::getInstance(), &first);
    // A broken sound makes the first object hold its error screen; what it holds shows whether
    // it is still alive.
    completePreload(0, false);
    // This reference keeps the screen alive after its application is gone, so the count can still
    // be read; it is taken before the count and so is part of it.
    const floe::RefPtr<StartupErrorLayer> error = first.getStartupError();
    ASSERT_NE(error, nullptr);
    const uint32_t heldWhileAlive = error->getReferenceCount();

    // From here on the first reference dangles. The second application is not launched, so no new
    // scene disturbs the count, and a drop of exactly one is the first object's own reference.
    GameApplication& second = startNativeApplication(nullptr);
    EXPECT_EQ(applicationHolder().get(), &second);
    EXPECT_EQ(floe::Application::getInstance(), &second);
    EXPECT_EQ(error->getReferenceCount(), heldWhileAlive - 1) << "the first application object lives on";
}

TEST_F(StartupTest, CompletionsAfterTheApplicationIsGoneReachNothing) {
    launch(640, 1136);
    applicationHolder().reset();
    // The audio engine still holds the completions after the application is destroyed. Ten
    // successes would start the splash if they still reached it, so an empty director shows they
    // do nothing.
    for (size_t i = 0; i < 10; ++i)
        completePreload(i, true);
    EXPECT_EQ(director().getRunningScene(), nullptr);
}

} // namespace
