/*
 * Fades to the given scene, with the caller's function hung on that scene as a delayed action
 * before the director receives the transition.
 */
#include "app/SceneUtil.h"

#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/TransitionFade.h"
#include "engine/scene/Scene.h"

namespace {
constexpr float kFadeSeconds = 1.5f;
constexpr float kShownDelaySeconds = 0.75f;
} // namespace

void SceneUtil::replaceScene(floe::Scene* scene) {
    replaceScene(scene, [] {});
}

void SceneUtil::replaceScene(floe::Scene* scene, const std::function<void()>& onShown) {
    scene->runAction(
        floe::Sequence::create(floe::DelayTime::create(kShownDelaySeconds), floe::CallFunc::create([onShown] {
                                   // Calling an empty std::function would throw
                                   // std::bad_function_call, so a caller may pass one without a
                                   // target.
                                   if (onShown)
                                       onShown();
                               })));
    floe::Director::getInstance().replaceScene(floe::TransitionFade::create(kFadeSeconds, scene));
}
