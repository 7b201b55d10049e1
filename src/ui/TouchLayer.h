#pragma once
// An invisible touch rectangle of a given size, placed around the widget's position as if anchored at
// the given anchor point. The base of the stage buttons, the guide character and the flick area.

#include "engine/scene/Layer.h"
#include "ui/TouchNode.h"

class TouchLayer : public TouchNode {
public:
    static TouchLayer* create(const floe::Size& size, const floe::Vec2& anchor, bool swallow);

    using TouchNode::init;
    virtual bool init(const floe::Size& size, const floe::Vec2& anchor, bool swallow);
    floe::Rect getHitRect() const override;
    // A new size for the rectangle, around the same anchor.
    void setAreaSize(const floe::Size& size) { _area->setContentSize(size); }

protected:
    TouchLayer() = default;
    // Hidden ancestors are checked before the hit test; the rectangle itself has no visibility test.
    bool _isInNode(floe::Touch* touch) override;

    // Its content size and anchor define the hit rectangle.
    floe::Layer* _area = nullptr;
};
