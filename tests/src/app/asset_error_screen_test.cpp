// A file of the install that fails while the game runs: the handler the application installs puts
// up the error screen naming it, and later failures add to that one screen. Anything else the
// game's code throws ends on the same screen with its cause; an install without fonts, whose screen
// cannot draw a word, hands the whole text to the host.

#include "AppTestEnv.h"
#include "app/AssetErrorScreen.h"
#include "app/GameApplication.h"
#include "app/NativeStart.h"
#include "app/SceneSplash.h"
#include "app/StartupErrorLayer.h"
#include "data/DataError.h"
#include "data/UserDefaultManager.h"
#include "engine/core/AssetError.h"
#include "engine/core/FileUtils.h"
#include "engine/core/HostAlert.h"
#include "engine/core/Scheduler.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

class FailingNode : public floe::Node {
public:
    static FailingNode* create(std::string path) {
        auto* node = new FailingNode;
        node->mPath = std::move(path);
        node->autorelease();
        return node;
    }
    void update(float) override { throw floe::AssetError(mPath, "file not found"); }

private:
    std::string mPath;
};

// A scene that reads something in its init which is not there, as the stage select reads its
// stages: the game raises a plain integer (or a standard exception) there.
class SceneFailingInInit : public floe::Scene {
public:
    static SceneFailingInInit* create(const std::function<void()>& raise) {
        std::unique_ptr<SceneFailingInInit> scene(new SceneFailingInInit);
        scene->mRaise = raise;
        if (!scene->init())
            return nullptr;
        scene->autorelease();
        return scene.release();
    }
    bool init() override {
        if (!floe::Scene::init())
            return false;
        mRaise();
        return true;
    }

private:
    std::function<void()> mRaise;
};

class AssetErrorScreenTest : public apptest::AppTest {
protected:
    void TearDown() override {
        applicationHolder().reset();
        AppTest::TearDown();
    }
    // The launched game at its splash, every sound loaded.
    void launchToSplash() {
        GameApplication& app = startNativeApplication(nullptr);
        ASSERT_TRUE(app.applicationDidFinishLaunching());
        for (auto& preload : audio->preloads)
            preload.completion(true);
        ASSERT_NE(director().getRunningScene(), nullptr);
    }
    static StartupErrorLayer* shownError() {
        floe::Scene* scene = director().getRunningScene();
        if (!scene || scene->getChildren().empty())
            return nullptr;
        return dynamic_cast<StartupErrorLayer*>(scene->getChildren()[0]);
    }
};

TEST_F(AssetErrorScreenTest, TheLaunchedGameShowsTheErrorScreenNamingEachFileOnce) {
    GameApplication& app = startNativeApplication(nullptr);
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    ASSERT_EQ(audio->preloads.size(), 10u);
    for (auto& preload : audio->preloads)
        preload.completion(true);
    floe::Scene* splash = director().getRunningScene();
    ASSERT_NE(splash, nullptr);
    ASSERT_NE(dynamic_cast<SceneSplash*>(splash->getChildren()[0]), nullptr);

    // A picture the splash scene loads on its next frame is broken.
    FailingNode* node = FailingNode::create("image/splash/Splash-2436h.png");
    splash->addChild(node);
    node->scheduleUpdate();
    frames(1);
    StartupErrorLayer* error = shownError();
    ASSERT_NE(error, nullptr) << "the failing frame did not end on the error screen";
    EXPECT_EQ(error->getBrokenFiles(), std::vector<std::string>{"image/splash/Splash-2436h.png"});

    // Work queued before the failure that fails as well adds its file to the same screen; the
    // same file again is not listed twice.
    floe::Scheduler& scheduler = director().getScheduler();
    scheduler.performFunctionInMainThread([] { throw floe::AssetError("fonts/KFhimaji.otf", "not a font"); });
    scheduler.performFunctionInMainThread(
        [] { throw floe::AssetError("image/splash/Splash-2436h.png", "file not found"); });
    frames(3);
    EXPECT_EQ(shownError(), error);
    EXPECT_EQ(error->getBrokenFiles(),
              (std::vector<std::string>{"image/splash/Splash-2436h.png", "fonts/KFhimaji.otf"}));
    // The splash's timer to the title never fires over the error.
    frames(120);
    EXPECT_EQ(shownError(), error);
}

