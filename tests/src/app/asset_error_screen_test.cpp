// A file of the install that fails while the game runs: the handler the application installs puts
// up the error screen naming it, and later failures add to that one screen.

#include "AppTestEnv.h"
#include "app/AssetErrorScreen.h"
#include "app/GameApplication.h"
#include "app/NativeStart.h"
#include "app/SceneSplash.h"
#include "app/StartupErrorLayer.h"
#include "engine/core/AssetError.h"
#include "engine/core/Scheduler.h"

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

class AssetErrorScreenTest : public apptest::AppTest {
protected:
    void TearDown() override {
        applicationHolder().reset();
        AppTest::TearDown();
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
