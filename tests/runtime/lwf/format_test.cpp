// Reading animation files: what a valid file turns into, and a clear reason for every broken one.

#include "lwf_test_support.h"

#include <gmock/gmock.h>

namespace floe::lwf::test {
namespace {

using ::testing::HasSubstr;

// Hands animation texts to parseData() and checks its two results: the Data a valid text becomes,
// and a null pointer with a message for a broken one. The animation() helper supplies the stage,
// the textures "ball" and "bar" and the movie element, so a test spells out just the movie body
// and the settings it varies. Bitmap and event names sit in the string table and are referred to
// by id, hence the lookups through data->strings.
TEST(LwfFormat, ReadsStageTexturesTimelineAndStringTable) {
    auto data = parseOrFail(animation("    <object name=\"hero\" texture=\"bar\">\n"
                                      "      <key frame=\"0\" x=\"10\" y=\"20\" scale=\"2\" alpha=\"0.5\"/>\n"
                                      "      <key frame=\"4\" x=\"30\" rotation=\"90\" ease=\"out\"/>\n"
                                      "      <key frame=\"6\" scale-y=\"3\" ease=\"hold\"/>\n"
                                      "    </object>\n"
                                      "    <event frame=\"9\" name=\"finish\"/>\n"
                                      "    <event frame=\"2\" name=\"pop\"/>\n",
                                      10, "loop", "30"));
    // parseOrFail() records a failure but still returns the null pointer, so the test must stop
    // here before dereferencing it.
    ASSERT_TRUE(data);
    EXPECT_EQ(data->width, 320.0f);
    EXPECT_EQ(data->height, 568.0f);
    EXPECT_EQ(data->frameRate, 30.0f);
    EXPECT_TRUE(data->root.loop);
    EXPECT_EQ(data->root.frameCount, 10);

    // Textures keep their order of declaration, "ball" at 0 and "bar" at 1. The second is checked
    // because it is the one that sets anchors.
    ASSERT_EQ(data->textures.size(), 2u);
    const Texture& bar = data->textures[1];
    EXPECT_EQ(bar.filename, "bar");
    EXPECT_EQ(bar.anchorX, 0.0f);
    EXPECT_EQ(bar.anchorY, 1.0f);
    // The bitmap file is a string table entry, found through the map by the texture name + ".png".
    ASSERT_EQ(data->stringMap.count("bar.png"), 1u);
    EXPECT_EQ(data->stringMap.at("bar.png"), bar.bitmapStringId);
    EXPECT_EQ(data->strings[bar.bitmapStringId], "bar.png");

    ASSERT_EQ(data->root.objects.size(), 1u);
    const auto& keys = data->root.objects[0].keys;
    ASSERT_EQ(keys.size(), 3u);
    // Left-out attributes carry over from the key before; the ease belongs to each key alone.
    EXPECT_EQ(keys[1].x, 30.0f);
    // Key 1 writes just x, rotation and ease, so y 20, scale 2 and alpha 0.5 still come from key
    // 0.
    EXPECT_EQ(keys[1].y, 20.0f);
    EXPECT_EQ(keys[1].scaleX, 2.0f);
    EXPECT_EQ(keys[1].alpha, 0.5f);
    EXPECT_EQ(keys[1].ease, Ease::Out);
    EXPECT_EQ(keys[2].rotation, 90.0f);
    // scale-y on key 2 replaces one axis; scaleX is still the 2 that key 0 gave through "scale",
    // carried across two keys.
    EXPECT_EQ(keys[2].scaleX, 2.0f);
    EXPECT_EQ(keys[2].scaleY, 3.0f);
    EXPECT_EQ(keys[2].ease, Ease::Hold);

    // Events come sorted by frame.
    ASSERT_EQ(data->root.events.size(), 2u);
    // "finish" at frame 9 is written first in the text, so finding "pop" at index 0 shows the
    // sorting.
    EXPECT_EQ(data->strings[data->root.events[0].nameStringId], "pop");
    EXPECT_EQ(data->root.events[1].frame, 9);
}

// One row of the table below: a label for failure messages, the text to parse, and a fragment the
// error must contain. The text is a std::string because many rows build it with animation() or cut
// it out of kGood.
struct BrokenCase {
    const char* what;
    std::string text;
    const char* reason;
};

// A valid file that the truncation rows cut short: one at half its length, the other just before
// the closing </lwf>, so that a text complete but for its last tag is refused too.
const std::string kGood = animation("    <object texture=\"ball\"><key frame=\"0\"/></object>\n");

TEST(LwfFormat, BrokenFilesAreRefusedWithTheReason) {
    // Rows that pass through animation() get ten frames unless they say otherwise, so frames 0 to
    // 9 are valid: a key at 10 is the first one past the end, and an event at 12 is outside as
    // well. Two keys at frame 3 are refused because frames must strictly increase. The "not a
    // number" row ends in a capital letter O, so a reader that stopped after the leading 1 would
    // wrongly accept it. 1e30 is a readable number and fails on the upper limit instead.
    const BrokenCase cases[] = {
        {"empty file", "", "not a well-formed"},
        {"truncated", kGood.substr(0, kGood.size() / 2), "not a well-formed"},
        {"closing tag cut off", kGood.substr(0, kGood.rfind("</lwf>")), "not a well-formed"},
        {"other root", "<svg/>", "no <lwf> element"},
        {"newer version",
         "<lwf version=\"2\" width=\"1\" height=\"1\" fps=\"1\"><movie frames=\"1\" end=\"stop\"/></lwf>",
         "only version 1"},
        {"no size", "<lwf version=\"1\" fps=\"60\"><movie frames=\"1\" end=\"stop\"/></lwf>",
         "width and height"},
        {"zero fps",
         "<lwf version=\"1\" width=\"1\" height=\"1\" fps=\"0\"><movie frames=\"1\" end=\"stop\"/></lwf>",
         "fps"},
        {"huge fps",
         "<lwf version=\"1\" width=\"1\" height=\"1\" fps=\"1e30\"><movie frames=\"1\" end=\"loop\"/></lwf>",
         "fps must be at most 1000"},
        {"no movie", "<lwf version=\"1\" width=\"1\" height=\"1\" fps=\"60\"/>", "missing <movie>"},
        {"two movies",
         "<lwf version=\"1\" width=\"1\" height=\"1\" fps=\"60\"><movie frames=\"1\" end=\"stop\"/>"
         "<movie frames=\"1\" end=\"stop\"/></lwf>",
         "exactly one movie"},
        {"bad end", animation("", 10, "bounce"), "end must be stop or loop"},
        {"no frames", animation("", 0), "at least one frame"},
        {"misspelt attribute",
         animation("    <object texture=\"ball\"><key frame=\"0\" aplha=\"1\"/></object>\n"),
         "unknown attribute \"aplha\""},
        {"unknown element", animation("    <sound frame=\"1\"/>\n"), "unexpected element <sound>"},
        {"undeclared texture", animation("    <object texture=\"cat\"><key frame=\"0\"/></object>\n"),
         "texture \"cat\" is not declared"},
        {"object without keys", animation("    <object texture=\"ball\"/>\n"), "at least one <key>"},
        {"keys out of order",
         animation("    <object texture=\"ball\"><key frame=\"3\"/><key frame=\"3\"/></object>\n"),
         "key frames must increase"},
        {"key past the end", animation("    <object texture=\"ball\"><key frame=\"10\"/></object>\n"),
         "outside the movie (0 to 9)"},
        {"not a number", animation("    <object texture=\"ball\"><key frame=\"0\" x=\"1O\"/></object>\n"),
         "\"x\" is not a number: \"1O\""},
        {"fractional frame", animation("    <object texture=\"ball\"><key frame=\"1.5\"/></object>\n"),
         "not a whole number"},
        {"alpha above one",
         animation("    <object texture=\"ball\"><key frame=\"0\" alpha=\"1.5\"/></object>\n"),
         "alpha must lie between 0 and 1"},
        {"bad ease", animation("    <object texture=\"ball\"><key frame=\"0\" ease=\"bounce\"/></object>\n"),
         "ease must be"},
        {"event without name", animation("    <event frame=\"1\"/>\n"), "missing attribute \"name\""},
        {"event past the end", animation("    <event frame=\"12\" name=\"finish\"/>\n"), "outside the movie"},
        {"duplicate texture",
         "<lwf version=\"1\" width=\"1\" height=\"1\" fps=\"60\"><texture name=\"a\"/><texture name=\"a\"/>"
         "<movie frames=\"1\" end=\"stop\"/></lwf>",
         "already declared"},
    };
    for (const BrokenCase& c : cases) {
        // A fresh string for each row, so a message left by the row before cannot satisfy the
        // check.
        std::string error;
        // EXPECT rather than ASSERT lets the remaining rows run after a failure, and c.what tells
        // which row it was.
        EXPECT_EQ(parseData(c.text, error), nullptr) << c.what;
        EXPECT_THAT(error, HasSubstr(c.reason)) << c.what;
    }
}

} // namespace
} // namespace floe::lwf::test
