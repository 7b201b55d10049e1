#pragma once
// Runs actions together; done when the longest is. Each part stops as soon as it is done.

#include "engine/action/ActionInterval.h"
#include "engine/base/Ref.h"

#include <concepts>
#include <vector>

namespace floe {

class Spawn : public ActionInterval {
public:
    // Spawn::create(a, b, c): every argument an action; nullptr (a failed create) is refused.
    template <class... Actions>
    requires(sizeof...(Actions) > 0 && (std::convertible_to<Actions, FiniteTimeAction*> &&
                                        ...)) static Spawn* create(Actions... actions) {
        return create(std::vector<FiniteTimeAction*>{static_cast<FiniteTimeAction*>(actions)...});
    }
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    double advance(double dt) override;
    void stop() override;
    Spawn* clone() const override;
    bool init(const std::vector<FiniteTimeAction*>& actions);

protected:
    void update(float) override {}

    std::vector<RefPtr<FiniteTimeAction>> mActions;
    std::vector<char> mRunning; // per part: started and not yet stopped
};

} // namespace floe
