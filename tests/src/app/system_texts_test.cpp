// The game's own texts for the error screen, the repair notice and an unsaved clear: present in
// every language and drawable with the bundled font of each (the fonts are subsets).

#include "localize/SystemTexts.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Turns UTF-8 into code points, since the font is asked about whole characters and not bytes. The
// text must be well-formed: continuation bytes are taken as they come.
std::u32string decode(const std::string& text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        // The top bits of the first byte tell how many bytes follow: 110 means one, 1110 two,
        // anything higher three. For り, bytes E3 82 8A, E3 >> 4 is 14, so two follow. The lead
        // leaves 3, and adding six bits at a time gives C2 and then 308A, which is U+308A.
        const int extra = lead < 0x80 ? 0 : (lead >> 5) == 6 ? 1 : (lead >> 4) == 14 ? 2 : 3;
        char32_t cp = extra == 0 ? lead : extra == 1 ? lead & 0x1f : extra == 2 ? lead & 0x0f : lead & 0x07;
        for (int k = 1; k <= extra; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3f);
        out += cp;
        i += extra + 1;
    }
    return out;
}

// The order of the list is the same for every language, because the tests below compare two
// languages index by index. A text added to SystemTexts has to be added here too, or its glyphs go
// unchecked.
std::vector<SystemTexts::Text> everyText(LocalizeManager::eTYPE language) {
    std::vector<SystemTexts::Text> texts = {
        SystemTexts::cannotStart(language),    SystemTexts::fileLabel(language),
        SystemTexts::repaired(true, language), SystemTexts::repaired(false, language),
        SystemTexts::keptAsideLabel(language), SystemTexts::tapToClose(language)};
    for (auto cause : {SystemTexts::BROKEN_FILES, SystemTexts::VERSION_FILE, SystemTexts::MISSING_SCRIPTS,
                       SystemTexts::SCRIPT_FAILED, SystemTexts::DATABASE, SystemTexts::DATA_DIRECTORY,
                       SystemTexts::LOCKED, SystemTexts::UNEXPECTED})
        texts.push_back(SystemTexts::cause(cause, language));
    // Three tables at once, so that the names of all three kinds of lost progress are in the
    // checked text.
    texts.push_back(SystemTexts::partlyLost({"stage_user", "section_user", "item_user"}, language));
    return texts;
}

TEST(SystemTexts, EveryTextIsDrawableWithItsLanguagesFont) {
    ASSERT_EQ(TTF_Init(), 0);
    for (auto language : {LocalizeManager::JAPANESE, LocalizeManager::CHINESE_HK, LocalizeManager::ENGLISH}) {
        const std::string path =
            std::string(CORVALISSE_ASSETS_DIR) + "/" + LocalizeManager::getFont(language);
        // The size does not matter for the result, as only the presence of glyphs is asked for,
        // but SDL_ttf needs one to open a font.
        TTF_Font* font = TTF_OpenFont(path.c_str(), 24);
        ASSERT_NE(font, nullptr) << path;
        for (const auto& text : everyText(language)) {
            EXPECT_FALSE(text.local.empty());
            EXPECT_FALSE(text.english.empty());
            // The English line is checked in the language's own font as well, not just in the one
            // used for English.
            for (const std::string& shown : {text.local, text.english})
                for (char32_t cp : decode(shown))
                    EXPECT_TRUE(TTF_GlyphIsProvided32(font, cp))
                        << "U+" << std::hex << unsigned(cp) << " of \"" << shown << "\" is not in " << path;
        }
        // Fonts have to be closed before TTF_Quit().
        TTF_CloseFont(font);
    }
    TTF_Quit();
}

TEST(SystemTexts, TheLanguagesDifferAndTheEnglishLineIsShared) {
    const auto japanese = everyText(LocalizeManager::JAPANESE);
    const auto chinese = everyText(LocalizeManager::CHINESE_HK);
    // Stops the test when the lengths differ, since the loop uses one index for both lists.
    ASSERT_EQ(japanese.size(), chinese.size());
    for (std::size_t i = 0; i < japanese.size(); ++i) {
        EXPECT_NE(japanese[i].local, chinese[i].local) << japanese[i].english;
        EXPECT_EQ(japanese[i].english, chinese[i].english);
    }
}

