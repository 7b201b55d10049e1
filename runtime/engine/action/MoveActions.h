#pragma once
// Position actions: straight moves and parabolic jumps.
//
// They stack: when something else moves the node while one runs (another move or jump in a spawn,
// or a direct setPosition), that displacement is kept and added on top, so a hop combined with a
// sideways wobble does both. A node that nothing else moves ends exactly on the end point.

#include "engine/action/ActionInterval.h"
#include "engine/base/Geometry.h"

namespace floe {

// The shared machinery: start, end, and the displacement others added meanwhile.
class PositionInterval : public ActionInterval {
public:
    void startWithTarget(Node* target) override;

protected:
    // The path without the others' displacement, at progress t < 1.
    virtual Vec2 pathAt(float t) const = 0;
    void update(float t) override;

    Vec2 mStart;
    Vec2 mEnd; // where the path ends; set by the subclasses' startWithTarget
    Vec2 mStacked;
    Vec2 mLastSet;
};

class MoveBy : public PositionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    void startWithTarget(Node* target) override;
    MoveBy* clone() const override;
    const Vec2& getDelta() const { return mDelta; }
    bool init(float duration, const Vec2& delta);

protected:
    Vec2 pathAt(float t) const override;

    Vec2 mDelta;
};

class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& position);
    void startWithTarget(Node* target) override;
    MoveTo* clone() const override;
    bool init(float duration, const Vec2& position);

protected:
    Vec2 mTargetPosition;
};

// `jumps` hops of `height` above the straight line from start to start + delta; lands on it.
class JumpBy : public PositionInterval {
public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
    void startWithTarget(Node* target) override;
    JumpBy* clone() const override;
    bool init(float duration, const Vec2& delta, float height, int jumps);

protected:
    Vec2 pathAt(float t) const override;

    Vec2 mDelta;
    float mHeight = 0.0f;
    int mJumps = 1;
};

class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
    void startWithTarget(Node* target) override;
    JumpTo* clone() const override;
    bool init(float duration, const Vec2& position, float height, int jumps);

protected:
    Vec2 mTargetPosition;
};

} // namespace floe
