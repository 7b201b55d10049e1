#pragma once
// The one way the game switches between its main scenes: a 1.5 s fade, with a completion that runs
// 0.75 s into it, while the screen is black.

#include <functional>

namespace floe {
class Scene;
}

class SceneUtil {
public:
    static constexpr float kFadeDuration = 1.5f;
    static constexpr float kShownDelay = 0.75f;

    static void replaceScene(floe::Scene* scene);
    // onShown runs once, 0.75 s after the new scene has started running; an empty one is skipped.
    static void replaceScene(floe::Scene* scene, const std::function<void()>& onShown);
};
