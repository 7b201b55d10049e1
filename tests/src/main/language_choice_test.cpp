// The desktop program stores the player's language before the game starts: the option when given,
// else the system locale on a first start; once a language is stored, the game's own rule decides.

#include "data/UserDefaultManager.h"
#include "engine/core/UserDefault.h"
#include "main/LanguageChoice.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <sstream>

namespace {

using game_main::parseLanguageOption;
using game_main::storeLanguageBeforeStart;

// The three locale variables, set as a case says and put back afterwards.
class LocaleEnvironment {
public:
    // A null argument unsets the variable, while "" sets it to an empty value; the cases below
    // need both. All three old values are saved before the first one is changed.
    LocaleEnvironment(const char* lcAll, const char* lcMessages, const char* lang) {
        for (const char* name : kNames) {
            const char* old = std::getenv(name);
            // The value is copied into a string because a later setenv() may invalidate the
            // pointer getenv() returned. An empty optional records that the variable was not set,
            // so the destructor unsets it again instead of leaving it empty.
            mSaved.push_back(old ? std::optional<std::string>(old) : std::nullopt);
        }
        set("LC_ALL", lcAll);
        set("LC_MESSAGES", lcMessages);
        set("LANG", lang);
    }
    ~LocaleEnvironment() {
        // mSaved was filled in the order of kNames, so one index serves both.
        for (size_t i = 0; i < 3; ++i)
            set(kNames[i], mSaved[i] ? mSaved[i]->c_str() : nullptr);
    }

private:
    static void set(const char* name, const char* value) {
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    static constexpr const char* kNames[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::optional<std::string>> mSaved;
};

// Points the settings singleton at a file in a new folder with a random name, so the tests never
// read or write the player's own settings. A path with no file behind it acts as a first start.
class LanguageChoiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        mDir = std::filesystem::temp_directory_path() /
               ("corvalisse_lang_" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(mDir);
        floe::UserDefault::getInstance().setFilePath((mDir / "UserDefault.xml").string());
    }
    void TearDown() override { std::filesystem::remove_all(mDir); }
    int stored() { return UserDefaultManager::getInstance().getInt(UserDefaultManager::LOCALIZE_TYPE); }

    std::filesystem::path mDir;
};

TEST_F(LanguageChoiceTest, TheOptionTakesJaZhHkOrEnOnly) {
    EXPECT_EQ(parseLanguageOption("ja"), LocalizeManager::JAPANESE);
    EXPECT_EQ(parseLanguageOption("zh-HK"), LocalizeManager::CHINESE_HK);
    EXPECT_EQ(parseLanguageOption("en"), LocalizeManager::ENGLISH);
    // The match is exact: letter case, the hyphen and the absence of a region all count. A refused
    // text gives an empty optional and not some default language.
    for (const char* bad : {"", "jp", "zh", "zh_HK", "EN", "en-US", "JA"})
        EXPECT_EQ(parseLanguageOption(bad), std::nullopt) << bad;
}

TEST_F(LanguageChoiceTest, AFirstStartFollowsTheFirstLocaleVariableSet) {
    struct Case {
        const char *lcAll, *lcMessages, *lang;
        int language;
    };
    // The columns are LC_ALL, LC_MESSAGES, LANG and the number expected in the settings. A locale
    // naming a language the game lacks, such as de_DE, gives English (3), whereas no locale at
    // all, or "C", gives the game's default, Chinese (2).
    const Case cases[] = {
        {nullptr, nullptr, "ja_JP.UTF-8", 1}, {nullptr, nullptr, "zh_HK.UTF-8", 2},
        {nullptr, nullptr, "en_GB.UTF-8", 3}, {nullptr, nullptr, nullptr, 2},
        {nullptr, nullptr, "de_DE.UTF-8", 3}, {nullptr, nullptr, "C.UTF-8", 2}, // the C locale names none
        {"ja_JP.UTF-8", nullptr, "en_US", 1}, {"C", nullptr, "ja_JP", 2},       // LC_ALL wins even when "C"
        {nullptr, "ja", "zh_HK.UTF-8", 1},    {"", "", "ja_JP.eucJP", 1},       // empty ones do not count
        {nullptr, "en_US.UTF-8", "ja_JP", 3}, {nullptr, nullptr, "zh_TW.UTF-8", 2},
    };
    for (const Case& c : cases) {
        // Building a std::string from a null pointer is undefined, so a variable that is not set
        // is shown as "-".
        SCOPED_TRACE(std::string(c.lcAll ? c.lcAll : "-") + " " + (c.lcMessages ? c.lcMessages : "-") + " " +
                     (c.lang ? c.lang : "-"));
        // The distance of c from the start of the array is its index, giving 0.xml, 1.xml and so
        // on. Each case needs a path without a file, or it would find the language stored by the
        // case before it and keep that.
        floe::UserDefault::getInstance().setFilePath((mDir / (std::to_string(&c - cases) + ".xml")).string());
        LocaleEnvironment env(c.lcAll, c.lcMessages, c.lang);
        storeLanguageBeforeStart(std::nullopt, game_main::systemLocaleName());
        EXPECT_EQ(stored(), c.language);
        // Stored as the game stores it: the integer under the setting's number.
        EXPECT_EQ(floe::UserDefault::getInstance().getIntegerForKey("800"), c.language);
    }
}

// The page's first visit follows the browser's language tag by the same rule, and a stored language
// outlives a browser that says otherwise.
TEST_F(LanguageChoiceTest, AFirstVisitFollowsTheBrowsersLanguageTagAndLaterOnesKeepWhatIsStored) {
    struct Case {
        const char* tag;
        int language;
    };
    // Browser tags use a hyphen where locale names use an underscore, and both forms are accepted.
    // An empty tag acts like a missing locale and gives 2, while "fr" gives 3.
    const Case cases[] = {{"ja", 1}, {"ja-JP", 1}, {"zh-HK", 2}, {"en-US", 3}, {"fr", 3}, {"", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        floe::UserDefault::getInstance().setFilePath((mDir / (std::to_string(&c - cases) + ".xml")).string());
        storeLanguageBeforeStart(std::nullopt, c.tag);
        EXPECT_EQ(stored(), c.language);
        // The second call gets a tag that disagrees with the stored language: zh-HK after
        // Japanese, ja-JP after the others. If the tag were followed again, the stored number
        // would change.
        storeLanguageBeforeStart(std::nullopt, c.language == 1 ? "zh-HK" : "ja-JP");
        EXPECT_EQ(stored(), c.language) << "a stored language is the game's to keep";
    }
}

TEST_F(LanguageChoiceTest, OnceStoredTheLocaleNoLongerDecidesButTheOptionStillDoes) {
    LocaleEnvironment japanese(nullptr, nullptr, "ja_JP.UTF-8");
    UserDefaultManager::getInstance().setInt(UserDefaultManager::LOCALIZE_TYPE, LocalizeManager::CHINESE_HK);
    storeLanguageBeforeStart(std::nullopt, game_main::systemLocaleName());
    EXPECT_EQ(stored(), LocalizeManager::CHINESE_HK) << "a stored language is the game's to keep";

    // An option given on the command line is stored over the existing choice. The call after it,
    // without an option, therefore keeps Japanese although the locale is now Chinese.
    storeLanguageBeforeStart(LocalizeManager::JAPANESE, game_main::systemLocaleName());
    EXPECT_EQ(stored(), LocalizeManager::JAPANESE);
    // Built while the first environment is still in place, so it saves that one's values.
    // Destruction runs in reverse order: this object puts back ja_JP, then the first one puts back
    // what the machine had.
    LocaleEnvironment chinese(nullptr, nullptr, "zh_HK.UTF-8");
    storeLanguageBeforeStart(std::nullopt, game_main::systemLocaleName());
    EXPECT_EQ(stored(), LocalizeManager::JAPANESE);
}

// A second start refused because a game runs on the folder speaks as that game would, and reads
// the settings without changing them: the running game owns the file.
TEST_F(LanguageChoiceTest, ARefusedStartSpeaksTheLanguageTheGameWouldShowWithoutTouchingTheSettings) {
    struct Case {
        const char* what;
        std::optional<LocalizeManager::eTYPE> option;
        const char* file; // the settings file's text; nullptr: no file
        const char* locale;
        LocalizeManager::eTYPE shown;
    };
    auto entry = [](const char* value) {
        return std::string("<settings><entry key=\"800\" type=\"int\">") + value + "</entry></settings>";
    };
    // These strings must outlive the table below, which keeps only pointers into them.
    const std::string ja = entry("1"), hk = entry("2"), undecided = entry("0"), junk = entry("abc"),
                      other = entry("7");
    // A stored 0 counts as no choice, so the locale decides. A stored 7 does count as a choice, so
    // the Japanese locale is ignored, and the game reads a number out of range as its default,
    // Chinese.
    const Case cases[] = {
        {"the option wins", LocalizeManager::CHINESE_HK, ja.c_str(), "ja_JP.UTF-8",
         LocalizeManager::CHINESE_HK},
        {"stored Japanese", std::nullopt, ja.c_str(), "zh_HK.UTF-8", LocalizeManager::JAPANESE},
        {"stored Chinese", std::nullopt, hk.c_str(), "ja_JP.UTF-8", LocalizeManager::CHINESE_HK},
        {"no file: the locale", std::nullopt, nullptr, "ja_JP.UTF-8", LocalizeManager::JAPANESE},
        {"undecided: the locale", std::nullopt, undecided.c_str(), "ja_JP.UTF-8", LocalizeManager::JAPANESE},
        {"not a number: the locale", std::nullopt, junk.c_str(), "ja_JP.UTF-8", LocalizeManager::JAPANESE},
        {"unreadable: the locale", std::nullopt, "<settings><entr", "ja_JP.UTF-8", LocalizeManager::JAPANESE},
        {"neither language: as the game reads it", std::nullopt, other.c_str(), "ja_JP.UTF-8",
         LocalizeManager::CHINESE_HK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::filesystem::path file = mDir / (std::to_string(&c - cases) + ".xml");
        if (c.file)
            std::ofstream(file, std::ios::binary) << c.file;
        LocaleEnvironment env(nullptr, nullptr, c.locale);
        // The file is named by its path here and the settings singleton is not pointed at it,
        // unlike in the tests above.
        EXPECT_EQ(game_main::languageWithoutStoring(c.option, file.string()), c.shown);
        if (c.file) {
            // Written and read in binary mode, so the comparison covers the exact bytes.
            std::ifstream in(file, std::ios::binary);
            std::ostringstream kept;
            kept << in.rdbuf();
            EXPECT_EQ(kept.str(), c.file) << "the settings file was changed";
        }
        EXPECT_FALSE(std::filesystem::exists(file.string() + ".unreadable")) << "the settings file was moved";
        // Checks both directions: a file that was there must remain, and the case without one must
        // not create it.
        EXPECT_EQ(std::filesystem::exists(file), c.file != nullptr) << "a settings file was made";
    }
}

} // namespace
