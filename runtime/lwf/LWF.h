#pragma once
// Plays one loaded animation: the root movie's play head, its named events and their handlers, the
// fit of the stage into the screen, and what each object shows at the current frame. No drawing
// here (LWFNode draws); the method names follow the player's own upper-camel style.
//
// Timing: a playing movie shows frame 0 in the first Exec after it starts and one more frame per
// frame period (1 / fps) of Exec time after that. A frame's events fire in the Exec that first
// shows it. At its last frame a "stop" movie stops (and holds that frame); a "loop" movie goes on
// with frame 0, whose events fire again. When one Exec spans more than a whole round of a looping
// movie, the rounds that could not be seen are skipped: each frame's events fire at most once more,
// and the movie lands where the clock says.

#include "lwf/Data.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace floe::lwf {

class LWF;

// A movie instance on the stage. Files hold one movie, the root, named "_root".
class Movie {
public:
    const std::string& getName() const;
    // The frame shown (0-based).
    int getCurrentFrame() const { return mCurrentFrame; }
    int getTotalFrames() const;
    bool isPlaying() const { return mPlaying; }
    LWF& getLWF() const { return *mLWF; }

private:
    friend class LWF;
    explicit Movie(LWF* lwf) : mLWF(lwf) {}

    LWF* mLWF;
    int mCurrentFrame = 0;
    bool mEntered = false; // frame mCurrentFrame has been shown while playing (its events fired)
    bool mPlaying = true;
    double mElapsed = 0.0; // Exec time not yet turned into frames
};

// Buttons are not part of our files; handlers always receive nullptr for one.
class Button;

using EventHandler = std::function<void(Movie* movie, Button* button)>;

// What one object shows, in the coordinates of the node the animation is drawn in (y up), with the
// fit applied.
struct DisplayState {
    bool visible = false;
    int texture = 0;
    float x = 0.0f;
    float y = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float rotation = 0.0f; // degrees, clockwise
    float alpha = 1.0f;
};

class LWF {
public:
    explicit LWF(std::unique_ptr<Data> data);
    LWF(const LWF&) = delete;
    LWF& operator=(const LWF&) = delete;

    // The loaded data: textures, string table and string map. Replacing the string table entry of a
    // texture's bitmap makes it draw another bitmap from the next frame on.
    Data& GetData() { return *mData; }
    const Data& GetData() const { return *mData; }

    // Scales the stage uniformly so its height fills `height`, centred across `width`.
    void FitForHeight(float width, float height);
    float GetScale() const { return mScale; }
    float GetOffsetX() const { return mOffsetX; }

    // Start / stop a movie by instance name; false (and nothing changes) for an unknown name.
    // Playing resumes from the frame shown; a stopped "stop" movie at its end stays there.
    bool PlayMovie(const std::string& instanceName);
    bool StopMovie(const std::string& instanceName);
    Movie* GetMovie(const std::string& instanceName);
    Movie& GetRootMovie() { return mRoot; }

    // Calls `handler` each time the movie reaches an event of that name. Returns the handler's id
    // (unique within this LWF, never negative). Handlers of one name run in the order added.
    int AddEventHandler(const std::string& eventName, EventHandler handler);
    // false when no handler of that name has that id. A handler removed while events are being
    // delivered is not called again, not even later in the same delivery.
    bool RemoveEventHandler(const std::string& eventName, int handlerId);
    size_t CountEventHandlers(const std::string& eventName) const;

    // Advances the play head by `dt` seconds, firing events of the frames it reaches. A handler that
    // stops the movie stops it at once: the frames still due are dropped.
    void Exec(float dt);

    // Per object of the root movie, in drawing order: what it shows at the current frame.
    std::vector<DisplayState> GetDisplayStates() const;
    // The bitmap file (as in the string table) a texture draws now.
    const std::string& GetBitmapFile(int texture) const;

private:
    void enterFrame(int frame);
    // The first frame after `frame` that has events; INT_MAX when none.
    int nextEventFrameAfter(int frame) const;
    void dispatch(const std::string& eventName);
    DisplayState stateOf(const Object& object, int frame) const;

    struct Handler {
        int id;
        EventHandler fn;
    };

    std::unique_ptr<Data> mData;
    Movie mRoot;
    float mScale = 1.0f;
    float mOffsetX = 0.0f;
    std::map<std::string, std::vector<Handler>> mHandlers;
    int mNextHandlerId = 0;
};

} // namespace floe::lwf
