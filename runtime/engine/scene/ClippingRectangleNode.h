#pragma once
// A node that clips its children to a rectangle of its own space. Under rotation the clip is the
// axis-aligned bounds of the rotated rectangle in the world; nested clips intersect.

#include "engine/scene/Node.h"

namespace floe {

class ClippingRectangleNode : public Node {
public:
    static ClippingRectangleNode* create();
    static ClippingRectangleNode* create(const Rect& clippingRegion);
    bool init() override;
    bool init(const Rect& clippingRegion);

    void setClippingRegion(const Rect& clippingRegion) { mClippingRegion = clippingRegion; }
    const Rect& getClippingRegion() const { return mClippingRegion; }
    // When off, children draw unclipped.
    void setClippingEnabled(bool enabled) { mClippingEnabled = enabled; }
    bool isClippingEnabled() const { return mClippingEnabled; }

    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

protected:
    ClippingRectangleNode() = default;

private:
    Rect mClippingRegion;
    bool mClippingEnabled = true;
};

} // namespace floe
