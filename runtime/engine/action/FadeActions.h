#pragma once
// Opacity actions (0 transparent, 255 opaque). They change opacity only: a hidden node stays
// hidden while it fades.

#include "engine/action/ActionInterval.h"

#include <cstdint>

namespace floe {

// From the node's opacity when the action starts to the given one.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    FadeTo* clone() const override;
    bool init(float duration, uint8_t opacity);

protected:
    void update(float t) override;

    uint8_t mFrom = 255;
    uint8_t mTo = 255;
};

// To fully opaque, from whatever opacity the node has.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    FadeIn* clone() const override;
};

// To fully transparent.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    FadeOut* clone() const override;
};

} // namespace floe
