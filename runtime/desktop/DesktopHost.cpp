#include "DesktopHost.h"

#include "ResolutionRule.h"
#include "ShareToClipboard.h"
#include "engine/audio/SdlAudioEngine.h"
#include "engine/backend/sdl/Screenshot.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Application.h"
#include "engine/core/AudioEngine.h"
#include "engine/core/BackgroundWork.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/event/KeyboardDispatch.h"
#include "engine/scene/Scene.h"

#include <cstdio>

namespace desktop {

using floe::Director;

namespace {
constexpr const char* kWindowTitle = "Corvalisse";
constexpr float kFrameInterval = 1.0f / 60.0f;
} // namespace

DesktopHost::DesktopHost(HostOptions options) : mOptions(std::move(options)) {}

DesktopHost::~DesktopHost() {
    close();
}

bool DesktopHost::open(std::string& error) {
    if (!mOptions.scriptFile.empty()) {
        mScript = loadInputScript(mOptions.scriptFile, error);
        if (!mScript)
            return false;
    }
    floe::FileUtils& files = floe::FileUtils::getInstance();
    files.setAssetRoot(mOptions.assetsDir.empty() ? findAssetRoot() : mOptions.assetsDir);
    if (!mOptions.dataDir.empty())
        files.setWritablePath(mOptions.dataDir);

    if (mOptions.headless) {
        // Over the environment too: a headless run must never open a real window or sound device.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        // The offscreen window's pixels stay in memory: no GL driver is loaded behind them.
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        error = std::string("cannot start SDL video: ") + SDL_GetError();
        return false;
    }
    mSdlStarted = true;

    const Uint32 windowFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                               (mOptions.headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    mWindow = SDL_CreateWindow(kWindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, mOptions.width,
                               mOptions.height, windowFlags);
    if (!mWindow) {
        error = std::string("cannot open the window: ") + SDL_GetError();
        close();
        return false;
    }
    // Software drawing headless, so pictures are the same on every machine; the GPU otherwise, with
    // software as the fallback.
    if (!mOptions.headless)
        mSdlRenderer = SDL_CreateRenderer(mWindow, -1, SDL_RENDERER_ACCELERATED);
    if (!mSdlRenderer)
        mSdlRenderer = SDL_CreateRenderer(mWindow, -1, SDL_RENDERER_SOFTWARE);
    if (!mSdlRenderer) {
        error = std::string("cannot make a renderer: ") + SDL_GetError();
        close();
        return false;
    }
    if (!floe::installSdlBackend(mSdlRenderer, error)) {
        close();
        return false;
    }
    installShareToClipboard();
    if (!floe::installSdlAudioEngine())
        std::fprintf(stderr, "corvalisse: no sound device; running silent\n");

    mRenderer = std::make_unique<floe::SdlRenderer>(mSdlRenderer);
    Director& director = Director::getInstance();
    director.setRenderer(mRenderer.get());
    director.setAnimationInterval(kFrameInterval);
    updateFrameSize();

    if (mOptions.fixedStep)
        mClock = std::make_unique<floe::FixedStepClock>(kFrameInterval);
    else
        mClock = std::make_unique<floe::SteadyClock>();
    if (mScript)
        mPlayer = std::make_unique<ScriptPlayer>(std::move(*mScript), mTouch);
    return true;
}

void DesktopHost::close() {
    mPlayer.reset();
    if (mRenderer && Director::getInstance().getRenderer() == mRenderer.get())
        Director::getInstance().setRenderer(nullptr);
    mRenderer.reset();
    floe::AudioEngine::install(nullptr);
    floe::uninstallSdlBackend();
    if (mSdlRenderer)
        SDL_DestroyRenderer(mSdlRenderer);
    mSdlRenderer = nullptr;
    if (mWindow)
        SDL_DestroyWindow(mWindow);
    mWindow = nullptr;
    if (mSdlStarted)
        SDL_Quit();
    mSdlStarted = false;
}

void DesktopHost::updateFrameSize() {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(mSdlRenderer, &w, &h) == 0 && w > 0 && h > 0)
        applyFrameSize(float(w), float(h));
}

floe::Vec2 DesktopHost::windowToFramePixel(int x, int y) const {
    // Window coordinates differ from pixels on high-density screens.
    int ww = 0, wh = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(mWindow, &ww, &wh);
    SDL_GetRendererOutputSize(mSdlRenderer, &pw, &ph);
    const float sx = ww > 0 ? float(pw) / float(ww) : 1.0f, sy = wh > 0 ? float(ph) / float(wh) : 1.0f;
    return floe::Vec2(float(x) * sx, float(y) * sy);
}

void DesktopHost::enterBackground() {
    if (mInBackground)
        return;
    mInBackground = true;
    mTouch.cancelMouse();
    if (mApp)
        mApp->applicationDidEnterBackground();
}

void DesktopHost::enterForeground() {
    if (!mInBackground)
        return;
    mInBackground = false;
    if (mApp)
        mApp->applicationWillEnterForeground();
}

void DesktopHost::handleEvent(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT:
        mQuit = true;
        break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            updateFrameSize();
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
        if (e.key.repeat)
            break;
        switch (e.key.keysym.sym) {
        case SDLK_UP:
            mTouch.queueGesture(makeFlick(FlickDirection::UP));
            break;
        case SDLK_DOWN:
            mTouch.queueGesture(makeFlick(FlickDirection::DOWN));
            break;
        case SDLK_LEFT:
            mTouch.queueGesture(makeFlick(FlickDirection::LEFT));
            break;
        case SDLK_RIGHT:
            mTouch.queueGesture(makeFlick(FlickDirection::RIGHT));
            break;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            floe::KeyboardDispatch::getInstance().dispatchKeyPressed(floe::KeyCode::BACK);
            break;
        default:
            break;
        }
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
    const uint64_t interval = uint64_t(double(frequency) * kFrameInterval);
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
            std::fprintf(stderr, "corvalisse: background work still running after %u s; going on\n",
                         unsigned(kGiveUpMs / 1000));
            return;
        }
        SDL_Delay(1);
    }
}

