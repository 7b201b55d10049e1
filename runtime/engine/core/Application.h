#pragma once
// The base of the game's application object. The host creates exactly one, then calls
// applicationDidFinishLaunching once and the background / foreground pair as the window or the
// platform says.

namespace floe {

class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The application object alive now; nullptr when there is none.
    static Application* getInstance();

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

} // namespace floe
