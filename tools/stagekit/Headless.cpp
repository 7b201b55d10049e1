/*
 * Prepares the engine's shared singletons so boards can run without a window, and resets the
 * director afterwards. Because that state is global, only one instance should live at a time:
 * creating or destroying another resets the director under the first.
 */
#include "Headless.h"

#include "engine/backend/null/NullBackend.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "localize/LocalizeManager.h"
#include "puzzle/GameData.h"
#include "puzzle/PuzzleSound.h"

namespace stagekit {

HeadlessEngine::HeadlessEngine(const std::string& assetRoot) {
    auto& director = floe::Director::getInstance();
    director.reset();
    floe::installNullBackend();
    floe::FileUtils::getInstance().setAssetRoot(assetRoot);
    director.setFrameSize(640, 1136);
    director.setDesignResolutionSize(640, 1136, floe::ResolutionPolicy::SHOW_ALL);
    LocalizeManager::getInstance().changeType(LocalizeManager::JAPANESE);
    // Cleared here and in the destructor, so a value left by one run does not reach the next.
    GameData::isSimulate = false;
    PuzzleSound::setSink([](AudioManager::eAUDIO_TYPE) {});
    mScene = floe::Scene::create();
    director.runWithScene(mScene.get());
}

HeadlessEngine::~HeadlessEngine() {
    PuzzleSound::setSink({});
    GameData::isSimulate = false;
    mScene.reset();
    floe::Director::getInstance().reset();
}

void HeadlessEngine::frame() {
    floe::Director::getInstance().stepFrames(1);
}

} // namespace stagekit
