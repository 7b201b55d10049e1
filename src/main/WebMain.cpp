// corvalisse in a web page: decides the player's language the way the desktop program does (a phone
// would decide it from the system), makes the game's application object through the same start hook
// a phone calls and hands it to the browser host, whose frames then come from the browser. The
// page's test hooks are exported here, under the game's names.

#include "BrowserPage.h"
#include "FrameStats.h"
#include "WebHost.h"
#include "app/NativeStart.h"
#include "app/SharedStage.h"
#include "host/AppIdentity.h"
#include "host/HostMessages.h"
#include "main/GameIdentity.h"
#include "main/LanguageChoice.h"

#include <emscripten.h>
#include <optional>
#include <string>

namespace {

// "?lang=ja", "?lang=zh-HK" or "?lang=en" in the address chooses, and is kept; otherwise a first visit
// follows the browser's language and later visits keep what is stored (LanguageChoice.h).
void storeLanguageForThisVisit() {
    std::optional<LocalizeManager::eTYPE> chosen;
    if (const std::string asked = web::pageParameter("lang"); !asked.empty()) {
        chosen = game_main::parseLanguageOption(asked);
        if (!chosen)
            hostcore::say("?lang= wants ja, zh-HK or en, not '" + asked + "'");
    }
    game_main::storeLanguageBeforeStart(chosen, web::browserLanguageTag());
}

// "#stage=CODE" in the address: a shared stage, checked before the game starts and played on a
// folder the page does not keep (storage.js keeps /data alone), so the player's progress stays as
// it was. A code that cannot be played is said on the console and the game starts as usual.
std::string sharedStageFolder() {
    const std::string code = emscripten_run_script_string(
        "(decodeURIComponent(location.hash).match(/[#&]stage=([^&]*)/) || ['', ''])[1]");
    if (code.empty())
        return {};
    try {
        SharedStage::offer(code);
    } catch (const StageCodeError& e) {
        hostcore::say(std::string("#stage=: ") + e.what());
        return {};
    }
    return "/shared-stage";
}

} // namespace

extern "C" {

// What browser_test.mjs reads and holds (web::FrameStats); the status is valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* corvalisse_web_status() {
    static std::string last;
    last = web::FrameStats::instance().statusJson();
    return last.c_str();
}

EMSCRIPTEN_KEEPALIVE void corvalisse_web_hold_at(const char* layer, double seconds) {
    web::FrameStats::instance().holdAt(layer, seconds);
}

EMSCRIPTEN_KEEPALIVE void corvalisse_web_release() {
    web::FrameStats::instance().release();
}

EMSCRIPTEN_KEEPALIVE void corvalisse_web_clear_frame_times() {
    web::FrameStats::instance().clearTimes();
}
}

int main() {
    hostcore::adoptIdentity(game_main::gameIdentity());
    // Both live as long as the page: main() returns while the browser goes on calling frames.
    web::WebOptions options;
    if (std::string shared = sharedStageFolder(); !shared.empty())
        options.dataDir = shared;
    static web::WebHost host{options};
    std::string error;
    if (!host.open(error)) {
        hostcore::say(error);
        return 1;
    }
    // The writable directory is known now; the game reads the language first thing at launch.
    storeLanguageForThisVisit();
    // The page asks for the debug lines with Module.ENV or the address.
    showStartDebugLines(hostcore::verboseAsked() || web::pageParameter("verbose") == "1");
    // No Java environment in a browser.
    GameApplication& app = startNativeApplication(nullptr);
    return host.run(app) ? 0 : 1;
}
