#pragma once
// A full-screen touch blocker: while visible it claims and swallows every touch that reaches it, so
// nothing drawn behind it reacts. Usually invisible (white at alpha 0); the result effects give it a
// faint colour of their own.

#include "engine/base/Color.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Node.h"

class Mask : public floe::Node {
public:
    // Transparent white.
    static Mask* create();
    // A tinted mask.
    static Mask* create(const floe::Color4B& color);

    using floe::Node::init;
    // Centres the mask on the display with a colour layer the size of the visible area.
    virtual bool init(const floe::Color4B& color);

    void onVisibleSizeChanged() override;

protected:
    Mask() = default;

private:
    floe::LayerColor* _cover = nullptr;
};
