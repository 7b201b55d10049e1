#pragma once
// Shared by the SDL drawing tests: a software renderer on a plain surface (no window, the same
// pixels on every machine), the SDL backend installed for it, the director's mapping set to the
// surface's size, and pictures generated on the spot into a temporary asset root.

#include "engine/backend/sdl/Screenshot.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/base/Ref.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/scene/Node.h"
#include "engine/scene/SpriteFrameCache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <string>

namespace sdl_test {

inline std::string projectFont(const std::string& name) {
    return std::string(CORVALISSE_ASSETS_DIR) + "/fonts/" + name;
}

struct Rgb {
    uint8_t r, g, b;
    bool operator==(const Rgb&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "rgb(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << ")";
}

// A surface of straight-alpha RGBA pixels filled by `paint(x, y)`.
inline SDL_Surface* paintSurface(int w, int h, const std::function<uint32_t(int, int)>& paint) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t rgba = paint(x, y);
            auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            p[0] = uint8_t(rgba >> 24), p[1] = uint8_t(rgba >> 16), p[2] = uint8_t(rgba >> 8),
            p[3] = uint8_t(rgba);
        }
    return s;
}

// Quadrant colours, so a turned or mirrored picture is told apart from the right one:
// top-left red, top-right green, bottom-left blue, bottom-right yellow.
inline uint32_t quadrantColour(int x, int y, int w, int h) {
    const bool right = x >= w / 2, bottom = y >= h / 2;
    if (!right && !bottom)
        return 0xFF0000FF;
    if (right && !bottom)
        return 0x00FF00FF;
    if (!right)
        return 0x0000FFFF;
    return 0xFFFF00FF;
}

class SdlDrawTest : public ::testing::Test {
protected:
    static constexpr int kFrameWidth = 360;
    static constexpr int kFrameHeight = 700;

    void SetUp() override { openTarget(kFrameWidth, kFrameHeight); }

    void openTarget(int width, int height) {
        closeTarget();
        std::random_device rd;
        mAssets = std::filesystem::temp_directory_path() / ("corvalisse_sdl_" + std::to_string(rd()));
        std::filesystem::create_directories(mAssets);
        mPreviousRoot = floe::FileUtils::getInstance().getAssetRoot();
        floe::FileUtils::getInstance().setAssetRoot(mAssets.string());

        mTarget = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
        ASSERT_NE(mTarget, nullptr) << SDL_GetError();
        mSdl = SDL_CreateSoftwareRenderer(mTarget);
        ASSERT_NE(mSdl, nullptr) << SDL_GetError();
        std::string error;
        ASSERT_TRUE(floe::installSdlBackend(mSdl, error)) << error;
        mRenderer = std::make_unique<floe::SdlRenderer>(mSdl);

        floe::Director& director = floe::Director::getInstance();
        director.reset();
        director.setFrameSize(float(width), float(height));
        director.setDesignResolutionSize(640, 1136, floe::ResolutionPolicy::SHOW_ALL);
        director.setRenderer(mRenderer.get());
    }

    void closeTarget() {
        if (!mSdl)
            return;
        floe::Director::getInstance().reset();
        floe::AutoreleasePool::getInstance().clear();
        floe::uninstallSdlBackend();
        mRenderer.reset();
        SDL_DestroyRenderer(mSdl);
        SDL_FreeSurface(mTarget);
        mSdl = nullptr;
        mTarget = nullptr;
        std::error_code ec;
        std::filesystem::remove_all(mAssets, ec);
        floe::FileUtils::getInstance().setAssetRoot(mPreviousRoot);
    }

    void TearDown() override { closeTarget(); }

    // Writes a generated picture into the asset root under `name`.
    void writePicture(const std::string& name, int w, int h, const std::function<uint32_t(int, int)>& paint) {
        SDL_Surface* s = paintSurface(w, h, paint);
        const auto path = mAssets / name;
        std::filesystem::create_directories(path.parent_path());
        ASSERT_EQ(IMG_SavePNG(s, path.string().c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(s);
    }

    void writeFile(const std::string& name, const std::string& text) {
        std::filesystem::create_directories((mAssets / name).parent_path());
        std::ofstream(mAssets / name, std::ios::binary) << text;
    }

    // "quad.png": a 32 x 24 quadrant picture; "sheet.plist" / "sheet.png": the same picture as the
    // frame "turned.png", stored turned 90 degrees clockwise the way packers store frames that fit
    // better sideways, with magenta around it so sampling outside the frame shows. The sheet is loaded.
    void writeQuadrantPictures() {
        writePicture("quad.png", 32, 24, [](int x, int y) { return quadrantColour(x, y, 32, 24); });
        // Picture pixel (px, py) sits at sheet pixel (4 + 23 - py, 2 + px).
        writePicture("sheet.png", 40, 40, [](int x, int y) {
            const int sx = x - 4, sy = y - 2;
            if (sx < 0 || sx >= 24 || sy < 0 || sy >= 32)
                return 0xFF00FFFFu;
            return quadrantColour(sy, 23 - sx, 32, 24);
        });
        writeFile("sheet.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>frames</key><dict>
    <key>turned.png</key><dict>
      <key>frame</key><string>{{4,2},{32,24}}</string>
      <key>offset</key><string>{0,0}</string>
      <key>rotated</key><true/>
      <key>sourceColorRect</key><string>{{0,0},{32,24}}</string>
      <key>sourceSize</key><string>{32,24}</string>
    </dict>
  </dict>
  <key>metadata</key><dict>
    <key>format</key><integer>2</integer>
    <key>textureFileName</key><string>sheet.png</string>
    <key>size</key><string>{40,40}</string>
  </dict>
</dict></plist>
)");
        std::string error;
        ASSERT_TRUE(floe::SpriteFrameCache::getInstance().addSpriteFramesWithFile("sheet.plist", &error))
            << error;
    }

    // Draws `root` as the frame through the engine's renderer.
    void drawFrame(floe::Node* root, const floe::Color4B& clear = floe::Color4B(0, 0, 0, 255)) {
        mRenderer->beginFrame(clear);
        root->visit(*mRenderer, floe::AffineTransform::identity());
        mRenderer->endFrame();
    }

    // The frame pixel at (x, y), y from the top.
    Rgb pixel(int x, int y) const {
        const uint32_t v = static_cast<const uint32_t*>(mTarget->pixels)[y * (mTarget->pitch / 4) + x];
        uint8_t r, g, b;
        SDL_GetRGB(v, mTarget->format, &r, &g, &b);
        return {r, g, b};
    }

    // The frame pixel under a design point.
    Rgb pixelAt(const floe::Vec2& design) const {
        const SDL_FPoint p = mRenderer->toPixel(design);
        return pixel(int(p.x), int(p.y));
    }

    std::filesystem::path mAssets;
    std::string mPreviousRoot;
    SDL_Surface* mTarget = nullptr;
    SDL_Renderer* mSdl = nullptr;
    std::unique_ptr<floe::SdlRenderer> mRenderer;
};

// Channels within `tolerance` of each other.
inline bool near(const Rgb& a, const Rgb& b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

} // namespace sdl_test
