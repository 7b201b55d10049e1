#pragma once
// A filled rectangle the size of its content. Like every layer, its position places its origin,
// not its anchor. The fill's alpha is the colour's alpha times the displayed opacity, so fading the
// layer (or a cascading parent) keeps a half-transparent colour half-transparent.

#include "engine/scene/Layer.h"

namespace floe {

class LayerColor : public Layer {
public:
    // Transparent black, the size of the visible area.
    static LayerColor* create();
    // The size of the visible area.
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);

    bool init() override;
    bool initWithColor(const Color4B& color);
    bool initWithColor(const Color4B& color, float width, float height);

    // The fill colour's alpha, apart from the node's opacity.
    void setFillAlpha(uint8_t alpha) { mFillAlpha = alpha; }
    uint8_t getFillAlpha() const { return mFillAlpha; }
    // The colour as drawn: displayed colour, alpha = fill alpha x displayed opacity / 255.
    Color4B getDrawnColor() const;

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

protected:
    LayerColor() = default;

private:
    uint8_t mFillAlpha = 0;
};

} // namespace floe
