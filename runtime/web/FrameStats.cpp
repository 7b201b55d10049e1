/*
 * Keeps counters and frame times for the page's scripts and writes them out as one JSON text. The
 * host calls recordFrame after each frame it runs; a change in the shown layer's type name
 * restarts the per-layer counters there. The same call raises the hold that WebHost::runFrame
 * checks first, so once held no further frame is recorded until release().
 */
#include "FrameStats.h"

#include "engine/core/BackgroundWork.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"

#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <emscripten.h>
#include <typeinfo>

namespace web {

namespace {
// A type name inside JSON quotes.
std::string jsonText(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out;
}
} // namespace

FrameStats& FrameStats::instance() {
    static FrameStats stats;
    return stats;
}

std::string runningLayerName(const floe::Director& director) {
    floe::Scene* scene = director.getRunningScene();
    if (!scene)
        return "";
    // A scene without children reports its own type.
    const floe::Node* shown = scene->getChildren().empty() ? scene : scene->getChildren().front();
    const char* mangled = typeid(*shown).name();
    int status = 0;
    char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : mangled;
    // __cxa_demangle allocates its result with malloc, so it is freed here, after the copy into
    // name; on failure it is null, which free accepts.
    std::free(readable);
    return name;
}

void FrameStats::recordFrame(double workMs, float dt, const floe::Director& director) {
    ++mFrames;
    std::string scene = runningLayerName(director);
    // Layers are told apart by type name alone: replacing a scene by another of the same type
    // carries the counters on.
    if (scene != mScene) {
        mScene = std::move(scene);
        mSceneFrames = 0;
        mSceneTime = 0;
        mSceneSince = emscripten_get_now();
        if (mHistory.size() < kKeptScenes)
            mHistory.emplace_back(mScene, mSceneSince);
    } else {
        // A layer's first frame takes the other branch and adds no dt, so with steps of 0.1 s its
        // third frame stands at 0.2 s.
        mSceneTime += dt;
    }
    ++mSceneFrames;
    // The 1e-6 absorbs rounding in the summed steps: 0.4999999 meets a hold of 0.5. Clearing the
    // request makes it fire once, so the layer is not held again after release().
    if (mHoldSeconds >= 0 && mScene == mHoldLayer && mSceneTime + 1e-6 >= mHoldSeconds) {
        mHeld = true;
        mHoldSeconds = -1;
    }
    mWorkMs.push_back(workMs);
    // Drops the oldest time.
    if (mWorkMs.size() > kKeptTimes)
        mWorkMs.pop_front();
}

void FrameStats::holdAt(std::string layer, double seconds) {
    mHoldLayer = std::move(layer);
    mHoldSeconds = seconds;
}

void FrameStats::release() {
    mHeld = false;
    mHoldSeconds = -1;
}

std::string FrameStats::statusJson() const {
    const floe::Director& director = floe::Director::getInstance();
    const floe::Rect viewport = director.getViewport();
    std::string json = "{\"frames\":" + std::to_string(mFrames) + ",\"scene\":\"" + jsonText(mScene);
    char tail[384];
    std::snprintf(tail, sizeof tail,
                  "\",\"sceneFrames\":%lu,\"sceneSince\":%.3f,\"sceneTime\":%.4f,\"held\":%s,\"pending\":%d,"
                  "\"viewport\":[%.3f,%.3f,%.3f,%.3f],\"scale\":%.6f,\"visibleWidth\":%.3f,\"workMs\":[",
                  mSceneFrames, mSceneSince, mSceneTime, mHeld ? "true" : "false",
                  floe::BackgroundWork::pending(), double(viewport.origin.x), double(viewport.origin.y),
                  double(viewport.size.width), double(viewport.size.height), double(director.getScaleX()),
                  double(director.getVisibleSize().width));
    json += tail;
    bool first = true;
    for (double ms : mWorkMs) {
        char number[32];
        std::snprintf(number, sizeof number, first ? "%.3f" : ",%.3f", ms);
        json += number;
        first = false;
    }
    json += "],\"history\":[";
    for (size_t i = 0; i < mHistory.size(); ++i) {
        char since[32];
        std::snprintf(since, sizeof since, "%.3f", mHistory[i].second);
        json += (i ? ",[\"" : "[\"") + jsonText(mHistory[i].first) + "\"," + since + "]";
    }
    json += "]}";
    return json;
}

} // namespace web
