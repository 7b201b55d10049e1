#pragma once
// A headless fresh install for the application shell: the shipped assets, a new data directory,
// the null backend, a recording audio engine, the 640 x 1136 design area, and the cloud services
// stopped again after each test.

#include "app/SceneTitle.h"
#include "engine/backend/null/NullBackend.h"
#include "engine/base/Ref.h"
#include "engine/core/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "firebase/Analytics.h"
#include "firebase/RemoteConfig.h"
#include "jni/JniHelper.h"
#include "jni/UrlOpener.h"
#include "platform/FirebaseRemoteConfig.h"
#include "src/audio/RecordingAudioEngine.h"
#include "src/data/TestEnv.h"

#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

namespace apptest {

class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        install = std::make_unique<testenv::FreshInstall>();
        floe::installNullBackend();
        auto recording = std::make_unique<RecordingAudioEngine>();
        audio = recording.get();
        floe::AudioEngine::install(std::move(recording));
        director().reset();
        director().setFrameSize(640, 1136);
        director().setDesignResolutionSize(640, 1136, floe::ResolutionPolicy::SHOW_ALL);
    }
    void TearDown() override {
        director().reset();
        floe::AutoreleasePool::getInstance().clear();
        floe::AudioEngine::install(nullptr);
        firebase::remote_config::Terminate();
        firebase::analytics::Terminate();
        FirebaseRemoteConfig::getInstance().reset();
        floe::JniHelper::resetStaticMethods();
        floe::UrlOpener::setOpener(nullptr);
        install.reset();
    }

    static floe::Director& director() { return floe::Director::getInstance(); }
    static void frames(int n) { director().stepFrames(n); }
    static void tap(float x, float y) {
        director().handleTouchBegan(floe::Vec2(x, y));
        director().handleTouchEnded(floe::Vec2(x, y));
    }

    // The title layer of the running scene, or nullptr.
    static SceneTitle* runningTitle() {
        floe::Scene* scene = director().getRunningScene();
        if (!scene || scene->getChildren().empty())
            return nullptr;
        return dynamic_cast<SceneTitle*>(scene->getChildren()[0]);
    }

    // Steps single frames (giving the database worker time to run) until done() holds; false when
    // it never does within a limit no correct run comes near.
    static bool stepUntil(const std::function<bool()>& done) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!done()) {
            if (std::chrono::steady_clock::now() > limit)
                return false;
            frames(1);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }

    std::unique_ptr<testenv::FreshInstall> install;
    RecordingAudioEngine* audio = nullptr;
};

} // namespace apptest
