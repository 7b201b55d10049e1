#pragma once
// The one way the game moves between its main scenes: a 1.5 s fade through black, with a
// completion that runs 0.75 s after the new scene starts, in the middle of the fade.

#include <functional>

namespace floe {
class Scene;
}

class SceneUtil {
public:
    static void replaceScene(floe::Scene* scene);
    static void replaceScene(floe::Scene* scene, const std::function<void()>& onShown);
};
