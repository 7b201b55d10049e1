#include "DesktopHost.h"

#include "ShareToClipboard.h"
#include "engine/backend/sdl/Screenshot.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/core/BackgroundWork.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/scene/Scene.h"
#include "host/HostMessages.h"

#include <SDL_image.h>
#include <cstdlib>

namespace desktop {

using floe::Director;
using hostcore::programName;
using hostcore::say;

namespace {

bool envSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

// SDL finds no real video device without one of these; an explicit SDL_VIDEODRIVER is the user's
// own choice (a console driver, say) and is left to SDL.
bool hasDisplay() {
    return envSet("DISPLAY") || envSet("WAYLAND_DISPLAY") || envSet("SDL_VIDEODRIVER");
}

// A remembered place is used only while some display still shows the window's middle: a monitor
// that has gone must not leave the window out of sight.
bool isOnSomeDisplay(const WindowGeometry& g) {
    const SDL_Point middle{g.x + g.width / 2, g.y + g.height / 2};
    for (int i = 0, n = SDL_GetNumVideoDisplays(); i < n; ++i) {
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(i, &bounds) == 0 && SDL_PointInRect(&middle, &bounds))
            return true;
    }
    return false;
}

// SDL 2 reads the window's class from the environment only (a hint of the same name is not looked at).
constexpr const char* kClassVariables[] = {"SDL_VIDEO_X11_WMCLASS", "SDL_VIDEO_WAYLAND_WMCLASS"};

} // namespace

DesktopHost::DesktopHost(HostOptions options) : mOptions(std::move(options)) {
    mPresenter = [this](const std::string& title, const std::string& text) {
        // Works before SDL starts too (a refused second run never starts it).
        if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), window()) != 0)
            say(std::string("cannot show a message box: ") + SDL_GetError());
    };
}

DesktopHost::~DesktopHost() {
    close();
}

std::string DesktopHost::windowMemoryPath() const {
    return floe::FileUtils::getInstance().getWritablePath() + kWindowMemoryFile;
}

