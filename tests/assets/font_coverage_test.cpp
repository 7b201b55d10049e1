// Every character the game can show in a language is in that language's font: the message rows of
// the shipped database (section names included) and the characters numbers are printed with.
#include "data/AppDataMaker.h"
#include "data/MsgData.h"
#include "engine/core/FileUtils.h"
#include "engine/core/UserDefault.h"
#include "engine/scene/TextLayout.h"

#include <SDL_ttf.h>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace {

// Builds the game's data once in a temporary folder, then runs one test per language against it.
// Each test opens the language's font, loads its messages by postfix, adds an entry for the number
// characters and asks SDL_ttf about the decoded code points. The suite setup has to run first,
// since it sets the asset root and makes the data the tests read.
struct LanguageFont {
    const char* postfix;
    const char* font;
};

class FontCoverageTest : public ::testing::TestWithParam<LanguageFont> {
protected:
    static void SetUpTestSuite() {
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        char pattern[] = "/tmp/corvalisse-fonts-XXXXXX";
        // mkdtemp overwrites the X's in place, so the pattern has to be a writable array rather
        // than a string literal.
        sDir = mkdtemp(pattern);
        floe::FileUtils::getInstance().setWritablePath(sDir);
        floe::FileUtils::getInstance().setAssetRoot(CORVALISSE_ASSETS_DIR);
        floe::UserDefault::getInstance().setFilePath(sDir + "/UserDefault.xml");
        AppDataMaker::make([](int) {}, [] {});
    }
    static void TearDownTestSuite() {
        TTF_Quit();
        std::error_code ec;
        std::filesystem::remove_all(sDir, ec);
    }
    static inline std::string sDir;
};

TEST_P(FontCoverageTest, EveryMessageCharacterHasAGlyph) {
    const LanguageFont& lang = GetParam();
    const std::string path = floe::FileUtils::getInstance().fullPathForFilename(lang.font);
    TTF_Font* font = TTF_OpenFont(path.c_str(), 24);
    ASSERT_NE(font, nullptr) << lang.font << ": " << TTF_GetError();

    auto messages = MsgData::selectMsgMap(lang.postfix);
    ASSERT_FALSE(messages.empty()) << "no message rows for " << lang.postfix;
    // Added as an ordinary entry so the loop below covers it too; a gap is reported under the key
    // "(numbers)".
    messages["(numbers)"] = {"(numbers)", "0123456789/:.-+%() "};

    int missing = 0;
    for (const auto& [key, msg] : messages) {
        for (char32_t c : floe::decodeUtf8(msg.value)) {
            // Control characters such as a line break are not drawn, so they need no glyph.
            if (c < 0x20)
                continue;
            // The 32-bit query takes the whole code point, so a character above U+FFFF is not cut
            // to 16 bits.
            if (!TTF_GlyphIsProvided32(font, static_cast<Uint32>(c))) {
                char code[16];
                std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
                ADD_FAILURE() << lang.font << " has no glyph " << code << " used by message \"" << key
                              << "\"";
                if (++missing > 20)
                    break;
            }
        }
    }
    TTF_CloseFont(font);
}

INSTANTIATE_TEST_SUITE_P(Languages, FontCoverageTest,
                         ::testing::Values(LanguageFont{"jp", "fonts/KFhimaji.otf"},
                                           LanguageFont{"zh_hk", "fonts/GenJyuuGothic-Bold.ttf"}),
                         [](const auto& info) { return std::string(info.param.postfix); });

} // namespace
