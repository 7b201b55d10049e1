/*
 * Fills in the identity that main hands to hostcore::adoptIdentity before it reads the command
 * line.
 */
#include "main/GameIdentity.h"

#include "platform/HostActivity.h"

namespace game_main {

hostcore::AppIdentity gameIdentity() {
    return {.name = "corvalisse",
            .dataFolder = "corvalisse",
            .verboseVariable = kVerboseVariable,
            .pagePrefix = "corvalisse",
            .activityClass = HostActivity::CLASS_NAME};
}

} // namespace game_main
