#pragma once
// The language a desktop player gets. A phone decides it from the system; the desktop program does
// the same before the game starts, by storing the setting the game reads at launch:
//
//   --language ja|zh-HK       stores that language (every start it is given);
//   no option, nothing stored follows the system locale: LC_ALL, else LC_MESSAGES, else LANG;
//                             "ja..." is Japanese, anything else (or nothing) Hong Kong Chinese;
//   no option, a stored one   leaves it: the game's own rule decides.

#include "localize/LocalizeManager.h"

#include <optional>
#include <string>

namespace desktop_main {

// "ja" or "zh-HK"; nullopt for anything else.
std::optional<LocalizeManager::eTYPE> parseLanguageOption(const std::string& value);

// The language of the locale the environment names (LC_ALL, LC_MESSAGES, LANG, the first one set).
LocalizeManager::eTYPE languageOfSystemLocale();

// Stores the language setting as the game does, before it starts: the option when given, the
// system locale's language when no language has been stored yet. The writable directory must be set.
void storeLanguageBeforeStart(std::optional<LocalizeManager::eTYPE> option);

// The language a start would show, worked out without writing anything: the option when given, else
// the one stored in `settingsFile` (read, never changed, moved or created: another run may own
// it), else the system locale's; a stored value that is neither language is Hong Kong Chinese, as
// the game reads it.
LocalizeManager::eTYPE languageWithoutStoring(std::optional<LocalizeManager::eTYPE> option,
                                              const std::string& settingsFile);

} // namespace desktop_main
