/*
 * Lays a colour layer over the visible area and claims touches while the mask's own visible flag
 * is set. A hidden mask declines them, so they pass on to what lies behind.
 */
#include "ui/Mask.h"

#include "engine/core/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouch.h"
#include "engine/scene/LayerColor.h"
#include "ui/Util.h"

Mask* Mask::create() {
    return create(floe::Color4B(255, 255, 255, 0));
}

Mask* Mask::create(const floe::Color4B& color) {
    return floe::createAutoreleased(new Mask(), color);
}

bool Mask::init(const floe::Color4B& color) {
    // This suits a parent whose origin is the screen's corner; Dialog::hide resets it to (0, 0)
    // because the dialog is already centred.
    setPosition(Util::getDisplayCenterPos());
    const floe::Size visible = Util::getDisplayVisibleSize();
    auto* layer = floe::LayerColor::create(color, visible.width, visible.height);
    layer->setPosition(-visible.width / 2, -visible.height / 2);
    addChild(layer);

    auto* listener = floe::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](floe::Touch*, floe::Event*) { return isVisible(); };
    floe::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}
