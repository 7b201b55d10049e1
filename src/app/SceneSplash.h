#pragma once
// The first picture the player sees: it fades in, and 1.3 s after the scene starts the title
// takes its place without a transition.

#include "engine/scene/Layer.h"

namespace floe {
class Scene;
}

class SceneSplash : public floe::Layer {
public:
    static constexpr float kFadeInDuration = 0.8f;
    static constexpr float kShowDuration = 1.3f;

    static floe::Scene* createScene();
    static SceneSplash* create();

    bool init() override;
    void onEnter() override;
    // The picture stays in the middle of the screen when the window changes shape.
    void onVisibleSizeChanged() override;

protected:
    SceneSplash() = default;

private:
    floe::Node* _picture = nullptr;
};
