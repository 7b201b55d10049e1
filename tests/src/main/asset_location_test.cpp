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
using desktop_main::AssetSearch;
using desktop_main::findAssetRoot;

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

} // namespace
