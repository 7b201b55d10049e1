// Where the desktop program finds its assets: the environment first, then the folder beside the
// program as installed (so a moved prefix works), then ./assets, and the source tree only for the
// program in its own build folder.

#include "main/AssetLocation.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>

namespace {

namespace fs = std::filesystem;
using game_main::AssetSearch;
using game_main::findAssetRoot;

class AssetLocationTest : public ::testing::Test {
protected:
    void SetUp() override {
        mRoot = fs::temp_directory_path() / ("corvalisse_assets_" + std::to_string(std::random_device{}()));
        fs::create_directories(mRoot / "prefix/games");
        makeAssets(mRoot / "prefix/share/corvalisse");
        makeAssets(mRoot / "source/assets");
        fs::create_directories(mRoot / "build/src/main");
        fs::create_directories(mRoot / "elsewhere");
        mOldCwd = fs::current_path();
        fs::current_path(mRoot / "elsewhere");
        if (const char* env = std::getenv("CORVALISSE_ASSETS"))
            mOldEnv = env;
        unsetenv("CORVALISSE_ASSETS");
    }
    void TearDown() override {
        fs::current_path(mOldCwd);
        if (!mOldEnv.empty())
            setenv("CORVALISSE_ASSETS", mOldEnv.c_str(), 1);
        fs::remove_all(mRoot);
    }
    static void makeAssets(const fs::path& dir) {
        fs::create_directories(dir / "init");
        std::ofstream(dir / "init/version.txt") << "1.0.0";
    }
    AssetSearch search(const fs::path& programDir) const {
        return {programDir.string(), "../share/corvalisse", (mRoot / "build/src/main").string(),
                (mRoot / "source/assets").string()};
    }

    fs::path mRoot, mOldCwd;
    std::string mOldEnv;
};

TEST_F(AssetLocationTest, TheInstalledCopyFindsItsOwnAssetsWhereverThePrefixWasMoved) {
    EXPECT_EQ(fs::path(findAssetRoot(search(mRoot / "prefix/games"))), mRoot / "prefix/share/corvalisse");
    fs::rename(mRoot / "prefix", mRoot / "moved");
    EXPECT_EQ(fs::path(findAssetRoot(search(mRoot / "moved/games"))), mRoot / "moved/share/corvalisse");
}

TEST_F(AssetLocationTest, TheEnvironmentWinsAndOnlyTheBuildFolderFallsBackToTheSourceTree) {
    setenv("CORVALISSE_ASSETS", "/some/where", 1);
    EXPECT_EQ(findAssetRoot(search(mRoot / "prefix/games")), "/some/where");
    unsetenv("CORVALISSE_ASSETS");

    EXPECT_EQ(fs::path(findAssetRoot(search(mRoot / "build/src/main"))), mRoot / "source/assets");
    // A copy somewhere with no assets beside it never reaches into a source tree.
    fs::remove_all(mRoot / "prefix/share");
    EXPECT_EQ(findAssetRoot(search(mRoot / "prefix/games")), "assets");
    makeAssets(mRoot / "elsewhere/assets");
    EXPECT_EQ(findAssetRoot(search(mRoot / "prefix/games")), "assets");
}

// The window's icon is the menu's, found the way the assets are: beside the assets in use or the
// installed program's own, and the source tree's only for the program in its build folder.
TEST_F(AssetLocationTest, TheWindowIconIsTheInstalledThemesBesideTheAssetsElseTheSourceTreesForABuild) {
    const std::string fromAssets = "../icons/hicolor/128x128/apps/game.png";
    auto make = [](const fs::path& file) {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "png";
    };
    make(mRoot / "prefix/share/icons/hicolor/128x128/apps/game.png");
    make(mRoot / "source/packaging/icons/128x128/game.png");
    const fs::path installedIcon = mRoot / "prefix/share/icons/hicolor/128x128/apps/game.png";
    const fs::path sourceIcon = mRoot / "source/packaging/icons/128x128/game.png";
    auto find = [&](const fs::path& programDir, const fs::path& assetRoot) {
        AssetSearch s = search(programDir);
        s.sourceIcon = sourceIcon.string();
        return fs::path(game_main::findWindowIcon(assetRoot.string(), s, fromAssets));
    };

    const struct {
        const char* what;
        fs::path programDir, assetRoot, expected;
    } cases[] = {
        {"an install", mRoot / "prefix/games", mRoot / "prefix/share/corvalisse", installedIcon},
        {"an install given other assets", mRoot / "prefix/games", mRoot / "source/assets", installedIcon},
        {"the program in its build folder", mRoot / "build/src/main", mRoot / "source/assets", sourceIcon},
        {"a copy with no icon beside it", mRoot / "elsewhere", mRoot / "source/assets", fs::path()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(find(c.programDir, c.assetRoot), c.expected) << c.what;

    fs::rename(mRoot / "prefix", mRoot / "moved");
    EXPECT_EQ(find(mRoot / "moved/games", mRoot / "moved/share/corvalisse"),
              mRoot / "moved/share/icons/hicolor/128x128/apps/game.png")
        << "a moved prefix";
    fs::remove(sourceIcon);
    EXPECT_EQ(find(mRoot / "build/src/main", mRoot / "source/assets"), fs::path()) << "no icon anywhere";
}

} // namespace
