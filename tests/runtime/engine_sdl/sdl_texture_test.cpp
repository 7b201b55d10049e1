// Pictures as SDL textures: converted as they are decoded into the format the software renderer draws
// fastest, opaque or not decided then, drawn blended only where something behind may show, and sheet frames
// copied with their own pixels and none of their neighbours'.

#include "engine/backend/sdl/SdlTextureLoader.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"
#include "sdl_test_support.h"

#include <array>
#include <map>
#include <sstream>

namespace {

using namespace floe;
using sdl_test::Rgb;

class SdlTextureTest : public sdl_test::SdlDrawTest {
protected:
    void SetUp() override { openTarget(640, 1136); } // one pixel per design point

    // Writes a picture converted to `format` before it is saved (RGB24: a PNG without alpha).
    void writePictureAs(const std::string& name, Uint32 format, int w, int h,
                        const std::function<uint32_t(int, int)>& paint) {
        SDL_Surface* rgba = sdl_test::paintSurface(w, h, paint);
        SDL_Surface* s = SDL_ConvertSurfaceFormat(rgba, format, 0);
        SDL_FreeSurface(rgba);
        ASSERT_NE(s, nullptr) << SDL_GetError();
        ASSERT_EQ(IMG_SavePNG(s, (mAssets / name).string().c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(s);
    }

    // Draws a sprite with its bottom-left at design (x, y) over a black frame.
    void drawAt(Sprite* sprite, float x, float y, float scale = 1) {
        RefPtr<Node> root = Node::create();
        sprite->setAnchorPoint(Vec2(0, 0));
        sprite->setPosition(Vec2(x, y));
        sprite->setScale(scale);
        root->addChild(sprite);
        drawFrame(root.get());
    }

    // The colours found in a frame rectangle (pixels, from the top-left), each with its count.
    std::map<uint32_t, int> coloursIn(const SDL_Rect& area) const {
        std::map<uint32_t, int> found;
        for (int y = area.y; y < area.y + area.h; ++y)
            for (int x = area.x; x < area.x + area.w; ++x) {
                const Rgb p = pixel(x, y);
                ++found[uint32_t(p.r) << 16 | uint32_t(p.g) << 8 | p.b];
            }
        return found;
    }
};

TEST_F(SdlTextureTest, PicturesLoadInTheRendererFormatWithTheirOpacityDecided) {
    const TextureFormats preferred = preferredTextureFormats(mSdl);
    EXPECT_EQ(preferred.withAlpha, Uint32(SDL_PIXELFORMAT_ARGB8888)) << "the software renderer's first";
    EXPECT_EQ(preferred.withoutAlpha, Uint32(SDL_PIXELFORMAT_RGB888));
    EXPECT_TRUE(preferred.software);

    const auto opaquePaint = [](int x, int y) { return sdl_test::quadrantColour(x, y, 20, 10); };
    struct Case {
        const char* name;
        Uint32 savedAs;
        std::function<uint32_t(int, int)> paint;
        bool opaque;
        Uint32 textureFormat;
    };
    const Case cases[] = {
        {"no alpha channel", SDL_PIXELFORMAT_RGB24, opaquePaint, true, preferred.withoutAlpha},
        {"alpha 255 throughout", SDL_PIXELFORMAT_RGBA32, opaquePaint, true, preferred.withAlpha},
        {"one clear pixel", SDL_PIXELFORMAT_RGBA32,
         [&](int x, int y) { return x == 19 && y == 9 ? 0xFFFFFF00u : opaquePaint(x, y); }, false,
         preferred.withAlpha},
        {"one translucent pixel", SDL_PIXELFORMAT_RGBA32,
         [&](int x, int y) { return x == 7 && y == 3 ? 0xFF000080u : opaquePaint(x, y); }, false,
         preferred.withAlpha},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = std::string(c.name) + ".png";
        writePictureAs(file, c.savedAs, 20, 10, c.paint);
        Texture2D* texture = TextureCache::getInstance().addImage(file);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->isOpaque(), c.opaque);
        Uint32 format = 0;
        int w = 0, h = 0;
        ASSERT_EQ(SDL_QueryTexture(sdlTextureOf(texture), &format, nullptr, &w, &h), 0);
        EXPECT_EQ(format, c.textureFormat) << SDL_GetPixelFormatName(format);
        EXPECT_EQ(w, 20);
        EXPECT_EQ(h, 10);
        // Every pixel survives the conversion: drawn 1:1 over black, opaque pixels show as painted.
        drawAt(Sprite::create(file), 100, 100);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 20; ++x) {
                const uint32_t rgba = c.paint(x, y);
                if ((rgba & 0xFF) != 0xFF)
                    continue;
                ASSERT_EQ(pixel(100 + x, 1136 - 110 + y),
                          (Rgb{uint8_t(rgba >> 24), uint8_t(rgba >> 16), uint8_t(rgba >> 8)}))
                    << x << "," << y;
            }
    }
}

TEST_F(SdlTextureTest, APalettePictureKeepsItsColoursAndItsClearIndex) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 8, SDL_PIXELFORMAT_INDEX8);
    const SDL_Color colours[3] = {{0, 0, 0, 0}, {255, 0, 0, 255}, {0, 0, 255, 255}};
    SDL_SetPaletteColors(s->format->palette, colours, 0, 3);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            static_cast<Uint8*>(s->pixels)[y * s->pitch + x] = Uint8(x < 2 ? 0 : x < 5 ? 1 : 2);
    SDL_SetColorKey(s, SDL_TRUE, 0);
    ASSERT_EQ(IMG_SavePNG(s, (mAssets / "palette.png").string().c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);

    RefPtr<Node> root = Node::create();
    root->addChild(LayerColor::create(Color4B(0, 255, 0, 255), 640, 1136));
    Sprite* sprite = Sprite::create("palette.png");
    EXPECT_FALSE(sprite->getTexture()->isOpaque());
    sprite->setAnchorPoint(Vec2(0, 0));
    sprite->setPosition(Vec2(100, 100));
    root->addChild(sprite);
    drawFrame(root.get());
    const int row = 1136 - 102;
    EXPECT_EQ(pixel(101, row), (Rgb{0, 255, 0})) << "the clear index shows what is behind";
    EXPECT_EQ(pixel(103, row), (Rgb{255, 0, 0}));
    EXPECT_EQ(pixel(106, row), (Rgb{0, 0, 255}));
}

