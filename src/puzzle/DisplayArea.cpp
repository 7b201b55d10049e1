/*
 * Both points are measured from the visible origin rather than from zero, so they stay right when
 * the visible rectangle is offset.
 */
#include "puzzle/DisplayArea.h"

#include "engine/core/Director.h"

floe::Vec2 DisplayArea::center() {
    const auto& director = floe::Director::getInstance();
    const floe::Size size = director.getVisibleSize();
    return director.getVisibleOrigin() + floe::Vec2(size.width * 0.5f, size.height * 0.5f);
}

floe::Vec2 DisplayArea::topRight() {
    const auto& director = floe::Director::getInstance();
    const floe::Size size = director.getVisibleSize();
    return director.getVisibleOrigin() + floe::Vec2(size.width, size.height);
}
