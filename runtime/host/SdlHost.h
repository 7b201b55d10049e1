#pragma once
// The part of a host that is the same wherever SDL opens the window: the view factory, the events
// (the mouse is the touch; the keys go to the application's key listeners, then to the focus of the
// running scene's buttons, which presses them with a tap or lets the arrows flick a board; the
// window's size, going to the background and back), the launch check, the application's code run so that
// nothing it throws leaves the host, and the alert an application raises when it cannot draw why it stopped.
//
// A platform's host derives from it and adds what only it has (README.md beside this file): where
// the window opens, its own events, the frame loop, and what it does with a failure or an alert.
//
//   open:   startSdl(error)              SDL's video, sound, the view factory
//   launch: launchApplication(app)       initGLContextAttrs, applicationDidFinishLaunching, its view
//   frame:  handleQueuedEvents();        each event through handleEvent
//           drawn = advanceFrame(dt);    one touch step, Director::mainLoop(dt)
//           if (drawn) present();  if (showAlert(false) || failed()) end the run
//   end:    stopSdl()                    also done by the destructor
//
// Everything the application runs inside the host goes through runAppCode: the director hands a
// failure to the application's handlers (its error screen); one they do not take becomes the
// host's failure() and is said on stderr, and the platform ends the run.

#include "engine/core/GLView.h"
#include "engine/event/KeyCode.h"
#include "host/TouchInput.h"

#include <SDL.h>
#include <functional>
#include <memory>
#include <string>

namespace floe {
class Application;
class SdlRenderer;
} // namespace floe

namespace hostcore {

// The window events that mean the application goes to the background and comes back, which differ
// between platforms (a window minimised and restored; a browser tab hidden and shown), and whether
// the pointer leaving the window ends the touch (a page's canvas does not keep the mouse).
struct WindowEventRoles {
    Uint8 toBackground = SDL_WINDOWEVENT_MINIMIZED;
    Uint8 toForeground = SDL_WINDOWEVENT_RESTORED;
    bool leavingEndsTouch = false;
};

// Where and how the platform opens the window the application asks for.
struct WindowPlan {
    int x = int(SDL_WINDOWPOS_UNDEFINED);
    int y = int(SDL_WINDOWPOS_UNDEFINED);
    int width = 450;
    int height = 800;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN;
    // SDL's software renderer only, never the GPU's: the same pixels on every machine.
    bool softwareOnly = false;
    // What the window is called in the error when it cannot be opened ("the window", "the canvas").
    std::string what = "the window";
};

class SdlHost {
public:
    virtual ~SdlHost();
    SdlHost(const SdlHost&) = delete;
    SdlHost& operator=(const SdlHost&) = delete;

    SDL_Window* window() const { return mWindow; }
    SDL_Renderer* sdlRenderer() const { return mSdlRenderer; }
    floe::SdlRenderer* renderer() const { return mRenderer.get(); }
    floe::GLView* view() const { return mView.get(); }
    TouchInput& touchInput() { return mTouch; }
    bool isInBackground() const { return mInBackground; }
    // What ended the run as a failure (the application's failure no handler took, its alert, or
    // what the platform sets), or empty.
    const std::string& failure() const { return mFailure; }
    bool failed() const { return !mFailure.empty(); }

    // The window's size may have changed: the view follows a size it has not followed yet. false
    // when the size is the one already followed.
    bool followWindowSize();
    // The view tells the director and the application its frame's size again.
    void updateFrameSize();

protected:
    explicit SdlHost(WindowEventRoles roles = {});

    // Starts SDL's video, events and timer and installs the view factory; the sound (silent, and
    // said, without a device) starts once the view is made. false with `error` when SDL does not start.
    bool startSdl(std::string& error);
    bool sdlStarted() const { return mSdlStarted; }
    // Takes back the factory, the sound, the view, its renderer and the window, and stops SDL.
    // Nothing happens a second time.
    void stopSdl();

