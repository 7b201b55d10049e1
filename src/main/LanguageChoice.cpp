/*
 * Settles the stored language before the game reads it at launch: a command-line choice wins, then
 * an earlier stored one, then the system locale.
 */
#include "main/LanguageChoice.h"

#include "data/UserDefaultManager.h"

#include <cstdlib>

namespace desktop_main {

std::optional<LocalizeManager::eTYPE> parseLanguageOption(const std::string& value) {
    if (value == "ja")
        return LocalizeManager::JAPANESE;
    if (value == "zh-HK")
        return LocalizeManager::CHINESE_HK;
    return std::nullopt;
}

LocalizeManager::eTYPE languageOfSystemLocale() {
    // The order the C library itself reads them in for messages.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // The first variable that is set and not empty decides alone: LC_ALL=en_US with LANG=ja_JP
        // gives Chinese. Just the prefix is compared, so "ja_JP.UTF-8" counts as Japanese.
        if (value && *value)
            return std::string(value).rfind("ja", 0) == 0 ? LocalizeManager::JAPANESE
                                                          : LocalizeManager::CHINESE_HK;
    }
    return LocalizeManager::CHINESE_HK;
}

void storeLanguageBeforeStart(std::optional<LocalizeManager::eTYPE> option) {
    UserDefaultManager& settings = UserDefaultManager::getInstance();
    // Overwrites the stored language, so the option also holds for later starts.
    if (option)
        settings.setInt(UserDefaultManager::LOCALIZE_TYPE, *option);
    else if (settings.getInt(UserDefaultManager::LOCALIZE_TYPE) == LocalizeManager::UNDECIDED)
        settings.setInt(UserDefaultManager::LOCALIZE_TYPE, languageOfSystemLocale());
}

} // namespace desktop_main
