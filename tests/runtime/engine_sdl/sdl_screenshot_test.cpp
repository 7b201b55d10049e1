// Screenshots: the frame as a PNG of the frame's size, and a failed write that says why and leaves
// nothing behind.

#include "engine/scene/LayerColor.h"
#include "sdl_test_support.h"

#include <cstring>

namespace {

using namespace floe;

// Draws frames with the software renderer, passes them to saveScreenshot() and checks both
// outcomes. The good case loads the PNG back from disk and compares its size and two pixels with
// what was drawn; the failing case looks at the message and the folder. Both use paths under the
// fixture's temporary asset root, which closeTarget() deletes.
class SdlScreenshotTest : public sdl_test::SdlDrawTest {};

TEST_F(SdlScreenshotTest, TheFrameIsWrittenAsAPngOfTheFrameSize) {
    RefPtr<Node> root = Node::create();
    auto* layer = LayerColor::create(Color4B(200, 100, 50, 255), 320, 1136);
    root->addChild(layer);
    drawFrame(root.get());
    const std::string path = (mAssets / "shot.png").string();
    std::string error;
    ASSERT_TRUE(saveScreenshot(mSdl, path, error)) << error;

    SDL_Surface* shot = IMG_Load(path.c_str());
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    EXPECT_EQ(shot->w, kFrameWidth);
    EXPECT_EQ(shot->h, kFrameHeight);
    // The loaded PNG may have pixels narrower than four bytes, so just BytesPerPixel bytes are
    // copied into a zeroed value.
    auto at = [shot](int x, int y) {
        Uint32 v = 0;
        std::memcpy(&v,
                    static_cast<uint8_t*>(shot->pixels) + y * shot->pitch + x * shot->format->BytesPerPixel,
                    shot->format->BytesPerPixel);
        uint8_t r, g, b;
        SDL_GetRGB(v, shot->format, &r, &g, &b);
        return sdl_test::Rgb{r, g, b};
    };
    // SHOW_ALL scales by 360 / 640 = 0.5625, so the 320-point layer covers x 0 to 180: 90 lies
    // inside it, 270 shows the clear colour.
    EXPECT_EQ(at(90, 350), (sdl_test::Rgb{200, 100, 50}));
    EXPECT_EQ(at(270, 350), (sdl_test::Rgb{0, 0, 0}));
    SDL_FreeSurface(shot);
    EXPECT_FALSE(std::filesystem::exists(path + ".partial"));
}

TEST_F(SdlScreenshotTest, AnUnwritablePathFailsWithTheReasonAndLeavesNoFile) {
    RefPtr<Node> root = Node::create();
    drawFrame(root.get());
    const std::string path = (mAssets / "no-such-folder" / "shot.png").string();
    std::string error;
    EXPECT_FALSE(saveScreenshot(mSdl, path, error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(mAssets / "no-such-folder"));
}

} // namespace
