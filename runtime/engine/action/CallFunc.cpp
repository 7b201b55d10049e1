/*
 * Keeps a function object and calls it when executed, skipping an empty one; a clone is built from
 * the same function.
 */
#include "engine/action/CallFunc.h"

#include <utility>

namespace floe {

CallFunc* CallFunc::create(std::function<void()> function) {
    return createAutoreleased(new CallFunc, std::move(function));
}

bool CallFunc::init(std::function<void()> function) {
    mFunction = std::move(function);
    return true;
}

void CallFunc::execute() {
    if (mFunction)
        mFunction();
}

CallFunc* CallFunc::clone() const {
    return CallFunc::create(mFunction);
}

} // namespace floe
