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
    _cover = floe::LayerColor::create(color, 1, 1);
    addChild(_cover);
    Util::coverVisibleArea(this, _cover);

    auto* listener = floe::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](floe::Touch*, floe::Event*) { return isVisible(); };
    // What covers the buttons behind it from the keys' focus too.
    listener->wouldClaim = [this](const floe::Vec2&) { return isVisible(); };
    floe::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

void Mask::onVisibleSizeChanged() {
    Util::coverVisibleArea(this, _cover);
}
