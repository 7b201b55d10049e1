#include "engine/core/Director.h"

#include "engine/action/ActionManager.h"
#include "engine/core/AssetError.h"
#include "engine/core/ExceptionText.h"
#include "engine/core/HostAlert.h"
#include "engine/core/Renderer.h"
#include "engine/core/Scheduler.h"
#include "engine/core/TransitionFade.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/FocusNavigator.h"
#include "engine/scene/FocusRing.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TextureCache.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace floe {

Director& Director::getInstance() {
    // Never destroyed: node destructors reach the director, also during process exit.
    static Director* instance = new Director;
    return *instance;
}

Director::Director()
    : mScheduler(std::make_unique<Scheduler>()), mActionManager(std::make_unique<ActionManager>()),
      mEventDispatcher(std::make_unique<EventDispatcher>()),
      mFocusNavigator(std::make_unique<FocusNavigator>()) {
    mScheduler->setActionManager(mActionManager.get());
}

// --- scenes ------------------------------------------------------------------------------------

void Director::runWithScene(Scene* scene) {
    if (!scene) {
        std::fprintf(stderr, "Director::runWithScene: no scene\n");
        return;
    }
    if (mRunningScene) {
        std::fprintf(stderr, "Director::runWithScene: a scene is already running; replacing it\n");
        replaceScene(scene);
        return;
    }
    // With nothing running there is no scene to tear down, so the first one enters at once instead
    // of waiting for a frame.
    enterScene(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        std::fprintf(stderr, "Director::replaceScene: no scene\n");
        return;
    }
    if (scene == mRunningScene.get()) {
        std::fprintf(stderr, "Director::replaceScene: the scene is already running; ignored\n");
        return;
    }
    mSceneChangeAskedFrame = mTotalFrames;
    mPendingScene = scene;
}

bool Director::isInTransition() const {
    return dynamic_cast<TransitionScene*>(mRunningScene.get()) != nullptr;
}

