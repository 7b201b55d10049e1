#pragma once
// A frame animation: sprite frames shown one after another, each for `delayPerUnit` seconds,
// the whole list `loops` times. Played on a sprite by Animate.

#include "engine/base/Ref.h"

#include <vector>

namespace floe {

class SpriteFrame;

class Animation : public Ref {
public:
    // Refused (nullptr, with a logged error) for no frames, a nullptr frame (a name missing from
    // the frame cache), a delay that is not a positive number, or 0 loops.
    static Animation* create(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops = 1);
    ~Animation() override;
    bool init(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops);

    const std::vector<RefPtr<SpriteFrame>>& getFrames() const { return mFrames; }
    float getDelayPerUnit() const { return mDelayPerUnit; }
    unsigned getLoops() const { return mLoops; }
    float getDuration() const;
    // When set, the sprite gets back the frame it showed before, once the animation stops.
    void setRestoreOriginalFrame(bool restore) { mRestoreOriginalFrame = restore; }
    bool getRestoreOriginalFrame() const { return mRestoreOriginalFrame; }

private:
    std::vector<RefPtr<SpriteFrame>> mFrames;
    float mDelayPerUnit = 0.0f;
    unsigned mLoops = 1;
    bool mRestoreOriginalFrame = false;
};

} // namespace floe
