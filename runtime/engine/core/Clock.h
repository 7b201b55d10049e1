#pragma once
// Where frame time comes from. The host asks its clock for each frame's step and hands it to
// Director::mainLoop; tests and --fixed-step runs use fixed steps, a windowed run the real time.

#include <algorithm>
#include <chrono>

namespace floe {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds to advance this frame.
    virtual float nextFrameDelta() = 0;
};

// Exactly `step` seconds per frame, however long the frame really took.
class FixedStepClock : public Clock {
public:
    explicit FixedStepClock(float step) : mStep(step) {}
    float nextFrameDelta() override { return mStep; }

private:
    float mStep;
};

// Real time since the previous frame, capped so that a stall (a debugger, a dragged window) does
// not make the game jump.
class SteadyClock : public Clock {
public:
    explicit SteadyClock(float maxStep = 0.25f) : mMaxStep(maxStep) {}
    float nextFrameDelta() override {
        auto now = std::chrono::steady_clock::now();
        if (!mStarted) {
            mStarted = true;
            mLast = now;
            return 0.0f;
        }
        float dt = std::chrono::duration<float>(now - mLast).count();
        mLast = now;
        return std::clamp(dt, 0.0f, mMaxStep);
    }

private:
    float mMaxStep;
    bool mStarted = false;
    std::chrono::steady_clock::time_point mLast;
};

} // namespace floe
