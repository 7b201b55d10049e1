// The language choice, its fonts and its picture names.

#include "data/UserDefaultManager.h"
#include "localize/LocalizeManager.h"
#include "src/data/TestEnv.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

LocalizeManager& lm() {
    return LocalizeManager::getInstance();
}
// Reads the number back through the settings rather than from LocalizeManager, so a test can tell
// the language in use from the language that was stored.
int storedLanguage() {
    return UserDefaultManager::getInstance().getInt(UserDefaultManager::LOCALIZE_TYPE);
}

TEST(LocalizeManager, FreshInstallStartsInHongKongChineseAndStoresIt) {
    testenv::FreshInstall env;
    lm().initialize();
    EXPECT_EQ(lm().getLocalizeType(), LocalizeManager::CHINESE_HK);
    // The stored number is compared as a plain integer because that is what the settings hold. The
    // number 2 stands for CHINESE_HK, as the case table of the next test shows.
    EXPECT_EQ(storedLanguage(), 2);
    EXPECT_EQ(LocalizeManager::FONT, "fonts/GenJyuuGothic-Bold.ttf");
    EXPECT_EQ(lm().getLocalizedPostfix(), "zh_hk");
}

TEST(LocalizeManager, StoredLanguageIsKept) {
    const struct {
        int stored;
        LocalizeManager::eTYPE type;
        const char* font;
    } cases[] = {
        {1, LocalizeManager::JAPANESE, "fonts/KFhimaji.otf"},
        {2, LocalizeManager::CHINESE_HK, "fonts/GenJyuuGothic-Bold.ttf"},
        {3, LocalizeManager::ENGLISH, "fonts/GenJyuuGothic-Bold.ttf"},
    };
    for (const auto& c : cases) {
        testenv::FreshInstall env;
        UserDefaultManager::getInstance().setInt(UserDefaultManager::LOCALIZE_TYPE, c.stored);
        // The manager is a singleton and still holds the language of the previous round, so
        // initialize() has to read the setting again for each case to pass.
        lm().initialize();
        EXPECT_EQ(lm().getLocalizeType(), c.type);
        EXPECT_EQ(LocalizeManager::FONT, c.font);
        EXPECT_EQ(storedLanguage(), c.stored);
    }
}

// A value no release stores (an edited or damaged settings file) reads as never stored, instead of
// a language whose font, texts and pictures every lookup refuses.
TEST(LocalizeManager, AStoredLanguageOutOfRangeReadsAsTheDefault) {
    // The languages are stored as 1 to 3. The value 4 is the first one above that range, -1 lies
    // below it and 5 is further out.
    for (int stored : {5, -1, 4}) {
        SCOPED_TRACE(stored);
        testenv::FreshInstall env;
        UserDefaultManager::getInstance().setInt(UserDefaultManager::LOCALIZE_TYPE, stored);
        lm().initialize();
        EXPECT_EQ(lm().getLocalizeType(), LocalizeManager::CHINESE_HK);
        EXPECT_EQ(LocalizeManager::FONT, "fonts/GenJyuuGothic-Bold.ttf");
        EXPECT_EQ(lm().getLocalizedPostfix(), "zh_hk");
        // The bad value is also replaced in the settings: a stored 5 becomes 2, so the next start
        // reads a valid language.
        EXPECT_EQ(storedLanguage(), 2);
    }
}

TEST(LocalizeManager, ChangingTheLanguageWithoutStoringIt) {
    testenv::FreshInstall env;
    lm().initialize();
    // changeType() switches the font and both postfixes at once but leaves the setting alone,
    // which is why the stored number is still 2 four lines further down. setLocalizeType() makes
    // the same switch and also stores it, so the number becomes 3 after ENGLISH.
    lm().changeType(LocalizeManager::JAPANESE);
    EXPECT_EQ(LocalizeManager::FONT, "fonts/KFhimaji.otf");
    EXPECT_EQ(lm().getLocalizedPostfix(), "jp");
    // Japanese has an empty message table postfix although its other postfix is "jp". The two
    // postfixes follow different rules and cannot be swapped for one another.
    EXPECT_EQ(lm().getMsgTablePostfix(), "");
    EXPECT_EQ(storedLanguage(), 2);
    lm().setLocalizeType(LocalizeManager::CHINESE_HK);
    EXPECT_EQ(lm().getMsgTablePostfix(), "_chinese_traditional");
    lm().setLocalizeType(LocalizeManager::ENGLISH);
    EXPECT_EQ(storedLanguage(), 3);
    EXPECT_EQ(lm().getLocalizedPostfix(), "en");
    EXPECT_EQ(lm().getMsgTablePostfix(), "_english");
    EXPECT_EQ(LocalizeManager::FONT, "fonts/GenJyuuGothic-Bold.ttf");
}

