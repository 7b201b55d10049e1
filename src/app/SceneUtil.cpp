#include "app/SceneUtil.h"

#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/TransitionFade.h"
#include "engine/scene/Scene.h"

void SceneUtil::replaceScene(floe::Scene* scene) {
    replaceScene(scene, [] {});
}

void SceneUtil::replaceScene(floe::Scene* scene, const std::function<void()>& onShown) {
    // On the new scene, which starts running (and its actions with it) as the fade begins.
    scene->runAction(
        floe::Sequence::create(floe::DelayTime::create(kShownDelay), floe::CallFunc::create([onShown] {
                                   if (onShown)
                                       onShown();
                               })));
    floe::Director::getInstance().replaceScene(floe::TransitionFade::create(kFadeDuration, scene));
}
