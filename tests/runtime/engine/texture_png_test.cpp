// Picture sizes read from real PNG headers, broken files refused with a reason, and the texture
// cache sharing one texture per path.

#include "draw_support.h"
#include "engine/backend/null/PngHeader.h"
#include "engine/scene/TextureCache.h"

#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>

namespace floe::testing {
namespace {

// Checks PNG size reading on raw bytes, then the texture cache built on top of picture loading.
// Fixture files are turned into byte vectors, whole or deliberately damaged, and readPngSize must
// give a size or fill in the reason for refusing. The cache tests go through the TextureCache
// singleton and compare returned pointers, looked-up keys and the text logged to stderr.
std::vector<uint8_t> bytesOf(const std::string& s) {
    return {s.begin(), s.end()};
}

TEST(PngHeader, ReadsTheSizeOfRealFiles) {
    struct Case {
        const char* file;
        uint32_t width, height;
    } cases[] = {{"sheet.png", 64, 32}, {"panel.png", 100, 200}, {"wide.png", 300, 7}};
    for (const Case& c : cases) {
        std::string error;
        auto size = readPngSize(bytesOf(readFixture(c.file)), error);
        ASSERT_TRUE(size) << c.file << ": " << error;
        EXPECT_EQ(size->width, c.width) << c.file;
        EXPECT_EQ(size->height, c.height) << c.file;
    }
}

TEST(PngHeader, RefusesBrokenFilesWithAReason) {
    const std::string good = readFixture("sheet.png");
    std::string wrongChunk = good;
    // A PNG starts with an 8-byte signature and a 4-byte chunk length, so the first chunk's type
    // is at offset 12 and the width at 16. The chunk's checksum is not recomputed, yet the reasons
    // expected below concern the type and the size.
    wrongChunk.replace(12, 4, "IDAT");
    std::string zeroWidth = good;
    zeroWidth.replace(16, 4, std::string(4, '\0'));
    // Eight bytes hold just the signature; twenty end after the width, before the height.
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"empty", "", "bad signature"},
        {"text file", "<plist>not a picture</plist>", "bad signature"},
        {"signature only", good.substr(0, 8), "truncated"},
        {"cut inside the header", good.substr(0, 20), "truncated"},
        {"no IHDR first", wrongChunk, "IHDR"},
        {"zero width", zeroWidth, "invalid size"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(readPngSize(bytesOf(c.bytes), error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
}

class TextureCacheTest : public DrawTest {};

TEST_F(TextureCacheTest, LoadsOncePerPathWithTheRealSize) {
    Texture2D* first = TextureCache::getInstance().addImage("panel.png");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getPixelsWide(), 100);
    EXPECT_EQ(first->getPixelsHigh(), 200);
    EXPECT_EQ(first->getPath(), "panel.png");
    EXPECT_EQ(TextureCache::getInstance().addImage("panel.png"), first);
    EXPECT_EQ(TextureCache::getInstance().getTextureForKey("panel.png"), first);
    // sheet.png is a readable fixture, so null here shows that a lookup does not load.
    EXPECT_EQ(TextureCache::getInstance().getTextureForKey("sheet.png"), nullptr);
}

TEST_F(TextureCacheTest, MissingOrBrokenPictureGivesNullAndOneLogLine) {
    ScratchDir scratch;
    // Fifteen bytes end one letter short of the first chunk's full type.
    const std::string broken = scratch.write("broken.png", readFixture("sheet.png").substr(0, 15));
    for (const std::string& path : {std::string("no/such.png"), broken}) {
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(TextureCache::getInstance().addImage(path), nullptr) << path;
        std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find(path), std::string::npos) << log;
        // Exactly one line break means one message per failure, not one from each layer involved.
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
        EXPECT_EQ(TextureCache::getInstance().getTextureForKey(path), nullptr);
    }
    // A failure is not remembered: once the file is whole, it loads.
    scratch.copyFixture("sheet.png");
    // Renaming over the broken file keeps the path unchanged, so the same key that failed is asked
    // for again.
    std::rename((scratch.path() + "/sheet.png").c_str(), broken.c_str());
    Texture2D* repaired = TextureCache::getInstance().addImage(broken);
    ASSERT_NE(repaired, nullptr);
    EXPECT_EQ(repaired->getPixelsWide(), 64);
}

TEST_F(TextureCacheTest, WithoutALoaderNothingLoads) {
    // panel.png loads in the test above, so the missing loader is what makes this request fail.
    TextureLoader::install(nullptr);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(TextureCache::getInstance().addImage("panel.png"), nullptr);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("no texture loader"), std::string::npos);
}

} // namespace
} // namespace floe::testing