bool DesktopHost::runFrame() {
    SDL_Event event;
    // A minimised window draws nothing: wait for events instead of spinning.
    if (mInBackground && SDL_WaitEventTimeout(&event, 100))
        handleEvent(event);
    while (SDL_PollEvent(&event))
        handleEvent(event);
    if (mQuit)
        return false;

    const float dt = mClock->nextFrameDelta();
    ScriptFrame script;
    if (mPlayer)
        script = mPlayer->step(dt);
    if (script.quit) {
        // No new frame: screenshots asked for just before quitting show the current one.
        takeScriptScreenshots(script, true);
        return false;
    }
    mTouch.advanceFrame();

    Director& director = Director::getInstance();
    const bool drawing = director.isAnimating();
    director.mainLoop(dt);
    ++mFrames;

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
            std::fprintf(stderr, "corvalisse: %s\n", mFailure.c_str());
            return false;
        }
    }
    return true;
}

void DesktopHost::redrawCurrentFrame() {
    if (!mRenderer)
        return;
    mRenderer->beginFrame(floe::Color4B(0, 0, 0, 255));
    if (floe::Scene* scene = Director::getInstance().getRunningScene())
        scene->visit(*mRenderer, floe::AffineTransform::identity());
    mRenderer->endFrame();
}

bool DesktopHost::saveScreenshot(const std::string& path, std::string& error) {
    return floe::saveScreenshot(mSdlRenderer, path, error);
}

bool DesktopHost::launch(floe::Application& app) {
    mApp = &app;
    if (app.applicationDidFinishLaunching())
        return true;
    std::fprintf(stderr, "corvalisse: the application did not finish launching\n");
    mApp = nullptr;
    return false;
}

int DesktopHost::run(floe::Application& app) {
    if (!mSdlRenderer) {
        std::fprintf(stderr, "corvalisse: the host is not open\n");
        return 1;
    }
    if (!launch(app))
        return 1;
    while (runFrame()) {
    }
    int code = mFailure.empty() ? 0 : 1;
    if (code == 0 && !mOptions.screenshotPath.empty()) {
        redrawCurrentFrame();
        std::string error;
        if (!saveScreenshot(mOptions.screenshotPath, error)) {
            std::fprintf(stderr, "corvalisse: --screenshot: %s\n", error.c_str());
            code = 1;
        }
    }
    mApp = nullptr;
    return code;
}

} // namespace desktop
