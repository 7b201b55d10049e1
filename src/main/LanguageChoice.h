#pragma once
// The language a player gets. A phone decides it from the system; the desktop program and the web
// page do the same before the game starts, by storing the setting the game reads at launch:
//
//   a chosen language         stores it (every start it is given): the desktop's
//                             --language ja|zh-HK|en, the page's ?lang=ja|zh-HK|en;
//   none, nothing stored      follows the system: the desktop's locale (LC_ALL, else LC_MESSAGES,
//                             else LANG), the browser's language in a page; "ja..." is Japanese,
//                             "zh..." Hong Kong Chinese, any other English, none (or the C locale)
//                             Hong Kong Chinese;
//   none, a stored one        leaves it: the game's own rule decides.

#include "localize/LocalizeManager.h"

#include <optional>
#include <string>

namespace game_main {

// "ja", "zh-HK" or "en"; nullopt for anything else.
std::optional<LocalizeManager::eTYPE> parseLanguageOption(const std::string& value);

// The locale the environment names for messages: LC_ALL, else LC_MESSAGES, else LANG, the first one
// set ("" when none is).
std::string systemLocaleName();

// The language a locale name ("ja_JP.UTF-8") or a browser's language tag ("ja-JP") stands for.
LocalizeManager::eTYPE languageOfTag(const std::string& tag);

// Stores the language setting as the game does, before it starts: the option when given, else, when
// no language has been stored yet, the language of `systemTag` (systemLocaleName() on a desktop,
// the browser's language in a page). The writable directory must be set.
void storeLanguageBeforeStart(std::optional<LocalizeManager::eTYPE> option, const std::string& systemTag);

// The language a start would show, worked out without writing anything: the option when given, else
// the one stored in `settingsFile` (read, never changed, moved or created: another run may own
// it), else the system locale's; a stored value that is neither language is Hong Kong Chinese, as
// the game reads it.
LocalizeManager::eTYPE languageWithoutStoring(std::optional<LocalizeManager::eTYPE> option,
                                              const std::string& settingsFile);

} // namespace game_main
