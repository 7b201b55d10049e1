#pragma once
// The surface the director draws into: a window on a desktop, the screen on a phone. The host
// (whatever owns windows on the platform) implements it and installs a factory; the application
// asks for its view with a title once, at launch, when the director has none yet:
//
//   floe::GLView::setGLContextAttrs(attrs);            // before the view exists
//   floe::GLView* view = director.getOpenGLView();
//   if (!view) {
//       view = floe::GLView::create("My game");        // the host's window, or a plain view
//       director.setOpenGLView(view);
//   }
//   view->setDesignResolutionSize(640, 1136, policy);  // fitted to view->getFrameSize()
//
// When the frame changes size (a resized window, fullscreen), the host calls frameSizeChanged(); the
// director follows and the application's callback may choose another policy.

#include "engine/base/Geometry.h"
#include "engine/core/ResolutionPolicy.h"

#include <functional>
#include <memory>
#include <string>

namespace floe {

// What the drawing surface is asked for: colour, depth and stencil bits, multisampling.
struct GLContextAttrs {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
    int multisamplingCount = 0;
    bool operator==(const GLContextAttrs&) const = default;
};

class GLView {
public:
    explicit GLView(std::string title) : mTitle(std::move(title)) {}
    virtual ~GLView() = default;
    GLView(const GLView&) = delete;
    GLView& operator=(const GLView&) = delete;

    const std::string& getTitle() const { return mTitle; }

    // The frame in physical pixels. A plain view reports the director's frame size.
    virtual Size getFrameSize() const;

    // Fits the design area into the frame with the policy (through the director).
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);

    // Called by the host when getFrameSize() has changed: the director takes the new size (the
    // design resolution keeps its policy), then the callback runs.
    void frameSizeChanged();
    void setFrameSizeChangedCallback(std::function<void()> callback) { mOnFrameSize = std::move(callback); }

    // The attributes the application asks for; the host reads them when it makes the surface.
    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static GLContextAttrs getGLContextAttrs();

    // How a host makes its views. Returns nullptr when the surface cannot be made; the host keeps
    // ownership of what it returns. Without a factory (tests, logic-only runs) create() makes a plain
    // view owned by the engine, which replaces the previous plain one.
    using Factory = std::function<GLView*(const std::string& title, const GLContextAttrs& attrs)>;
    static void setFactory(Factory factory);
    static bool hasFactory();
    static GLView* create(const std::string& title);

private:
    std::string mTitle;
    std::function<void()> mOnFrameSize;
};

} // namespace floe