// An English player reads the English line as the screen's own text, the same words the other
// languages show below theirs: the screens can then leave the second line out.
TEST(SystemTexts, EnglishShowsTheEnglishLineAsItsOwnText) {
    const auto japanese = everyText(LocalizeManager::JAPANESE);
    const auto english = everyText(LocalizeManager::ENGLISH);
    ASSERT_EQ(japanese.size(), english.size());
    for (std::size_t i = 0; i < english.size(); ++i) {
        EXPECT_EQ(english[i].local, english[i].english);
        EXPECT_EQ(english[i].english, japanese[i].english);
    }
    // The tables are given with section_user first, yet the text names the stages first: the order
    // comes from SystemTexts and not from the caller.
    const SystemTexts::Text lost =
        SystemTexts::partlyLost({"section_user", "stage_user"}, LocalizeManager::ENGLISH);
    EXPECT_EQ(lost.local, "These could not be read and start over: cleared stages, apples.");
}

TEST(SystemTexts, TheShownLanguageIsTheCurrentOneOrChineseWhileUndecided) {
    auto& localize = LocalizeManager::getInstance();
    // LocalizeManager is a singleton shared by all tests in the process, so its language is noted
    // here and put back at the end.
    const auto before = localize.getLocalizeType();
    const std::pair<LocalizeManager::eTYPE, LocalizeManager::eTYPE> cases[] = {
        {LocalizeManager::JAPANESE, LocalizeManager::JAPANESE},
        {LocalizeManager::CHINESE_HK, LocalizeManager::CHINESE_HK},
        {LocalizeManager::ENGLISH, LocalizeManager::ENGLISH},
        {LocalizeManager::UNDECIDED, LocalizeManager::CHINESE_HK},
    };
    // Every eTYPE used here maps to itself except UNDECIDED, which has no texts of its own and
    // shows Chinese.
    for (const auto& [current, shown] : cases) {
        localize.changeType(current);
        EXPECT_EQ(SystemTexts::shownLanguage(), shown) << current;
    }
    localize.changeType(LocalizeManager::ENGLISH);
    // clearNotSaved() takes no language and goes by the current one, so English has to be set
    // first.
    EXPECT_EQ(SystemTexts::clearNotSaved(), "This clear could not be saved.");
    // The checks above are EXPECTs, which carry on after a failure, so the old language comes back
    // even then.
    localize.changeType(before);
}

// Another program holding the file is nothing a reinstall mends: the text says to close it.
TEST(SystemTexts, ALockedDatabaseNeverAdvisesAReinstall) {
    for (auto language : {LocalizeManager::JAPANESE, LocalizeManager::CHINESE_HK, LocalizeManager::ENGLISH}) {
        const SystemTexts::Text locked = SystemTexts::cause(SystemTexts::LOCKED, language);
        // The same advice in Japanese, Chinese and English. Each word is looked for in both texts
        // of each language, so advice left in the wrong language is found too.
        for (const char* reinstall : {"入れなおし", "重新安裝", "reinstall"}) {
            EXPECT_EQ(locked.local.find(reinstall), std::string::npos) << locked.local;
            EXPECT_EQ(locked.english.find(reinstall), std::string::npos) << locked.english;
        }
    }
}

TEST(SystemTexts, APartlyKeptRepairNamesWhatStartedOverInAFixedOrder) {
    const auto lang = LocalizeManager::JAPANESE;
    // With nothing to name, the text is empty and not a sentence with a gap in it. The same goes
    // for a list holding only tables that have no name for the player.
    EXPECT_TRUE(SystemTexts::partlyLost({}, lang).local.empty());
    EXPECT_TRUE(SystemTexts::partlyLost({"analytics"}, lang).local.empty()) << "tables the player never sees";
    // Given in reverse: item_user stands for the hint tickets and stage_user for the cleared
    // stages, and the stages must still come first.
    const SystemTexts::Text two = SystemTexts::partlyLost({"item_user", "stage_user"}, lang);
    EXPECT_NE(two.local.find("クリアしたステージ、ヒントチケット"), std::string::npos) << two.local;
    // The apples belong to section_user, which is not in the list, so they must not be named.
    EXPECT_EQ(two.local.find("りんご"), std::string::npos) << two.local;
    EXPECT_NE(two.english.find("cleared stages, hint tickets."), std::string::npos) << two.english;
}

} // namespace
