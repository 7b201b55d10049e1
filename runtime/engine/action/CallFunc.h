#pragma once
// Calls a function once, in the step that reaches it. The function may stop this action, the
// sequence around it or every action of the node, and may start new ones; an empty function is
// simply skipped.

#include "engine/action/ActionInterval.h"

#include <functional>

namespace floe {

class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> function);
    CallFunc* clone() const override;
    bool init(std::function<void()> function);

protected:
    void execute() override;

    std::function<void()> mFunction;
};

} // namespace floe
