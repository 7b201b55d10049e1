/*
 * Works out the centre and top-right corner of the visible area from the director's current origin
 * and size, then uses both to lay a cover over the screen.
 */
#include "ui/Util.h"

#include "engine/core/Director.h"
#include "engine/scene/LayerColor.h"

floe::Vec2 Util::getDisplayCenterPos() {
    auto& director = floe::Director::getInstance();
    floe::Size visible = director.getVisibleSize();
    return director.getVisibleOrigin() + floe::Vec2(visible.width * 0.5f, visible.height * 0.5f);
}

floe::Size Util::getDisplayVisibleSize() {
    auto& director = floe::Director::getInstance();
    floe::Vec2 origin = director.getVisibleOrigin();
    floe::Size visible = director.getVisibleSize();
    return {origin.x + visible.width, origin.y + visible.height};
}

bool Util::isWidthLongerScreen() {
    return 640.0f / floe::Director::getInstance().getVisibleSize().width < 1.0f;
}

void Util::coverVisibleArea(floe::Node* holder, floe::LayerColor* cover) {
    const floe::Size visible = getDisplayVisibleSize();
    holder->setPosition(getDisplayCenterPos());
    if (cover) {
        cover->setContentSize(visible);
        // Relative to the holder: with 640 x 1136 visible from (0, 0), the holder's (320, 568) and
        // this (-320, -568) cancel out at (0, 0).
        cover->setPosition(-visible.width / 2, -visible.height / 2);
    }
}
