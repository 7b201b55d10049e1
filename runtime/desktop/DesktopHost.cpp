#include "DesktopHost.h"

#include "HostMessages.h"
#include "ShareToClipboard.h"
#include "engine/audio/SdlAudioEngine.h"
#include "engine/backend/sdl/Screenshot.h"
#include "engine/backend/sdl/SdlWindowing.h"
#include "engine/core/Application.h"
#include "engine/core/AudioEngine.h"
#include "engine/core/BackgroundWork.h"
#include "engine/core/Director.h"
#include "engine/core/ExceptionText.h"
#include "engine/core/FileUtils.h"
#include "engine/core/HostAlert.h"
#include "engine/event/KeyboardDispatch.h"
#include "engine/scene/Scene.h"

#include <SDL_image.h>
#include <cstdlib>

namespace desktop {

using floe::Director;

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
        if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), mWindow) != 0)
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
            // A folder that cannot hold a file cannot hold the game's data either: the application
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
        mTouch.setObserver(&mRecorder);
    }

    if (mOptions.headless) {
        // Over the environment too: a headless run must never open a real window or sound device.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        // The offscreen window's pixels stay in memory: no GL driver is loaded behind them.
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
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
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        error = std::string("cannot start SDL video: ") + SDL_GetError();
        unsetClassVariables();
        mDataLock.release();
        return false;
    }
    mSdlStarted = true;
    // Pads are a bonus: a machine without the subsystem still plays with mouse and keys.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        say(std::string("no game controllers: ") + SDL_GetError());

    installShareToClipboard();
    if (!floe::installSdlAudioEngine())
        say("no sound device; running silent");
    floe::GLView::setFactory([this](const std::string& title, const floe::GLContextAttrs& attrs) {
        return createView(title, attrs);
    });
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
    SDL_SetWindowIcon(mWindow, icon);
    SDL_FreeSurface(icon);
}

