#pragma once
// A full-screen container: content size = visible size, positioned by its origin (the anchor only
// centres rotation and scale).

#include "engine/scene/Node.h"

namespace floe {

class Layer : public Node {
public:
    static Layer* create();
    bool init() override;

protected:
    Layer() = default;
};

} // namespace floe
