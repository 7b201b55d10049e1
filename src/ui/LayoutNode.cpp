/*
 * Runs a stored placement function on the node; setting it and a size change share one path, which
 * skips an empty function.
 */
#include "ui/LayoutNode.h"

LayoutNode* LayoutNode::create(std::function<void(LayoutNode*)> place) {
    LayoutNode* node = floe::createAutoreleased(new LayoutNode());
    if (node)
        node->setPlacement(std::move(place));
    return node;
}

void LayoutNode::setPlacement(std::function<void(LayoutNode*)> place) {
    _place = std::move(place);
    onVisibleSizeChanged();
}

void LayoutNode::onVisibleSizeChanged() {
    if (_place)
        _place(this);
}
