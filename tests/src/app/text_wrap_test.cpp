// Breaking the screens' texts into lines that fit (the null renderer measures an ASCII character as
// half the font size, any other as the whole size; at size 10 that is 5 and 10 points).

#include "ScreenChecks.h"
#include "app/TextWrap.h"
#include "engine/backend/null/NullBackend.h"
#include "engine/core/FileUtils.h"
#include "engine/scene/TextLayout.h"
#include "engine/scene/TextRenderer.h"
#include "localize/SystemTexts.h"

#include <gtest/gtest.h>

namespace {

constexpr auto kJapanese = LocalizeManager::JAPANESE;
constexpr auto kChinese = LocalizeManager::CHINESE_HK;

class TextWrapTest : public ::testing::Test {
protected:
    void SetUp() override {
        floe::installNullBackend();
        floe::FileUtils::getInstance().setAssetRoot(CORVALISSE_ASSETS_DIR);
    }
    static std::string wrap(const std::string& text, LocalizeManager::eTYPE language, float width) {
        return TextWrap::wrap(text, language, LocalizeManager::getFont(language), 10, width);
    }
};

TEST_F(TextWrapTest, LatinTextBreaksAtBlanksAndAfterSlashesAndARunWithNeitherAnywhere) {
    struct Case {
        std::string text;
        float width;
        std::string wrapped;
    };
    const Case cases[] = {
        {"short", 100, "short"},
        {"one two three", 40, "one two\r\nthree"},
        {"/a/long/path/name.db", 40, "/a/long/\r\npath/\r\nname.db"},
        {"abcdefghij", 25, "abcde\r\nfghij"},
        {"first\r\nsecond line", 40, "first\r\nsecond\r\nline"},
        {"", 40, ""},
    };
    // The English lines break the same whichever language is shown.
    for (auto language : {kJapanese, kChinese})
        for (const Case& c : cases)
            EXPECT_EQ(wrap(c.text, language, c.width), c.wrapped) << c.text << " in " << language;
    // A font that cannot be measured leaves the text as it is.
    EXPECT_EQ(TextWrap::wrap("one two three", kJapanese, "fonts/none.ttf", 10, 10), "one two three");
}

TEST_F(TextWrapTest, AtAnyWidthEveryLineFitsAndNoneStartsWithClosingPunctuationOrSmallKana) {
    for (auto language : {kJapanese, kChinese}) {
        std::vector<std::string> texts;
        for (int cause = SystemTexts::BROKEN_FILES; cause <= SystemTexts::DATA_DIRECTORY; ++cause)
            texts.push_back(SystemTexts::cause(SystemTexts::eCAUSE(cause), language).local);
        for (bool kept : {true, false})
            texts.push_back(SystemTexts::repaired(kept, language).local);
        texts.push_back(SystemTexts::keptAsideLabel(language).local);
        // Small kana and long vowels, in glyphs the shipped font has (it keeps only what the game shows).
        texts.push_back("シャッター、ちょっとショット。");
        const std::string font = LocalizeManager::getFont(language);
        for (float width = 30; width <= 250; width += 10) {
            for (const std::string& text : texts) {
                const std::string wrapped = wrap(text, language, width);
                SCOPED_TRACE(testing::Message() << width << ": " << wrapped);
                EXPECT_EQ(floe::decodeUtf8(wrapped).size() - floe::decodeUtf8(text).size(),
                          2 * (floe::splitTextLines(wrapped).size() - 1))
                    << "only line breaks are added";
                for (const std::string& line : floe::splitTextLines(wrapped)) {
                    EXPECT_FALSE(screenchecks::startsNoLine(floe::decodeUtf8(line)[0])) << line;
                    EXPECT_LE(floe::TextRenderer::current()->measureLine(font, 10, line), width) << line;
                }
            }
        }
    }
}

TEST_F(TextWrapTest, ALoneShortLastLineTakesTheWordBeforeItUnlessThatSplitsAWord) {
    struct Case {
        std::string text;
        LocalizeManager::eTYPE language;
        float width;
        std::string wrapped;
    };
    const Case cases[] = {
        // 請重新安裝 / 遊戲。 at the greedy break.
        {"請重新安裝遊戲。", kChinese, 60, "請重新\r\n安裝遊戲。"},
        {"aaaa bbbb cc", kJapanese, 45, "aaaa\r\nbbbb cc"},
        // The only earlier break would split 重新, and the line above must not become the lone one.
        {"重新遊戲。", kChinese, 30, "重新\r\n遊戲。"},
        {"aa bbbbbb cc", kJapanese, 45, "aa bbbbbb\r\ncc"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wrap(c.text, c.language, c.width), c.wrapped) << c.text;
}

TEST_F(TextWrapTest, ASentenceEndingAThirdOfTheWayAlongOrFartherEndsTheLine) {
    struct Case {
        std::string text;
        LocalizeManager::eTYPE language;
        std::string wrapped; // at 10 characters a line
    };
    const Case cases[] = {
        {"無法儲存紀錄。儲存位置已滿。", kChinese, "無法儲存紀錄。\r\n儲存位置已滿。"},
        {"読めません。ゲームを入れて。", kJapanese, "読めません。\r\nゲームを入れて。"},
        // Too early for a line of its own.
        {"是。無法儲存紀錄的位置", kChinese, "是。無法儲存紀錄\r\n的位置"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wrap(c.text, c.language, 100), c.wrapped) << c.text;
}

} // namespace
