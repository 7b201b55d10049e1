#pragma once
// The director owns the frame loop and the engine's per-frame services: the running scene and
// scene changes (direct or through a fade), the scheduler, the action manager, touch dispatch and
// the mapping between the frame (pixels) and the design resolution.
//
// One frame (mainLoop): run the functions queued for the main thread, switch to a scene asked for
// since the last frame, step the scheduler (actions, updates, timers) and any transition, draw the
// running scene through the renderer, then drain the auto-release pool.
//
// A file of the install that cannot be loaded raises floe::AssetError wherever that happens; the
// game's own code raises plain integers and standard exceptions for data that cannot be. The
// director catches every exception around each piece of a frame's work (queued functions, the scene
// switch, actions, updates and timers, the transition, drawing), around touch and key callbacks, and
// hands it to the handler the application installed: an AssetError to the asset-error handler,
// anything else (and an AssetError when that handler is missing), described in words, to the
// failure handler. The rest of that piece is skipped and the frame goes on. An exception no handler
// takes propagates to the caller.

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/core/ResolutionPolicy.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace floe {

class ActionManager;
class AssetError;
class EventDispatcher;
class FocusNavigator;
class GLView;
class Renderer;
class Scene;
class Scheduler;
class TransitionScene;

class Director {
public:
    static constexpr float kDefaultAnimationInterval = 1.0f / 60.0f;

    static Director& getInstance();

    Scheduler& getScheduler() { return *mScheduler; }
    ActionManager& getActionManager() { return *mActionManager; }
    EventDispatcher& getEventDispatcher() { return *mEventDispatcher; }
    // The keys' focus over the running scene's buttons (FocusNavigator.h).
    FocusNavigator& getFocusNavigator() { return *mFocusNavigator; }

    // --- scenes ------------------------------------------------------------------------------
    // The first scene: it enters at once. With a scene already running this acts as replaceScene.
    void runWithScene(Scene* scene);
    // Replaces the running scene at the start of the next frame. A transition scene (TransitionFade)
    // runs its effect first; a replace asked for during a transition finishes that one at once.
    // At the end of the frame in which the change is over, the texture cache lets go of what only
    // it still holds and was last asked for before the latest change was asked for
    // (TextureCache::removeUnusedTextures): the pictures of the scene that left.
    void replaceScene(Scene* scene);
    // The scene being shown: the transition while one runs.
    Scene* getRunningScene() const { return mRunningScene.get(); }
    // The scene that replaces the running one at the start of the next frame; nullptr when none.
    Scene* getPendingScene() const { return mPendingScene.get(); }
    bool isInTransition() const;

    // --- frame loop ----------------------------------------------------------------------------
    void mainLoop(float dt);
    // n frames of the animation interval each (tests, fixed-step runs).
    void stepFrames(int n);
    void setAnimationInterval(float seconds);
    float getAnimationInterval() const { return mAnimationInterval; }
    // A stopped loop draws nothing and advances nothing until started again.
    void stopAnimation() { mAnimating = false; }
    void startAnimation() { mAnimating = true; }
    bool isAnimating() const { return mAnimating; }
    // Frames run since start (or reset).
    unsigned long getTotalFrames() const { return mTotalFrames; }

    // The surface the frames are drawn for (not owned: its maker keeps it). reset() forgets it.
    void setOpenGLView(GLView* view) { mView = view; }
    GLView* getOpenGLView() const { return mView; }

    void setRenderer(Renderer* renderer) { mRenderer = renderer; }
    Renderer* getRenderer() const { return mRenderer; }

    // Draws the focus ring over what the renderer holds, when the focus shows (mainLoop does it
    // after the scene; a host that draws the scene again for a picture calls it too).
    void drawFocus(Renderer& renderer);

    // --- resolution ----------------------------------------------------------------------------
    // The frame in physical pixels (window or screen).
    void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return mFrameSize; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    ResolutionPolicy getResolutionPolicy() const { return mPolicy; }
    // The widest visible area fixed height may give (0: no limit). A frame wider than that shows
    // the scene at this width in its middle, with a border on both sides that takes no touches.
    void setMaxVisibleWidth(float width);
    float getMaxVisibleWidth() const { return mMaxVisibleWidth; }
    // What the frame shows outside the design area.
    void setBorderColor(const Color4B& color) { mBorderColor = color; }
    const Color4B& getBorderColor() const { return mBorderColor; }
    // The effective design size: as given for show-all; for fixed height the width follows the frame.
    Size getWinSize() const { return mWinSize; }
    Size getVisibleSize() const { return mVisibleSize; }
    Vec2 getVisibleOrigin() const { return mVisibleOrigin; }
    // Frame pixels per design point (the same on both axes).
    float getScaleX() const { return mScale; }
    float getScaleY() const { return mScale; }
    // Where the design area lands in the frame, in frame pixels (x, y from the top-left); bars lie
    // outside it.
    Rect getViewport() const { return mViewport; }
    // A frame pixel (y growing down) as a design point (y growing up).
    Vec2 convertFramePointToDesign(const Vec2& framePixel) const;
    // A design point as a frame pixel (y growing down).
    Vec2 convertDesignPointToFrame(const Vec2& designPoint) const;

    void setContentScaleFactor(float factor) { mContentScaleFactor = factor; }
    float getContentScaleFactor() const { return mContentScaleFactor; }

    // --- failures -----------------------------------------------------------------------------
    using AssetErrorHandler = std::function<void(const AssetError&)>;
    // Replaces the handler; an empty one lets asset errors propagate again.
    void setAssetErrorHandler(AssetErrorHandler handler) { mAssetErrorHandler = std::move(handler); }
    bool hasAssetErrorHandler() const { return static_cast<bool>(mAssetErrorHandler); }
    // Every other exception, as describeCurrentException() words it ("the integer 1",
    // "std::runtime_error: ..."). Replaces the handler; an empty one lets them propagate again.
    using FailureHandler = std::function<void(const std::string& cause)>;
    void setFailureHandler(FailureHandler handler) { mFailureHandler = std::move(handler); }
    bool hasFailureHandler() const { return static_cast<bool>(mFailureHandler); }
    // While a handler runs: the error it was called for (so it can tell the application's own
    // kinds of error apart); empty otherwise.
    std::exception_ptr failureBeingHandled() const { return mHandling; }
    // Runs work; an exception it raises goes to the handler for its kind. False when that happened.
    // Hosts use it for the callbacks they run outside the frame loop (input, lifecycle, launch).
    // A handler that throws itself is said on stderr and goes no further.
    bool runGuarded(const std::function<void()>& work);

    // --- touches (design coordinates) ------------------------------------------------------------
    // Ignored while a transition runs.
    void handleTouchBegan(const Vec2& designPoint);
    void handleTouchMoved(const Vec2& designPoint);
    void handleTouchEnded(const Vec2& designPoint);
    void handleTouchCancelled(const Vec2& designPoint);

    // Back to a fresh start: the running and pending scenes leave, every timer, action, listener and
    // queued function is dropped, the interval and resolution return to their defaults.
    void reset();

    // Called by a transition when its effect is over.
    void finishTransition(TransitionScene* transition);

private:
    Director();
    ~Director() = delete; // lives as long as the process: nodes reach it from their destructors

    void switchToPendingScene();
    void enterScene(Scene* scene);
    // After the frame's pool is drained: the cache's share of a finished scene change.
    void dropTexturesOfTheSceneThatLeft();
    // Now and then, the pixels of pictures that have not been drawn for a few seconds.
    void releaseIdlePictures();
    void exitRunningScene();
    // Recomputes the visible area; the shown scenes hear when its size changed.
    void updateResolution();
    void tellShownScenesTheVisibleSize();

    std::unique_ptr<Scheduler> mScheduler;
    std::unique_ptr<ActionManager> mActionManager;
    std::unique_ptr<EventDispatcher> mEventDispatcher;
    std::unique_ptr<FocusNavigator> mFocusNavigator;

    RefPtr<Scene> mRunningScene;
    RefPtr<Scene> mPendingScene;

    float mAnimationInterval = kDefaultAnimationInterval;
    bool mAnimating = true;
    unsigned long mTotalFrames = 0;
    Renderer* mRenderer = nullptr;
    GLView* mView = nullptr;
    AssetErrorHandler mAssetErrorHandler;
    FailureHandler mFailureHandler;
    std::exception_ptr mHandling;
    unsigned long mFailureFrame = 0; // the frame in which a handler last ran
    // The frame the latest scene change was asked for in, and whether a change has finished since the
    // cache last let go of a scene's pictures.
    unsigned long mSceneChangeAskedFrame = 0;
    bool mSceneChangeFinished = false;

    Size mFrameSize{640, 1136};
    Size mDesignSize{640, 1136};
    ResolutionPolicy mPolicy = ResolutionPolicy::SHOW_ALL;
    Size mWinSize{640, 1136};
    Size mVisibleSize{640, 1136};
    Vec2 mVisibleOrigin;
    float mScale = 1.0f;
    Rect mViewport{0, 0, 640, 1136};
    float mMaxVisibleWidth = 0.0f;
    Color4B mBorderColor{0, 0, 0, 255};
    float mContentScaleFactor = 1.0f;
};

} // namespace floe
