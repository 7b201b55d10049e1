// The title on damaged data: a damaged database is rebuilt behind the loading counter and the notice
// says so once, its first tap closing it only; data that cannot be built ends on the error screen.

#include "AppTestEnv.h"
#include "app/RepairNotice.h"
#include "app/StartupErrorLayer.h"
#include "data/ItemUserData.h"
#include "data/UserDefaultManager.h"
#include "localize/LocalizeManager.h"
#include "stage_select/SceneStageSelect.h"

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// Each test drives a real SceneTitle on the director and waits by stepping frames until a state or
// a screen appears.
class TitleDataTest : public apptest::AppTest {
protected:
    // Localization is initialized before the scene is created. The title layer is taken as the
    // scene's first child; the cast gives null if some other node stands there.
    SceneTitle* enterTitle() {
        LocalizeManager::getInstance().initialize();
        floe::Scene* scene = SceneTitle::createScene();
        title = dynamic_cast<SceneTitle*>(scene->getChildren().at(0));
        director().runWithScene(scene);
        return title;
    }
    // Ready means READY when the database was complete at the start and BUILT when it had to be
    // built first. The tap label is awaited as a second step, and only if the state was reached,
    // since && stops at the first failed wait.
    bool waitUntilReady() {
        return stepUntil([&] {
                   return title->getState() == SceneTitle::READY || title->getState() == SceneTitle::BUILT;
               }) &&
               stepUntil([&] { return title->getTapLabel()->isVisible(); });
    }
    // Gives null while no scene runs, while the scene is empty or while its first child is another
    // layer, so it can be polled from stepUntil().
    StartupErrorLayer* errorOnScreen() {
        floe::Scene* scene = director().getRunningScene();
        return scene && !scene->getChildren().empty()
                   ? dynamic_cast<StartupErrorLayer*>(scene->getChildren()[0])
                   : nullptr;
    }
    // Set anew by enterTitle(). Resetting the director does not clear it, so after a reset call
    // enterTitle() again before using it.
    SceneTitle* title = nullptr;
};

TEST_F(TitleDataTest, ADamagedDatabaseIsRebuiltAndToldOnceAndTheFirstTapOnlyClosesTheNotice) {
    install->buildShippedDatabase();
    // A user value written before the damage; finding 7 again further down shows that the rebuild
    // carried the player's data over.
    SqliteManager::getInstance().create("update item_user set qty = 7;");
    {
        // Opening for both in and out keeps the old contents, so just the first 16 bytes, the
        // length of SQLite's file header, are overwritten. The inner block closes the stream
        // before the title opens the database.
        std::fstream db(install->dbPath(), std::ios::in | std::ios::out | std::ios::binary);
        db.write("Not a database!!", 16);
    }
    enterTitle();
    ASSERT_TRUE(waitUntilReady());
    ASSERT_NE(title->getRepairNotice(), nullptr);
    // The Chinese phrase says that the player's records were kept; the next check wants the path
    // of the damaged copy in the same message.
    EXPECT_NE(title->getRepairNotice()->getMessage().find("你的紀錄已保留"), std::string::npos);
    EXPECT_NE(title->getRepairNotice()->getMessage().find(install->dbPath() + ".damaged"), std::string::npos);
    EXPECT_EQ(ItemUserData::selectItemUser("hint_ticket").qty, 7);

    frames(2);
    tap(320, 600);
    frames(2);
    EXPECT_EQ(title->getRepairNotice(), nullptr);
    // The same tap must not also count as the tap that starts the game; the second one, at the
    // same place, does.
    EXPECT_NE(title->getState(), SceneTitle::LEAVING);
    tap(320, 600);
    EXPECT_EQ(title->getState(), SceneTitle::LEAVING);

    // The next start: no notice.
    director().reset();
    floe::AutoreleasePool::getInstance().clear();
    enterTitle();
    ASSERT_TRUE(waitUntilReady());
    EXPECT_EQ(title->getRepairNotice(), nullptr);
}

TEST_F(TitleDataTest, DataThatCannotBeBuiltEndsOnTheErrorScreenNamingTheFile) {
    // versionFile becomes init/version.txt, a null script leaves the version's folder empty, and
    // named is the one path the error screen must list.
    struct Case {
        const char* name;
        const char* versionFile;
        const char* script; // init/9.0.0/dml_0.sql, or none
        const char* named;
        SystemTexts::eCAUSE cause;
    };
    // In the last case the first statement is valid and the second inserts into a table that does
    // not exist, so the script breaks off after part of it has run.
    const Case cases[] = {
        {"junk version file", "9.0.0;\x01\x02", "select 1;", "init/version.txt", SystemTexts::VERSION_FILE},
        {"version without scripts", "9.0.0", nullptr, "init/9.0.0/", SystemTexts::MISSING_SCRIPTS},
        {"failing statement", "9.0.0", "create table a (n integer); insert into b values (1);",
         "init/9.0.0/dml_0.sql", SystemTexts::SCRIPT_FAILED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own asset root named after it, so no version file or script of an
        // earlier case can be picked up.
        const fs::path assets = fs::path(install->dir()) / c.name;
        fs::create_directories(assets / "init/9.0.0");
        // Everything except init is linked from the real assets, so the title finds its pictures
        // and texts while the init data comes from the case alone.
        for (const auto& entry : fs::directory_iterator(CORVALISSE_ASSETS_DIR))
            if (entry.path().filename() != "init")
                fs::create_symlink(entry.path(), assets / entry.path().filename());
        std::ofstream(assets / "init/version.txt") << c.versionFile;
        if (c.script)
            std::ofstream(assets / "init/9.0.0/dml_0.sql") << c.script;
        floe::FileUtils::getInstance().setAssetRoot(assets.string());

        enterTitle();
        ASSERT_TRUE(stepUntil([&] { return errorOnScreen() != nullptr; }));
        StartupErrorLayer* error = errorOnScreen();
        EXPECT_EQ(error->getCause(), c.cause);
        EXPECT_EQ(error->getBrokenFiles(), std::vector<std::string>{c.named});
        // A failed build must not record the version as initialized.
        EXPECT_FALSE(UserDefaultManager::getInstance().getIsInitVersion("9.0.0"));
        director().reset();
        floe::AutoreleasePool::getInstance().clear();
    }
}

TEST_F(TitleDataTest, ADataFolderThatCannotBeWrittenIsSaidAtStart) {
    const std::string blocked = install->dir() + "/blocked";
    // With a plain file at this path, the folder blocked/data cannot be created below it, whatever
    // the permissions are.
    std::ofstream(blocked) << "a file where the folder should be";
    floe::FileUtils::getInstance().setWritablePath(blocked + "/data");
    enterTitle();
    ASSERT_TRUE(stepUntil([&] { return errorOnScreen() != nullptr; }));
    EXPECT_EQ(errorOnScreen()->getCause(), SystemTexts::DATA_DIRECTORY);
    EXPECT_NE(errorOnScreen()->getMessage().find("blocked/data"), std::string::npos);
}

} // namespace
