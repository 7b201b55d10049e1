// String helpers used by the build, the localization code and the level readers.

#include "ui/StringUtil.h"

#include <gtest/gtest.h>

namespace {

// Each comma closes a token, even an empty one, while the text after the last comma becomes a
// token only if it is not empty. So ",," gives two empty tokens rather than three, and an empty
// text gives none.
TEST(StringUtil, SplitEndsATokenAtEveryDelimiterButDropsAnEmptyLastOne) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"", {}},
        {"x", {"x"}},
        {"a,b,,c", {"a", "b", "", "c"}},
        {"a,b,", {"a", "b"}},
        {",", {""}},
        {",a", {"", "a"}},
        {",,", {"", ""}},
        {"0,2,1,3", {"0", "2", "1", "3"}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(StringUtil::split(text, ','), expected) << '"' << text << '"';
}

// The search goes on behind the inserted text. In "aab" the new "b" joins the old "a" to form
// another "ab", which stays; in "aaa" each "a" doubles once, giving six.
TEST(StringUtil, ReplaceNeverRescansWhatItInserted) {
    const struct {
        std::string text, from, to, expected;
    } cases[] = {
        {"aab", "ab", "b", "ab"},
        {"aaa", "a", "aa", "aaaaaa"},
        {"x.png.png", ".png", "_zh_hk.png", "x_zh_hk.png_zh_hk.png"},
        {"A\\r\\nB\\r\\n", "\\r\\n", "\r\n", "A\r\nB\r\n"},
        {"none here", "zz", "y", "none here"},
        {"abab", "ab", "", ""},
    };
    for (const auto& c : cases) {
        std::string target = c.text;
        StringUtil::replace(target, c.from, c.to);
        EXPECT_EQ(target, c.expected) << c.text;
    }
}

TEST(StringUtil, EraseRemovesEveryOccurrence) {
    std::string text = "\r\n1.0.0;\r\n1.2.0\r";
    StringUtil::erase(text, '\r');
    EXPECT_EQ(text, "\n1.0.0;\n1.2.0");
    StringUtil::erase(text, '\n');
    EXPECT_EQ(text, "1.0.0;1.2.0");
}

} // namespace
