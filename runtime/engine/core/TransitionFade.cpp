/*
 * Runs one scene change: the leaving scene exits and the entering scene enters as soon as the
 * effect starts, and time steps then move the effect towards its end. Each draw turns the elapsed
 * time into a progress of 0 to 1, which the fade uses to pick the scene to show and the strength
 * of the colour over it. The out-scene has to be set before the transition is entered, since its
 * exit callbacks run there.
 */
#include "engine/core/TransitionFade.h"

#include "engine/core/Director.h"
#include "engine/core/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace floe {

namespace {
// Frame steps are floats; forgive the rounding of n steps adding up to the duration.
constexpr double kTimeTolerance = 1e-6;
} // namespace

bool TransitionScene::initWithDuration(float duration, Scene* scene) {
    if (!Scene::init())
        return false;
    if (!scene) {
        std::fprintf(stderr, "Transition: no scene to enter\n");
        return false;
    }
    mInScene = scene;
    mDuration = std::max(0.0f, duration);
    return true;
}

bool TransitionScene::isDone() const {
    // With a duration of 1, an elapsed time of 0.9999995 already counts as done. A duration of 0
    // is done at the first step.
    return mElapsed + kTimeTolerance >= mDuration;
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    if (mOutScene) {
        mOutScene->onExitTransitionDidStart();
        mOutScene->onExit();
    }
    mInScene->onEnter();
}

void TransitionScene::advance(float dt) {
    if (mFinished)
        return;
    // Time adds up in a double, so many small float steps lose little. mFinished is set in
    // finish(), not here.
    mElapsed += dt;
    if (isDone())
        Director::getInstance().finishTransition(this);
}

void TransitionScene::finish() {
    if (mFinished)
        return;
    // Set before the callbacks, so that a finish() called from inside one returns at once.
    mFinished = true;
    mInScene->onEnterTransitionDidFinish();
    if (mOutScene) {
        mOutScene->cleanup();
        mOutScene.reset();
    }
}

void TransitionScene::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    // A zero duration counts as complete, which also avoids dividing by zero.
    float progress = mDuration > 0.0f ? static_cast<float>(std::min(1.0, mElapsed / mDuration)) : 1.0f;
    drawEffect(renderer, parentToWorld, progress);
}

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color) {
    auto* t = new TransitionFade;
    if (t->init(duration, scene, color)) {
        t->autorelease();
        return t;
    }
    delete t;
    return nullptr;
}

bool TransitionFade::init(float duration, Scene* scene, const Color3B& color) {
    if (!initWithDuration(duration, scene))
        return false;
    mColor = color;
    return true;
}

uint8_t TransitionFade::overlayOpacityAt(float progress) {
    float p = std::clamp(progress, 0.0f, 1.0f);
    // Rises to full cover at 0.5 and falls again: 0.25 and 0.75 both give a cover of 0.5, which is
    // 127.5 and rounds to 128.
    float cover = p < 0.5f ? p * 2.0f : (1.0f - p) * 2.0f;
    return static_cast<uint8_t>(std::lround(cover * 255.0f));
}

void TransitionFade::drawEffect(Renderer& renderer, const AffineTransform& parentToWorld, float progress) {
    // The scenes swap at 0.5, exactly where the overlay reaches 255 and hides the cut.
    Scene* shown = progress < 0.5f ? mOutScene.get() : mInScene.get();
    if (shown)
        shown->visit(renderer, parentToWorld);
    uint8_t alpha = overlayOpacityAt(progress);
    if (alpha == 0)
        return;
    Director& director = Director::getInstance();
    Vec2 o = director.getVisibleOrigin();
    Size s = director.getVisibleSize();
    const Vec2 corners[4] = {parentToWorld.apply(o), parentToWorld.apply({o.x + s.width, o.y}),
                             parentToWorld.apply({o.x, o.y + s.height}),
                             parentToWorld.apply({o.x + s.width, o.y + s.height})};
    renderer.fillQuad(corners, Color4B(mColor, alpha));
}

} // namespace floe
