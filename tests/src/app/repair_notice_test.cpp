// The notice at the title after a damaged database was rebuilt: on the dialogs' frame, clear of the
// title's tap label, its texts broken between phrases inside the frame, laid out again for a new
// window shape; a frame picture that cannot be loaded ends on the error screen naming it.

#include "AppTestEnv.h"
#include "ScreenChecks.h"
#include "app/RepairNotice.h"
#include "app/StartupErrorLayer.h"
#include "data/UserDefaultManager.h"
#include "engine/core/FileUtils.h"
#include "engine/scene/TextureCache.h"
#include "localize/LocalizeManager.h"

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// Relative to the asset root. The same spelling serves as file path, texture cache key and the
// name reported on the error screen, so the three have to stay equal.
constexpr const char* kFramePicture = "image/common/dialog/dialog.png";

class RepairNoticeTest : public apptest::AppTest {
protected:
    static void chooseLanguage(int stored) {
        UserDefaultManager::getInstance().setInt(UserDefaultManager::LOCALIZE_TYPE, stored);
        LocalizeManager::getInstance().initialize();
    }
    // The scale stays 1, so the visible width is exactly the width given and the frame's middle
    // can be checked as half of it.
    static void setVisibleWidth(float width) {
        director().setFrameSize(width, 1136);
        director().setDesignResolutionSize(640, 1136, floe::ResolutionPolicy::FIXED_HEIGHT);
    }
    // A bounding box is in the coordinates of the node's parent, so the parent's transform takes
    // it to the screen. The node's own transform would count its position twice. The node must
    // have a parent.
    static floe::Rect onScreen(const floe::Node* node) {
        return node->getParent()->getNodeToWorldTransform().applyToRect(node->getBoundingBox());
    }
    // Hides what create() writes to stderr. Captures cannot be nested, so do not call it while
    // another one is open. A null from create() is passed on to the caller.
    static RepairNotice* makeQuietly(bool progressKept, const std::string& asidePath) {
        ::testing::internal::CaptureStderr();
        RepairNotice* notice = RepairNotice::create(progressKept, asidePath);
        ::testing::internal::GetCapturedStderr();
        return notice;
    }
};

// The parameter is the stored language number, so each language gets a test of its own with a
// fresh install to damage.
class RepairNoticeOnTheTitleTest : public RepairNoticeTest, public ::testing::WithParamInterface<int> {};

TEST_P(RepairNoticeOnTheTitleTest, StandsAboveTheTapLabelWithItsTextsInsideTheFrame) {
    install->buildShippedDatabase();
    {
        // Opening for both reading and writing keeps the file's content; out alone would empty it.
        // The inner block closes the stream, so the bytes are on disk before the title opens the
        // database.
        std::fstream db(install->dbPath(), std::ios::in | std::ios::out | std::ios::binary);
        // An SQLite file starts with a 16-byte signature. These 16 characters replace just that,
        // so the file keeps its size and its remaining pages but is no longer recognised as a
        // database.
        db.write("Not a database!!", 16);
    }
    chooseLanguage(GetParam());
    floe::Scene* scene = SceneTitle::createScene();
    auto* title = dynamic_cast<SceneTitle*>(scene->getChildren().at(0));
    director().runWithScene(scene);
    // The notice turns up only some steps after the title starts, so the test steps until it is
    // there. The ASSERT also guards the uses of the pointer below.
    ASSERT_TRUE(stepUntil([&] { return title->getRepairNotice() != nullptr; }));
    RepairNotice* notice = title->getRepairNotice();
    ASSERT_TRUE(title->getTapLabel()->isVisible());

    // The frame box is in the notice's own coordinates, so the notice's own transform applies
    // here, unlike in onScreen().
    const floe::Rect frame = notice->getNodeToWorldTransform().applyToRect(notice->getFrameBox());
    const floe::Rect tap = onScreen(title->getTapLabel());
    // Y grows upwards: with the label's top at 300, the frame's lower edge must be at 320 or
    // higher.
    EXPECT_GE(frame.getMinY(), tap.getMaxY() + 20) << "the frame reaches down to the tap label";
    EXPECT_LE(frame.getMaxY(), 1136.0f);
    EXPECT_GE(frame.getMinX(), 0.0f);
    EXPECT_LE(frame.getMaxX(), 640.0f);
    // Inside the frame's border lines, 22 points in from either side.
    for (floe::Label* label : {notice->getMessageLabel(), notice->getEnglishLabel()}) {
        ASSERT_NE(label, nullptr);
        const floe::Rect box = onScreen(label);
        EXPECT_GE(box.getMinX(), frame.getMinX() + 22) << label->getString();
        EXPECT_LE(box.getMaxX(), frame.getMaxX() - 22) << label->getString();
        EXPECT_GE(box.getMinY(), frame.getMinY()) << label->getString();
        EXPECT_LE(box.getMaxY(), frame.getMaxY()) << label->getString();
    }
    const std::string shown = notice->getMessageLabel()->getString();
    for (const std::string& problem : screenchecks::badBreaks(shown, notice->getMessage()))
        ADD_FAILURE() << problem << "\n" << shown;
}

