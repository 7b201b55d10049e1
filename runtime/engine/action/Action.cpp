/*
 * A non-null target marks an action as started and not yet stopped.
 */
#include "engine/action/Action.h"

namespace floe {

void Action::startWithTarget(Node* target) {
    mTarget = target;
    mOriginalTarget = target;
}

void Action::stop() {
    mTarget = nullptr;
}

} // namespace floe
