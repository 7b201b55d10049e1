#pragma once
// The desktop host: a window (or an offscreen one), the SDL backend and sound, and the frame loop
// that feeds the director input and time and shows what it draws.
//
//   desktop::DesktopHost host(options);
//   std::string error;
//   if (!host.open(error)) { ... }
//   return host.run(app); // app: the game's floe::Application
//
// One frame (runFrame): window and input events; the input script's share of the frame; one step
// of any scripted gesture or arrow-key flick; Director::mainLoop with the clock's time (1/60 s with
// --fixed-step, the real time otherwise, paced to 60 frames per second); screenshots asked for;
// present.
//
// The window's pixel size is the director's frame size, and the design resolution is chosen again
// whenever it changes (ResolutionRule.h). Minimising the window sends the application to the
// background, restoring it brings it back.

#include "CommandLine.h"
#include "InputScript.h"
#include "ScriptPlayer.h"
#include "TouchInput.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/core/Clock.h"

#include <SDL.h>
#include <memory>
#include <optional>
#include <string>

namespace floe {
class Application;
}

namespace desktop {

class DesktopHost {
public:
    explicit DesktopHost(HostOptions options);
    // Uninstalls the backend and sound, drops the director's renderer, closes the window and SDL.
    ~DesktopHost();
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    // Reads the script, sets the asset root and data directory, opens SDL, the window and its
    // renderer, installs the SDL backend (and SDL_mixer sound when there is a device). false with
    // `error` saying what failed; nothing is left open then.
    bool open(std::string& error);

    // Launches the application and runs frames until the window closes, the script quits or the
    // frame limit is reached; then writes --screenshot. Returns the process exit code: 0, or 1 when
    // the launch, a script screenshot or the final screenshot failed (the reason on stderr).
    int run(floe::Application& app);

    // Calls applicationDidFinishLaunching; later background and foreground calls go to `app`, which
    // must outlive the host's run. false when the application did not launch.
    bool launch(floe::Application& app);

    // One frame as described above; false once the run should end. Needs open().
    bool runFrame();

    // Draws the running scene again without advancing anything, so a screenshot can be taken of
    // the current frame at any time (a presented frame's pixels are gone on most renderers).
    void redrawCurrentFrame();
    bool saveScreenshot(const std::string& path, std::string& error);

    // The window's size in pixels has changed (or may have): the director follows.
    void updateFrameSize();

    const HostOptions& options() const { return mOptions; }
    SDL_Window* window() const { return mWindow; }
    SDL_Renderer* sdlRenderer() const { return mSdlRenderer; }
    floe::SdlRenderer* renderer() const { return mRenderer.get(); }
    TouchInput& touchInput() { return mTouch; }
    long frameCount() const { return mFrames; }
    bool isInBackground() const { return mInBackground; }
    // The script's screenshot that failed, or empty; the run stops on it.
    const std::string& failure() const { return mFailure; }

private:
    void close();
    void handleEvent(const SDL_Event& event);
    floe::Vec2 windowToFramePixel(int x, int y) const;
    void enterBackground();
    void enterForeground();
    void pace();
    void waitForBackgroundWork();
    // false (with mFailure set) when one cannot be written.
    bool takeScriptScreenshots(const ScriptFrame& script, bool redraw);

    HostOptions mOptions;
    std::optional<std::vector<ScriptCommand>> mScript;
    SDL_Window* mWindow = nullptr;
    SDL_Renderer* mSdlRenderer = nullptr;
    std::unique_ptr<floe::SdlRenderer> mRenderer;
    std::unique_ptr<floe::Clock> mClock;
    TouchInput mTouch;
    std::unique_ptr<ScriptPlayer> mPlayer;
    floe::Application* mApp = nullptr;
    bool mSdlStarted = false;
    bool mQuit = false;
    bool mInBackground = false;
    long mFrames = 0;
    std::string mFailure;
    uint64_t mNextFrameAt = 0; // performance-counter ticks
};

} // namespace desktop
