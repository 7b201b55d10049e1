// Sprite sheets: frames read from the XML property list in each of the usual spellings, the texture
// found beside the sheet, and every kind of bad sheet refused whole with a reason.

#include "draw_support.h"
#include "engine/scene/PropertyList.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"

#include <gtest/gtest.h>

namespace floe::testing {
namespace {

// Builds a sheet with one frame. The body and the metadata go in as raw XML, so a case can leave
// out a key, use another spelling or break a value while the rest of the sheet stays well formed.
std::string sheetWith(const std::string& frameName, const std::string& frameBody,
                      const std::string& metadata = "<key>textureFileName</key><string>sheet.png</string>") {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist "
           "version=\"1.0\"><dict><key>frames</key><dict><key>" +
           frameName + "</key><dict>" + frameBody + "</dict></dict><key>metadata</key><dict>" + metadata +
           "</dict></dict></plist>\n";
}

// A sheet whose frames dict holds arrays nested `depth` levels deep.
std::string nested(int depth) {
    // The surrounding dict is not part of `depth`. The limit tests stay clear of that difference:
    // 50 arrays fit under 64 with or without it, and 65 exceed 64 either way.
    std::string text = "<plist><dict><key>frames</key>";
    // Opening and closing tags match in number, so a refusal comes from the depth and not from
    // broken XML.
    for (int i = 0; i < depth; ++i)
        text += "<array>";
    for (int i = 0; i < depth; ++i)
        text += "</array>";
    return text + "</dict></plist>";
}

// The cache is one shared instance, so a frame loaded by one call is still there for the next.
// Tests that reuse a name have to empty the cache or count on the old frame being kept.
class PlistSheetTest : public DrawTest {
protected:
    SpriteFrameCache& cache = SpriteFrameCache::getInstance();
};

TEST_F(PlistSheetTest, ReadsFramesOfTheFixtureSheet) {
    std::string error;
    // The lookups below make no sense without the sheet, hence an assertion that ends the test and
    // prints the loader's reason.
    ASSERT_TRUE(cache.addSpriteFramesWithFile("sheet.plist", &error)) << error;
    EXPECT_TRUE(cache.isSpriteFramesWithFileLoaded("sheet.plist"));

    SpriteFrame* plain = cache.getSpriteFrameByName("plain.png");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getRect(), Rect(0, 0, 16, 16));
    EXPECT_FALSE(plain->isRotated());
    EXPECT_EQ(plain->getOriginalSize(), Size(16, 16));
    EXPECT_EQ(plain->getTexture()->getPath(), "sheet.png");

    SpriteFrame* turned = cache.getSpriteFrameByName("turned.png");
    ASSERT_NE(turned, nullptr);
    EXPECT_TRUE(turned->isRotated());
    // The rectangle keeps the upright size, 10x20, even though the picture lies on its side in the
    // texture; the region below is the area really taken up there.
    EXPECT_EQ(turned->getRect(), Rect(16, 0, 10, 20));
    EXPECT_EQ(turned->getTextureRegion(), Rect(16, 0, 20, 10)); // stored turned: width and height swap
    EXPECT_EQ(turned->getOffset(), Vec2(1, -2));
    EXPECT_EQ(turned->getOriginalSize(), Size(14, 26));
    // Compared as pointers: both frames use one texture object, not two loads of the same picture.
    EXPECT_EQ(turned->getTexture(), plain->getTexture());

