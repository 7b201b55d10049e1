/*
 * Builds the splash as a scene with one layer: init loads the picture and starts its fade, and
 * onEnter starts the timer that replaces the scene with the title, so the wait counts from
 * entering the scene and not from creating the layer.
 */
#include "app/SceneSplash.h"

#include "app/SceneTitle.h"
#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace {
constexpr const char* kSplashPicture = "image/splash/Splash-2436h.png";
}

floe::Scene* SceneSplash::createScene() {
    floe::Scene* scene = floe::Scene::create();
    if (SceneSplash* layer = create())
        scene->addChild(layer);
    return scene;
}

SceneSplash* SceneSplash::create() {
    // Also deletes the layer when a picture or font of it cannot be loaded (floe::AssetError).
    return floe::createAutoreleased(new SceneSplash());
}

bool SceneSplash::init() {
    if (!floe::Layer::init())
        return false;
    // A missing picture leaves an empty splash; the title still follows.
    if (floe::Sprite* picture = floe::Sprite::create(kSplashPicture)) {
        _picture = picture;
        // Places the picture for the first time; _picture must be set before this, as the method
        // skips a null one.
        onVisibleSizeChanged();
        picture->setOpacity(0);
        picture->runAction(floe::FadeIn::create(kFadeInDuration));
        addChild(picture, 0);
    }
    return true;
}

void SceneSplash::onVisibleSizeChanged() {
    const floe::Size visible = floe::Director::getInstance().getVisibleSize();
    if (_picture)
        _picture->setPosition(floe::Vec2(visible.width * 0.5f, visible.height * 0.5f));
}

void SceneSplash::onEnter() {
    floe::Layer::onEnter();
    // The fade takes 0.8 s of the 1.3 s, which leaves the full picture about 0.5 s.
    scheduleOnce([](float) { floe::Director::getInstance().replaceScene(SceneTitle::createScene()); },
                 kShowDuration, "splash_to_title");
}
