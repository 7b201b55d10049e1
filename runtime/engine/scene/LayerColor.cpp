/*
 * Splits a Color4B into the node's colour, which parents can tint, and a separate fill alpha, then
 * joins them with the displayed opacity when drawing. Both init and the sized initWithColor go
 * through the one-argument initWithColor, which runs Layer::init first.
 */
#include "engine/scene/LayerColor.h"

#include "engine/core/Renderer.h"

namespace floe {

LayerColor* LayerColor::create() {
    return createAutoreleased(new LayerColor());
}

LayerColor* LayerColor::create(const Color4B& color) {
    LayerColor* layer = new LayerColor();
    if (layer->initWithColor(color)) {
        layer->autorelease();
        return layer;
    }
    // Not autoreleased yet, so the failed layer is deleted directly.
    delete layer;
    return nullptr;
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    LayerColor* layer = new LayerColor();
    if (layer->initWithColor(color, width, height)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool LayerColor::init() {
    return initWithColor(Color4B(0, 0, 0, 0));
}

bool LayerColor::initWithColor(const Color4B& color) {
    if (!Layer::init())
        return false;
    setColor(Color3B{color.r, color.g, color.b});
    mFillAlpha = color.a;
    return true;
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    if (!initWithColor(color))
        return false;
    // Must follow the call above: Layer::init sets the visible size and would overwrite this one.
    setContentSize(Size(width, height));
    return true;
}

Color4B LayerColor::getDrawnColor() const {
    const Color3B& c = getDisplayedColor();
    // Fill alpha 128 at displayed opacity 128 gives 128 * 128 / 255 = 64, rounded down.
    return Color4B(c, uint8_t(unsigned(mFillAlpha) * getDisplayedOpacity() / 255));
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    const Size& size = getContentSize();
    if (size.width <= 0 || size.height <= 0)
        return;
    // Corner order: origin, right, top, top right.
    const Vec2 corners[4] = {nodeToWorld.apply({0, 0}), nodeToWorld.apply({size.width, 0}),
                             nodeToWorld.apply({0, size.height}),
                             nodeToWorld.apply({size.width, size.height})};
    renderer.fillQuad(corners, getDrawnColor());
}

} // namespace floe