bool DesktopHost::open(std::string& error) {
    floe::FileUtils& files = floe::FileUtils::getInstance();
    if (!mOptions.assetsDir.empty())
        files.setAssetRoot(mOptions.assetsDir);
    if (!mOptions.dataDir.empty())
        files.setWritablePath(mOptions.dataDir);
    // Before anything is read or written for this run: a refused second run touches nothing (not
    // even its recording).
    mAnotherRunHoldsTheData = false;
    if (!mOptions.instanceLock.empty()) {
        const std::string dir = files.getWritablePath();
        std::string why;
        switch (mDataLock.take(dir + mOptions.instanceLock, why)) {
        case FolderLock::Outcome::TAKEN:
            break;
        case FolderLock::Outcome::HELD_ELSEWHERE:
            mAnotherRunHoldsTheData = true;
            error = "another run is using the data folder " + dir;
            return false;
        case FolderLock::Outcome::UNAVAILABLE:
            // A folder that cannot hold a file cannot hold the application's data either: it
            // finds that out and says so in its own words.
            say("cannot lock the data folder (" + dir + mOptions.instanceLock + ": " + why + "); going on");
            break;
        }
    }
    if (!mOptions.scriptFile.empty()) {
        mScript = loadInputScript(mOptions.scriptFile, error);
        if (!mScript) {
            mDataLock.release();
            return false;
        }
    }
    if (!mOptions.recordFile.empty()) {
        const std::string header =
            "# What the player did, frame by frame. Play it again with --script FILE --fixed-step.\n";
        if (!mRecorder.open(mOptions.recordFile, header, error)) {
            mDataLock.release();
            return false;
        }
        touchInput().setObserver(&mRecorder);
    }

    if (mOptions.headless) {
        // Over the environment too: a headless run must never open a real window or sound device.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        // The offscreen window's pixels stay in memory: no GL driver is loaded behind them.
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
        // An offscreen window never has the keyboard's focus, and SDL keeps a pad's buttons from a
        // window without it: a script's pad must still be heard.
        SDL_SetHintWithPriority(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1", SDL_HINT_OVERRIDE);
    } else if (!hasDisplay()) {
        error = kNoDisplayMessage;
        mDataLock.release();
        return false;
    } else if (!mOptions.windowClass.empty()) {
        // A class the user set is theirs to keep. Ours is taken back once the window carries it, so
        // programs started from the game (the browser) do not take it for their own.
        for (const char* name : kClassVariables)
            if (!envSet(name) && setenv(name, mOptions.windowClass.c_str(), 1) == 0)
                mClassVariablesSet.push_back(name);
    }
    if (!startSdl(error)) {
        unsetClassVariables();
        mDataLock.release();
        return false;
    }
    // Pads are a bonus: a machine without the subsystem still plays with mouse and keys.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        say(std::string("no game controllers: ") + SDL_GetError());
    installShareToClipboard();
    return true;
}

void DesktopHost::unsetClassVariables() {
    for (const char* name : mClassVariablesSet)
        unsetenv(name);
    mClassVariablesSet.clear();
}

void DesktopHost::showWindowIcon() {
    if (mOptions.windowIcon.empty())
        return;
    SDL_Surface* icon = IMG_Load(mOptions.windowIcon.c_str());
    if (!icon) {
        // Only the taskbar loses: the game plays on under the window manager's own icon.
        say("no window icon: cannot read " + mOptions.windowIcon + ": " + IMG_GetError());
        return;
    }
    SDL_SetWindowIcon(window(), icon);
    SDL_FreeSurface(icon);
}

hostcore::WindowPlan DesktopHost::planWindow(const std::string&) {
    hostcore::WindowPlan plan;
    // A headless run is the same on every machine: it neither reads nor writes the remembered window.
    plan.x = plan.y = int(SDL_WINDOWPOS_CENTERED);
    plan.width = mOptions.width;
    plan.height = mOptions.height;
    if (!mOptions.headless) {
        if (auto remembered = loadWindowGeometry(windowMemoryPath())) {
            if (!mOptions.sizeGiven) {
                plan.width = remembered->width;
                plan.height = remembered->height;
            }
            // Judged with the size the window opens in: a larger --size can push its middle off the screen.
            if (isOnSomeDisplay({remembered->x, remembered->y, plan.width, plan.height})) {
                plan.x = remembered->x;
                plan.y = remembered->y;
            }
        }
    }
    plan.flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                 (mOptions.headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    if (mOptions.fullscreen)
        plan.flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // Software drawing headless, so pictures are the same on every machine.
    plan.softwareOnly = mOptions.headless;
    return plan;
}

void DesktopHost::windowCreated() {
    unsetClassVariables();
    if (!window())
        return;
    if (!mOptions.headless)
        showWindowIcon();
    if (!mOptions.fullscreen)
        noteWindowedGeometry();
    if (mRecorder.isOpen()) {
        // The same design points land elsewhere in another size: say which one to replay in.
        int w = 0, h = 0;
        SDL_GetWindowSize(window(), &w, &h);
        mRecorder.comment("recorded in a " + std::to_string(w) + " x " + std::to_string(h) + " window" +
                          (mOptions.fullscreen ? " (fullscreen)" : ""));
    }
}

void DesktopHost::noteWindowedGeometry() {
    if (!window() || (SDL_GetWindowFlags(window()) &
                      (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MAXIMIZED)))
        return;
    WindowGeometry g;
    SDL_GetWindowPosition(window(), &g.x, &g.y);
    SDL_GetWindowSize(window(), &g.width, &g.height);
    mWindowed = g;
}

void DesktopHost::rememberWindow() {
    if (!window() || mOptions.headless)
        return;
    noteWindowedGeometry();
    if (mWindowed && !saveWindowGeometry(windowMemoryPath(), *mWindowed))
        say("cannot remember the window in " + windowMemoryPath());
}

void DesktopHost::tellPlayer(const std::string& title, const std::string& text) {
    say(text);
    if (!mOptions.headless && mPresenter)
        mPresenter(title, text);
}

std::string DesktopHost::messageTitle() const {
    const char* title = window() ? SDL_GetWindowTitle(window()) : nullptr;
    return title && *title ? title : programName();
}

void DesktopHost::alertPlayer(const std::string& text) {
    tellPlayer(messageTitle(), text);
}

void DesktopHost::close() {
    unsetClassVariables();
    finishRecording();
    rememberWindow();
    mPlayer.reset();
    mControllers.closeAll();
    mScriptPad.disconnect();
    stopSdl();
    mDataLock.release();
}

bool DesktopHost::isFullscreen() const {
    return window() &&
           (SDL_GetWindowFlags(window()) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void DesktopHost::setFullscreen(bool on) {
    if (!window() || on == isFullscreen())
        return;
    if (on)
        noteWindowedGeometry();
    // Desktop fullscreen keeps the screen's own mode: the window just grows to cover it.
    if (SDL_SetWindowFullscreen(window(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        say(std::string("cannot switch fullscreen: ") + SDL_GetError());
    // The application hears of the switch even when the window keeps its size (as offscreen).
    if (!followWindowSize())
        updateFrameSize();
}

void DesktopHost::windowSizeFollowed(int width, int height) {
    noteWindowedGeometry();
    if (mRecorder.isOpen())
        mRecorder.resize(width, height);
}

void DesktopHost::resizeWindow(int width, int height) {
    if (!window())
        return;
    // Headless too: the offscreen window takes the size, and the same path as a player's resize runs.
    SDL_SetWindowSize(window(), width, height);
    followWindowSize();
}

void DesktopHost::keyHeard(floe::KeyCode key) {
    if (mRecorder.isOpen())
        mRecorder.key(key);
}

bool DesktopHost::platformEvent(const SDL_Event& e) {
    if (std::optional<floe::KeyCode> key = mControllers.handleEvent(e)) {
        pressKey(*key);
        return true;
    }
    switch (e.type) {
    case SDL_QUIT:
        mQuit = true;
        return true;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_MOVED) {
            noteWindowedGeometry();
            return true;
        }
        return false;
    case SDL_KEYDOWN: {
        // Fullscreen on and off: F11, or Alt+Enter.
        const SDL_Keycode key = e.key.keysym.sym;
        const bool enter = key == SDLK_RETURN || key == SDLK_KP_ENTER;
        if (e.key.repeat || !(key == SDLK_F11 || (enter && (e.key.keysym.mod & KMOD_ALT))))
            return false;
        setFullscreen(!isFullscreen());
        return true;
    }
    default:
        return false;
    }
}

void DesktopHost::pace() {
    if (mOptions.fixedStep) {
        waitForBackgroundWork();
        return;
    }
    const uint64_t frequency = SDL_GetPerformanceFrequency();
    const uint64_t interval = uint64_t(double(frequency) * Director::getInstance().getAnimationInterval());
    const uint64_t now = SDL_GetPerformanceCounter();
    if (mNextFrameAt == 0 || now > mNextFrameAt + interval * 4)
        mNextFrameAt = now; // first frame, or far behind: start the schedule again
    mNextFrameAt += interval;
    if (mNextFrameAt > now)
        SDL_Delay(Uint32((mNextFrameAt - now) * 1000 / frequency));
}

void DesktopHost::waitForBackgroundWork() {
    // Fixed steps run as fast as they can; without this a slow machine would reach the same frame
    // before its sounds are decoded or its database is built, and scripted runs would differ.
    constexpr Uint32 kGiveUpMs = 120000; // a stuck worker must not hang the run forever
    const Uint32 start = SDL_GetTicks();
    while (floe::BackgroundWork::pending() > 0) {
        if (SDL_GetTicks() - start > kGiveUpMs) {
            say("background work still running after " + std::to_string(kGiveUpMs / 1000) + " s; going on");
            return;
        }
        SDL_Delay(1);
    }
}

void DesktopHost::finishRecording() {
    if (!mRecorder.isOpen() || mRecordingFinished)
        return;
    mRecordingFinished = true;
    mRecorder.setFrame(mFrames);
    mRecorder.finish();
}

bool DesktopHost::runFrame() {
    mRecorder.setFrame(mFrames);
    // A minimised window draws nothing: wait for events instead of spinning.
    handleQueuedEvents(isInBackground() ? 100 : 0);
    if (mQuit || failed())
        return false;

    const float dt = mClock->nextFrameDelta();
    ScriptFrame script;
    if (mPlayer)
        runAppCode("the input script", [&] { script = mPlayer->step(dt); });
    if (script.quit) {
        // No new frame: screenshots asked for just before quitting show the current one.
        takeScriptScreenshots(script, true);
        return false;
    }
    // Touches reach the application here, then the frame.
    const bool drawing = advanceFrame(dt);
    ++mFrames;
    if (failed() || showAlert(false))
        return false;

    if (!takeScriptScreenshots(script, !drawing))
        return false;
    if (drawing)
        SDL_RenderPresent(sdlRenderer());
    if (mOptions.frames > 0 && mFrames >= mOptions.frames)
        return false;
    pace();
    return true;
}

bool DesktopHost::takeScriptScreenshots(const ScriptFrame& script, bool redraw) {
    for (const ScriptCommand* shot : script.screenshots) {
        if (redraw)
            redrawCurrentFrame();
        std::string error;
        if (!saveScreenshot(shot->path, error)) {
            fail(mOptions.scriptFile + ":" + std::to_string(shot->line) + ": screenshot: " + error);
            say(failure());
            return false;
        }
    }
    return true;
}

void DesktopHost::redrawCurrentFrame() {
    if (!renderer())
        return;
    renderer()->beginFrame(floe::Color4B(0, 0, 0, 255));
    if (floe::Scene* scene = Director::getInstance().getRunningScene()) {
        floe::RefPtr<floe::Scene> keep = scene;
        runAppCode("drawing", [&] { scene->visit(*renderer(), floe::AffineTransform::identity()); });
    }
    Director::getInstance().drawFocus(*renderer());
    renderer()->endFrame();
}

bool DesktopHost::saveScreenshot(const std::string& path, std::string& error) {
    if (!sdlRenderer()) {
        error = "there is no window to take a picture of";
        return false;
    }
    return floe::saveScreenshot(sdlRenderer(), path, error);
}

ScriptHostActions DesktopHost::scriptActions() {
    ScriptHostActions actions;
    actions.key = [this](floe::KeyCode key) { pressKey(key); };
    actions.resizeWindow = [this](int w, int h) { resizeWindow(w, h); };
    actions.screenshotAsked = [this](const std::string& path) {
        if (mRecorder.isOpen())
            mRecorder.screenshot(path);
    };
    actions.padPlug = [this](bool plugged) {
        if (!plugged) {
            mScriptPad.disconnect();
            return;
        }
        std::string error;
        if (!mScriptPad.connect(error))
            say(error);
    };
    actions.padHeard = [this] { return mControllers.openCount() > 0; };
    actions.padButton = [this](SDL_GameControllerButton button, bool down) {
        mScriptPad.setButton(button, down);
    };
    actions.padStick = [this](Sint16 x, Sint16 y) { mScriptPad.setStick(x, y); };
    return actions;
}

bool DesktopHost::launch(floe::Application& app) {
    if (!launchApplication(app))
        return false;
    // The application has chosen its frame interval by now.
    const float interval = Director::getInstance().getAnimationInterval();
    if (mOptions.fixedStep)
        mClock = std::make_unique<floe::FixedStepClock>(interval);
    else
        mClock = std::make_unique<floe::SteadyClock>();
    if (mScript)
        mPlayer = std::make_unique<ScriptPlayer>(std::move(*mScript), touchInput(), scriptActions());
    mScript.reset();
    return true;
}

int DesktopHost::run(floe::Application& app) {
    if (!launch(app))
        return 1;
    while (runFrame()) {
    }
    // An alert raised just before the run ended is still the player's to see.
    showAlert(true);
    finishRecording();
    int code = failed() ? 1 : 0;
    if (code == 0 && !mOptions.screenshotPath.empty()) {
        redrawCurrentFrame();
        std::string error;
        if (!saveScreenshot(mOptions.screenshotPath, error)) {
            say("--screenshot: " + error);
            code = 1;
        }
    }
    forgetApplication();
    return code;
}

} // namespace desktop