void Director::enterScene(Scene* scene) {
    mRunningScene = scene;
    if (auto* transition = dynamic_cast<TransitionScene*>(scene)) {
        transition->onEnter(); // the out-scene leaves and the in-scene enters here
        return;
    }
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

void Director::exitRunningScene() {
    // The local handle keeps the scene alive through the three calls below, while mRunningScene is
    // already empty.
    RefPtr<Scene> old = std::move(mRunningScene);
    if (!old)
        return;
    old->onExitTransitionDidStart();
    old->onExit();
    old->cleanup();
}

void Director::switchToPendingScene() {
    if (!mPendingScene)
        return;
    RefPtr<Scene> next = std::move(mPendingScene);
    // A transition still under way ends at once so that its in-scene is the one being left.
    if (auto* transition = dynamic_cast<TransitionScene*>(mRunningScene.get()))
        finishTransition(transition);
    // The touch in progress belongs to the scene being left.
    mEventDispatcher->cancelActiveTouch();
    if (auto* transition = dynamic_cast<TransitionScene*>(next.get())) {
        transition->setOutScene(mRunningScene.get());
        mRunningScene.reset();
        enterScene(transition);
    } else {
        exitRunningScene();
        enterScene(next.get());
        mSceneChangeFinished = true;
    }
}

void Director::finishTransition(TransitionScene* transition) {
    if (!transition || transition != mRunningScene.get())
        return;
    RefPtr<Scene> keep = transition;
    mRunningScene = transition->getInScene();
    transition->finish();
    transition->onExit();
    transition->cleanup();
    mSceneChangeFinished = true;
}

void Director::dropTexturesOfTheSceneThatLeft() {
    if (!mSceneChangeFinished)
        return;
    mSceneChangeFinished = false;
    // Counted from the latest change asked for: a scene replaced before it came in is gone as well.
    TextureCache::getInstance().removeUnusedTextures(mSceneChangeAskedFrame);
}

void Director::releaseIdlePictures() {
    // A picture not drawn for three seconds is a closed dialog or a finished effect more often than
    // one about to come back; decoding it again costs a few milliseconds once, keeping it megabytes.
    constexpr unsigned long kIdleFrames = 180, kEveryFrames = 60;
    if (mTotalFrames % kEveryFrames == 0 && mTotalFrames > kIdleFrames)
        TextureCache::getInstance().releaseIdlePixels(mTotalFrames - kIdleFrames);
}

// --- frame loop --------------------------------------------------------------------------------

void Director::mainLoop(float dt) {
    if (!mAnimating)
        return;
    ++mTotalFrames;
    // What this frame made and nobody kept goes, also when an error propagates from the frame; then
    // the pictures of a scene that left this frame, once nothing made in it holds them any more.
    struct DrainPool {
        Director& director;
        ~DrainPool() {
            AutoreleasePool::getInstance().clear();
            director.dropTexturesOfTheSceneThatLeft();
            director.releaseIdlePictures();
        }
    } drainPool{*this};
    // Each piece on its own, so that a failed update still lets the scene the handler asked for
    // come in and be drawn: the error screen shows in the same frame it is asked for, or the next.
    runGuarded([&] { mScheduler->runFunctionsQueuedForMainThread(); });
    runGuarded([&] { switchToPendingScene(); });
    runGuarded([&] { mScheduler->update(dt); });
    runGuarded([&] {
        if (auto* transition = dynamic_cast<TransitionScene*>(mRunningScene.get())) {
            RefPtr<Scene> keep = transition;
            transition->advance(dt);
        }
    });
    // A scene asked for by the handler replaces the failed one before anything is drawn.
    if (mPendingScene && mFailureFrame == mTotalFrames)
        runGuarded([&] { switchToPendingScene(); });
    if (mRenderer) {
        mRenderer->beginFrame(Color4B(0, 0, 0, 255));
        if (mRunningScene) {
            RefPtr<Scene> scene = mRunningScene;
            runGuarded([&] { scene->visit(*mRenderer, AffineTransform::identity()); });
        }
        drawFocus(*mRenderer);
        mRenderer->endFrame();
    }
}

void Director::drawFocus(Renderer& renderer) {
    // The buttons' own code answers where they are: a failure there is the application's.
    runGuarded([&] {
        if (std::optional<Rect> area = mFocusNavigator->shownFocusArea())
            drawFocusRing(renderer, *area, float(mTotalFrames) * mAnimationInterval, mScale);
    });
}

bool Director::runGuarded(const std::function<void()>& work) {
    // The handlers are looked up when something fails, not before: the work may install them (the
    // application's launch does) and fail after that. They are copied: a handler may replace itself.
    std::function<void()> handle;
    std::exception_ptr failure;
    try {
        work();
        return true;
    } catch (const AssetError& error) {
        failure = std::current_exception();
        if (mAssetErrorHandler)
            handle = [handler = mAssetErrorHandler, error] { handler(error); };
        else if (mFailureHandler)
            handle = [handler = mFailureHandler, cause = describeCurrentException()] { handler(cause); };
        else
            throw;
    } catch (...) {
        if (!mFailureHandler)
            throw;
        failure = std::current_exception();
        handle = [handler = mFailureHandler, cause = describeCurrentException()] { handler(cause); };
    }
    mFailureFrame = mTotalFrames;
    struct Handling {
        std::exception_ptr& slot;
        std::exception_ptr before;
        ~Handling() { slot = before; }
    } handling{mHandling, mHandling};
    mHandling = failure;
    try {
        handle();
    } catch (...) {
        // The error screen itself failed: nothing is left to show it with, and the loop must go on.
        std::fprintf(stderr, "Director: the error handler failed as well: %s\n",
                     describeCurrentException().c_str());
    }
    return false;
}

void Director::stepFrames(int n) {
    for (int i = 0; i < n; ++i)
        mainLoop(mAnimationInterval);
}

void Director::setAnimationInterval(float seconds) {
    // Written as a negated comparison so that NaN is refused along with zero and negative values.
    if (!(seconds > 0.0f)) {
        std::fprintf(stderr, "Director::setAnimationInterval: %g is not a positive interval; ignored\n",
                     static_cast<double>(seconds));
        return;
    }
    mAnimationInterval = seconds;
}

// --- resolution --------------------------------------------------------------------------------

void Director::setFrameSize(float width, float height) {
    // Both sizes end up as divisors in updateResolution, so a minimised window's 0x0 must not get
    // in; the last usable size stays.
    if (!(width > 0.0f) || !(height > 0.0f)) {
        std::fprintf(stderr, "Director::setFrameSize: %gx%g is not a usable frame; ignored\n",
                     static_cast<double>(width), static_cast<double>(height));
        return;
    }
    mFrameSize = Size(width, height);
    updateResolution();
}

void Director::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (!(width > 0.0f) || !(height > 0.0f)) {
        std::fprintf(stderr, "Director::setDesignResolutionSize: %gx%g is not a usable size; ignored\n",
                     static_cast<double>(width), static_cast<double>(height));
        return;
    }
    mDesignSize = Size(width, height);
    mPolicy = policy;
    updateResolution();
}

void Director::setMaxVisibleWidth(float width) {
    mMaxVisibleWidth = width > 0.0f ? width : 0.0f;
    updateResolution();
}

