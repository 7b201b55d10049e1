#pragma once
// A headless screen for widget and dialog tests: null backend, shipped assets, a fresh settings
// file, the 640 x 1136 design area with a running scene, Japanese texts, and a recording audio
// engine to see which sounds play.

#include "engine/backend/null/NullBackend.h"
#include "engine/core/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/UserDefault.h"
#include "engine/scene/Scene.h"
#include "localize/LocalizeManager.h"
#include "src/audio/RecordingAudioEngine.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace uitest {

constexpr const char* kButtonSound = "audio/se/btn.mp3";

class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/corvalisse-ui-XXXXXX";
        dir = mkdtemp(pattern);
        floe::installNullBackend();
        floe::FileUtils::getInstance().setAssetRoot(CORVALISSE_ASSETS_DIR);
        floe::FileUtils::getInstance().setWritablePath(dir);
        floe::UserDefault::getInstance().setFilePath(dir + "/UserDefault.xml");
        auto recording = std::make_unique<RecordingAudioEngine>();
        audio = recording.get();
        floe::AudioEngine::install(std::move(recording));

        director().reset();
        director().setFrameSize(640, 1136);
        director().setDesignResolutionSize(640, 1136, floe::ResolutionPolicy::SHOW_ALL);
        LocalizeManager::getInstance().changeType(LocalizeManager::JAPANESE);
        scene = floe::Scene::create();
        director().runWithScene(scene);
    }
    void TearDown() override {
        director().reset();
        floe::AutoreleasePool::getInstance().clear();
        floe::AudioEngine::install(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    static floe::Director& director() { return floe::Director::getInstance(); }
    // Whole frames of 1/60 s.
    static void frames(int n) { director().stepFrames(n); }

    static void touchDown(float x, float y) { director().handleTouchBegan(floe::Vec2(x, y)); }
    static void touchMove(float x, float y) { director().handleTouchMoved(floe::Vec2(x, y)); }
    static void touchUp(float x, float y) { director().handleTouchEnded(floe::Vec2(x, y)); }
    static void tap(float x, float y) {
        touchDown(x, y);
        touchUp(x, y);
    }

    // How many times the button sound has been started.
    int buttonSounds() const {
        return int(std::count_if(audio->calls.begin(), audio->calls.end(), [](const std::string& call) {
            return call.rfind(std::string("play ") + kButtonSound, 0) == 0;
        }));
    }

    std::string dir;
    RecordingAudioEngine* audio = nullptr;
    floe::Scene* scene = nullptr;
};

} // namespace uitest
