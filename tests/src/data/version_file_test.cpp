// The version file's text to its list of versions, or to an error that says what is wrong.

#include "data/VersionFile.h"

#include <gtest/gtest.h>

namespace {

using Versions = std::vector<std::string>;

TEST(VersionFile, BlanksLineBreaksAByteOrderMarkAndEmptyPiecesReadAsNothing) {
    const std::vector<std::pair<std::string, Versions>> cases = {
        {"1.0.0;1.2.0", {"1.0.0", "1.2.0"}},
        {"1.0.0;\r\n1.2.0;\r\n", {"1.0.0", "1.2.0"}},
        {"1.0.0\n;\n1.2.0\n", {"1.0.0", "1.2.0"}},
        {"\r\n1.0.0;;1.2.0;", {"1.0.0", "1.2.0"}},
        {"\xEF\xBB\xBF"
         "1.0.0;1.2.0",
         {"1.0.0", "1.2.0"}},
        {"\xEF\xBB\xBF  1.0.0 ;\t1.2.0 \r\n", {"1.0.0", "1.2.0"}},
        {"1.4.3", {"1.4.3"}},
        {"v2_beta-1", {"v2_beta-1"}},
    };
    for (const auto& [text, expected] : cases) {
        const auto parsed = VersionFile::parse(text);
        EXPECT_TRUE(parsed.ok()) << text << ": " << parsed.error;
        EXPECT_EQ(parsed.versions, expected) << text;
    }
}

// Anything else is refused whole (no version of a junk file is ever built or marked), with the
// offending name shown printable.
TEST(VersionFile, JunkIsRefusedWithWhatIsWrong) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "no version is listed"},
        {"\xEF\xBB\xBF ; \r\n;", "no version is listed"},
        {"1.0.0;1.0 .0", "\"1.0 .0\" is not a version name"},
        {"1.0.0;../../etc", "\"../../etc\" is not a version name"},
        {"1.0.0;a/b", "\"a/b\" is not a version name"},
        {".hidden", "\".hidden\" is not a version name"},
        {"1.0.0;\x01\xff", "\"\\x01\\xff\" is not a version name"},
        {"\xEF\xBB\xBF\xEF\xBB\xBF"
         "1.0.0",
         "\"\\xef\\xbb\\xbf1.0.0\" is not a version name"},
        {"1.0.0;1.2.0;1.0.0", "version 1.0.0 is listed twice"},
        {std::string(65, '1'), "is not a version name"},
    };
    for (const auto& [text, error] : cases) {
        const auto parsed = VersionFile::parse(text);
        EXPECT_FALSE(parsed.ok()) << text;
        EXPECT_TRUE(parsed.versions.empty()) << text;
        EXPECT_NE(parsed.error.find(error), std::string::npos) << text << ": " << parsed.error;
    }
}

} // namespace
