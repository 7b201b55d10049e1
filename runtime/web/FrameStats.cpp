#include "FrameStats.h"

#include "engine/core/Director.h"
#include "engine/scene/Scene.h"

#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <emscripten.h>
#include <typeinfo>

namespace web {

FrameStats& FrameStats::instance() {
    static FrameStats stats;
    return stats;
}

std::string runningLayerName(const floe::Director& director) {
    floe::Scene* scene = director.getRunningScene();
    if (!scene)
        return "";
    const floe::Node* shown = scene->getChildren().empty() ? scene : scene->getChildren().front();
    const char* mangled = typeid(*shown).name();
    int status = 0;
    char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : mangled;
    std::free(readable);
    return name;
}

void FrameStats::recordFrame(double workMs, const floe::Director& director) {
    ++mFrames;
    std::string scene = runningLayerName(director);
    if (scene != mScene) {
        mScene = std::move(scene);
        mSceneFrames = 0;
        mSceneSince = emscripten_get_now();
    }
    ++mSceneFrames;
    mWorkMs.push_back(workMs);
    if (mWorkMs.size() > kKeptTimes)
        mWorkMs.pop_front();
}

std::string FrameStats::statusJson() const {
    const floe::Director& director = floe::Director::getInstance();
    const floe::Rect viewport = director.getViewport();
    std::string json = "{\"frames\":" + std::to_string(mFrames) + ",\"scene\":\"";
    for (char c : mScene) {
        if (c == '"' || c == '\\')
            json += '\\';
        json += c;
    }
    char tail[256];
    std::snprintf(
        tail, sizeof tail,
        "\",\"sceneFrames\":%lu,\"sceneSince\":%.3f,\"viewport\":[%.3f,%.3f,%.3f,%.3f],\"scale\":%.6f,"
        "\"visibleWidth\":%.3f,\"workMs\":[",
        mSceneFrames, mSceneSince, double(viewport.origin.x), double(viewport.origin.y),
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
    json += "]}";
    return json;
}

} // namespace web

extern "C" {

// The status above, valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* corvalisse_web_status() {
    static std::string last;
    last = web::FrameStats::instance().statusJson();
    return last.c_str();
}

EMSCRIPTEN_KEEPALIVE void corvalisse_web_clear_frame_times() {
    web::FrameStats::instance().clearTimes();
}
}
