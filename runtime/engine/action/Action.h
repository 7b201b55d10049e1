#pragma once
// The base of all timed actions. An action runs on one target node; the action manager steps it
// every frame until it is done.

#include "engine/base/Ref.h"

namespace floe {

class Node;

class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    // Called once by the action manager before the first step.
    virtual void startWithTarget(Node* target);
    // Called when the action is removed before it finished, or after it finished.
    virtual void stop();
    // Advances by dt seconds of frame time.
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;
    // A fresh copy that can run on another target.
    virtual Action* clone() const = 0;

    Node* getTarget() const { return mTarget; }
    // The node the action was started on; unlike the target it stays set after stop().
    Node* getOriginalTarget() const { return mOriginalTarget; }
    void setTag(int tag) { mTag = tag; }
    int getTag() const { return mTag; }

protected:
    Action() = default;
    Node* mTarget = nullptr; // not retained: the manager keeps the target alive while it runs
    Node* mOriginalTarget = nullptr;
    int mTag = INVALID_TAG;
};

} // namespace floe
