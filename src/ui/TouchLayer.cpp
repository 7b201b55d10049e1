#include "ui/TouchLayer.h"

TouchLayer* TouchLayer::create(const floe::Size& size, const floe::Vec2& anchor, bool swallow) {
    return floe::createAutoreleased(new TouchLayer(), size, anchor, swallow);
}

bool TouchLayer::init(const floe::Size& size, const floe::Vec2& anchor, bool swallow) {
    TouchNode::init(swallow);
    _area = floe::Layer::create();
    _area->setContentSize(size);
    _area->setAnchorPoint(anchor);
    addChild(_area);
    return true;
}

floe::Rect TouchLayer::getHitRect() const {
    // A layer is placed by its origin, so its box starts at the widget's origin; shifting it by the
    // anchor puts the anchor there instead.
    floe::Rect hit = _area->getBoundingBox();
    const floe::Vec2 anchor = _area->getAnchorPoint();
    hit.origin.x -= hit.size.width * anchor.x;
    hit.origin.y -= hit.size.height * anchor.y;
    return hit;
}

bool TouchLayer::_isInNode(floe::Touch* touch) {
    return getHitRect().containsPoint(convertToNodeSpace(touch->getLocation()));
}
