/*
 * Sizes the layer from the Director's visible size once, at init; a later change there leaves
 * existing layers alone.
 */
#include "engine/scene/Layer.h"

#include "engine/core/Director.h"

namespace floe {

Layer* Layer::create() {
    return createAutoreleased(new Layer);
}

bool Layer::init() {
    if (!Node::init())
        return false;
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Director::getInstance().getVisibleSize());
    return true;
}

} // namespace floe
