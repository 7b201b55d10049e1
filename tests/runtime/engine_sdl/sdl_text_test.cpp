// Text through SDL_ttf with the game's two fonts: metrics that feed label sizes, pictures drawn in
// the text colour with clean edges, line slots, and fonts that cannot be had.

#include "engine/backend/sdl/SdlTextRenderer.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/TextLayout.h"
#include "engine/scene/Texture2D.h"
#include "sdl_test_support.h"

#include <SDL_ttf.h>
#include <cstring>

namespace {

using namespace floe;
using sdl_test::Rgb;

class SdlTextTest : public sdl_test::SdlDrawTest {
protected:
    void SetUp() override {
        SdlDrawTest::SetUp();
        for (const std::string& font : {mJapanese, mChinese})
            ASSERT_TRUE(std::filesystem::exists(font)) << "the game's font is missing: " << font;
        mText = dynamic_cast<SdlTextRenderer*>(TextRenderer::current());
        ASSERT_NE(mText, nullptr);
    }

    const std::string mJapanese = sdl_test::projectFont("KFhimaji.otf");
    const std::string mChinese = sdl_test::projectFont("GenJyuuGothic-Bold.ttf");
    SdlTextRenderer* mText = nullptr;
};

TEST_F(SdlTextTest, MetricsComeFromTheFontAtItsSizeWhateverTheWindow) {
    TTF_Font* font = mText->font(mChinese, 40);
    ASSERT_NE(font, nullptr);
    int w = 0, h = 0;
    ASSERT_EQ(TTF_SizeUTF8(font, "關卡選擇", &w, &h), 0);
    EXPECT_FLOAT_EQ(mText->measureLine(mChinese, 40, "關卡選擇"), float(w));
    EXPECT_FLOAT_EQ(mText->naturalLineHeight(mChinese, 40), float(TTF_FontLineSkip(font)));
    EXPECT_GT(mText->measureLine(mChinese, 40, "關卡選擇"), mText->measureLine(mChinese, 40, "關卡"));
    EXPECT_GT(mText->measureLine(mJapanese, 40, "ステージ"), mText->measureLine(mJapanese, 20, "ステージ"));
    EXPECT_EQ(mText->measureLine(mChinese, 40, ""), 0);

    // A label is as wide as its widest line and as tall as its lines; a larger window changes
    // neither, only the picture's resolution.
    Label* label = Label::createWithTTF("關卡\r\n關卡選擇", mChinese, 40);
    ASSERT_NE(label, nullptr);
    const Size small = label->getContentSize();
    EXPECT_FLOAT_EQ(small.width, float(w));
    EXPECT_FLOAT_EQ(small.height, 2 * float(TTF_FontLineSkip(font)));

    Director::getInstance().setFrameSize(1536, 2048);
    Director::getInstance().setDesignResolutionSize(640, 1136, ResolutionPolicy::FIXED_HEIGHT);
    Label* onTablet = Label::createWithTTF("關卡\r\n關卡選擇", mChinese, 40);
    EXPECT_EQ(onTablet->getContentSize(), small);
    RefPtr<Texture2D> picture(mText->render(onTablet->getTextLayout(), TextStyle{mChinese, 40, Color4B()}));
    picture->release(); // render() hands over a reference of its own
    ASSERT_TRUE(picture);
    EXPECT_GE(picture->getPixelsWide(), int(small.width * 1.8f));
}

TEST_F(SdlTextTest, GlyphsAreDrawnInTheTextColourWithoutDarkEdges) {
    // Red text over white: every pixel of the label keeps full red; a glyph edge blended as if over
    // black would show as a darker rim.
    RefPtr<Node> root = Node::create();
    root->addChild(LayerColor::create(Color4B(255, 255, 255, 255), 640, 1136));
    Label* label = Label::createWithTTF("ステージ", mJapanese, 96);
    ASSERT_NE(label, nullptr);
    label->setTextColor(Color4B(255, 0, 0, 255));
    label->setPosition(Vec2(320, 568));
    root->addChild(label);
    drawFrame(root.get());

    const SDL_FPoint a = mRenderer->toPixel(Vec2(320 - label->getContentSize().width / 2, 568 + 48));
    const SDL_FPoint b = mRenderer->toPixel(Vec2(320 + label->getContentSize().width / 2, 568 - 48));
    int inked = 0, darkened = 0;
    for (int y = int(a.y); y < int(b.y); ++y)
        for (int x = int(a.x); x < int(b.x); ++x) {
            const Rgb p = pixel(x, y);
            if (p.g < 200)
                ++inked;
            if (p.r < 245)
                ++darkened;
        }
    EXPECT_GT(inked, 100) << "the text shows";
    EXPECT_EQ(darkened, 0);
}

TEST_F(SdlTextTest, EachLineSitsInItsOwnLineHeightSlot) {
    // Two lines at a line height of 100 points: ink in the middle of both slots, none between them.
    RefPtr<Node> root = Node::create();
    Label* label = Label::createWithTTF("關\r\n關", mChinese, 40);
    ASSERT_NE(label, nullptr);
    label->setLineHeight(100);
    label->setAnchorPoint(Vec2(0, 0));
    label->setPosition(Vec2(100, 400)); // the box spans y 400..600
    root->addChild(label);
    drawFrame(root.get());
    auto inkInRow = [&](float designY) {
        int ink = 0;
        for (float x = 100; x < 100 + label->getContentSize().width; x += 1)
            ink += pixelAt(Vec2(x, designY)).r > 128;
        return ink;
    };
    EXPECT_GT(inkInRow(550), 0) << "first line";
    EXPECT_GT(inkInRow(450), 0) << "second line";
    EXPECT_EQ(inkInRow(500), 0) << "between the lines";
}

TEST_F(SdlTextTest, APictureHoldsEveryGlyphPixelWhateverTheLineHeight) {
    // The game draws its Chinese labels 4 points smaller than their line height, so the font's
    // own cell is taller than the slot: descenders of "g", "p" and "/" reach below the box. Drawn in
    // a tight line and in a roomy one, the same text must show the same ink, and the ink the
    // renderer reports must be where the pixels are.
    openTarget(640, 1136); // one pixel per point
    struct Case {
        std::string font;
        float size, lineHeight;
        const char* text;
    };
    const Case cases[] = {{mChinese, 32, 36, "Loading 5 / 5"},
                          {mChinese, 22, 26, "Ship gp/"},
                          {mJapanese, 36, 20, "gp/ ステージ"},
                          {mChinese, 32, 36, "gp\r\ngp"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        int inkHeight[2];
        for (int roomy = 0; roomy < 2; ++roomy) {
            RefPtr<Node> root = Node::create();
            Label* label = Label::createWithTTF(c.text, c.font, c.size);
            ASSERT_NE(label, nullptr);
            label->setLineHeight(roomy ? c.lineHeight * 4 : c.lineHeight);
            label->setAnchorPoint(Vec2(0, 0));
            label->setPosition(Vec2(100, 500));
            root->addChild(label);
            drawFrame(root.get());
            const Size box = label->getContentSize();
            EXPECT_FLOAT_EQ(box.height, label->getLineHeight() * float(label->getStringNumLines()))
                << "the box stays the lines' height, for layout";
            int top = -1, bottom = -1; // pixel rows, from the top of the frame
            for (int y = 0; y < 1136; ++y)
                for (int x = 60; x < 140 + int(box.width); ++x)
                    if (pixel(x, y).r > 0) {
                        top = top < 0 ? y : top;
                        bottom = y;
                        break;
                    }
            ASSERT_GE(top, 0) << "the text shows";
            inkHeight[roomy] =
                bottom - top + 1 - int((label->getStringNumLines() - 1) * label->getLineHeight());

            const Rect ink = label->getInkArea(); // node coordinates, y up from the box's bottom
            EXPECT_NEAR(1136 - (500 + ink.getMaxY()), top, 1.0f);
            EXPECT_NEAR(1136 - (500 + ink.getMinY()), bottom + 1, 1.0f);
        }
        // (a pixel either way: the two slots put the glyphs at different sub-pixel offsets)
        EXPECT_NEAR(inkHeight[0], inkHeight[1], 1) << "a tight line must not cut the glyphs";
    }
}

// The same glyphs, pixel for pixel.
bool sameGlyphs(TTF_Font* a, TTF_Font* b, const char* text) {
    SDL_Surface* x = TTF_RenderUTF8_Blended(a, text, SDL_Color{255, 255, 255, 255});
    SDL_Surface* y = TTF_RenderUTF8_Blended(b, text, SDL_Color{255, 255, 255, 255});
    bool same = x && y && x->w == y->w && x->h == y->h && x->format->format == y->format->format;
    for (int row = 0; same && row < x->h; ++row)
        same = std::memcmp(static_cast<const uint8_t*>(x->pixels) + row * x->pitch,
                           static_cast<const uint8_t*>(y->pixels) + row * y->pitch,
                           size_t(x->w) * x->format->BytesPerPixel) == 0;
    SDL_FreeSurface(x);
    SDL_FreeSurface(y);
    return same;
}

TEST_F(SdlTextTest, OneFacePerFileMeasuresAndDrawsEverySizeAsAFaceOpenedAtThatSize) {
    // Sizes in the order labels ask for them, back and forth, each checked against a face of its own.
    const int sizes[] = {40, 20, 33, 40, 12, 20};
    for (const std::string& file : {mJapanese, mChinese})
        for (int size : sizes) {
            SCOPED_TRACE(file + " at " + std::to_string(size));
            TTF_Font* shared = mText->font(file, size);
            TTF_Font* own = TTF_OpenFont(file.c_str(), size);
            ASSERT_NE(shared, nullptr);
            ASSERT_NE(own, nullptr);
            for (const char* text : {"ステージ 8-10", "關卡選擇 gp/", "Wj"}) {
                int w1 = 0, h1 = 0, w2 = 0, h2 = 0;
                TTF_SizeUTF8(shared, text, &w1, &h1);
                TTF_SizeUTF8(own, text, &w2, &h2);
                EXPECT_EQ(w1, w2) << text;
                EXPECT_EQ(h1, h2) << text;
                EXPECT_TRUE(sameGlyphs(shared, own, text)) << text;
            }
            EXPECT_EQ(TTF_FontLineSkip(shared), TTF_FontLineSkip(own));
            EXPECT_EQ(TTF_FontAscent(shared), TTF_FontAscent(own));
            EXPECT_EQ(TTF_FontDescent(shared), TTF_FontDescent(own));
            TTF_CloseFont(own);
        }
    EXPECT_EQ(mText->openFontCount(), 2u);
}

TEST_F(SdlTextTest, AFontThatCannotBeOpenedMakesNoLabel) {
    writeFile("fonts/broken.ttf", "not a font");
    EXPECT_FALSE(mText->canLoadFont("fonts/missing.ttf"));
    EXPECT_FALSE(mText->canLoadFont("fonts/broken.ttf"));
    EXPECT_EQ(Label::createWithTTF("x", "fonts/broken.ttf", 20), nullptr);
    EXPECT_EQ(mText->measureLine("fonts/missing.ttf", 20, "abc"), 0);
    EXPECT_TRUE(mText->canLoadFont(mJapanese));
}

} // namespace