TEST_F(SdlTextureTest, OnlyOpaquePixelsHideWhatIsBehindAtFullOpacity) {
    // Clear on the left, half-transparent red in the middle, opaque red on the right, over green.
    writePicture("holes.png", 30, 10, [](int x, int) {
        return x < 10 ? 0xFF000000u : x < 20 ? 0xFF000080u : 0xFF0000FFu;
    });
    writePictureAs("solid.png", SDL_PIXELFORMAT_RGB24, 30, 10, [](int, int) { return 0x0000FFFFu; });
    RefPtr<Node> root = Node::create();
    root->addChild(LayerColor::create(Color4B(0, 255, 0, 255), 640, 1136));
    Sprite* holes = Sprite::create("holes.png");
    holes->setAnchorPoint(Vec2(0, 0));
    holes->setPosition(Vec2(100, 100));
    root->addChild(holes);
    Sprite* solid = Sprite::create("solid.png");
    solid->setAnchorPoint(Vec2(0, 0));
    solid->setPosition(Vec2(200, 100));
    root->addChild(solid);
    drawFrame(root.get());
    const int row = 1136 - 105;
    EXPECT_EQ(pixel(105, row), (Rgb{0, 255, 0}));
    EXPECT_TRUE(sdl_test::near(pixel(115, row), (Rgb{128, 127, 0}), 2)) << pixel(115, row);
    EXPECT_EQ(pixel(125, row), (Rgb{255, 0, 0}));
    EXPECT_EQ(pixel(215, row), (Rgb{0, 0, 255}));

    // Faded, the opaque picture lets the green through.
    solid->setOpacity(128);
    drawFrame(root.get());
    EXPECT_TRUE(sdl_test::near(pixel(215, row), (Rgb{0, 127, 128}), 2)) << pixel(215, row);
}

