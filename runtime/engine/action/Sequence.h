#pragma once
// Runs actions one after another. Time a part does not need in the frame it ends goes to the next
// part in the same frame, so the sequence lasts exactly the sum of its parts, and an instant part
// (a callback) runs in the frame that reaches it, once.

#include "engine/action/ActionInterval.h"
#include "engine/base/Ref.h"

#include <concepts>
#include <initializer_list>
#include <vector>

namespace floe {

class Sequence : public ActionInterval {
public:
    // Sequence::create(a, b, c): every argument an action; nullptr (a failed create) is refused.
    template <class... Actions>
    requires(sizeof...(Actions) > 0 && (std::convertible_to<Actions, FiniteTimeAction*> &&
                                        ...)) static Sequence* create(Actions... actions) {
        return create(std::vector<FiniteTimeAction*>{static_cast<FiniteTimeAction*>(actions)...});
    }
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    double advance(double dt) override;
    void stop() override;
    Sequence* clone() const override;
    bool init(const std::vector<FiniteTimeAction*>& actions);

protected:
    void update(float) override {}

    std::vector<RefPtr<FiniteTimeAction>> mActions;
    size_t mIndex = 0;
    bool mPartRunning = false;
};

} // namespace floe
