/*
 * Creates autoreleased scenes sized to the director's visible area; the size is read during init,
 * not followed afterwards.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Director.h"

namespace floe {

Scene* Scene::create() {
    return createAutoreleased(new Scene);
}

bool Scene::init() {
    if (!Node::init())
        return false;
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Director::getInstance().getVisibleSize());
    return true;
}

} // namespace floe