void Director::updateResolution() {
    const float fw = mFrameSize.width, fh = mFrameSize.height;
    const float dw = mDesignSize.width, dh = mDesignSize.height;
    const Size before = mVisibleSize;
    switch (mPolicy) {
    case ResolutionPolicy::SHOW_ALL: {
        mScale = std::min(fw / dw, fh / dh);
        mWinSize = mDesignSize;
        float vw = dw * mScale, vh = dh * mScale;
        mViewport = Rect((fw - vw) * 0.5f, (fh - vh) * 0.5f, vw, vh);
        break;
    }
    case ResolutionPolicy::FIXED_HEIGHT: {
        mScale = fh / dh;
        const float width = fw / mScale;
        if (mMaxVisibleWidth >= dw && width > mMaxVisibleWidth) {
            mWinSize = Size(mMaxVisibleWidth, dh);
            const float vw = mMaxVisibleWidth * mScale;
            mViewport = Rect((fw - vw) * 0.5f, 0, vw, fh);
        } else {
            mWinSize = Size(width, dh);
            mViewport = Rect(0, 0, fw, fh);
        }
        break;
    }
    }
    mVisibleSize = mWinSize;
    mVisibleOrigin = Vec2();
    if (mVisibleSize.width != before.width || mVisibleSize.height != before.height)
        tellShownScenesTheVisibleSize();
}

void Director::tellShownScenesTheVisibleSize() {
    RefPtr<Scene> running = mRunningScene;
    RefPtr<Scene> pending = mPendingScene;
    runGuarded([&] {
        if (auto* transition = dynamic_cast<TransitionScene*>(running.get())) {
            if (transition->getOutScene())
                transition->getOutScene()->visibleSizeChanged();
            if (transition->getInScene())
                transition->getInScene()->visibleSizeChanged();
        } else if (running) {
            running->visibleSizeChanged();
        }
        // Made for the old size and about to come in.
        if (pending && pending != running)
            pending->visibleSizeChanged();
    });
}

// Frame pixels count down from the top while design units count up, so y is measured from the
// viewport's far edge. With scale 2 and a 1280x2272 viewport at (160, 0), pixel (160, 0) becomes
// (0, 1136), the top left corner.
Vec2 Director::convertFramePointToDesign(const Vec2& framePixel) const {
    return {(framePixel.x - mViewport.origin.x) / mScale + mVisibleOrigin.x,
            (mViewport.origin.y + mViewport.size.height - framePixel.y) / mScale + mVisibleOrigin.y};
}

// The inverse of convertFramePointToDesign: in the same setup (0, 0) goes to pixel (160, 2272).
Vec2 Director::convertDesignPointToFrame(const Vec2& designPoint) const {
    return {(designPoint.x - mVisibleOrigin.x) * mScale + mViewport.origin.x,
            mViewport.origin.y + mViewport.size.height - (designPoint.y - mVisibleOrigin.y) * mScale};
}

// --- touches -----------------------------------------------------------------------------------

void Director::handleTouchBegan(const Vec2& designPoint) {
    if (isInTransition() || !mRunningScene)
        return;
    // Keeps the scene alive for the whole dispatch, whatever the listeners do to mRunningScene.
    RefPtr<Scene> scene = mRunningScene;
    runGuarded([&] { mEventDispatcher->dispatchTouchBegan(scene.get(), designPoint); });
}

// Moves, ends and cancels during a transition can be dropped, because switchToPendingScene
// cancelled the touch in progress before the transition entered.
void Director::handleTouchMoved(const Vec2& designPoint) {
    if (!isInTransition())
        runGuarded([&] { mEventDispatcher->dispatchTouchMoved(designPoint); });
}

void Director::handleTouchEnded(const Vec2& designPoint) {
    if (!isInTransition())
        runGuarded([&] { mEventDispatcher->dispatchTouchEnded(designPoint); });
}

void Director::handleTouchCancelled(const Vec2& designPoint) {
    if (!isInTransition())
        runGuarded([&] { mEventDispatcher->dispatchTouchCancelled(designPoint); });
}

// --- reset -------------------------------------------------------------------------------------

void Director::reset() {
    mPendingScene.reset();
    mEventDispatcher->cancelActiveTouch();
    if (auto* transition = dynamic_cast<TransitionScene*>(mRunningScene.get()))
        finishTransition(transition);
    exitRunningScene();
    mActionManager->removeAllActions();
    mScheduler->reset();
    mEventDispatcher->removeAllEventListeners();
    mFocusNavigator->reset();
    AutoreleasePool::getInstance().clear();
    mAnimationInterval = kDefaultAnimationInterval;
    mAnimating = true;
    mTotalFrames = 0;
    mRenderer = nullptr;
    mView = nullptr;
    mAssetErrorHandler = nullptr;
    mFailureHandler = nullptr;
    mFailureFrame = 0;
    mSceneChangeAskedFrame = 0;
    mSceneChangeFinished = false;
    HostAlert::reset();
    mFrameSize = Size(640, 1136);
    mDesignSize = Size(640, 1136);
    mPolicy = ResolutionPolicy::SHOW_ALL;
    mMaxVisibleWidth = 0.0f;
    mBorderColor = Color4B(0, 0, 0, 255);
    mContentScaleFactor = 1.0f;
    updateResolution();
}

} // namespace floe
