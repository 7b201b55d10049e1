#pragma once
// The engine without a window, as the toolkit and its tests run the real board: the null backend
// (pictures keep their real sizes, nothing is drawn), the shipped assets, a 640 x 1136 frame shown
// whole, a running scene to hang boards on, and the puzzle's sounds dropped.

#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"

#include <string>

namespace stagekit {

class HeadlessEngine {
public:
    explicit HeadlessEngine(const std::string& assetRoot);
    ~HeadlessEngine();
    HeadlessEngine(const HeadlessEngine&) = delete;
    HeadlessEngine& operator=(const HeadlessEngine&) = delete;

    floe::Scene* scene() const { return mScene.get(); }
    // One engine frame of 1/60 s: actions run and the release pool drains, as in the game.
    static void frame();

private:
    floe::RefPtr<floe::Scene> mScene;
};

} // namespace stagekit
