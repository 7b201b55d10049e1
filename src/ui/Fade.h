#pragma once
// A full-screen colour overlay that starts invisible and fades in or out on request (the black
// curtain of a section change).

#include "engine/base/Color.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Node.h"

#include <functional>

class Fade : public floe::Node {
public:
    static Fade* create(const floe::Size& size, const floe::Color4B& color);

    using floe::Node::init;
    virtual bool init(const floe::Size& size, const floe::Color4B& color);

    // Fades to opaque over `seconds`, then runs `done` when it is set.
    void fadeIn(float seconds, std::function<void()> done);
    // Fades to transparent over `seconds`, then runs `done` when it is set.
    void fadeOut(float seconds, std::function<void()> done);

    // A curtain covers the whole screen: on the display centre, as large as the visible area.
    void onVisibleSizeChanged() override;

protected:
    Fade() = default;

private:
    floe::LayerColor* _cover = nullptr;
};
