#pragma once
// The browser host: the canvas, the SDL backend and sound over emscripten, and the frame loop the
// browser drives through its frame callback (requestAnimationFrame). The view factory, the events,
// the launch check, background and foreground are the host core's (host/SdlHost.h), as on the
// desktop; the frame loop, the storage and the page's messages are this host's own.
//
//   hostcore::adoptIdentity(identity);  // the names on the console and the page's Module
//   web::WebHost host(options);
//   std::string error;
//   if (!host.open(error)) { ... }
//   host.run(app); // app: any floe::Application; returns at once, frames then come from the browser
//
// The application asks for its view at launch (floe::GLView::create with its title): the host then
// makes the canvas's window and its WebGL renderer. The canvas's size in device pixels is the frame
// size; when the page resizes, the view reports it and the application chooses its policy again.
//
// One frame: SDL's queued browser events (mouse and touch are the finger, keys as on the desktop);
// one step of any arrow-key flick; Director::mainLoop with the real time since the last frame; then
// the background work's slices (floe::TaskRunner: the page has no threads, so the database build
// and sound decoding advance here, up to 8 ms a frame). A hidden tab sends the application to the
// background.
//
// Nothing the application throws reaches the browser (where it would end the page's program): the
// director hands it to the application's handlers, in a frame and in the launch, input and
// visibility calls. What no handler takes stops the frame loop, said on the console. A
// floe::HostAlert (the application cannot draw why it stopped) is shown with the browser's alert
// and on the console, and the loop stops.
//
// The writable directory is kept in the browser's IndexedDB (storage.js); sharing and web
// addresses go through the browser (BrowserServices.h).

#include "engine/core/Clock.h"
#include "host/SdlHost.h"

#include <string>

namespace floe {
class Application;
}

namespace web {

struct WebOptions {
    // Where the preloaded asset package is mounted.
    std::string assetsDir = "/assets";
    // The writable directory: kept in the browser's IndexedDB (storage.js).
    std::string dataDir = "/data";
};

class WebHost : public hostcore::SdlHost {
public:
    explicit WebHost(WebOptions options);

    // Takes the page's Module.ENV into the program's environment, sets the asset root and data
    // directory, starts SDL, installs sound, sharing, the address opener and the view factory, and
    // gives the page's scripts their names (AppIdentity::pagePrefix). false with `error` saying
    // what failed.
    bool open(std::string& error);

    // Launches the application and hands the frame loop to the browser. The host and the
    // application must live until the page closes. false when the application did not launch or
    // made no view.
    bool run(floe::Application& app);

    // One frame as described above (the browser's frame callback calls it).
    void runFrame();

private:
    hostcore::WindowPlan planWindow(const std::string& title) override;
    void alertPlayer(const std::string& text) override;
    void stop();

    WebOptions mOptions;
    floe::SteadyClock mClock;
    bool mStopped = false;
};

} // namespace web
