/*
 * Passes a view's frame size on to the director and makes views, either through the host's factory
 * or as a plain view kept here. The factory and the surface attributes sit in one mutex-guarded
 * registry, so both must be set before create() to take effect.
 */
#include "engine/core/GLView.h"

#include "engine/core/Director.h"

#include <mutex>

namespace floe {

namespace {
struct Registry {
    std::mutex mutex;
    GLContextAttrs attrs;
    GLView::Factory factory;
    std::unique_ptr<GLView> plainView;
};
Registry& registry() {
    static Registry r;
    return r;
}
} // namespace

Size GLView::getFrameSize() const {
    return Director::getInstance().getFrameSize();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    Director& director = Director::getInstance();
    const Size frame = getFrameSize();
    // The director gets the view's current frame first, so that the policy is fitted to that size
    // and not to an earlier one.
    director.setFrameSize(frame.width, frame.height);
    director.setDesignResolutionSize(width, height, policy);
}

void GLView::frameSizeChanged() {
    const Size frame = getFrameSize();
    Director::getInstance().setFrameSize(frame.width, frame.height);
    // The application's own layout runs here, between frames: a failure in it goes where one in a
    // frame would.
    if (mOnFrameSize) {
        const std::function<void()> callback = mOnFrameSize; // it may replace itself
        Director::getInstance().runGuarded(callback);
    }
}

void GLView::setGLContextAttrs(const GLContextAttrs& attrs) {
    std::lock_guard lock(registry().mutex);
    registry().attrs = attrs;
}

GLContextAttrs GLView::getGLContextAttrs() {
    std::lock_guard lock(registry().mutex);
    return registry().attrs;
}

void GLView::setFactory(Factory factory) {
    std::lock_guard lock(registry().mutex);
    registry().factory = std::move(factory);
}

bool GLView::hasFactory() {
    std::lock_guard lock(registry().mutex);
    return bool(registry().factory);
}

GLView* GLView::create(const std::string& title) {
    Factory factory;
    GLContextAttrs attrs;
    {
        // Copies are taken and the lock is released before the factory runs; a factory that calls
        // getGLContextAttrs() would otherwise lock the same mutex twice.
        std::lock_guard lock(registry().mutex);
        factory = registry().factory;
        attrs = registry().attrs;
    }
    if (factory)
        return factory(title, attrs);
    // Only the main thread makes views; the lock above guards the factory, not this.
    Registry& r = registry();
    // The assignment below destroys the previous plain view, so the director must let go of it
    // first or it would keep a dangling pointer.
    if (Director::getInstance().getOpenGLView() == r.plainView.get())
        Director::getInstance().setOpenGLView(nullptr);
    r.plainView = std::make_unique<GLView>(title);
    return r.plainView.get();
}

} // namespace floe
