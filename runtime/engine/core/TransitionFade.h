#pragma once
// Scene changes with an effect. The director runs a transition scene in place of the running one:
// at its start the old scene gets onExitTransitionDidStart and onExit and the new one onEnter (so
// the new scene's actions already run during the effect); when the effect ends the new scene
// becomes the running scene and gets onEnterTransitionDidFinish, and the old one is cleaned up.

#include "engine/base/Color.h"
#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"

namespace floe {

class TransitionScene : public Scene {
public:
    Scene* getInScene() const { return mInScene.get(); }
    Scene* getOutScene() const { return mOutScene.get(); }
    float getDuration() const { return mDuration; }
    float getElapsed() const { return static_cast<float>(mElapsed); }
    bool isDone() const;

    // Director only: the scene being left (nullptr when there was none).
    void setOutScene(Scene* scene) { mOutScene = scene; }
    // Director only: advances the effect; reports to the director when it is over.
    void advance(float dt);
    // Director only: hands over to the in-scene (its onEnterTransitionDidFinish, the out-scene's
    // cleanup).
    void finish();

    void onEnter() override;
    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

protected:
    TransitionScene() = default;
    bool initWithDuration(float duration, Scene* scene);
    // Draws the effect at `progress` (0..1 of the duration).
    virtual void drawEffect(Renderer& renderer, const AffineTransform& parentToWorld, float progress) = 0;

    RefPtr<Scene> mInScene;
    RefPtr<Scene> mOutScene;
    float mDuration = 0.0f;
    double mElapsed = 0.0;
    bool mFinished = false;
};

// Through a colour (black by default): the old scene fades out over the first half of the
// duration, the new one fades in over the second.
class TransitionFade : public TransitionScene {
public:
    static TransitionFade* create(float duration, Scene* scene, const Color3B& color = Color3B::BLACK);
    using TransitionScene::init; // the plain node's init stays callable beside this one
    bool init(float duration, Scene* scene, const Color3B& color);
    // The opacity of the colour over the scenes at `progress` (0..1): 0 -> 255 -> 0.
    static uint8_t overlayOpacityAt(float progress);

protected:
    TransitionFade() = default;
    void drawEffect(Renderer& renderer, const AffineTransform& parentToWorld, float progress) override;

    Color3B mColor;
};

} // namespace floe
