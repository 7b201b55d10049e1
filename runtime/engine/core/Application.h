#pragma once
// The base of an application object. The host creates exactly one, asks it for the drawing
// surface's attributes (initGLContextAttrs, which hands them to GLView::setGLContextAttrs), then
// calls applicationDidFinishLaunching once and the background / foreground pair as the window or
// the platform says.

namespace floe {

class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The application object alive now; nullptr when there is none.
    static Application* getInstance();

    // The default asks for nothing special (GLContextAttrs' defaults).
    virtual void initGLContextAttrs() {}
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

} // namespace floe