floe::GLView* DesktopHost::createView(const std::string& title, const floe::GLContextAttrs& attrs) {
    if (mView)
        return mView.get(); // one window per host
    mViewError.clear();
    // What a GL renderer's surface is made with; the software renderer has no use for them.
    floe::requestGLContextAttrs(attrs);

    // A headless run is the same on every machine: it neither reads nor writes the remembered window.
    WindowGeometry g{int(SDL_WINDOWPOS_CENTERED), int(SDL_WINDOWPOS_CENTERED), mOptions.width,
                     mOptions.height};
    if (!mOptions.headless) {
        if (auto remembered = loadWindowGeometry(windowMemoryPath())) {
            if (!mOptions.sizeGiven) {
                g.width = remembered->width;
                g.height = remembered->height;
            }
            // Judged with the size the window opens in: a larger --size can push its middle off the screen.
            if (isOnSomeDisplay({remembered->x, remembered->y, g.width, g.height})) {
                g.x = remembered->x;
                g.y = remembered->y;
            }
        }
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                   (mOptions.headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    if (mOptions.fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    mWindow = SDL_CreateWindow(title.c_str(), g.x, g.y, g.width, g.height, flags);
    unsetClassVariables();
    if (!mWindow) {
        mViewError = std::string("cannot open the window: ") + SDL_GetError();
        return nullptr;
    }
    if (!mOptions.headless)
        showWindowIcon();
    if (!mOptions.fullscreen)
        noteWindowedGeometry();
    SDL_GetWindowSize(mWindow, &mHandledSize.width, &mHandledSize.height);
    if (mRecorder.isOpen()) {
        // The same design points land elsewhere in another size: say which one to replay in.
        int w = 0, h = 0;
        SDL_GetWindowSize(mWindow, &w, &h);
        mRecorder.comment("recorded in a " + std::to_string(w) + " x " + std::to_string(h) + " window" +
                          (mOptions.fullscreen ? " (fullscreen)" : ""));
    }
    // Software drawing headless, so pictures are the same on every machine; the GPU otherwise, with
    // software as the fallback.
    if (!mOptions.headless)
        mSdlRenderer = SDL_CreateRenderer(mWindow, -1, SDL_RENDERER_ACCELERATED);
    if (!mSdlRenderer)
        mSdlRenderer = SDL_CreateRenderer(mWindow, -1, SDL_RENDERER_SOFTWARE);
    if (!mSdlRenderer)
        mViewError = std::string("cannot make a renderer: ") + SDL_GetError();
    if (!mSdlRenderer || !floe::attachSdlRenderer(mSdlRenderer, title, mRenderer, mView, mViewError)) {
        floe::releaseSdlDisplay(mRenderer, mView, mSdlRenderer, mWindow);
        return nullptr;
    }
    SDL_GetRendererOutputSize(mSdlRenderer, &mHandledSize.pixelWidth, &mHandledSize.pixelHeight);
    return mView.get();
}

void DesktopHost::noteWindowedGeometry() {
    if (!mWindow || (SDL_GetWindowFlags(mWindow) &
                     (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MAXIMIZED)))
        return;
    WindowGeometry g;
    SDL_GetWindowPosition(mWindow, &g.x, &g.y);
    SDL_GetWindowSize(mWindow, &g.width, &g.height);
    mWindowed = g;
}

void DesktopHost::rememberWindow() {
    if (!mWindow || mOptions.headless)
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
    const char* title = mWindow ? SDL_GetWindowTitle(mWindow) : nullptr;
    return title && *title ? title : programName();
}

bool DesktopHost::runAppCode(const char* what, const std::function<void()>& work) {
    try {
        return Director::getInstance().runGuarded(work);
    } catch (...) {
        // The application installed nothing that takes this: the run cannot go on sensibly.
        if (mFailure.empty())
            mFailure = std::string(what) + " failed: " + floe::describeCurrentException();
        say(mFailure);
        return false;
    }
}

bool DesktopHost::showAlert(bool now) {
    std::optional<std::string> text = floe::HostAlert::takeSettled();
    if (!text && now) {
        text = floe::HostAlert::pending();
        floe::HostAlert::reset();
    }
    if (!text)
        return false;
    tellPlayer(messageTitle(), *text);
    if (mFailure.empty())
        mFailure = "the application cannot go on";
    return true;
}

void DesktopHost::close() {
    unsetClassVariables();
    finishRecording();
    rememberWindow();
    mPlayer.reset();
    mControllers.closeAll();
    floe::GLView::setFactory(nullptr);
    floe::AudioEngine::install(nullptr);
    floe::releaseSdlDisplay(mRenderer, mView, mSdlRenderer, mWindow);
    if (mSdlStarted)
        SDL_Quit();
    mSdlStarted = false;
    mDataLock.release();
}

void DesktopHost::updateFrameSize() {
    if (mView)
        runAppCode("following the window's size", [this] { mView->frameSizeChanged(); });
}

bool DesktopHost::isFullscreen() const {
    return mWindow &&
           (SDL_GetWindowFlags(mWindow) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void DesktopHost::setFullscreen(bool on) {
    if (!mWindow || on == isFullscreen())
        return;
    if (on)
        noteWindowedGeometry();
    // Desktop fullscreen keeps the screen's own mode: the window just grows to cover it.
    if (SDL_SetWindowFullscreen(mWindow, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        say(std::string("cannot switch fullscreen: ") + SDL_GetError());
    // The application hears of the switch even when the window keeps its size (as offscreen).
    if (!windowResized())
        updateFrameSize();
}

bool DesktopHost::windowResized() {
    if (!mWindow)
        return false;
    WindowSize now;
    SDL_GetWindowSize(mWindow, &now.width, &now.height);
    SDL_GetRendererOutputSize(mSdlRenderer, &now.pixelWidth, &now.pixelHeight);
    // One change may come as several events (and a scripted resize is followed by SDL's own event):
    // the application hears of each new size once, in the frame it happened.
    if (now == mHandledSize)
        return false;
    mHandledSize = now;
    noteWindowedGeometry();
    updateFrameSize();
    if (mRecorder.isOpen())
        mRecorder.resize(now.width, now.height);
    return true;
}

void DesktopHost::resizeWindow(int width, int height) {
    if (!mWindow)
        return;
    // Headless too: the offscreen window takes the size, and the same path as a player's resize runs.
    SDL_SetWindowSize(mWindow, width, height);
    windowResized();
}

floe::Vec2 DesktopHost::windowToFramePixel(int x, int y) const {
    // Window coordinates differ from pixels on high-density screens.
    return floe::windowToRendererPixel(mWindow, mSdlRenderer, x, y);
}

void DesktopHost::enterBackground() {
    if (mInBackground)
        return;
    mInBackground = true;
    mTouch.cancelMouse();
    if (mApp)
        runAppCode("going to the background", [this] { mApp->applicationDidEnterBackground(); });
}

void DesktopHost::enterForeground() {
    if (!mInBackground)
        return;
    mInBackground = false;
    if (mApp)
        runAppCode("coming back to the foreground", [this] { mApp->applicationWillEnterForeground(); });
}

void DesktopHost::flick(FlickDirection direction) {
    static const char* const kCommands[] = {"key up", "key down", "key left", "key right"};
    mTouch.queueGesture(makeFlick(direction), kCommands[int(direction)]);
}

void DesktopHost::backKey() {
    if (mRecorder.isOpen())
        mRecorder.backKey();
    runAppCode("the back key",
               [] { floe::KeyboardDispatch::getInstance().dispatchKeyPressed(floe::KeyCode::BACK); });
}

void DesktopHost::handleKey(const SDL_KeyboardEvent& key) {
    if (key.repeat)
        return;
    switch (key.keysym.sym) {
    case SDLK_UP:
        flick(FlickDirection::UP);
        break;
    case SDLK_DOWN:
        flick(FlickDirection::DOWN);
        break;
    case SDLK_LEFT:
        flick(FlickDirection::LEFT);
        break;
    case SDLK_RIGHT:
        flick(FlickDirection::RIGHT);
        break;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        backKey();
        break;
    case SDLK_F11:
        setFullscreen(!isFullscreen());
        break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        if (key.keysym.mod & KMOD_ALT)
            setFullscreen(!isFullscreen());
        break;
    default:
        break;
    }
}

void DesktopHost::handleEvent(const SDL_Event& e) {
    if (std::optional<PadAction> action = mControllers.handleEvent(e)) {
        switch (*action) {
        case PadAction::FLICK_UP:
            flick(FlickDirection::UP);
            break;
        case PadAction::FLICK_DOWN:
            flick(FlickDirection::DOWN);
            break;
        case PadAction::FLICK_LEFT:
            flick(FlickDirection::LEFT);
            break;
        case PadAction::FLICK_RIGHT:
            flick(FlickDirection::RIGHT);
            break;
        case PadAction::BACK:
            backKey();
            break;
        }
        return;
    }
    switch (e.type) {
    case SDL_QUIT:
        mQuit = true;
        break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            windowResized();
            break;
        case SDL_WINDOWEVENT_MOVED:
            noteWindowedGeometry();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            enterBackground();
            break;
        case SDL_WINDOWEVENT_RESTORED:
            enterForeground();
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            mTouch.cancelMouse();
            break;
        default:
            break;
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT)
            mTouch.mouseDown(windowToFramePixel(e.button.x, e.button.y));
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.state & SDL_BUTTON_LMASK)
            mTouch.mouseMoved(windowToFramePixel(e.motion.x, e.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT)
            mTouch.mouseUp(windowToFramePixel(e.button.x, e.button.y));
        break;
    case SDL_KEYDOWN:
        handleKey(e.key);
        break;
    default:
        break;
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
    SDL_Event event;
    // Mouse, keys and pads reach the application's touch and key handlers from here. A minimised
    // window draws nothing: wait for events instead of spinning.
    if (mInBackground && SDL_WaitEventTimeout(&event, 100))
        runAppCode("an input event", [&] { handleEvent(event); });
    while (SDL_PollEvent(&event))
        runAppCode("an input event", [&] { handleEvent(event); });
    if (mQuit || !mFailure.empty())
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
    // Touches reach the application here.
    runAppCode("a touch", [this] { mTouch.advanceFrame(); });

    Director& director = Director::getInstance();
    const bool drawing = director.isAnimating();
    runAppCode("a frame", [&] { director.mainLoop(dt); });
    ++mFrames;
    if (!mFailure.empty() || showAlert(false))
        return false;

    if (!takeScriptScreenshots(script, !drawing))
        return false;
    if (drawing)
        SDL_RenderPresent(mSdlRenderer);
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
            mFailure = mOptions.scriptFile + ":" + std::to_string(shot->line) + ": screenshot: " + error;
            say(mFailure);
            return false;
        }
    }
    return true;
}

void DesktopHost::redrawCurrentFrame() {
    if (!mRenderer)
        return;
    mRenderer->beginFrame(floe::Color4B(0, 0, 0, 255));
    if (floe::Scene* scene = Director::getInstance().getRunningScene()) {
        floe::RefPtr<floe::Scene> keep = scene;
        runAppCode("drawing", [&] { scene->visit(*mRenderer, floe::AffineTransform::identity()); });
    }
    mRenderer->endFrame();
}

bool DesktopHost::saveScreenshot(const std::string& path, std::string& error) {
    if (!mSdlRenderer) {
        error = "there is no window to take a picture of";
        return false;
    }
    return floe::saveScreenshot(mSdlRenderer, path, error);
}

bool DesktopHost::launch(floe::Application& app) {
    if (!mSdlStarted) {
        say("the host is not open");
        return false;
    }
    mApp = &app;
    mFailure.clear();
    bool launched = false;
    const bool clean = runAppCode("the launch", [&] {
        app.initGLContextAttrs();
        launched = app.applicationDidFinishLaunching();
    });
    const bool hasView = mView && Director::getInstance().getOpenGLView() == mView.get();
    // A launch that failed after the view was made and whose failure the application took itself
    // (its error screen is coming) runs on, so the player sees that screen.
    if (!clean && mFailure.empty() && hasView)
        launched = true;
    if (!launched || !hasView) {
        if (!mViewError.empty())
            say(mViewError);
        if (mFailure.empty())
            say(launched ? "the application made no view" : "the application did not finish launching");
        mApp = nullptr;
        return false;
    }
    // The application has chosen its frame interval by now.
    const float interval = Director::getInstance().getAnimationInterval();
    if (mOptions.fixedStep)
        mClock = std::make_unique<floe::FixedStepClock>(interval);
    else
        mClock = std::make_unique<floe::SteadyClock>();
    if (mScript)
        mPlayer = std::make_unique<ScriptPlayer>(
            std::move(*mScript), mTouch,
            ScriptHostActions{[this] { backKey(); }, [this](int w, int h) { resizeWindow(w, h); },
                              [this](const std::string& path) {
                                  if (mRecorder.isOpen())
                                      mRecorder.screenshot(path);
                              }});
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
    int code = mFailure.empty() ? 0 : 1;
    if (code == 0 && !mOptions.screenshotPath.empty()) {
        redrawCurrentFrame();
        std::string error;
        if (!saveScreenshot(mOptions.screenshotPath, error)) {
            say("--screenshot: " + error);
            code = 1;
        }
    }
    mApp = nullptr;
    return code;
}

} // namespace desktop