    // Asks the application for its context attributes, then launches it; it must make its view
    // (GLView::create) then. Later events and background and foreground calls go to `app`, which
    // must outlive the run. false, said on stderr, when it did not launch or made no view; a launch
    // that failed after the view was made and whose failure the application took itself (its error
    // screen is coming) counts as launched, so the player sees that screen.
    bool launchApplication(floe::Application& app);
    floe::Application* application() const { return mApp; }
    void forgetApplication() { mApp = nullptr; }

    // The events SDL has queued, each through handleEvent; with `waitMs`, first waits that long
    // for one (a window in the background draws nothing and need not spin).
    void handleQueuedEvents(int waitMs = 0);
    // One event: the platform's own first (platformEvent), then the window, the mouse and the keys.
    void handleEvent(const SDL_Event& event);
    // One step of the touch's gesture, then the director's frame with `dt` seconds; true when that
    // frame was drawn (the platform presents it).
    bool advanceFrame(float dt);

    // Runs the application's code; false when it failed. A failure the application's handlers do
    // not take becomes failure() ("WHAT failed: why"), said on stderr.
    bool runAppCode(const char* what, const std::function<void()>& work);
    // The application's alert (floe::HostAlert), once it has settled, or at once when `now`: given
    // to alertPlayer, and the run is failed. false when there is none.
    bool showAlert(bool now);
    void fail(const std::string& why) { mFailure = why; }
    void clearFailure() { mFailure.clear(); }

    // What the keys and pads do: the application's key listeners hear the key first; one they leave
    // goes to the focus (floe::FocusNavigator), whose press is a tap queued on the touch input and
    // whose flick is the arrow key's flick. Keys that queue nothing are told to keyHeard.
    void pressKey(floe::KeyCode key);
    void flick(FlickDirection direction);
    void backKey() { pressKey(floe::KeyCode::BACK); }
    void enterBackground();
    void enterForeground();
    floe::Vec2 windowToFramePixel(int x, int y) const;

    // The platform's parts.
    virtual WindowPlan planWindow(const std::string& title) = 0;
    // SDL_CreateWindow has returned (window() is null when it failed).
    virtual void windowCreated() {}
    // An event only this platform knows (or handles its own way); true when nothing more is to be
    // done with it.
    virtual bool platformEvent(const SDL_Event&) { return false; }
    // The view has followed a new window size (window units).
    virtual void windowSizeFollowed(int /*width*/, int /*height*/) {}
    // A key that queued no gesture (a move of the focus, the back key a listener took, a key that
    // did nothing); one that did is seen by the touch input's observer as the gesture's command.
    virtual void keyHeard(floe::KeyCode) {}
    // Tells the player the application's alert text, the way this platform can.
    virtual void alertPlayer(const std::string& text) = 0;

private:
    void startSound();
    floe::GLView* createView(const std::string& title, const floe::GLContextAttrs& attrs);
    void handleWindowEvent(Uint8 event);
    void handleKey(const SDL_KeyboardEvent& key);
    static FlickDirection flickOf(floe::KeyCode key);

    struct WindowSize {
        int width = 0, height = 0, pixelWidth = 0, pixelHeight = 0;
        bool operator==(const WindowSize&) const = default;
    };
    WindowSize currentSize() const;

    WindowEventRoles mRoles;
    SDL_Window* mWindow = nullptr;
    SDL_Renderer* mSdlRenderer = nullptr;
    std::unique_ptr<floe::SdlRenderer> mRenderer;
    std::unique_ptr<floe::GLView> mView;
    std::string mViewError;
    WindowSize mFollowed; // the size the view last followed
    TouchInput mTouch;
    floe::Application* mApp = nullptr;
    std::string mFailure;
    bool mSdlStarted = false;
    bool mSoundStarted = false;
    bool mInBackground = false;
};

} // namespace hostcore
