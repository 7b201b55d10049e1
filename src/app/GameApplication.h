#pragma once
// The game's application object. On launch it makes its view (the window) when the platform has
// not made one, fits the design resolution to the screen (again whenever the screen changes), decides
// the language, preloads every sound, and once the last sound is ready starts the cloud services
// and shows the splash. Going to the background stops the frame loop and pauses the sounds; coming
// back restarts both. From the first step on, whatever the game's code throws ends on the error
// screen (AssetErrorScreen), never in a crash.

#include "app/DisplayConfig.h"
#include "engine/base/Ref.h"
#include "engine/core/Application.h"

#include <string>

class StartupErrorLayer;

class GameApplication : public floe::Application {
public:
    GameApplication();
    ~GameApplication() override;

    // Hands the engine what the drawing surface is asked for.
    void initGLContextAttrs() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // The screen shown when a sound of the install could not be loaded; nullptr while none failed.
    StartupErrorLayer* getStartupError() const { return _startupError.get(); }

private:
    void onAllSoundsPreloaded();
    void onSoundPreloadFailed(const std::string& assetPath);

    floe::RefPtr<StartupErrorLayer> _startupError;
};
