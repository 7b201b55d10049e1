#include "host/SdlHost.h"

#include "engine/audio/SdlAudioEngine.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/backend/sdl/SdlWindowing.h"
#include "engine/core/Application.h"
#include "engine/core/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/core/ExceptionText.h"
#include "engine/core/HostAlert.h"
#include "engine/event/FocusNavigator.h"
#include "engine/event/KeyboardDispatch.h"
#include "host/HostMessages.h"
#include "host/Keys.h"

#include <optional>

namespace hostcore {

using floe::Director;

SdlHost::SdlHost(WindowEventRoles roles) : mRoles(roles) {}

SdlHost::~SdlHost() {
    stopSdl();
}

bool SdlHost::startSdl(std::string& error) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        error = std::string("cannot start SDL video: ") + SDL_GetError();
        return false;
    }
    mSdlStarted = true;
    floe::GLView::setFactory([this](const std::string& title, const floe::GLContextAttrs& attrs) {
        return createView(title, attrs);
    });
    return true;
}

void SdlHost::stopSdl() {
    floe::GLView::setFactory(nullptr);
    floe::AudioEngine::install(nullptr);
    mSoundStarted = false;
    floe::releaseSdlDisplay(mRenderer, mView, mSdlRenderer, mWindow);
    if (mSdlStarted)
        SDL_Quit();
    mSdlStarted = false;
}

floe::GLView* SdlHost::createView(const std::string& title, const floe::GLContextAttrs& attrs) {
    if (mView)
        return mView.get(); // one window per host
    mViewError.clear();
    // What a GL renderer's surface is made with; the software renderer has no use for them.
    floe::requestGLContextAttrs(attrs);

    const WindowPlan plan = planWindow(title);
    mWindow = SDL_CreateWindow(title.c_str(), plan.x, plan.y, plan.width, plan.height, plan.flags);
    windowCreated();
    if (!mWindow) {
        mViewError = "cannot open " + plan.what + ": " + SDL_GetError();
        return nullptr;
    }
    // The GPU where there is one, with software as the fallback.
    if (!plan.softwareOnly)
        mSdlRenderer = SDL_CreateRenderer(mWindow, -1, SDL_RENDERER_ACCELERATED);
    if (!mSdlRenderer)
        mSdlRenderer = SDL_CreateRenderer(mWindow, -1, SDL_RENDERER_SOFTWARE);
    if (!mSdlRenderer)
        mViewError = std::string("cannot make a renderer: ") + SDL_GetError();
    if (!mSdlRenderer || !floe::attachSdlRenderer(mSdlRenderer, title, mRenderer, mView, mViewError)) {
        floe::releaseSdlDisplay(mRenderer, mView, mSdlRenderer, mWindow);
        return nullptr;
    }
    mFollowed = currentSize();
    startSound();
    return mView.get();
}

void SdlHost::startSound() {
    // Last of all SDL's parts: SDL keeps its hints unlocked and the sound thread reads them as it
    // starts, while the window, its renderer and the platform's subsystems register theirs on the
    // way up. With the view made nothing registers any more, so the sound starts here, before the
    // application (which makes its view first) preloads a single sound.
    if (mSoundStarted)
        return;
    mSoundStarted = true;
    if (!floe::installSdlAudioEngine())
        say("no sound device; running silent");
}

bool SdlHost::launchApplication(floe::Application& app) {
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
    if (!clean && mFailure.empty() && hasView)
        launched = true;
    if (launched && hasView)
        return true;
    if (!mViewError.empty())
        say(mViewError);
    if (mFailure.empty())
        say(launched ? "the application made no view" : "the application did not finish launching");
    mApp = nullptr;
    return false;
}

