// corvalisse: the desktop program. Reads the command line, stores the player's language the way a
// phone would decide it, makes the game's application object through the same start hook a phone
// calls, and hands it to the desktop host, which opens the window when the game asks for its view.
// A phone runs one game at a time; here the host's lock on the data folder does: a second start on
// the same folder says so in the player's language and exits with kExitAlreadyRunning.

#include "DesktopHost.h"
#include "app/DisplayConfig.h"
#include "app/NativeStart.h"
#include "app/SharedStage.h"
#include "engine/core/FileUtils.h"
#include "engine/core/UserDefault.h"
#include "host/AppIdentity.h"
#include "main/AssetLocation.h"
#include "main/GameIdentity.h"
#include "main/LanguageChoice.h"
#include "main/StartRefusal.h"

#include <cstdio>
#include <string>
#include <vector>

#ifndef CORVALISSE_VERSION
#define CORVALISSE_VERSION "0"
#endif

namespace {

const std::vector<desktop::AppOption> kGameOptions = {
    {"--language", "ja|zh-HK|en", "play in Japanese, Hong Kong Chinese or English (kept for later starts)"},
    {"--stage-code", "CODE",
     "play a shared stage code, on data of its own: the saved progress is not touched"},
};

constexpr const char* kSummary = "Slide the seal across the ice to the apple.";

} // namespace

int main(int argc, char** argv) {
    // First: every message from here on is headed with the game's name.
    hostcore::adoptIdentity(game_main::gameIdentity());
    const std::string program = hostcore::identity().name;
    desktop::HostOptions options;
    std::string error;
    switch (desktop::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc), options, error,
                                      kGameOptions)) {
    case desktop::ParseOutcome::HELP:
        std::fputs(desktop::usageText(program, kSummary, kGameOptions).c_str(), stdout);
        return 0;
    case desktop::ParseOutcome::VERSION:
        std::printf("%s %s\n", program.c_str(), CORVALISSE_VERSION);
        return 0;
    case desktop::ParseOutcome::ERROR:
        std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", program.c_str(),
                     error.c_str(), program.c_str());
        return 2;
    case desktop::ParseOutcome::RUN:
        break;
    }
    std::optional<LocalizeManager::eTYPE> language;
    if (auto it = options.appValues.find("--language"); it != options.appValues.end()) {
        language = game_main::parseLanguageOption(it->second);
        if (!language) {
            std::fprintf(stderr, "%s: --language wants ja, zh-HK or en, not '%s'\n", program.c_str(),
                         it->second.c_str());
            return 2;
        }
    }
    // A shared stage is checked before anything opens, and played on a data folder of its own.
    std::string sharedData;
    if (auto it = options.appValues.find("--stage-code"); it != options.appValues.end()) {
        try {
            SharedStage::offer(it->second);
            sharedData = options.dataDir = SharedStage::makeScratchDataFolder();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s: --stage-code: %s\n", program.c_str(), e.what());
            return 2;
        }
    }
    const game_main::AssetSearch search{game_main::runningProgramDir(), CORVALISSE_INSTALLED_ASSETS,
                                        CORVALISSE_BUILD_PROGRAM_DIR, CORVALISSE_SOURCE_ASSETS,
                                        CORVALISSE_SOURCE_ICON};
    if (options.assetsDir.empty())
        options.assetsDir = game_main::findAssetRoot(search);
    // The desktop entry's name: taskbars put the window under the menu entry and its icon.
    options.windowClass = CORVALISSE_APP_ID;
    options.windowIcon = game_main::findWindowIcon(options.assetsDir, search, CORVALISSE_ICON_FROM_ASSETS);
    // Beside the database and the settings; never removed (see FolderLock.h).
    options.instanceLock = "corvalisse.lock";

    desktop::DesktopHost host(options);
    if (!host.open(error)) {
        if (host.anotherRunHoldsTheData()) {
            // Told in the language that game shows, found without touching its settings.
            const std::string dir = floe::FileUtils::getInstance().getWritablePath();
            const LocalizeManager::eTYPE shown =
                game_main::languageWithoutStoring(language, floe::UserDefault::getInstance().getFilePath());
            host.tellPlayer(DisplayConfig::WINDOW_TITLE, game_main::alreadyRunningText(shown, dir));
            return game_main::kExitAlreadyRunning;
        }
        std::fprintf(stderr, "%s: %s\n", program.c_str(), error.c_str());
        return 1;
    }
    // The data directory is known now; the game reads the language first thing at launch.
    game_main::storeLanguageBeforeStart(language, game_main::systemLocaleName());
    showStartDebugLines(options.verbose || hostcore::verboseAsked());
    // No Java environment on desktop.
    GameApplication& app = startNativeApplication(nullptr);
    const int code = host.run(app);
    if (!sharedData.empty())
        SharedStage::removeScratchDataFolder(sharedData);
    return code;
}
