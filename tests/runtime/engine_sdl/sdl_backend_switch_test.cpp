// Switching from the headless backend to SDL: pictures cached by the null backend carry no SDL
// texture, so installing SDL must drop them or nothing gets drawn.

#include "engine/backend/null/NullBackend.h"
#include "engine/scene/TextureCache.h"
#include "sdl_test_support.h"

namespace {

class SdlBackendSwitchTest : public sdl_test::SdlDrawTest {};

TEST_F(SdlBackendSwitchTest, InstallingSdlAfterTheNullBackendDropsItsTextures) {
    writePicture("white.png", 8, 8, [](int, int) { return 0xFFFFFFFF; });
    floe::uninstallSdlBackend();
    floe::installNullBackend();
    floe::Texture2D* headless = floe::TextureCache::getInstance().addImage("white.png");
    ASSERT_NE(headless, nullptr);
    EXPECT_EQ(headless->getBackendHandle(), nullptr);

    std::string error;
    ASSERT_TRUE(floe::installSdlBackend(mSdl, error)) << error;
    EXPECT_EQ(floe::TextureCache::getInstance().getTextureForKey("white.png"), nullptr);
    floe::Texture2D* drawable = floe::TextureCache::getInstance().addImage("white.png");
    ASSERT_NE(drawable, nullptr);
    EXPECT_NE(floe::sdlTextureOf(drawable), nullptr);
}

} // namespace
