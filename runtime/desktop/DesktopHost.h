#pragma once
// The desktop host: runs any floe::Application in a window (or an offscreen one) with the SDL
// backend and sound, and feeds the director input and time. What it shares with the browser's host
// (the view factory, the events, the launch check) is the host core's (host/SdlHost.h); the window's
// place, the command line, scripts, the recorder and the pads are its own.
//
//   desktop::DesktopHost host(options);
//   std::string error;
//   if (!host.open(error)) { ... }
//   return host.run(app);
//
// open() starts SDL and offers the engine a view factory; the window itself opens when the
// application makes its view (floe::GLView::create with its title), during its launch. The
// application also chooses the frame interval and the design resolution; the host follows them.
//
// One frame (runFrame): window, keyboard, mouse and controller events (keys and pads go to the
// application's key listeners, then to the focus of its buttons: host/SdlHost.h); the input script's share of
// the frame; one step of any scripted gesture or flick; Director::mainLoop with the clock's time
// (one animation interval with --fixed-step, the real time otherwise, paced to the interval);
// screenshots asked for; present. Everything the player does may be recorded as an input script.
//
// The window's pixel size is the view's frame size; when it changes (resized, F11 / Alt+Enter
// fullscreen) the view tells the director and the application. Minimising the window sends the
// application to the background, restoring it brings it back. The window's place and size are
// remembered in the writable directory between runs (not in headless runs). The window carries the
// class and icon the program gives (HostOptions), so a taskbar shows it under the program's entry.
//
// With HostOptions::instanceLock the run holds a lock in the data directory from open() on, and a
// second run on the same directory is refused at open() (anotherRunHoldsTheData()).
//
// Nothing the application throws leaves the host. The director hands it to the application's
// handlers (the game's error screen) in the frame and in everything the host calls between frames:
// the launch, window and key events, background and foreground. What no handler takes ends the run
// with exit code 1 and the cause on stderr. When the application cannot even draw why it stopped,
// it raises a floe::HostAlert: the host shows that text in a message box (stderr only when
// headless) and ends the run with exit code 1.

#include "CommandLine.h"
#include "FolderLock.h"
#include "GameControllers.h"
#include "InputRecorder.h"
#include "InputScript.h"
#include "ScriptPlayer.h"
#include "TouchInput.h"
#include "VirtualPad.h"
#include "WindowMemory.h"
#include "engine/core/Clock.h"
#include "host/SdlHost.h"

#include <SDL.h>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace floe {
class Application;
}

namespace desktop {

// The text said when a window is wanted and there is nowhere to show it.
constexpr const char* kNoDisplayMessage =
    "no display: set DISPLAY or WAYLAND_DISPLAY, or run with --headless";

class DesktopHost : public hostcore::SdlHost {
public:
    explicit DesktopHost(HostOptions options);
    // Remembers the window, uninstalls the backend and sound, closes the window and SDL.
    ~DesktopHost() override;

    // Sets the asset root and data directory, takes the data directory's lock (when asked for),
    // reads the script, opens the recording, checks there is a display (unless headless), starts SDL
    // and sound and installs the view factory. false with `error` saying what failed; nothing is
    // left open then.
    bool open(std::string& error);
    // open() failed because another run holds the data directory's lock.
    bool anotherRunHoldsTheData() const { return mAnotherRunHoldsTheData; }

    // Tells the player something the application cannot show itself: on stderr, and in a message
    // box unless the run is headless (also before open() and after it failed).
    void tellPlayer(const std::string& title, const std::string& text);
    // What shows the message box (title, text); tests put their own here.
    using MessagePresenter = std::function<void(const std::string& title, const std::string& text)>;
    void setMessagePresenter(MessagePresenter presenter) { mPresenter = std::move(presenter); }

    // Launches the application and runs frames until the window closes, the script quits or the
    // frame limit is reached; then writes --screenshot. Returns the process exit code: 0, or 1 when
    // the launch, a script screenshot or the final screenshot failed, the application failed in a
    // way its handlers did not take, or it raised a HostAlert (the reason on stderr).
    int run(floe::Application& app);

    // The core's launch (host/SdlHost.h), then the clock and the script's player. false when the
    // application did not launch or made no view.
    bool launch(floe::Application& app);

    // One frame as described above; false once the run should end. Needs launch().
    bool runFrame();

    // Draws the running scene again without advancing anything, so a screenshot can be taken of
    // the current frame at any time (a presented frame's pixels are gone on most renderers).
    void redrawCurrentFrame();
    bool saveScreenshot(const std::string& path, std::string& error);

    // A script's resize: the window takes the size (or asks for it), and the view follows as it
    // does a player's resize.
    void resizeWindow(int width, int height);
    void setFullscreen(bool on);
    bool isFullscreen() const;

    const HostOptions& options() const { return mOptions; }
    const GameControllers& controllers() const { return mControllers; }
    const InputRecorder& recorder() const { return mRecorder; }
    long frameCount() const { return mFrames; }
    // The data directory's lock is held (HostOptions::instanceLock).
    bool holdsDataLock() const { return mDataLock.held(); }
    // Where the window's place and size are remembered.
    std::string windowMemoryPath() const;

private:
    hostcore::WindowPlan planWindow(const std::string& title) override;
    void windowCreated() override;
    bool platformEvent(const SDL_Event& event) override;
    void windowSizeFollowed(int width, int height) override;
    void keyHeard(floe::KeyCode key) override;
    void alertPlayer(const std::string& text) override;

    void close();
    ScriptHostActions scriptActions();
    void rememberWindow();
    void showWindowIcon();
    void unsetClassVariables();
    void noteWindowedGeometry();
    std::string messageTitle() const;
    void pace();
    void waitForBackgroundWork();
    void finishRecording();
    // false (with the failure set) when one cannot be written.
    bool takeScriptScreenshots(const ScriptFrame& script, bool redraw);

    HostOptions mOptions;
    std::optional<std::vector<ScriptCommand>> mScript;
    std::unique_ptr<floe::Clock> mClock;
    GameControllers mControllers;
    VirtualPad mScriptPad; // plugged in by a script's `pad connect`
    InputRecorder mRecorder;
    std::unique_ptr<ScriptPlayer> mPlayer;
    std::optional<WindowGeometry> mWindowed; // the last place and size out of fullscreen
    FolderLock mDataLock;
    bool mAnotherRunHoldsTheData = false;
    MessagePresenter mPresenter;
    bool mQuit = false;
    bool mRecordingFinished = false;
    long mFrames = 0;
    std::vector<const char*> mClassVariablesSet; // the environment's window class, while it is ours
    uint64_t mNextFrameAt = 0;                   // performance-counter ticks
};

} // namespace desktop
