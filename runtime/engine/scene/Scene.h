#pragma once
// The root of a scene graph the director can run. Covers the visible area: content size = visible
// size, positioned by its origin, turning and scaling about its centre.

#include "engine/scene/Node.h"

namespace floe {

class Scene : public Node {
public:
    static Scene* create();
    bool init() override;

protected:
    Scene() = default;
};

} // namespace floe
