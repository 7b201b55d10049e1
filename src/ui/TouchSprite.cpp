/*
 * Builds a tappable widget from two child sprites and switches between them as it is enabled or
 * disabled. Both create overloads lead to init, which must assign the sprites before setEnable,
 * getSpriteSize or a hit test follows their pointers.
 */
#include "ui/TouchSprite.h"

TouchSprite* TouchSprite::create(const std::string& picture, const char* disabledPicture) {
    return floe::createAutoreleased(new TouchSprite(), picture,
                                    std::string(disabledPicture ? disabledPicture : ""), false);
}

TouchSprite* TouchSprite::create(const std::string& picture, bool swallow) {
    return floe::createAutoreleased(new TouchSprite(), picture, std::string(), swallow);
}

bool TouchSprite::init(const std::string& picture, const std::string& disabledPicture, bool swallow) {
    // Both pictures ship with the game: one that cannot be loaded raises floe::AssetError here.
    _sprite = floe::Sprite::create(picture);
    // With no disabled picture, an empty sprite is made, so setEnable can use the pointer without
    // a null test.
    _disabledSprite =
        disabledPicture.empty() ? floe::Sprite::create() : floe::Sprite::create(disabledPicture);
    TouchNode::init(swallow);
    addChild(_sprite);
    _disabledSprite->setVisible(false);
    addChild(_disabledSprite);
    _pushEffect = true;
    return true;
}

void TouchSprite::setEnable(bool enable) {
    TouchNode::setEnable(enable);
    _sprite->setVisible(enable);
    _disabledSprite->setVisible(!enable);
}

floe::Size TouchSprite::getSpriteSize() const {
    return _sprite->getContentSize();
}

floe::Rect TouchSprite::getHitRect() const {
    return _sprite->getBoundingBox();
}

bool TouchSprite::_isInNode(floe::Touch* touch) {
    if (!isVisible())
        return false;
    // The hit rectangle is in this node's coordinates, so the touch location is converted to them
    // before the comparison.
    return getHitRect().containsPoint(convertToNodeSpace(touch->getLocation()));
}