INSTANTIATE_TEST_SUITE_P(Languages, RepairNoticeOnTheTitleTest, ::testing::Values(1, 2));

TEST_F(RepairNoticeTest, ANewWindowSizeLaysItOutAsIfItWereMadeAtThatSize) {
    for (int stored : {1, 2}) {
        SCOPED_TRACE(stored);
        chooseLanguage(stored);
        setVisibleWidth(640);
        floe::Scene* scene = floe::Scene::create();
        RepairNotice* notice =
            makeQuietly(false, "/home/player/.local/share/corvalisse/corvalisse.db.damaged");
        ASSERT_NE(notice, nullptr);
        scene->addChild(notice);
        // The notice has to be in the running scene before the window changes, so that the new
        // size reaches it.
        director().runWithScene(scene);
        frames(1);
        const std::string narrow = screenchecks::describe(notice);

        setVisibleWidth(852);
        // Half of 852: the frame has moved to the middle of the new width.
        EXPECT_FLOAT_EQ(notice->getFrameBox().getMidX(), 426);
        RepairNotice* fresh =
            makeQuietly(false, "/home/player/.local/share/corvalisse/corvalisse.db.damaged");
        EXPECT_EQ(screenchecks::describe(notice), screenchecks::describe(fresh));

        setVisibleWidth(640);
        EXPECT_EQ(screenchecks::describe(notice), narrow);
        // The next round calls runWithScene() again, so the director is emptied first. The notice
        // must not be used after this.
        director().reset();
    }
}

TEST_F(RepairNoticeTest, AFramePictureThatCannotBeLoadedEndsOnTheErrorScreenNamingIt) {
    // The shipped assets, linked, all but the frame picture.
    const fs::path missing = kFramePicture;
    fs::path from = CORVALISSE_ASSETS_DIR, to = fs::path(install->dir()) / "assets";
    fs::create_directories(to);
    // Goes down the path one part at a time. In the first round everything but image is linked and
    // image becomes a real directory, then the same happens for common and dialog. The last round
    // links the neighbours of dialog.png and leaves the picture itself out.
    for (const fs::path& part : missing) {
        for (const auto& entry : fs::directory_iterator(from))
            if (entry.path().filename() != part)
                fs::create_symlink(entry.path(), to / entry.path().filename());
        from /= part;
        to /= part;
        // False in the last round, where from is the picture and not a directory, so nothing is
        // made in its place.
        if (fs::is_directory(from))
            fs::create_directory(to);
    }
    floe::FileUtils::getInstance().setAssetRoot((fs::path(install->dir()) / "assets").string());
    // A picture loaded earlier in the same process could still be in the cache and would hide the
    // missing file.
    floe::TextureCache::getInstance().removeTextureForKey(kFramePicture);
    chooseLanguage(1);

    ::testing::internal::CaptureStderr();
    // create() puts up the error screen itself and returns null. The frame after it lets that
    // screen's scene start running.
    EXPECT_EQ(RepairNotice::create(true, "/data/corvalisse.db.damaged"), nullptr);
    frames(1);
    const std::string logged = ::testing::internal::GetCapturedStderr();
    floe::Scene* scene = director().getRunningScene();
    ASSERT_NE(scene, nullptr);
    auto* error = dynamic_cast<StartupErrorLayer*>(scene->getChildren().at(0));
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->getBrokenFiles(), std::vector<std::string>{kFramePicture});
    EXPECT_NE(logged.find(kFramePicture), std::string::npos) << logged;
}

} // namespace
