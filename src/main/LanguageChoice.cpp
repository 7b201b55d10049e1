#include "main/LanguageChoice.h"

#include "data/UserDefaultManager.h"
#include "engine/core/UserDefault.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

namespace game_main {

std::optional<LocalizeManager::eTYPE> parseLanguageOption(const std::string& value) {
    if (value == "ja")
        return LocalizeManager::JAPANESE;
    if (value == "zh-HK")
        return LocalizeManager::CHINESE_HK;
    if (value == "en")
        return LocalizeManager::ENGLISH;
    return std::nullopt;
}

std::string systemLocaleName() {
    // The order the C library itself reads them in for messages.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value)
            return value;
    }
    return "";
}

LocalizeManager::eTYPE languageOfTag(const std::string& tag) {
    const auto startsWith = [&](const char* prefix) { return tag.rfind(prefix, 0) == 0; };
    // No language at all (nothing set, or the C locale, which names none) keeps the game's own
    // rule: Hong Kong Chinese.
    if (tag.empty() || tag == "C" || tag == "POSIX" || startsWith("C.") || startsWith("POSIX."))
        return LocalizeManager::CHINESE_HK;
    if (startsWith("ja"))
        return LocalizeManager::JAPANESE;
    if (startsWith("zh"))
        return LocalizeManager::CHINESE_HK;
    // A player who reads neither gets the English the game now has.
    return LocalizeManager::ENGLISH;
}

void storeLanguageBeforeStart(std::optional<LocalizeManager::eTYPE> option, const std::string& systemTag) {
    UserDefaultManager& settings = UserDefaultManager::getInstance();
    if (option)
        settings.setInt(UserDefaultManager::LOCALIZE_TYPE, *option);
    else if (settings.getInt(UserDefaultManager::LOCALIZE_TYPE) == LocalizeManager::UNDECIDED)
        settings.setInt(UserDefaultManager::LOCALIZE_TYPE, languageOfTag(systemTag));
}

LocalizeManager::eTYPE languageWithoutStoring(std::optional<LocalizeManager::eTYPE> option,
                                              const std::string& settingsFile) {
    if (option)
        return *option;
    // The store's own reader on the file's text: the store itself would move an unreadable file
    // aside, and this file may belong to a game that is running.
    int stored = LocalizeManager::UNDECIDED;
    std::ifstream in(settingsFile, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::map<std::string, floe::UserDefault::Entry> entries;
    std::string error;
    if (in && floe::UserDefault::parseSettings(text.str(), entries, error)) {
        const auto it = entries.find(UserDefaultManager::makeKey(UserDefaultManager::LOCALIZE_TYPE));
        // Read as the store reads an integer: what does not parse is as good as nothing stored.
        if (it != entries.end()) {
            try {
                stored = std::stoi(it->second.value);
            } catch (const std::exception&) {
                stored = LocalizeManager::UNDECIDED;
            }
        }
    }
    if (stored == LocalizeManager::UNDECIDED)
        return languageOfTag(systemLocaleName());
    return stored == LocalizeManager::JAPANESE || stored == LocalizeManager::ENGLISH
               ? static_cast<LocalizeManager::eTYPE>(stored)
               : LocalizeManager::CHINESE_HK;
}

} // namespace game_main
