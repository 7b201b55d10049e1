/*
 * One process-wide atomic count, changed from whichever thread begins or ends work; each begin
 * needs one end.
 */
#include "engine/core/BackgroundWork.h"

#include <atomic>

namespace floe {

namespace {
std::atomic<int> gPending{0};
}

void BackgroundWork::begin() {
    gPending.fetch_add(1);
}
void BackgroundWork::end() {
    gPending.fetch_sub(1);
}
int BackgroundWork::pending() {
    return gPending.load();
}

} // namespace floe