TEST_F(SdlTextureTest, AFadedCopyLeavesNoTintOnTheSamePictureDrawnTurned) {
    // An upright sprite is a rectangle copy, modulated through its texture; a turned one is drawn as
    // triangles from the same texture right after it and must show in its own colour and opacity.
    writePicture("white.png", 8, 8, [](int, int) { return 0xFFFFFFFFu; });
    RefPtr<Node> root = Node::create();
    Sprite* faded = Sprite::create("white.png");
    faded->setPosition(Vec2(160, 568));
    faded->setScale(20);
    faded->setOpacity(64);
    faded->setColor(Color3B{255, 0, 0});
    root->addChild(faded);
    Sprite* turned = Sprite::create("white.png");
    turned->setPosition(Vec2(480, 568));
    turned->setScale(20);
    turned->setRotation(30);
    turned->setOpacity(200);
    root->addChild(turned);
    drawFrame(root.get());
    EXPECT_TRUE(sdl_test::near(pixelAt(Vec2(160, 568)), (Rgb{64, 0, 0}), 2)) << pixelAt(Vec2(160, 568));
    EXPECT_TRUE(sdl_test::near(pixelAt(Vec2(480, 568)), (Rgb{200, 200, 200}), 2)) << pixelAt(Vec2(480, 568));
    // And the copy after a turned draw is modulated by its own colour only.
    turned->setOpacity(255);
    faded->setOpacity(255);
    faded->setColor(Color3B{0, 255, 0});
    root->reorderChild(faded, 1);
    drawFrame(root.get());
    EXPECT_EQ(pixelAt(Vec2(160, 568)), (Rgb{0, 255, 0}));
    EXPECT_EQ(pixelAt(Vec2(480, 568)), (Rgb{255, 255, 255}));
}

TEST_F(SdlTextureTest, ASheetFrameShowsNoPixelOfItsNeighbours) {
    // Five frames of 79 x 77 side by side in a 403 x 77 sheet, each its own colour, touching: at
    // such offsets (243 of 403) float texture coordinates come back a pixel short.
    const std::array<uint32_t, 5> colours = {0xFF0000FFu, 0x00FF00FFu, 0x0000FFFFu, 0xFFFF00FFu, 0x00FFFFFFu};
    const int lefts[5] = {0, 81, 162, 243, 324};
    writePicture("sheet5.png", 403, 77, [&](int x, int) {
        for (int i = 4; i >= 0; --i)
            if (x >= lefts[i])
                return x < lefts[i] + 79 ? colours[size_t(i)] : 0xFFFFFFFFu;
        return 0xFFFFFFFFu;
    });
    std::ostringstream plist;
    plist << R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict><key>frames</key><dict>)";
    for (int i = 0; i < 5; ++i)
        plist << "<key>f" << i << ".png</key><dict><key>frame</key><string>{{" << lefts[i]
              << ",0},{79,77}}</string><key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
              << "<key>sourceSize</key><string>{79,77}</string></dict>";
    plist << "</dict><key>metadata</key><dict><key>textureFileName</key><string>sheet5.png</string></dict>"
          << "</dict></plist>";
    writeFile("sheet5.plist", plist.str());
    ASSERT_TRUE(SpriteFrameCache::getInstance().addSpriteFramesWithFile("sheet5.plist"));

    struct Case {
        const char* name;
        float scale;
        bool mirrored;
    };
    for (const Case& c :
         {Case{"as stored", 1, false}, Case{"mirrored", 1, true}, Case{"scaled up", 3, false}})
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(std::string(c.name) + ", frame " + std::to_string(i));
            Sprite* sprite = Sprite::createWithSpriteFrameName("f" + std::to_string(i) + ".png");
            sprite->setFlippedX(c.mirrored);
            drawAt(sprite, 100, 300, c.scale);
            const int w = int(79 * c.scale), h = int(77 * c.scale);
            const SDL_Rect shown{100, 1136 - 300 - h, w, h};
            const uint32_t rgb = colours[size_t(i)] >> 8;
            EXPECT_EQ(coloursIn(shown), (std::map<uint32_t, int>{{rgb, w * h}}));
            // Nothing beyond the frame's own rectangle.
            const SDL_Rect around[4] = {{shown.x - 1, shown.y - 1, w + 2, 1},
                                        {shown.x - 1, shown.y + h, w + 2, 1},
                                        {shown.x - 1, shown.y, 1, h},
                                        {shown.x + w, shown.y, 1, h}};
            for (const SDL_Rect& edge : around)
                EXPECT_EQ(coloursIn(edge), (std::map<uint32_t, int>{{0, edge.w * edge.h}}));
        }
}

} // namespace
