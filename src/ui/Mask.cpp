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
    if (!getParent()) {
        Util::coverVisibleArea(this, _cover);
        return;
    }
    // The owner may have put the mask anywhere (the effects put theirs at the design's middle inside
    // a board that is itself moved on a wide screen; a dialog's blocker stands at the dialog's own
    // origin), so the mask stays where it is and only its cover follows the visible area.
    auto& director = floe::Director::getInstance();
    const floe::Vec2 origin = director.getVisibleOrigin();
    const floe::Size visible = director.getVisibleSize();
    const floe::Vec2 bottomLeft = convertToNodeSpace(origin);
    const floe::Vec2 topRight = convertToNodeSpace(origin + floe::Vec2(visible.width, visible.height));
    _cover->setContentSize(floe::Size(topRight.x - bottomLeft.x, topRight.y - bottomLeft.y));
    _cover->setPosition(bottomLeft);
}
