#include "WebHost.h"

#include "BrowserServices.h"
#include "FrameStats.h"
#include "TouchInput.h"
#include "engine/audio/SdlAudioEngine.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/backend/sdl/SdlWindowing.h"
#include "engine/core/Application.h"
#include "engine/core/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/core/ExceptionText.h"
#include "engine/core/FileUtils.h"
#include "engine/core/HostAlert.h"
#include "engine/event/KeyboardDispatch.h"

#include <cstdio>
#include <emscripten.h>
#include <emscripten/html5.h>

namespace web {

using floe::Director;

namespace {
// clang-format off
EM_JS(void, browser_alert, (const char* text), {
    var message = UTF8ToString(text);
    console.error(message);
    // Tests drive the page without anyone to close a dialog: they read it from here instead.
    Module.corvalisseAlerts = (Module.corvalisseAlerts || []);
    Module.corvalisseAlerts.push(message);
    if (typeof window !== "undefined" && window.alert && !Module.corvalisseNoDialogs)
        window.alert(message);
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

WebHost::WebHost(WebOptions options)
    : mOptions(std::move(options)), mTouch(std::make_unique<desktop::TouchInput>()) {}

WebHost::~WebHost() {
    // The page normally closes without this; tests and an early failure come through here.
    floe::GLView::setFactory(nullptr);
    floe::AudioEngine::install(nullptr);
    floe::releaseSdlDisplay(mRenderer, mView, mSdlRenderer, mWindow);
    SDL_Quit();
}

bool WebHost::open(std::string& error) {
    floe::FileUtils& files = floe::FileUtils::getInstance();
    files.setAssetRoot(mOptions.assetsDir);
    files.setWritablePath(mOptions.dataDir);

    // The page owns the keyboard outside the canvas (browser shortcuts, reload) ...
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
    // ... and a touch is the finger through the mouse events SDL makes from it.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        error = std::string("cannot start SDL video: ") + SDL_GetError();
        return false;
    }
    installBrowserServices();
    // The browser keeps the sound suspended until the first tap or key (sound_unlock.js).
    if (!floe::installSdlAudioEngine())
        std::fprintf(stderr, "corvalisse: no sound in this browser; running silent\n");
    floe::GLView::setFactory([this](const std::string& title, const floe::GLContextAttrs& attrs) {
        return createView(title, attrs);
    });
    return true;
}

floe::GLView* WebHost::createView(const std::string& title, const floe::GLContextAttrs& attrs) {
    if (mView)
        return mView.get(); // one canvas per page
    mViewError.clear();
    floe::requestGLContextAttrs(attrs);

    int width = 0, height = 0;
    canvasCssSize(width, height);
    mWindow = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN);
    if (!mWindow) {
        mViewError = std::string("cannot open the canvas: ") + SDL_GetError();
        return nullptr;
    }
    // WebGL; the browser paces the frames, so no vsync flag is needed. The page has already said
    // so when WebGL is missing; SDL's software drawing onto the canvas still works then.
    mSdlRenderer = SDL_CreateRenderer(mWindow, -1, SDL_RENDERER_ACCELERATED);
    if (!mSdlRenderer)
        mSdlRenderer = SDL_CreateRenderer(mWindow, -1, SDL_RENDERER_SOFTWARE);
    if (!mSdlRenderer) {
        mViewError = std::string("cannot make a renderer: ") + SDL_GetError();
        return nullptr;
    }
    if (!floe::attachSdlRenderer(mSdlRenderer, title, mRenderer, mView, mViewError))
        return nullptr;
    return mView.get();
}

bool WebHost::runAppCode(const char* what, const std::function<void()>& work) {
    try {
        return Director::getInstance().runGuarded(work);
    } catch (...) {
        // Nothing the application installed takes it: the page stops rather than run on broken.
        std::fprintf(stderr, "corvalisse: %s failed: %s\n", what, floe::describeCurrentException().c_str());
        mStopped = true;
        return false;
    }
}

void WebHost::stop() {
    mStopped = true;
    emscripten_cancel_main_loop();
}

bool WebHost::run(floe::Application& app) {
    mApp = &app;
    bool launched = false;
    const bool clean = runAppCode("the launch", [&] { launched = app.applicationDidFinishLaunching(); });
    const bool hasView = mView && Director::getInstance().getOpenGLView() == mView.get();
    // The application took its own failure after the view was made: its error screen is to be seen.
    if (!clean && !mStopped && hasView)
        launched = true;
    if (!launched || !hasView) {
        if (!mViewError.empty())
            std::fprintf(stderr, "corvalisse: %s\n", mViewError.c_str());
        std::fprintf(stderr, "corvalisse: %s\n",
                     launched ? "the application made no view" : "the application did not finish launching");
        mApp = nullptr;
        return false;
    }
    // 0: the browser's own frame rate through requestAnimationFrame. false: return here; main()
    // then ends, and the runtime lives on with the loop.
    emscripten_set_main_loop_arg(frameCallback, this, 0, false);
    return true;
}

void WebHost::updateFrameSize() {
    if (mView)
        runAppCode("following the canvas's size", [this] { mView->frameSizeChanged(); });
}

floe::Vec2 WebHost::windowToFramePixel(int x, int y) const {
    // SDL reports CSS pixels; the frame is in device pixels.
    return floe::windowToRendererPixel(mWindow, mSdlRenderer, x, y);
}

void WebHost::enterBackground() {
    if (mInBackground)
        return;
    mInBackground = true;
    mTouch->cancelMouse();
    if (mApp)
        runAppCode("going to the background", [this] { mApp->applicationDidEnterBackground(); });
}

void WebHost::enterForeground() {
    if (!mInBackground)
        return;
    mInBackground = false;
    if (mApp)
        runAppCode("coming back to the foreground", [this] { mApp->applicationWillEnterForeground(); });
}

void WebHost::handleEvent(const SDL_Event& e) {
    using desktop::FlickDirection;
    switch (e.type) {
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            updateFrameSize();
            break;
        case SDL_WINDOWEVENT_HIDDEN:
            enterBackground();
            break;
        case SDL_WINDOWEVENT_SHOWN:
            enterForeground();
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_LEAVE:
            mTouch->cancelMouse();
            break;
        default:
            break;
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT)
            mTouch->mouseDown(windowToFramePixel(e.button.x, e.button.y));
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.state & SDL_BUTTON_LMASK)
            mTouch->mouseMoved(windowToFramePixel(e.motion.x, e.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT)
            mTouch->mouseUp(windowToFramePixel(e.button.x, e.button.y));
        break;
    case SDL_KEYDOWN:
        if (e.key.repeat)
            break;
        switch (e.key.keysym.sym) {
        case SDLK_UP:
            mTouch->queueGesture(desktop::makeFlick(FlickDirection::UP));
            break;
        case SDLK_DOWN:
            mTouch->queueGesture(desktop::makeFlick(FlickDirection::DOWN));
            break;
        case SDLK_LEFT:
            mTouch->queueGesture(desktop::makeFlick(FlickDirection::LEFT));
            break;
        case SDLK_RIGHT:
            mTouch->queueGesture(desktop::makeFlick(FlickDirection::RIGHT));
            break;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            runAppCode("the back key",
                       [] { floe::KeyboardDispatch::getInstance().dispatchKeyPressed(floe::KeyCode::BACK); });
            break;
        default:
            break;
        }
        break;
    default:
        break;
    }
}

void WebHost::runFrame() {
    // A test holds a frame still for its screenshot: nothing advances, events wait in SDL's queue,
    // and the game's clock skips the held time.
    if (FrameStats::instance().isHeld()) {
        mClock = floe::SteadyClock();
        return;
    }
    if (mStopped) {
        stop();
        return;
    }
    SDL_Event event;
    // Touches and keys reach the application's handlers from here.
    while (SDL_PollEvent(&event))
        runAppCode("an input event", [&] { handleEvent(event); });

    const double start = emscripten_get_now();
    const float dt = mClock.nextFrameDelta();
    runAppCode("a touch", [this] { mTouch->advanceFrame(); });
    Director& director = Director::getInstance();
    const bool drawing = director.isAnimating();
    runAppCode("a frame", [&] { director.mainLoop(dt); });
    if (drawing)
        SDL_RenderPresent(mSdlRenderer);
    FrameStats::instance().recordFrame(emscripten_get_now() - start, dt, director);
    // The application cannot say on its own screen why it stopped (no font to draw with).
    if (std::optional<std::string> alert = floe::HostAlert::takeSettled()) {
        browser_alert(alert->c_str());
        stop();
    } else if (mStopped) {
        stop();
    }
}

} // namespace web