bool SdlHost::runAppCode(const char* what, const std::function<void()>& work) {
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

bool SdlHost::showAlert(bool now) {
    std::optional<std::string> text = floe::HostAlert::takeSettled();
    if (!text && now) {
        text = floe::HostAlert::pending();
        floe::HostAlert::reset();
    }
    if (!text)
        return false;
    alertPlayer(*text);
    if (mFailure.empty())
        mFailure = "the application cannot go on";
    return true;
}

void SdlHost::handleQueuedEvents(int waitMs) {
    SDL_Event event;
    // Mouse, keys and pads reach the application's touch and key handlers from here.
    if (waitMs > 0 && SDL_WaitEventTimeout(&event, waitMs))
        runAppCode("an input event", [&] { handleEvent(event); });
    while (SDL_PollEvent(&event))
        runAppCode("an input event", [&] { handleEvent(event); });
}

bool SdlHost::advanceFrame(float dt) {
    runAppCode("a touch", [this] { mTouch.advanceFrame(); });
    Director& director = Director::getInstance();
    const bool drawing = director.isAnimating();
    runAppCode("a frame", [&] { director.mainLoop(dt); });
    return drawing;
}

SdlHost::WindowSize SdlHost::currentSize() const {
    WindowSize size;
    SDL_GetWindowSize(mWindow, &size.width, &size.height);
    SDL_GetRendererOutputSize(mSdlRenderer, &size.pixelWidth, &size.pixelHeight);
    return size;
}

bool SdlHost::followWindowSize() {
    if (!mWindow)
        return false;
    const WindowSize now = currentSize();
    // One change may come as several events (a resize, then SDL's size change; a scripted resize,
    // then SDL's own event): the application hears of each new size once, in the frame it happened.
    if (now == mFollowed)
        return false;
    mFollowed = now;
    windowSizeFollowed(now.width, now.height);
    updateFrameSize();
    return true;
}

void SdlHost::updateFrameSize() {
    if (mView)
        runAppCode("following the window's size", [this] { mView->frameSizeChanged(); });
}

floe::Vec2 SdlHost::windowToFramePixel(int x, int y) const {
    // Window coordinates differ from pixels on high-density screens and in browsers.
    return floe::windowToRendererPixel(mWindow, mSdlRenderer, x, y);
}

void SdlHost::enterBackground() {
    if (mInBackground)
        return;
    mInBackground = true;
    mTouch.cancelMouse();
    if (mApp)
        runAppCode("going to the background", [this] { mApp->applicationDidEnterBackground(); });
}

void SdlHost::enterForeground() {
    if (!mInBackground)
        return;
    mInBackground = false;
    if (mApp)
        runAppCode("coming back to the foreground", [this] { mApp->applicationWillEnterForeground(); });
}

void SdlHost::flick(FlickDirection direction) {
    mTouch.queueGesture(makeFlick(direction), flickCommand(direction));
}

FlickDirection SdlHost::flickOf(floe::KeyCode key) {
    switch (key) {
    case floe::KeyCode::UP:
        return FlickDirection::UP;
    case floe::KeyCode::DOWN:
        return FlickDirection::DOWN;
    case floe::KeyCode::LEFT:
        return FlickDirection::LEFT;
    default:
        return FlickDirection::RIGHT;
    }
}

void SdlHost::pressKey(floe::KeyCode key) {
    using Kind = floe::FocusNavigator::Outcome::Kind;
    floe::FocusNavigator::Outcome outcome;
    runAppCode("a key", [&] {
        if (floe::KeyboardDispatch::getInstance().dispatchKeyPressed(key))
            return;
        outcome = Director::getInstance().getFocusNavigator().handleKey(key, flickStartPoint());
    });
    switch (outcome.kind) {
    case Kind::FLICK:
        flick(flickOf(key));
        break;
    case Kind::PRESS:
        // The tap a finger would give the button, named after the key that gave it.
        mTouch.queueGesture(makeTap(outcome.at), "key " + keyName(key));
        break;
    case Kind::NONE:
    case Kind::SHOWN:
        keyHeard(key);
        break;
    }
}

void SdlHost::handleWindowEvent(Uint8 event) {
    if (event == mRoles.toBackground) {
        enterBackground();
        return;
    }
    if (event == mRoles.toForeground) {
        enterForeground();
        return;
    }
    switch (event) {
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        followWindowSize();
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        mTouch.cancelMouse();
        break;
    case SDL_WINDOWEVENT_LEAVE:
        if (mRoles.leavingEndsTouch)
            mTouch.cancelMouse();
        break;
    default:
        break;
    }
}

void SdlHost::handleKey(const SDL_KeyboardEvent& key) {
    if (key.repeat)
        return;
    if (std::optional<floe::KeyCode> code = keyOf(key.keysym))
        pressKey(*code);
}

void SdlHost::handleEvent(const SDL_Event& e) {
    if (platformEvent(e))
        return;
    switch (e.type) {
    case SDL_WINDOWEVENT:
        handleWindowEvent(e.window.event);
        break;
    case SDL_MOUSEBUTTONDOWN:
        // A pointer in use: the keys' focus hides until a key is used again.
        Director::getInstance().getFocusNavigator().pointerUsed();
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

} // namespace hostcore
