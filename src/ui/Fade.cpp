/*
 * Covers the screen with one colour layer and animates the opacity of the parent node. Each fade
 * is a sequence whose second step runs the caller's callable.
 */
#include "ui/Fade.h"

#include "engine/action/Actions.h"
#include "engine/scene/LayerColor.h"
#include "ui/Util.h"

Fade* Fade::create(const floe::Size& size, const floe::Color4B& color) {
    return floe::createAutoreleased(new Fade(), size, color);
}

bool Fade::init(const floe::Size& size, const floe::Color4B& color) {
    _cover = floe::LayerColor::create(color, size.width, size.height);
    // The layer is placed by its lower-left corner; a 400 by 200 cover starts at (-200, -100).
    _cover->setPosition(-size.width / 2, -size.height / 2);
    addChild(_cover);
    // The fades act on this node, so its opacity has to reach the cover.
    setCascadeOpacityEnabled(true);
    setOpacity(0);
    return true;
}

// An empty callable is skipped by the callback action itself.
void Fade::fadeIn(float seconds, std::function<void()> done) {
    runAction(floe::Sequence::create(floe::FadeIn::create(seconds), floe::CallFunc::create(std::move(done))));
}

void Fade::fadeOut(float seconds, std::function<void()> done) {
    runAction(
        floe::Sequence::create(floe::FadeOut::create(seconds), floe::CallFunc::create(std::move(done))));
}

void Fade::onVisibleSizeChanged() {
    Util::coverVisibleArea(this, _cover);
}
