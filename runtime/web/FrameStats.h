#pragma once
// What a page's script can ask the running game: how many frames ran, how long the last ones took
// to compute, which layer the running scene shows and for how much game time, and whether work off
// the main thread (sounds, the database build) is still running. The browser test waits on these and
// reads frame times for the benchmark; nothing in the application depends on it.
//
// The page's program exports them to JavaScript under names of its own (EMSCRIPTEN_KEEPALIVE
// functions calling these), e.g. JSON.parse(Module.UTF8ToString(Module._mygame_web_status())).
//
// A test may also hold the application still once a layer has been shown for a given game time
// (holdAt(name, seconds)): the host then runs no frames, so the canvas keeps that exact frame for a
// screenshot, until release().

#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace floe {
class Director;
}

namespace web {

class FrameStats {
public:
    static FrameStats& instance();

    // One frame's work in milliseconds (events, the director's loop, the present) after advancing
    // the game by `dt` seconds.
    void recordFrame(double workMs, float dt, const floe::Director& director);

    // Whether the host should skip frames now (see above).
    bool isHeld() const { return mHeld; }
    void holdAt(std::string layer, double seconds);
    void release();

    // {"frames":N,"scene":"...","sceneFrames":N,"sceneSince":ms,"sceneTime":s,"held":b,
    //  "pending":N,"viewport":[x,y,w,h],"scale":s,"visibleWidth":w,"workMs":[...],
    //  "history":[["SceneSplash",ms],...]}
    std::string statusJson() const;
    // Forgets the frame times kept so far (a benchmark measures a stretch of play).
    void clearTimes() { mWorkMs.clear(); }

private:
    static constexpr size_t kKeptTimes = 4000;
    unsigned long mFrames = 0;
    std::string mScene;
    unsigned long mSceneFrames = 0;
    double mSceneSince = 0; // performance.now() when the scene's layer was first drawn
    double mSceneTime = 0;  // game seconds the layer has been shown
    std::string mHoldLayer;
    double mHoldSeconds = -1; // < 0: no hold asked for
    bool mHeld = false;
    std::deque<double> mWorkMs;
    // The first layers shown, with the performance.now() of their first frame.
    static constexpr size_t kKeptScenes = 32;
    std::vector<std::pair<std::string, double>> mHistory;
};

// The type of the running scene's first child, demangled ("SceneTitle"), or "" when none runs.
std::string runningLayerName(const floe::Director& director);

} // namespace web
