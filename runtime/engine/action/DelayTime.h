#pragma once
// Waits; mostly a spacer inside sequences.

#include "engine/action/ActionInterval.h"

namespace floe {

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    DelayTime* clone() const override;
    bool init(float duration) { return setDurationChecked(duration, "DelayTime"); }

protected:
    void update(float) override {}
};

} // namespace floe
