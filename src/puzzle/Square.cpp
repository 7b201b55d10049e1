/*
 * Gives plain ice its creation and init, and the kinds one helper that hangs a picture under the
 * square.
 */
#include "puzzle/Square.h"

#include "engine/scene/Sprite.h"

Square* Square::create() {
    return floe::createAutoreleased(new Square());
}

bool Square::init() {
    return floe::Node::init();
}

floe::Sprite* Square::addPicture(const char* frameName) {
    floe::Sprite* picture = floe::Sprite::createWithSpriteFrameName(frameName);
    if (picture != nullptr) {
        addChild(picture);
    }
    return picture;
}
