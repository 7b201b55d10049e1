#include "app/AssetErrorScreen.h"

#include "app/StartupErrorLayer.h"
#include "engine/core/AssetError.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"

#include <cstdio>

namespace {
// The screen on show, kept so that a second failure (the old scene's last frame, a queued call)
// adds its file instead of starting another screen.
floe::RefPtr<floe::Scene>& shownScene() {
    static floe::RefPtr<floe::Scene> scene;
    return scene;
}

StartupErrorLayer* layerOf(floe::Scene* scene) {
    for (floe::Node* child : scene->getChildren())
        if (auto* layer = dynamic_cast<StartupErrorLayer*>(child))
            return layer;
    return nullptr;
}
} // namespace

void AssetErrorScreen::install() {
    floe::Director::getInstance().setAssetErrorHandler([](const floe::AssetError& error) { show(error); });
}

void AssetErrorScreen::show(const floe::AssetError& error) {
    std::fprintf(
        stderr,
        "corvalisse: cannot go on: the file \"%s\" is missing or damaged (%s); the install is broken\n",
        error.path().c_str(), error.reason().c_str());
    floe::Director& director = floe::Director::getInstance();
    floe::RefPtr<floe::Scene>& scene = shownScene();
    // A screen of an earlier run of the director (tests reset it) is not on show any more.
    const bool onShow = scene && (scene->isRunning() || director.getPendingScene() == scene.get());
    if (!onShow) {
        scene = StartupErrorLayer::createScene();
        if (director.getRunningScene())
            director.replaceScene(scene.get());
        else
            director.runWithScene(scene.get());
    }
    if (StartupErrorLayer* layer = layerOf(scene.get()))
        layer->addBrokenFile(error.path());
}
