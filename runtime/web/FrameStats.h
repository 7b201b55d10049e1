#pragma once
// What a page's script can ask the running game: how many frames ran, how long the last ones took
// to compute, and which layer the running scene shows. The browser test waits on the layer's name
// and reads frame times for the benchmark; nothing in the game depends on it.
//
// From JavaScript: JSON.parse(Module.UTF8ToString(Module._corvalisse_web_status())).

#include <deque>
#include <string>

namespace floe {
class Director;
}

namespace web {

class FrameStats {
public:
    static FrameStats& instance();

    // One frame's work in milliseconds (events, the director's loop, the present).
    void recordFrame(double workMs, const floe::Director& director);

    // {"frames":N,"scene":"...","sceneFrames":N,"sceneSince":ms,"workMs":[...],"viewport":[x,y,w,h],
    //  "scale":s,"pixelRatio":r}
    std::string statusJson() const;
    // Forgets the frame times kept so far (a benchmark measures a stretch of play).
    void clearTimes() { mWorkMs.clear(); }

private:
    static constexpr size_t kKeptTimes = 4000;
    unsigned long mFrames = 0;
    std::string mScene;
    unsigned long mSceneFrames = 0;
    double mSceneSince = 0; // performance.now() when the scene's layer was first drawn
    std::deque<double> mWorkMs;
};

// The type of the running scene's first child, demangled ("SceneTitle"), or "" when none runs.
std::string runningLayerName(const floe::Director& director);

} // namespace web
