#include "main/GameIdentity.h"

namespace game_main {

hostcore::AppIdentity gameIdentity() {
    return {.name = "corvalisse",
            .dataFolder = "corvalisse",
            .verboseVariable = kVerboseVariable,
            .pagePrefix = "corvalisse"};
}

} // namespace game_main
