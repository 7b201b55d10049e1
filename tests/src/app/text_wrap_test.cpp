// Breaking the error screen's texts into lines that fit (the null renderer measures an ASCII
// character as half the font size, any other as the whole size).

#include "app/TextWrap.h"
#include "engine/backend/null/NullBackend.h"
#include "engine/core/FileUtils.h"

#include <gtest/gtest.h>

namespace {

TEST(TextWrap, LinesBreakAtBlanksAndSlashesOrBetweenCharactersAndNeverStartWithAClosingMark) {
    floe::installNullBackend();
    floe::FileUtils::getInstance().setAssetRoot(CORVALISSE_ASSETS_DIR);
    const std::string font = "fonts/KFhimaji.otf";
    struct Case {
        std::string text;
        float width; // at size 10: 5 per ASCII character, 10 per other
        std::string wrapped;
    };
    const Case cases[] = {
        {"short", 100, "short"},
        {"one two three", 40, "one two\r\nthree"},
        {"/a/long/path/name.db", 40, "/a/long/\r\npath/\r\nname.db"},
        {"abcdefghij", 25, "abcde\r\nfghij"},
        {"無法儲存紀錄。儲存", 60, "無法儲存紀\r\n錄。儲存"},
        {"first\r\nsecond line", 40, "first\r\nsecond\r\nline"},
        {"", 40, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextWrap::wrap(c.text, font, 10, c.width), c.wrapped) << c.text;
    // A font that cannot be measured leaves the text as it is.
    EXPECT_EQ(TextWrap::wrap("one two three", "fonts/none.ttf", 10, 10), "one two three");
}

} // namespace
