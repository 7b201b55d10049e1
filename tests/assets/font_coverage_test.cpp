// Every character the game can show in a language is in the font it draws that language with: the
// message rows of the shipped database (section names included), the texts the code itself shows
// when the database cannot be trusted (error screens, the repair notice), and printable ASCII for
// numbers and the file paths an error screen names. The fonts are subsets, so a text with a new
// character fails here until the asset pipeline is run again. Beside each font lies its licence,
// whole, in a file named after the face it really holds.
#include "data/AppDataMaker.h"
#include "data/MsgData.h"
#include "engine/core/FileUtils.h"
#include "engine/core/UserDefault.h"
#include "engine/scene/TextLayout.h"
#include "localize/LocalizeManager.h"
#include "localize/SystemTexts.h"

#include <SDL_ttf.h>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Language = LocalizeManager::eTYPE;
// Texts with the place they come from, so a missing glyph names the text that needs it.
using Texts = std::vector<std::pair<std::string, std::string>>;
using FontPtr = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

const Language kLanguages[] = {LocalizeManager::JAPANESE, LocalizeManager::CHINESE_HK,
                               LocalizeManager::ENGLISH};

std::string printableAscii() {
    std::string text;
    for (char c = 0x20; c < 0x7F; ++c)
        text += c;
    return text;
}

// Every text SystemTexts has, in `language`; with `englishOnly` only their English lines.
Texts systemTexts(Language language, bool englishOnly) {
    std::vector<std::pair<std::string, SystemTexts::Text>> named = {
        {"cannot start", SystemTexts::cannotStart(language)},
        {"file label", SystemTexts::fileLabel(language)},
        {"repaired, progress kept", SystemTexts::repaired(true, language)},
        {"repaired, progress lost", SystemTexts::repaired(false, language)},
        {"partly lost", SystemTexts::partlyLost({"stage_user", "section_user", "item_user"}, language)},
        {"kept aside", SystemTexts::keptAsideLabel(language)},
        {"tap to close", SystemTexts::tapToClose(language)},
    };
    for (int cause = SystemTexts::BROKEN_FILES; cause <= SystemTexts::UNEXPECTED; ++cause)
        named.emplace_back("cause " + std::to_string(cause),
                           SystemTexts::cause(static_cast<SystemTexts::eCAUSE>(cause), language));
    Texts texts;
    for (const auto& [where, text] : named) {
        if (!englishOnly)
            texts.emplace_back(where, text.local);
        texts.emplace_back(where + " (English)", text.english);
    }
    if (!englishOnly) {
        LocalizeManager::getInstance().changeType(language);
        texts.emplace_back("clear not saved", SystemTexts::clearNotSaved());
    }
    texts.emplace_back("(ASCII)", printableAscii());
    return texts;
}

class FontCoverageTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        char pattern[] = "/tmp/corvalisse-fonts-XXXXXX";
        sDir = mkdtemp(pattern);
        floe::FileUtils::getInstance().setWritablePath(sDir);
        floe::FileUtils::getInstance().setAssetRoot(CORVALISSE_ASSETS_DIR);
        floe::UserDefault::getInstance().setFilePath(sDir + "/UserDefault.xml");
        AppDataMaker::make([](int) {}, [] {});
    }
    static void TearDownTestSuite() {
        TTF_Quit();
        std::error_code ec;
        fs::remove_all(sDir, ec);
    }

    static FontPtr open(const std::string& font) {
        const std::string path = floe::FileUtils::getInstance().fullPathForFilename(font);
        return FontPtr(TTF_OpenFont(path.c_str(), 24), &TTF_CloseFont);
    }

    // Each font the game draws with, once.
    static std::set<std::string> fonts() {
        std::set<std::string> all;
        for (Language language : kLanguages)
            all.insert(LocalizeManager::getFont(language));
        return all;
    }

    static void expectGlyphs(const std::string& fontName, const Texts& texts) {
        FontPtr font = open(fontName);
        ASSERT_NE(font, nullptr) << fontName << ": " << TTF_GetError();
        int missing = 0;
        for (const auto& [where, text] : texts)
            for (char32_t c : floe::decodeUtf8(text)) {
                if (c < 0x20 || TTF_GlyphIsProvided32(font.get(), static_cast<Uint32>(c)))
                    continue;
                char code[16];
                std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
                ADD_FAILURE() << fontName << " has no glyph " << code << " used by \"" << where << "\"";
                if (++missing > 20)
                    return;
            }
    }

    static inline std::string sDir;
};

class LanguageFontCoverageTest : public FontCoverageTest, public ::testing::WithParamInterface<Language> {};

TEST_P(LanguageFontCoverageTest, EveryTextOfTheLanguageHasAGlyphInItsFont) {
    const Language language = GetParam();
    const auto messages = MsgData::selectMsgMap(LocalizeManager::getLocalizedPostfix(language, false));
    ASSERT_FALSE(messages.empty()) << "no message rows";
    Texts texts = systemTexts(language, false);
    for (const auto& [key, msg] : messages)
        texts.emplace_back("message " + key, msg.value);
    expectGlyphs(LocalizeManager::getFont(language), texts);
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageFontCoverageTest, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) {
                             return LocalizeManager::getLocalizedPostfix(info.param, false);
                         });

// With its language's font broken, the error screen says in English what is wrong, in another font.
TEST_F(FontCoverageTest, TheErrorScreensEnglishHasAGlyphInEveryFont) {
    for (const std::string& font : fonts())
        for (Language language : kLanguages)
            expectGlyphs(font, systemTexts(language, true));
}

std::string squeezed(const std::string& name) {
    std::string out;
    for (unsigned char c : name)
        if (std::isalnum(c))
            out += static_cast<char>(std::tolower(c));
    return out;
}

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(FontCoverageTest, EachFontHasItsWholeLicenceNamedAfterTheFaceItHolds) {
    const fs::path folder = fs::path(CORVALISSE_ASSETS_DIR) / "fonts";
    for (const std::string& fontName : fonts()) {
        FontPtr font = open(fontName);
        ASSERT_NE(font, nullptr) << fontName << ": " << TTF_GetError();
        const std::string family = TTF_FontFaceFamilyName(font.get());
        const std::string opening = fontName + " is a subset of " + family;
        std::vector<fs::path> licences;
        for (const auto& entry : fs::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            if (name.ends_with("-LICENSE.txt") && readAll(entry.path()).starts_with(opening))
                licences.push_back(entry.path());
        }
        ASSERT_EQ(licences.size(), 1u) << "licence files that begin \"" << opening << "\"";
        EXPECT_TRUE(squeezed(licences[0].filename().string()).starts_with(squeezed(family)))
            << licences[0].filename() << " is not named after " << family;
        const std::string text = readAll(licences[0]);
        for (const char* part : {"SIL Open Font License, Version 1.1", "PREAMBLE", "DEFINITIONS",
                                 "PERMISSION & CONDITIONS", "TERMINATION", "DISCLAIMER"})
            EXPECT_NE(text.find(part), std::string::npos) << licences[0].filename() << " lacks " << part;
        EXPECT_TRUE(text.ends_with("OTHER DEALINGS IN THE FONT SOFTWARE.\n"))
            << licences[0].filename() << " does not end with the licence's last words";
    }
}

} // namespace
