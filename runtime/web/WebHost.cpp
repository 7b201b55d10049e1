#include "WebHost.h"

#include "BrowserPage.h"
#include "BrowserServices.h"
#include "FrameStats.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/TaskRunner.h"
#include "host/AppIdentity.h"
#include "host/HostMessages.h"

#include <cstdlib>
#include <emscripten.h>
#include <emscripten/html5.h>

namespace web {

using floe::Director;

namespace {
// What the frame gives the background work (the database build, sound decoding) each time: most of
// a 60 Hz frame is left to the game and the browser.
constexpr double kTaskBudgetMs = 8.0;

// clang-format off
EM_JS(void, browser_alert, (const char* pagePrefix, const char* text), {
    var prefix = UTF8ToString(pagePrefix), message = UTF8ToString(text);
    console.error(message);
    // Tests drive the page without anyone to close a dialog: they read it from here instead.
    Module[prefix + "Alerts"] = (Module[prefix + "Alerts"] || []);
    Module[prefix + "Alerts"].push(message);
    if (typeof window !== "undefined" && window.alert && !Module[prefix + "NoDialogs"])
        window.alert(message);
});

// The page's own names for what storage.js keeps under a name of the host's.
EM_JS(void, name_page_objects, (const char* pagePrefix), {
    var prefix = UTF8ToString(pagePrefix);
    if (Module.hostStorage) Module[prefix + "Storage"] = Module.hostStorage;
});
// clang-format on

void frameCallback(void* host) {
    static_cast<WebHost*>(host)->runFrame();
}

// The canvas's size in CSS pixels, which the page sets to fill the window.
void canvasCssSize(int& width, int& height) {
    double w = 0, h = 0;
    emscripten_get_element_css_size("#canvas", &w, &h);
    width = w > 0 ? int(w) : 450;
    height = h > 0 ? int(h) : 800;
}
} // namespace

// A tab being hidden and shown again is the phone's background and foreground; the canvas does not
// keep the mouse when the pointer leaves it, so a drag that leaves it ends there.
WebHost::WebHost(WebOptions options)
    : SdlHost({SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN, true}), mOptions(std::move(options)) {}

bool WebHost::open(std::string& error) {
    // Before anything of the application's asks for its variables.
    for (const auto& [name, value] : pageEnvironment())
        setenv(name.c_str(), value.c_str(), 1);
    floe::FileUtils& files = floe::FileUtils::getInstance();
    files.setAssetRoot(mOptions.assetsDir);
    files.setWritablePath(mOptions.dataDir);
    // The page has no threads (so it needs no cross-origin isolation): background work goes
    // between frames. Before the sound engine, which would otherwise start its loading thread.
    floe::TaskRunner::useFrameSlices();

    // The page owns the keyboard outside the canvas (browser shortcuts, reload) ...
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
    // ... and a touch is the finger through the mouse events SDL makes from it.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    // The browser keeps the sound suspended until the first tap or key (sound_unlock.js).
    if (!startSdl(error))
        return false;
    installBrowserServices(hostcore::identity().pagePrefix);
    name_page_objects(hostcore::identity().pagePrefix.c_str());
    return true;
}

hostcore::WindowPlan WebHost::planWindow(const std::string&) {
    hostcore::WindowPlan plan;
    canvasCssSize(plan.width, plan.height);
    plan.what = "the canvas";
    // WebGL; the browser paces the frames, so no vsync flag is needed. Without WebGL the host
    // core falls back to SDL's software renderer, which draws onto the canvas as a 2D one.
    return plan;
}

void WebHost::alertPlayer(const std::string& text) {
    browser_alert(hostcore::identity().pagePrefix.c_str(), text.c_str());
}

void WebHost::stop() {
    mStopped = true;
    emscripten_cancel_main_loop();
}

bool WebHost::run(floe::Application& app) {
    if (!launchApplication(app))
        return false;
    // 0: the browser's own frame rate through requestAnimationFrame. false: return here; main()
    // then ends, and the runtime lives on with the loop.
    emscripten_set_main_loop_arg(frameCallback, this, 0, false);
    return true;
}

void WebHost::runFrame() {
    // A test holds a frame still for its screenshot: nothing advances, events wait in SDL's queue,
    // and the application's clock skips the held time.
    if (FrameStats::instance().isHeld()) {
        mClock = floe::SteadyClock();
        return;
    }
    if (mStopped || failed()) {
        stop();
        return;
    }
    // Touches and keys reach the application's handlers from here.
    handleQueuedEvents();

    const double start = emscripten_get_now();
    const float dt = mClock.nextFrameDelta();
    const bool drawing = advanceFrame(dt);
    if (drawing)
        SDL_RenderPresent(sdlRenderer());
    FrameStats::instance().recordFrame(emscripten_get_now() - start, dt, Director::getInstance());
    // After the frame is drawn: what the background work posts reaches the game in the next one,
    // as a thread's would. What it throws goes to the application's handlers.
    if (!failed())
        runAppCode("background work", [] { floe::TaskRunner::runSlices(kTaskBudgetMs); });
    // The application cannot say on its own screen why it stopped (no font to draw with), or it
    // failed in a way nothing took.
    if (showAlert(false) || failed())
        stop();
}

} // namespace web
