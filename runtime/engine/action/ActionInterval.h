#pragma once
// The two kinds of finite action: interval actions, which run for a duration, and instant ones.
//
// Timing is exact in frame time: an interval action adds each frame's dt to its elapsed time and
// shows progress t = min(1, elapsed / duration). It finishes in the frame in which elapsed reaches
// its duration (within kTimeEpsilon, so float rounding of 1/60 s steps never costs a whole frame),
// and the part of that frame's dt it did not need is handed back by advance(), so containers pass
// it on to what comes next in the same frame. Instant and zero-duration actions finish in their
// first step and hand back the whole dt.

#include "engine/action/Action.h"

namespace floe {

class FiniteTimeAction : public Action {
public:
    // Slack when comparing elapsed time with a duration, in seconds.
    static constexpr double kTimeEpsilon = 1e-5;

    float getDuration() const { return mDuration; }

    // Advances by dt seconds; returns the time left over when the action finished within dt,
    // and 0 while it still runs.
    virtual double advance(double dt) = 0;
    void step(float dt) final { advance(dt); }
    FiniteTimeAction* clone() const override = 0;

protected:
    // False (with a logged error) for a negative or non-finite duration.
    bool setDurationChecked(float duration, const char* who);

    float mDuration = 0.0f;
};

class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    double advance(double dt) override;
    bool isDone() const override { return mDone; }
    double getElapsed() const { return mElapsed; }
    ActionInterval* clone() const override = 0;

protected:
    // Shows the state at progress t in [0, 1]; called on every step, with exactly 1 on the last.
    virtual void update(float t) = 0;

    double mElapsed = 0.0;
    bool mDone = false;
    // Counts the starts, so a container notices when a callback it ran stopped or restarted it.
    unsigned mRunId = 0;
};

class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    double advance(double dt) override;
    bool isDone() const override { return mDone; }
    ActionInstant* clone() const override = 0;

protected:
    virtual void execute() = 0;

    bool mDone = false;
};

} // namespace floe
