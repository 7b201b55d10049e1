#pragma once
// The browser host: the canvas, the SDL backend and sound over emscripten, and the frame loop the
// browser drives through its frame callback (requestAnimationFrame).
//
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
// one step of any arrow-key flick; Director::mainLoop with the real time since the last frame.
// A hidden tab sends the application to the background.
//
// Nothing the application throws reaches the browser (where it would end the page's program): the
// director hands it to the application's handlers, in a frame and in the launch, input and
// visibility calls. What no handler takes stops the frame loop, said on the console. A
// floe::HostAlert (the application cannot draw why it stopped) is shown with the browser's alert
// and on the console, and the loop stops.
//
// Writes to the writable directory reach the browser's storage through BrowserStorage.h; sharing
// and web addresses go through the browser (BrowserServices.h).

#include "engine/core/Clock.h"
#include "engine/core/GLView.h"
#include "engine/core/Renderer.h"

#include <SDL.h>
#include <functional>
#include <memory>
#include <string>

namespace floe {
class Application;
class SdlRenderer;
} // namespace floe

namespace desktop {
class TouchInput;
}

namespace web {

struct WebOptions {
    // Where the preloaded asset package is mounted.
    std::string assetsDir = "/assets";
    // The writable directory: kept in the browser's IndexedDB (BrowserStorage.h).
    std::string dataDir = "/data";
};

class WebHost {
public:
    explicit WebHost(WebOptions options);
    ~WebHost();
    WebHost(const WebHost&) = delete;
    WebHost& operator=(const WebHost&) = delete;

    // Sets the asset root and data directory, starts SDL, installs sound, sharing, the address
    // opener and the view factory. false with `error` saying what failed.
    bool open(std::string& error);

    // Launches the application and hands the frame loop to the browser. The host and the
    // application must live until the page closes. false when the application did not launch or
    // made no view.
    bool run(floe::Application& app);

    // One frame as described above (the browser's frame callback calls it).
    void runFrame();

private:
    floe::GLView* createView(const std::string& title, const floe::GLContextAttrs& attrs);
    void handleEvent(const SDL_Event& event);
    void updateFrameSize();
    floe::Vec2 windowToFramePixel(int x, int y) const;
    void enterBackground();
    void enterForeground();
    // The application's code; false when it failed. A failure no handler takes stops the loop.
    bool runAppCode(const char* what, const std::function<void()>& work);
    void stop();

    WebOptions mOptions;
    SDL_Window* mWindow = nullptr;
    SDL_Renderer* mSdlRenderer = nullptr;
    std::unique_ptr<floe::SdlRenderer> mRenderer;
    std::unique_ptr<floe::GLView> mView;
    std::string mViewError;
    std::unique_ptr<desktop::TouchInput> mTouch;
    floe::SteadyClock mClock;
    floe::Application* mApp = nullptr;
    bool mInBackground = false;
    bool mStopped = false;
};

} // namespace web
