/*
 * Builds one scene and lets touches steer a single token in it. Launching registers the back-key
 * listener, then hands the scene to the Director; from there the touch listener does the work,
 * starting a short move towards the point where a touch begins and another where it ends. Going to
 * the background and returning are a matched pair that stops and restarts both animation and
 * sound.
 */
#include "DemoApplication.h"

#include "engine/action/Actions.h"
#include "engine/core/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/KeyboardDispatch.h"
#include "engine/event/Touch.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

#include <cstdio>

namespace desktop {

using namespace floe;

namespace {

// A label that cannot be created is left out, and the scene is still built without it. The order 2
// puts text above the token, which is added with 1.
void addLabel(Node* parent, const std::string& text, const std::string& font, float size, const Vec2& at) {
    if (Label* label = Label::createWithTTF(text, font, size, Size(), TextHAlignment::CENTER)) {
        label->setPosition(at);
        parent->addChild(label, 2);
    }
}

Scene* makeDemoScene() {
    Director& director = Director::getInstance();
    const Size visible = director.getVisibleSize();
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(Color4B(168, 214, 240, 255)));
    addLabel(scene, "Corvalisse", "fonts/KFhimaji.otf", 64, Vec2(visible.width / 2, 960));
    addLabel(scene, "クリックか矢印キー\r\n點擊或方向鍵", "fonts/GenJyuuGothic-Bold.ttf", 32,
             Vec2(visible.width / 2, 860));
    // The seal when its picture is there, a plain block otherwise.
    Node* token = Sprite::create("image/game_main/character/game_seal_0.png");
    if (!token) {
        auto* block = LayerColor::create(Color4B(40, 60, 120, 255), 79, 77);
        // Makes the position refer to the block's anchor point, so the setPosition call below can
        // serve both the sprite and the block.
        block->setIgnoreAnchorPointForPosition(false);
        token = block;
    }
    // The half units suit an odd-sized token placed by its middle: for the 79 x 77 block the
    // bottom edge is at 540.5 - 38.5 = 502, a whole unit.
    token->setPosition(Vec2(visible.width / 2 - 0.5f, 540.5f));
    scene->addChild(token, 1);

    // The callbacks hold `token` as a plain pointer, so they rely on the scene keeping it as a
    // child for as long as the listener, tied to that same scene, can fire.
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [token](Touch* touch, Event*) {
        const Vec2 at = touch->getLocation();
        std::printf("touch began %.1f %.1f\n", double(at.x), double(at.y));
        // The running move is dropped first, otherwise two moves would pull the token towards
        // different points.
        token->stopAllActions();
        token->runAction(MoveTo::create(0.2f, at));
        // Claims the touch, so that its later moves and its end are delivered to this listener.
        return true;
    };
    listener->onTouchMoved = [](Touch* touch, Event*) {
        const Vec2 at = touch->getLocation();
        std::printf("touch moved %.1f %.1f\n", double(at.x), double(at.y));
    };
    listener->onTouchEnded = [token](Touch* touch, Event*) {
        const Vec2 at = touch->getLocation();
        std::printf("touch ended %.1f %.1f\n", double(at.x), double(at.y));
        token->stopAllActions();
        token->runAction(MoveTo::create(0.2f, at));
        // Flushed once per finished touch, so piped output shows the whole gesture without waiting
        // for the buffer to fill.
        std::fflush(stdout);
    };
    director.getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, scene);
    return scene;
}

} // namespace

bool DemoApplication::applicationDidFinishLaunching() {
    KeyboardDispatch::getInstance().addListener([](KeyCode key) {
        // Returning false leaves other keys unhandled here; true reports the back key as dealt
        // with.
        if (key != KeyCode::BACK)
            return false;
        std::printf("back key\n");
        std::fflush(stdout);
        return true;
    });
    Director::getInstance().runWithScene(makeDemoScene());
    return true;
}

void DemoApplication::applicationDidEnterBackground() {
    // The host reads the Director's animating state each frame and presents nothing while it is
    // stopped.
    Director::getInstance().stopAnimation();
    AudioEngine::getInstance().pauseAll();
}

void DemoApplication::applicationWillEnterForeground() {
    Director::getInstance().startAnimation();
    AudioEngine::getInstance().resumeAll();
}

} // namespace desktop
