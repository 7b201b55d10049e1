/*
 * Draws a node and its children inside a clip that is pushed before the normal visit and popped
 * after it.
 */
#include "engine/scene/ClippingRectangleNode.h"

#include "engine/core/Renderer.h"

namespace floe {

ClippingRectangleNode* ClippingRectangleNode::create() {
    return createAutoreleased(new ClippingRectangleNode());
}

ClippingRectangleNode* ClippingRectangleNode::create(const Rect& clippingRegion) {
    return createAutoreleased(new ClippingRectangleNode(), clippingRegion);
}

bool ClippingRectangleNode::init() {
    return Node::init();
}

bool ClippingRectangleNode::init(const Rect& clippingRegion) {
    if (!Node::init())
        return false;
    mClippingRegion = clippingRegion;
    return true;
}

void ClippingRectangleNode::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!isVisible())
        return;
    if (!mClippingEnabled) {
        Node::visit(renderer, parentToWorld);
        return;
    }
    // The region is in this node's own space, so the node's transform is added for the clip only;
    // Node::visit() still gets the parent's transform.
    const AffineTransform nodeToWorld = parentToWorld * getNodeToParentTransform();
    renderer.pushClip(nodeToWorld.applyToRect(mClippingRegion));
    Node::visit(renderer, parentToWorld);
    // Each push needs its pop, or the clip would also cut nodes drawn later.
    renderer.popClip();
}

} // namespace floe
