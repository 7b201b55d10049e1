#pragma once
// Repeats an action a number of times, or for ever. Each round starts afresh from the node's
// state at that moment (a move-by keeps moving on), and the time a round does not need in the
// frame it ends goes to the next round in the same frame.

#include "engine/action/ActionInterval.h"
#include "engine/base/Ref.h"

namespace floe {

class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    void startWithTarget(Node* target) override;
    double advance(double dt) override;
    void stop() override;
    Repeat* clone() const override;
    bool init(FiniteTimeAction* action, unsigned times);

protected:
    void update(float) override {}

    RefPtr<FiniteTimeAction> mInner;
    unsigned mTimes = 0;
    unsigned mRound = 0;
    bool mInnerRunning = false;
};

// Never done; it runs until it is stopped. A round that takes no time (an instant or zero-length
// action) runs once per frame, so it cannot spin.
class RepeatForever : public ActionInterval {
public:
    static RepeatForever* create(FiniteTimeAction* action);
    void startWithTarget(Node* target) override;
    double advance(double dt) override;
    bool isDone() const override { return false; }
    void stop() override;
    RepeatForever* clone() const override;
    bool init(FiniteTimeAction* action);
    FiniteTimeAction* getInnerAction() const { return mInner.get(); }

protected:
    void update(float) override {}

    RefPtr<FiniteTimeAction> mInner;
    bool mInnerRunning = false;
};

} // namespace floe