TEST(LocalizeManager, PictureNamesOfEachLanguage) {
    testenv::FreshInstall env;
    const std::string name = "image/stage_select/ui/btn_title.png";
    lm().changeType(LocalizeManager::JAPANESE);
    // UNDECIDED as the second argument means the language in use. Japanese pictures carry the
    // plain name, so nothing is added here. For another language its postfix goes before the
    // extension: btn_title.png becomes btn_title_zh_hk.png.
    EXPECT_EQ(lm().makeImageFileName(name, LocalizeManager::UNDECIDED), name);
    EXPECT_EQ(lm().makeImageFileName(name, LocalizeManager::CHINESE_HK),
              "image/stage_select/ui/btn_title_zh_hk.png");
    lm().changeType(LocalizeManager::CHINESE_HK);
    EXPECT_EQ(lm().makeImageFileName(name, LocalizeManager::UNDECIDED),
              "image/stage_select/ui/btn_title_zh_hk.png");
    // An explicit language wins over the one in use: Chinese is active here, yet asking for
    // JAPANESE returns the plain name.
    EXPECT_EQ(lm().makeImageFileName("image/title/title.png", LocalizeManager::JAPANESE),
              "image/title/title.png");
    EXPECT_EQ(lm().makeImageFileName(name, LocalizeManager::ENGLISH),
              "image/stage_select/ui/btn_title_en.png");
    lm().changeType(LocalizeManager::ENGLISH);
    EXPECT_EQ(lm().makeImageFileName(name, LocalizeManager::UNDECIDED),
              "image/stage_select/ui/btn_title_en.png");
    EXPECT_EQ(lm().makeImageFileName(name, LocalizeManager::CHINESE_HK),
              "image/stage_select/ui/btn_title_zh_hk.png");
    EXPECT_THROW(lm().makeImageFileName(name, static_cast<LocalizeManager::eTYPE>(4)), int);
}

// Every picture the game asks for in a language is one the asset pipeline drew for it: the
// localized pictures of Japanese exist in the other languages under the name LocalizeManager makes.
TEST(LocalizeManager, EveryLocalizedPictureExistsInEnglish) {
    testenv::FreshInstall env;
    const std::string root = CORVALISSE_ASSETS_DIR;
    int checked = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root + "/image")) {
        // Cuts off the root and the slash after it, leaving a path that begins with "image/", the
        // form in which the game names its pictures.
        const std::string path = entry.path().string().substr(root.size() + 1);
        const std::string zh = "_zh_hk.png";
        // The length is tested first because the subtraction is unsigned: for a path shorter than
        // the suffix it would wrap to a huge position, and compare() would throw
        // std::out_of_range.
        if (path.size() < zh.size() || path.compare(path.size() - zh.size(), zh.size(), zh) != 0)
            continue;
        // Rebuilds the Japanese name from the Chinese one: "a_zh_hk.png" gives "a.png", from which
        // makeImageFileName() then makes "a_en.png" to look for on disk.
        const std::string plain = path.substr(0, path.size() - zh.size()) + ".png";
        EXPECT_TRUE(std::filesystem::is_regular_file(root + "/" +
                                                     lm().makeImageFileName(plain, LocalizeManager::ENGLISH)))
            << plain << " has no English picture";
        ++checked;
    }
    // Without this a tree holding no Chinese pictures would pass, since the loop would have
    // compared nothing.
    EXPECT_GT(checked, 10);
}

TEST(LocalizeManager, FontsAndPostfixesOnlyForTheLanguages) {
    EXPECT_EQ(LocalizeManager::getFont(LocalizeManager::JAPANESE), "fonts/KFhimaji.otf");
    EXPECT_EQ(LocalizeManager::getFont(LocalizeManager::ENGLISH), "fonts/GenJyuuGothic-Bold.ttf");
    EXPECT_EQ(LocalizeManager::getLocalizedPostfix(LocalizeManager::ENGLISH, false), "en");
    // Chinese and English share this font, so the lookup from font to language cannot tell them
    // apart and answers CHINESE_HK. A font of neither kind gives UNDECIDED instead of throwing.
    EXPECT_EQ(LocalizeManager::getLocalizeType("fonts/GenJyuuGothic-Bold.ttf"), LocalizeManager::CHINESE_HK);
    EXPECT_EQ(LocalizeManager::getLocalizeType("fonts/other.ttf"), LocalizeManager::UNDECIDED);
    EXPECT_EQ(LocalizeManager::getLocalizedPostfix(LocalizeManager::CHINESE_HK, true), "zh_hk");
    // Caught by hand because EXPECT_THROW checks only the type of what is thrown, and here the
    // value -1 matters too.
    try {
        LocalizeManager::getFont(LocalizeManager::UNDECIDED);
        FAIL() << "no font for an undecided language";
    } catch (int code) {
        EXPECT_EQ(code, -1);
    }
    EXPECT_THROW(LocalizeManager::getLocalizedPostfix(LocalizeManager::UNDECIDED, false), int);
}

} // namespace
