// One scene with everything the game draws, rendered by the software renderer and compared with a
// reference picture: turned, scaled and anchored sprites (one from a sheet frame stored turned), a
// nine-slice panel, a clipped child, a colour layer at alpha 50, tinted and faded nodes and labels
// in Japanese and traditional Chinese, in a 360 x 700 frame (show-all, with bars).
//
// On a mismatch the test writes the picture it got and a diff (differences in red, amplified) to
// <build>/test-output/. After a deliberate change to drawing, refresh the reference by running the
// test with CORVALISSE_UPDATE_GOLDEN=1, and look at it before committing it.

#include "engine/scene/ClippingRectangleNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "sdl_test_support.h"

#include <algorithm>
#include <cstdlib>

namespace {

using namespace floe;

const std::string kReference =
    std::string(CORVALISSE_SOURCE_DIR) + "/tests/runtime/engine_sdl/golden/scene_360x700.png";
const std::string kOutputDir = std::string(CORVALISSE_BINARY_DIR) + "/test-output";

// Every channel of a pixel may differ by a little (filtering, rounding in another SDL build); only a
// few pixels may differ by more (anti-aliased glyph edges).
constexpr int kChannelTolerance = 24;
constexpr double kMaxOffPixelsShare = 0.002;
constexpr double kMaxMeanDifference = 1.0;

class SdlGoldenSceneTest : public sdl_test::SdlDrawTest {
protected:
    void SetUp() override {
        SdlDrawTest::SetUp();
        writeQuadrantPictures();
        // A 48 x 48 panel: a dark 12-pixel frame with lighter corners, a pale centre.
        writePicture("panel.png", 48, 48, [](int x, int y) {
            const bool edgeX = x < 12 || x >= 36, edgeY = y < 12 || y >= 36;
            if (edgeX && edgeY)
                return 0x5A3C1EFFu;
            if (edgeX || edgeY)
                return 0x8C5A28FFu;
            return 0xF5E6C8E6u;
        });
    }

