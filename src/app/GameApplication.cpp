#include "app/GameApplication.h"

#include "app/AssetErrorScreen.h"
#include "app/NativeStart.h"
#include "app/SceneSplash.h"
#include "app/StartupErrorLayer.h"
#include "audio/AudioManager.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "localize/LocalizeManager.h"
#include "platform/FirebaseManager.h"

#include <cstdio>

namespace {
// The sound manager may outlive the object that started the preloads (a replaced application, a
// test): its callbacks reach whichever application object is alive when they run.
GameApplication* currentApplication() {
    return dynamic_cast<GameApplication*>(floe::Application::getInstance());
}
} // namespace

GameApplication::GameApplication() = default;
GameApplication::~GameApplication() = default;

void GameApplication::initGLContextAttrs() {
    floe::GLView::setGLContextAttrs(DisplayConfig::GL_CONTEXT_ATTRS);
}

bool GameApplication::applicationDidFinishLaunching() {
    floe::Director& director = floe::Director::getInstance();
    AssetErrorScreen::install();
    floe::GLView* view = director.getOpenGLView();
    if (!view) {
        view = floe::GLView::create(DisplayConfig::WINDOW_TITLE);
        if (!view)
            return false; // the platform could not make the surface; it says why
        director.setOpenGLView(view);
    }
    director.setAnimationInterval(DisplayConfig::FRAME_INTERVAL);
    DisplayConfig::apply();
    // A desktop window can be resized or made fullscreen: the same rule decides again.
    view->setFrameSizeChangedCallback([] { DisplayConfig::apply(); });

    // The language first: every text made from here on is in it.
    LocalizeManager::getInstance().initialize();

    AudioManager& audio = AudioManager::getInstance();
    audio.setPreloadFailureHandler([](const char* path) {
        if (GameApplication* app = currentApplication())
            app->onSoundPreloadFailed(path);
    });
    // The screen stays empty until the last sound is ready.
    audio.initialize([] {
        if (GameApplication* app = currentApplication())
            app->onAllSoundsPreloaded();
    });
    return true;
}

void GameApplication::onAllSoundsPreloaded() {
    if (startDebugLinesShown())
        std::fprintf(stderr, "init firebase\n");
    FirebaseManager::getInstance();
    FirebaseManager::initialize();
    floe::Director::getInstance().runWithScene(SceneSplash::createScene());
}

void GameApplication::onSoundPreloadFailed(const std::string& assetPath) {
    std::fprintf(stderr,
                 "corvalisse: cannot start: the sound \"%s\" is missing or cannot be decoded; "
                 "the install is broken\n",
                 assetPath.c_str());
    if (!_startupError)
        _startupError = StartupErrorLayer::show();
    if (_startupError)
        _startupError->addBrokenFile(assetPath);
    // An install without its fonts cannot draw this screen's text: the host says it instead.
    AssetErrorScreen::alertIfUnreadable(_startupError.get());
}

void GameApplication::applicationDidEnterBackground() {
    floe::Director::getInstance().stopAnimation();
    AudioManager::getInstance().pauseAll();
}

void GameApplication::applicationWillEnterForeground() {
    floe::Director::getInstance().startAnimation();
    AudioManager::getInstance().resumeAll();
}