    EXPECT_EQ(cache.getSpriteFrameByName("absent.png"), nullptr);
}

// The format 0 entry gives the original height as -26 and still has to yield 26, so the sign is
// dropped. It and the last entry have no key for rotation, which then counts as false.
TEST_F(PlistSheetTest, AcceptsEverySpellingOfAFrame) {
    // Each describes the same trimmed frame: 10x20 at (16,0), offset (1,-2) in a 14x26 original.
    struct Case {
        const char* spelling;
        // Goes inside the frame's own dict; the name and the metadata are the same for the four
        // cases.
        std::string body;
        bool rotated;
    } cases[] = {
        {"format 2",
         "<key>frame</key><string>{{16,0},{10,20}}</string><key>offset</key><string>{1,-2}</string>"
         "<key>rotated</key><true/><key>sourceSize</key><string>{14,26}</string>",
         true},
        {"format 0",
         "<key>x</key><integer>16</integer><key>y</key><integer>0</integer><key>width</key>"
         "<integer>10</integer><key>height</key><integer>20</integer><key>offsetX</key><real>1</real>"
         "<key>offsetY</key><real>-2</real><key>originalWidth</key><integer>14</integer>"
         "<key>originalHeight</key><integer>-26</integer>",
         false},
        {"format 3",
         "<key>textureRect</key><string>{{16,0},{10,20}}</string><key>textureRotated</key><true/>"
         "<key>spriteOffset</key><string>{1,-2}</string><key>spriteSourceSize</key>"
         "<string>{14,26}</string>",
         true},
        {"offset from the colour rectangle",
         "<key>frame</key><string>{{16,0},{10,20}}</string><key>sourceColorRect"
         "</key><string>{{3,5},{10,20}}</string><key>sourceSize</key>"
         "<string>{14,26}</string>",
         false},
    };
    for (const Case& c : cases) {
        ScratchDir scratch;
        scratch.copyFixture("sheet.png");
        scratch.write("variant.plist", sheetWith("f.png", c.body));
        // The sheet and its picture are asked for by relative name, so the root must point at this
        // case's folder before the load.
        FileUtils::getInstance().setAssetRoot(scratch.path());
        std::string error;
        // Ends the whole test at the first refused spelling; the message tells which one it was.
        ASSERT_TRUE(cache.addSpriteFramesWithFile("variant.plist", &error)) << c.spelling << ": " << error;
        SpriteFrame* frame = cache.getSpriteFrameByName("f.png");
        ASSERT_NE(frame, nullptr) << c.spelling;
        EXPECT_EQ(frame->getRect(), Rect(16, 0, 10, 20)) << c.spelling;
        EXPECT_EQ(frame->isRotated(), c.rotated) << c.spelling;
        // The last case has no offset and derives it from the centres. The colour rectangle's
        // centre is at 3 + 5 = 8 across and 5 + 10 = 15 down, the original's at 7 and 13. That
        // gives 8 - 7 = 1 and, with y pointing up, 13 - 15 = -2.
        EXPECT_TRUE(nearPoint(frame->getOffset(), Vec2(1, -2))) << c.spelling;
        EXPECT_EQ(frame->getOriginalSize(), Size(14, 26)) << c.spelling;
        // The cases share the sheet, frame and picture names. Left in the caches, the results of
        // one case could answer for the next, which would then pass without its spelling being
        // read.
        cache.removeSpriteFrames();
        TextureCache::getInstance().removeAll();
    }
}

// Picture names in a sheet are relative to the sheet's folder, not to the asset root.
TEST_F(PlistSheetTest, FindsTheTextureInTheSheetsFolder) {
    ScratchDir scratch;
    std::filesystem::create_directories(scratch.path() + "/ui/sheets");
    // Both keys are present and the real name wins. No other.png is written, so choosing the wrong
    // key makes the load fail.
    scratch.write("ui/sheets/s.plist", sheetWith("f.png", "<key>frame</key><string>{{0,0},{8,8}}</string>",
                                                 "<key>realTextureFileName</key><string>pic.png</string>"
                                                 "<key>textureFileName</key><string>other.png</string>"));
    // The content is borrowed from a fixture; what counts here is where the file lies.
    scratch.write("ui/sheets/pic.png", readFixture("sheet.png"));
    // Without metadata the picture is the sheet's own name with .png.
    scratch.write("ui/bare.plist",
                  "<plist><dict><key>frames</key><dict><key>g.png</key><dict><key>frame</key>"
                  "<string>{{0,0},{8,8}}</string></dict></dict></dict></plist>");
    scratch.write("ui/bare.png", readFixture("panel.png"));
    FileUtils::getInstance().setAssetRoot(scratch.path());

    ASSERT_TRUE(cache.addSpriteFramesWithFile("ui/sheets/s.plist"));
    // The path is reported from the asset root, with the sheet's folder in front.
    EXPECT_EQ(cache.getSpriteFrameByName("f.png")->getTexture()->getPath(), "ui/sheets/pic.png");
    ASSERT_TRUE(cache.addSpriteFramesWithFile("ui/bare.plist"));
    EXPECT_EQ(cache.getSpriteFrameByName("g.png")->getTexture()->getPath(), "ui/bare.png");
}

// A refusal has to give a reason, log it, and leave the cache as it was. Most cases define a frame
// under the name of one already cached, so a sheet taken in halfway would show up as a replaced
// frame. The rotated case checks the area as stored: 40x8 on its side takes 8 across and 40 down.
TEST_F(PlistSheetTest, BadSheetsAreRefusedWholeAndLoseNothing) {
    const std::string goodFrame = "<key>frame</key><string>{{0,0},{8,8}}</string>";
    struct Case {
        const char* what;
        std::string content; // empty: the file is missing
        // A part of the expected message, looked for inside the full text.
        const char* reason;
    } cases[] = {
        {"missing file", "", "file not found"},
        {"missing texture",
         sheetWith("f.png", goodFrame, "<key>textureFileName</key><string>gone.png</string>"),
         "texture \"gone.png\" cannot be loaded"},
        {"malformed XML", "<plist><dict><key>frames</key><dict>", "malformed XML"},
        {"not a property list", "<html></html>", "not <plist>"},
        {"no frames", "<plist><dict><key>metadata</key><dict/></dict></plist>", "no \"frames\""},
        {"malformed rectangle", sheetWith("f.png", "<key>frame</key><string>{{0,0},{8}}</string>"),
         "frame \"f.png\" has a malformed frame rectangle"},
        {"no rectangle", sheetWith("f.png", "<key>rotated</key><false/>"),
         "frame \"f.png\" has no frame rectangle"},
        {"outside the texture", sheetWith("f.png", "<key>frame</key><string>{{60,0},{8,8}}</string>"),
         "lies outside its texture"},
        {"rotated outside the texture",
         sheetWith("f.png", "<key>frame</key><string>{{0,0},{40,8}}</string>"
                            "<key>rotated</key><true/>"),
         "lies outside its texture"},
        {"dict key without value", sheetWith("f.png", goodFrame + "<key>rotated</key>"), "has no value"},
        // Followed level by level, this depth overflows the stack.
        {"nested 50,000 levels deep", nested(50000), "nested deeper than"},
    };
    ScratchDir scratch;
    scratch.copyFixture("sheet.png");
    FileUtils::getInstance().setAssetRoot(scratch.path());
    // Made by hand and not from a sheet, with a 4x4 rectangle unlike any in the cases. The test
    // compares the pointer, so even an equal copy would be noticed.
    SpriteFrame* kept =
        SpriteFrame::createWithTexture(TextureCache::getInstance().addImage("sheet.png"), Rect(0, 0, 4, 4));
    cache.addSpriteFrame(kept, "f.png");

    for (const Case& c : cases) {
        // The cases write to one file name, so an empty entry must delete what an earlier case
        // left. Removing a file that does not exist is no error, which covers the first case.
        if (!c.content.empty())
            scratch.write("bad.plist", c.content);
        else
            std::filesystem::remove(scratch.path() + "/bad.plist");
        // Fresh for each case, so that an old reason cannot satisfy the checks.
        std::string error;
        ::testing::internal::CaptureStderr();
        // Must not become an assertion: that would leave the test while stderr is still being
        // captured. The capture surrounds just this call, so the log holds what the load wrote.
        EXPECT_FALSE(cache.addSpriteFramesWithFile("bad.plist", &error)) << c.what;
        std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(error.find("bad.plist"), std::string::npos) << c.what << ": " << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
        // The caller and the log get the same text. An empty error would be found in any log, but
        // the checks above have already ruled that out.
        EXPECT_NE(log.find(error), std::string::npos) << c.what << ": " << log;
        EXPECT_FALSE(cache.isSpriteFramesWithFileLoaded("bad.plist")) << c.what;
        EXPECT_EQ(cache.getSpriteFrameByName("f.png"), kept) << c.what << " replaced a frame";
    }
}

// Both sheets cut their frame from the same picture, so removing one must not take away the frame
// or the texture use of the other.
TEST_F(PlistSheetTest, RemovingASheetKeepsTheOthers) {
    ScratchDir scratch;
    scratch.copyFixture("sheet.png");
    scratch.write("one.plist", sheetWith("one.png", "<key>frame</key><string>{{0,0},{8,8}}</string>"));
    scratch.write("two.plist", sheetWith("two.png", "<key>frame</key><string>{{8,0},{8,8}}</string>"));
    FileUtils::getInstance().setAssetRoot(scratch.path());
    ASSERT_TRUE(cache.addSpriteFramesWithFile("one.plist"));
    ASSERT_TRUE(cache.addSpriteFramesWithFile("two.plist"));

    // Goes by the sheet's name, though the frame is looked up by its own.
    cache.removeSpriteFramesFromFile("one.plist");
    EXPECT_EQ(cache.getSpriteFrameByName("one.png"), nullptr);
    EXPECT_NE(cache.getSpriteFrameByName("two.png"), nullptr);
    EXPECT_FALSE(cache.isSpriteFramesWithFileLoaded("one.plist"));
    EXPECT_TRUE(cache.isSpriteFramesWithFileLoaded("two.plist"));
}

TEST(PropertyList, ReadsNestedValuesInOrder) {
    std::string error;
    auto value =
        parsePropertyList("<plist><dict><key>n</key><integer>-3</integer><key>list</key><array><real>2.5"
                          "</real><true/><string>s</string></array><key>d</key><dict/></dict></plist>",
                          error);
    ASSERT_TRUE(value) << error;
    // Keys stay in document order; sorted they would read d, list, n.
    ASSERT_EQ(value->keys, (std::vector<std::string>{"n", "list", "d"}));
    // Integers and reals share one numeric field, as the 2.5 below shows.
    EXPECT_EQ(value->find("n")->number, -3);
    const PlistValue* list = value->find("list");
    // Guards the indexing that follows.
    ASSERT_EQ(list->values.size(), 3u);
    EXPECT_EQ(list->values[0].number, 2.5);
    EXPECT_TRUE(list->values[1].boolean);
    EXPECT_EQ(list->values[2].text, "s");
    EXPECT_TRUE(value->find("d")->isDict());
    EXPECT_EQ(value->find("absent"), nullptr);

    // A value that is no number fails the whole parse instead of being read as 0.
    EXPECT_FALSE(parsePropertyList("<plist><integer>x1</integer></plist>", error));
    EXPECT_NE(error.find("not a number"), std::string::npos) << error;
}

// The limit turns input that would exhaust the stack into an ordinary error, while 50 levels still
// pass.
TEST(PropertyList, DepthIsBoundedButRoomyForRealSheets) {
    std::string error;
    EXPECT_TRUE(parsePropertyList(nested(50), error)) << error;
    EXPECT_FALSE(parsePropertyList(nested(65), error));
    EXPECT_NE(error.find("nested deeper than 64"), std::string::npos) << error;
}

} // namespace
} // namespace floe::testing