    Scene* buildScene() {
        Scene* scene = Scene::create();
        scene->addChild(LayerColor::create(Color4B(200, 225, 240, 255), 640, 1136));

        // Sprites: plain, turned and stretched, anchored at a corner, and the sheet frame turned.
        auto* plain = Sprite::create("quad.png");
        plain->setPosition(Vec2(100, 1020));
        plain->setScale(3);
        scene->addChild(plain);
        auto* turned = Sprite::create("quad.png");
        turned->setPosition(Vec2(280, 1020));
        turned->setRotation(30);
        turned->setScaleX(4);
        turned->setScaleY(2);
        scene->addChild(turned);
        auto* anchored = Sprite::create("quad.png");
        anchored->setAnchorPoint(Vec2(0, 0));
        anchored->setPosition(Vec2(420, 960));
        anchored->setRotation(-45);
        anchored->setScale(2.5f);
        scene->addChild(anchored);
        auto* fromSheet = Sprite::createWithSpriteFrameName("turned.png");
        fromSheet->setPosition(Vec2(560, 1020));
        fromSheet->setScale(3);
        fromSheet->setRotation(90);
        scene->addChild(fromSheet);

        // A nine-slice panel with a tinted, half-faded sprite on it.
        auto* panel = Scale9Sprite::create("panel.png", Rect(12, 12, 24, 24));
        panel->setPreferredSize(Size(520, 220));
        panel->setPosition(Vec2(320, 780));
        scene->addChild(panel);
        auto* tinted = Sprite::create("quad.png");
        tinted->setColor(Color3B{255, 128, 128});
        tinted->setOpacity(128);
        tinted->setScale(4);
        tinted->setPosition(Vec2(260, 110));
        panel->addChild(tinted);

        // A clipped child much larger than its window.
        auto* clip = ClippingRectangleNode::create(Rect(60, 420, 240, 180));
        auto* big = Sprite::create("quad.png");
        big->setPosition(Vec2(200, 480));
        big->setScale(10);
        big->setRotation(15);
        clip->addChild(big);
        scene->addChild(clip);

        // A colour layer at alpha 50 across the clip window and the bare background.
        auto* veil = LayerColor::create(Color4B(20, 40, 160, 50), 360, 200);
        veil->setPosition(Vec2(200, 380));
        scene->addChild(veil);

        // Labels in both languages: multi-line with CR LF, coloured, centred in a box.
        const std::string japanese = sdl_test::projectFont("KFhimaji.otf");
        const std::string chinese = sdl_test::projectFont("GenJyuuGothic-Bold.ttf");
        Label* ja = Label::createWithTTF("ステージクリア！\r\nもういちど", japanese, 44, Size(),
                                         TextHAlignment::CENTER);
        Label* zh = Label::createWithTTF("關卡選擇\r\n下一關", chinese, 44, Size(520, 120),
                                         TextHAlignment::RIGHT, TextVAlignment::CENTER);
        EXPECT_TRUE(ja && zh) << "the game's fonts load";
        if (ja) {
            ja->setTextColor(Color4B(40, 60, 120, 255));
            ja->setPosition(Vec2(320, 250));
            scene->addChild(ja);
        }
        if (zh) {
            zh->setTextColor(Color4B(255, 255, 255, 255));
            zh->setColor(Color3B{200, 60, 40});
            zh->setPosition(Vec2(320, 100));
            scene->addChild(zh);
        }
        return scene;
    }
};

void saveDiff(SDL_Surface* actual, SDL_Surface* reference, const std::string& path) {
    SDL_Surface* diff = SDL_CreateRGBSurfaceWithFormat(0, actual->w, actual->h, 24, SDL_PIXELFORMAT_RGB24);
    for (int y = 0; y < actual->h; ++y)
        for (int x = 0; x < actual->w; ++x) {
            const uint8_t* a = static_cast<uint8_t*>(actual->pixels) + y * actual->pitch + x * 3;
            const uint8_t* r = static_cast<uint8_t*>(reference->pixels) + y * reference->pitch + x * 3;
            uint8_t* d = static_cast<uint8_t*>(diff->pixels) + y * diff->pitch + x * 3;
            const int most = std::max({std::abs(a[0] - r[0]), std::abs(a[1] - r[1]), std::abs(a[2] - r[2])});
            const uint8_t grey = uint8_t((a[0] + a[1] + a[2]) / 12);
            d[0] = uint8_t(std::min(255, grey + most * 8));
            d[1] = grey;
            d[2] = grey;
        }
    IMG_SavePNG(diff, path.c_str());
    SDL_FreeSurface(diff);
}

TEST_F(SdlGoldenSceneTest, TheSceneMatchesTheReferencePicture) {
    RefPtr<Scene> scene = buildScene();
    drawFrame(scene.get());
    std::string error;
    SDL_Surface* actual = captureFrame(mSdl, error);
    ASSERT_NE(actual, nullptr) << error;

    if (const char* update = std::getenv("CORVALISSE_UPDATE_GOLDEN"); update && *update == '1') {
        std::filesystem::create_directories(std::filesystem::path(kReference).parent_path());
        ASSERT_EQ(IMG_SavePNG(actual, kReference.c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(actual);
        GTEST_SKIP() << "reference written to " << kReference << "; look at it before committing it";
    }

    SDL_Surface* loaded = IMG_Load(kReference.c_str());
    ASSERT_NE(loaded, nullptr) << "no reference picture at " << kReference << ": " << IMG_GetError();
    SDL_Surface* reference = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    ASSERT_EQ(reference->w, actual->w);
    ASSERT_EQ(reference->h, actual->h);

    long off = 0;
    double total = 0;
    for (int y = 0; y < actual->h; ++y)
        for (int x = 0; x < actual->w; ++x) {
            const uint8_t* a = static_cast<uint8_t*>(actual->pixels) + y * actual->pitch + x * 3;
            const uint8_t* r = static_cast<uint8_t*>(reference->pixels) + y * reference->pitch + x * 3;
            int most = 0;
            for (int c = 0; c < 3; ++c) {
                const int d = std::abs(a[c] - r[c]);
                total += d;
                most = std::max(most, d);
            }
            off += most > kChannelTolerance;
        }
    const double pixels = double(actual->w) * actual->h;
    const double offShare = double(off) / pixels, mean = total / (pixels * 3);
    const bool matches = offShare <= kMaxOffPixelsShare && mean <= kMaxMeanDifference;
    if (!matches) {
        std::filesystem::create_directories(kOutputDir);
        IMG_SavePNG(actual, (kOutputDir + "/scene_360x700.actual.png").c_str());
        saveDiff(actual, reference, kOutputDir + "/scene_360x700.diff.png");
    }
    EXPECT_TRUE(matches) << off << " pixels (" << offShare * 100 << "%) differ by more than "
                         << kChannelTolerance << ", mean difference " << mean
                         << "; the picture and a diff are in " << kOutputDir;
    SDL_FreeSurface(reference);
    SDL_FreeSurface(actual);
}

} // namespace
