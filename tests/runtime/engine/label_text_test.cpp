// Labels: line breaks, line height and alignment give the content size; the font must load; the
// text picture is drawn as one quad and rendered again only when its look changes.

#include "draw_support.h"
#include "engine/scene/Label.h"
#include "engine/scene/TextLayout.h"

#include <gtest/gtest.h>

namespace floe::testing {
namespace {

// Gives the labels a font without shipping one: a placeholder file in a scratch folder that serves
// as the asset root during the test.
class LabelTest : public DrawTest {
protected:
    void SetUp() override {
        // The base must run first. It saves the earlier asset root for TearDown and sets its own,
        // which the last line here replaces.
        DrawTest::SetUp();
        std::filesystem::create_directories(mScratch.path() + "/fonts");
        mScratch.write(kFont, "a font file"); // the null backend only checks that it exists
        FileUtils::getInstance().setAssetRoot(mScratch.path());
    }
    static constexpr const char* kFont = "fonts/test.ttf";
    // The destructor deletes the folder. That happens after TearDown has put the earlier asset
    // root back.
    ScratchDir mScratch;
};

// A carriage return with a line feed counts as one break, and either alone also breaks. Empty text
// is one empty line, and a break at the end opens an empty last line.
TEST(TextLines, BreakAtLineFeedsAndCarriageReturns) {
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {""}},
        {"one", {"one"}},
        {"a\r\nb", {"a", "b"}},
        {"a\nb\r\n\r\nc", {"a", "b", "", "c"}},
        {"a\rb", {"a", "b"}},
        {"end\n", {"end", ""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(splitTextLines(c.text), c.lines) << c.text;
}

// The widest line sets the width and the number of lines the height. At size 20, "cde" is 3 * 10 =
// 30 wide and three lines are 3 * 25 = 75 high, or 120 with a line height of 40. The two Japanese
// characters take three bytes each but count once, 20 wide. Empty text measures 0 x 0, although
// splitting it gives one line.
TEST_F(LabelTest, ContentSizeComesFromTheLinesAndTheLineHeight) {
    // Null metrics: ASCII advances half the size, other characters the full size; lines 1.25 x size.
    struct Case {
        std::string text;
        float lineHeight; // 0: natural
        Size size;
    } cases[] = {
        {"ab", 0, {20, 25}},
        {"ab\r\ncde\nf", 0, {30, 75}},
        {"ab\r\ncde\nf", 40, {30, 120}},
        {"\xE3\x81\x82\xE3\x81\x84", 0, {40, 25}}, // two Japanese characters
        {"", 0, {0, 0}},
    };
    for (const Case& c : cases) {
        Label* label = Label::createWithTTF(c.text, kFont, 20);
        ASSERT_NE(label, nullptr);
        // Left unset for 0, so that the font's natural height of 1.25 * 20 = 25 is what gets
        // measured.
        if (c.lineHeight > 0)
            label->setLineHeight(c.lineHeight);
        EXPECT_EQ(label->getContentSize(), c.size) << c.text;
        EXPECT_EQ(label->getLineHeight(), c.lineHeight > 0 ? c.lineHeight : 25) << c.text;
    }

    Label* label = Label::createWithTTF("ab\r\ncde", kFont, 20);
    EXPECT_EQ(label->getStringNumLines(), 2u);
    // The stored line holds neither character of the break.
    EXPECT_EQ(label->getTextLayout().lines[1].text, "cde");
    EXPECT_EQ(label->getFontSize(), 20);
    EXPECT_EQ(label->getFontFile(), kFont);
    EXPECT_EQ(label->getAnchorPoint(), Vec2(0.5f, 0.5f));
    label->setString("abcdef");
    EXPECT_EQ(label->getContentSize(), Size(60, 25));
    EXPECT_EQ(label->getString(), "abcdef");
}

TEST_F(LabelTest, FixedBoxAlignsTheLines) {
    Label* label = Label::createWithTTF("ab\ncdef", kFont, 20, Size(100, 80), TextHAlignment::CENTER,
                                        TextVAlignment::BOTTOM);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize(), Size(100, 80));
    const TextLayout& layout = label->getTextLayout();
    EXPECT_EQ(layout.lines[0].origin, Vec2(40, 30)); // 20 wide, centred; 50 of text at the bottom of 80
    // "cdef" is 40 wide, so it starts at (100 - 40) / 2 = 30, one line height of 25 below the
    // first line. In the layout y grows downwards.
    EXPECT_EQ(layout.lines[1].origin, Vec2(30, 55));
    label->setHorizontalAlignment(TextHAlignment::RIGHT);
    // The right edge of the box less the width of "ab": 100 - 20.
    EXPECT_EQ(label->getTextLayout().lines[0].origin.x, 80);
    // Zero dimensions drop the box, and the label shrinks to its text: 4 * 10 wide and 2 * 25
    // high.
    label->setDimensions(0, 0);
    EXPECT_EQ(label->getContentSize(), Size(40, 50));
}

TEST_F(LabelTest, FontThatCannotLoadFailsCreation) {
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Label::createWithTTF("x", "fonts/missing.ttf", 20), nullptr);
    // The message must name the file that could not be loaded. Capturing it also keeps the
    // expected error out of the test's output.
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("fonts/missing.ttf"), std::string::npos);

