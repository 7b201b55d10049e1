// The fail animation in both languages' folders, as the player sees it once it has played: the
// cloud behind the words is solid, so the board under it never shows through.
#include "engine/backend/null/NullBackend.h"
#include "engine/core/FileUtils.h"
#include "lwf/LWF.h"
#include "lwf/Loader.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

// The parameter is a folder under the asset root, and both the animation and its cloud picture are
// read from it.
class FailAnimationTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        floe::installNullBackend();
        floe::FileUtils::getInstance().setAssetRoot(CORVALISSE_ASSETS_DIR);
    }
};

TEST_P(FailAnimationTest, TheCloudEndsOpaqueUnderTheWords) {
    const std::string path = std::string(GetParam()) + "/game_fail.lwf";
    std::string error;
    std::unique_ptr<floe::lwf::Data> data = floe::lwf::loadData(
        path, [&](const std::string& bitmap) { return floe::lwf::bitmapPathBeside(path, bitmap); }, error);
    ASSERT_NE(data, nullptr) << error;
    // Looked up before the data is moved into the player below, which leaves this pointer null.
    const int cloudTexture = data->findTexture("game_fail_1");
    ASSERT_GE(cloudTexture, 0);
    floe::lwf::LWF animation(std::move(data));
    bool finished = false;
    animation.AddEventHandler("finish", [&](floe::lwf::Movie*, floe::lwf::Button*) { finished = true; });
    // At most 600 steps of 1/60 second, ten seconds of play, so an animation that never fires
    // "finish" fails the test instead of hanging it.
    for (int frame = 0; frame < 600 && !finished; ++frame)
        animation.Exec(1.0f / 60.0f);
    ASSERT_TRUE(finished);

    // Starts false so that a final frame without the cloud fails, rather than passing because no
    // alpha was ever compared.
    bool cloudShown = false;
    for (const floe::lwf::DisplayState& state : animation.GetDisplayStates()) {
        if (state.texture != cloudTexture)
            continue;
        cloudShown = state.visible;
        EXPECT_FLOAT_EQ(state.alpha, 1.0f) << "the cloud lets the board show through";
    }
    EXPECT_TRUE(cloudShown);

    // And the picture itself: solid across the middle band, where the words sit.
    const std::string picture = std::string(CORVALISSE_ASSETS_DIR) + "/" + GetParam() + "/game_fail_1.png";
    SDL_Surface* loaded = IMG_Load(picture.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // RGBA32 fixes the byte order in memory whatever the file's own format, so alpha is byte 3 of
    // each 4-byte pixel.
    SDL_Surface* cloud = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(cloud, nullptr);
    const auto* pixels = static_cast<const Uint8*>(cloud->pixels);
    int seeThrough = 0;
    // For a 200 x 100 picture this covers rows 30 to 69 and columns 40 to 159. Rows are stepped by
    // pitch, since a surface row may be padded beyond its pixels.
    for (int y = cloud->h * 3 / 10; y < cloud->h * 7 / 10; ++y)
        for (int x = cloud->w / 5; x < cloud->w * 4 / 5; ++x)
            seeThrough += pixels[y * cloud->pitch + x * 4 + 3] != 255;
    SDL_FreeSurface(cloud);
    EXPECT_EQ(seeThrough, 0) << picture;
}

// The suffix goes by position, so reordering the folders would swap the names; the paths
// themselves cannot serve, as test names allow no slash.
INSTANTIATE_TEST_SUITE_P(BothLanguages, FailAnimationTest,
                         ::testing::Values("flash/game_fail", "flash/game_fail_jp"), [](const auto& info) {
                             return info.index == 0 ? std::string("HongKongChinese")
                                                    : std::string("Japanese");
                         });

} // namespace
