// Pictures whose pixels wait for their first draw: a file is checked whole when it is asked for
// (a damaged one is refused then, as before), decoded only when something draws it, let go again
// when nothing has drawn it for a few seconds, and a file that goes bad in between ends on the
// error screen rather than as a silent hole.

#include "engine/core/AssetError.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"
#include "sdl_test_support.h"

#include <fstream>
#include <iterator>
#include <vector>

namespace {

using namespace floe;
using sdl_test::Rgb;

// Each test writes real PNG files into the assets folder, hangs sprites on them and draws frames,
// then reads two things: the texture's isDecoded() flag and the colour of single target pixels.
// The raw byte helpers let a test damage a valid file at a chosen chunk. Tests that depend on
// elapsed frames or on error delivery step the Director; the others call drawFrame directly, which
// draws without stepping it.
class SdlDeferredPictureTest : public sdl_test::SdlDrawTest {
protected:
    void SetUp() override { openTarget(640, 1136); } // one pixel per design point

    // Binary mode keeps the bytes exact, which the chunk offsets rely on. A file that cannot be
    // opened gives an empty vector.
    std::vector<char> bytesOf(const std::string& name) {
        std::ifstream in(mAssets / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void writeBytes(const std::string& name, const std::vector<char>& bytes) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the file is complete before anything loads it.
        std::ofstream(mAssets / name, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    }
    // Where a chunk of `type` starts (its length field) in a PNG file.
    static size_t chunkAt(const std::vector<char>& png, const char* type) {
        // Chunks begin after the 8-byte signature. The bound keeps the length and type fields
        // readable even in a cut file.
        for (size_t at = 8; at + 8 <= png.size();) {
            if (std::string(&png[at + 4], 4) == type)
                return at;
            // Going through uint8_t stops a byte of 0x80 or more from being sign-extended and
            // spoiling the length.
            const auto b = [&](size_t i) { return uint32_t(uint8_t(png[at + i])); };
            // A chunk is its data plus 12 bytes of length, type and checksum; the length is
            // big-endian. IHDR at 8 holds 13 bytes, so the next chunk starts at 8 + 12 + 13 = 33.
            at += 12 + (b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3));
        }
        ADD_FAILURE() << "no " << type << " chunk";
        return 0;
    }

    // Anchored at its lower left corner, so a sprite at x 100 covers x from 100 and y from 100
    // upwards. Design y points up and target rows count down, hence the tests read pixel(x + 5,
    // 1136 - 105), a point about 5 pixels inside the corner.
    Sprite* placed(Node* root, const std::string& file, float x) {
        Sprite* sprite = Sprite::create(file);
        sprite->setAnchorPoint(Vec2(0, 0));
        sprite->setPosition(Vec2(x, 100));
        root->addChild(sprite);
        return sprite;
    }
};

TEST_F(SdlDeferredPictureTest, APictureIsDecodedTheFirstTimeItIsDrawnAndNotBefore) {
    writePicture("red.png", 20, 10, [](int, int) { return 0xFF0000FFu; });
    writePicture("blue.png", 30, 12, [](int, int) { return 0x0000FFFFu; });
    RefPtr<Node> root = Node::create();
    Sprite* red = placed(root.get(), "red.png", 100);
    Node* hidden = Node::create();
    hidden->setVisible(false);
    root->addChild(hidden);
    Sprite* blue = placed(hidden, "blue.png", 300);

    // Laid out from the header alone.
    EXPECT_EQ(blue->getContentSize(), Size(30, 12));
    EXPECT_FALSE(red->getTexture()->isDecoded());
    EXPECT_FALSE(blue->getTexture()->isDecoded());

    drawFrame(root.get());
    EXPECT_TRUE(red->getTexture()->isDecoded());
    EXPECT_FALSE(blue->getTexture()->isDecoded()) << "a picture under a hidden node stays undecoded";
    EXPECT_EQ(pixel(105, 1136 - 105), (Rgb{255, 0, 0}));
    EXPECT_EQ(pixel(305, 1136 - 105), (Rgb{0, 0, 0}));

    hidden->setVisible(true);
    drawFrame(root.get());
    EXPECT_TRUE(blue->getTexture()->isDecoded());
    EXPECT_EQ(pixel(305, 1136 - 105), (Rgb{0, 0, 255}));
    // Every pixel was written with alpha 0xFF.
    EXPECT_TRUE(blue->getTexture()->isOpaque());
}

TEST_F(SdlDeferredPictureTest, PixelsNotDrawnForThreeSecondsGoAndComeBackWhenDrawnAgain) {
    writePicture("stays.png", 20, 10, [](int, int) { return 0xFF0000FFu; });
    writePicture("closes.png", 20, 10, [](int, int) { return 0x00FF00FFu; });
    Director& director = Director::getInstance();
    Scene* scene = Scene::create();
    Sprite* stays = placed(scene, "stays.png", 100);
    Sprite* closes = placed(scene, "closes.png", 300);
    director.runWithScene(scene);
    director.stepFrames(2);
    ASSERT_TRUE(closes->getTexture()->isDecoded());

    // Hiding stops the drawing while the sprite keeps its texture, so what goes is the pixels and
    // not the Texture2D.
    closes->setVisible(false);
    director.stepFrames(170);
    EXPECT_TRUE(closes->getTexture()->isDecoded()) << "under three seconds: kept";
    // 250 frames undrawn in all, now past the three seconds.
    director.stepFrames(80);
    EXPECT_FALSE(closes->getTexture()->isDecoded());
    EXPECT_TRUE(stays->getTexture()->isDecoded()) << "drawn every frame";
    EXPECT_EQ(pixel(305, 1136 - 105), (Rgb{0, 0, 0}));

    closes->setVisible(true);
    director.stepFrames(1);
    EXPECT_TRUE(closes->getTexture()->isDecoded());
    EXPECT_EQ(pixel(305, 1136 - 105), (Rgb{0, 255, 0}));
    EXPECT_EQ(pixel(105, 1136 - 105), (Rgb{255, 0, 0}));
}

TEST_F(SdlDeferredPictureTest, ADamagedFileIsRefusedWhenAskedForWithoutWaitingForItsDraw) {
    writePicture("whole.png", 40, 30, [](int x, int y) { return sdl_test::quadrantColour(x, y, 40, 30); });
    const std::vector<char> whole = bytesOf("whole.png");
    const size_t idat = chunkAt(whole, "IDAT"), iend = chunkAt(whole, "IEND");
    struct Case {
        const char* name;
        std::vector<char> bytes;
        const char* reason;
    };
    std::vector<Case> cases = {
        {"cut inside the image data", {whole.begin(), whole.begin() + long(idat + 20)}, "truncated PNG file"},
        {"cut before the closing chunk", {whole.begin(), whole.begin() + long(iend)}, "no IEND chunk"},
        {"a third of it", {whole.begin(), whole.begin() + long(whole.size() / 3)}, "truncated PNG file"},
        {"one byte of the image data changed", whole, "chunk IDAT at byte"},
        {"the header's checksum wrong", whole, "chunk IHDR at byte 8 fails its checksum"},
        {"no image data", {}, "no IDAT chunk"},
        {"not a picture", {'j', 'u', 'n', 'k'}, "cannot decode the picture"},
        {"empty", {}, "cannot decode the picture"},
    };
    // Cases 3 to 5 are edited by index, so they must keep their places in the list. This flips a
    // bit in the sixth data byte, after 8 bytes of length and type, and leaves the stored checksum
    // as it was.
    cases[3].bytes[idat + 8 + 5] ^= 0x40;
    // Signature 8, length 4, type 4 and data 13 lead to byte 29, the first of IHDR's checksum.
    cases[4].bytes[8 + 4 + 4 + 13] ^= 0x01;
    // Joins everything before the first IDAT to IEND, so the remaining chunks are intact and only
    // the image data is absent.
    cases[5].bytes.assign(whole.begin(), whole.begin() + long(idat));
    cases[5].bytes.insert(cases[5].bytes.end(), whole.begin() + long(iend), whole.end());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A file name per case keeps the texture cache from answering with another case's picture.
        const std::string file = std::string(c.name) + ".png";
        writeBytes(file, c.bytes);
        std::string error;
        EXPECT_EQ(TextureCache::getInstance().addImage(file, &error), nullptr);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_THROW(Sprite::create(file), AssetError);
    }
    ASSERT_NE(TextureCache::getInstance().addImage("whole.png"), nullptr) << "the control";
}

TEST_F(SdlDeferredPictureTest, AFileSpoiltBeforeItsFirstDrawEndsOnTheErrorScreenOnce) {
    writePicture("later.png", 20, 10, [](int, int) { return 0x00FF00FFu; });
    RefPtr<Node> root = Node::create();
    // The header is read here, fixing the size at 20x10 before the file is replaced.
    Sprite* sprite = placed(root.get(), "later.png", 100);
    // Replaced by another whole picture of another size while the game runs.
    writePicture("later.png", 8, 8, [](int, int) { return 0x00FF00FFu; });

    std::vector<std::string> errors;
    Director& director = Director::getInstance();
    // The handler only records, so the test can count reports and check when they arrive.
    director.setAssetErrorHandler(
        [&](const AssetError& e) { errors.push_back(e.path() + ": " + e.reason()); });
    drawFrame(root.get());
    EXPECT_EQ(pixel(105, 1136 - 105), (Rgb{0, 0, 0})) << "nothing is drawn for it";
    EXPECT_TRUE(errors.empty()) << "not in the middle of drawing";
    // The failure met while drawing is held until the Director steps.
    director.stepFrames(1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "later.png: the picture is 8x8, its header said 20x10");

    drawFrame(root.get());
    director.stepFrames(2);
    EXPECT_EQ(errors.size(), 1u) << "the decoding is not tried again every frame";
    // A failed decode also counts as decoded, although there are no pixels to show.
    EXPECT_TRUE(sprite->getTexture()->isDecoded());
}

} // namespace
