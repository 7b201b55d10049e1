#pragma once
// Shared by the host tests: an application whose scene records every touch it hears and every back
// key, and temporary files for scripts and screenshots.

#include "DesktopHost.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/KeyboardDispatch.h"
#include "engine/event/Touch.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace host_test {

struct HeardTouch {
    char phase; // 'b'egan, 'm'oved, 'e'nded, 'c'ancelled
    // In design points, not window pixels: pixel (225, 400) of a 450 x 800 window is heard near
    // (320, 568).
    floe::Vec2 at;
};

// Makes its view like any application: titled, with a design resolution of 640 x 1136 fitted by
// the policy it is given, kept when the window changes size.
class RecordingApplication : public floe::Application {
public:
    explicit RecordingApplication(floe::ResolutionPolicy policy = floe::ResolutionPolicy::SHOW_ALL)
        : policy(policy) {}

    bool applicationDidFinishLaunching() override {
        using namespace floe;
        Director& director = Director::getInstance();
        GLView* view = director.getOpenGLView();
        if (!view) {
            view = GLView::create(kTitle);
            if (!view)
                return false;
            director.setOpenGLView(view);
        }
        view->setDesignResolutionSize(640, 1136, policy);
        view->setFrameSizeChangedCallback([this, view] {
            ++frameSizeChanges;
            view->setDesignResolutionSize(640, 1136, policy);
        });
        Scene* scene = Scene::create();
        scene->addChild(LayerColor::create(Color4B(30, 90, 160, 255), 640, 1136));
        auto* listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](Touch* t, Event*) {
            hear('b', t);
            return true;
        };
        listener->onTouchMoved = [this](Touch* t, Event*) { hear('m', t); };
        listener->onTouchEnded = [this](Touch* t, Event*) { hear('e', t); };
        listener->onTouchCancelled = [this](Touch* t, Event*) { hear('c', t); };
        Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, scene);
        mBackListener = KeyboardDispatch::getInstance().addListener([this](KeyCode key) {
            // Only the back key is its own: the others go on to the focus (and the arrows flick).
            keys.push_back(key);
            backKeys += key == KeyCode::BACK;
            return key == KeyCode::BACK;
        });
        Director::getInstance().runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override { ++backgrounded; }
    void applicationWillEnterForeground() override { ++foregrounded; }
    ~RecordingApplication() override { floe::KeyboardDispatch::getInstance().removeListener(mBackListener); }

    static constexpr const char* kTitle = "Host test";
    floe::ResolutionPolicy policy;
    std::vector<HeardTouch> touches;
    std::vector<unsigned long> touchFrames; // the director's frame count when each touch arrived
    int backKeys = 0;
    std::vector<floe::KeyCode> keys; // every key heard, in order
    int frameSizeChanges = 0;
    int backgrounded = 0;
    int foregrounded = 0;

private:
    void hear(char phase, floe::Touch* t) {
        // Both vectors grow together, so touchFrames[i] belongs to touches[i].
        touches.push_back({phase, t->getLocation()});
        touchFrames.push_back(floe::Director::getInstance().getTotalFrames());
    }
    int mBackListener = 0;
};

class TempDir {
public:
    TempDir() {
        std::random_device rd;
        mPath = std::filesystem::temp_directory_path() / ("corvalisse_host_" + std::to_string(rd()));
        std::filesystem::create_directories(mPath);
    }
    ~TempDir() {
        std::error_code ec;
        // The error_code form reports failure without throwing a filesystem error out of the
        // destructor.
        std::filesystem::remove_all(mPath, ec);
    }
    std::string file(const std::string& name) const { return (mPath / name).string(); }
    std::string write(const std::string& name, const std::string& text) const {
        // The temporary stream closes at the end of this statement, so the file is written out
        // before its path is returned.
        std::ofstream(mPath / name, std::ios::binary) << text;
        return file(name);
    }

private:
    std::filesystem::path mPath;
};

// Sets (or removes) an environment variable for the scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : mName(name) {
        if (const char* old = std::getenv(name))
            mOld = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { mOld ? setenv(mName, mOld->c_str(), 1) : unsetenv(mName); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* mName;
    std::optional<std::string> mOld;
};

// Headless, fixed-step options for a window of the given size.
inline desktop::HostOptions headlessOptions(int width, int height) {
    desktop::HostOptions options;
    options.headless = true;
    options.fixedStep = true;
    options.width = width;
    options.height = height;
    options.assetsDir = CORVALISSE_ASSETS_DIR;
    return options;
}

} // namespace host_test
