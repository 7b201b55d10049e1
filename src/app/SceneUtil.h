#pragma once
// The one way the game switches between its main scenes: a 1.5 s fade through black, with an
// optional call 0.75 s in, while the screen is dark.

#include <functional>

namespace floe {
class Scene;
}

class SceneUtil {
public:
    static void replaceScene(floe::Scene* scene);
    // `onShown` (when it holds a target) runs once, 0.75 s after the new scene starts running.
    static void replaceScene(floe::Scene* scene, const std::function<void()>& onShown);
};
