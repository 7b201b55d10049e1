// corvalisse in a web page: decides the player's language the way a phone would, makes the game's
// application object through the same start hook a phone calls and hands it to the browser host,
// whose frames then come from the browser.

#include "BrowserLocale.h"
#include "WebHost.h"
#include "app/NativeStart.h"
#include "data/UserDefaultManager.h"
#include "main/LanguageChoice.h"

#include <cstdio>
#include <optional>
#include <string>

namespace {

// "?lang=ja" or "?lang=zh-HK" in the address chooses, and is kept; otherwise a first visit follows
// the browser's language ("ja..." is Japanese, anything else Hong Kong Chinese) and later visits
// keep what is stored.
std::optional<LocalizeManager::eTYPE> languageForThisVisit() {
    const std::string asked = web::pageLanguageParameter();
    if (!asked.empty()) {
        if (auto language = desktop_main::parseLanguageOption(asked))
            return language;
        std::fprintf(stderr, "corvalisse: ?lang= wants ja or zh-HK, not '%s'\n", asked.c_str());
    }
    if (UserDefaultManager::getInstance().getInt(UserDefaultManager::LOCALIZE_TYPE) != 0)
        return std::nullopt;
    return web::browserLanguageTag().rfind("ja", 0) == 0 ? LocalizeManager::JAPANESE
                                                         : LocalizeManager::CHINESE_HK;
}

} // namespace

int main() {
    // Both live as long as the page: main() returns while the browser goes on calling frames.
    static web::WebHost host{web::WebOptions{}};
    std::string error;
    if (!host.open(error)) {
        std::fprintf(stderr, "corvalisse: %s\n", error.c_str());
        return 1;
    }
    // The writable directory is known now; the game reads the language first thing at launch.
    desktop_main::storeLanguageBeforeStart(languageForThisVisit());
    // No Java environment in a browser.
    GameApplication& app = startNativeApplication(nullptr);
    return host.run(app) ? 0 : 1;
}