    // Subclasses build on initWithTTF and see the same answer.
    struct Derived : Label {
        using Label::initWithTTF;
    };
    RefPtr<Derived> derived(new Derived());
    derived->release(); // the RefPtr's reference is the only one
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(derived->initWithTTF("x", "fonts/missing.ttf", 20));
    ::testing::internal::GetCapturedStderr();
    // The same object is used again: a failed attempt must not keep a later one from succeeding.
    EXPECT_TRUE(derived->initWithTTF("x", kFont, 20));
}

// Position, colour and opacity are applied to the quad, so changing them reuses the picture. Text,
// text colour and line height are part of the picture and cost a new one.
TEST_F(LabelTest, DrawsOneQuadAndRendersOnlyWhenTheLookChanges) {
    Label* label = Label::createWithTTF("hi\nyou", kFont, 20);
    label->setPosition(100, 100);
    label->setColor(Color3B{0, 0, 0});
    label->setOpacity(200);
    NullTextRenderer* text = nullTextRenderer();
    ASSERT_NE(text, nullptr);

    drawTree(label);
    auto quads = mRenderer.quads();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].texturePath, "text:hi\nyou");
    // The widest line is "you", 3 * 10 = 30, and two lines are 50 high, so the corner is (100 -
    // 15, 100 - 25).
    EXPECT_EQ(quads[0].corners[0], Vec2(85, 75)); // 30 x 50, centred on (100, 100)
    EXPECT_EQ(quads[0].corners[3], Vec2(115, 125));
    EXPECT_EQ(quads[0].color, Color4B(0, 0, 0, 200));
    EXPECT_EQ(text->renderCount(), 1u);

    struct Step {
        const char* what;
        std::function<void()> change;
        // A running total, not the cost of one step. The steps share one label and build on each
        // other, so their order matters.
        size_t renders;
    } steps[] = {
        {"drawn again", [] {}, 1},
        {"moved, tinted, faded",
         [&] {
             label->setPosition(5, 5), label->setColor({9, 9, 9}), label->setOpacity(9);
         },
         1},
        {"same text", [&] { label->setString("hi\nyou"); }, 1},
        {"new text", [&] { label->setString("bye"); }, 2},
        {"text colour", [&] { label->setTextColor(Color4B(255, 127, 0, 255)); }, 3},
        {"line height", [&] { label->setLineHeight(40); }, 4},
    };
    for (const Step& step : steps) {
        step.change();
        drawTree(label);
        EXPECT_EQ(text->renderCount(), step.renders) << step.what;
    }
    // The line height was changed after the colour, so the last picture shows that the colour was
    // kept.
    EXPECT_EQ(text->lastStyle().color, Color4B(255, 127, 0, 255));

    // Nothing to show, nothing drawn.
    label->setString("");
    drawTree(label);
    EXPECT_TRUE(mRenderer.quads().empty());
}

} // namespace
} // namespace floe::testing