TEST_F(AssetErrorScreenTest, WhatTheGamesCodeThrowsEndsOnTheErrorScreenAndTheLoopRunsOn) {
    struct Case {
        const char* what;
        std::function<void()> arm;
        const char* cause;
        SystemTexts::eCAUSE shown = SystemTexts::UNEXPECTED;
    };
    const Case cases[] = {
        {"a scene whose init throws an integer, made in a timer",
         [] {
             floe::Node* node = floe::Node::create();
             director().getRunningScene()->addChild(node);
             node->scheduleOnce(
                 [](float) { director().replaceScene(SceneFailingInInit::create([] { throw 1; })); }, 0,
                 "next");
         },
         "the integer 1"},
        {"a scene whose init throws a runtime_error, made in a queued function",
         [] {
             director().getScheduler().performFunctionInMainThread([] {
                 director().replaceScene(
                     SceneFailingInInit::create([] { throw std::runtime_error("no stage 1001"); }));
             });
         },
         "std::runtime_error: no stage 1001"},
        {"a scheduled callback",
         [] {
             floe::Node* node = floe::Node::create();
             director().getRunningScene()->addChild(node);
             node->scheduleOnce([](float) { throw std::out_of_range("map::at"); }, 0.2f, "late");
         },
         "std::out_of_range: map::at"},
        // A data error in the middle of play says what it is, not that the game broke.
        {"a read of the game data that another program holds",
         [] {
             director().getScheduler().performFunctionInMainThread([] {
                 throw DataError(DataError::LOCKED, "corvalisse.db", "database is locked");
             });
         },
         "database is locked", SystemTexts::LOCKED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        launchToSplash();
        c.arm();
        ::testing::internal::CaptureStderr();
        frames(20);
        const std::string said = ::testing::internal::GetCapturedStderr();
        StartupErrorLayer* error = shownError();
        ASSERT_NE(error, nullptr) << "no error screen";
        EXPECT_EQ(error->getCause(), c.shown);
        EXPECT_NE(error->getMessage().find(c.cause), std::string::npos) << error->getMessage();
        EXPECT_NE(said.find(c.cause), std::string::npos) << said;
        EXPECT_NE(error->getMessageLabel(), nullptr);
        EXPECT_EQ(floe::HostAlert::pending(), std::nullopt) << "the screen can say it itself";
        // The loop is alive: frames go on, and the splash's timer to the title never comes over it.
        const unsigned long before = director().getTotalFrames();
        frames(240);
        EXPECT_EQ(director().getTotalFrames(), before + 240);
        EXPECT_EQ(shownError(), error);
    }
}

TEST_F(AssetErrorScreenTest, AFailureOverAnErrorScreenKeepsWhatItSays) {
    launchToSplash();
    director().getScheduler().performFunctionInMainThread(
        [] { throw floe::AssetError("image/title/title.png", "file not found"); });
    frames(1);
    StartupErrorLayer* error = shownError();
    ASSERT_NE(error, nullptr);
    director().getScheduler().performFunctionInMainThread([] { throw 1; });
    ::testing::internal::CaptureStderr();
    frames(2);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(shownError(), error);
    EXPECT_EQ(error->getCause(), SystemTexts::BROKEN_FILES);
    EXPECT_EQ(error->getBrokenFiles(), std::vector<std::string>{"image/title/title.png"});
    EXPECT_NE(said.find("the integer 1"), std::string::npos) << "the later cause is still said: " << said;
}

// Both fonts gone with the rest of the install: the screen is plain red, so its text goes to the
// host in the player's language and in English, with the files, once every sound has failed.
TEST_F(AssetErrorScreenTest, AnInstallWithoutFontsHandsTheHostTheWholeText) {
    struct Case {
        int stored;
        const char* heading;
    };
    const Case cases[] = {{LocalizeManager::JAPANESE, "ゲームを始められません"},
                          {LocalizeManager::CHINESE_HK, "無法開始遊戲"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        TearDown();
        SetUp();
        const std::string empty = install->dir() + "/no-assets";
        std::filesystem::create_directories(empty);
        floe::FileUtils::getInstance().setAssetRoot(empty);
        UserDefaultManager::getInstance().setInt(UserDefaultManager::LOCALIZE_TYPE, c.stored);
        GameApplication& app = startNativeApplication(nullptr);
        ASSERT_TRUE(app.applicationDidFinishLaunching());
        ::testing::internal::CaptureStderr();
        for (auto& preload : audio->preloads)
            preload.completion(false);
        ::testing::internal::GetCapturedStderr();
        ASSERT_NE(app.getStartupError(), nullptr);
        EXPECT_EQ(app.getStartupError()->getMessageLabel(), nullptr) << "a font was found after all";
        const std::optional<std::string> text = floe::HostAlert::pending();
        ASSERT_TRUE(text.has_value()) << "the host was not told";
        EXPECT_EQ(text->rfind(c.heading, 0), 0u) << *text;
        for (const char* part : {"Corvalisse cannot start.", "Files of the install are missing",
                                 "audio/bgm/title_stage_select.mp3", "audio/se/game_fail.mp3"})
            EXPECT_NE(text->find(part), std::string::npos) << part << " in " << *text;
        EXPECT_EQ(text->find('\r'), std::string::npos) << "a message box wants plain line ends";
    }
}

TEST_F(AssetErrorScreenTest, AFailureBeforeAnySceneRunsStillShowsTheScreen) {
    AssetErrorScreen::install();
    director().getScheduler().performFunctionInMainThread(
        [] { throw floe::AssetError("image/title/title_zh_hk.png", "file not found"); });
    frames(1);
    StartupErrorLayer* error = shownError();
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->getBrokenFiles(), std::vector<std::string>{"image/title/title_zh_hk.png"});
}

} // namespace
