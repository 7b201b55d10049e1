#pragma once
// A picture button: reacts inside its picture's bounding box, with press feedback on. A second,
// normally hidden picture stands in for it while the button is disabled.

#include "engine/scene/Sprite.h"
#include "ui/TouchNode.h"

#include <string>

class TouchSprite : public TouchNode {
public:
    // Not swallowing; an empty disabled picture shows nothing while disabled.
    static TouchSprite* create(const std::string& picture, const char* disabledPicture);
    // No disabled picture.
    static TouchSprite* create(const std::string& picture, bool swallow);

    void setEnable(bool enable) override;

    using TouchNode::init;
    // False (and no widget) when a picture cannot be loaded.
    virtual bool init(const std::string& picture, const std::string& disabledPicture, bool swallow);

    floe::Size getSpriteSize() const;
    floe::Rect getHitRect() const override;

protected:
    TouchSprite() = default;
    bool _isInNode(floe::Touch* touch) override;

    floe::Sprite* _sprite = nullptr;
    floe::Sprite* _disabledSprite = nullptr;
};
